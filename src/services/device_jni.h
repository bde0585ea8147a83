/*
 * Turns each question to the Java device helper into a typed C++ call. The wrappers go through one
 * template, which names the Java class and replaces a missing result with an empty value, so
 * callers have no error to handle. The Java method names are plain strings and often differ from
 * the wrapper's, so a rename on the Java side goes unnoticed by the compiler.
 */
#pragma once

#include <string>

#include "java/call.h"
#include "services/java_classes.h"

// The static methods of the app's Java device helper. One that is missing answers with the empty value of its type.
namespace zelvo {

// Text is the default result, so only wrappers that expect something else name a type.
template <class Result = std::string, class... Arguments>
Result callDeviceHelper(const char* method, const Arguments&... arguments) {
  // Result{} is "" for text and false for bool. A caller therefore cannot tell a failed call from
  // a real "no": isNetworkAvailable reads as offline in both cases.
  return java::callStatic<Result>(java_class::kDeviceHelper, method, arguments...).value_or(Result{});
}

inline std::string getAllowedPermissionsJNI() { return callDeviceHelper("getAllowedPermissions"); }
inline std::string getAndroidIdJNI() { return callDeviceHelper("getAndroidId"); }
inline std::string getAppNameJNI() { return callDeviceHelper("getApplicationName"); }
inline std::string getAppVersionJNI() { return callDeviceHelper("getAppVersionName"); }
inline std::string getCurrencyCodeJNI() { return callDeviceHelper("getCurrencyCode"); }
inline std::string getCurrencySymbolJNI() { return callDeviceHelper("getCurrencySymbol"); }
inline std::string getDeviceIdJNI(bool flag) { return callDeviceHelper("getDeviceId", flag); }
inline std::string getDeviceModelJNI() { return callDeviceHelper("getDeviceModel"); }
inline std::string getDeviceOEMJNI() { return callDeviceHelper("getDeviceOEM"); }
inline std::string getDeviceOSVersionJNI() { return callDeviceHelper("getDeviceOSVersion"); }
inline std::string getDeviceSizeTypeJNI() { return callDeviceHelper("getLayOutSizeType"); }
inline std::string getInstalledApplicationsJNI() { return callDeviceHelper("getInstalledApplications"); }
inline std::string getInstallerStoreNameJNI() { return callDeviceHelper("getInstallerStoreName"); }
inline std::string getNetworkTypeJNI() { return callDeviceHelper("getNetworkType"); }
inline std::string getOperatorJNI() { return callDeviceHelper("getOperator"); }
inline std::string getNumberInFormatJNI(const std::string& n) { return callDeviceHelper("getNumberInFormat", n); }
inline std::string getNumberInShortJNI(const std::string& n) { return callDeviceHelper("getNumberInShort", n); }
inline bool isAppOnForegroundJNI() { return callDeviceHelper<bool>("isAppOnForeground"); }
inline bool isNetworkAvailableAndroidJNI() { return callDeviceHelper<bool>("isNetworkAvailable"); }
inline void getLocationJNI() { callDeviceHelper<java::Void>("getLocation"); }

inline void saveAndGetImagePathInExternalStorageJNI(const std::string& path) {
  callDeviceHelper<java::Void>("saveAndGetExternalImagePath", path);
}

inline java::TextMap getKeyValueFromUrlJNI(const std::string& url) {
  // A failed call yields a default JsonObject, whose members are handed on like those of a real
  // answer.
  return callDeviceHelper<java::JsonObject>("getKeyValueFromUrl", url).members;
}

}  // namespace zelvo
