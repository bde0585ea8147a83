/*
 * Checks chat and presence stanzas in both directions: the exact XML that goes out, and the kind
 * and text reported for what comes in. Incoming messages pass through the logged-in session, while
 * the presence stanzas are read straight from the task that built them.
 */
#include "session/presence_out_task.h"
#include "tests/session/session_fixture.h"

namespace {

using Chat = SessionTest;

TEST_F(Chat, GoesToTheBareJid) {
  logIn();
  // The resource /seat is dropped from the address and the angle bracket in the text is escaped.
  jabber().SendMessageW(xmpp::Jid("t1@game.lorba.test/seat"), "1 < 2");
  EXPECT_EQ(server.wire(), R"(<message to="t1@game.lorba.test" type="chat"><body>1 &lt; 2</body></message>)");
}

TEST_F(Chat, IncomingMessagesAreClassified) {
  const std::string body = "<body>B</body>";
  const std::string subject = "<subject>S</subject>";
  // The stamp matters only without a type: such a message is reported as late when the stamp is
  // missing and not at all when it is there. A chat message with a stamp is reported as late.
  const std::string stamped = "<x xmlns='jabber:x:delay' stamp='1'/>";
  // The type, the children, and what is reported: kind, text and a mark for a delayed message.
  const std::array<std::string, 3> cases[] = {
      {"chat", body, "1 B"},
      {"chat", body + "<bot/>" + stamped, "5 B late"},
      {"chat", subject, ""},
      {"groupchat", body, "6 B"},
      {"groupchat", subject, "7 S"},
      {"groupchat", body + subject, "8 B"},
      {"groupchat", "", ""},
      {"normal", body, ""},
      {"", body, "1 B"},
      {"", body + "<x xmlns='jabber:x:delay'/>", "1 B late"},
      {"", body + stamped, ""},
      {"error", body, "1 B"},
      {"error", "<error/><bot/>", "10 error:error"},
      {"error", subject + "<error code='404'>gone</error>", "9 error:404:gone"},
      {"error", body + "<error code='503'><text xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'>T</text></error>",
       "9 error:503:T:B"},
  };
  // Each signal appends, so a stanza reported twice would show both reports and fail. An empty
  // expectation means that nothing is reported. An error becomes "error", its code and its text,
  // then the body if there is one, as in "9 error:503:T:B".
  std::string report;
  jabber().signals().SignalChatReceived.connect(
      [&](const xmpp::Jid& sender, auto text, MessageReceivedType kind, bool delayed) {
        EXPECT_EQ(sender.str(), "t@game/ann");
        report += std::to_string(static_cast<int>(kind)) + ' ' + text + (delayed ? " late" : "");
      });
  logIn();
  for (const auto& [type, children, expected] : cases) {
    report.clear();
    server.send("<message from='t@game/ann' type='" + type + "'>" + children + "</message>");
    EXPECT_EQ(report, expected) << type << ' ' << children;
  }
}

TEST(Presence, BuildsItsStanzas) {
  PresenceOutTask task;
  // The argument is evaluated before the body runs, so the stanza has been built by the time it is
  // read. The status itself is not looked at.
  const auto built = [&task](xmpp::Status) { return task.KeptStanza()->toString(); };
  const xmpp::Jid room("r@muc");

  // A status left at its defaults is sent as unavailable.
  EXPECT_EQ(built(task.SendDirected(room, {})), R"(<presence type="unavailable" to="r@muc"/>)");
  EXPECT_EQ(built(task.SendSubscribed(room, false)), R"(<presence to="r@muc" type="unsubscribed"/>)");
  EXPECT_EQ(built(task.SendRejoinRoom(room, "9")),
            R"(<presence to="r@muc"><x xmlns="http://jabber.org/protocol/muc"><history seconds="9"/></x></presence>)");
  // The pattern leaves only the attributes of the delay element open; the order of the elements is
  // fixed.
  EXPECT_THAT(
      built(task.SendHash(room, "h", {.available = true, .nickname = "N", .priority = 2})),
      testing::MatchesRegex(R"(<presence><show>away</show><status/><nick xmlns="">N</nick><priority>2</priority>)"
                            R"(<x xmlns="jabber:x:delay"[^>]*/>)"
                            R"(<x xmlns="vcard-temp:x:update"><photo>h</photo></x></presence>)"));
}

}  // namespace
