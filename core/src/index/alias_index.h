// AliasIndex: the other names of a pipeline's values (aliases, abbreviations, nicknames,
// generated variants), found exactly, within an edit distance, by shared trigrams or by initials.
// A hit answers with the folded alias and the id of the value that owns it. Filled while the
// pipeline is built, read-only afterwards; searches keep their state in locals.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "index/bk_tree.h"
#include "index/initialism_index.h"
#include "index/query_keys.h"
#include "index/term_id_map.h"
#include "index/term_texts.h"
#include "index/trigram.h"

namespace korrimel::core {

// An alias's position is its index in `terms`; the BK-tree, trigram and initialism parts hold one
// term per position, so the id each reports is the position.
struct AliasIndex {
  TermIdMap exact;                       // folded alias -> its positions, in insertion order
  BkTree bk_tree;                        // over the folded aliases
  TrigramIndex trigram;                  // over the folded aliases
  InitialismIndex initialism;            // over the folded aliases
  std::vector<std::uint32_t> value_ids;  // per position, the id of the owning value
  TermTexts terms;                       // per position, the folded alias
};

// One hit: the folded alias and the id of the value that owns it.
struct AliasHit {
  std::string alias;
  std::uint32_t value_id;

  friend bool operator==(const AliasHit&, const AliasHit&) = default;
};

AliasIndex new_alias_index();

// Folds the alias and files it for the value whose fold is `folded_value`; an alias whose fold is
// empty is dropped. An alias that writes the value's name with a number written another way
// ('apollo xiii' of 'apollo 13') is filed under no initials: they would be read as an acronym that
// spells the alias, though they are only the value's own.
void insert_alias(AliasIndex& index, std::uint32_t value_id, std::string_view alias,
                  std::string_view folded_value = {});

// Every (alias, value id) pair found by the exact map, the BK-tree within `max_distance`, the
// trigram index at `min_similarity` or the initialism index, ordered by value id and then alias
// bytes, each pair once.
std::vector<AliasHit> search_alias_index(const AliasIndex& index, std::string_view query,
                                         std::uint32_t max_distance, double min_similarity);
// The same for a query whose keys are made already.
std::vector<AliasHit> search_alias_index(const AliasIndex& index, const QueryKeys& query,
                                         std::uint32_t max_distance, double min_similarity);

}  // namespace korrimel::core
