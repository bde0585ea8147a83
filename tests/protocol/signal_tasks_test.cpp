// The tasks that report through signals.

#include "protocol/account/ad_listeners.h"
#include "protocol/account/device_token_task.h"
#include "protocol/account/disco_task.h"
#include "protocol/account/game_request_tasks.h"
#include "protocol/account/roster_tasks.h"
#include "protocol/account/standard_vcard_task.h"
#include "protocol/account/theme_tasks.h"
#include "tests/protocol/wire.h"

namespace {

using namespace std::chrono_literals;
using namespace testing;
using wire::kEmptyResult;
using wire::kService;
using wire::kStandardError;
using wire::kTable;
using xmpp::Jid;

// Any emission that a test does not expect fails it.
class SignalTasks : public Test {
 protected:
  // The task stays alive until it has been answered.
  template <class Task>
  Task& start(const std::function<void(Task&)>& build = [](Task&) {}) {
    auto task = std::make_unique<Task>();
    Task& started = *task;
    build(started);
    m_runner.start(std::move(task));
    m_runner.takeSent();
    return started;
  }

  template <class Signature>
  MockFunction<Signature>& watch(sigc::signal<Signature>& signal) {
    auto receiver = std::make_shared<StrictMock<MockFunction<Signature>>>();
    signal.connect(receiver->AsStdFunction());
    m_receivers.push_back(receiver);
    return *receiver;
  }

  std::vector<std::shared_ptr<void>> m_receivers;
  wire::Runner m_runner;
};

TEST_F(SignalTasks, ThemeHashAndCatalogue) {
  auto& hash = start<GetThemeStoreHashTask>([](auto& t) { t.GetThemeStoreHash("to"); });
  EXPECT_CALL(watch(hash.SignalSuccess), Call("h"));
  m_runner.answer(R"(<iq type='result'><query xmlns='game:iq:themehash'><themehash>h</themehash></query></iq>)");

  const auto fetch = [](auto& t) { t.GetThemeStoreItems("to", "h"); };
  EXPECT_CALL(
      watch(start<GetThemeStoreItemsTask>(fetch).SignalSuccess),
      Call("h",
           FieldsAre("u", "1",
                     ElementsAre(FieldsAre("fun", ElementsAre(FieldsAre("", "", "x", "n", "9", "4", "tu", "sh", "su"))),
                                 FieldsAre("", IsEmpty())))));
  m_runner.answer(R"(<iq type='result'><query xmlns='game:iq:themeitems'><count>1</count><url>u</url>
    <category ctype='fun'><themeitem><hash>x</hash><name>n</name><cost>9</cost><index>4</index><url>tu</url>
    <sshash>sh</sshash><ssurl>su</ssurl></themeitem></category><category/></query></iq>)");

  EXPECT_CALL(watch(start<GetThemeStoreItemsTask>(fetch).SignalError), Call(""));
  m_runner.answer(kStandardError);
}

TEST_F(SignalTasks, ThemePurchaseAndFeaturedTheme) {
  const auto buy = [](auto& t) { t.purchaseTheme("to", "n", "4", "9"); };
  EXPECT_CALL(watch(start<GamePurchaseThemeTask>(buy).SignalSuccess),
              Call(VirtualTheme{.from = kTable, .name = "n", .cost = "0", .index = "-1"}));
  m_runner.answer(R"(<iq type='result' from='t7@game.lorba.test/r'><query xmlns='game:iq:purchasetheme'/></iq>)");

  EXPECT_CALL(watch(start<GamePurchaseThemeTask>(buy).SignalError),
              Call(VirtualTheme{.error = "poor", .name = "n", .cost = "9", .index = "4"}));
  m_runner.answer(R"(<iq type='error'><error xmlns='game:iq:purchasetheme'>poor</error></iq>)");

  watch(start<GamePurchaseThemeTask>(buy).SignalSuccess);
  EXPECT_TRUE(m_runner.answer(kEmptyResult));

  EXPECT_CALL(watch(start<FeaturedThemeListenerTask>().SignalFeaturedTheme),
              Call(VirtualTheme{.from = kTable, .name = "n"}));
  m_runner.receive(R"(<iq type='get' from='t7@game.lorba.test/r'><query xmlns='game:iq:broadcast:featuredtheme'>
    <theme><name>n</name></theme></query></iq>)");
  EXPECT_EQ(m_runner.takeSent(), "");
}

TEST_F(SignalTasks, GameRequestsAreReportedOnlyForASet) {
  EXPECT_CALL(watch(start<GameRequestListenerTask>().SignalGameRequest), Call("g", "7", "p", true, false));
  m_runner.receive(R"(<iq type='set' id='1'><query xmlns='game:iq:confirm'><game>g</game><player>p</player>
    <gameid>7</gameid><dealer/></query></iq>)");
  EXPECT_TRUE(m_runner.receive(R"(<iq type='result' id='2'><query xmlns='game:iq:confirm'/></iq>)"));
  EXPECT_EQ(m_runner.takeSent(), R"(<iq type="result" id="1"/>)");

  auto& response = watch(start<GameRequestResponseListenerTask>().SignalGameRequestResponse);
  EXPECT_CALL(response, Call("g", "7", "p", false, true));
  EXPECT_CALL(response, Call("", "", "", true, false));
  m_runner.receive(R"(<iq type='set'><query xmlns='game:iq:reply'><game>g</game><gameid>7</gameid><player>p</player>
    <baazi/></query></iq>)");
  m_runner.receive(
      R"(<iq type='set'><query xmlns='game:iq:reply'><game>g</game><gameid>7</gameid><accept/></query></iq>)");
}

TEST_F(SignalTasks, GamesList) {
  const auto fetch = [](auto& t) { t.GetGamesList(kService); };
  EXPECT_CALL(watch(start<GetGamesListTask>(fetch).SignalSuccess),
              Call(ElementsAre(FieldsAre("f", "j", "Asha", "7", "Dice", "s", "t", true, false),
                               GamesListItemStruct{.hasBaazi = true})));
  m_runner.answer(R"(<iq type='result'><query xmlns='game:iq:list'><game gameid='7' name='Dice'><jabber_id>j</jabber_id>
    <state>s</state><time>t</time><fb_id>f</fb_id><name>Asha</name><dealer/></game><game><baazi/></game></query></iq>)");

  EXPECT_CALL(watch(start<GetGamesListTask>(fetch).SignalError), Call("Error occured while retrieving games list"));
  m_runner.answer(kStandardError);
}

TEST_F(SignalTasks, RosterReplies) {
  const InSequence order;
  auto& roster = start<RosterOutTask>([](auto& t) { t.Send(); });
  EXPECT_CALL(watch(roster.SignalRosterItem), Call(Jid("a@host"), "both", "Asha", "first", RosterOutType::Item));
  EXPECT_CALL(watch(roster.SignalRosterReceived), Call());
  m_runner.answer(
      R"(<iq type='result'><query xmlns='jabber:iq:roster'><item jid='a@host' subscription='both' name='Asha'>
    text<group>first</group><group>second</group></item></query></iq>)");

  const auto add = [](auto& t) { t.SendRequest(Jid("a@host/phone"), true, ""); };
  EXPECT_CALL(watch(start<RosterOutTask>(add).SignalRosterItemSet), Call(Jid("a@host/phone"), true, _));
  m_runner.answer(kEmptyResult);
  EXPECT_CALL(watch(start<RosterOutTask>(add).SignalRosterAddError), Call);
  m_runner.answer(kStandardError);
  EXPECT_CALL(watch(start<RosterOutTask>(add).SignalRosterError), Call);
  m_runner.wait(30s);
}

TEST_F(SignalTasks, RosterPushesComeOnlyFromTheOwnServer) {
  auto& items = watch(start<SubscriptionPushTask>().SignalRosterItem);
  const std::string query = "<query xmlns='jabber:iq:roster'/>";
  for (const std::string from : {"eve@guest.lorba.test", "elsewhere.test", "game.lorba.test", "@", ""}) {
    EXPECT_FALSE(m_runner.receive("<iq type='set' from='" + from + "'>" + query + "</iq>")) << from;
  }
  EXPECT_FALSE(m_runner.receive("<iq type='get'>" + query + "</iq>"));
  EXPECT_FALSE(m_runner.receive("<message type='set'>" + query + "</message>"));
  for (const std::string from : {"me@guest.lorba.test", "guest.lorba.test"}) {
    EXPECT_TRUE(m_runner.receive("<iq type='set' id='r' from='" + from + "'>" + query + "</iq>"));
    EXPECT_EQ(m_runner.takeSent(), R"(<iq type="result" id="r"/>)");
  }

  EXPECT_CALL(items, Call(Jid("a@host"), "remove", "", "", RosterOutType::Removed));
  EXPECT_CALL(items, Call(Jid("b@host"), "to", "", "g", RosterOutType::Item));
  m_runner.receive(R"(<iq type='set' id='r'><query xmlns='jabber:iq:roster'>
    <item jid='a@host' subscription='remove'><group>g</group></item>
    <item jid='b@host' subscription='to'><group>g</group></item></query></iq>)");
}

TEST_F(SignalTasks, ARefusedBuilderDoesNotChangeWhatThePendingReplyMeans) {
  auto& vcard = start<VCardTask>([](auto& t) { t.SendGet(kService); });
  watch(vcard.SignalVCardSet);
  EXPECT_EQ(vcard.SendSet({}), xmpp::Status::BadState);
  EXPECT_TRUE(m_runner.answer(kEmptyResult));

  auto& disco = start<DiscoInfoTask>([](auto& t) { t.Send(DiscoQueryType::Info, kService); });
  watch(disco.SignalUnregistered);
  EXPECT_CALL(watch(disco.SignalDiscoDone), Call(Jid(kTable + "/r")));
  EXPECT_EQ(disco.SendRequest(DiscoQueryType::Unregister, kService, "u", "p"), xmpp::Status::BadState);
  m_runner.answer(kEmptyResult);
  EXPECT_EQ(m_runner.takeSent(), "");
}

TEST_F(SignalTasks, Registration) {
  EXPECT_CALL(watch(start<DiscoInfoTask>([](auto& t) {
                      t.Send(DiscoQueryType::RegistrationFields, kService);
                    }).SignalRegistrationFields),
              Call(Jid(), "u", ""));
  m_runner.answer(R"(<iq type='result'><query xmlns='jabber:iq:register'><username>u</username></query></iq>)");

  const auto unregister = [](auto& t) { t.SendRequestUnregister(DiscoQueryType::Unregister, kService); };
  EXPECT_CALL(watch(start<DiscoInfoTask>(unregister).SignalUnregistered), Call);
  m_runner.answer(kEmptyResult);
  EXPECT_CALL(watch(start<DiscoInfoTask>(unregister).SignalUnregisterError), Call(kService, "conflict"));
  m_runner.answer(kStandardError);
  EXPECT_CALL(watch(start<DiscoInfoTask>([](auto& t) { t.ChangePassword(kService, "p"); }).SignalDiscoError),
              Call(Jid(), ""));
  m_runner.answer(R"(<iq type='error'><error>only text</error></iq>)");
}

TEST_F(SignalTasks, VCardSetAndDeviceToken) {
  const auto publish = [](auto& t) { t.SendSet({}); };
  const auto registerToken = [](auto& t) { t.SendSetDeviceToken("T"); };
  EXPECT_CALL(watch(start<VCardTask>(publish).SignalVCardSet), Call);
  m_runner.answer(kEmptyResult);
  EXPECT_CALL(watch(start<SetDeviceTokenTask>(registerToken).SignalDeviceTokenSet), Call);
  m_runner.answer(kEmptyResult);
  EXPECT_CALL(watch(start<SetDeviceTokenTask>(registerToken).SignalDeviceTokenError), Call);
  m_runner.answer(kStandardError);

  EXPECT_CALL(watch(start<VCardTask>(publish).SignalVCardTimeout), Call(Jid(), true));
  EXPECT_CALL(watch(start<SetDeviceTokenTask>(registerToken).SignalTimeout), Call);
  m_runner.wait(30s);
}

TEST_F(SignalTasks, Ads) {
  EXPECT_CALL(watch(start<ZelvoAdListenerTask>().SignalAdLink), Call("l", "c"));
  m_runner.receive(
      R"(<iq type='set'><query xmlns='game:iq:zelvoad'><link>l</link><clicklink>c</clicklink></query></iq>)");

  wire::setDate(std::chrono::milliseconds((1LL << 32) + 100));
  auto& showAd = watch(start<ShowAdListenerTask>().SignalShowAd);
  for (const auto& [timeout, time] : {std::pair{"5000", 105.0}, {"-5000", 100.0}, {"+5000", 100.0}}) {
    EXPECT_CALL(showAd, Call(time, "p"));
    m_runner.receive(std::string("<iq type='set'><query xmlns='game:iq:ad'><timeout>") + timeout +
                     "</timeout><provider>p</provider></query></iq>");
  }
}

}  // namespace
