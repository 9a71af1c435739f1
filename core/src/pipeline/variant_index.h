// VariantIndex: thirteen maps from a key derived from a value or an alias (a name variant, a
// code-like token, a sorted-token key, a qualifier-canonical form, a code key, canonical digits)
// to the lookup candidates filed under it. The variant and code stages of the query cascade look
// one key of the query up per map.
//
// A pipeline builds its index lazily, once, on the first query that gets past the exact stage
// (`ensure_variant_index`), inside its one-time cell; afterwards the index is read-only and shared
// by all readers without locks. It is never written to a snapshot. The maps are flat
// (`VariantMap`) and share one list of the value and alias texts their candidates name.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "index/candidate.h"
#include "index/composite_index.h"
#include "index/variant_map.h"
#include "pipeline/pipeline_state.h"

namespace korrimel::core {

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

  std::shared_ptr<const SourceTexts> texts;  // the texts every map's candidates name

  static constexpr std::size_t MAP_COUNT = 13;
  // Equal maps (each compares the texts it names); the text lists themselves may be two copies.
  friend bool operator==(const VariantIndex& a, const VariantIndex& b);
};

// The thirteen maps in declared order, for passes over all of them.
std::array<const VariantMap*, VariantIndex::MAP_COUNT> variant_maps(const VariantIndex& index);
std::array<VariantMap*, VariantIndex::MAP_COUNT> variant_maps(VariantIndex& index);

// How build_variant_index splits its work: sources (values and aliases) per task of the key
// pass, and the runs each map's filings are sorted in, by hash range (a power of two up to 256).
// The index does not depend on it.
struct VariantBuildShape {
  std::size_t sources_per_chunk = 1024;
  std::size_t hash_runs = 16;
};

// Each value of the folded-value map under its own keys and each canonical value under its name
// variants, and each alias under its own keys. Runs on the process's worker pool.
VariantIndex build_variant_index(const CompositeIndex& index, const ValuesMap& values,
                                 VariantBuildShape shape = {});

// The pipeline's variant index, built first when its cell is empty. Concurrent first callers
// build it once; a build that throws leaves the cell empty for the next caller.
const VariantIndex& ensure_variant_index(const PipelineState& pipeline);

// A copy of the list under `key` in candidate order; empty when the key is absent.
std::vector<Candidate> sorted_variant_candidates(const VariantMap& map, std::string_view key);

// Sorts in candidate order (stable) and removes each candidate equal to the one before it.
void sort_unique_candidates(std::vector<Candidate>& candidates);

}  // namespace korrimel::core
