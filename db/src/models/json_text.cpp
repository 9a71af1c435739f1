/*
 * Writes numbers and strings as JSON text and finds the first fault in UTF-8 input. Numbers come
 * out as shortest round-trip digits, in plain decimal for moderate exponents and in scientific
 * form otherwise. Strings are escaped byte by byte, and bytes at or above 0x80 pass through
 * unchanged. find_utf8_fault reports where a sequence breaks, and utf8_fault_text turns that
 * report into a message.
 */
#include "models/json_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace korrimel::catalog::json_text {

void append_number(std::string& out, double value) {
  // JSON has no NaN or infinity, so these become null.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // Scientific form without a precision gives the shortest digits that read back exactly:
  // "-d.ddde+XX". Take the digits and the exponent apart and lay them out ourselves.
  std::array<char, 40> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific);
  std::string_view sci(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  if (!sci.empty() && sci.front() == '-') {
    out += '-';
    sci.remove_prefix(1);
  }
  const std::size_t e_pos = sci.find('e');
  std::string digits;
  // The mantissa's digits, with the point dropped: "1.2345e+03" gives "12345".
  for (char c : sci.substr(0, e_pos)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  // from_chars does not accept a leading '+', so the sign character is stepped over when it is
  // one.
  std::from_chars(sci.data() + e_pos + (sci[e_pos + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                  exponent);

  // Exponents from -5 to 15 are written in plain decimal. 1234.5 (digits "12345", exponent 3)
  // gives "1234.5". 100 (digits "1", exponent 2) pads to "100.0". 0.00012 (digits "12", exponent
  // -4) gives "0." + "000" + "12".
  if (exponent >= -5 && exponent <= 15) {
    if (exponent >= 0) {
      const std::size_t integer_digits = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= integer_digits) {
        out += digits;
        out.append(integer_digits - digits.size(), '0');
        out += ".0";
      } else {
        out.append(digits, 0, integer_digits);
        out += '.';
        out.append(digits, integer_digits);
      }
    } else {
      out += "0.";
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    }
    return;
  }
  // Beyond that range, scientific form is used, with the exponent's leading zeros dropped: 1.5e20
  // gives "1.5e+20", and 1e-7 gives "1e-7".
  out += digits[0];
  if (digits.size() > 1) {
    out += '.';
    out.append(digits, 1);
  }
  out += exponent < 0 ? "e-" : "e+";
  out += std::to_string(exponent < 0 ? -exponent : exponent);
}

void append_string(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (byte) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case 0x08: out += "\\b"; break;
      case 0x09: out += "\\t"; break;
      case 0x0A: out += "\\n"; break;
      case 0x0C: out += "\\f"; break;
      case 0x0D: out += "\\r"; break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0x0F];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

namespace {

// Bytes a sequence starting with `first` spans; 0 for a byte that cannot start one.
std::size_t sequence_width(unsigned char first) {
  // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only start overlong two-byte
  // forms. Both return 0.
  if (first < 0x80) return 1;
  if (first < 0xC2) return 0;
  if (first < 0xE0) return 2;
  if (first < 0xF0) return 3;
  // 0xF5 and above would lead past U+10FFFF.
  if (first < 0xF5) return 4;
  return 0;
}

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Whether `second` may follow `first` in a valid sequence (no overlongs, no surrogates, nothing
// past U+10FFFF).
bool second_byte_fits(unsigned char first, unsigned char second) {
  switch (first) {
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return is_continuation(second);
  }
}

}  // namespace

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
    // A byte that cannot lead a sequence is reported alone, with length 1.
    if (width == 0) return Utf8Fault{i, 1};
    // Each following byte is checked in turn; running out of input first means "incomplete".
    for (std::size_t k = 1; k < width; ++k) {
      // Length 0 marks input that ends inside a sequence.
      if (i + k >= size) return Utf8Fault{i, 0};
      const unsigned char next = bytes[i + k];
      const bool fits = k == 1 ? second_byte_fits(first, next) : is_continuation(next);
      // The length counts the bytes before the one that broke the sequence. E0 80 fails at k=1 and
      // gives {i, 1}.
      if (!fits) return Utf8Fault{i, k};
    }
    i += width;
  }
  return std::nullopt;
}

std::string utf8_fault_text(const Utf8Fault& fault) {
  // Length 0 is the truncated case recorded by find_utf8_fault.
  if (fault.length == 0) {
    return "incomplete utf-8 byte sequence from index " + std::to_string(fault.index);
  }
  return "invalid utf-8 sequence of " + std::to_string(fault.length) + " bytes from index " +
         std::to_string(fault.index);
}

}  // namespace korrimel::catalog::json_text
