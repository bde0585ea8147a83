/*
 * Bridges the game to an ads plug-in in both directions. Going out, thin methods forward to
 * plug-in methods by name through one handle, and a shared template appends the placement where
 * there is one. Coming back, the plug-in's result callback is turned into one of four signals,
 * which the receiver base class passes to the subscribed listeners. The ad type, unit id and
 * message travel through unchanged.
 */
#pragma once

#include <string>

#include "integrations/listener_list.h"
#include "plugin/handle.h"
#include "plugin/protocols.h"

namespace zelvo {

// The ad type is the plug-in's own code.
class ZelvoAdsListener {
 public:
  virtual void onAdsReceived(int adType, const std::string& unitId, const std::string& message) = 0;
  virtual void onAdsShown(int adType, const std::string& unitId, const std::string& message) = 0;
  virtual void onAdsDismissed(int adType, const std::string& unitId, const std::string& message) = 0;
  virtual void onAdsShownError(int adType, const std::string& unitId, const std::string& message) = 0;

 protected:
  // Protected and not virtual: a listener cannot be deleted through this interface, so its
  // lifetime stays with whoever made it.
  ~ZelvoAdsListener() = default;
};

// Hands each kind of ad result to the subscribers.
class SignalAdsReceiver {
 public:
  using Text = const std::string&;

  void addListener(ZelvoAdsListener* listener) { m_listeners.add(listener); }
  void removeListener(ZelvoAdsListener* listener) { m_listeners.remove(listener); }

  // The four signals keep one signature because the result table in the source file stores them as
  // pointers to members.
  void signalAdsReceived(int adType, Text unitId, Text message) const {
    m_listeners.notify(&ZelvoAdsListener::onAdsReceived, adType, unitId, message);
  }
  void signalAdsShown(int adType, Text unitId, Text message) const {
    m_listeners.notify(&ZelvoAdsListener::onAdsShown, adType, unitId, message);
  }
  void signalAdsDismissed(int adType, Text unitId, Text message) const {
    m_listeners.notify(&ZelvoAdsListener::onAdsDismissed, adType, unitId, message);
  }
  void signalAdsShownError(int adType, Text unitId, Text message) const {
    m_listeners.notify(&ZelvoAdsListener::onAdsShownError, adType, unitId, message);
  }

 private:
  ListenerList<ZelvoAdsListener> m_listeners;
};

// The bridge to an ads plug-in; without it every operation does nothing. The odd method names are the plug-in's. Game
// thread only.
class AdsHelper : public plugin::AdsListener, public SignalAdsReceiver {
 public:
  using Params = plugin::TextMap;

  // Where an ad goes: the plug-in's position code, and an offset from there.
  struct Placement {
    int position = 0;
    int x = 0;
    int y = 0;
  };

  // Sent ahead of the parameters and the placement, and apart from the placement's own offset.
  struct Frame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  explicit AdsHelper(std::string pluginName);

  // Does nothing once the plug-in is loaded, so it can be called again after a load that failed.
  void initPlugin();

  void setBannerAdUnitId(Text unitId) const;
  void cacheBannerAd() const { m_ads.call("cacheBannerAd"); }
  // The plug-in receives the parameters first and the placement last: {2, 10, 20} arrives as
  // params, 2, 10, 20.
  void showCachedBannerAd(const Params& params, Placement at) const { show("showCachedBannerAd", at, params); }
  void showBannerAd(const Params& params, Placement at) const { show("showBannerAd", at, params); }
  void showBannerAd() const { m_ads.call("showBannerAd"); }
  void hideBannerAd() const { m_ads.call("hideBannerAd"); }
  void closeBannerAd() const { m_ads.call("closeBannerAds"); }

  void setRectangleAdUnitId(Text unitId) const;
  void cacheRectangleAd(int width, int height) const { m_ads.call("cacheRectangleAd", width, height); }
  // Eight arguments go out, in the order x, y, width, height, params, position, x, y.
  void showCachedRectangleAd(Frame frame, const Params& params, Placement at) const {
    show("showCachedRectangleAd", at, frame.x, frame.y, frame.width, frame.height, params);
  }
  void showRectangleAd(Frame frame, const Params& params, Placement at) const {
    show("showRectangleAd", at, frame.x, frame.y, frame.width, frame.height, params);
  }
  void showRectangleAd() const { m_ads.call("showRectangleAd"); }
  void hideRectangleAd() const { m_ads.call("hideRectangleAd"); }
  void closeRectangleAd() const { m_ads.call("closeRectangleAds"); }

  // Plug-in methods are named by these strings, so the compiler does not notice a misspelling;
  // they must match the plug-in letter by letter, not the method names here.
  void setInterestitialAdUnitId(Text unitId) const { m_ads.call("setinterestialAdUnitId", unitId); }
  void loadInterstitialAd(Text unitId, const Params& params) const { m_ads.call("loadInterstitialAd", unitId, params); }
  void showInterstitialAd(Text unitId) const { m_ads.call("showInterstialAd", unitId); }

  void showAllAd() const { m_ads.call("showAllAd"); }
  void hideAllAd() const { m_ads.call("hideAllAd"); }
  void closeAllAd() const { m_ads.call("closeAllAd"); }

  void addBannerTestDeviceId(Text deviceId) const;
  void addRectangleTestDeviceId(Text deviceId) const;
  void addInterstialTestDeviceId(Text deviceId) const;

  // Results are taken from onZelvoAdsResult only; this callback is overridden to be ignored.
  void onAdsResult(int, Text) override {}
  void onZelvoAdsResult(int adType, int code, Text unitId, Text message) override;

 private:
  template <class... Leading>
  void show(const char* method, Placement at, const Leading&... leading) const {
    m_ads.call(method, leading..., at.position, at.x, at.y);
  }

  plugin::Handle<plugin::ProtocolAds> m_ads;
};

}  // namespace zelvo
