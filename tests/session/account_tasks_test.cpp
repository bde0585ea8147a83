/*
 * Runs account requests over the fake server of the session fixture: a test logs in, calls the
 * controller, answers the stanza it sent and listens to the signals. The last test checks a signal
 * that is still on its way when the controller is destroyed.
 */
#include "records/admin_message_records.h"
#include "records/vcard_records.h"
#include "tests/session/session_fixture.h"

namespace {

using AccountTasks = SessionTest;

TEST_F(AccountTasks, AVCardComesBackCompletedOrAsAnError) {
  constexpr std::string_view kVCards = "zelvo:game:vcards";
  std::vector<std::string> results;
  jabber().signals().SignalVcardInfo.connect(
      [&](const VCardInfoStrt& card) { results.push_back(card.socialId + card.nickname); });
  jabber().signals().SignalVcardInfoError.connect([&] { results.emplace_back("error"); });
  logIn();

  jabber().GetVcardInfo({.socialId = "p1"});
  EXPECT_EQ(server.request(kVCards).attr("to"), "game.lorba.test");
  server.reply(server.request(kVCards), "<query xmlns='zelvo:game:vcards'><NICKNAME>Ann</NICKNAME></query>");
  jabber().SetVCard({.socialId = "me"});
  EXPECT_EQ(server.request(kVCards).attr("type"), "set");
  server.reply(server.request(kVCards), "", "error");
  // The reply held only the nickname; the id p1 comes from the request. The failed SetVCard
  // reports through the same error signal.
  EXPECT_THAT(results, ElementsAre("p1Ann", "error"));
}

TEST_F(AccountTasks, AnAdminMessageIsPassedOn) {
  const std::string message = "<query xmlns='zelvo:game:adminmessage'><type>rateus</type></query>";
  int heard = 0;
  jabber().signals().SignalAdminMessage.connect([&](const AdminMessageInfo&) { ++heard; });
  logIn();
  server.push("svc", message);
  EXPECT_EQ(heard, 1);
}

TEST_F(AccountTasks, AHandOverDoesNothingOnceTheControllerIsGone) {
  jabber().signals().SignalVCardSet.connect([] { ADD_FAILURE(); });
  // This only queues the signal. The controller is destroyed before settle() gives it a chance to
  // be delivered.
  jabber().signals().OnVCardSet();
  CJabber::destruct();
  settle();
}

}  // namespace
