#include "tests/support/failing_heap/failing_heap.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_failingBlockBytes{0};
thread_local long t_allocationsBeforeFailure = -1;

}  // namespace

void failAllocationsOf(std::size_t bytes) { g_failingBlockBytes.store(bytes, std::memory_order_relaxed); }

void failThisThreadsAllocationsAfter(long allocations) { t_allocationsBeforeFailure = allocations; }

void* operator new(std::size_t bytes) {
  if (t_allocationsBeforeFailure == 0 || bytes == g_failingBlockBytes.load(std::memory_order_relaxed)) {
    throw std::bad_alloc();
  }
  if (t_allocationsBeforeFailure > 0) --t_allocationsBeforeFailure;
  if (void* block = std::malloc(bytes ? bytes : 1)) return block;  // NOLINT(cppcoreguidelines-no-malloc)
  throw std::bad_alloc();
}
void* operator new[](std::size_t bytes) { return operator new(bytes); }
// Out of line: where one is inlined beside a `new`, the compiler takes the `free` for a mismatch.
[[gnu::noinline]] void operator delete(void* block) noexcept {
  std::free(block);  // NOLINT(cppcoreguidelines-no-malloc)
}
[[gnu::noinline]] void operator delete[](void* block) noexcept {
  std::free(block);  // NOLINT(cppcoreguidelines-no-malloc)
}
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept {
  std::free(block);  // NOLINT(cppcoreguidelines-no-malloc)
}
[[gnu::noinline]] void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);  // NOLINT(cppcoreguidelines-no-malloc)
}
// The library's temporary buffers ask without exceptions; they are freed by the replacements above, so they come
// from the same heap.
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  try {
    return operator new(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return operator new(bytes, std::nothrow); }
[[gnu::noinline]] void operator delete(void* block, const std::nothrow_t&) noexcept {
  std::free(block);  // NOLINT(cppcoreguidelines-no-malloc)
}
[[gnu::noinline]] void operator delete[](void* block, const std::nothrow_t&) noexcept {
  std::free(block);  // NOLINT(cppcoreguidelines-no-malloc)
}
