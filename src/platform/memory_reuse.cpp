#include "platform/memory_reuse.h"

#include <malloc.h>

namespace koris {

void KeepFreedMemoryForReuse() {
  // Blocks up to the allocator's limit for this setting come from the heap, where a freed one is
  // reused; the heap is cut back only once a large part of it lies free.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
  // One heap for every thread, so what one stage frees the next reuses whichever thread runs it.
  mallopt(M_ARENA_MAX, 1);
}

}  // namespace koris
