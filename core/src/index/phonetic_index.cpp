/*
 * Files each text's id under the Double Metaphone and Soundex codes of each of its white-space
 * words, and answers a query by gathering the id lists filed under the codes of the query's words.
 * Every search runs through visit_code_ids, which hands each found list to a visitor.
 * search_phonetic_index gathers those lists into one vector, then sorts and deduplicates it. A
 * text with two words sharing a code is filed twice under that code, and only that final step
 * removes the repeat.
 */
#include "index/phonetic_index.h"

#include "korrimel/core/phonetic/soundex.h"
#include "korrimel/core/unicode.h"
#include "phonetic/double_metaphone.h"

namespace korrimel::core {
namespace {

using PostingVisitor = std::function<void(TermIdMap::Ids)>;

void visit_ids(const TermIdMap& map, std::string_view key, std::uint64_t hash,
               const PostingVisitor& visit) {
  // A code that is absent calls nothing, while a code filed with an empty list calls `visit` with
  // an empty span.
  if (const auto ids = map.find(key, hash)) visit(*ids);
}

// Either metaphone code of each word in both metaphone maps, then each word's Soundex code. A
// white-space-only text would count as one token, but without ASCII letters it codes to nothing;
// the white-space split of the query's codes therefore gives the same filing.
void visit_code_ids(const PhoneticIndex& index, const QueryKeys& query,
                    const PostingVisitor& visit) {
  for (const QueryKeys::WordCodes& word : query.words) {
    const std::pair<const std::string&, std::uint64_t> codes[] = {
        {word.metaphone_primary, word.metaphone_primary_hash},
        {word.metaphone_alternate, word.metaphone_alternate_hash}};
    // Each query code is looked up in both metaphone maps, so a query word whose primary code is a
    // stored word's alternate code still finds that word.
    for (const auto& [code, hash] : codes) {
      if (code.empty()) continue;
      visit_ids(index.metaphone_primary, code, hash, visit);
      visit_ids(index.metaphone_alternate, code, hash, visit);
    }
  }
  for (const QueryKeys::WordCodes& word : query.words) {
    if (!word.soundex.empty()) visit_ids(index.soundex, word.soundex, word.soundex_hash, visit);
  }
}

PostingVisitor append_to(std::vector<std::uint32_t>& ids) {
  // The visitor holds a reference to `ids`, so it must be used only while that vector lives.
  return [&ids](TermIdMap::Ids list) { ids.insert(ids.end(), list.begin(), list.end()); };
}

}  // namespace

PhoneticIndex new_phonetic_index() { return PhoneticIndex{}; }

std::uint32_t insert_phonetic_term(PhoneticIndex& index, std::string_view text) {
  const auto id = static_cast<std::uint32_t>(index.terms.size());
  file_phonetic_term(index, id, text);
  index.terms.push_back(text);
  return id;
}

void file_phonetic_term(PhoneticIndex& index, std::uint32_t id, std::string_view text) {
  for (std::string_view word : split_white_space(text)) {
    const DoubleMetaphoneCode code = encode_double_metaphone(word);
    if (!code.primary.empty()) append_term_id(index.metaphone_primary, code.primary, id);
    // An alternate equal to the primary is left out, so a word is not filed twice under one code;
    // QueryKeys clears such an alternate the same way.
    if (!code.alternate.empty() && code.alternate != code.primary) {
      append_term_id(index.metaphone_alternate, code.alternate, id);
    }
    const std::string soundex = soundex_code(word);
    if (!soundex.empty()) append_term_id(index.soundex, soundex, id);
  }
}

std::vector<std::uint32_t> search_phonetic_index(const PhoneticIndex& index,
                                                 std::string_view query) {
  std::vector<std::uint32_t> ids;
  visit_phonetic_postings(index, query, append_to(ids));
  sort_unique_ids(ids);
  return ids;
}

void visit_phonetic_postings(const PhoneticIndex& index, std::string_view query,
                             const PostingVisitor& visit) {
  // Builds a whole QueryKeys, including trigrams and Levenshtein state, although only the word
  // codes are read here.
  visit_code_ids(index, QueryKeys(query), visit);
}

void visit_phonetic_postings(const PhoneticIndex& index, const QueryKeys& query,
                             const PostingVisitor& visit) {
  visit_code_ids(index, query, visit);
}

}  // namespace korrimel::core
