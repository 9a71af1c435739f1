/*
 * Answers the two UTF-8 questions of the CSV reader: where a field stops being valid, and whether
 * a stretch of bytes is plain ASCII.
 */
#include "csv/utf8_check.h"

#include <cstdint>
#include <cstring>

#include "korrimel/core/unicode.h"

namespace korrimel::catalog::csv_detail {

std::size_t utf8_valid_up_to(std::string_view bytes) {
  const auto fault = core::find_utf8_fault(bytes);
  return fault ? fault->index : bytes.size();
}

bool all_ascii(std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t n = bytes.size();
  std::uint64_t acc = 0;
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t word;
    // memcpy loads eight bytes from any alignment.
    std::memcpy(&word, p, 8);
    acc |= word;
  }
  for (; n > 0; ++p, --n) acc |= static_cast<unsigned char>(*p);
  // The OR of all bytes has a top bit set exactly when some byte is 0x80 or above.
  return (acc & 0x8080808080808080ULL) == 0;
}

}  // namespace korrimel::catalog::csv_detail
