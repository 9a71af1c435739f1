#include "csv/utf8_check.h"

#include <cstdint>
#include <cstring>

#include "models/json_text.h"

namespace korrimel::catalog::csv_detail {

std::size_t utf8_valid_up_to(std::string_view bytes) {
  const auto fault = json_text::find_utf8_fault(bytes);
  return fault ? fault->index : bytes.size();
}

bool all_ascii(std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t n = bytes.size();
  std::uint64_t acc = 0;
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    acc |= word;
  }
  for (; n > 0; ++p, --n) acc |= static_cast<unsigned char>(*p);
  return (acc & 0x8080808080808080ULL) == 0;
}

std::string utf8_lossy(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  while (const auto fault = json_text::find_utf8_fault(bytes)) {
    out.append(bytes.substr(0, fault->index));
    out += "\xEF\xBF\xBD";
    // A cut sequence at the end (length 0) is replaced whole.
    const std::size_t skipped = fault->length == 0 ? bytes.size() - fault->index : fault->length;
    bytes.remove_prefix(fault->index + skipped);
  }
  out.append(bytes);
  return out;
}

}  // namespace korrimel::catalog::csv_detail
