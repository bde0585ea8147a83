/*
 * Loads the ads plug-in, forwards settings to it with a log line on the outcome, and translates
 * the result codes that it reports into signals for the subscribers.
 */
#include "integrations/ads_helper.h"

#include <utility>

#include "services/log.h"

namespace zelvo {
namespace {

constexpr const char* kTag = "AdsHelper";

// A code without a row, such as 3, is logged and goes no further. Adding a result takes a row here
// and a signal of the same signature.
constexpr struct {
  int code;
  void (SignalAdsReceiver::*signal)(int, const std::string&, const std::string&) const;
} kResults[] = {
    {0, &SignalAdsReceiver::signalAdsReceived},
    {1, &SignalAdsReceiver::signalAdsShown},
    {2, &SignalAdsReceiver::signalAdsDismissed},
    {6, &SignalAdsReceiver::signalAdsShownError},
};

}  // namespace

AdsHelper::AdsHelper(std::string pluginName) : m_ads(std::move(pluginName)) { initPlugin(); }

void AdsHelper::initPlugin() {
  // The handle tests true once loaded, which keeps a second call from loading again.
  if (m_ads) return;
  logDebug(kTag, "initPlugin protocol == NULL and pluginName is %s", m_ads.name().c_str());
  m_ads.load(*this);
}

void AdsHelper::setBannerAdUnitId(Text unitId) const {
  if (m_ads.call("setBannerAdUnitId", unitId)) logDebug(kTag, "setBannerAdUnitId protocol != NULL");
}

void AdsHelper::setRectangleAdUnitId(Text unitId) const {
  if (m_ads.call("setrectangleAdUnitId", unitId)) logDebug(kTag, "setRectangleAdunitId protocol != NULL");
}

void AdsHelper::addBannerTestDeviceId(Text deviceId) const {
  logDebug(kTag, "addBannerTestDeviceId called");
  // Unlike the setters, this logs when the call fails, as a hint that the unit id has to be set
  // first.
  if (!m_ads.call("addBannerTestDeviceId", deviceId)) logDebug(kTag, "setBannerAdUnitId first ");
}

void AdsHelper::addRectangleTestDeviceId(Text deviceId) const {
  logDebug(kTag, "addRectangleTestDeviceId called ");
  if (!m_ads.call("addRectangleTestDeviceId", deviceId)) logDebug(kTag, "setRectabgleAdUnitId first ");
}

void AdsHelper::addInterstialTestDeviceId(Text deviceId) const {
  logDebug(kTag, "addInterstialTestDeviceId called ");
  if (!m_ads.call("addInterstialTestDeviceId", deviceId)) logDebug(kTag, "setInterstialAdUnitId first ");
}

void AdsHelper::onZelvoAdsResult(int adType, int code, Text unitId, Text message) {
  logDebug(kTag, "onZelvoAdsResult type is %d code is %d unitId is %s and msg is %s", adType, code, unitId.c_str(),
           message.c_str());
  // The codes in the table differ, so at most one signal goes out per result.
  for (const auto& result : kResults) {
    if (result.code == code) (this->*result.signal)(adType, unitId, message);
  }
}

}  // namespace zelvo
