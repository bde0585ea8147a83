#pragma once

#include <jni.h>

namespace java {

// Sends every later call to this virtual machine. Call it on a thread that came from the app's Java code: that
// thread's class loader then finds the app's classes for the native threads too.
void useVirtualMachine(JavaVM* machine);

}  // namespace java
