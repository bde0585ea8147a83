#pragma once

#include <jni.h>

// The native start-up entry: creates the application object and hands it to the engine, which then launches it. `env`
// is null where there is no Java virtual machine.
extern "C" void lorba_start(JNIEnv* env);
