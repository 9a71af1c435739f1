/*
 * Supplies MappedAllocator's blocks: on Linux these are private anonymous mmap mappings with the
 * page size from sysconf, and elsewhere malloc, free and a fixed 4096-byte page.
 */
#include "storage/mapped_allocator.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace korrimel::core {

void* map_block(std::size_t bytes) {
#if defined(__linux__)
  void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // mmap signals failure with MAP_FAILED, which is turned into null so that the allocator's null
  // check throws bad_alloc.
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

std::size_t page_bytes() {
#if defined(__linux__)
  static const std::size_t page = [] {
    const long size = sysconf(_SC_PAGESIZE);
    // sysconf reports failure as -1, so the page size falls back to 4096.
    return size > 0 ? std::size_t(size) : std::size_t(4096);
  }();
  return page;
#else
  return 4096;
#endif
}

}  // namespace korrimel::core
