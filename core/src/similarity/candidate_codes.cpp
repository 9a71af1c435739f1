/*
 * Fills fixed-size phonetic and initialism codes for one text: Double Metaphone primary and
 * alternate of its last token only, Soundex of the whole text, and its initialism letters. Each
 * code is cut to its array's size; only the initialism letters keep their copied length, and
 * has_token tells whether the metaphone arrays were filled.
 */
#include "korrimel/core/similarity/candidate_codes.h"

#include <algorithm>

#include "korrimel/core/phonetic/soundex.h"
#include "phonetic/double_metaphone.h"
#include "similarity/details/last_token.h"

namespace korrimel::core {

using detail::last_token;

CandidateCodes CandidateCodes::of(std::string_view text) {
  CandidateCodes codes;
  auto put = [](auto& to, std::string_view code) {
    const std::size_t size = std::min(code.size(), to.size());
    code.copy(to.data(), size);
    return size;
  };
  const std::string_view token = last_token(text);
  codes.has_token = !token.empty();
  if (codes.has_token) {
    const DoubleMetaphoneCode code = encode_double_metaphone(token);
    put(codes.metaphone_primary, code.primary);
    put(codes.metaphone_alternate, code.alternate);
  }
  put(codes.soundex, core::soundex_code(text));
  codes.initialism_letters_size =
      static_cast<std::uint8_t>(put(codes.initialism_letters, initialism_token_letters(text)));
  return codes;
}

}  // namespace korrimel::core
