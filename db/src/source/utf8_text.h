// Strict UTF-8 checks for bytes that come from SQLite or the file system, where nothing
// guarantees well-formed text.
#pragma once

#include <string>
#include <string_view>

namespace korrimel::catalog {

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

// `bytes` with every maximal ill-formed subsequence replaced by U+FFFD; for display only.
std::string to_utf8_lossy(std::string_view bytes);

}  // namespace korrimel::catalog
