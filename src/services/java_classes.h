#pragma once

// The app's Java classes that the library calls.
namespace zelvo::java_class {

inline constexpr const char* kDeviceHelper = "com/zelvo/DeviceHelper/Helper";
inline constexpr const char* kLog = "com/zelvo/DeviceHelper/ZLog";
inline constexpr const char* kPushHelper = "com/zelvo/plugin/PushHelper";
inline constexpr const char* kActivity = "com/zelvo/lorba/AppActivity";
inline constexpr const char* kNumberFormatter = "com/zelvo/lorba/NumberFormatter";
inline constexpr const char* kSoundUtil = "com/zelvo/lorba/SoundUtil";
inline constexpr const char* kInstallReferrerNotifier = "com/zelvo/installreferernotifier/InstallReferrerNotifier";
inline constexpr const char* kProfiler = "com/zelvo/Profiler/Profiler";
inline constexpr const char* kProfilerHelper = "com/zelvo/Profiler/ProfilerHelper";

}  // namespace zelvo::java_class
