// Pins down every answer of the fuzzy path: one digest over every field of the responses and of
// the candidate lists to random queries, over random vocabularies, candidate source modes and
// query settings. Work that makes the search faster must leave the digest as it is; a change of
// answers made on purpose prints the new digest to record here.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/pipeline/resolve.h"
#include "pipeline/cascade.h"
#include "pipeline/fuzzy_search.h"

namespace korrimel::core {
namespace {

// FNV-1a over a stream of fields, each framed so that no two field lists hash alike by
// concatenation. Not the core's seeded hash: the digest must be the same in every process.
class Digest {
 public:
  // Length first, then bytes, so the fields "ab","c" and "a","bc" hash apart.
  void bytes(std::string_view s) {
    number(s.size());
    for (char c : s) mix(static_cast<unsigned char>(c));
  }
  void number(std::uint64_t v) {
    // Eight bytes, lowest first, so every number takes the same width whatever its size.
    for (int i = 0; i < 8; ++i) mix(static_cast<unsigned char>(v >> (8 * i)));
  }
  // Hashes the bit pattern, so 0.0 and -0.0 differ and any change in the last bit of a score
  // changes the digest.
  void real(double v) { number(std::bit_cast<std::uint64_t>(v)); }
  void flag(bool v) { mix(v ? 1 : 2); }
  template <typename T, typename F>
  void optional(const std::optional<T>& v, F&& each) {
    flag(v.has_value());
    if (v) each(*v);
  }
  std::uint64_t value() const { return state_; }

 private:
  // One FNV-1a step: xor the byte in, then multiply by the 64-bit FNV prime, wrapping modulo 2^64.
  void mix(unsigned char c) {
    state_ ^= c;
    state_ *= 0x100000001b3ULL;
  }
  // The 64-bit FNV-1a offset basis.
  std::uint64_t state_ = 0xcbf29ce484222325ULL;
};

// Every feature value, in the order values() gives them.
void add_features(Digest& d, const FeatureVector& f) {
  for (double v : f.values()) d.real(v);
}

// Fields go in a fixed order; reordering these calls changes the digest even when the answers stay
// the same.
void add_response(Digest& d, const ResolveResponse& r) {
  d.bytes(r.query);
  d.number(r.candidates.size());
  for (const ScoredCandidate& c : r.candidates) {
    d.bytes(c.name);
    d.real(c.raw_score);
    d.real(c.confidence);
    d.optional(c.matched_alias, [&](const std::string& a) { d.bytes(a); });
    d.optional(c.prior_boost, [&](double b) { d.real(b); });
    add_features(d, c.features);
    d.optional(c.explanation, [&](const ScoreExplanation& e) {
      d.number(e.metrics.size());
      for (const MetricContribution& m : e.metrics) {
        d.bytes(m.metric);
        d.real(m.value);
        d.real(m.weight);
        d.real(m.contribution);
      }
      d.real(e.multi_bonus);
      d.real(e.raw_score);
      d.real(e.final_score);
    });
  }
  d.number(r.all_candidates.size());
  for (const std::string& name : r.all_candidates) d.bytes(name);
  d.flag(r.ambiguous);
  d.optional(r.ambiguity, [&](const ResolveAmbiguity& a) {
    d.bytes(a.top_candidate);
    d.bytes(a.runner_up_candidate);
    d.real(a.raw_score_gap);
    d.real(a.confidence_gap);
    d.number(a.candidates_within_margin);
    d.real(a.raw_score_margin);
  });
}

void add_candidates(Digest& d, const std::vector<FuzzyCandidate>& found) {
  d.number(found.size());
  for (const FuzzyCandidate& c : found) {
    d.bytes(c.term);
    d.optional(c.alias, [&](const std::string& a) { d.bytes(a); });
    d.number(c.value_id);
    // The five hit flags packed into bits 0 to 4 of one number.
    d.number(std::uint64_t(c.bk_tree_hit) | std::uint64_t(c.trigram_hit) << 1 |
             std::uint64_t(c.phonetic_hit) << 2 | std::uint64_t(c.initialism_hit) << 3 |
             std::uint64_t(c.alias_hit) << 4);
  }
}

// Names from syllables with common words, legal suffixes, codes, accents, Greek capitals (whose
// lowercase depends on the neighbours) and repeated texts; aliases on a share of them.
struct Vocabulary {
  std::vector<PipelineEntry> entries;
  std::vector<std::string> queries;
};

// The same seed gives the same vocabulary. mt19937's output sequence is fixed by the standard, and
// every choice is a remainder of it, so the digest repeats from run to run.
Vocabulary random_vocabulary(unsigned seed, int count) {
  std::mt19937 rng(seed);
  const std::vector<std::string> syllables = {"ka",  "lo", "mer", "vin", "sa",  "tor", "dé",
                                              "bri", "ul", "fen", "ga",  "ro",  "nis", "ΣΑ",
                                              "pa",  "x",  "zel", "ben", "cor", "ü"};
  const std::vector<std::string> common = {"global", "trading", "group", "services", "national"};
  const std::vector<std::string> tails = {"inc", "llc", "ltd", "gmbh", "corp", "co", ""};
  auto pick = [&](const std::vector<std::string>& v) { return v[rng() % v.size()]; };
  auto word = [&] {
    std::string w;
    for (int i = 0, n = 1 + int(rng() % 3); i < n; ++i) w += pick(syllables);
    return w;
  };
  Vocabulary v;
  for (int i = 0; i < count; ++i) {
    // Past the first eleven entries, about one in thirty repeats an earlier entry word for word,
    // giving duplicate texts.
    if (i > 10 && rng() % 30 == 0) {
      v.entries.push_back(v.entries[rng() % v.entries.size()]);
      continue;
    }
    std::string value;
    // One to three words; each is a common word one time in six, else one to three syllables.
    for (int w = 0, n = 1 + int(rng() % 3); w < n; ++w) {
      if (!value.empty()) value += ' ';
      value += rng() % 6 == 0 ? pick(common) : word();
    }
    if (rng() % 8 == 0) value += " " + std::to_string(rng() % 3000);
    const std::string tail = pick(tails);
    if (!tail.empty()) value += " " + tail;
    if (rng() % 3 == 0) value[0] = char(std::toupper(static_cast<unsigned char>(value[0])));
    std::vector<std::string> aliases;
    // One entry in four gets a two-word alias, and one in nine a two-byte prefix of a word.
    if (rng() % 4 == 0) aliases.push_back(word() + " " + word());
    if (rng() % 9 == 0) aliases.push_back(word().substr(0, 2));
    v.entries.push_back({value, aliases});
  }
  const std::string letters = "abcdefgijklmnorstuvxz é";
  for (int q = 0; q < 160; ++q) {
    // Each query starts from a folded value and takes q mod 5 byte edits, each a random replace,
    // delete or insert.
    std::string text = fold(v.entries[rng() % v.entries.size()].value);
    const int edits = q % 5;  // 0 to 4 edits
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const std::size_t at = rng() % text.size();
      switch (rng() % 3) {
        case 0:
          text[at] = letters[rng() % letters.size()];
          break;
        case 1:
          text.erase(at, 1);
          break;
        default:
          text.insert(at, 1, letters[rng() % letters.size()]);
      }
    }
    // Some queries are replaced outright; when q is a multiple of both 11 and 13, as q=0 is, the
    // later replacement wins.
    if (q % 11 == 0) text = pick(common) + " " + word().substr(0, 3);
    if (q % 13 == 0) text = word().substr(0, 1 + rng() % 3);
    v.queries.push_back(text);
  }
  return v;
}

std::uint64_t answers_digest() {
  Digest d;
  for (unsigned seed : {1u, 2u, 3u}) {
    // Three seeds of 900 entries each. Each seed runs 3 modes × 6 settings × 160 queries, which is
    // 2880 runs and 8640 in all, and each run hashes both the raw candidate list and the full
    // response.
    const Vocabulary v = random_vocabulary(seed, 900);
    PipelineState pipeline = build_pipeline_state(v.entries, *check_pipeline_settings({}));
    const std::vector<QueryParams> settings = {{2, 0.3, 100}, {0, 0.3, 7},  {1, 0.0, 100},
                                               {3, 0.5, 1},   {2, 1.0, 40}, {6, 0.1, 100000}};
    for (CandidateSourceMode mode : {CandidateSourceMode::Union, CandidateSourceMode::Intersection,
                                     CandidateSourceMode::EditDistanceGate}) {
      // The mode is changed in place on the built state, so one build serves all three modes.
      pipeline.index.mode = mode;
      for (const QueryParams& params : settings) {
        for (const std::string& query : v.queries) {
          // The search is hashed apart from the response, so a change in its candidates shows even
          // where the cascade answers before the fuzzy stage.
          add_candidates(d, search_candidates(pipeline.index, fold(query), params));
          ResolveOptions options;
          options.query_params = params;
          // Explanations are on, so the metric breakdown is pinned as well.
          options.include_explanations = true;
          add_response(d, resolve_query(pipeline, query, options));
        }
      }
    }
  }
  return d.value();
}

TEST(ResolveAnswersDigest, EveryAnswerAsRecorded) {
  const std::uint64_t digest = answers_digest();
  // On a mismatch the message prints the new digest in hex.
  EXPECT_EQ(digest, 0x557bf5f4864a0e23ULL) << "digest " << std::hex << digest;
}

}  // namespace
}  // namespace korrimel::core
