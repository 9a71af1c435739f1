#include "korrimel/core/scoring/code_tokens.h"

#include <algorithm>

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
  std::vector<std::string_view> tokens;
  for (std::string_view token : split_white_space(text)) {
    if (token != "the") tokens.push_back(token);
  }
  if (tokens.size() < 2 || tokens.size() > 8) return std::nullopt;
  for (std::string_view token : tokens) {
    if (scalar_count(token) < 2) return std::nullopt;
    if (std::any_of(token.begin(), token.end(), is_ascii_digit)) return std::nullopt;
  }
  std::sort(tokens.begin(), tokens.end());
  std::string key;
  for (std::string_view token : tokens) {
    if (!key.empty()) key += ' ';
    key += token;
  }
  return key;
}

}  // namespace korrimel::core
