// Keys under which code-like texts compare equal regardless of separators, case and leading
// zeros: 'AB-0012', 'ab0012' and 'AB 0012'. Only ASCII letters and digits take part; every other
// character is dropped by the keys and makes canonical_digits give none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korrimel::core {

// A text of ASCII digits only, without its leading zeros ('0042' -> '42', '000' -> '0'); none
// for the empty text or any other character. No length bound, no conversion to an integer.
std::optional<std::string> canonical_digits(std::string_view text);

// The ASCII letters (lowercased) and digits of the text; none unless it holds at least one
// letter and at least three digits.
std::optional<std::string> alphanumeric_code_key(std::string_view text);

// Like alphanumeric_code_key with every digit run written by canonical_digits; none unless it
// holds a letter, some run had four or more digits, and the key has at least four characters.
std::optional<std::string> code_key(std::string_view text);

}  // namespace korrimel::core
