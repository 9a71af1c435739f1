// The views of a ranked list of catalog candidates: per candidate, what it shows beside its own
// evidence (its field's view, its path, its gap to the top, the list's ambiguity as it applies to
// it, how it matched), and for the list the summary of the top candidate against its challenger.
// Both read the candidates and the list's CandidateAmbiguity, which they borrow: the caller keeps
// both alive and unchanged while it reads a view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/catalog/views/field_view.h"

namespace korrimel::catalog {

struct CandidateView {
  FieldView field;  // a candidate's field is resolvable: only those are resolved
  std::string path;
  double ranking_score_gap = 0.0;  // the top's ranking score minus this one's; 0 for the top
  // The list's ambiguity is shown on a candidate when the list is ambiguous and the candidate
  // within the margin; the kind, kinds and rank only then.
  bool ambiguous = false;
  std::optional<std::string_view> ambiguity_kind;  // the first kind
  std::span<const std::string> ambiguity_kinds;
  std::uint64_t ambiguity_rank = 0;
  std::uint64_t ambiguity_group_size = 0;  // the list's, on every candidate
  double ambiguity_margin = 0.0;           // likewise
  std::string_view match_kind;             // "alias" or "canonical"
};

// The view of candidates[index]; `ambiguity` is the list's annotation.
CandidateView candidate_view(const std::vector<CatalogCandidate>& candidates, std::size_t index,
                             const CandidateAmbiguity& ambiguity);

// The top candidate against its challenger: the first later candidate within the margin, else the
// second.
struct AmbiguitySummary {
  std::optional<std::string_view> kind;  // the first kind
  std::span<const std::string> kinds;
  const CatalogCandidate* top = nullptr;
  std::string top_path;
  const CatalogCandidate* runner_up = nullptr;  // the challenger
  std::string runner_up_path;
  double ranking_score_gap = 0.0;  // the top's ranking score minus the challenger's
  std::uint64_t candidates_within_margin = 0;
  double ranking_score_margin = 0.0;
};

// Shown only for a list of two candidates or more that is ambiguous.
std::optional<AmbiguitySummary> ambiguity_summary(const std::vector<CatalogCandidate>& candidates,
                                                  const CandidateAmbiguity& ambiguity);

}  // namespace korrimel::catalog
