// The generated alias kinds as both alias assembly sides run them: each generator behind
// the gate that decides whether a field's values are of its sort, called with the field's values.
//
// The catalog side and the resolver side run the same kinds under the same gates; they differ only
// in where the location name abbreviation kind stands, which shows in the order of the persisted
// alias lists. Pure: generators read their arguments and constant tables only.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "aliases/generated_alias.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

enum class GeneratedKindOrder {
  // Location demonyms before location name abbreviations.
  CatalogSide,
  // Location name abbreviations before location demonyms.
  ResolverSide,
};

// Receives the kind string and the aliases its generator returned, in the generator's order.
using GeneratedKindVisitor =
    std::function<void(std::string_view kind, std::vector<GeneratedAlias> aliases)>;

// Runs, in the side's order, every generator whose gate holds for `field` over `values`, and hands
// each result to `visit`; a kind whose gate fails is not visited.
void run_gated_alias_generators(const FieldProfile& field, std::span<const ValueCount> values,
                                GeneratedKindOrder order, const GeneratedKindVisitor& visit);

}  // namespace korrimel::catalog
