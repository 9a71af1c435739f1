// Fixed word tables and their lookups. The tables are compiled in; a WordSet sorts one once at
// compile time by byte length, then bytes, so a membership test is a binary search that compares
// only words of the right length and never allocates. Building a WordSet also checks its table.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace korrimel::catalog {

namespace word_set_detail {
constexpr bool shorter_then_bytewise(std::string_view a, std::string_view b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}
}  // namespace word_set_detail

// Reached only while a WordSet is built at compile time: the build stops there when a table
// holds an empty entry (its declared size exceeds its entries) or an entry twice.
inline void word_table_has_empty_or_repeated_entry() {}

template <std::size_t N>
class WordSet {
 public:
  consteval explicit WordSet(const std::array<std::string_view, N>& words) : sorted_(words) {
    std::sort(sorted_.begin(), sorted_.end(), word_set_detail::shorter_then_bytewise);
    for (std::size_t i = 0; i < N; ++i)
      if (sorted_[i].empty() || (i > 0 && sorted_[i] == sorted_[i - 1]))
        word_table_has_empty_or_repeated_entry();
  }

  constexpr bool contains(std::string_view word) const {
    auto it = std::lower_bound(sorted_.begin(), sorted_.end(), word,
                               word_set_detail::shorter_then_bytewise);
    return it != sorted_.end() && *it == word;
  }

 private:
  std::array<std::string_view, N> sorted_;
};

// Compile-time check of a table that is searched without a WordSet.
template <std::size_t N>
consteval bool is_checked_word_table(const std::array<std::string_view, N>& words) {
  [[maybe_unused]] WordSet<N> check(words);
  return true;
}

// True when the text contains one of the parts anywhere (case-sensitive).
template <std::size_t N>
constexpr bool contains_any_of(std::string_view text,
                               const std::array<std::string_view, N>& parts) {
  for (std::string_view part : parts)
    if (text.find(part) != std::string_view::npos) return true;
  return false;
}

// True when the text equals one of the words; for short tables where sorting buys nothing.
template <std::size_t N>
constexpr bool is_one_of(std::string_view text, const std::array<std::string_view, N>& words) {
  for (std::string_view word : words)
    if (text == word) return true;
  return false;
}

}  // namespace korrimel::catalog
