// Reading of small unsigned decimal numbers inside dates and addresses.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "korrimel/core/unicode.h"

namespace korrimel::catalog {

// An optional '+' then one or more ASCII digits (leading zeros allowed) and nothing else, of a
// value no larger than max; nothing otherwise.
inline std::optional<std::uint32_t> read_unsigned_decimal(std::string_view part,
                                                          std::uint32_t max) {
  if (!part.empty() && part.front() == '+') part.remove_prefix(1);
  if (part.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : part) {
    if (!core::is_ascii_digit(c)) return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > max) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

// Every byte is an ASCII digit (true for the empty text).
inline bool all_ascii_digits(std::string_view text) {
  for (char c : text)
    if (!core::is_ascii_digit(c)) return false;
  return true;
}

}  // namespace korrimel::catalog
