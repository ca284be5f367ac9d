/*
 * Fixes glibc's threshold for mapping blocks, which also stops it adjusting itself, and trims the
 * heap on request.
 */
#include "engine/platform/Heap.h"

#include <malloc.h>

namespace dusk::platform {

namespace {
constexpr int kMapApartBytes = 256 * 1024;
}

void MapLargeBlocksApart() { mallopt(M_MMAP_THRESHOLD, kMapApartBytes); }

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace dusk::platform
