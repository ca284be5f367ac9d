#pragma once
// How the process's heap gives memory back to the system. Left to itself the allocator raises the size from which
// it maps a block apart each time such a block is freed, so that after a few battles or map loads the large blocks
// (vertex arrays, pictures, sound samples) come from the shared heap, where what is freed stays resident among what
// is still used.

namespace dusk::platform {

/// Blocks from 256 KiB up are always mapped apart, and so returned to the system as soon as they are freed.
void MapLargeBlocksApart();
/// Gives back the heap's free pages: the end of an engine, whose world and caches have just been freed.
void ReturnFreedMemory();

}  // namespace dusk::platform
