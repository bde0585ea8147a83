#include "app/start_up.h"

#include "app/app_shell.h"
#include "engine/director.h"
#include "engine/system_log.h"
#include "java/virtual_machine.h"

extern "C" void lorba_start(JNIEnv* env) {
  engine::systemLog(engine::LogPriority::kDebug, "main", "lorba_start");
  engine::director().setApplication(std::make_unique<AppShell>());

  // The plug-ins and the device bridge both call Java through this one machine.
  JavaVM* machine = nullptr;
  if (env && env->GetJavaVM(&machine) == JNI_OK) java::useVirtualMachine(machine);
}

extern "C" JNIEXPORT void JNICALL Java_com_zelvo_lorba_AppActivity_nativeStart(JNIEnv* env, jobject) {
  lorba_start(env);
}
