// InitialismIndex: finds the stored texts whose initials a query spells ('gvf' finds 'green valley
// farms'). Every text is filed under each of its initialism variants; a query is looked up by its
// acronym keys. Filled while its owner is built, read-only afterwards.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "index/term_id_map.h"
#include "index/term_texts.h"

namespace korrimel::core {

struct QueryKeys;

struct InitialismIndex {
  TermIdMap variants;  // initialism variant -> term ids, in insertion order
  TermTexts terms;     // a text's position is its term id
};

InitialismIndex new_initialism_index();

// Stores the text under each of its initialism variants; returns the new term id. A text with
// fewer than two initials is stored under no key.
std::uint32_t insert_initialism_term(InitialismIndex& index, std::string_view text);

// insert_initialism_term without storing the text: files `id` under the initialism variants of
// `text`, for an owner that gives the index its list of texts afterwards.
void file_initialism_term(InitialismIndex& index, std::uint32_t id, std::string_view text);

// The distinct ids stored under any acronym key of the query, ascending.
std::vector<std::uint32_t> search_initialism_index(const InitialismIndex& index,
                                                   std::string_view query);
// The same for a query whose acronym keys (acronym_keys) are made already.
std::vector<std::uint32_t> search_initialism_index(const InitialismIndex& index,
                                                   std::span<const std::string> acronym_keys);
// The same through the query's keys, each hashed once for every index it is looked up in.
std::vector<std::uint32_t> search_initialism_index(const InitialismIndex& index,
                                                   const QueryKeys& query);

}  // namespace korrimel::core
