#pragma once

#include <cstddef>

// From now on, on any thread, an allocation of exactly this many bytes throws `std::bad_alloc`; 0 lets every one
// succeed again. For this program only, whose heap stays the usual one otherwise.
void failAllocationsOf(std::size_t bytes);
