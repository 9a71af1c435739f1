#include "spans/function_word_spans.h"

#include <algorithm>
#include <deque>
#include <string>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "text/function_words.h"

namespace korrimel::catalog {
namespace {

bool is_ascii_lower(char c) { return c >= 'a' && c <= 'z'; }
bool is_ascii_upper(char c) { return c >= 'A' && c <= 'Z'; }

// Two or more capital letters and no small one: 'IT', 'USD', 'IN,'. A lone capital is how 'I'
// and a sentence's first 'A' are written anyway.
bool written_in_capitals(std::string_view word) {
  return std::ranges::none_of(word, is_ascii_lower) &&
         std::ranges::count_if(word, is_ascii_upper) >= 2;
}

}  // namespace

std::vector<bool> silent_function_words(std::string_view text,
                                        std::span<const std::string_view> tokens) {
  std::vector<bool> silent(tokens.size(), false);
  if (tokens.size() < 2) return silent;
  // The written word of each token: folding a written word gives its tokens, in order.
  std::vector<std::string_view> written;
  std::vector<std::string_view> traced;
  std::deque<std::string> folded_words;  // grows in place: traced points into it
  core::for_each_white_space_word(text, [&](std::string_view word) {
    folded_words.push_back(core::fold(word));
    core::for_each_white_space_word(folded_words.back(), [&](std::string_view token) {
      written.push_back(word);
      traced.push_back(token);
    });
  });
  const bool case_known = std::ranges::equal(traced, tokens);
  const bool mixed_case = std::ranges::any_of(text, is_ascii_lower);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!is_function_word(tokens[i])) continue;
    silent[i] = !(case_known && mixed_case && written_in_capitals(written[i]));
  }
  return silent;
}

}  // namespace korrimel::catalog
