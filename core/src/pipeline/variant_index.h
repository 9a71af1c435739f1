// VariantIndex: thirteen maps from a key derived from a value or an alias (a name variant, a
// code-like token, a sorted-token key, a qualifier-canonical form, a code key, canonical digits)
// to the lookup candidates filed under it. The variant and code stages of the query cascade look
// one key of the query up per map.
//
// A pipeline builds its index lazily, once, on the first query that gets past the exact stage
// (`ensure_variant_index`), inside its one-time cell; afterwards the index is read-only and shared
// by all readers without locks. It is never written to a snapshot. The order of the candidates in
// a list follows the hash seed: every reader sorts the list it takes.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/hash.h"
#include "korrimel/core/index/composite_index.h"
#include "korrimel/core/pipeline/candidate.h"
#include "korrimel/core/pipeline/pipeline.h"

namespace korrimel::core {

// Key -> its candidates: never empty, no two equal candidates.
using VariantMap = HashMap<std::string, std::vector<Candidate>>;

struct VariantIndex {
  VariantMap code_token_map;         // each distinct code-like token of a value or alias
  VariantMap token_key_map;          // sorted-token key of a value or alias
  VariantMap apostrophe_map;         // joined-apostrophe variant of a canonical value
  VariantMap punctuation_map;        // joined-punctuation variant of a canonical value
  VariantMap ampersand_map;          // ampersand variant of a canonical value
  VariantMap legal_form_map;         // legal-form variants of a canonical value
  VariantMap parenthetical_map;      // parenthetical variants of a canonical value
  VariantMap alias_marker_map;       // alias-marker variants of a canonical value
  VariantMap transliteration_map;    // transliteration variants of a canonical value
  VariantMap qualifier_map;          // qualifier-canonical form of a value or alias
  VariantMap alphanumeric_code_map;  // alphanumeric code key of a value or alias
  VariantMap code_key_map;           // code key of a value or alias
  VariantMap canonical_digits_map;   // canonical digits of each all-digit code-like token

  static constexpr std::size_t MAP_COUNT = 13;
  friend bool operator==(const VariantIndex&, const VariantIndex&) = default;
};

// The thirteen maps in declared order, for passes over all of them.
std::array<const VariantMap*, VariantIndex::MAP_COUNT> variant_maps(const VariantIndex& index);
std::array<VariantMap*, VariantIndex::MAP_COUNT> variant_maps(VariantIndex& index);

// How build_variant_index splits its work: sources (values and aliases) per task of the key
// pass, and chunks per block (the filings held at once). The index does not depend on it.
struct VariantBuildShape {
  std::size_t sources_per_chunk = 256;
  std::size_t chunks_per_block = 64;
};

// Each value of the folded-value map under its own keys and each canonical value under its name
// variants, then each alias under its own keys; the lists follow that order. Runs on the process's
// worker pool.
VariantIndex build_variant_index(const CompositeIndex& index, const ValuesMap& values,
                                 VariantBuildShape shape = {});

// The pipeline's variant index, built first when its cell is empty. Concurrent first callers
// build it once; a build that throws leaves the cell empty for the next caller.
const VariantIndex& ensure_variant_index(const MappingPipeline& pipeline);

// The list holds a candidate with the same value and the same alias (both absent or both equal).
bool contains_candidate(const Candidate& candidate, const std::vector<Candidate>& list);

// The list stored under `key`, or nullptr.
const std::vector<Candidate>* find_variant_candidates(const VariantMap& map, std::string_view key);

// A copy of the list under `key` in candidate order without repeated neighbours; empty when the
// key is absent.
std::vector<Candidate> sorted_variant_candidates(const VariantMap& map, std::string_view key);

// Sorts in candidate order (stable) and removes each candidate equal to the one before it.
void sort_unique_candidates(std::vector<Candidate>& candidates);

}  // namespace korrimel::core
