#include "host/allocator.h"

#include <cstdlib>  // which tells glibc apart

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace host {

#if defined(__GLIBC__)

// Decoded pixels and the graphics driver's copies of them are blocks of a hundred kilobytes to a few megabytes that
// come and go with the scenes. glibc raises the size from which a block gets pages of its own to that of the largest
// one freed, and from then on takes such blocks from the heap, where the small blocks allocated after them keep the
// freed ones from going back to the system. A fixed size keeps the heap for small blocks.
constexpr int kOwnPagesFrom = 128 * 1024;
// Fixing that size also fixes the free space that the heap's top may hold before it is given back, at 128 kB, which
// each frame's draw lists pass: the heap would shrink and grow again every frame, each time with fresh pages. The top
// keeps up to this much; a gone scene's share goes back with `engine::memory::giveBackFreed`.
constexpr int kTopKept = 8 * 1024 * 1024;

void tuneAllocator() {
  [[maybe_unused]] static const bool tuned =
      mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom) == 1 && mallopt(M_TRIM_THRESHOLD, kTopKept) == 1;
}

#else

void tuneAllocator() {}

#endif

}  // namespace host
