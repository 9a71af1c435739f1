// UTF-8 checks of the CSV reader: a fast path for plain ASCII records and the position of the first
// invalid byte of a field.
#pragma once

#include <cstddef>
#include <string_view>

namespace korrimel::catalog::csv_detail {

// The length of the longest valid UTF-8 prefix of `bytes`; its size when all of it is valid.
std::size_t utf8_valid_up_to(std::string_view bytes);

// True when every byte is below 0x80 (checked a word at a time).
bool all_ascii(std::string_view bytes);

}  // namespace korrimel::catalog::csv_detail
