// UTF-8 helpers of the CSV code: the reader's fast path for plain ASCII records, and the text form
// of names made from path bytes, which need not be UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korrimel::catalog::csv_detail {

// The length of the longest valid UTF-8 prefix of `bytes`; its size when all of it is valid.
std::size_t utf8_valid_up_to(std::string_view bytes);

// True when every byte is below 0x80 (checked a word at a time).
bool all_ascii(std::string_view bytes);

// `bytes` with every invalid sequence replaced by U+FFFD.
std::string utf8_lossy(std::string_view bytes);

}  // namespace korrimel::catalog::csv_detail
