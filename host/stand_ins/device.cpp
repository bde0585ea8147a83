#include <random>
#include <utility>

#include "base/files.h"
#include "base/text.h"
#include "engine/files.h"
#include "host/stand_ins/java_classes.h"
#include "services/device_helper.h"
#include "services/image_picker.h"
#include "services/md5.h"
#include "services/push_notification_helper.h"

namespace host {
namespace {

using zelvo::DeviceHelper;

constexpr std::size_t kAndroidIdDigits = 16;

constexpr std::pair<const char*, const char*> kDeviceFacts[] = {
    {"Helper.getApplicationName", "Lorba"},
    {"Helper.getAppVersionName", "1.0"},
    {"Helper.getInstallerStoreName", "desktop"},
    {"Helper.getAllowedPermissions", "INTERNET,VIBRATE"},
    {"Helper.getInstalledApplications", ""},
    {"Helper.getDeviceModel", "Desktop"},
    {"Helper.getDeviceOEM", "Zelvo"},
    {"Helper.getDeviceOSVersion", "12"},
    {"Helper.getLayOutSizeType", "normal"},
    {"Helper.getOperator", "None"},
    {"Helper.getNetworkType", "WIFI"},
    {"Helper.getCurrencyCode", "INR"},
    {"Helper.getCurrencySymbol", "Rs."},
};

java::Value queryOf(const JavaRequest& request) {
  java::JsonObject query;
  const std::vector<std::string> parts = base::split(request.argument(0), '?');
  if (parts.size() < 2) return query;
  for (const std::string& pair : base::split(parts[1], '&')) {
    const std::size_t equals = pair.find('=');
    if (equals != pair.npos) query.members[pair.substr(0, equals)] = pair.substr(equals + 1);
  }
  return query;
}

void addActivity(JavaTable& table) {
  table.function("AppActivity.getJavaActivity", [](const JavaRequest& request) {
    return java::Object{request.call.className, nullptr};
  });
  for (const char* source : {"AppActivity.takePicture", "AppActivity.openGallery"}) {
    table.procedure(source, [](const JavaRequest& request) {
      if (!request.failure) ImagePicker::getInstance().ImageDone(engine::files::find("default_image.png").value_or(""));
    });
  }
  table.procedure("AppActivity.testCall");
}

}  // namespace

std::string randomHexDigits() {
  std::random_device random;
  return base::format("%08x%08x%08x%08x", random(), random(), random(), random());
}

std::string loadDeviceId() {
  const std::string path = engine::files::writablePath() + "device_id.txt";
  std::string id(base::trim(base::readFile(path).value_or("")));
  if (id.empty()) {
    id = randomHexDigits();
    base::writeFileAtomically(path, id + '\n', base::FileAccess::kOwnerOnly);
  }
  return id;
}

void addDevice(JavaTable& table, const std::string& deviceId) {
  for (const auto& [method, fact] : kDeviceFacts) table.constant(method, fact);
  table.constant("Helper.getDeviceId", deviceId);
  table.constant("Helper.getAndroidId", zelvo::md5("android" + deviceId).substr(0, kAndroidIdDigits));
  table.constant("Helper.isNetworkAvailable", true);
  table.constant("Helper.isAppOnForeground", true);
  table.function("Helper.getKeyValueFromUrl", queryOf);
  table.accept("Helper", {"zip", "WriteEmailTo"});

  table.procedure("Helper.getLocation", [](const JavaRequest& request) {
    if (request.failure) return DeviceHelper::getInstance().updateLocation(false, "0.0", "0.0");
    DeviceHelper::getInstance().updateLocation(true, "28.61", "77.21");
  });
  // Other programs can read the picture where it is.
  table.procedure("Helper.saveAndGetExternalImagePath", [](const JavaRequest& request) {
    const bool readable = !request.failure && engine::files::exists(request.argument(0));
    DeviceHelper::getInstance().onExternalPathReceived(readable, readable ? request.argument(0) : "");
  });
  table.procedure("PushHelper.getPushToken", [token = zelvo::md5("push" + deviceId)](const JavaRequest& request) {
    if (!request.failure) zelvo::PushNotificationHelper::getInstance().OnPushTokenReceived(token);
  });

  table.procedure("ZLog.setFileWrite");
  table.procedure("SoundUtil.vibrate");
  addActivity(table);
}

}  // namespace host
