/*
 * Tests VariantMap, which stores keys in hash order with candidate lists whose texts are numbers
 * into a shared SourceTexts. Filings of hash, key and stored candidate are ordered by sort_filings
 * and laid out either at once by from_sorted_runs or in parts: each run measured, room made once
 * for the total, runs written at their summed starts, then the directory filled piece by piece;
 * both ways must give equal maps. Forced hash collisions check that find compares key bytes, and
 * candidates with equal texts under different numbers must merge into one, in candidate order.
 */
#include "index/variant_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "korrimel/core/hash.h"

namespace korrimel::core {
namespace {

using Candidates = std::vector<Candidate>;

// Every key collides, so find can only tell keys apart by comparing their bytes.
std::uint64_t same_hash(std::string_view) { return 42; }
// Two hashes for the whole key set: half the keys share one, half the other.
std::uint64_t parity_hash(std::string_view key) { return key.size() % 2 == 0 ? 7 : 7 + 64; }

// Texts 0..3: values; 4: an alias; 5: a second copy of value 0's text.
std::shared_ptr<const SourceTexts> texts() {
  // Text 5 repeats text 0, so two different numbers name the same candidate text.
  auto t = std::make_shared<SourceTexts>();
  for (const char* text : {"acme", "beta", "gamma", "delta", "acme inc", "acme"}) t->add(text);
  return t;
}

// NONE files a value without an alias; KEY gives the key itself as the alias text, as the expected
// lists below show.
constexpr std::uint32_t NONE = StoredCandidate::NO_ALIAS;
constexpr std::uint32_t KEY = StoredCandidate::KEY_ALIAS;

// Every key of `keys` with candidates of its own, one of them filed twice, in one sorted run.
VariantMap make(const std::vector<std::string>& keys, KeyHash hash,
                const std::shared_ptr<const SourceTexts>& shared) {
  // Three filings per key, one a repeat, so each key must list exactly two candidates: the value
  // alone and the value with the key as alias.
  std::vector<KeyedCandidate> filings;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const std::uint32_t value = std::uint32_t(k % 4);
    filings.push_back({hash(keys[k]), keys[k], {value, NONE}});
    filings.push_back({hash(keys[k]), keys[k], {value, KEY}});
    filings.push_back({hash(keys[k]), keys[k], {value, NONE}});  // a repeat
  }
  // Sorting needs the texts because candidate order and repeats depend on text, not on text
  // numbers.
  VariantMap::sort_filings(filings, *shared);
  const std::span<const KeyedCandidate> run(filings);
  return VariantMap::from_sorted_runs(std::span(&run, 1), shared, hash);
}

// Values 0..3 of texts(), indexed by k % 4 as make files them.
const char* const VALUES[] = {"acme", "beta", "gamma", "delta"};

TEST(VariantMap, CollidingHashesNeverAnswerAnotherKey) {
  // The empty key, a case change, a trailing space and keys that are prefixes of one another all
  // share hashes under same_hash and parity_hash.
  const std::vector<std::string> keys = {"k0", "k01", "k012", "x", "", "k0 ", "K0", "a longer key"};
  const auto shared = texts();
  for (KeyHash hash : {&same_hash, &parity_hash, &hash_bytes}) {
    const VariantMap map = make(keys, hash, shared);
    ASSERT_EQ(map.size(), keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
      const std::string value = VALUES[k % 4];
      EXPECT_EQ(map.find(keys[k]).candidates(),
                (Candidates{{value, std::nullopt}, {value, keys[k]}}))
          << "key '" << keys[k] << "'";
    }
    // Each absent probe is a prefix or an extension of a stored key, so a prefix match would
    // answer it.
    for (std::string_view absent : {"k", "k0123", "y", "k1", "a longer ke"}) {
      EXPECT_TRUE(map.find(absent).empty()) << absent;
    }
  }
}

// All six filings share hash 1 and key "k"; (5, 4) and (0, 4) both read as ("acme", "acme inc"),
// and (0, NONE) and (5, NONE) both read as ("acme", none), leaving four candidates.
TEST(VariantMap, ListsComeInCandidateOrderWithoutRepeats) {
  // Value 5 repeats value 0's text: (acme, none) filed twice under different numbers is one
  // candidate; an alias text sorts after the absent alias of the same value.
  const auto shared = texts();
  std::vector<KeyedCandidate> filings = {
      {1, "k", {2, NONE}}, {1, "k", {5, 4}},   {1, "k", {0, NONE}},
      {1, "k", {5, NONE}}, {1, "k", {1, KEY}}, {1, "k", {0, 4}},
  };
  VariantMap::sort_filings(filings, *shared);
  const std::span<const KeyedCandidate> run(filings);
  const VariantMap map = VariantMap::from_sorted_runs(
      std::span(&run, 1), shared, [](std::string_view) { return std::uint64_t(1); });
  EXPECT_EQ(
      map.find("k").candidates(),
      (Candidates{
          {"acme", std::nullopt}, {"acme", "acme inc"}, {"beta", "k"}, {"gamma", std::nullopt}}));
}

// The runs are given in ascending hash order with an empty run between them, and the map
// concatenates them; "c" has the highest hash, so it lands last at position 2.
TEST(VariantMap, RunsLaidOutInOrderMakeOneMap) {
  const auto shared = texts();
  std::vector<KeyedCandidate> low = {{1, "a", {0, NONE}}, {2, "b", {1, NONE}}};
  std::vector<KeyedCandidate> high = {{9, "c", {2, NONE}}};
  const std::vector<std::span<const KeyedCandidate>> runs = {low, {}, high};
  const VariantMap map = VariantMap::from_sorted_runs(runs, shared, [](std::string_view key) {
    return key == "a" ? std::uint64_t(1) : key == "b" ? std::uint64_t(2) : std::uint64_t(9);
  });
  ASSERT_EQ(map.size(), 3u);
  EXPECT_EQ(map.key_at(2), "c");
  EXPECT_EQ(map.find("b").candidates(), (Candidates{{"beta", std::nullopt}}));
  EXPECT_EQ(map.find("c").candidates(), (Candidates{{"gamma", std::nullopt}}));
  // A default map holds no keys, and find on it returns an empty list.
  EXPECT_TRUE(VariantMap().find("a").empty());
}

// For value 3 the aliased candidate (3 - value, key) names text 0 with the key, the same as the
// (0, KEY) filing, so that key lists two candidates rather than three.
TEST(VariantMap, MadeInPartsEqualsMadeAtOnce) {
  // Keys over the whole hash range, split by the hash's top bits into runs; some runs empty.
  const auto shared = texts();
  std::vector<std::string> keys;
  for (int k = 0; k < 700; ++k) keys.push_back("key " + std::to_string(k));
  // Each key with two candidates, one of them filed twice, given out of order.
  std::vector<KeyedCandidate> filings;
  for (const std::string& key : keys) {
    const std::uint32_t value = std::uint32_t(key.size() % 4);
    filings.push_back({hash_bytes(key), key, {3 - value, KEY}});
    filings.push_back({hash_bytes(key), key, {value, NONE}});
  }
  for (const std::string& key : keys) filings.push_back({hash_bytes(key), key, {0, KEY}});
  for (const std::size_t run_count : {1u, 4u, 64u, 4096u}) {
    std::vector<std::vector<KeyedCandidate>> runs(run_count);
    // The top log2(run_count) bits of the hash pick the run; a single run is special-cased because
    // shifting a 64-bit value by 64 is undefined.
    const int shift = 64 - std::countr_zero(run_count);
    for (const KeyedCandidate& filing : filings) {
      runs[run_count == 1 ? 0 : filing.hash >> shift].push_back(filing);
    }
    std::vector<std::span<const KeyedCandidate>> views;
    for (std::vector<KeyedCandidate>& run : runs) {
      VariantMap::sort_filings(run, *shared);
      views.emplace_back(run);
    }
    const VariantMap whole = VariantMap::from_sorted_runs(views, shared, hash_bytes);
    ASSERT_EQ(whole.size(), keys.size());
    for (const std::size_t parts : {1u, 3u, 16u, 1024u}) {
      SCOPED_TRACE(std::to_string(run_count) + " runs, " + std::to_string(parts) + " parts");
      std::vector<RunShape> shapes;
      RunShape total;
      for (std::span<const KeyedCandidate> run : views) {
        shapes.push_back(VariantMap::measure_run(run, *shared));
        total += shapes.back();
      }
      // with_room sizes the map once from the summed shapes, so each run can be written at its own
      // start independently.
      VariantMap map = VariantMap::with_room(total, shared, hash_bytes);
      // Written last run first, as threads may finish in any order.
      std::vector<RunShape> starts(views.size());
      // Each run's start is the sum of the shapes of all earlier runs, a prefix sum.
      for (std::size_t r = 1; r < views.size(); ++r) {
        starts[r] = starts[r - 1];
        starts[r] += shapes[r - 1];
      }
      for (std::size_t r = views.size(); r-- > 0;) map.write_run(views[r], starts[r]);
      // The directory is filled in at most as many parts as it has cells, part by part in reverse,
      // to show parts can be filled in any order.
      const std::size_t cut = std::min(parts, map.directory_cells());
      for (std::size_t part = cut; part-- > 0;) map.fill_directory(part, cut);
      EXPECT_TRUE(map == whole);
      for (const std::string& key : keys) {
        const std::uint32_t value = std::uint32_t(key.size() % 4);
        Candidates expected = {
            {VALUES[value], std::nullopt}, {VALUES[3 - value], key}, {VALUES[0], key}};
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        EXPECT_EQ(map.find(key).candidates(), expected) << key;
      }
      // Keys run from "key 0" to "key 699", so "key 700" is absent.
      EXPECT_TRUE(map.find("key 700").empty());
    }
  }
}

}  // namespace
}  // namespace korrimel::core
