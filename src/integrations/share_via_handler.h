#pragma once

#include <functional>
#include <string>
#include <vector>

#include "integrations/listener_list.h"
#include "plugin/handle.h"
#include "plugin/protocols.h"

// Why a share failed. The first three are the plug-in's ways of saying that no app could take it.
enum class ErrorCode { AppNotInstalled = 0, AppUnavailable = 1, NoAppFound = 2, PermissionDenied = 3 };

// Hears how a share ended, on the game thread. A success is reported only as the share sheet closing.
class ShareViaListener {
 public:
  virtual void onShareCancel() = 0;
  virtual void onShareClosed() = 0;
  virtual void onShareError(ErrorCode code, const std::string& message) = 0;

 protected:
  ~ShareViaListener() = default;
};

// The bridge to the device's share facilities. A picture path may be empty. Game thread only.
class ShareViaHandler : public plugin::ShareResultListener {
 public:
  using PictureCallback = std::function<void(bool success, const std::string& path)>;

  static ShareViaHandler& getInstance();
  static void destruct();

  ShareViaHandler();

  void share(const std::string& title, const std::string& text, const std::string& picturePath);
  void shareWithApplicationList(const std::string& commaSeparatedApps, const std::string& title,
                                const std::string& text, const std::string& picturePath);
  void shareWithApplicationList(const std::vector<std::string>& apps, const std::string& title, const std::string& text,
                                const std::string& picturePath);
  void shareWithShortMessage(const std::string& title, const std::string& text, const std::string& shortText,
                             const std::string& picturePath);
  void fillOnlyTextSharingApps(const std::vector<std::string>& apps);
  void shareViaWhatsApp(const std::string& text);
  void shareViaMail(const std::string& recipient, const std::string& subject, const std::string& body);
  void shareViaTwitter(const std::string& text);

  // Has a picture copied to where other apps can read it. An empty path is answered inside the call.
  static void getExternalStorageImagePath(const std::string& picturePath, PictureCallback callback);

  void addListener(ShareViaListener* listener) { m_listeners.add(listener); }
  void removeListener(ShareViaListener* listener) { m_listeners.remove(listener); }
  void signalOnShareCancel() const { m_listeners.notify(&ShareViaListener::onShareCancel); }
  void signalOnShareClosed() const { m_listeners.notify(&ShareViaListener::onShareClosed); }
  void signalOnShareError(ErrorCode code, const std::string& message) const {
    m_listeners.notify(&ShareViaListener::onShareError, code, message);
  }

  void onShareResult(int code, const std::string& message) override;

 private:
  bool initShare() { return m_protocol.load(*this); }
  // Logs the call and loads the plug-in; without one it logs `missingText` and returns false.
  bool beginShare(const char* operation, const char* missingText = " Error in loading plugin");
  template <class... Texts>
  static void shareWithPicture(const char* method, const std::string& picturePath, const Texts&... texts);

  plugin::Handle<plugin::ProtocolShare> m_protocol;
  zelvo::ListenerList<ShareViaListener> m_listeners;
};
