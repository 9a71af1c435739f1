// Token-level pieces shared by the catalog JSON writer and reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korrimel::catalog::json_text {

// Appends a finite double as its shortest round-trip digits: plain notation with at least one
// fractional digit for decimal exponents -5..15 ("0.6", "80.0", "0.00001"), otherwise
// "d[.ddd]e(+|-)E" ("1e+16", "1.5e-7"). Non-finite values are written as null.
void append_number(std::string& out, double value);

// How append_string writes the bytes it escapes. Both escape quotes, backslashes, tab, line feed
// and carriage return alike and copy every other byte (non-ASCII included) unchanged.
enum class StringQuoting : std::uint8_t {
  // A JSON string: "\b" and "\f", other control bytes as "\u00XX".
  Json,
  // A string named in a reader's message: "\0", other control bytes and DEL as "\u{X}" in
  // the fewest hex digits.
  Message,
};

// Appends `text` in double quotes, escaped as `quoting` says.
void append_string(std::string& out, std::string_view text,
                   StringQuoting quoting = StringQuoting::Json);

}  // namespace korrimel::catalog::json_text
