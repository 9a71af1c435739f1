#include "index/query_keys.h"

#include "korrimel/core/normalize/initialism.h"
#include "korrimel/core/phonetic/soundex.h"
#include "korrimel/core/unicode.h"
#include "phonetic/double_metaphone.h"

namespace korrimel::core {

QueryKeys::QueryKeys(std::string_view folded)
    : text(folded),
      trigrams(byte_trigrams(folded)),
      acronyms(acronym_keys(folded)),
      levenshtein(folded) {
  for (std::string_view word : split_white_space(folded)) {
    DoubleMetaphoneCode code = encode_double_metaphone(word);
    if (code.alternate == code.primary) code.alternate.clear();
    words.push_back(WordCodes{.metaphone_primary = std::move(code.primary),
                              .metaphone_alternate = std::move(code.alternate),
                              .soundex = soundex_code(word)});
  }
}

}  // namespace korrimel::core
