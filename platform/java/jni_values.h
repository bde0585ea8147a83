#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <vector>

#include "java/value.h"

// Values to and from JNI, for the back end and for native entries. Null reads as empty, no exception is left pending,
// and the only local reference left behind is the one returned.
namespace java {

// Frees the local references made during its life.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv* env);
  ~LocalFrame() { keep(nullptr); }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

  // Ends the frame early and carries one reference out of it.
  jobject keep(jobject survivor);

 private:
  JNIEnv* m_env;
  bool m_open;
};

// Tells whether there was an exception to clear.
bool clearException(JNIEnv* env);

// Calls an instance method that returns an object; null when the method is missing or throws.
jobject callObjectMethod(JNIEnv* env, jobject receiver, const char* method, const char* signature, ...);

// Java's texts are UTF-16, and JNI's own "UTF" functions speak a dialect that breaks emoji and zero bytes.
std::string toText(JNIEnv* env, jstring text);
jstring newString(JNIEnv* env, std::string_view text);

TextList toTextList(JNIEnv* env, jobjectArray texts);
jobject newStringArray(JNIEnv* env, const TextList& texts);

TextMap hashtableToMap(JNIEnv* env, jobject table);
std::vector<TextMap> hashtablesToMaps(JNIEnv* env, jobjectArray tables);
jobject newHashtable(JNIEnv* env, const TextMap& map);

TextMap jsonObjectToMap(JNIEnv* env, jobject json);

}  // namespace java
