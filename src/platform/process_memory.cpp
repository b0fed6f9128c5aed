#include "platform/process_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace koris {
namespace {

constexpr std::uintptr_t kLargePage = 2 * 1024 * 1024;
// Room for the full-size runs the program is measured on; a run that needs more grows the heap
// past it on small pages, only slower.
constexpr std::size_t kHeapReserve = 64 * 1024 * 1024;
constexpr std::size_t kDefaultTopPad = 128 * 1024;

std::uintptr_t Address(void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }

// Grows the heap once by the reserve (the allocator adds its top pad to the block that does not
// fit) and asks for large pages over the whole-large-page part of what was added. Every step may
// fail or be ignored, as under a checking allocator that does not use the heap: the run is then
// only slower.
void BackHeapWithLargePages() {
  const std::uintptr_t before = Address(sbrk(0));
  mallopt(M_TOP_PAD, static_cast<int>(kHeapReserve));
  // Kept in a volatile so that the compiler cannot drop the pair of calls.
  void* volatile block = std::malloc(kLargePage);
  std::free(block);
  mallopt(M_TOP_PAD, static_cast<int>(kDefaultTopPad));
  const std::uintptr_t after = Address(sbrk(0));
  const std::uintptr_t first = (before + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t last = after & ~(kLargePage - 1);
  if (last <= first) return;
  madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace

void SetUpProcessMemory() {
  // Blocks up to the allocator's limit for this setting come from the heap, where a freed one is
  // reused; the heap is cut back only once a large part of it lies free.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
  // One heap for every thread, so what one stage frees the next reuses whichever thread runs it.
  mallopt(M_ARENA_MAX, 1);
  BackHeapWithLargePages();
}

}  // namespace koris
