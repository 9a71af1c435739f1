// Small text helpers the alias generators share: trimming a set of ASCII edge characters, joining
// words, walking the words of a folded text.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace korrimel::catalog::alias_words {

// The text without characters of `edges` (ASCII only, so no multi-byte character is split) at
// either end; a view into `text`.
inline std::string_view trim_edges(std::string_view text, std::string_view edges) {
  std::size_t begin = text.find_first_not_of(edges);
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(edges) - begin + 1);
}

// The words joined by single spaces.
template <typename Words>
std::string join(const Words& words) {
  std::string joined;
  for (std::string_view word : words) {
    if (!joined.empty()) joined.push_back(' ');
    joined.append(word);
  }
  return joined;
}

// Calls visit(word) for each part between single spaces of a folded text.
template <typename Visit>
void for_each_folded_word(std::string_view folded, Visit&& visit) {
  while (!folded.empty()) {
    std::size_t space = folded.find(' ');
    visit(folded.substr(0, space));
    if (space == std::string_view::npos) break;
    folded.remove_prefix(space + 1);
  }
}

}  // namespace korrimel::catalog::alias_words
