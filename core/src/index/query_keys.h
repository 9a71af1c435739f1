// QueryKeys: what every fuzzy index search reads of one folded query, made once: its byte
// trigrams, the acronym keys it is looked up by in the initialism indexes, the phonetic codes of
// its words and its Levenshtein bit-vectors. The value and alias searches of one index, and the
// indexes of every field a catalog looks the same text up in, then share one set instead of
// deriving it again. Immutable once made; any number of searches may read it at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "index/trigram.h"
#include "korrimel/core/similarity/levenshtein.h"

namespace korrimel::core {

struct QueryKeys {
  explicit QueryKeys(std::string_view folded);

  // The codes of one word of the query, an empty one standing for none.
  struct WordCodes {
    std::string metaphone_primary;
    std::string metaphone_alternate;  // empty when it is the primary
    std::string soundex;
  };

  std::string text;                   // the folded query
  std::vector<ByteTrigram> trigrams;  // byte_trigrams(text)
  std::vector<std::string> acronyms;  // acronym_keys(text)
  std::vector<WordCodes> words;       // per white-space word of the text, in order
  CachedLevenshtein levenshtein;      // over text
};

}  // namespace korrimel::core
