// InitialismIndex: finds the stored texts whose initials a query spells ('gvf' finds 'green valley
// farms'). Every text is filed under each of its initialism variants; a query is looked up by its
// acronym keys. Filled while its owner is built, read-only afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/index/term_id_map.h"

namespace korrimel::core {

struct InitialismIndex {
  TermIdMap variants;              // initialism variant -> term ids, in insertion order
  std::vector<std::string> terms;  // a text's position is its term id
};

InitialismIndex new_initialism_index();

// Stores the text under each of its initialism variants; returns the new term id. A text with
// fewer than two initials is stored under no key.
std::uint32_t insert_initialism_term(InitialismIndex& index, std::string text);

// The distinct ids stored under any acronym key of the query, ascending.
std::vector<std::uint32_t> search_initialism_index(const InitialismIndex& index,
                                                   std::string_view query);

}  // namespace korrimel::core
