// UninitializedVector<T>: a std::vector whose resize leaves the new elements of a trivially
// constructible T unwritten. For a large array that several threads then fill, each its own part:
// zero-filling it first on the allocating thread would touch every page twice, once on one thread.
#pragma once

#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace korrimel::core {

template <typename T>
struct UninitializedAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UninitializedAllocator<U>;
  };
  UninitializedAllocator() = default;
  template <typename U>
  UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}  // NOLINT: as allocators do
  // Default-initialised: nothing is written for a trivially constructible U.
  template <typename U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    std::construct_at(at, std::forward<Args>(args)...);
  }
};

template <typename T>
using UninitializedVector = std::vector<T, UninitializedAllocator<T>>;

}  // namespace korrimel::core
