#include "korrimel/core/scoring/abstention.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/similarity/damerau_levenshtein.h"
#include "korrimel/core/similarity/feature_vector.h"
#include "scoring/weak_evidence_words.h"

namespace korrimel::core {
namespace {

FeatureVector features(double exact, double initialism) {
  FeatureVector f;
  f.exact = exact;
  f.initialism = initialism;
  return f;
}

AbstentionParams params(bool enabled, bool require_tokens, bool reject_mismatch) {
  return AbstentionParams{enabled, require_tokens, reject_mismatch, 0.8};
}

struct GateCase {
  const char* query;
  const char* text;
  FeatureVector f;
  bool has_alias;
  AbstentionParams params;
  bool keep;
};

TEST(PassesAbstention, Table) {
  const AbstentionParams on = AbstentionParams{};
  const GateCase cases[] = {
      // Step 1: a disabled gate or an exact feature keeps anything.
      {"phase 3", "phase 2", features(0, 0), false, params(false, true, true), true},
      {"phase 3", "phase 2", features(1.0, 0), false, on, true},
      // Step 2: byte equality.
      {"the company", "the company", features(0, 0), false, on, true},
      // Step 3: an alias with a meaningful token in common passes before the guards.
      {"acme 3", "acme 4", features(0, 0), true, on, true},
      {"acme 3", "acme 4", features(0, 0), false, on, false},
      // Step 4: initialism shapes.
      {"ibm", "international business machines", features(0, 1.0), false, on, true},
      {"i b m", "international business machines", features(0, 1.0), false, on, true},
      {"ibm 2", "international business machines", features(0, 1.0), false, on, true},
      {"ibm xxxx", "international business machines", features(0, 1.0), false, on, true},
      {"co", "central oregon", features(0, 1.0), false, on, false},
      {"ibm", "international business machines", features(0, 0.0), false, on, false},
      {"abcdefghijklm", "a b c", features(0, 1.0), false, on, false},  // 13 bytes
      {"ib m", "international business machines", features(0, 1.0), false, on, false},
      // Step 5: mismatch guards reject when asked to.
      {"route 66a", "route 66b", features(0, 0), false, on, false},
      {"route 66a", "route 66b", features(0, 0), false, params(true, false, true), false},
      {"phase 3 acme", "phase 2 acme", features(0, 0), false, on, false},
      {"phase 3 acme", "phase 2 acme", features(0, 0), false, params(true, true, false), true},
      // Step 6: token evidence.
      {"smith", "smyth", features(0, 0), false, on, true},
      {"the company 2020", "the company 2020 inc", features(0, 0), false, on, false},
      {"foo", "bar", features(0, 0), false, params(true, false, true), true},
      {"foo", "bar", features(0, 0), false, on, false},
  };
  for (const GateCase& c : cases) {
    EXPECT_EQ(passes_abstention(c.query, c.text, c.f, c.has_alias, c.params), c.keep)
        << c.query << " / " << c.text;
  }
}

// A number is a token of ASCII digits only: signs, points, letters and other scripts' digits
// keep a token.
TEST(MeaningfulTokens, DropsNumbersFillersAndWeakWords) {
  struct Case {
    std::string_view text;
    std::vector<std::string_view> kept;
  };
  const std::vector<Case> cases = {
      {.text = "the acme holdings 2020 xxxx", .kept = {"acme"}},
      {.text = "2a xxx acme", .kept = {"2a", "xxx", "acme"}},
      {.text = "", .kept = {}},
      {.text = "0 007 +12 -3 1.5 .5 a2024 2024a",
       .kept = {"+12", "-3", "1.5", ".5", "a2024", "2024a"}},
      {.text = "\u0661\u0662 \uff11\uff12 12", .kept = {"\u0661\u0662", "\uff11\uff12"}},
  };
  for (const Case& c : cases) EXPECT_EQ(meaningful_tokens(c.text), c.kept) << c.text;
}

TEST(MeaningfulTokenMatch, Table) {
  struct Case {
    const char* a;
    const char* b;
    double threshold;
    bool match;
  };
  const Case cases[] = {
      {"acme holdings", "acme corp", 0.8, true},
      {"acme", "acmes", 0.8, true},
      {"abc", "abd", 0.0, false},  // too short for the prefix and fuzzy tests
      {"abc", "abc", 0.8, true},
      {"smith", "smyth", 0.8, true},  // 1 - 1/5 = 0.8 meets the threshold
      {"smith", "smyth", 0.81, false},
      {"the company", "company", 0.0, false},  // no meaningful token on the first side
      {"acme", "the inc", 0.0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(meaningful_token_match(c.a, c.b, c.threshold), c.match) << c.a << " / " << c.b;
  }
}

// The token test settles most pairs by their Levenshtein distance; over random tokens (many
// transpositions, some non-ASCII) it must agree with the Damerau-Levenshtein similarity itself.
TEST(MeaningfulTokenMatch, AgreesWithDamerauSimilarityOnRandomTokens) {
  const std::vector<std::string_view> letters = {"a", "b", "r", "t", "\u00e9"};
  std::mt19937_64 rng(20261214);
  auto random_token = [&](std::size_t length) {
    std::string token;
    for (std::size_t i = 0; i < length; ++i) token += letters[rng() % letters.size()];
    return token;
  };
  const double thresholds[] = {0.0, 0.5, 0.6, 2.0 / 3.0, 0.7, 0.75, 0.8, 0.85, 1.0};
  for (int round = 0; round < 4000; ++round) {
    const std::string x = random_token(4 + rng() % 6);
    std::string y = x;
    if (round % 4 == 0) {
      y = random_token(2 + rng() % 9);
    } else {
      for (int edits = 1 + round % 4; edits > 0 && y.size() > 1; --edits) {
        const std::size_t at = rng() % (y.size() - 1);
        if (rng() % 2)
          std::swap(y[at], y[at + 1]);
        else
          y.erase(at, 1);
      }
    }
    const std::vector<std::string_view> xs = meaningful_tokens(x);
    const std::vector<std::string_view> ys = meaningful_tokens(y);
    if (xs.size() != 1 || ys.size() != 1) continue;  // a filler or a broken character
    for (double threshold : thresholds) {
      const bool expected =
          x == y || (std::min(x.size(), y.size()) >= 4 && (x.starts_with(y) || y.starts_with(x))) ||
          (std::max(x.size(), y.size()) >= 4 && damerau_levenshtein_similarity(x, y) >= threshold);
      ASSERT_EQ(meaningful_token_match(x, y, threshold), expected)
          << x << " / " << y << " at " << threshold;
    }
  }
}

TEST(WeakEvidenceWords, EveryWordAndNothingElse) {
  for (std::string_view word : WEAK_EVIDENCE_WORDS)
    EXPECT_TRUE(is_weak_evidence_word(word)) << word;
  for (std::string_view other : {"", "Inc", "corporations", "b", "internationals", "acme"}) {
    EXPECT_FALSE(is_weak_evidence_word(other)) << other;
  }
}

TEST(FillerTokens, Table) {
  EXPECT_TRUE(is_filler_token("xxxx"));
  EXPECT_TRUE(is_filler_token("ZZZZZ"));
  EXPECT_FALSE(is_filler_token("xxx"));
  EXPECT_FALSE(is_filler_token("xXxX"));
  EXPECT_FALSE(is_filler_token("1111"));
  EXPECT_FALSE(is_filler_token("----"));
}

// Numbers and filler are left out before the tokens are read: one token left spells an
// initialism by its length unless it is a weak word; two or more must all be single letters.
TEST(SpellsInitialism, Table) {
  const struct {
    std::string_view text;
    bool spells;
  } cases[] = {
      {"qv", true},
      {"quorvel", true},
      {"q", false},
      {"quorvelantine", false},  // thirteen letters
      {"the", false},
      {"q v", true},
      {"q v z", true},
      {"q vz", false},
      {"qv 42", true},
      {"42 q", false},
      {"qv xxxx", true},
      {"xxxx q v", true},
      {"q 42 v", true},
      {"", false},
      {"42 7", false},
      {" \t q\xC2\xA0v ", true},  // white space other than the space bar splits too
  };
  for (const auto& c : cases) EXPECT_EQ(spells_initialism(c.text), c.spells) << c.text;
}

}  // namespace
}  // namespace korrimel::core
