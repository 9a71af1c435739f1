// MappedAllocator: an allocator that gives each large block its own anonymous memory mapping and
// unmaps it when the block is freed; smaller blocks come from the heap as usual.
//
// A large array that grows while a worker thread fills it leaves its earlier copies, and its last
// one once it is cut to size, in that thread's heap arena. glibc does not hand back the free top
// of a thread's arena (malloc_trim only trims the main heap's top, and the trim threshold rises
// with every large block freed), so a parallel build would keep tens of bytes per value resident
// that nothing uses. A mapping goes back to the system the moment it is freed, whichever thread
// frees it.
#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <vector>

namespace korrimel::core {

// Blocks of at least this many bytes are mapped. Below it a mapping's page rounding and the cost
// of the system call would outweigh what it saves.
inline constexpr std::size_t MAPPED_BLOCK_BYTES = std::size_t(256) << 10;

// A fresh mapping of `bytes` (rounded up to whole pages), or null when the system refuses.
void* map_block(std::size_t bytes);
// Unmaps a block map_block returned for the same `bytes`.
void unmap_block(void* block, std::size_t bytes);

template <typename T>
class MappedAllocator {
 public:
  using value_type = T;

  MappedAllocator() = default;
  template <typename U>
  MappedAllocator(const MappedAllocator<U>&) {}

  T* allocate(std::size_t count) {
    if (count > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
    const std::size_t bytes = count * sizeof(T);
    if (bytes < MAPPED_BLOCK_BYTES) {
      return static_cast<T*>(::operator new(bytes, std::align_val_t(alignof(T))));
    }
    void* block = map_block(bytes);
    if (block == nullptr) throw std::bad_alloc();
    return static_cast<T*>(block);
  }

  void deallocate(T* block, std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (bytes < MAPPED_BLOCK_BYTES) {
      ::operator delete(block, bytes, std::align_val_t(alignof(T)));
    } else {
      unmap_block(block, bytes);
    }
  }

  template <typename U>
  friend bool operator==(const MappedAllocator&, const MappedAllocator<U>&) {
    return true;
  }
};

template <typename T>
using MappedVector = std::vector<T, MappedAllocator<T>>;
using MappedString = std::basic_string<char, std::char_traits<char>, MappedAllocator<char>>;

// The bytes a block of `bytes` takes: whole pages when it is mapped, `heap_block(bytes)` when it
// comes from the heap.
template <typename HeapBlock>
std::size_t mapped_block_bytes(std::size_t bytes, HeapBlock heap_block) {
  constexpr std::size_t PAGE = 4096;
  if (bytes >= MAPPED_BLOCK_BYTES) return (bytes + PAGE - 1) / PAGE * PAGE;
  return heap_block(bytes);
}

}  // namespace korrimel::core
