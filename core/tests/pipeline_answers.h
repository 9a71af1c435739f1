// Helpers for tests that compare two pipelines (a source and its snapshot or copy): a pipeline
// with every kind of entry, field-by-field equality of every stored part, and the answers of
// every index search to a set of queries.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "index/alias_index.h"
#include "index/bk_tree.h"
#include "index/initialism_index.h"
#include "index/phonetic_index.h"
#include "index/trigram.h"
#include "korrimel/core/pipeline/resolve.h"
#include "pipeline/cascade.h"
#include "pipeline/pipeline_state.h"

namespace korrimel::core::testing {

// Values that fill every index: repeats, texts folding alike, initialisms, codes, non-ASCII,
// aliases (one folding to nothing, one equal to its value).
inline PipelineState sample_pipeline() {
  // The pipeline-body tests depend on this list building 11 values and 15 alias terms; changing
  // the entries moves those counts and the node counts written into their expected error texts.
  std::vector<PipelineEntry> entries = {
      {"Green Valley Farms", {"GVF", "Green Valley"}},
      {"New York", {"NYC", "Big Apple", "new york"}},
      {"new york", {}},
      {"São Paulo", {"Sampa", "  "}},
      {"Rupert Smith & Sons Ltd.", {"RSS"}},
      {"ACME-42", {"acme 42", "A-42"}},
      {"Zürich", {"Zuerich"}},
      {"Köln", {"Cologne"}},
      {"???", {"dropped"}},
      {"United States of America", {"USA", "US", "United States"}},
      {"ISO 9001", {}},
      {"Model X100 Pro", {"X-100"}},
  };
  PipelineSettings settings;
  // Setting the optional minimum makes snapshots of this pipeline carry both its tag and its
  // eight-byte value.
  settings.min_raw_score = 0.05;
  return build_pipeline_state(std::move(entries), settings);
}

inline const std::vector<std::string>& sample_queries() {
  // Built once on the first call and returned by reference; the list mixes exact names, typos,
  // initialisms, codes, an empty query, a single letter and texts that join two entries.
  static const std::vector<std::string> queries = {"green valley farms",
                                                   "gvf",
                                                   "new yrok",
                                                   "nyc",
                                                   "sao paulo",
                                                   "sampa",
                                                   "rupert smith",
                                                   "rss",
                                                   "acme 42",
                                                   "a 42",
                                                   "zurich",
                                                   "zuerich",
                                                   "koln",
                                                   "cologne",
                                                   "usa",
                                                   "united",
                                                   "uso",
                                                   "",
                                                   "x",
                                                   "big aple",
                                                   "smith",
                                                   "42",
                                                   "acme",
                                                   "rupert smith and sons",
                                                   "sao paulo 42",
                                                   "x100",
                                                   "9001",
                                                   "iso 09001",
                                                   "model x100",
                                                   "x100 pro"};
  return queries;
}

// Looks each key of a up in b instead of walking both in iteration order, so maps holding the same
// pairs in a different order still match; ASSERT_NE leaves the function on a missing key, so found
// is never dereferenced at end().
template <typename Map>
void expect_same_map(const Map& a, const Map& b, const char* what) {
  EXPECT_EQ(a.size(), b.size()) << what;
  for (const auto& [key, list] : a) {
    auto found = b.find(key);
    ASSERT_NE(found, b.end()) << what;
    EXPECT_EQ(found->second, list) << what;
  }
}

// ValuesMap and TermIdMap take these non-template overloads, which overload resolution prefers
// over the template, and compare with the type's own equality.
inline void expect_same_map(const ValuesMap& a, const ValuesMap& b, const char* what) {
  EXPECT_EQ(a, b) << what;
}

inline void expect_same_map(const TermIdMap& a, const TermIdMap& b, const char* what) {
  EXPECT_EQ(a, b) << what;
}

// Compares bit patterns rather than values, so 0.0 and -0.0 differ and a NaN matches a NaN with
// the same payload, where == treats the zeros as equal and never matches a NaN.
inline void expect_same_bits(double a, double b, const char* what) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b)) << what;
}

inline void expect_same_trigram(const TrigramIndex& a, const TrigramIndex& b) {
  // Counts are compared even though a read rebuilds them, so a rebuild that differs from the build
  // shows up here.
  EXPECT_EQ(a.terms, b.terms);
  EXPECT_EQ(a.counts, b.counts);
  expect_same_map(a.postings, b.postings, "trigram postings");
}

// Compares terms and variants; bitmaps are left out of both this check and the trigram check
// above.
inline void expect_same_initialism(const InitialismIndex& a, const InitialismIndex& b) {
  EXPECT_EQ(a.terms, b.terms);
  expect_same_map(a.variants, b.variants, "initialism variants");
}

// Every stored part and setting, floating-point values bit for bit.
inline void expect_same_pipeline(const PipelineState& a, const PipelineState& b) {
  // BkTree is compared through its operator== inside EXPECT_TRUE, so a failure names the part but
  // prints no contents.
  EXPECT_TRUE(a.index.bk_tree == b.index.bk_tree) << "bk-tree";
  expect_same_trigram(a.index.trigram, b.index.trigram);
  EXPECT_EQ(a.index.phonetic.terms, b.index.phonetic.terms);
  expect_same_map(a.index.phonetic.metaphone_primary, b.index.phonetic.metaphone_primary,
                  "primary");
  expect_same_map(a.index.phonetic.metaphone_alternate, b.index.phonetic.metaphone_alternate,
                  "alternate");
  expect_same_map(a.index.phonetic.soundex, b.index.phonetic.soundex, "soundex");
  expect_same_initialism(a.index.initialism, b.index.initialism);
  const AliasIndex& x = a.index.aliases;
  const AliasIndex& y = b.index.aliases;
  expect_same_map(x.exact, y.exact, "alias exact");
  EXPECT_TRUE(x.bk_tree == y.bk_tree) << "alias bk-tree";
  expect_same_trigram(x.trigram, y.trigram);
  expect_same_initialism(x.initialism, y.initialism);
  EXPECT_EQ(x.value_ids, y.value_ids);
  EXPECT_EQ(x.terms, y.terms);
  EXPECT_EQ(a.index.mode, b.index.mode);
  expect_same_map(a.values, b.values, "values");

  // Query settings: the similarity threshold is a double, so it is compared bit for bit like every
  // other floating-point setting.
  EXPECT_EQ(a.query.max_edit_distance, b.query.max_edit_distance);
  expect_same_bits(a.query.min_trigram_similarity, b.query.min_trigram_similarity, "trigram min");
  EXPECT_EQ(a.query.max_candidates, b.query.max_candidates);
  // The pipeline's own mode is stored apart from the index mode compared above.
  EXPECT_EQ(a.mode, b.mode);
  // Plain records of doubles: equal bytes are equal bit patterns (NaN payloads, -0.0 included).
  EXPECT_EQ(std::memcmp(&a.weights, &b.weights, sizeof(MappingWeights)), 0);
  EXPECT_EQ(a.use_logistic, b.use_logistic);
  EXPECT_EQ(std::memcmp(&a.calibration, &b.calibration, sizeof(LogisticCalibration)), 0);
  EXPECT_EQ(a.include_explanations, b.include_explanations);
  // ASSERT stops here when only one side has a minimum, so the dereference below runs only when
  // both hold a value.
  ASSERT_EQ(a.min_raw_score.has_value(), b.min_raw_score.has_value());
  if (a.min_raw_score) expect_same_bits(*a.min_raw_score, *b.min_raw_score, "min_raw_score");
  EXPECT_EQ(a.abstention.enabled, b.abstention.enabled);
  EXPECT_EQ(a.abstention.require_meaningful_token_evidence,
            b.abstention.require_meaningful_token_evidence);
  EXPECT_EQ(a.abstention.reject_numeric_mismatch, b.abstention.reject_numeric_mismatch);
  expect_same_bits(a.abstention.min_fuzzy_token_similarity, b.abstention.min_fuzzy_token_similarity,
                   "min_fuzzy_token_similarity");
}

// The answers of both pipelines to every query: each query entry, and each index search alone.
inline void expect_same_answers(const PipelineState& a, const PipelineState& b,
                                const std::vector<std::string>& queries) {
  // Each failure names its query through SCOPED_TRACE, since one loop covers all queries.
  for (const std::string& q : queries) {
    SCOPED_TRACE("query '" + q + "'");
    // Explanations are requested so their texts take part in the comparison.
    EXPECT_EQ(resolve_query(a, q, {.top_n = 10, .include_explanations = true}),
              resolve_query(b, q, {.top_n = 10, .include_explanations = true}));
    // The three narrower resolvers run on the same query so that a difference is pinned to one
    // path.
    EXPECT_EQ(resolve_exact(a, q, {.top_n = 10}), resolve_exact(b, q, {.top_n = 10}));
    EXPECT_EQ(resolve_code_tokens(a, q, {.top_n = 10}), resolve_code_tokens(b, q, {.top_n = 10}));
    EXPECT_EQ(resolve_anchor_token_query(a, q, {.top_n = 10}),
              resolve_anchor_token_query(b, q, {.top_n = 10}));
    // Raw tree and trigram results are sorted before comparing, so only the set found matters, not
    // the order a search visits it in; phonetic results already come out in ascending order.
    auto found_a = bk_tree_find(a.index.bk_tree, q, 2);
    auto found_b = bk_tree_find(b.index.bk_tree, q, 2);
    std::sort(found_a.begin(), found_a.end());
    std::sort(found_b.begin(), found_b.end());
    EXPECT_EQ(found_a, found_b);
    auto trigram_a = trigram_search(a.index.trigram, q, 0.2);
    auto trigram_b = trigram_search(b.index.trigram, q, 0.2);
    std::sort(trigram_a.begin(), trigram_a.end());
    std::sort(trigram_b.begin(), trigram_b.end());
    EXPECT_EQ(trigram_a, trigram_b);
    EXPECT_EQ(search_phonetic_index(a.index.phonetic, q),
              search_phonetic_index(b.index.phonetic, q));
    EXPECT_EQ(search_initialism_index(a.index.initialism, q),
              search_initialism_index(b.index.initialism, q));
    EXPECT_EQ(search_alias_index(a.index.aliases, q, 2, 0.3),
              search_alias_index(b.index.aliases, q, 2, 0.3));
  }
}

}  // namespace korrimel::core::testing
