// Small Unicode helpers shared by every layer: UTF-8 walking and the character classes that the
// text rules are written against (White_Space, Alphabetic, alphanumeric, Uppercase).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::core {

// Decodes the scalar value starting at s[i] and advances i past it. Input is expected to be valid
// UTF-8; a malformed byte decodes as U+FFFD and advances by one byte.
char32_t next_scalar_multibyte(std::string_view s, std::size_t& i);
inline char32_t next_scalar(std::string_view s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    ++i;
    return b;
  }
  return next_scalar_multibyte(s, i);
}

void append_utf8(std::string& out, char32_t c);

// Scalar values of a UTF-8 text, and their count.
std::u32string to_scalars(std::string_view s);
std::size_t scalar_count(std::string_view s);

// The Unicode White_Space property: U+0009-U+000D, U+0020, U+0085, U+00A0, U+1680,
// U+2000-U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
constexpr bool is_white_space(char32_t c) {
  if (c <= 0x20) return c == 0x20 || (c >= 0x09 && c <= 0x0D);
  if (c < 0x85) return false;
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool is_alphabetic(char32_t c);
// Alphabetic, or General Category Nd, Nl or No.
bool is_alphanumeric(char32_t c);
bool is_uppercase(char32_t c);

constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_ascii_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_ascii_alnum(char c) { return is_ascii_digit(c) || is_ascii_alpha(c); }
constexpr char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }
constexpr char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }

// Removes White_Space characters from both ends.
std::string_view trim_white_space(std::string_view s);

// The maximal runs of characters outside White_Space, in order.
std::vector<std::string_view> split_white_space(std::string_view s);

// The words of a text, pulled one at a time: the maximal runs of characters without the
// White_Space property, in order, as views into the text. Nothing is allocated; the text must
// outlive the cursor and the words it yields.
class WhiteSpaceWords {
 public:
  explicit WhiteSpaceWords(std::string_view text) : text_(text) {}

  // Each character is decoded once: the white space that ends a word is consumed with it.
  std::optional<std::string_view> next() {
    std::size_t start = pos_;
    while (true) {
      if (pos_ >= text_.size()) return std::nullopt;
      start = pos_;
      if (!is_white_space(next_scalar(text_, pos_))) break;
    }
    while (pos_ < text_.size()) {
      const std::size_t end = pos_;
      if (is_white_space(next_scalar(text_, pos_))) return text_.substr(start, end - start);
    }
    return text_.substr(start);
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Calls visit(word) for each word split_white_space(s) gives, in order, without a list.
template <typename Visit>
void for_each_white_space_word(std::string_view s, Visit&& visit) {
  WhiteSpaceWords words(s);
  while (const std::optional<std::string_view> word = words.next()) visit(*word);
}

// The number of words of the text, counting no further than limit.
inline std::size_t count_white_space_words(std::string_view text, std::size_t limit) {
  WhiteSpaceWords words(text);
  std::size_t n = 0;
  while (n < limit && words.next()) ++n;
  return n;
}

// True when every byte is ASCII.
bool is_ascii(std::string_view s);

// Where the first invalid UTF-8 sequence starts and how many bytes of it were valid so far (the
// standard validation error); a length of 0 means the text ends inside a sequence that was valid
// so far. Overlong forms, surrogates and values past U+10FFFF are invalid.
struct Utf8Fault {
  std::size_t index;
  std::size_t length;
};
std::optional<Utf8Fault> find_utf8_fault(std::string_view text);

// "invalid utf-8 sequence of {n} bytes from index {i}" or
// "incomplete utf-8 byte sequence from index {i}".
std::string utf8_fault_text(const Utf8Fault& fault);

// True when `text` is well-formed UTF-8.
inline bool is_valid_utf8(std::string_view text) { return !find_utf8_fault(text); }

// `bytes` with every maximal ill-formed subsequence replaced by U+FFFD; for display only.
std::string to_utf8_lossy(std::string_view bytes);

}  // namespace korrimel::core
