// QueryKeys: what every fuzzy index search reads of one folded query, made once: its byte
// trigrams, the acronym keys it is looked up by in the initialism indexes, the phonetic codes of
// its words and its Levenshtein bit-vectors. The value and alias searches of one index, and the
// indexes of every field a catalog looks the same text up in, then share one set instead of
// deriving it again. Immutable once made; any number of searches may read it at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "index/trigram.h"
#include "korrimel/core/similarity/levenshtein.h"

namespace korrimel::core {

struct QueryKeys {
  explicit QueryKeys(std::string_view folded);
  // The same given acronym_keys(folded), made already for the query's feature scorer.
  QueryKeys(std::string_view folded, std::vector<std::string> acronym_keys);

  // The codes of one word of the query, an empty one standing for none, each with its
  // hash_bytes: every index a span is looked up in would otherwise hash the same code again.
  struct WordCodes {
    std::string metaphone_primary;
    std::string metaphone_alternate;  // empty when it is the primary
    std::string soundex;
    std::uint64_t metaphone_primary_hash = 0;
    std::uint64_t metaphone_alternate_hash = 0;
    std::uint64_t soundex_hash = 0;
  };

  std::string text;                           // the folded query
  std::uint64_t text_hash;                    // hash_bytes(text)
  std::vector<ByteTrigram> trigrams;          // byte_trigrams(text)
  std::vector<std::string> acronyms;          // acronym_keys(text)
  std::vector<std::uint64_t> acronym_hashes;  // hash_bytes of each of them, in step
  std::vector<WordCodes> words;               // per white-space word of the text, in order
  CachedLevenshtein levenshtein;              // over text
};

}  // namespace korrimel::core
