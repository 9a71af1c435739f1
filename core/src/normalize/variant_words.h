// Helpers shared by the name-variant generators: word lists, phrase matching and the sorted,
// de-duplicated result lists they all return.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::core::variant_words {

// Words of a text: the runs between White_Space characters.
using Words = std::vector<std::string_view>;

// The number of words of a phrase written with single spaces ("limited liability company": 3).
constexpr std::size_t phrase_word_count(std::string_view phrase) {
  return static_cast<std::size_t>(std::count(phrase.begin(), phrase.end(), ' ')) + 1;
}

// True when words[start..] begins with the words of `phrase` (single-space separated).
inline bool words_match_phrase(const Words& words, std::size_t start, std::string_view phrase) {
  std::size_t i = start;
  while (true) {
    const std::size_t space = phrase.find(' ');
    const std::string_view word = phrase.substr(0, space);
    if (i >= words.size() || words[i] != word) return false;
    ++i;
    if (space == std::string_view::npos) return true;
    phrase.remove_prefix(space + 1);
  }
}

// Appends words[from, to) to out, each preceded by a space unless out is empty.
inline void append_words(std::string& out, const Words& words, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    if (!out.empty()) out.push_back(' ');
    out += words[i];
  }
}

inline std::string join_words(const Words& words, std::size_t from, std::size_t to) {
  std::string out;
  append_words(out, words, from, to);
  return out;
}

// Collects variants; duplicates and the generator's own folded input go when the list is taken.
class VariantSet {
 public:
  void insert(std::string variant) { items_.push_back(std::move(variant)); }

  // Distinct strings in ascending byte order, without `excluded`.
  std::vector<std::string> take_sorted(std::string_view excluded) && {
    std::sort(items_.begin(), items_.end());
    items_.erase(std::unique(items_.begin(), items_.end()), items_.end());
    const auto it = std::lower_bound(items_.begin(), items_.end(), excluded);
    if (it != items_.end() && *it == excluded) items_.erase(it);
    return std::move(items_);
  }

 private:
  std::vector<std::string> items_;
};

}  // namespace korrimel::core::variant_words
