/*
 * Writes JSON number and string tokens onto the end of an existing output string, and the reader
 * reuses both to name values in its messages. A number is formatted by std::to_chars in shortest
 * scientific form, then its digits and exponent are re-laid out as plain or exponent notation. A
 * string is copied byte by byte in double quotes, with escapes chosen by StringQuoting.
 */
#include "json/json_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace korrimel::catalog::json_text {

void append_number(std::string& out, double value) {
  // NaN and both infinities become null.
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
  // The scientific form always contains an 'e', so e_pos is always found.
  const std::size_t e_pos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e_pos)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  // A '+' is skipped because integer from_chars takes a leading '-' but not a '+'.
  std::from_chars(sci.data() + e_pos + (sci[e_pos + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                  exponent);

  // For 80.0, "8e+01" gives digits "8" and exponent 1, so two integer digits are padded to "80.0".
  // For 0.00001, "1e-05" gives "0." plus four zeros plus "1".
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
  out += digits[0];
  if (digits.size() > 1) {
    out += '.';
    out.append(digits, 1);
  }
  out += exponent < 0 ? "e-" : "e+";
  // The exponent is written without the zero padding to_chars uses, so "e+05" becomes "e+5".
  out += std::to_string(exponent < 0 ? -exponent : exponent);
}

namespace {

// A control byte other than tab, line feed and carriage return, as each quoting writes it.
void append_control_byte(std::string& out, unsigned char byte, StringQuoting quoting) {
  static constexpr char HEX[] = "0123456789abcdef";
  if (quoting == StringQuoting::Json) {
    if (byte == '\b') {
      out += "\\b";
    } else if (byte == '\f') {
      out += "\\f";
    } else {
      out += "\\u00";
      out += HEX[byte >> 4];
      out += HEX[byte & 0x0F];
    }
    return;
  }
  if (byte == 0) {
    out += "\\0";
    return;
  }
  out += "\\u{";
  if (byte >= 0x10) out += HEX[byte >> 4];
  out += HEX[byte & 0x0F];
  out += '}';
}

}  // namespace

void append_string(std::string& out, std::string_view text, StringQuoting quoting) {
  out += '"';
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (byte) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        // DEL is escaped only in Message mode; in Json mode it is copied unchanged.
        if (byte < 0x20 || (byte == 0x7F && quoting == StringQuoting::Message))
          append_control_byte(out, byte, quoting);
        else
          out += c;
    }
  }
  out += '"';
}

}  // namespace korrimel::catalog::json_text
