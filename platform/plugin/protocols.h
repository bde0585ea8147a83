#pragma once

#include <string>
#include <vector>

#include "plugin/plugin.h"

// The kinds of plug-in, each with what all of its kind can do and with the listener that hears their results. Results
// come on the game thread, never inside the call that asked for them. Listeners are not owned.
namespace plugin {

template <class Listener>
class Listened : public Plugin {
 public:
  using Plugin::Plugin;

  Listener* listener = nullptr;
};

class UserActionListener {
 public:
  virtual ~UserActionListener() = default;
  virtual void onActionResult(int code, const std::string& message) = 0;
};

class ProtocolUser : public Listened<UserActionListener> {
 public:
  using Listened::Listened;
};

class ProtocolAnalytics : public Plugin {
 public:
  using Plugin::Plugin;

  void startSession(const std::string& key) const { call("startSession", key); }
  void stopSession() const { call("stopSession"); }
  void logEvent(const std::string& event, const TextMap& params) const { call("logEvent", event, params); }
  void logError(const std::string& error, const std::string& message) const { call("logError", error, message); }
  void setCaptureUncaughtException(bool capture) const { call("setCaptureUncaughtException", capture); }
};

class PayResultListener {
 public:
  static constexpr int kSuccess = 0;

  virtual ~PayResultListener() = default;
  virtual void onPayResult(int code, const std::string& message, const std::string& receipt,
                           const std::string& signature) = 0;
  virtual void onRequestProductsResult(int result, const std::vector<TextMap>& products) = 0;
};

class ProtocolIAP : public Listened<PayResultListener> {
 public:
  using Listened::Listened;

  void configDeveloperInfo(const TextMap& info) const { call("configDeveloperInfo", info); }
  void requestProducts(const java::TextList& productIds) const { call("requestProducts", productIds); }
  void payForProduct(const std::string& id, const std::string& payload) const { call("payForProduct", id, payload); }
  void consumeProduct(const std::string& token, const std::string& signature) const {
    call("consumeProduct", token, signature);
  }
};

class ShareResultListener {
 public:
  virtual ~ShareResultListener() = default;
  virtual void onShareResult(int code, const std::string& message) = 0;
};

class ProtocolShare : public Listened<ShareResultListener> {
 public:
  using Listened::Listened;
};

class AdsListener {
 public:
  virtual ~AdsListener() = default;
  virtual void onAdsResult(int code, const std::string& message) = 0;
  virtual void onZelvoAdsResult(int adType, int code, const std::string& unitId, const std::string& message) = 0;
};

class ProtocolAds : public Listened<AdsListener> {
 public:
  static constexpr const char* kLogTag = "ProtocolAds";

  using Listened::Listened;

  void closeAds(const TextMap& params) const;
};

// What the three texts of a message mean is between the listener and its plug-in.
class NearbyListener {
 public:
  virtual ~NearbyListener() = default;
  virtual void onSubscribeResult(const std::string&, const std::string&, const std::string&) = 0;
  virtual void onNearbyConnectSuccess() = 0;
  virtual void onNearbyConnectDenied() = 0;
  virtual void onPublishSuccess() = 0;
  virtual void onSubscribeSuccess() = 0;
  virtual void onStopPublishSuccess() = 0;
  virtual void onStopSubscribeSuccess() = 0;
  virtual void onStopConnectionSuccess() = 0;
  virtual void onPublisherLost(const std::string&, const std::string&, const std::string&) = 0;
};

class ProtocolNearby : public Listened<NearbyListener> {
 public:
  using Listened::Listened;
};

}  // namespace plugin
