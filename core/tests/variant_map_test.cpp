#include "pipeline/variant_map.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "korrimel/core/hash.h"

namespace korrimel::core {
namespace {

using Candidates = std::vector<Candidate>;

std::uint64_t same_hash(std::string_view) { return 42; }
// Two hashes for the whole key set: half the keys share one, half the other.
std::uint64_t parity_hash(std::string_view key) { return key.size() % 2 == 0 ? 7 : 7 + 64; }

// Texts 0..3: values; 4: an alias; 5: a second copy of value 0's text.
std::shared_ptr<const SourceTexts> texts() {
  auto t = std::make_shared<SourceTexts>();
  for (const char* text : {"acme", "beta", "gamma", "delta", "acme inc", "acme"}) t->add(text);
  return t;
}

constexpr std::uint32_t NONE = StoredCandidate::NO_ALIAS;
constexpr std::uint32_t KEY = StoredCandidate::KEY_ALIAS;

// Every key of `keys` with candidates of its own, one of them filed twice, in one sorted run.
VariantMap make(const std::vector<std::string>& keys, KeyHash hash,
                const std::shared_ptr<const SourceTexts>& shared) {
  std::vector<KeyedCandidate> filings;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const std::uint32_t value = std::uint32_t(k % 4);
    filings.push_back({hash(keys[k]), keys[k], {value, NONE}});
    filings.push_back({hash(keys[k]), keys[k], {value, KEY}});
    filings.push_back({hash(keys[k]), keys[k], {value, NONE}});  // a repeat
  }
  VariantMap::sort_filings(filings, *shared);
  const std::span<const KeyedCandidate> run(filings);
  return VariantMap::from_sorted_runs(std::span(&run, 1), shared, hash);
}

const char* const VALUES[] = {"acme", "beta", "gamma", "delta"};

TEST(VariantMap, CollidingHashesNeverAnswerAnotherKey) {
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
    for (std::string_view absent : {"k", "k0123", "y", "k1", "a longer ke"}) {
      EXPECT_TRUE(map.find(absent).empty()) << absent;
    }
  }
}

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
  EXPECT_TRUE(VariantMap().find("a").empty());
}

}  // namespace
}  // namespace korrimel::core
