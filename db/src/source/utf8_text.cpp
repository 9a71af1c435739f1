#include "source/utf8_text.h"

#include "korrimel/core/unicode.h"

namespace korrimel::catalog {

bool is_valid_utf8(std::string_view bytes) { return !core::find_utf8_fault(bytes); }

std::string to_utf8_lossy(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    auto fault = core::find_utf8_fault(bytes);
    if (!fault) {
      out.append(bytes);
      break;
    }
    out.append(bytes.substr(0, fault->index));
    out += "\xEF\xBF\xBD";
    // A sequence cut off by the end of the text is replaced whole.
    if (fault->length == 0) break;
    bytes.remove_prefix(fault->index + fault->length);
  }
  return out;
}

}  // namespace korrimel::catalog
