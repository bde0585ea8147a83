/*
 * Follows events through the analytics hub to their trackers. An events file maps event names to
 * trackers and lists the parameters that a tracker adds, while a keys file lets the trackers
 * start. The hub reads both when it starts, so a test writes its files before initialize or
 * logInAsGuest. What leaves the hub is seen at a local web server, in the recorded Java calls and
 * in the log.
 */
#include "base/text.h"
#include "engine/settings.h"
#include "integrations/analytics_handler.h"
#include "protocol/account/analytics_records.h"
#include "services/configuration.h"
#include "services/device_helper.h"
#include "services/md5.h"
#include "services/web_manager.h"
#include "tests/integrations/bridge_fixture.h"
#include "tests/support/data_folder.h"
#include "tests/support/web_server.h"

namespace {

using namespace std::chrono_literals;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using zelvo::AnalyticsHandler;
using Params = AnalyticsHandler::Params;

struct Analytics : BridgeFixture {
  Analytics() { zelvo::configuration().analyticsBase = web.url(); }

  static AnalyticsHandler& hub() { return AnalyticsHandler::getInstance(); }

  // As if an earlier run had downloaded it.
  static void useEvents(const std::string& text) { writeDataFile(zelvo::md5("events.ini") + ".oimg", text); }

  // The sender's address is a parameter so that a test can pose as the server or as a player.
  void pushParameters(std::string_view from, const std::string& keysPath, const std::string& eventsPath) {
    game->push(from, "<query xmlns='game:iq:analyticsparameters'><level>7</level><keys_ini_url>" + web.url(keysPath) +
                         "</keys_ini_url><events_ini_url>" + web.url(eventsPath) + "</events_ini_url></query>");
  }

  // Returns once every download asked for so far has been answered.
  void finishDownloads() {
    // Counts on downloads being answered in the order asked: this one is the last, and its
    // callback must run even if port 1 gives no page.
    bool done = false;
    zelvo::WebManager::getInstance().getWebPage(
        {.url = "http://127.0.0.1:1/", .callback = [&](auto&) { done = true; }});
    ASSERT_TRUE(eventually([&] { return done; }));
  }

  WebServer web;
};

TEST_F(Analytics, OnlyAListedEventReachesTheEndpointEvenWithoutASession) {
  useEvents("[Event]\nFirst time Login Screen=zelvoanalytics\n");
  hub().initialize();
  // Logged first, so a request for it would come before the one awaited below.
  hub().logEvent("Unlisted");
  hub().logEvent("First time Login Screen");
  ASSERT_TRUE(web.awaitRequests(1));
  EXPECT_THAT(web.requests(),
              ElementsAre("/analytics.php?payload=%7B%22eventId%22%3A%22First+time+Login+Screen%22%7D"));
}

TEST_F(Analytics, ThePayloadIsEscapedJsonInFormEncoding) {
  EXPECT_EQ(hub().buildRequest("E", {{"b", "\"\x01/é"}, {"a", "-_.!~*'() &"}}),
            web.url("/analytics.php?payload=%7B%22eventId%22%3A%22E%22%2C%22a%22%3A%22-_.!~*'()+%26%22%2C"
                    "%22b%22%3A%22%5C%22%5Cu0001%2F%C3%A9%22%7D"));
}

TEST_F(Analytics, TheDeviceIdIsSentButNotLogged) {
  // The value 4:9 asks for two fields, which arrive joined by a colon as deviceid and logintype.
  // Flurry is given the id too, so the log is checked for both trackers.
  useEvents(
      "[Tracker]\nzelvoanalyticsparamsnum=1\nzelvoanalyticskey1=g\nzelvoanalyticsvalue1=4:9\n"
      "flurryparamsnum=1\nflurrykey1=g\nflurryvalue1=4\n[Event]\nE=zelvoanalytics,flurry\n");
  logInAsGuest();
  hub().logEvent("E");
  ASSERT_TRUE(web.awaitRequests(1));

  const std::string id = zelvo::DeviceHelper::getInstance().getUniqueIdentifier();
  EXPECT_THAT(web.requests()[0], HasSubstr(id));
  EXPECT_THAT(log.text(), HasSubstr(R"({"eventId":"E","g":"deviceid- ## TEXT REMOVED ##:logintype-Guest"})"));
  EXPECT_THAT(log.text(), Not(HasSubstr(id)));
}

TEST_F(Analytics, RoutesByTheListOfEachEvent) {
  // Tracker names are trimmed and matched in any case; empty and unknown ones are skipped, as are
  // the fields 99 and word. Of two equal keys the first counts, and it replaces the caller's value
  // of that name.
  useEvents(
      "[TRACKER]\nflurryparamsnum=2\nflurrykey1=fixed\nflurryvalue1=1:99:word:9\nflurrykey2=fixed\nflurryvalue2=2\n"
      "[Event]\nboth= FLURRY ,,other, AppsFlyer,\nmarked=flurry,NotCustomEvent\nmisspelt=flurry, NotCustomEvent\n");
  hub().initialize();
  const Params own{{"fixed", "mine"}, {"own", "1"}};
  for (const char* event : {"both", "marked", "misspelt"}) hub().logEvent(event, own);
  hub().logError("marked", "why");
  hub().logPageView("marked");

  const Params fixed{{"fixed", "platform-android:logintype-NA"}};
  const Params all{*fixed.begin(), {"own", "1"}};
  // NotCustomEvent drops the caller's parameters, but not when a space precedes it. AppsFlyer has
  // no parameters in the file and gets the caller's unchanged.
  EXPECT_EQ(java.calls("AnalyticsFlurry.logEvent"), (Calls{{"both", all}, {"marked", fixed}, {"misspelt", all}}));
  EXPECT_EQ(java.calls("ApsFlyer.trackEvent"), (Calls{{"both", own}}));
  EXPECT_EQ(java.calls("AnalyticsFlurry.logError"), (Calls{{"marked", "why"}}));
  EXPECT_EQ(java.calls("AnalyticsFlurry.logPageView").size(), 1u);
}

TEST_F(Analytics, TheShippedKeysStartBothTrackersUntilTheHubStops) {
  hub().initialize();
  EXPECT_THAT(log.text(), HasSubstr("keysFileName is keys.ini and eventsFileName is events.ini"));
  EXPECT_THAT(log.text(), Not(HasSubstr("Line not captured")));
  EXPECT_EQ(java.calls("AnalyticsFlurry.startSession"), (Calls{{"PRACTICEFLURRYKEY"}}));
  EXPECT_THAT(log.text(), testing::ContainsRegex("AnalyticsFlurry\\.getKind.*FLURRY: Starting session"));
  EXPECT_THAT(java.callNames("ApsFlyer.se"),
              ElementsAre("ApsFlyer.setDebugMode", "ApsFlyer.setAppsFlyerKey", "ApsFlyer.setUserId",
                          "ApsFlyer.setCurrencyCode", "ApsFlyer.sendTracking"));

  hub().stop();
  hub().logEvent("Purchase_Made");
  EXPECT_THAT(log.text(), HasSubstr("Trying to log event without a key."));
  EXPECT_THAT(java.calls("ApsFlyer.trackEvent"), IsEmpty());
}

TEST_F(Analytics, TheServersPushFetchesEachFileUntilItHasIt) {
  useEvents("[Tracker]\nflurryparamsnum=1\nflurrykey1=g\nflurryvalue1=12\n[Event]\nE=flurry\n");
  logInAsGuest();
  // The first push stores /keys but fails on /missing, so the second asks for /missing alone.
  // Without the wait in between, the second would come before the first one's outcome is known.
  for (int push = 0; push < 2; ++push) {
    pushParameters("game.lorba.test", "/keys", "/missing");
    finishDownloads();
  }
  EXPECT_THAT(web.requests(), ElementsAre("/keys", "/missing", "/missing"));
  EXPECT_EQ(engine::settings().getString("keysUrl"), web.url("/keys"));
  EXPECT_FALSE(engine::settings().has("eventsUrl"));
  EXPECT_EQ(readDataFile(zelvo::md5("keys.ini") + ".oimg"), "body of /keys");

  // The new events file is fetched, but the hub keeps the routing it read at its start. The level
  // from the push does take effect, as level-7.
  pushParameters("game.lorba.test", "/keys", "/events");
  finishDownloads();
  hub().logEvent("E");
  EXPECT_EQ(java.calls("AnalyticsFlurry.logEvent"), (Calls{{"E", Params{{"g", "level-7"}}}}))
      << "the old routing holds";
}

TEST_F(Analytics, AnAddressThatComesBackGivesItsFileAgain) {
  logInAsGuest();
  // Just the latest address is remembered. On the third push that is /keys-b, so /keys-a is
  // fetched again and replaces the stored file.
  for (const char* keysPath : {"/keys-a", "/keys-b", "/keys-a"}) {
    pushParameters("game.lorba.test", keysPath, "/events");
    finishDownloads();
  }
  EXPECT_EQ(engine::settings().getString("keysUrl"), web.url("/keys-a"));
  EXPECT_EQ(readDataFile(zelvo::md5("keys.ini") + ".oimg"), "body of /keys-a");
}

TEST_F(Analytics, AStartReadsWhatAnEarlierRunDownloadedInPlaceOfTheShippedFiles) {
  // A downloaded file wins over the shipped one even without a key in it, and then no session
  // starts.
  writeDataFile(zelvo::md5("keys.ini") + ".oimg", "no key in here");
  useEvents("[Event]\nE=flurry\n");
  hub().initialize();
  EXPECT_THAT(log.text(), HasSubstr("keysFileName is " + dataPath(zelvo::md5("keys.ini") + ".oimg") +
                                    " and eventsFileName is " + dataPath(zelvo::md5("events.ini") + ".oimg")));
  EXPECT_THAT(java.calls("AnalyticsFlurry.startSession"), IsEmpty());
}

TEST_F(Analytics, APushFromAPlayerOrOfALocalFileFetchesNothing) {
  logInAsGuest();
  pushParameters("mallory@guest.lorba.test/phone", "/keys", "/events");
  writeDataFile("local", "text");
  // A file address would not show among the web server's requests, so the absent keysUrl is what
  // proves the refusal.
  hub().setParamsFromServer({.keys_ini_url = "file://" + dataPath("local")});
  finishDownloads();
  EXPECT_THAT(web.requests(), IsEmpty());
  EXPECT_FALSE(engine::settings().has("keysUrl"));
  EXPECT_FALSE(engine::settings().has("eventsUrl"));
}

TEST(GeneralParams, CountsTheSessionInTensOfThousandsOfSeconds) {
  zelvo::GeneralParams params;
  EXPECT_EQ(params.fillMap({{"t", "13"}, {"none", ""}}), (Params{{"t", "relativetimefromlaunch-NA"}, {"none", ""}}));
  params.sessionStart = std::chrono::floor<std::chrono::seconds>(base::Clock::date());
  // 25000 / 10000 is 2.5, cut to 2. Before sessionStart is set, the field reads NA.
  base::Clock::advance(25000s);
  EXPECT_EQ(params.fillMap({{"t", "13"}}).at("t"), "relativetimefromlaunch-2s");
}

}  // namespace
