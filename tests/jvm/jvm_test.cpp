// The library in a real virtual machine that checks every use of JNI, with the small classes of java/ as the app.

#include <gmock/gmock.h>
#include <jni.h>

#include <thread>

#include "app/app_shell.h"
#include "engine/settings.h"
#include "integrations/apps_flyer_handler.h"
#include "integrations/facebook_handler.h"
#include "integrations/flurry_handler.h"
#include "integrations/z_profiler.h"
#include "java/call.h"
#include "java/virtual_machine.h"
#include "plugin/protocols.h"
#include "services/device_helper.h"
#include "services/game_helper.h"
#include "services/image_picker.h"
#include "services/location_manager.h"
#include "services/log.h"
#include "services/mail_sender.h"
#include "services/push_notification_helper.h"
#include "session/jabber.h"
#include "tests/support/data_folder.h"
#include "tests/support/fake_xmpp_server.h"
#include "tests/support/stepping.h"

namespace {

using java::TextList;
using java::TextMap;
using support::settle;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using zelvo::DeviceHelper;
using Text = const std::string&;

constexpr const char* kJournal = "test/Journal";

// A process can start only one machine.
JNIEnv* startVirtualMachine() {
  // The lambda runs on the first call, and later fixtures get the same pointer. A JNIEnv belongs
  // to the thread that created or attached it, so this one serves the test thread alone. If the
  // lambda throws, the static stays unset and the next fixture tries again.
  static JNIEnv* const started = [] {
    std::string classPath = "-Djava.class.path=" TEST_CLASSES;
    std::string check = "-Xcheck:jni";
    std::string noFilesInTemp = "-XX:-UsePerfData";
    // Each option holds a bare pointer into its string, so the strings must live until the machine
    // has been created. The field is a non-const char*, hence data().
    JavaVMOption options[] = {{classPath.data()}, {check.data()}, {noFilesInTemp.data()}};
    JavaVMInitArgs arguments{.version = JNI_VERSION_1_8, .nOptions = std::size(options), .options = options};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) throw std::runtime_error("no virtual machine");
    // The calls below go through java::, which needs to know the machine first.
    java::useVirtualMachine(machine);
    // An empty result makes value() throw, so no fixture comes into being without the library.
    java::callStatic(kJournal, "loadLibrary", LIBRARY_FILE).value();
    return static_cast<JNIEnv*>(env);
  }();
  return started;
}

struct Jvm : testing::Test {
  static TextList journal() { return java::callStatic<TextList>(kJournal, "take").value(); }

  // The generic lambda fits callbacks of different signatures, provided they pass at least one
  // value. Each call adds one text, with a space after each value and quotes around strings: true
  // and "id-false" become `true "id-false" `. It captures the fixture, so it must not be called
  // after the test has ended.
  auto hear() {
    return [this](const auto&... values) { heard.push_back(((testing::PrintToString(values) + ' ') + ...)); };
  }

  JNIEnv* env = startVirtualMachine();
  TextList heard;
};

TEST_F(Jvm, TextsCrossUnharmed) {
  // These are the texts on which JNI's modified UTF-8 differs from real UTF-8: it writes a zero
  // character as two bytes, and a character beyond U+FFFF, such as the die, as two surrogates of
  // three bytes each.
  const TextList texts{"", "नमस्ते 🎲", std::string("a\0b", 3)};
  EXPECT_EQ(java::callStatic<TextList>(kJournal, "echo", texts), texts);
  // Java counts UTF-16 units, and the die takes a surrogate pair.
  EXPECT_EQ(java::callStatic<int>(kJournal, "length", "🎲"), 2);
  // The byte 0xFF occurs in no valid UTF-8, and a lone surrogate has no UTF-8 form. Both come out
  // as the replacement character U+FFFD, while the text around them survives.
  EXPECT_EQ(java::callStatic<TextList>(kJournal, "echo", TextList{"a\xff"}), TextList{"a\uFFFD"});
  EXPECT_EQ(java::callStatic<std::string>(kJournal, "loneSurrogate"), "a\uFFFDb");
  EXPECT_EQ(java::callStatic<std::string>(kJournal, "nothing"), "");
}

TEST_F(Jvm, WhatIsMissingOrThrowsGivesNothingAndLeavesNoException) {
  EXPECT_FALSE(java::callStatic("no/such/Class", "method"));
  EXPECT_FALSE(java::callStatic(kJournal, "noSuchMethod"));
  // The method exists, as the test above shows, but it takes a text there. With a number no method
  // matches.
  EXPECT_FALSE(java::callStatic<int>(kJournal, "length", 5));
  EXPECT_FALSE(java::callStatic<std::string>(kJournal, "fail"));
  EXPECT_FALSE(plugin::load("NoSuchPlugin"));
  // While an exception is pending, most JNI functions may not be called, so each failed call above
  // has to clear its own.
  EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(Jvm, ANativeThreadIsAttachedAndCanCallOnAndOn) {
  // A thread started in C++ has no JNIEnv until it is attached, and it may not borrow the
  // fixture's.
  std::thread([] {
    const TextList many(200, "text");
    // 200 calls with 200 texts each pass 40,000 strings in either direction. This thread never
    // returns to Java, which would free its local references, so a call that kept its own would
    // pile them up until the thread is detached.
    for (int call = 0; call < 200; ++call) ASSERT_EQ(java::callStatic<TextList>(kJournal, "echo", many), many);
  }).join();
}

TEST_F(Jvm, JavaStartsTheLibraryWhichThenFindsItsWayBack) {
  // With the backend set to null, nothing that an earlier test has set can account for the phone's
  // name below.
  java::setBackend(nullptr);
  const jclass activity = env->FindClass("com/zelvo/lorba/AppActivity");
  env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, "nativeStart", "()V"));
  // A missing class or method, or a throwing one, would leave an exception pending, and the calls
  // below must not start with that.
  ASSERT_FALSE(env->ExceptionCheck());
  EXPECT_NE(AppShell::getDelegate(), nullptr);
  EXPECT_EQ(DeviceHelper::getInstance().getDeviceModel(), "Phone 📱");
}

TEST_F(Jvm, TheServicesCallJava) {
  EXPECT_TRUE(DeviceHelper::getInstance().IsNetworkAvailable());
  EXPECT_EQ(DeviceHelper::getInstance().getDeviceModel(), "Phone 📱");
  EXPECT_EQ(DeviceHelper::getInstance().getKeyValueFromUrl("u"), (TextMap{{"count", "2"}, {"url", "u"}}));
  EXPECT_EQ(GameHelper::getChipsInFormat(5), "₹5");
  EXPECT_EQ(GameHelper::getChipsInShortFormat(-5), "-5 L");

  GameHelper::playVibration();
  zelvo::MailSenderAndr().WriteEmailTo("to", "subject", "body", {"a", "b"});
  zelvo::Log::getInstance().setFileWrite(true, "AppLog.txt");
  zelvo::ZProfiler::getInstance().takeScreenshot("shot.jpg", "me");
  zelvo::ZProfiler::getInstance().setInitNw();
  zelvo::ZProfiler::getInstance().stopProfiler();
  // The entries must come in this order with no others between them. One call can leave several:
  // WriteEmailTo first zips a and b, then mails the archive.
  EXPECT_THAT(journal(),
              ElementsAre("vibrate[]", "zip[[a, b], AppState.zip]", "mail[to, subject, body, AppState.zip]",
                          "setFileWrite[true, " + support::dataPath("AppLog.txt, ") + zelvo::Log::getTimeStamp() + "]",
                          "compressImg[shot.jpg]", "setFilePath[" + support::dataPath("") + "]",
                          "takeScreenshot[shot.jpg, me]", "setInitNw[]", "stopProfiler[]"));
}

TEST_F(Jvm, JavasCallbacksWaitForTheGameThread) {
  DeviceHelper& device = DeviceHelper::getInstance();
  device.getUniqueIdentifier(false, hear());
  zelvo::LocationManager::getInstance().getLocation(hear());
  device.saveAndGetImagePathInExternalStorage("a.png", hear());
  ImagePicker::getInstance().setCallBack(hear());
  ImagePicker::getInstance().showImagePicker(IMAGE_TYPE::Camera);
  device.SetNetworkChangeListener(hear());
  // The listeners above have to be in place before Java sends its events.
  java::callStatic("com/zelvo/DeviceHelper/Helper", "sendEvents");
  java::callStatic("com/zelvo/lorba/InviteReceiver", "receive", "CODE7");
  zelvo::ZProfiler::getInstance().setReadingCallbacks({hear(), hear(), hear(), hear()});
  zelvo::ZProfiler::getInstance().startProfiler();

  // Java has called back by now, but nothing may run before the game thread takes its turn in
  // settle(). A callback run at once, on the caller's stack, would show up here.
  EXPECT_THAT(heard, testing::IsEmpty());
  settle();
  // The callbacks run in the order in which Java made them, not in the order in which they were
  // registered.
  EXPECT_THAT(heard,
              ElementsAre(R"(true "id-false" )", R"(true "1.5" "2.5" )", R"(true "/sdcard/a.png" )", R"("camera.jpg" )",
                          "false ", "12.5 ", R"("1.5 KB" "1.0 MB" )", R"("1.0 B" "2.0 B" )", R"("3.0 B" "4.0 B" )"));
  EXPECT_EQ(engine::settings().getString("ReferralCodeKey"), "CODE7");
}

TEST_F(Jvm, ASessionIsReportedAndGetsItsPushToken) {
  support::FakeXmppServer server;
  CJabber::init(server.clientSettings());
  CJabber::getInstance().LoginGuest("guest1", "secret");
  // The login has to finish first, because the push token travels over the session.
  settle();
  zelvo::PushNotificationHelper::getInstance().EnablePushNotification();
  EXPECT_THAT(server.wire(), HasSubstr("push-token"));
  java::callStatic("com/zelvo/DeviceHelper/Helper", "sendEvents");
  settle();
  // A superset is enough here, since the login and the events may leave other entries too, and
  // their order does not matter.
  EXPECT_THAT(journal(), testing::IsSupersetOf({"notifyInstall[PlayStore, 2.0]", "notifyLogin[guest1, guest, ]"}));
  // The session must end while the server still exists, for the server is a local of this test.
  CJabber::destruct();
}

TEST_F(Jvm, TheSocialNetworkAnswersThroughItsPluginAndItsAgent) {
  FacebookHandler::getInstance().getRefferalCode(hear());
  FacebookHandler::getInstance().login("email", hear());
  settle();
  EXPECT_THAT(heard, ElementsAre(R"("FRIEND" )", "true "));
}

TEST_F(Jvm, TheTrackersGetTheirEvents) {
  FlurryHandler::getInstance().startSession("key");
  FlurryHandler::getInstance().logEvent("won", {{"with", "🎲"}});
  AppsFlyerHandler::getInstance().setAppsFlyerKey("key");
  AppsFlyerHandler::getInstance().trackEvent("lost", {});
  // The event without parameters reaches Java as an empty map, not as null.
  EXPECT_THAT(journal(), ElementsAre("setDebugMode[true]", "logEvent[won, {with=🎲}]", "trackEvent[lost, {}]"));
}

// One mock listens to all four kinds of plugin, so that a single sequence can order the results
// across them.
struct Listeners : plugin::PayResultListener, plugin::ShareResultListener, plugin::AdsListener, plugin::NearbyListener {
  MOCK_METHOD(void, onPayResult, (int, Text, Text, Text), (override));
  MOCK_METHOD(void, onRequestProductsResult, (int, const std::vector<TextMap>&), (override));
  MOCK_METHOD(void, onShareResult, (int, Text), (override));
  MOCK_METHOD(void, onAdsResult, (int, Text), (override));
  MOCK_METHOD(void, onZelvoAdsResult, (int, int, Text, Text), (override));
  MOCK_METHOD(void, onSubscribeResult, (Text, Text, Text), (override));
  MOCK_METHOD(void, onNearbyConnectSuccess, (), (override));
  MOCK_METHOD(void, onNearbyConnectDenied, (), (override));
  MOCK_METHOD(void, onPublishSuccess, (), (override));
  MOCK_METHOD(void, onSubscribeSuccess, (), (override));
  MOCK_METHOD(void, onStopPublishSuccess, (), (override));
  MOCK_METHOD(void, onStopSubscribeSuccess, (), (override));
  MOCK_METHOD(void, onStopConnectionSuccess, (), (override));
  MOCK_METHOD(void, onPublisherLost, (Text, Text, Text), (override));

  // Loads a plugin and makes this object its listener. The name must be one that load() finds,
  // since the result is dereferenced at once, and a plugin of another kind throws std::bad_cast.
  // The reference stays valid as long as this object, because `loaded` shares ownership of the
  // plugin.
  template <class Protocol>
  Protocol& listenTo(const std::string& name) {
    auto& protocol = dynamic_cast<Protocol&>(*loaded.emplace_back(plugin::load(name)));
    protocol.listener = this;
    return protocol;
  }

  std::vector<std::shared_ptr<plugin::Plugin>> loaded;
};

TEST_F(Jvm, EveryKindOfPluginReachesItsListener) {
  // The strict mock fails on a call that nobody expects, and the sequence below on one that comes
  // out of order.
  testing::StrictMock<Listeners> listener;
  const testing::InSequence inOrder;

  const auto& billing = listener.listenTo<plugin::ProtocolIAP>("IAPGooglePlay");
  billing.configDeveloperInfo({{"AppKey", "key"}});
  EXPECT_THAT(journal(), Contains("configDeveloperInfo[{AppKey=key}]"));
  billing.requestProducts({"coins"});
  // The expectation may follow the request that causes it, because results wait for the game
  // thread. Here and below, nothing reaches the mock before settle() at the end.
  EXPECT_CALL(listener, onRequestProductsResult(0, ElementsAre(TextMap{{"productId", "coins"}, {"price", "₹0"}})));
  billing.payForProduct("coins", "me");
  EXPECT_CALL(listener, onPayResult(0, "", "coins", "me"));

  listener.listenTo<plugin::ProtocolShare>("ShareVia").call("shareViaWhatsApp", "text");
  EXPECT_CALL(listener, onShareResult(5, "text"));

  listener.listenTo<plugin::ProtocolAds>("Ads").closeAds({{"unit", "banner"}});
  // One closeAds brings two results, one through each of the two callbacks for ads.
  EXPECT_CALL(listener, onAdsResult(2, "plain"));
  EXPECT_CALL(listener, onZelvoAdsResult(7, 2, "banner", "typed"));

  listener.listenTo<plugin::ProtocolNearby>("Nearby").call("sendEvents");
  EXPECT_CALL(listener, onSubscribeResult("a", "b", "c"));
  EXPECT_CALL(listener, onNearbyConnectSuccess());
  EXPECT_CALL(listener, onNearbyConnectDenied());
  EXPECT_CALL(listener, onPublishSuccess());
  EXPECT_CALL(listener, onSubscribeSuccess());
  EXPECT_CALL(listener, onStopPublishSuccess());
  EXPECT_CALL(listener, onStopSubscribeSuccess());
  EXPECT_CALL(listener, onStopConnectionSuccess());
  EXPECT_CALL(listener, onPublisherLost("d", "e", "f"));
  // Delivers all results at once. It must stay behind the last expectation, since Google Mock
  // wants expectations set before the mock is called.
  settle();
}

}  // namespace
