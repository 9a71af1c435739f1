/*
 * Tests the candidate search that merges hits from the value tree, trigram, phonetic, initialism
 * and alias indexes into one ranked list. `build` and `search` make a pipeline from plain entries
 * with default settings and cap the list per call, and the tests then check merging, alias choice,
 * ordering, source modes and cutting. `reference_search` redoes every step with ordered maps and
 * one stable sort, and a randomized test requires the real search to match it across modes and
 * cuts. A last test checks that each field of the order key outranks the value id.
 */
#include "pipeline/fuzzy_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "index/alias_index.h"
#include "index/initialism_index.h"
#include "index/phonetic_index.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/initialism.h"
#include "korrimel/core/similarity/damerau_levenshtein.h"
#include "pipeline/pipeline_state.h"

namespace korrimel::core {
namespace {

// The checked settings are dereferenced without a test, so empty settings must pass
// `check_pipeline_settings` here.
PipelineState build(std::vector<PipelineEntry> entries) {
  return build_pipeline_state(std::move(entries), *check_pipeline_settings({}));
}

// Works on a copy of the pipeline's query parameters, so changing the cap (100 unless given) never
// alters the pipeline itself.
std::vector<FuzzyCandidate> search(const PipelineState& pipeline, std::string_view query,
                                   std::uint64_t max_candidates = 100) {
  QueryParams params = pipeline.query;
  params.max_candidates = max_candidates;
  return search_candidates(pipeline.index, query, params);
}

// Keeps the result order, so comparing these lists checks ranking as well as membership.
std::vector<std::uint32_t> ids_of(const std::vector<FuzzyCandidate>& candidates) {
  std::vector<std::uint32_t> ids;
  for (const FuzzyCandidate& c : candidates) ids.push_back(c.value_id);
  return ids;
}

TEST(SearchCandidates, NothingFoundGivesNothing) {
  // "7777" shares nothing with "paris", so no index, alias index included, reports a hit.
  EXPECT_TRUE(search(build({{"Paris", {}}}), "7777").empty());
}

TEST(SearchCandidates, ValueAndAliasHitsMergeIntoOneCandidate) {
  // The candidates view their values in the index: it is kept while they are read.
  const PipelineState pipeline = build({{"Paris", {"Paree"}}});
  // "parus" is one edit from the folded term "paris" and also reaches the alias "paree", and both
  // hits fold into the single candidate of value 0.
  const auto found = search(pipeline, "parus");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].term, "paris");
  EXPECT_EQ(found[0].alias, "paree");
  EXPECT_TRUE(found[0].bk_tree_hit);
  EXPECT_TRUE(found[0].alias_hit);
}

TEST(SearchCandidates, BestAliasPrefersTheInitialismThenSimilarityThenFirstText) {
  // 'gvx' is more similar to 'gvf', but only 'green valley farms' spells it.
  const auto spelled =
      search(build({{"Green Valley Farms Inc", {"gvx", "Green Valley Farms"}}}), "gvf");
  ASSERT_FALSE(spelled.empty());
  EXPECT_EQ(spelled[0].alias, "green valley farms");
  // Equal relation and similarity: the alias that sorts first stays, whatever the input order.
  const auto tied = search(build({{"Paris", {"pariy", "parix"}}}), "pariz");
  ASSERT_EQ(tied.size(), 1u);
  EXPECT_EQ(tied[0].alias, "parix");
  // Higher similarity wins at equal relation.
  const auto closer = search(build({{"Paris", {"parxyz", "parix"}}}), "pariz");
  ASSERT_EQ(closer.size(), 1u);
  EXPECT_EQ(closer[0].alias, "parix");
}

TEST(SearchCandidates, ExactTermBeforeExactAliasBeforeOtherHits) {
  const PipelineState pipeline = build({{"Alphas", {}}, {"Beta", {"alpha"}}, {"Alpha", {}}});
  const auto found = search(pipeline, "alpha");
  ASSERT_GE(found.size(), 3u);
  // Value 2 folds to exactly "alpha", value 1 has "alpha" as an exact alias, and value 0 is only
  // one edit away, which gives the order 2, 1, 0; with a cap of 1 only the head of that order is
  // left.
  EXPECT_EQ(ids_of(found), (std::vector<std::uint32_t>{2, 1, 0}));
  EXPECT_EQ(ids_of(search(pipeline, "alpha", 1)), (std::vector<std::uint32_t>{2}));
}

TEST(SearchCandidates, IndistinguishableCandidatesComeByValueId) {
  // All three fold to "paris", so their keys differ only in value id and the ids come out
  // ascending.
  const auto found = search(build({{"Paris", {}}, {"PARIS", {}}, {"paris", {}}}), "pariz");
  EXPECT_EQ(ids_of(found), (std::vector<std::uint32_t>{0, 1, 2}));
}

TEST(SearchCandidates, SourceModesKeepAliasHits) {
  PipelineState pipeline = build({{"Paris 7777", {}}, {"Other", {"7777"}}});
  // In Union the text hit on "paris 7777" joins value 1's exact alias hit. Intersection needs all
  // four text sources and EditDistanceGate needs a tree hit plus one more, so value 0 drops out
  // while the alias hit stays in every mode.
  EXPECT_EQ(ids_of(search(pipeline, "7777")), (std::vector<std::uint32_t>{1, 0}));
  pipeline.index.mode = CandidateSourceMode::Intersection;
  EXPECT_EQ(ids_of(search(pipeline, "7777")), (std::vector<std::uint32_t>{1}));
  pipeline.index.mode = CandidateSourceMode::EditDistanceGate;
  EXPECT_EQ(ids_of(search(pipeline, "7777")), (std::vector<std::uint32_t>{1}));
}

TEST(SearchCandidates, AliasOfAnUnknownValueIdYieldsNothing) {
  PipelineState pipeline = build({{"Other", {"7777"}}});
  // Points the only alias at value 5 in a one-value index; the candidate must be dropped rather
  // than read past the terms.
  pipeline.index.aliases.value_ids[0] = 5;
  EXPECT_TRUE(search(pipeline, "7777").empty());
}

TEST(SearchCandidates, CutEqualsThePrefixOfTheFullOrder) {
  std::vector<PipelineEntry> entries;
  for (int i = 0; i < 300; ++i) {
    // 300 values reuse 37 middle numbers, which gives many near-ties for the order to break.
    entries.push_back({"harbor " + std::to_string(i % 37) + " trading " + std::to_string(i), {}});
  }
  const PipelineState pipeline = build(std::move(entries));
  const auto all = search(pipeline, "harbor trading", 1000);
  ASSERT_GT(all.size(), 40u);
  const auto first = search(pipeline, "harbor trading", 40);
  // A cap of 40 must give exactly the first 40 of the uncapped list, so cutting early may never
  // change which candidates win or their order.
  EXPECT_EQ(first, std::vector<FuzzyCandidate>(all.begin(), all.begin() + 40));
}

// The search reads the trees' derived shapes to skip work; a pipeline whose trees lack them (a
// snapshot read before they were rebuilt) must give the very same candidates, in the same order.
TEST(SearchCandidates, SameCandidatesWithoutDerivedShapes) {
  std::vector<PipelineEntry> entries;
  // "café" brings in a non-ASCII word, and the formulas mix word pairs, numbers and aliases so
  // that many values share words.
  const char* words[] = {"harbor", "trading", "inc", "gmbh", "nordic", "café", "co", "global"};
  for (int i = 0; i < 400; ++i) {
    std::string value = std::string(words[i % 8]) + " " + words[(i * 5 + 1) % 8];
    if (i % 3 == 0) value += " " + std::to_string(i % 11);
    std::vector<std::string> aliases;
    if (i % 7 == 0) aliases.push_back(std::string(words[(i + 3) % 8]) + " " + words[i % 5]);
    entries.push_back({value, aliases});
  }
  const PipelineState shaped = build(entries);
  // One shape per node: the shaped build carries them all.
  ASSERT_EQ(shaped.index.bk_tree.shapes.size(), shaped.index.bk_tree.nodes.size());
  PipelineState bare = build(entries);
  // Both trees lose their shapes, the value tree and the alias tree.
  bare.index.bk_tree.shapes.clear();
  bare.index.aliases.bk_tree.shapes.clear();
  for (const char* query : {"harbor inc", "harbour trading", "cafe nordic", "global co 3",
                            "nordic café", "gmbh", "inc", "x", "trading trading 7"}) {
    EXPECT_EQ(search(shaped, query, 1000), search(bare, query, 1000)) << query;
  }
}

// The search as its steps read, with ordered maps and one stable sort of every candidate: the
// yardstick for the faster search.
std::vector<FuzzyCandidate> reference_search(const CompositeIndex& index, std::string_view query,
                                             const QueryParams& params) {
  // Ordered maps keyed by value id keep every later loop in ascending id order, and the sets
  // record which source hit each id.
  std::map<std::uint32_t, std::uint32_t> distance;
  std::map<std::uint32_t, double> trigram;
  std::map<std::uint32_t, std::pair<std::string, double>> best_alias;
  std::set<std::uint32_t> bk, tri, phonetic, initialism, alias;
  for (auto [id, d] : bk_tree_find(index.bk_tree, query, params.max_edit_distance)) {
    distance[id] = d;
    bk.insert(id);
  }
  for (auto [id, sim] : trigram_search(index.trigram, query, params.min_trigram_similarity)) {
    trigram[id] = sim;
    tri.insert(id);
  }
  for (std::uint32_t id : search_phonetic_index(index.phonetic, query)) phonetic.insert(id);
  for (std::uint32_t id : search_initialism_index(index.initialism, query)) initialism.insert(id);
  // Keeps one alias per value: the first hit seen, replaced only by a higher initialism relation,
  // or by a strictly greater similarity at an equal relation, so ties keep the earlier hit.
  for (const AliasHit& hit : search_alias_index(index.aliases, query, params.max_edit_distance,
                                                params.min_trigram_similarity)) {
    alias.insert(hit.value_id);
    const double sim = damerau_levenshtein_similarity(query, hit.alias);
    auto found = best_alias.find(hit.value_id);
    if (found == best_alias.end()) {
      best_alias[hit.value_id] = {hit.alias, sim};
      continue;
    }
    const auto r_new = initialism_relation(query, hit.alias);
    const auto r_old = initialism_relation(query, found->second.first);
    if (r_new > r_old || (r_new == r_old && sim > found->second.second)) {
      found->second = {hit.alias, sim};
    }
  }
  std::set<std::uint32_t> ids;
  auto all_four = [&](std::uint32_t id) {
    return bk.count(id) && tri.count(id) && phonetic.count(id) && initialism.count(id);
  };
  // An id found by several sources is met more than once; the set holds it once. `gated` means a
  // tree hit plus at least one of trigram, phonetic or initialism.
  for (const auto* source : {&bk, &tri, &phonetic, &initialism}) {
    for (std::uint32_t id : *source) {
      const bool gated =
          bk.count(id) && (tri.count(id) || phonetic.count(id) || initialism.count(id));
      if (index.mode == CandidateSourceMode::Union ||
          (index.mode == CandidateSourceMode::Intersection && all_four(id)) ||
          (index.mode == CandidateSourceMode::EditDistanceGate && gated)) {
        ids.insert(id);
      }
    }
  }
  // Alias hits join in every mode, outside the mode filter.
  ids.insert(alias.begin(), alias.end());
  std::vector<FuzzyCandidate> candidates;
  for (std::uint32_t id : ids) {
    // Ids past the value tree's node count have no term and are skipped.
    if (id >= index.bk_tree.nodes.size()) continue;
    FuzzyCandidate c;
    c.term = index.bk_tree.terms[id];
    if (best_alias.count(id)) c.alias = best_alias[id].first;
    c.value_id = id;
    c.bk_tree_hit = bk.count(id);
    c.trigram_hit = tri.count(id);
    c.phonetic_hit = phonetic.count(id);
    c.initialism_hit = initialism.count(id);
    c.alias_hit = alias.count(id);
    candidates.push_back(c);
  }
  // Values a source did not give fall back to 0.0 similarity and UINT32_MAX distance; `hit_count`
  // sums the five flags, so it runs from 0 to 5.
  auto key = [&](const FuzzyCandidate& c) {
    FuzzyOrderKey k;
    k.term_is_query = c.term == query;
    k.alias_is_query = c.alias && *c.alias == query;
    k.alias_hit = c.alias_hit;
    k.alias_similarity = best_alias.count(c.value_id) ? best_alias[c.value_id].second : 0.0;
    k.trigram_similarity = trigram.count(c.value_id) ? trigram[c.value_id] : 0.0;
    k.edit_distance = distance.count(c.value_id) ? distance[c.value_id] : UINT32_MAX;
    k.hit_count = std::uint8_t(c.bk_tree_hit + c.trigram_hit + c.phonetic_hit + c.initialism_hit +
                               c.alias_hit);
    k.value_id = c.value_id;
    return k;
  };
  // The vector is already in id order, so the stable sort leaves candidates that `candidate_order`
  // cannot tell apart in id order before the cut.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](const auto& a, const auto& b) { return candidate_order(key(a), key(b)); });
  if (candidates.size() > params.max_candidates) candidates.resize(params.max_candidates);
  return candidates;
}

// Random vocabularies with shared legal suffixes, common words, repeated texts and aliases, so
// that many candidates are found only by their sound, and cuts both below and above the number
// of candidates found by text.
TEST(SearchCandidates, AgreesWithTheStepByStepSearch) {
  // A fixed seed keeps the vocabulary, duplicates and queries the same on every run.
  std::mt19937 rng(5);
  const std::vector<std::string> syllables = {"ka", "lo", "mer", "vin", "sa", "tor", "dé", "bri"};
  const std::vector<std::string> tails = {"inc", "llc", "group", "co", "gmbh"};
  auto word = [&] {
    std::string w;
    for (int i = 0, n = 1 + int(rng() % 3); i < n; ++i) w += syllables[rng() % syllables.size()];
    return w;
  };
  std::vector<PipelineEntry> entries;
  for (int i = 0; i < 700; ++i) {
    // After the first eleven entries, about one in twenty copies an earlier entry, so identical
    // texts with different ids occur.
    if (i > 10 && rng() % 20 == 0) {
      entries.push_back(entries[rng() % entries.size()]);
      continue;
    }
    std::string value = word() + " " + word() + " " + tails[rng() % tails.size()];
    std::vector<std::string> aliases;
    if (rng() % 4 == 0) aliases.push_back(word() + " " + word());
    entries.push_back({value, aliases});
  }
  PipelineState pipeline = build(entries);
  std::vector<std::string> queries = {"group", "inc", "kalo", "x"};
  for (int q = 0; q < 40; ++q) {
    std::string text = entries[rng() % entries.size()].value;
    // Every even-numbered query has one byte replaced by 'q', so it sits near a stored value
    // instead of equal to it.
    if (q % 2 == 0) text[rng() % text.size()] = 'q';
    queries.push_back(fold(text));
    queries.push_back(fold(word() + " " + tails[rng() % tails.size()]));
  }
  for (CandidateSourceMode mode : {CandidateSourceMode::Union, CandidateSourceMode::Intersection,
                                   CandidateSourceMode::EditDistanceGate}) {
    pipeline.index.mode = mode;
    // 1 and 7 cut below the number found, and 100000 lies above any count here.
    for (std::uint64_t cut : {1u, 7u, 100u, 100000u}) {
      QueryParams params = pipeline.query;
      params.max_candidates = cut;
      for (const std::string& query : queries) {
        ASSERT_EQ(search_candidates(pipeline.index, query, params),
                  reference_search(pipeline.index, query, params))
            << query << " cut " << cut << " mode " << int(mode);
      }
    }
  }
  // Phonetic lists out of id order (a snapshot may carry them so) give the same candidates.
  pipeline.index.mode = CandidateSourceMode::Union;
  TermIdMap reversed;
  // Rebuilds the soundex map with each id list reversed, keeping its keys.
  for (const TermIdMap::Entry entry : pipeline.index.phonetic.soundex) {
    reversed.assign(entry.key, std::vector<std::uint32_t>(entry.ids.rbegin(), entry.ids.rend()));
  }
  pipeline.index.phonetic.soundex = std::move(reversed);
  for (const std::string& query : queries) {
    ASSERT_EQ(search_candidates(pipeline.index, query, pipeline.query),
              reference_search(pipeline.index, query, pipeline.query))
        << query;
  }
}

// `base` and `later` differ only in value id, so the lower id goes first.
TEST(CandidateOrder, KeysDecideInTurn) {
  FuzzyOrderKey base;
  base.value_id = 1;
  FuzzyOrderKey later = base;
  later.value_id = 2;
  EXPECT_TRUE(candidate_order(base, later));
  // Setting one field on `later` must put it strictly ahead of `base` despite its higher id, so
  // that field alone outranks the id.
  auto better = [&](auto change) {
    FuzzyOrderKey b = later;
    change(b);
    return candidate_order(b, base) && !candidate_order(base, b);
  };
  EXPECT_TRUE(better([](FuzzyOrderKey& k) { k.term_is_query = true; }));
  EXPECT_TRUE(better([](FuzzyOrderKey& k) { k.alias_is_query = true; }));
  EXPECT_TRUE(better([](FuzzyOrderKey& k) { k.alias_hit = true; }));
  EXPECT_TRUE(better([](FuzzyOrderKey& k) { k.alias_similarity = 0.5; }));
  EXPECT_TRUE(better([](FuzzyOrderKey& k) { k.trigram_similarity = 0.5; }));
  EXPECT_TRUE(better([](FuzzyOrderKey& k) { k.edit_distance = 3; }));
  EXPECT_TRUE(better([](FuzzyOrderKey& k) { k.hit_count = 2; }));
  // A NaN similarity decides nothing: the id does.
  FuzzyOrderKey nan_key = later;
  // Every comparison with NaN is false, so the similarity cannot decide and the ids 1 and 2 do.
  nan_key.alias_similarity = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(candidate_order(base, nan_key));
}

}  // namespace
}  // namespace korrimel::core
