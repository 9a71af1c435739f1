/*
 * Turns alias text into lists of aliases: split on a separator, with each piece trimmed of white
 * space and empty pieces dropped, or an existing list trimmed and with repeats removed.
 */
#include "korrimel/catalog/input/alias_text.h"

#include <unordered_set>

#include "korrimel/core/unicode.h"

namespace korrimel::catalog {

std::vector<std::string> split_alias_text(std::string_view text, std::string_view separator) {
  std::vector<std::string> out;
  auto keep = [&out](std::string_view piece) {
    piece = core::trim_white_space(piece);
    if (!piece.empty()) out.emplace_back(piece);
  };
  // With no separator the whole text is one alias, or none if it is blank.
  if (separator.empty()) {
    keep(text);
    return out;
  }
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      keep(text.substr(start));
      break;
    }
    keep(text.substr(start, at - start));
    // With separator ";", the text "a; ;b;" gives "a" and "b": blank pieces between or after
    // separators are dropped.
    start = at + separator.size();
  }
  return out;
}

std::vector<std::string> clean_alias_list(const std::vector<std::string>& aliases) {
  std::vector<std::string> out;
  std::unordered_set<std::string_view> seen;
  out.reserve(aliases.size());
  for (const std::string& alias : aliases) {
    std::string_view trimmed = core::trim_white_space(alias);
    // Repeats are found by exact trimmed text with case kept, and the first one met is kept.
    if (trimmed.empty() || seen.contains(trimmed)) continue;
    // Views point into the caller's strings, which outlive this call.
    seen.insert(trimmed);
    out.emplace_back(trimmed);
  }
  return out;
}

}  // namespace korrimel::catalog
