#include "korrimel/core/normalize/identifier.h"

#include "korrimel/core/normalize/fold.h"

namespace korrimel::core {

std::string_view expand_abbreviation(std::string_view word) {
  // Every listed word has two to five bytes.
  if (word.size() < 2 || word.size() > 5) return word;
  for (const auto& row : IDENTIFIER_ABBREVIATIONS)
    if (row.word == word) return row.expansion;
  return word;
}

std::string normalize_identifier(std::string_view name) {
  const std::string folded = fold(name);
  std::string out;
  out.reserve(folded.size() + 8);
  // The fold separates its words with single spaces and has no space at either end.
  std::size_t start = 0;
  while (start < folded.size()) {
    std::size_t end = folded.find(' ', start);
    if (end == std::string::npos) end = folded.size();
    if (!out.empty()) out.push_back(' ');
    out += expand_abbreviation(std::string_view(folded).substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace korrimel::core
