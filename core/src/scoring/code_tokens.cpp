#include "korrimel/core/scoring/code_tokens.h"

#include <algorithm>
#include <array>

#include "korrimel/core/unicode.h"

namespace korrimel::core {

bool is_code_like_token(std::string_view token) {
  std::size_t digits = 0;
  bool has_letter = false;
  for (char c : token) {
    if (is_ascii_digit(c)) {
      ++digits;
    } else if (is_ascii_alpha(c)) {
      has_letter = true;
    }
  }
  if (digits >= 4) return true;
  if (!has_letter || digits < 2) return false;
  // Letters and 2 or 3 digits already make 3 or 4 characters; only the count of the rest is open.
  return scalar_count(token) >= 4;
}

std::vector<std::string> code_like_tokens(std::string_view text) {
  // Every code-like token holds two ASCII digits or more: most names hold none, and return here.
  if (std::count_if(text.begin(), text.end(), is_ascii_digit) < 2) return {};
  std::vector<std::string> tokens;
  for (std::string_view token : split_white_space(text)) {
    if (is_code_like_token(token)) tokens.emplace_back(token);
  }
  if (tokens.size() >= 2) {
    std::sort(tokens.begin(), tokens.end());
    tokens.erase(std::unique(tokens.begin(), tokens.end()), tokens.end());
  }
  return tokens;
}

std::optional<std::string> value_tokens(std::string_view text) {
  // Every value and alias asks for its key once: the tokens stay in a fixed array, and any token
  // that disqualifies the text ends the walk, since every failure gives none alike.
  constexpr std::size_t MAX_TOKENS = 8;
  std::array<std::string_view, MAX_TOKENS> tokens;
  std::size_t count = 0;
  std::size_t bytes = 0;
  WhiteSpaceWords words(text);
  while (const std::optional<std::string_view> word = words.next()) {
    const std::string_view token = *word;
    if (token == "the") continue;
    if (count == MAX_TOKENS) return std::nullopt;
    if (std::any_of(token.begin(), token.end(), is_ascii_digit)) return std::nullopt;
    if (token.size() < 2 || scalar_count(token) < 2) return std::nullopt;
    tokens[count++] = token;
    bytes += token.size() + 1;
  }
  if (count < 2) return std::nullopt;
  // Insertion sort: at most eight tokens.
  for (std::size_t i = 1; i < count; ++i) {
    for (std::size_t j = i; j > 0 && tokens[j] < tokens[j - 1]; --j)
      std::swap(tokens[j], tokens[j - 1]);
  }
  std::string key;
  key.reserve(bytes);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) key += ' ';
    key += tokens[i];
  }
  return key;
}

}  // namespace korrimel::core
