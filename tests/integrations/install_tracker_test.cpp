/*
 * Checks how installs and logins are reported, both through the Java notifier and as a direct web
 * request. Starting the controller reports the install and logging in reports the login, so the
 * order of those steps and of the settings made before them decides what is sent. The tests share
 * the tracker and device singletons and compare whole argument lists or URLs.
 */
#include "integrations/install_tracker.h"

#include "engine/settings.h"
#include "services/configuration.h"
#include "services/device_helper.h"
#include "services/md5.h"
#include "tests/integrations/bridge_fixture.h"
#include "tests/support/web_server.h"

namespace {

using namespace support;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using zelvo::InstallTracker;
using RequestType = InstallTracker::RequestType;

struct InstallTracking : BridgeFixture {
  InstallTracker& tracker = InstallTracker::getInstance();
  zelvo::DeviceHelper& device = zelvo::DeviceHelper::getInstance();
};

TEST_F(InstallTracking, AnAttributionWaitsForTheNextLoginAndIsReportedOnce) {
  startController();
  EXPECT_EQ(java.calls("InstallReferrerNotifier.notifyInstall"), (Calls{{"PlayStore", "", "2.0"}}));
  // Arrives after the install report has gone out, so it waits and travels as the last argument of
  // the next login report. The second report, asked for by hand, has an empty string there because
  // the attribution has been used up.
  device.onAttributionReceived("campaign");
  settle();
  logInAsGuest();
  tracker.notify_server(RequestType::Login, "");
  EXPECT_EQ(java.calls("InstallReferrerNotifier.notifyLogin"),
            (Calls{{"PlayStore", "guest1", "", "guest", "", "2.0", "campaign"},
                   {"PlayStore", "guest1", "", "guest", "", "2.0", ""}}));
}

TEST_F(InstallTracking, ASocialLoginIsReportedWithItsTokenWhichStaysOutOfTheLog) {
  // Has to come before the controller starts, since starting it would otherwise report the
  // install.
  tracker.set_install_notified(true);
  startController().LoginFacebook("fb_1", "access-token");
  settle();
  EXPECT_THAT(java.calls("InstallReferrerNotifier.notifyInstall"), IsEmpty());
  EXPECT_EQ(java.calls("InstallReferrerNotifier.notifyLogin"),
            (Calls{{"PlayStore", "fb_1", "access-token", "facebook", "", "2.0", ""}}));
  // The access token fills both fbToken and token, while guestToken stays empty.
  EXPECT_THAT(tracker.build_request(RequestType::Login),
              HasSubstr("&fbToken=access-token&guestToken=&operator=None&token=access-token&token_type=facebook"));
  EXPECT_THAT(log.text(), Not(HasSubstr("access-token")));
}

TEST_F(InstallTracking, AGuestsDirectReportIsSigned) {
  // The space, ampersand and slash show the form encoding: "a b&c" becomes a+b%26c and "droid/1"
  // becomes droid%2F1.
  engine::settings().setString("unique_identifier", "a b&c");
  java.answer("Helper.getAndroidId", "droid/1");
  zelvo::configuration().guestTokenPrefix = "first";
  zelvo::configuration().guestTokenSuffix = "final";
  logInAsGuest();

  // A guest has no token from a network, so one is made by hashing prefix, user name and suffix as
  // one string.
  const std::string token = zelvo::md5("firstguest1final");
  const std::string query =
      "deviceId=a+b%26c&dev_id_2=droid%2F1&dev_id_type=androidId&allPermissions=&referral=&app=Lorba&user=guest1"
      "&fbToken=&guestToken=" +
      token + "&operator=None&token=" + token +
      "&token_type=guest&platform=android&source=PlayStore&version=1.0&device_model=Desktop&device_oem=Zelvo"
      "&device_osver=12&ntype=WIFI&advid=&user_ids=&installed_apps=&it_version=2.0";
  // The signature hashes the encoded query followed by the Android id as it is, not in its escaped
  // form. A change in the order of the parameters therefore changes the signature too.
  EXPECT_EQ(tracker.build_request(RequestType::Login),
            "https://install.lorba.test/it.php?" + query + "&sig=" + zelvo::md5(query + "droid/1"));
}

TEST_F(InstallTracking, TheDirectInstallReportWaitsForALocationAndCountsOnlyWhenAccepted) {
  WebServer web;
  startController();
  zelvo::configuration().installBase = web.url("/missing");
  // The second call comes while the first still waits for the location. It must neither ask Java
  // again nor send a request of its own, which is why two requests in total are expected at the
  // end.
  tracker.build_http_request();
  tracker.build_http_request();
  ASSERT_TRUE(eventually([&] { return log.text().find("Server install notification:") != std::string::npos; }));
  EXPECT_EQ(java.calls("Helper.getLocation").size(), 1u);
  // An answer came, but not a successful one, so the install stays open and can be reported again.
  EXPECT_FALSE(tracker.is_install_notified());

  zelvo::configuration().installBase = web.url();
  tracker.build_http_request();
  ASSERT_TRUE(eventually([&] { return tracker.is_install_notified(); }));
  ASSERT_EQ(web.requests().size(), 2u);
  // Nobody has logged in, so the user and both tokens are empty, while the location is filled in.
  EXPECT_THAT(web.requests()[1],
              testing::AllOf(HasSubstr("&user=&fbToken=&guestToken=&"), HasSubstr("&lat=28.61&long=77.21&")));
}

TEST_F(InstallTracking, AUserIdJoinsItsGroupWhateverWasStored) {
  // Stored text that is not a JSON object is replaced, a group that is not a list becomes one, and
  // entries that are not strings are dropped. Other groups survive. In the last case the id is
  // already there, so the text stays as it was, down to its spaces.
  const std::pair<const char*, const char*> cases[] = {
      {"", R"({"g":["id"]})"},
      {"[1]", R"({"g":["id"]})"},
      {R"({"g":7,"other":true})", R"({"g":["id"],"other":true})"},
      {R"({"g":["a",1,null]})", R"({"g":["a","id"]})"},
      {R"({ "g": ["id"] })", R"({ "g": ["id"] })"},
  };
  for (const auto& [before, after] : cases) {
    engine::settings().setString("userIdsglobalPref", before);
    tracker.saveUserId("id", "g");
    EXPECT_EQ(tracker.getUserIds(), after);
  }
}

}  // namespace
