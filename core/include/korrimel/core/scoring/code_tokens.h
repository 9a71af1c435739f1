// Which words of a text look like codes, and the word-order-free key of a short multi-word text.
// Callers pass folded text; the functions work on it exactly as given and never fail.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::core {

// 4 or more ASCII digits; or an ASCII letter, 2 or 3 ASCII digits and at least 4 characters.
bool is_code_like_token(std::string_view token);

// The distinct code-like tokens of the text, ascending by bytes.
std::vector<std::string> code_like_tokens(std::string_view text);

// The tokens other than "the", sorted by bytes and joined with one space, when 2 to 8 of them
// remain, each of at least 2 characters and without an ASCII digit; otherwise none.
std::optional<std::string> value_tokens(std::string_view text);

}  // namespace korrimel::core
