#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "korrimel/core/scoring/abstention.h"
#include "korrimel/core/similarity/feature_scorer.h"

namespace korrimel::core {
namespace {

// The prepared gate must answer exactly as passes_abstention over queries and texts with and
// without numbers, qualifier numbers, codes, initialisms, filler and weak words.
TEST(AbstentionGate, AgreesWithPassesAbstention) {
  const std::vector<std::string> texts = {"acme widgets 2024",
                                          "acme widgets 2023",
                                          "acme widget",
                                          "phase ii",
                                          "phase 2",
                                          "phase 3 tower",
                                          "unit 5",
                                          "unit five",
                                          "ab12cd",
                                          "ab12ce",
                                          "big red box 5 kg",
                                          "big red box 6 kg",
                                          "ibm",
                                          "i b m",
                                          "international business machines",
                                          "gvf",
                                          "green valley farms",
                                          "the company",
                                          "xxxx",
                                          "zelpavin ltd",
                                          "zelpavinn ltd",
                                          "zelpa ltd",
                                          "kalomervin",
                                          "kalomer",
                                          "new york",
                                          "york new",
                                          "a",
                                          "ltd",
                                          "",
                                          "mürren bahn",
                                          "murren bahn",
                                          "route 66",
                                          "route 066 diner"};
  std::vector<AbstentionParams> settings(5);
  settings[1].enabled = false;
  settings[2].reject_numeric_mismatch = false;
  settings[3].require_meaningful_token_evidence = false;
  settings[4].min_fuzzy_token_similarity = 0.5;
  for (const AbstentionParams& params : settings) {
    for (const std::string& query : texts) {
      const AbstentionGate gate(query, params);
      for (const std::string& text : texts) {
        const FeatureVector features = similarity_features(query, text);
        for (bool alias : {false, true}) {
          EXPECT_EQ(gate.passes(text, features, alias),
                    passes_abstention(query, text, features, alias, params))
              << "'" << query << "' / '" << text << "' alias " << alias;
        }
      }
    }
  }
}

// Places of the meaningful tokens; none past the limit or for a text too long for 16-bit places.
TEST(AbstentionGate, MeaningfulTokenPlaces) {
  const auto places = meaningful_token_places("the acme  m\u00fcrren 2020 xxxx co", 8);
  ASSERT_TRUE(places);
  ASSERT_EQ(places->size(), 2u);
  EXPECT_EQ((*places)[0].begin, 4);
  EXPECT_EQ((*places)[0].bytes, 4);
  EXPECT_EQ((*places)[0].scalars, 4);
  EXPECT_EQ((*places)[1].begin, 10);
  EXPECT_EQ((*places)[1].bytes, 7);
  EXPECT_EQ((*places)[1].scalars, 6);
  EXPECT_TRUE(meaningful_token_places("the co 2020", 0).value().empty());
  EXPECT_FALSE(meaningful_token_places("acme corp widgets gadgets", 2));
  EXPECT_TRUE(meaningful_token_places("acme corp widgets", 2));
  EXPECT_FALSE(meaningful_token_places(std::string(70000, 'a'), 8));
}

// Random near-miss texts (transposed, dropped and non-ASCII letters, numbers, weak words) at
// several thresholds: the gate's prepared token test must agree with the plain one. Tokens that
// share their first bytes but no more, begin one another below and at four bytes, or split a
// character in their first four bytes or across the fourth test the pairs passed over by their
// heads; tokens with one non-ASCII letter first or last test the ASCII shortcut of their bits.
TEST(AbstentionGate, AgreesWithPassesAbstentionOnRandomTexts) {
  const std::vector<std::string> words = {
      "kalomer",   "kalomre",    "kalmer",     "zelpa",     "zeplavin", "m\u00fcrren", "murren",
      "bahn",      "the",        "ltd",        "2024",      "abab",     "baba",        "tor",
      "torvin",    "xxxx",       "phase",      "kal",       "kalo",     "kalom",       "tor2",
      "m\u00fc",   "m\u00fcr",   "m\u00fcrre", "ab",        "abc",      "abcd",        "tor\u00e9",
      "tor\u00e8", "tor\u00e9n", "zelp\u00e4", "\u00e4bcd", "+12",      "1.5"};
  std::mt19937_64 rng(11);
  auto text = [&] {
    std::string t;
    for (int w = 1 + int(rng() % 3); w > 0; --w) t += words[rng() % words.size()] + " ";
    if (rng() % 3 == 0 && t.size() > 3) {
      const std::size_t at = rng() % (t.size() - 2);
      std::swap(t[at], t[at + 1]);
    }
    return t;
  };
  // Thresholds that leave a whole number of edits at some lengths sit on the boundary exactly.
  for (double threshold : {0.0, 0.5, 0.6, 2.0 / 3.0, 0.7, 0.75, 0.8, 0.85, 1.0}) {
    AbstentionParams params;
    params.min_fuzzy_token_similarity = threshold;
    for (int round = 0; round < 300; ++round) {
      const std::string query = text();
      const AbstentionGate gate(query, params);
      for (int other = 0; other < 10; ++other) {
        const std::string candidate = text();
        const FeatureVector features = similarity_features(query, candidate);
        const auto places = meaningful_token_places(candidate, 8);
        ASSERT_TRUE(places);
        for (bool alias : {false, true}) {
          const bool expected = passes_abstention(query, candidate, features, alias, params);
          ASSERT_EQ(gate.passes(candidate, features, alias), expected)
              << "'" << query << "' / '" << candidate << "' alias " << alias;
          ASSERT_EQ(gate.passes(candidate, features, alias, *places), expected)
              << "'" << query << "' / '" << candidate << "' alias " << alias << " (places)";
        }
      }
    }
  }
}

}  // namespace
}  // namespace korrimel::core
