#pragma once

#include <malloc.h>

#include <cstddef>

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer's runtime has it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace support {

// What the heap has given out and not had back, with its own overhead where it tells it. The address sanitizer holds
// freed blocks back for a while to catch late uses, and counts the bytes asked for alone, so under it only its own
// count tells.
inline long heapBytes() {
#ifdef __SANITIZE_ADDRESS__
  return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<long>(heap.uordblks + heap.hblkhd);
#endif
}

}  // namespace support
