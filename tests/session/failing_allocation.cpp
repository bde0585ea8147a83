/*
 * Replaces the program's global new and delete with versions on malloc and free, in which one
 * exact block size, set at run time, is made to fail. The throwing new holds the check; the array
 * and nothrow forms go through it, so the chosen size fails for them too.
 */
#include "tests/session/failing_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Has a constant initial value, so allocations made while other globals are being constructed
// already read a valid one.
std::atomic<std::size_t> g_failingBlockBytes{0};

}  // namespace

// Relaxed order is enough because the size stands alone and announces no other data.
void failAllocationsOf(std::size_t bytes) { g_failingBlockBytes.store(bytes, std::memory_order_relaxed); }

void* operator new(std::size_t bytes) {
  if (bytes == g_failingBlockBytes.load(std::memory_order_relaxed)) throw std::bad_alloc();
  if (void* block = std::malloc(bytes ? bytes : 1)) return block;  // NOLINT(cppcoreguidelines-no-malloc)
  throw std::bad_alloc();
}
void* operator new[](std::size_t bytes) { return operator new(bytes); }
// Every block comes from malloc, so every form of delete must end in free; mixing heaps would
// corrupt them.
void operator delete(void* block) noexcept { std::free(block); }                 // NOLINT(cppcoreguidelines-no-malloc)
void operator delete[](void* block) noexcept { std::free(block); }               // NOLINT(cppcoreguidelines-no-malloc)
void operator delete(void* block, std::size_t) noexcept { std::free(block); }    // NOLINT(cppcoreguidelines-no-malloc)
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }  // NOLINT(cppcoreguidelines-no-malloc)
// The library's temporary buffers ask without exceptions; they are freed by the replacements above, so they come
// from the same heap.
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  // This form is noexcept, so an exception that left it would end the program. The caller gets
  // null instead.
  try {
    return operator new(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return operator new(bytes, std::nothrow); }
void operator delete(void* block, const std::nothrow_t&) noexcept {
  std::free(block);  // NOLINT(cppcoreguidelines-no-malloc)
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  std::free(block);  // NOLINT(cppcoreguidelines-no-malloc)
}
