#pragma once

namespace engine::memory {

// Gives back to the system the free pages that the allocator holds, such as those of a scene that has gone. How the
// allocator keeps its pages is the host program's choice, made once at its start; the library never changes it, as it
// may live in a process that is not its own.
void giveBackFreed();

}  // namespace engine::memory
