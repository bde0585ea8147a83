#include "java/virtual_machine.h"

#include <algorithm>
#include <memory>

#include "java/backend.h"
#include "java/jni_values.h"

namespace java {
namespace {

// The calling thread's environment. A native thread is attached at its first call and detached when it ends.
JNIEnv* environmentOf(JavaVM* machine) {
  struct Attachment {
    JavaVM* machine = nullptr;
    ~Attachment() {
      if (machine) machine->DetachCurrentThread();
    }
  };
  thread_local Attachment attachment;

  void* env = nullptr;
  if (machine->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
    if (machine->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) return nullptr;
    attachment.machine = machine;
  }
  return static_cast<JNIEnv*>(env);
}

class VirtualMachine final : public Backend {
 public:
  explicit VirtualMachine(JavaVM* machine) : m_machine(machine), m_classLoader(contextClassLoader()) {}

  std::optional<Value> invoke(const Call& call) override {
    JNIEnv* env = environmentOf(m_machine);
    if (!env) return std::nullopt;
    const LocalFrame frame(env);

    const auto receiver = call.receiver ? static_cast<jobject>(call.receiver->reference.get()) : nullptr;
    if (call.receiver && !receiver) return std::nullopt;
    const jclass type = receiver ? env->GetObjectClass(receiver) : findClass(env, call.className);
    if (!type) return std::nullopt;

    const bool isStatic = !receiver && call.method != Call::kConstructor;
    const auto lookUp = isStatic ? &JNIEnv::GetStaticMethodID : &JNIEnv::GetMethodID;
    const jmethodID method = (env->*lookUp)(type, call.method.c_str(), call.signature().c_str());
    if (clearException(env)) return std::nullopt;
    if (call.onFound) call.onFound();

    std::vector<jvalue> arguments;
    arguments.reserve(call.arguments.size());
    for (const Value& argument : call.arguments) arguments.push_back(toJava(env, argument));
    const jvalue result = dispatch(env, call, {type, receiver, method, arguments.data()});
    if (clearException(env)) return std::nullopt;
    return fromJava(env, call, result);
  }

 private:
  struct Target {
    jclass type;
    jobject receiver;
    jmethodID method;
    const jvalue* arguments;
  };

  static jvalue dispatch(JNIEnv* env, const Call& call, const Target& target) {
    const auto run = [&](auto onObject, auto onClass) {
      return target.receiver ? (env->*onObject)(target.receiver, target.method, target.arguments)
                             : (env->*onClass)(target.type, target.method, target.arguments);
    };
    if (call.method == Call::kConstructor) return {.l = env->NewObjectA(target.type, target.method, target.arguments)};
    if (std::holds_alternative<bool>(call.emptyResult)) {
      return {.z = run(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA)};
    }
    if (std::holds_alternative<int>(call.emptyResult)) {
      return {.i = run(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA)};
    }
    if (std::holds_alternative<std::monostate>(call.emptyResult)) {
      run(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
      return {};
    }
    return {.l = run(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA)};
  }

  static jvalue toJava(JNIEnv* env, const Value& value) {
    struct {
      JNIEnv* env;
      jvalue operator()(bool flag) const { return {.z = flag}; }
      jvalue operator()(int number) const { return {.i = number}; }
      jvalue operator()(const std::string& text) const { return {.l = newString(env, text)}; }
      jvalue operator()(const TextList& texts) const { return {.l = newStringArray(env, texts)}; }
      jvalue operator()(const TextMap& map) const { return {.l = newHashtable(env, map)}; }
      jvalue operator()(const Object& object) const { return {.l = static_cast<jobject>(object.reference.get())}; }
      // These two only ever come back from Java.
      jvalue operator()(std::monostate) const { return {.l = nullptr}; }
      jvalue operator()(const JsonObject&) const { return {.l = nullptr}; }
    } const convert{env};
    return std::visit(convert, value);
  }

  Value fromJava(JNIEnv* env, const Call& call, jvalue result) const {
    struct {
      const VirtualMachine& machine;
      JNIEnv* env;
      const Call& call;
      jvalue result;
      Value operator()(std::monostate nothing) const { return nothing; }
      Value operator()(bool) const { return result.z != JNI_FALSE; }
      Value operator()(int) const { return result.i; }
      Value operator()(const std::string&) const { return toText(env, static_cast<jstring>(result.l)); }
      Value operator()(const TextList&) const { return toTextList(env, static_cast<jobjectArray>(result.l)); }
      Value operator()(const TextMap&) const { return hashtableToMap(env, result.l); }
      Value operator()(const JsonObject&) const { return JsonObject{jsonObjectToMap(env, result.l)}; }
      Value operator()(const Object&) const { return Object{call.className, machine.retain(env, result.l)}; }
    } const convert{*this, env, call, result};
    return std::visit(convert, call.emptyResult);
  }

  std::shared_ptr<void> retain(JNIEnv* env, jobject local) const {
    if (!local) return nullptr;
    return {env->NewGlobalRef(local), [machine = m_machine](jobject global) {
              if (JNIEnv* current = environmentOf(machine)) current->DeleteGlobalRef(global);
            }};
  }

  std::shared_ptr<void> contextClassLoader() const {
    JNIEnv* env = environmentOf(m_machine);
    if (!env) return nullptr;
    const LocalFrame frame(env);
    const jclass type = env->FindClass("java/lang/Thread");
    const jmethodID current = env->GetStaticMethodID(type, "currentThread", "()Ljava/lang/Thread;");
    const jobject thread = env->CallStaticObjectMethod(type, current);
    if (clearException(env)) return nullptr;
    return retain(env, callObjectMethod(env, thread, "getContextClassLoader", "()Ljava/lang/ClassLoader;"));
  }

  // On a native thread FindClass knows only the system's classes, not the app's.
  jclass findClass(JNIEnv* env, std::string name) const {
    if (!m_classLoader) {
      const jclass type = env->FindClass(name.c_str());
      return clearException(env) ? nullptr : type;
    }
    std::ranges::replace(name, '/', '.');
    return static_cast<jclass>(callObjectMethod(env, static_cast<jobject>(m_classLoader.get()), "loadClass",
                                                "(Ljava/lang/String;)Ljava/lang/Class;", newString(env, name)));
  }

  JavaVM* m_machine;
  std::shared_ptr<void> m_classLoader;
};

}  // namespace

void useVirtualMachine(JavaVM* machine) { setBackend(std::make_shared<VirtualMachine>(machine)); }

}  // namespace java
