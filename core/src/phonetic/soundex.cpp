#include "korrimel/core/phonetic/soundex.h"

#include "korrimel/core/unicode.h"

namespace korrimel::core {
namespace {

// Digit of each letter a-z; '0' marks a separator (vowels and y). The entries of h and w are
// never read: those letters are transparent and skipped before the lookup.
constexpr std::string_view SOUNDEX_DIGITS = "01230120022455012623010202";
//                                           abcdefghijklmnopqrstuvwxyz

constexpr char soundex_digit(char letter) {
  return SOUNDEX_DIGITS[static_cast<unsigned char>(ascii_lower(letter) - 'a')];
}

constexpr bool is_transparent(char letter) {
  char c = ascii_lower(letter);
  return c == 'h' || c == 'w';
}

}  // namespace

std::string soundex_code(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && !is_ascii_alpha(text[i])) ++i;
  if (i == text.size()) return {};

  std::string code(4, '0');
  code[0] = ascii_upper(text[i]);
  std::size_t length = 1;
  // An initial h or w counts as a separator, so the next coded letter gets through.
  char previous = is_transparent(text[i]) ? '0' : soundex_digit(text[i]);
  for (++i; i < text.size() && length < 4; ++i) {
    char c = text[i];
    if (!is_ascii_alpha(c) || is_transparent(c)) continue;
    char d = soundex_digit(c);
    if (d != '0' && d != previous) code[length++] = d;
    previous = d;
  }
  return code;
}

}  // namespace korrimel::core
