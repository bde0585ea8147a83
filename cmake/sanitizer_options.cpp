// The sanitizers' options, built into each program of a sanitized build.
//
// At exit the leak checker reads each thread's blocks of dynamic thread-local storage. It takes a block that starts 16
// bytes past a page boundary for one of an old C library, with a header in front that gives its bounds, and reads
// them from there. The software GL driver's compiler keeps such a block on the main thread, and where the heap puts it
// depends on the command line and the environment: on some, the checker crashes reading those bounds after every
// check has passed. So those blocks are left unread: only libraries loaded late keep data there, and ours keep theirs
// in the threads' static storage, which is still read.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// The thread sanitizer's suppressions. The HTTP library comes built without the sanitizer, so the checks that its code
// makes inline before it reads a function's static data, once another thread has made it, are invisible: the sanitizer
// then takes two requests parsed side by side for a race on that data. Only accesses made by the library's own code
// are left out; what our handlers do under it is still checked.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so\n"; }
