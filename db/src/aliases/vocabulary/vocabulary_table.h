// How the built-in vocabularies are laid out: each is one flat, immutable table of strings, and a
// lookup maps a whole folded text to a run of consecutive rows, handed out as a view of the table.
// Tables and key indexes are built at compile time from grouped rows; the index is sorted by byte
// length, then bytes, so a lookup is a binary search that allocates nothing, and building it
// rejects an empty or repeated key.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace korrimel::catalog {

// Consecutive rows of a flat vocabulary table, by position.
struct RowRun {
  std::uint16_t first = 0;
  std::uint16_t count = 0;
};

// A folded key and the rows it selects.
struct FoldedKey {
  std::string_view key;
  RowRun run;
};

// One slot of the grouped rows or keys from which a table is built; null marks an unused slot.
// Not a string_view: g++ 12 cannot read string_view slots that brace elision leaves implicitly
// initialized while it evaluates a constant expression.
using VocabularySlot = const char*;

// Reached only while a vocabulary table is built at compile time: the build stops there when a
// table's entries do not add up to its declared size, or a key is empty or repeated.
inline void vocabulary_table_is_malformed() {}

// The sorted keys of one vocabulary table, each naming its run of rows. Built only at compile
// time and immutable after, so any thread may look keys up.
template <std::size_t N>
class FoldedKeyIndex {
 public:
  consteval explicit FoldedKeyIndex(const std::array<FoldedKey, N>& keys) : sorted_(keys) {
    std::sort(sorted_.begin(), sorted_.end(), shorter_then_bytewise);
    for (std::size_t i = 0; i < N; ++i)
      if (sorted_[i].key.empty() || (i > 0 && sorted_[i].key == sorted_[i - 1].key))
        vocabulary_table_is_malformed();
  }

  constexpr std::optional<RowRun> find(std::string_view folded) const {
    auto it = std::lower_bound(sorted_.begin(), sorted_.end(), FoldedKey{folded, {}},
                               shorter_then_bytewise);
    if (it == sorted_.end() || it->key != folded) return std::nullopt;
    return it->run;
  }

 private:
  static constexpr bool shorter_then_bytewise(const FoldedKey& a, const FoldedKey& b) {
    return a.key.size() != b.key.size() ? a.key.size() < b.key.size() : a.key < b.key;
  }

  std::array<FoldedKey, N> sorted_;
};

// The rows of a run as a view of the table.
template <std::size_t N>
constexpr std::span<const std::string_view> rows_of(const std::array<std::string_view, N>& table,
                                                    RowRun run) {
  return std::span<const std::string_view>(table).subspan(run.first, run.count);
}

// Appends the used slots of `from` to `to` at `size`.
template <std::size_t N, std::size_t M>
constexpr RowRun append_rows(std::array<std::string_view, N>& to, std::size_t& size,
                             const std::array<VocabularySlot, M>& from) {
  const std::size_t first = size;
  for (VocabularySlot row : from) {
    if (row == nullptr) continue;
    if (size == N) vocabulary_table_is_malformed();
    to[size++] = row;
  }
  return {static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(size - first)};
}

// Appends one key entry per used slot, each naming the same run.
template <std::size_t N, std::size_t M>
constexpr void append_keys(std::array<FoldedKey, N>& to, std::size_t& size,
                           const std::array<VocabularySlot, M>& keys, RowRun run) {
  for (VocabularySlot key : keys) {
    if (key == nullptr) continue;
    if (size == N) vocabulary_table_is_malformed();
    to[size++] = {key, run};
  }
}

// Stops the build unless a table was filled exactly.
constexpr void require_filled(std::size_t size, std::size_t declared) {
  if (size != declared) vocabulary_table_is_malformed();
}

}  // namespace korrimel::catalog
