// The alias evidence of one field's resolver: every other name of every value the resolver holds.
// It gathers, in this order, the aliases stored in the field's value_aliases, the names embedded
// in each value, the generated kinds behind their gates, and for Location fields the country
// other names and the state and province forms; the list is sorted by evidence key.
//
// A generated alias whose key the stored aliases already hold keeps the stored count alone, so
// aliases the catalog side generated are not counted twice; embedded aliases, exonyms and
// abbreviations add their counts to stored ones. Pure: reads its arguments only.
#pragma once

#include <span>
#include <vector>

#include "korrimel/catalog/models/records.h"
#include "korrimel/core/snapshot/pipeline_snapshot.h"

namespace korrimel::catalog {

// The evidence of `field` for the values `values` its resolver is built from (which may hold
// values folding alike: the last of them names the value); empty when the field is not
// resolvable.
std::vector<core::AliasEvidence> build_alias_candidates(const FieldProfile& field,
                                                        std::span<const ValueCount> values);

}  // namespace korrimel::catalog
