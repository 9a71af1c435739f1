// Strict UTF-8 checks over raw bytes: the CSV reader refuses fields that are not UTF-8, and names
// made from path bytes must be valid text before they reach callers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korrimel::catalog::csv_detail {

// The length of the longest valid UTF-8 prefix of `bytes`; equal to its size when all of it is
// valid. Overlong forms, surrogates, code points above U+10FFFF and cut sequences are invalid.
std::size_t utf8_valid_up_to(std::string_view bytes);

// True when every byte is below 0x80 (checked a word at a time; the reader's fast path).
bool all_ascii(std::string_view bytes);

// `bytes` with every invalid sequence replaced by U+FFFD.
std::string utf8_lossy(std::string_view bytes);

}  // namespace korrimel::catalog::csv_detail
