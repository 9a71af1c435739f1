#include "korrimel/core/normalize/code_key.h"

#include "korrimel/core/unicode.h"

namespace korrimel::core {
namespace {

// Digits with their leading zeros removed; all zeros keep a single '0'. Expects digits only.
std::string_view strip_leading_zeros(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? digits.substr(digits.size() - 1) : digits.substr(first);
}

// Whether the text holds an ASCII letter and a run of four or more ASCII digits, which every
// code key needs; checked first so that texts without one build nothing.
bool has_letter_and_long_digit_run(std::string_view text) {
  bool has_letter = false;
  bool has_long_run = false;
  std::size_t run_length = 0;
  for (char c : text) {
    if (is_ascii_digit(c)) {
      if (++run_length >= 4) has_long_run = true;
      continue;
    }
    run_length = 0;
    if (is_ascii_alpha(c)) has_letter = true;
  }
  return has_letter && has_long_run;
}

}  // namespace

std::optional<std::string> canonical_digits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (char c : text)
    if (!is_ascii_digit(c)) return std::nullopt;
  return std::string(strip_leading_zeros(text));
}

std::optional<std::string> alphanumeric_code_key(std::string_view text) {
  std::size_t letters = 0;
  std::size_t digits = 0;
  for (char c : text) {
    if (is_ascii_alpha(c))
      ++letters;
    else if (is_ascii_digit(c))
      ++digits;
  }
  if (letters == 0 || digits < 3) return std::nullopt;
  std::string key;
  key.reserve(letters + digits);
  for (char c : text)
    if (is_ascii_alnum(c)) key.push_back(ascii_lower(c));
  return key;
}

std::optional<std::string> code_key(std::string_view text) {
  if (!has_letter_and_long_digit_run(text)) return std::nullopt;
  std::string key;
  std::size_t run_start = 0;
  std::size_t run_length = 0;
  const auto flush_run = [&] {
    if (run_length == 0) return;
    key += strip_leading_zeros(text.substr(run_start, run_length));
    run_length = 0;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (is_ascii_digit(c)) {
      if (run_length == 0) run_start = i;
      ++run_length;
      continue;
    }
    flush_run();
    if (is_ascii_alpha(c)) key.push_back(ascii_lower(c));
  }
  flush_run();
  if (key.size() < 4) return std::nullopt;
  return key;
}

}  // namespace korrimel::core
