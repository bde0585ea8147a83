#pragma once

#include <functional>
#include <string>
#include <utility>

#include "services/instance_slot.h"

enum class IMAGE_TYPE { Gallery = 0, Camera = 1 };

// Lets the player take or pick a picture through the app's activity. Game thread only, but for ImageDone.
class ImagePicker {
 public:
  using Callback = std::function<void(const std::string& path)>;

  static ImagePicker& getInstance();

  void setCallBack(Callback callback) { m_callback = std::move(callback); }
  void showImagePicker(IMAGE_TYPE type) const;
  // Java's callback. It may come on any thread; the picture callback runs on the game thread.
  void ImageDone(const std::string& path);

  static void cameraButtonPressedJNI();
  static void libraryButtonPressedJNI();
  static void addCallbackJNI();

 private:
  friend class zelvo::InstanceSlot<ImagePicker>;
  ImagePicker() = default;

  Callback m_callback;
};
