// MappedAllocator: an allocator that gives each large block its own anonymous memory mapping and
// unmaps it when the block is freed; smaller blocks come from the heap as usual.
//
// A large array that grows while a worker thread fills it leaves its earlier copies, and its last
// one once it is cut to size, in that thread's heap arena. glibc does not hand back the free top
// of a thread's arena (malloc_trim only trims the main heap's top, and the trim threshold rises
// with every large block freed), so a parallel build would keep tens of bytes per value resident
// that nothing uses. A mapping goes back to the system the moment it is freed, whichever thread
// frees it.
//
// The same allocator can leave new elements unwritten (`Fill::Default`): for a large array that
// several threads then fill, each its own part, zero-filling it first on the allocating thread
// would touch every page twice, once on one thread.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace korrimel::core {

// Blocks of at least this many bytes are mapped. Below it a mapping's page rounding and the cost
// of the system call would outweigh what it saves.
inline constexpr std::size_t MAPPED_BLOCK_BYTES = std::size_t(256) << 10;

// A fresh mapping of `bytes` (rounded up to whole pages), or null when the system refuses.
void* map_block(std::size_t bytes);
// Unmaps a block map_block returned for the same `bytes`.
void unmap_block(void* block, std::size_t bytes);
// The system's page size, which a mapping's length is rounded up to.
std::size_t page_bytes();

// How a container's new elements are made when no value is given: value-initialised (zeros for
// numbers, as std::allocator does), or default-initialised (left unwritten for a trivial type).
enum class Fill { Value, Default };

template <typename T, Fill F = Fill::Value>
class MappedAllocator {
 public:
  using value_type = T;
  template <typename U>
  struct rebind {
    using other = MappedAllocator<U, F>;
  };

  MappedAllocator() = default;
  template <typename U>
  MappedAllocator(const MappedAllocator<U, F>&) {}  // NOLINT: as allocators do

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

  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    if constexpr (F == Fill::Default && sizeof...(Args) == 0) {
      ::new (static_cast<void*>(at)) U;
    } else {
      std::construct_at(at, std::forward<Args>(args)...);
    }
  }

  template <typename U>
  friend bool operator==(const MappedAllocator&, const MappedAllocator<U, F>&) {
    return true;
  }
};

template <typename T>
using MappedVector = std::vector<T, MappedAllocator<T>>;
using MappedString = std::basic_string<char, std::char_traits<char>, MappedAllocator<char>>;
// A MappedVector whose resize leaves the new elements of a trivial T unwritten.
template <typename T>
using UninitializedVector = std::vector<T, MappedAllocator<T, Fill::Default>>;

// The bytes a block of `bytes` takes: whole pages when it is mapped, `heap_block(bytes)` when it
// comes from the heap.
template <typename HeapBlock>
std::size_t mapped_block_bytes(std::size_t bytes, HeapBlock heap_block) {
  if (bytes >= MAPPED_BLOCK_BYTES) {
    const std::size_t page = page_bytes();
    return (bytes + page - 1) / page * page;
  }
  return heap_block(bytes);
}

}  // namespace korrimel::core
