/*
 * Builds display views of ranked catalog candidates and a summary of an ambiguity among them. Both
 * treat the front candidate as the top and measure score gaps from it, and both read per-candidate
 * ambiguity data indexed like candidates.
 */
#include "korrimel/catalog/views/candidate_view.h"

namespace korrimel::catalog {
namespace {

std::optional<std::string_view> first_kind(const CandidateAmbiguity& ambiguity) {
  if (ambiguity.kinds.empty()) return std::nullopt;
  return ambiguity.kinds.front();
}

}  // namespace

CandidateView candidate_view(const std::vector<CatalogCandidate>& candidates, std::size_t index,
                             const CandidateAmbiguity& ambiguity) {
  // index must lie within candidates and within ambiguity's within_margin and ranks, which are
  // read without a check.
  const CatalogCandidate& c = candidates[index];
  // Ambiguity details show only for a candidate inside the margin of an ambiguous result; group
  // size and margin are copied either way, and the kinds span points into ambiguity, which must
  // outlive the view.
  const bool shown = ambiguity.ambiguous && ambiguity.within_margin[index];
  return {
      .field = resolver_field_view(c.coverage, c.stats, c.resolver_value_count),
      .path = field_path(c.table, c.field),
      .ranking_score_gap = index == 0 ? 0.0 : candidates.front().ranking_score - c.ranking_score,
      .ambiguous = shown,
      .ambiguity_kind = shown ? first_kind(ambiguity) : std::nullopt,
      .ambiguity_kinds =
          shown ? std::span<const std::string>(ambiguity.kinds) : std::span<const std::string>(),
      .ambiguity_rank = shown ? ambiguity.ranks[index] : 0,
      .ambiguity_group_size = ambiguity.group_size,
      .ambiguity_margin = ambiguity.margin,
      .match_kind = c.matched_by_alias() ? "alias" : "canonical",
  };
}

std::optional<AmbiguitySummary> ambiguity_summary(const std::vector<CatalogCandidate>& candidates,
                                                  const CandidateAmbiguity& ambiguity) {
  if (candidates.size() < 2 || !ambiguity.ambiguous) return std::nullopt;
  // Falls back to the second candidate when no later one is within the margin; e.g. scores 0.9,
  // 0.7 and 0.88 with only the third within the margin give a gap of 0.02.
  std::size_t challenger = 1;
  for (std::size_t i = 1; i < candidates.size(); ++i) {
    if (ambiguity.within_margin[i]) {
      challenger = i;
      break;
    }
  }
  // The summary keeps pointers into candidates, so the vector must outlive it and must not
  // reallocate.
  const CatalogCandidate& top = candidates.front();
  const CatalogCandidate& other = candidates[challenger];
  return AmbiguitySummary{.kind = first_kind(ambiguity),
                          .kinds = ambiguity.kinds,
                          .top = &top,
                          .top_path = field_path(top.table, top.field),
                          .runner_up = &other,
                          .runner_up_path = field_path(other.table, other.field),
                          .ranking_score_gap = top.ranking_score - other.ranking_score,
                          .candidates_within_margin = ambiguity.group_size,
                          .ranking_score_margin = ambiguity.margin};
}

}  // namespace korrimel::catalog
