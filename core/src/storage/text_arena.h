// TextArena: numbered texts (0, 1, 2, ... in the order they are added) back to back in one byte
// array, with per text where it ends. A text costs its bytes and one end, against a std::string's
// 32 bytes and, past 15 bytes, a heap block of its own. Views it hands out stay valid while the
// arena lives unchanged. Reading from any number of threads is safe; writing is for one thread,
// but for `place`, which threads may call at once on parts of an arena sized by `resize`.
//
// `Bytes` and `Ends` are the two arrays: the flat maps keep theirs in a MappedString and 32-bit
// ends (they check their sizes against that), a list filled by several threads in arrays that
// resize leaves unwritten.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

#include "storage/mapped_allocator.h"

namespace korrimel::core {

template <typename Bytes, typename Ends>
class BasicTextArena {
 public:
  using End = typename Ends::value_type;

  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  // The bytes of every text, back to back.
  std::size_t byte_count() const { return bytes_.size(); }

  std::string_view operator[](std::size_t number) const {
    const std::size_t begin = number == 0 ? 0 : std::size_t(ends_[number - 1]);
    return std::string_view(bytes_.data() + begin, std::size_t(ends_[number]) - begin);
  }

  // Adds `text` last and returns its number. The caller keeps byte_count() within what End holds.
  std::size_t add(std::string_view text) {
    if constexpr (requires { bytes_.append(text); }) {
      bytes_.append(text);
    } else {
      bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    ends_.push_back(static_cast<End>(bytes_.size()));
    return ends_.size() - 1;
  }

  // Room for `texts` texts of `bytes` bytes in all.
  void reserve(std::size_t texts, std::size_t bytes) {
    bytes_.reserve(bytes);
    ends_.reserve(texts);
  }

  // `texts` texts of `bytes` bytes in all, to be filled piece by piece with `place`.
  void resize(std::size_t texts, std::size_t bytes) {
    ends_.resize(texts);
    bytes_.resize(bytes);
  }
  // Places texts `first`, `first` + 1, ... given back to back in `bytes`, text i of them ending
  // at `ends[i]` there, from byte `at` of the arena on.
  void place(std::size_t first, std::size_t at, std::string_view bytes,
             std::span<const std::uint32_t> ends) {
    if (!bytes.empty()) std::memcpy(bytes_.data() + at, bytes.data(), bytes.size());
    for (std::size_t i = 0; i < ends.size(); ++i) ends_[first + i] = static_cast<End>(at + ends[i]);
  }

  void shrink_to_fit() {
    bytes_.shrink_to_fit();
    ends_.shrink_to_fit();
  }
  // Trades contents with `other`, blocks and all (a short string moved would keep its buffer).
  void swap(BasicTextArena& other) noexcept {
    bytes_.swap(other.bytes_);
    ends_.swap(other.ends_);
  }

  // The two arrays, for the memory figures of their owners.
  const Bytes& bytes() const { return bytes_; }
  const Ends& ends() const { return ends_; }

  // The heap bytes the arena holds, each block counted by `block` (request -> allocated bytes).
  template <typename Block>
  std::uint64_t heap_bytes(Block block) const {
    std::uint64_t sum =
        ends_.empty() ? 0 : mapped_block_bytes(sizeof(End) * ends_.capacity(), block);
    if constexpr (requires { bytes_.c_str(); }) {
      // A string holds up to 15 bytes in place, and one more than its capacity in its block.
      return sum + (bytes_.capacity() > 15 ? mapped_block_bytes(bytes_.capacity() + 1, block) : 0);
    } else {
      return sum + (bytes_.empty() ? 0 : mapped_block_bytes(bytes_.capacity(), block));
    }
  }

  friend bool operator==(const BasicTextArena&, const BasicTextArena&) = default;

 private:
  Bytes bytes_;
  Ends ends_;
};

// The arena of the flat maps: 32-bit ends.
using TextArena = BasicTextArena<MappedString, MappedVector<std::uint32_t>>;
// An arena of any size, filled by several threads at once.
using WideTextArena = BasicTextArena<UninitializedVector<char>, UninitializedVector<std::size_t>>;

}  // namespace korrimel::core
