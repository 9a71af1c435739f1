/*
 * Derives every search key of one folded query when it is built: the text and its hash, the byte
 * trigrams, the acronym keys with their hashes, the Levenshtein state, and for each white-space
 * word its phonetic codes with their hashes. The single-argument constructor makes the acronym
 * keys itself and hands them to the other one.
 */
#include "index/query_keys.h"

#include <utility>

#include "korrimel/core/hash.h"
#include "korrimel/core/normalize/initialism.h"
#include "korrimel/core/phonetic/soundex.h"
#include "korrimel/core/unicode.h"
#include "phonetic/double_metaphone.h"

namespace korrimel::core {

QueryKeys::QueryKeys(std::string_view folded) : QueryKeys(folded, acronym_keys(folded)) {}

// The text_hash initializer reads `text`, which works because `text` is declared, and so
// initialized, before it.
QueryKeys::QueryKeys(std::string_view folded, std::vector<std::string> acronym_keys)
    : text(folded),
      text_hash(hash_bytes(text)),
      trigrams(byte_trigrams(folded)),
      acronyms(std::move(acronym_keys)),
      levenshtein(folded) {
  acronym_hashes.reserve(acronyms.size());
  for (const std::string& key : acronyms) acronym_hashes.push_back(hash_bytes(key));
  for (std::string_view word : split_white_space(folded)) {
    DoubleMetaphoneCode code = encode_double_metaphone(word);
    // An alternate equal to the primary is cleared, matching how file_phonetic_term files codes,
    // so searches skip it as an empty code.
    if (code.alternate == code.primary) code.alternate.clear();
    WordCodes& codes =
        words.emplace_back(WordCodes{.metaphone_primary = std::move(code.primary),
                                     .metaphone_alternate = std::move(code.alternate),
                                     .soundex = soundex_code(word)});
    codes.metaphone_primary_hash = hash_bytes(codes.metaphone_primary);
    codes.metaphone_alternate_hash = hash_bytes(codes.metaphone_alternate);
    codes.soundex_hash = hash_bytes(codes.soundex);
  }
}

}  // namespace korrimel::core
