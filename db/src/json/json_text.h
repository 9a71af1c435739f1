// Token-level pieces shared by the catalog JSON writer and reader.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korrimel::catalog::json_text {

// Appends a finite double as its shortest round-trip digits: plain notation with at least one
// fractional digit for decimal exponents -5..15 ("0.6", "80.0", "0.00001"), otherwise
// "d[.ddd]e(+|-)E" ("1e+16", "1.5e-7"). Non-finite values are written as null.
void append_number(std::string& out, double value);

// Appends `text` as a JSON string: quotes, backslashes and control bytes escaped, every other
// byte (non-ASCII included) copied unchanged.
void append_string(std::string& out, std::string_view text);

}  // namespace korrimel::catalog::json_text
