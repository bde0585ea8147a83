#include "engine/memory.h"

#include <cstdlib>  // which tells glibc apart

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::memory {

#if defined(__GLIBC__)
void giveBackFreed() { malloc_trim(0); }
#else
void giveBackFreed() {}
#endif

}  // namespace engine::memory
