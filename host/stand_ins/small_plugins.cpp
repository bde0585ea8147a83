// The stand-ins that only take a call, or end it with a fixed result.

#include "host/stand_ins/java_classes.h"
#include "plugin/results.h"

namespace host {

using Logging = JavaTable::Logging;

void addShareSheet(JavaTable& table) {
  constexpr int kClosed = 4;
  constexpr int kAppNotInstalled = 5;
  table.plugin("ShareVia", "share");
  table.procedure("ShareVia.fillOnlyTextSharingApps");
  for (const std::string method : {"share", "shareWithApplicationList", "shareWithShortMessage", "shareViaWhatsApp",
                                   "shareViaMail", "shareViaTwitter"}) {
    table.procedure("ShareVia." + method, [](const JavaRequest& request) {
      plugin::reportShareResult(request.call.className, request.code(kClosed, kAppNotInstalled),
                                request.failure ? "The share failed" : "");
    });
  }
}

void addTrackers(JavaTable& table) {
  table.plugin("AnalyticsFlurry", "analytics");
  table.accept("AnalyticsFlurry", {"startSession"}, Logging::NameOnly);
  table.accept("AnalyticsFlurry",
               {"stopSession", "logEvent", "logError", "logPageView", "setCaptureUncaughtException"});

  table.plugin("ApsFlyer", "analytics");
  table.accept("ApsFlyer", {"setAppsFlyerKey", "setUserId"}, Logging::NameOnly);
  table.accept("ApsFlyer", {"setCurrencyCode", "sendTracking", "trackEvent"});

  table.accept("InstallReferrerNotifier", {"notifyInstall"});
  table.accept("InstallReferrerNotifier", {"notifyLogin"}, Logging::NameOnly);
}

void addAdsAndNearby(JavaTable& table) {
  constexpr int kInterstitial = 2;
  constexpr int kReceived = 0;
  constexpr int kShown = 1;
  constexpr int kShownWithError = 6;

  table.plugin("Ads", "ads");
  table.accept("Ads", {"setBannerAdUnitId", "cacheBannerAd", "showCachedBannerAd", "showBannerAd", "hideBannerAd",
                       "closeBannerAds", "addBannerTestDeviceId"});
  table.accept("Ads", {"setrectangleAdUnitId", "cacheRectangleAd", "showCachedRectangleAd", "showRectangleAd",
                       "hideRectangleAd", "closeRectangleAds", "addRectangleTestDeviceId"});
  table.accept("Ads", {"setinterestialAdUnitId", "addInterstialTestDeviceId", "showAllAd", "hideAllAd", "closeAllAd",
                       "closeAds"});
  const auto reporting = [](int success) {
    return [success](const JavaRequest& request) {
      plugin::reportZelvoAdsResult(request.call.className, kInterstitial, request.code(success, kShownWithError),
                                   request.argument(0), "");
    };
  };
  table.procedure("Ads.loadInterstitialAd", reporting(kReceived));
  table.procedure("Ads.showInterstialAd", reporting(kShown));

  table.plugin("Nearby", "nearby");
}

}  // namespace host
