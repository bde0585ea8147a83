#pragma once

#include <cstddef>

// For a test program that links the failing heap: the usual heap, which fails on a test's word. Every other program
// keeps the library's own allocation functions.

// From now on, on any thread, an allocation of exactly this many bytes throws `std::bad_alloc`; 0 lets every one
// succeed again.
void failAllocationsOf(std::size_t bytes);

// On this thread, allocations fail once this many more have been made; none do while it is negative.
void failThisThreadsAllocationsAfter(long allocations);
