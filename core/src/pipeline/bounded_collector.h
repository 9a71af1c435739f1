// A stage collector that scores a candidate exactly only when its score can matter to the ranked
// answer. Each candidate first gets its cheap features and bounds on its score; once all are in,
// a candidate is completed unless it is certainly outside the top_n, further than the ranking's
// reach below the best, and above some other name's score (so not the lowest, which sets every
// confidence). The others keep their lower bound as a stand-in score, which ranks them where
// their true score would, below everything shown, and never above another candidate of their
// name that is shown. The ranked answer is therefore the one of StageCollector with
// collect_value_match, bit for bit.
// Local to one query on one thread; borrows the values map, the scorer, the gate and the texts
// passed to add() until take().
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/scoring/score.h"
#include "korrimel/core/similarity/feature_scorer.h"
#include "pipeline/candidate_scoring.h"
#include "pipeline/value_traits.h"

namespace korrimel::core {

// Where the stage's candidates are ranked: the answer's length and ranking_reach of its priors.
struct RankingCut {
  std::size_t top_n = 0;
  double reach = 0.0;
};

class BoundedCollector {
 public:
  BoundedCollector(const ValuesMap& values, const QueryScorer& scorer, const AbstentionGate* gate,
                   std::optional<double> minimum, RankingCut cut);
  BoundedCollector(const BoundedCollector&) = delete;
  BoundedCollector& operator=(const BoundedCollector&) = delete;

  // As collect_value_match(collector, scorer, canonicals, value, alias, {minimum, gate}). A
  // candidate with an alias is scored at once (which text reports it depends on both scores).
  // `traits` are those of the value (ValueTraits::of its id) or none.
  void add(const std::optional<CanonicalTexts>& canonicals, std::string_view value,
           const std::optional<std::string>& alias, const CandidateTraits& traits = {});
  StageCandidates take();

 private:
  struct Pending {
    std::size_t first;  // its first ScoredCandidate in the collector
    std::size_t count;  // one per canonical value
    std::string_view value;
    PartialFeatures partial;
    ScoreBounds bounds;
  };
  void settle(Pending& pending);
  void add_exact(const CanonicalTexts& canonicals, std::string_view value,
                 const PartialFeatures& partial);

  StageCollector collector_;
  const QueryScorer& scorer_;
  const AbstentionGate* gate_;
  std::optional<double> minimum_;
  RankingCut cut_;
  std::vector<Pending> pending_;
};

}  // namespace korrimel::core
