/*
 * Converts strings, arrays, hashtables and JSON objects between JNI and C++. Method calls go
 * through callObjectMethod, which turns a failure into null, and the readers turn null into an
 * empty value, so a broken step ends in empty data. Local frames free the references made on the
 * way, and keep() carries a result out.
 */
#include "java/jni_values.h"

#include <cstdarg>
#include <utility>

#include "base/text.h"

namespace java {
namespace {

// Enough for one step's references: the loops open a frame for each element, so a long collection
// needs no more.
constexpr jint kFrameCapacity = 32;

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateSpan = 0x400;
constexpr char32_t kFirstPairedCharacter = 0x10000;
constexpr char32_t kReplacementCharacter = 0xFFFD;

bool isIn(char32_t unit, char32_t surrogates) { return unit >= surrogates && unit < surrogates + kSurrogateSpan; }

std::u32string decodeUtf16(const std::vector<jchar>& units) {
  std::u32string characters;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = units[i];
    // The units D83D DE00 give 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. The low half is consumed
    // by the ++i, and a high half at the very end fails the bounds test.
    if (isIn(unit, kHighSurrogate) && i + 1 < units.size() && isIn(units[i + 1], kLowSurrogate)) {
      // NOLINTNEXTLINE(bugprone-string-integer-assignment): the code point of a surrogate pair
      characters += kFirstPairedCharacter + (unit - kHighSurrogate) * kSurrogateSpan + (units[++i] - kLowSurrogate);
    } else {
      // Half a pair on its own is no character and has no valid UTF-8 form.
      characters += isIn(unit, kHighSurrogate) || isIn(unit, kLowSurrogate) ? kReplacementCharacter : unit;
    }
  }
  return characters;
}

std::vector<jchar> encodeUtf16(std::u32string_view characters) {
  std::vector<jchar> units;
  for (const char32_t character : characters) {
    if (character < kFirstPairedCharacter) {
      units.push_back(character);
    } else {
      // The reverse of decoding: 0x1F600 less 0x10000 is 0xF600, which splits into 0x3D and 0x200,
      // so D83D DE00.
      units.push_back(kHighSurrogate + (character - kFirstPairedCharacter) / kSurrogateSpan);
      units.push_back(kLowSurrogate + (character - kFirstPairedCharacter) % kSurrogateSpan);
    }
  }
  return units;
}

// Text of any object by its toString(); null, or a toString() that throws, gives an empty string.
std::string describe(JNIEnv* env, jobject object) {
  const LocalFrame frame(env);
  return toText(env, static_cast<jstring>(callObjectMethod(env, object, "toString", "()Ljava/lang/String;")));
}

// Walks an iterator over keys. At its end `next` throws, which reads as null.
template <class ValueOf>
TextMap collect(JNIEnv* env, jobject keys, ValueOf valueOf) {
  TextMap map;
  while (true) {
    // Opened anew for each entry, so that the key and value are freed before the next one. A null
    // iterator yields a null key at once, hence an empty map.
    const LocalFrame frame(env);
    const jobject key = callObjectMethod(env, keys, "next", "()Ljava/lang/Object;");
    if (!key) return map;
    map[describe(env, key)] = describe(env, valueOf(key));
  }
}

template <class Convert>
auto convertElements(JNIEnv* env, jobjectArray array, Convert convert) {
  std::vector<decltype(convert(env, jobject{}))> values;
  for (jsize i = 0, size = array ? env->GetArrayLength(array) : 0; i < size; ++i) {
    const LocalFrame frame(env);
    values.push_back(convert(env, env->GetObjectArrayElement(array, i)));
  }
  return values;
}

}  // namespace

LocalFrame::LocalFrame(JNIEnv* env) : m_env(env), m_open(env->PushLocalFrame(kFrameCapacity) == JNI_OK) {
  // A failed push leaves an exception pending, which would spoil the JNI calls that follow.
  if (!m_open) clearException(env);
}

jobject LocalFrame::keep(jobject survivor) {
  // The exchange lets the frame be popped only once, so the destructor does nothing after an early
  // keep(). If the push failed, the survivor already belongs to the outer frame and is returned as
  // it is.
  return std::exchange(m_open, false) ? m_env->PopLocalFrame(survivor) : survivor;
}

bool clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

// Nothing here checks the variadic arguments against the signature; they must match it.
jobject callObjectMethod(JNIEnv* env, jobject receiver, const char* method, const char* signature, ...) {
  if (!receiver) return nullptr;
  LocalFrame frame(env);
  const jmethodID id = env->GetMethodID(env->GetObjectClass(receiver), method, signature);
  // A missing method leaves an exception pending, and its null id must not reach the call below.
  if (clearException(env)) return nullptr;

  std::va_list arguments;
  va_start(arguments, signature);
  const jobject result = env->CallObjectMethodV(receiver, id, arguments);
  va_end(arguments);
  return clearException(env) ? nullptr : frame.keep(result);
}

std::string toText(JNIEnv* env, jstring text) {
  std::vector<jchar> units(text ? env->GetStringLength(text) : 0);
  if (units.empty()) return {};
  env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
  return base::encodeUtf8(decodeUtf16(units));
}

jstring newString(JNIEnv* env, std::string_view text) {
  const std::vector<jchar> units = encodeUtf16(base::decodeUtf8(text));
  // The length is passed, so a zero character does not end the string.
  const jstring string = env->NewString(units.data(), static_cast<jsize>(units.size()));
  return clearException(env) ? nullptr : string;
}

TextList toTextList(JNIEnv* env, jobjectArray texts) { return convertElements(env, texts, describe); }

jobject newStringArray(JNIEnv* env, const TextList& texts) {
  LocalFrame frame(env);
  const auto size = static_cast<jsize>(texts.size());
  const jobjectArray array = env->NewObjectArray(size, env->FindClass("java/lang/String"), nullptr);
  if (clearException(env)) return nullptr;
  for (jsize i = 0; i < size; ++i) {
    // The array holds on to each string, so its local reference can go at once.
    const LocalFrame elementFrame(env);
    env->SetObjectArrayElement(array, i, newString(env, texts[i]));
  }
  return frame.keep(array);
}

TextMap hashtableToMap(JNIEnv* env, jobject table) {
  const LocalFrame frame(env);
  const jobject keySet = callObjectMethod(env, table, "keySet", "()Ljava/util/Set;");
  return collect(env, callObjectMethod(env, keySet, "iterator", "()Ljava/util/Iterator;"), [&](jobject key) {
    return callObjectMethod(env, table, "get", "(Ljava/lang/Object;)Ljava/lang/Object;", key);
  });
}

std::vector<TextMap> hashtablesToMaps(JNIEnv* env, jobjectArray tables) {
  return convertElements(env, tables, hashtableToMap);
}

jobject newHashtable(JNIEnv* env, const TextMap& map) {
  LocalFrame frame(env);
  const jclass type = env->FindClass("java/util/Hashtable");
  const jobject table = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
  if (clearException(env)) return nullptr;
  for (const auto& [key, value] : map) {
    // Also frees the previous value that put returns. Hashtable refuses null, so an entry whose
    // string could not be made is left out.
    const LocalFrame entryFrame(env);
    callObjectMethod(env, table, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", newString(env, key),
                     newString(env, value));
  }
  return frame.keep(table);
}

TextMap jsonObjectToMap(JNIEnv* env, jobject json) {
  const LocalFrame frame(env);
  return collect(env, callObjectMethod(env, json, "keys", "()Ljava/util/Iterator;"), [&](jobject key) {
    // opt gives null for a missing key instead of throwing. A JSON null is an object of its own
    // and reads as the text "null"; a nested object reads as its JSON text.
    return callObjectMethod(env, json, "opt", "(Ljava/lang/String;)Ljava/lang/Object;", key);
  });
}

}  // namespace java
