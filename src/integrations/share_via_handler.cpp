#include "integrations/share_via_handler.h"

#include <utility>

#include "base/text.h"
#include "engine/files.h"
#include "services/device_helper.h"
#include "services/instance_slot.h"
#include "services/log.h"

namespace {

constexpr const char* kTag = "ShareViaHandler";

// The plug-in's result codes. Its failures run from kFirstFailure in the order of ErrorCode.
constexpr int kCancelled = 2;
constexpr int kClosed = 4;
constexpr int kFirstFailure = 5;
constexpr int kPermissionDenied = kFirstFailure + static_cast<int>(ErrorCode::PermissionDenied);

}  // namespace

ShareViaHandler& ShareViaHandler::getInstance() { return zelvo::InstanceSlot<ShareViaHandler>::get(); }

void ShareViaHandler::destruct() { zelvo::InstanceSlot<ShareViaHandler>::destroy(); }

ShareViaHandler::ShareViaHandler() : m_protocol("ShareVia") {}

bool ShareViaHandler::beginShare(const char* operation, const char* missingText) {
  zelvo::logDebug(kTag, "%s called", operation);
  if (initShare()) return true;
  if (missingText) zelvo::logError(kTag, "%s", missingText);
  return false;
}

template <class... Texts>
void ShareViaHandler::shareWithPicture(const char* method, const std::string& picturePath, const Texts&... texts) {
  getExternalStorageImagePath(picturePath, [=](bool copied, const std::string& externalPath) {
    // Looked up anew: the bridge may have been destroyed while the picture was copied.
    ShareViaHandler& bridge = getInstance();
    if (!copied) return bridge.onShareResult(kPermissionDenied, "PermissionDenied");
    bridge.m_protocol.call(method, texts..., externalPath);
  });
}

void ShareViaHandler::getExternalStorageImagePath(const std::string& picturePath, PictureCallback callback) {
  if (picturePath.empty()) {
    if (callback) callback(true, picturePath);
    return;
  }
  const std::string fullPath = engine::files::find(picturePath).value_or(picturePath);
  zelvo::DeviceHelper::getInstance().saveAndGetImagePathInExternalStorage(fullPath, std::move(callback));
}

void ShareViaHandler::share(const std::string& title, const std::string& text, const std::string& picturePath) {
  if (beginShare("share")) shareWithPicture("share", picturePath, title, text);
}

void ShareViaHandler::shareWithApplicationList(const std::string& commaSeparatedApps, const std::string& title,
                                               const std::string& text, const std::string& picturePath) {
  if (beginShare("share")) shareWithPicture("shareWithApplicationList", picturePath, commaSeparatedApps, title, text);
}

void ShareViaHandler::shareWithApplicationList(const std::vector<std::string>& apps, const std::string& title,
                                               const std::string& text, const std::string& picturePath) {
  shareWithApplicationList(base::join(apps, ","), title, text, picturePath);
}

void ShareViaHandler::shareWithShortMessage(const std::string& title, const std::string& text,
                                            const std::string& shortText, const std::string& picturePath) {
  if (beginShare("shareWithShortMessage"))
    shareWithPicture("shareWithShortMessage", picturePath, title, text, shortText);
}

void ShareViaHandler::fillOnlyTextSharingApps(const std::vector<std::string>& apps) {
  if (beginShare("fillOnlyTextSharingApps", nullptr)) m_protocol.call("fillOnlyTextSharingApps", base::join(apps, ","));
}

void ShareViaHandler::shareViaWhatsApp(const std::string& text) {
  if (beginShare("shareViaWhatsApp")) m_protocol.call("shareViaWhatsApp", text);
}

void ShareViaHandler::shareViaMail(const std::string& recipient, const std::string& subject, const std::string& body) {
  if (beginShare("shareViaMail")) m_protocol.call("shareViaMail", recipient, subject, body);
}

void ShareViaHandler::shareViaTwitter(const std::string& text) {
  if (beginShare("shareViaTwitter", "Error in loading plugin")) m_protocol.call("shareViaTwitter", text);
}

void ShareViaHandler::onShareResult(int code, const std::string& message) {
  zelvo::logDebug(kTag, "onShareResult");
  if (code == kCancelled) signalOnShareCancel();
  if (code == kClosed) signalOnShareClosed();
  if (code >= kFirstFailure && code <= kPermissionDenied) {
    signalOnShareError(static_cast<ErrorCode>(code - kFirstFailure), message);
  }
}
