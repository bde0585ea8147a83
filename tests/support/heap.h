#pragma once

#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' runtimes have it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace support {

// Whether heapBytes() counts the heap's own overhead, as the system's allocator tells it. A sanitizer brings an
// allocator of its own, which counts the bytes asked for alone.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kHeapCountsOverhead = false;
#else
inline constexpr bool kHeapCountsOverhead = true;
#endif

// What the heap has given out and not had back. The address sanitizer holds freed blocks back for a while to catch late
// uses, so under a sanitizer only its own count tells.
inline long heapBytes() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<long>(heap.uordblks + heap.hblkhd);
#endif
}

}  // namespace support
