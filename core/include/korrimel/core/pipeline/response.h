// What the engine returns per query: the ranked, scored candidates with the names the deciding
// stage produced and the ambiguity verdict. Every response is a fresh value owned by the caller;
// names and aliases are copies out of the pipeline.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/scoring/score.h"
#include "korrimel/core/similarity/feature_vector.h"

namespace korrimel::core {

// Two best candidates whose raw scores differ by at most this much are ambiguous.
inline constexpr double AMBIGUITY_GAP = 0.5;

// The two best candidates are close: present only when their raw-score gap is at most the margin.
struct ResolveAmbiguity {
  std::string top_candidate;
  std::string runner_up_candidate;
  double raw_score_gap = 0.0;
  double confidence_gap = 0.0;
  std::size_t candidates_within_margin = 0;
  double raw_score_margin = AMBIGUITY_GAP;

  friend bool operator==(const ResolveAmbiguity&, const ResolveAmbiguity&) = default;
};

struct ScoredCandidate {
  std::string name;         // a canonical value: the text as the builder received it
  double raw_score = 0.0;   // the score, plus the prior boost when one was applied
  double confidence = 0.0;  // 0 until ranking, then the normalized score
  std::optional<std::string> matched_alias;  // the text matched when it was not the value itself
  std::optional<double> prior_boost;         // present only when a boost was added
  FeatureVector features;                    // of the deciding comparison
  std::optional<ScoreExplanation> explanation;

  friend bool operator==(const ScoredCandidate&, const ScoredCandidate&) = default;
};

struct ResolveResponse {
  std::string query;                        // exactly as passed, not folded
  std::vector<ScoredCandidate> candidates;  // ranked, at most top_n
  // Every distinct name the deciding stage scored (after its minimum and guards), in order of
  // first production; never cut or re-sorted.
  std::vector<std::string> all_candidates;
  std::optional<ResolveAmbiguity> ambiguity;
  bool ambiguous = false;  // exactly when `ambiguity` is present

  friend bool operator==(const ResolveResponse&, const ResolveResponse&) = default;
};

// The answer to a query that nothing matched: the query as passed and nothing else.
ResolveResponse empty_response(std::string_view query);

}  // namespace korrimel::core
