#pragma once

namespace host {

// Has the allocator give each block of a picture's size its own pages, which go back to the system when the block is
// freed. Once, at the start of the program, before the first picture; the library leaves the allocator to its host.
void tuneAllocator();

}  // namespace host
