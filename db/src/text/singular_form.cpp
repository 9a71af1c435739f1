/*
 * Gives the singular of a word by trying suffix rules in a fixed order, where the first rule that
 * applies wins, after rejecting empty words and words holding white space.
 */
#include "text/singular_form.h"

#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

bool holds_white_space(std::string_view word) {
  for (std::size_t i = 0; i < word.size();)
    if (core::is_white_space(core::next_scalar(word, i))) return true;
  return false;
}

}  // namespace

std::optional<std::string> singular_form(std::string_view word) {
  if (word.empty() || holds_white_space(word)) return std::nullopt;
  if (word.ends_with("ies")) return std::string(word.substr(0, word.size() - 3)) + "y";
  if (word.size() == 1) return std::nullopt;
  if (word.ends_with("es")) {
    const std::string_view stem = word.substr(0, word.size() - 2);
    // 'boxes' gives 'box', but 'codes' has the stem 'cod' and falls through to the plain 's' rule,
    // giving 'code'; stem lengths are counted in scalars, not bytes.
    if (!stem.empty() && core::scalar_count(stem) >= 3 &&
        std::string_view("hsxz").find(stem.back()) != std::string_view::npos)
      return std::string(stem);
  }
  if (word.ends_with('s') && !word.ends_with("ss") && !word.ends_with("us") &&
      !word.ends_with("is")) {
    const std::string_view stem = word.substr(0, word.size() - 1);
    if (core::scalar_count(stem) >= 3) return std::string(stem);
  }
  return std::nullopt;
}

}  // namespace korrimel::catalog
