#pragma once

// The names that the hub shares with the files of the analytics service.
namespace zelvo::analytics {

struct ConfigurationFile {
  const char* name;        // Of the asset, and in the web cache.
  const char* addressKey;  // In the settings store: where the cached copy came from.
};

inline constexpr ConfigurationFile kKeysFile{"keys.ini", "keysUrl"};
inline constexpr ConfigurationFile kEventsFile{"events.ini", "eventsUrl"};

// "keys.ini", in the section named after the platform.
inline constexpr const char* kFlurryKey = "flurry_key";
inline constexpr const char* kAppsFlyerKey = "appsflyer_key";
inline constexpr const char* kAppsFlyerAppId = "appsflyer_app_id";

// "events.ini".
inline constexpr const char* kTrackerSection = "Tracker";
inline constexpr const char* kEventSection = "Event";
inline constexpr const char* kNotCustomEvent = "NotCustomEvent";

struct TrackerNames {
  const char* token;
  const char* paramCount;
  const char* keyPrefix;
  const char* valuePrefix;
};

inline constexpr TrackerNames kTrackers[] = {
    {"flurry", "flurryparamsnum", "flurrykey", "flurryvalue"},
    {"appsflyer", "appsflyerparamsnum", "appsflyerkey", "appsflyervalue"},
    {"zelvoanalytics", "zelvoanalyticsparamsnum", "zelvoanalyticskey", "zelvoanalyticsvalue"},
};

inline constexpr const char* kEndpointPath = "/analytics.php";
inline constexpr const char* kLogTag = "ANALYTICS";

}  // namespace zelvo::analytics
