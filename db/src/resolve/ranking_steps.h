// The parts of the candidate ranking (ranking.h) that the library's resolutions and the span
// search run themselves: the penalties, sort, de-duplication and cut of a candidate list, the
// field and text predicates the penalties read, and the reasons an ambiguity names. The library's
// own: no user of it calls them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/models/semantic_type.h"
#include "korrimel/catalog/resolve/candidate.h"
#include "korrimel/catalog/resolve/ranking.h"

namespace korrimel::catalog {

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

std::vector<std::string> ambiguity_reasons(const std::vector<AmbiguityEntry>& entries,
                                           double margin);

}  // namespace korrimel::catalog
