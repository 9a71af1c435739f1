// Cross-field alias mining: the other names of the names found beside a code. A code column next
// to a column of country, state, organization or status names gains, for each code, the
// vocabulary forms of its partner names (exonyms, state and province forms, demonyms, shorter
// organization forms, status synonyms), kept only when every row that yields a form carries the
// same code and the form is not itself one of the codes.
//
// Pure: reads its arguments and the constant vocabularies only.
#pragma once

#include <span>
#include <vector>

#include "aliases/generated_alias.h"
#include "korrimel/catalog/models/records.h"
#include "source/catalog_source.h"

namespace korrimel::catalog {

// The mined aliases of the code values of `value_field`, from the alias_pairs rows of
// `partner_field`, in bytewise order of the folded alias; empty unless `value_field` is a Code
// field. Each count is the sum of the rows that yielded the form for that code, saturating.
std::vector<GeneratedAlias> mine_cross_field_aliases(const FieldProfile& value_field,
                                                     const FieldProfile& partner_field,
                                                     std::span<const AliasPairCount> rows);

}  // namespace korrimel::catalog
