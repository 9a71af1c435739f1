// Candidate ranking and ambiguity: the final answer of a catalog resolution. The ranking lowers
// the scores of candidates that the rest of the list shows to be unlikely readings of the text
// (five fixed penalties), sorts, keeps the first of each (table, field, value) and cuts to top_n;
// the annotation tells which candidates compete with the top one and why.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/models/semantic_type.h"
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

// One candidate as the ambiguity kinds see it; views into the candidate list.
struct AmbiguityEntry {
  std::string_view value;
  std::optional<std::string_view> table;
  std::optional<std::string_view> field;
  double score = 0.0;
  bool within_margin = false;
};

// A field of named things: an EntityName field that is no attribute field and whose name has an
// entity word or a meaningful word of its table's name.
bool is_named_entity_field(SemanticType type, std::string_view table_name,
                           std::string_view field_name);
bool is_attribute_field_name(std::string_view field_name);
// The text names the field, or says the kind of thing the field holds.
bool query_names_field_kind(std::string_view text, std::string_view field_name);
// The same over the table's and the field's names.
bool query_names_target_kind(std::string_view text, std::string_view table_name,
                             std::string_view field_name);
// Words of b met by a word of a: equal, or a prefix of at least 4 bytes of one another.
std::uint64_t count_overlapping_words(std::string_view a, std::string_view b);

// Whether the ranking's penalties lower candidates before the sort and cut
// (rank_catalog_candidates), or the candidates keep the scores their fields gave.
enum class Penalties : std::uint8_t { Skip, Apply };

// How rank_catalog_candidates ranks one list: how many candidates it keeps, whether the penalties
// apply, and which candidates lead, if any.
struct CatalogRanking {
  // No default: the most candidates kept after de-duplication.
  std::uint64_t top_n;
  // Default Skip: Apply lowers candidates by the penalties before the sort.
  Penalties penalties = Penalties::Skip;
  // Default null: no candidate leads; otherwise says which candidates come first.
  bool (*leads)(const CatalogCandidate&) = nullptr;
  // Default null; otherwise set to the place each kept candidate had in the list given.
  std::vector<std::size_t>* kept_from = nullptr;
};

// Penalties (when asked), stable sort, de-duplication and the cut, in place. With `leads`, the
// candidates it holds for come first, before the de-duplication and the cut, and with them every
// candidate ranked above one of them of another folded value over the same words (equal matched
// texts, or one's words all among the other's): the better reading of those words, unless its
// own folded value has a leading candidate. Each part keeps its rank order; `leads` is asked once
// per candidate.
void rank_catalog_candidates(std::vector<CatalogCandidate>& candidates,
                             const CatalogRanking& ranking);

CandidateAmbiguity annotate_catalog_ambiguity(const std::vector<CatalogCandidate>& candidates);

std::vector<std::string> ambiguity_reasons(const std::vector<AmbiguityEntry>& entries,
                                           double margin);

}  // namespace korrimel::catalog
