#include "spans/function_word_spans.h"

#include <algorithm>

#include "spans/written_words.h"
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

std::vector<bool> tokens_in_capitals(std::string_view text, std::size_t token_count,
                                     const WrittenWords& words) {
  std::vector<bool> capitals(token_count, false);
  if (!words || std::ranges::none_of(text, is_ascii_lower)) return capitals;
  const std::vector<const WrittenWord*> written = word_of_each_token(*words, token_count);
  for (std::size_t i = 0; i < token_count; ++i) capitals[i] = written_in_capitals(written[i]->text);
  return capitals;
}

std::vector<bool> silent_function_words(std::span<const std::string_view> tokens,
                                        const std::vector<bool>& capitals) {
  std::vector<bool> silent(tokens.size(), false);
  if (tokens.size() < 2) return silent;
  for (std::size_t i = 0; i < tokens.size(); ++i)
    silent[i] = is_function_word(tokens[i]) && !capitals[i];
  return silent;
}

}  // namespace korrimel::catalog
