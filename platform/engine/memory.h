#pragma once

namespace engine::memory {

// Has the allocator give each block of a picture's size its own pages, which go back to the system when the block is
// freed. Once, before the first picture.
void keepPicturesApart();
// Gives back to the system the free pages that the allocator holds, such as those of a scene that has gone.
void giveBackFreed();

}  // namespace engine::memory
