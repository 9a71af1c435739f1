// The keys the lookup stages of a query's full resolution read (resolve_query): the exact stage
// (the query's fold among the folded values), each variant map, the code key map and the
// code-like tokens. Those stages find a candidate only under a key the pipeline files for them, so
// a pipeline that files none of a query's keys finds nothing there, and with its fuzzy stage
// skipped as well, nothing at all. Each key comes with the number of the stage that reads it; keys
// of different stages never stand for each other.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/pipeline/variant_keys.h"

namespace korrimel::core {

using LookupKeyVisit = std::function<void(std::size_t stage, std::string_view key)>;

// The stage of the exact lookup, whose keys are the folded values.
inline constexpr std::size_t EXACT_LOOKUP_STAGE = 0;

// Hands `visit` every key the pipeline files for its lookup stages, repeats possible; builds the
// pipeline's variant index first when no query has made it yet. The views live as long as the
// pipeline.
void visit_filed_lookup_keys(const MappingPipeline& pipeline, const LookupKeyVisit& visit);

// Hands `visit` the keys a full resolution of `folded` (a fold() result, whose variant keys are
// `keys`) reads, whatever the pipeline: a stage that finds a candidate found it under one of them.
void visit_query_lookup_keys(std::string_view folded, const VariantKeys& keys,
                             const LookupKeyVisit& visit);

}  // namespace korrimel::core
