// The keys of a query made once answer every index search as the query's own text does.
#include "index/query_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "index/edit_and_trigram_search.h"
#include "index/initialism_index.h"
#include "index/phonetic_index.h"
#include "korrimel/core/hash.h"
#include "korrimel/core/normalize/initialism.h"
#include "korrimel/core/phonetic/soundex.h"
#include "korrimel/core/similarity/feature_scorer.h"
#include "korrimel/core/unicode.h"
#include "phonetic/double_metaphone.h"

namespace korrimel::core {
namespace {

// A QueryKeys made from a text holds what each index helper computes from that text: trigrams, a
// hash, acronym keys with one hash per key in the same order, and for each whitespace word its
// metaphone and soundex codes with their hashes.
TEST(QueryKeys, HoldTheKeysOfTheText) {
  for (const char* text : {"green valley farms", "", "  ", "o'neil & sons", "z\u00fcrich 42"}) {
    SCOPED_TRACE(text);
    const QueryKeys keys(text);
    EXPECT_EQ(keys.text, text);
    EXPECT_EQ(keys.trigrams, byte_trigrams(text));
    EXPECT_EQ(keys.text_hash, hash_bytes(text));
    EXPECT_EQ(keys.acronyms, acronym_keys(text));
    ASSERT_EQ(keys.acronym_hashes.size(), keys.acronyms.size());
    for (std::size_t i = 0; i < keys.acronyms.size(); ++i)
      EXPECT_EQ(keys.acronym_hashes[i], hash_bytes(keys.acronyms[i]));
    const std::vector<std::string_view> words = split_white_space(text);
    ASSERT_EQ(keys.words.size(), words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
      const DoubleMetaphoneCode code = encode_double_metaphone(words[i]);
      EXPECT_EQ(keys.words[i].metaphone_primary, code.primary);
      // The alternate is kept empty when it equals the primary, matching the plain lookup below,
      // which tries an alternate only when it differs.
      EXPECT_EQ(keys.words[i].metaphone_alternate,
                code.alternate == code.primary ? "" : code.alternate);
      EXPECT_EQ(keys.words[i].soundex, soundex_code(words[i]));
      EXPECT_EQ(keys.words[i].metaphone_primary_hash, hash_bytes(keys.words[i].metaphone_primary));
      EXPECT_EQ(keys.words[i].metaphone_alternate_hash,
                hash_bytes(keys.words[i].metaphone_alternate));
      EXPECT_EQ(keys.words[i].soundex_hash, hash_bytes(keys.words[i].soundex));
    }
    // The stored matcher is probed with one word and must give CachedLevenshtein's distance.
    EXPECT_EQ(keys.levenshtein.distance(std::string_view("green")),
              CachedLevenshtein(text).distance(std::string_view("green")));
  }
}

// The keys and the feature scorer of one query share its acronym keys, whichever is made first:
// either made from the other's holds what it holds made alone.
TEST(QueryKeys, ShareAcronymKeysWithTheFeatureScorer) {
  for (const char* text :
       {"green valley farms", "", "gvf", "new york city", "x100 k9", "\u00e9cole"}) {
    SCOPED_TRACE(text);
    const FeatureScorer features(text);
    EXPECT_EQ(features.acronym_keys(), acronym_keys(text));
    const QueryKeys fresh(text);
    // The acronym keys are computed once by the scorer and handed to the keys, and the keys'
    // acronyms are then handed to a second scorer; each must match the one made alone.
    const QueryKeys shared(text, features.acronym_keys());
    EXPECT_EQ(shared.acronyms, fresh.acronyms);
    EXPECT_EQ(shared.acronym_hashes, fresh.acronym_hashes);
    EXPECT_EQ(shared.trigrams, fresh.trigrams);
    EXPECT_EQ(shared.text_hash, fresh.text_hash);
    const FeatureScorer from_keys(text, fresh.acronyms);
    for (const char* candidate : {"gvf", "green valley farms", "nyc", "ecole", ""}) {
      EXPECT_EQ(from_keys.features(candidate), features.features(candidate)) << candidate;
    }
  }
}

// Random vocabularies and queries: each search through the keys finds what a plain reading of
// the index finds for the text: the postings of every word's codes looked up one by one, in the
// same order; the ids filed under its acronym keys; the tree's walk and the trigram search.
TEST(QueryKeys, SearchesFindWhatTheTextFinds) {
  std::mt19937 rng(5);
  const std::vector<std::string> words = {
      "green", "grean", "valley", "vally",     "farms",   "smith", "smyth", "and",
      "sons",  "new",   "york",   "catherine", "kathryn", "42",    "x100",  "\u00e9cole"};
  // Joins 1 to most vocabulary words with single spaces.
  auto text = [&](int most) {
    std::string s;
    for (int n = 1 + int(rng() % most); n > 0; --n)
      s += (s.empty() ? "" : " ") + words[rng() % words.size()];
    return s;
  };
  for (int round = 0; round < 4; ++round) {
    BkTree tree;
    TrigramIndex trigrams;
    PhoneticIndex phonetic;
    InitialismIndex initialism;
    // There are 200 terms drawn from 16 words, so the indexes hold repeated and near-spelled
    // terms.
    for (int i = 0; i < 200; ++i) {
      const std::string t = text(4);
      bk_tree_insert(tree, t);
      trigram_insert(trigrams, t);
      insert_phonetic_term(phonetic, t);
      insert_initialism_term(initialism, t);
    }
    // Called after the last insert and before any search.
    trigram_rebuild_derived(trigrams);
    for (int q = 0; q < 40; ++q) {
      // Every fifth query is gvf, the initials of green valley farms, so the initialism index is
      // searched with a known acronym.
      const std::string query = q % 5 == 0 ? "gvf" : text(3);
      SCOPED_TRACE(query);
      const QueryKeys keys(query);
      std::vector<std::uint32_t> visited, expected;
      // Ids are appended in the order the visitor reports them, so both order and duplicates are
      // compared.
      visit_phonetic_postings(phonetic, keys, [&](TermIdMap::Ids ids) {
        visited.insert(visited.end(), ids.begin(), ids.end());
      });
      // This is the plain reading of the index. For each word, the primary code and then any
      // differing alternate are each looked up in the primary map and then the alternate map, and
      // empty codes are skipped. Only after every word is done is each word's soundex code looked
      // up.
      for (std::string_view word : split_white_space(query)) {
        const DoubleMetaphoneCode code = encode_double_metaphone(word);
        std::vector<std::string> codes = {code.primary};
        if (code.alternate != code.primary) codes.push_back(code.alternate);
        for (const std::string& c : codes) {
          if (c.empty()) continue;
          collect_term_ids(phonetic.metaphone_primary, c, expected);
          collect_term_ids(phonetic.metaphone_alternate, c, expected);
        }
      }
      for (std::string_view word : split_white_space(query)) {
        collect_term_ids(phonetic.soundex, soundex_code(word), expected);
      }
      EXPECT_EQ(visited, expected);
      std::vector<std::uint32_t> spelled;
      for (const std::string& key : acronym_keys(query)) {
        collect_term_ids(initialism.variants, key, spelled);
      }
      // The spelled ids are sorted and deduplicated, and both search overloads, taking the acronym
      // list or the keys, must return exactly that.
      sort_unique_ids(spelled);
      EXPECT_EQ(search_initialism_index(initialism, keys.acronyms), spelled);
      EXPECT_EQ(search_initialism_index(initialism, keys), spelled);
      // Both sides search with edit distance at most 2 and trigram similarity at least 0.3; the
      // hits are sorted before comparing, since only their contents must match.
      TextSearchHits hits = search_edits_and_trigrams(tree, trigrams, keys, 2, 0.3);
      std::vector<std::pair<std::uint32_t, std::uint32_t>> within = bk_tree_find(tree, query, 2);
      std::vector<std::pair<std::uint32_t, double>> similar = trigram_search(trigrams, query, 0.3);
      for (auto* sorted : {&hits.within_edits, &within}) std::sort(sorted->begin(), sorted->end());
      for (auto* sorted : {&hits.similar, &similar}) std::sort(sorted->begin(), sorted->end());
      EXPECT_EQ(hits.within_edits, within);
      EXPECT_EQ(hits.similar, similar);
    }
  }
}

}  // namespace
}  // namespace korrimel::core
