// Candidate ranking and ambiguity: the final answer of a catalog resolution. The ranking lowers
// the scores of candidates that the rest of the list shows to be unlikely readings of the text
// (five fixed penalties), sorts, keeps the first of each (table, field, value) and cuts to top_n;
// the annotation tells which candidates compete with the top one and why. The ranking runs inside
// the library's resolutions (resolve/ranking_steps.h); its callers read the annotation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"

namespace korrimel::catalog {

// Ranking scores this close to the top one compete with it.
inline constexpr double CATALOG_AMBIGUITY_MARGIN = 0.5;

struct CandidateAmbiguity {
  std::optional<double> top_ranking_score;  // absent for an empty list
  std::vector<std::string> kinds;
  std::vector<bool> within_margin;   // one per candidate
  std::vector<std::uint64_t> ranks;  // 1-based among the flagged ones, 0 for the others
  std::uint64_t group_size = 0;
  double margin = CATALOG_AMBIGUITY_MARGIN;
  bool ambiguous = false;

  friend bool operator==(const CandidateAmbiguity&, const CandidateAmbiguity&) = default;
};

// Whether the ranking's penalties lower candidates before the sort and cut
// (rank_catalog_candidates), or the candidates keep the scores their fields gave.
enum class Penalties : std::uint8_t { Skip, Apply };

CandidateAmbiguity annotate_catalog_ambiguity(const std::vector<CatalogCandidate>& candidates);

}  // namespace korrimel::catalog
