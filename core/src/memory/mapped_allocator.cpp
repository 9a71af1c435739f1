/*
 * Gives MappedAllocator its large blocks: private anonymous read-write mappings on Linux and heap
 * blocks elsewhere, with unmap_block releasing each the matching way.
 */
#include "memory/mapped_allocator.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace korrimel::core {

void* map_block(std::size_t bytes) {
#if defined(__linux__)
  void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // mmap signals failure with MAP_FAILED rather than null, so it is turned into the null callers
  // test.
  return block == MAP_FAILED ? nullptr : block;
#else
  return std::malloc(bytes);
#endif
}

void unmap_block(void* block, std::size_t bytes) {
#if defined(__linux__)
  munmap(block, bytes);
#else
  (void)bytes;
  std::free(block);
#endif
}

}  // namespace korrimel::core
