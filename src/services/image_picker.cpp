#include "services/image_picker.h"

#include "engine/game_thread.h"
#include "engine/system_log.h"
#include "java/call.h"
#include "services/instance_slot.h"
#include "services/java_classes.h"

namespace {

using zelvo::java_class::kActivity;

std::optional<java::Object> getJavaActivityJNI() {
  return java::callStatic<java::Object>(kActivity, "getJavaActivity");
}

void callActivity(const char* method) {
  if (const auto activity = getJavaActivityJNI()) java::callMethod(*activity, method);
}

}  // namespace

ImagePicker& ImagePicker::getInstance() { return zelvo::InstanceSlot<ImagePicker>::get(); }

void ImagePicker::showImagePicker(IMAGE_TYPE type) const {
  type == IMAGE_TYPE::Camera ? cameraButtonPressedJNI() : libraryButtonPressedJNI();
}

void ImagePicker::ImageDone(const std::string& path) {
  engine::systemLog(engine::LogPriority::kDebug, "ImagePicker", path);
  engine::postToGameThread([this, path] {
    if (const Callback callback = m_callback) callback(path);
  });
}

void ImagePicker::cameraButtonPressedJNI() { callActivity("takePicture"); }

void ImagePicker::libraryButtonPressedJNI() { callActivity("openGallery"); }

void ImagePicker::addCallbackJNI() { java::callStatic(kActivity, "testCall"); }
