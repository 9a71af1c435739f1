/*
 * Decodes and encodes UTF-8 scalar by scalar, classifies scalars (ASCII through the ASCII helpers,
 * the rest through ICU properties), trims and splits on white space, and checks or repairs byte
 * strings. next_scalar_multibyte turns any bad lead, cut-off tail, bad continuation, overlong
 * form, surrogate or out-of-range value into U+FFFD and steps one byte, so a decoding loop always
 * moves forward. find_utf8_fault is the strict check: it reports where the first bad sequence
 * starts and how many of its bytes were well formed. utf8_fault_text words that report, and
 * to_utf8_lossy calls the check again and again to put U+FFFD over each fault.
 */
#include "korrimel/core/unicode.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cstring>

namespace korrimel::core {

// Only 0xC2..0xF4 may lead: 0xC0 and 0xC1 could only start overlong two-byte forms, and 0xF5 and
// up would pass U+10FFFF. The lead's payload bits start c and each continuation shifts in six more
// bits. For example, E2 82 AC gives 0x2, then 0x82, then 0x20AC.
char32_t next_scalar_multibyte(std::string_view s, std::size_t& i) {
  auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t need;
  char32_t c;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    c = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    c = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    c = b0 & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // The last continuation sits at i + need, so that index must be below s.size(). A cut-off
  // sequence yields U+FFFD and a one-byte step, and the bytes after it are decoded afresh.
  if (i + need >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (std::size_t k = 1; k <= need; ++k) {
    auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (b & 0x3F);
  }
  // Reject overlong forms, surrogates and values past U+10FFFF.
  if ((need == 2 && c < 0x800) || (need == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
      (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  // Only a fully valid sequence consumes its continuation bytes; each failure path steps past the
  // lead alone.
  i += need + 1;
  return c;
}

// Picks one to four bytes by the size of c. For example, U+00E9 becomes C3 A9, that is 0xC0|0x3
// then 0x80|0x29.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::u32string to_scalars(std::string_view s) {
  std::u32string out;
  // Each scalar consumes at least one byte, so the byte count bounds the scalar count and one
  // reservation is enough.
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) out.push_back(next_scalar(s, i));
  return out;
}

// Counts the bytes that are not continuation bytes (10xxxxxx), which equals the scalar count for
// valid UTF-8 without decoding anything.
std::size_t scalar_count(std::string_view s) {
  std::size_t n = 0;
  for (char ch : s) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return n;
}

bool is_alphabetic(char32_t c) {
  if (c < 0x80) return is_ascii_alpha(static_cast<char>(c));
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

// Beyond ASCII, a scalar qualifies if ICU calls it alphabetic or puts it in one of the three
// number categories, so digits of other scripts count.
bool is_alphanumeric(char32_t c) {
  if (c < 0x80) return is_ascii_alnum(static_cast<char>(c));
  if (u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC)) return true;
  auto category = u_charType(static_cast<UChar32>(c));
  return category == U_DECIMAL_DIGIT_NUMBER || category == U_LETTER_NUMBER ||
         category == U_OTHER_NUMBER;
}

bool is_uppercase(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z';
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE);
}

// The front is skipped scalar by scalar. The back is read by stepping over continuation bytes to
// the nearest lead, never past begin, and decoding from there. An all-white text gives an empty
// view at its end.
std::string_view trim_white_space(std::string_view s) {
  std::size_t begin = 0;
  while (begin < s.size()) {
    std::size_t next = begin;
    if (!is_white_space(next_scalar(s, next))) break;
    begin = next;
  }
  std::size_t end = s.size();
  while (end > begin) {
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    std::size_t probe = start;
    if (!is_white_space(next_scalar(s, probe))) break;
    end = start;
  }
  return s.substr(begin, end - begin);
}

std::vector<std::string_view> split_white_space(std::string_view s) {
  std::vector<std::string_view> words;
  // One word per two bytes at most: short texts, split in every comparison, fill their list in
  // one allocation; a long one grows to the capacity it would reach anyway.
  words.reserve(std::min<std::size_t>(s.size() / 2 + 1, 16));
  for_each_white_space_word(s, [&](std::string_view word) { words.push_back(word); });
  return words;
}

bool is_ascii(std::string_view s) {
  // Eight bytes at a time (long CSV records are mostly ASCII), stopping at the first word that
  // holds a non-ASCII byte.
  constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ULL;
  const char* p = s.data();
  std::size_t n = s.size();
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t word;
    // memcpy reads the eight bytes with no alignment requirement on p, and the high-bit mask test
    // gives the same answer in either byte order.
    std::memcpy(&word, p, 8);
    if (word & HIGH_BITS) return false;
  }
  // The tail of fewer than eight bytes is checked one byte at a time.
  for (; n > 0; ++p, --n)
    if (static_cast<unsigned char>(*p) >= 0x80) return false;
  return true;
}

namespace {

// Bytes a sequence starting with `first` spans; 0 for a byte that cannot start one.
std::size_t sequence_width(unsigned char first) {
  if (first < 0x80) return 1;
  // 0x80..0xBF are continuations, and 0xC0 and 0xC1 could only start overlong forms.
  if (first < 0xC2) return 0;
  if (first < 0xE0) return 2;
  if (first < 0xF0) return 3;
  // 0xF5 and above would encode values past U+10FFFF.
  if (first < 0xF5) return 4;
  return 0;
}

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Whether `second` may follow `first` in a valid sequence (no overlongs, no surrogates, nothing
// past U+10FFFF).
bool second_byte_fits(unsigned char first, unsigned char second) {
  // Only these four leads narrow the second byte. E0 needs A0 or more, which rules out overlong
  // three-byte forms. ED stops at 9F, before the surrogates. F0 needs 90 or more, which rules out
  // overlong four-byte forms. F4 stops at 8F to stay within U+10FFFF.
  switch (first) {
    case 0xE0:
      return second >= 0xA0 && second <= 0xBF;
    case 0xED:
      return second >= 0x80 && second <= 0x9F;
    case 0xF0:
      return second >= 0x90 && second <= 0xBF;
    case 0xF4:
      return second >= 0x80 && second <= 0x8F;
    default:
      return is_continuation(second);
  }
}

}  // namespace

// A fault's index is where the bad sequence starts. Its length is 1 for a byte that cannot lead, k
// for k well-formed bytes followed by a wrong one, and 0 when the input ends inside a sequence.
// For example, E2 82 41 gives {i, 2}, so the 41 is scanned again on its own.
std::optional<Utf8Fault> find_utf8_fault(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    const unsigned char first = bytes[i];
    if (first < 0x80) {
      ++i;
      continue;
    }
    const std::size_t width = sequence_width(first);
    if (width == 0) return Utf8Fault{i, 1};
    // Each following byte is checked in turn; running out of input first means "incomplete".
    for (std::size_t k = 1; k < width; ++k) {
      if (i + k >= size) return Utf8Fault{i, 0};
      const unsigned char next = bytes[i + k];
      const bool fits = k == 1 ? second_byte_fits(first, next) : is_continuation(next);
      if (!fits) return Utf8Fault{i, k};
    }
    i += width;
  }
  return std::nullopt;
}

std::string utf8_fault_text(const Utf8Fault& fault) {
  if (fault.length == 0) {
    return "incomplete utf-8 byte sequence from index " + std::to_string(fault.index);
  }
  return "invalid utf-8 sequence of " + std::to_string(fault.length) + " bytes from index " +
         std::to_string(fault.index);
}

std::string to_utf8_lossy(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    const auto fault = find_utf8_fault(bytes);
    if (!fault) {
      out.append(bytes);
      break;
    }
    // The U+FFFD bytes (EF BF BD) stand for the fault's well-formed bytes. Removing index + length
    // resumes at the byte that broke the sequence, so 61 FF 62 becomes 61 EF BF BD 62.
    out.append(bytes.substr(0, fault->index));
    out += "\xEF\xBF\xBD";
    // A sequence cut off by the end of the text is replaced whole.
    if (fault->length == 0) break;
    bytes.remove_prefix(fault->index + fault->length);
  }
  return out;
}

}  // namespace korrimel::core
