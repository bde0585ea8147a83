// The native methods of the Java profiling service.

#include <jni.h>

#include "integrations/z_profiler.h"
#include "java/jni_values.h"

using java::toText;
using zelvo::ZProfiler;

extern "C" {

JNIEXPORT void JNICALL Java_com_zelvo_Profiler_ProfilerHelper_cpuUsageCallback(JNIEnv* env, jobject, jstring percent) {
  ZProfiler::getInstance().onCpuUsage(toText(env, percent));
}

JNIEXPORT void JNICALL Java_com_zelvo_Profiler_ProfilerHelper_memUsageCallback(JNIEnv* env, jobject, jstring used,
                                                                               jstring total) {
  ZProfiler::getInstance().onMemoryUsage(toText(env, used), toText(env, total));
}

JNIEXPORT void JNICALL Java_com_zelvo_Profiler_ProfilerHelper_nwSentCallback(JNIEnv* env, jobject, jstring first,
                                                                             jstring second) {
  ZProfiler::getInstance().onDataSent(toText(env, first), toText(env, second));
}

JNIEXPORT void JNICALL Java_com_zelvo_Profiler_ProfilerHelper_nwRcvdCallback(JNIEnv* env, jobject, jstring first,
                                                                             jstring second) {
  ZProfiler::getInstance().onDataReceived(toText(env, first), toText(env, second));
}

}  // extern "C"
