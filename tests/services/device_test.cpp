#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/game_thread.h"
#include "engine/language.h"
#include "engine/settings.h"
#include "host/stand_ins/stand_ins.h"
#include "java/call.h"
#include "services/device_helper.h"
#include "services/image_picker.h"
#include "services/java_classes.h"
#include "services/location_manager.h"
#include "services/mail_sender.h"
#include "services/push_notification_helper.h"
#include "session/jabber.h"
#include "tests/support/data_folder.h"
#include "tests/support/fake_xmpp_server.h"
#include "tests/support/log_capture.h"
#include "tests/support/stepping.h"

namespace {

using support::settle;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using zelvo::DeviceHelper;
using zelvo::LocationManager;
using zelvo::PushNotificationHelper;

// The listeners keep a pointer to the fixture, so callbacks have to be settled before a test ends
// if they are to be heard.
struct Device : testing::Test {
  static std::string storedId() { return engine::settings().getString("unique_identifier"); }

  auto listener() {
    return [this](bool success, const auto&... texts) {
      // Folds any number of texts onto the outcome: true with "1.5" and "2.5" becomes "ok 1.5
      // 2.5".
      heard.push_back(((success ? "ok" : "failed") + ... + (' ' + texts)));
    };
  }

  support::LogCapture log;
  host::StandIns java;
  DeviceHelper& device = DeviceHelper::getInstance();
  std::vector<std::string> heard;
};

TEST(DeviceWithoutJava, AnswersWithEmptyValues) {
  DeviceHelper& device = DeviceHelper::getInstance();
  EXPECT_FALSE(device.IsNetworkAvailable());
  EXPECT_EQ(device.getAppVersion(), "");
  EXPECT_EQ(device.getUniqueIdentifier(), "");
  EXPECT_THAT(device.getKeyValueFromUrl("http://a/?b=c"), IsEmpty());
}

TEST(StandIns, KeepOneRandomDeviceIdInTheDataFolderAndHandOutAPushToken) {
  const auto deviceId = [] {
    // Asks the Java side directly, past DeviceHelper and the identifier that it keeps in the
    // settings.
    return java::callStatic<std::string>(zelvo::java_class::kDeviceHelper, "getDeviceId", false);
  };
  std::optional<std::string> first;
  {
    // The braces end this phone before the next one starts, so an equal id can only have outlived
    // it in the data folder.
    const host::StandIns phone;
    first = deviceId();
  }
  ASSERT_THAT(first, testing::Optional(testing::MatchesRegex("[0-9a-f]{32}")));
  {
    const host::StandIns phone;
    EXPECT_EQ(deviceId(), first);
  }
  // Without the file the next phone has to make a new id, which shows that the file was the source
  // of the old one.
  std::filesystem::remove(support::dataPath("device_id.txt"));
  const host::StandIns phone;
  EXPECT_NE(deviceId(), first);

  support::FakeXmppServer server;
  CJabber::init(server.clientSettings());
  CJabber::getInstance().LoginGuest("abc");
  settle();
  PushNotificationHelper::getInstance().EnablePushNotification();
  settle();
  EXPECT_THAT(server.wire(), testing::ContainsRegex("<token>[0-9a-f]{32}</token>"));
  // Ends the session while the server, a local of this test, still exists.
  CJabber::destruct();
}

TEST_F(Device, TheFirstLookupSavesTheIdentifierAndAnswersLater) {
  // The identifier is returned at once, but the listener hears of it only after settle.
  const std::string id = device.getUniqueIdentifier(false, listener());
  EXPECT_EQ(id + '\n', support::readDataFile("device_id.txt"));
  EXPECT_THAT(support::readDataFile("settings.txt"), HasSubstr(id));
  EXPECT_THAT(heard, IsEmpty());
  settle();
  EXPECT_THAT(heard, ElementsAre("ok " + id));
}

TEST_F(Device, AKnownIdentifierIsNeitherAskedForNorReplaced) {
  engine::settings().setString("unique_identifier", "known");
  // Neither this report, made before the lookup, nor the two after it may change the stored value
  // or reach the listener, which hears exactly one answer.
  device.onDeviceIdRcvd(true, "other");
  device.getUniqueIdentifier(false, listener());
  device.onDeviceIdRcvd(true, "");
  device.onDeviceIdRcvd(false, "error");
  settle();
  EXPECT_THAT(heard, ElementsAre("ok known"));
  EXPECT_EQ(device.getUniqueIdentifier(), "known");
  EXPECT_EQ(storedId(), "known");
  EXPECT_THAT(java.calls("Helper.getDeviceId"), IsEmpty());
}

TEST_F(Device, AnIdentifierThatComesLateAnswersThoseWhoWaitEvenIfTheyAskAgain) {
  // An empty answer leaves the identifier unknown, so the listener has to wait for a report.
  java.answer("Helper.getDeviceId", "");
  device.getUniqueIdentifier(false, [&](bool success, const std::string& text) {
    listener()(success, text);
    // Asks again from inside the callback. The failure answers the outer listener, which registers
    // the inner one; the later success then answers the inner one alone, so "ok late" is heard
    // once and the outer listener is not called again.
    device.getUniqueIdentifier(false, listener());
  });
  device.onDeviceIdRcvd(false, "error");
  settle();
  EXPECT_EQ(storedId(), "");

  device.onDeviceIdRcvd(true, "late");
  settle();
  EXPECT_THAT(heard, ElementsAre("failed error", "ok late"));
  EXPECT_EQ(storedId(), "late");
}

TEST_F(Device, EveryNetworkReportReachesEveryListenerOnTheGameThread) {
  for (const std::string name : {"a", "b"})
    device.SetNetworkChangeListener([=, this](bool up) { listener()(up, name); });
  std::thread([&] {
    // Reported twice with the same value, to show that repeats are not merged: two reports to two
    // listeners make four lines, ordered by report and then by registration.
    java.setNetwork(false);
    java.setNetwork(false);
  }).join();
  // The new state can be read at once, although no listener has been told yet.
  EXPECT_FALSE(device.IsNetworkAvailable());
  EXPECT_THAT(heard, IsEmpty());
  settle();
  EXPECT_THAT(heard, ElementsAre("failed a", "failed b", "failed a", "failed b"));
  EXPECT_THAT(log.text(), HasSubstr("DeviceHelper Callback isReachable : 0"));
}

TEST_F(Device, NamesTheLanguage) {
  setenv("LC_ALL", "bg_BG.UTF-8", 1);
  EXPECT_EQ(device.getLocaleLanguage(), "BULGARIAN");
  // A locale whose language has no name here falls back to English.
  setenv("LC_ALL", "hi_IN", 1);
  EXPECT_EQ(device.getLocaleLanguage(), "ENGLISH");

  EXPECT_EQ(engine::currentLanguage(), engine::LanguageType::English);
  // Covers both edges of the range: 18 still has a name of its own, while -1 and 19 come out as
  // English.
  const std::pair<int, const char*> kValues[] = {{-1, "ENGLISH"},   {0, "ENGLISH"},    {1, "CHINESE"},
                                                 {13, "NORWEGIAN"}, {18, "BULGARIAN"}, {19, "ENGLISH"}};
  for (const auto& [value, name] : kValues) EXPECT_EQ(zelvo::languageName(value), name) << value;
}

TEST_F(Device, ALocationIsAskedForUntilThereIsAFixAndAFailureIsNone) {
  LocationManager& location = LocationManager::getInstance();
  // Java gives no location, so the first request returns the "0.0" placeholder and its listener
  // waits for updateLocation.
  java.answer("Helper.getLocation");
  EXPECT_EQ(location.getLocationSync(listener()).latitude, "0.0");
  device.updateLocation(false, "no", "fix");
  settle();
  location.getLocation(listener());
  device.updateLocation(true, "1.5", "2.5");
  // A failure after a fix is not heard and does not discard the fix. The third request is
  // therefore answered with 1.5 and 2.5 from memory, which is why Java was asked only twice.
  device.updateLocation(false, "no", "fix");
  settle();
  location.getLocation(listener());

  EXPECT_THAT(heard, ElementsAre("failed no fix", "ok 1.5 2.5", "ok 1.5 2.5"));
  EXPECT_EQ(java.calls("Helper.getLocation").size(), 2u);
}

TEST_F(Device, APushTokenWaitsForASessionAndAnEarlyAttributionIsDropped) {
  std::thread([&] {
    // Both arrive on a foreign thread before there is a session. The token is kept and sent later
    // without asking Java for another, while the attribution is lost and the login is notified
    // with an empty text.
    PushNotificationHelper::getInstance().OnPushTokenReceived("early-token");
    device.onAttributionReceived("campaign");
  }).join();
  settle();

  support::FakeXmppServer server;
  CJabber::init(server.clientSettings());
  CJabber::getInstance().LoginGuest("abc");
  settle();
  PushNotificationHelper::getInstance().EnablePushNotification();
  EXPECT_THAT(server.wire(), HasSubstr("early-token"));
  EXPECT_THAT(java.calls("PushHelper.getPushToken"), IsEmpty());
  EXPECT_EQ(java.calls("InstallReferrerNotifier.notifyLogin").at(0).back(), java::Value(""));
  CJabber::destruct();
}

TEST_F(Device, ThePickerOpensTheSourceAskedForAndAnswersOnTheGameThread) {
  ImagePicker& picker = ImagePicker::getInstance();
  // Set once and used for both pictures.
  picker.setCallBack([&](const std::string& path) { heard.push_back(path); });
  picker.showImagePicker(IMAGE_TYPE::Camera);
  picker.showImagePicker(IMAGE_TYPE::Gallery);
  EXPECT_THAT(java.callNames("AppActivity."), ElementsAre("AppActivity.getJavaActivity", "AppActivity.takePicture",
                                                          "AppActivity.getJavaActivity", "AppActivity.openGallery"));
  EXPECT_THAT(heard, IsEmpty());
  settle();
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Device, AMailGoesOutEvenIfZippingIsMissing) {
  // With the zip method gone the mail still names the archive and the log still counts two files,
  // but the line about the found method must be absent.
  java.remove("Helper.zip");
  zelvo::MailSenderAndr().WriteEmailTo("to", "subject", "body", {"a", "b"});
  EXPECT_THAT(java.calls("Helper.WriteEmailTo"),
              ElementsAre(host::StandIns::Arguments{"to", "subject", "body", "AppState.zip"}));
  EXPECT_THAT(log.text(), HasSubstr("No of attached files: 2"));
  EXPECT_THAT(log.text(), Not(HasSubstr("Method Found")));
}

TEST_F(Device, ZippingSaysThatItFoundItsMethodBeforeItCallsIt) {
  zelvo::MailSenderAndr().WriteEmailTo("to", "subject", "body", {"a"});
  const std::string text = log.text();
  // Has to stop the test when the call is missing: find would then return npos, the largest value,
  // and the comparison below would pass without proving any order.
  ASSERT_THAT(text, HasSubstr("Java: Helper.zip("));
  EXPECT_LT(text.find("MailSenderAndr: Method Found"), text.find("Java: Helper.zip("));
}

}  // namespace
