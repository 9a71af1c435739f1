// The steps of the catalog resolve driver (catalog_resolve.h) that the span search and the
// candidate evidence share with it: checking top_n, selecting the fields, one field's answer and
// candidates, the query side the fields share, the split of fields into tasks, a field's alias
// evidence. The library's own: no user of it calls them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/resolve/candidate.h"
#include "korrimel/catalog/resolve/catalog.h"
#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/pipeline/prepared_query.h"
#include "korrimel/core/pipeline/priors_in_force.h"
#include "korrimel/core/pipeline/request.h"
#include "korrimel/core/pipeline/variant_keys.h"
#include "runtime/resolver_field.h"

namespace korrimel::catalog {

// "top_n must be greater than 0": the check of every call that ranks candidates.
CatalogResult<void> check_top_n(std::uint64_t top_n);

// What the field's resolver answers for the query in the mode, under the call's settings and the
// field's priors in force (none when empty), with the query side
// `shared` by the fields of the call when there is one. `fuzzy` says whether the full mode runs
// its fuzzy stage: skipped only where it is known to find nothing (fuzzy_field_reach.h).
core::ResolveResponse field_answer(const ResolverField& field, std::string_view query,
                                   CatalogResolveMode mode, const CatalogResolveOptions& options,
                                   const core::PriorsInForce& priors,
                                   const core::PreparedQuery* shared = nullptr,
                                   core::FuzzyStage fuzzy = core::FuzzyStage::Run);

// The query side that the full-mode resolutions of `query` by `field_count` fields share, made
// under the abstention settings of `first` (the first field's resolver); none in the other modes
// or for fewer than two fields; it takes `variant_keys` (of the query's fold) where they are made
// already. Read-only: the fields may use it from several threads.
std::unique_ptr<const core::PreparedQuery> shared_query_side(
    std::string_view query, CatalogResolveMode mode, std::size_t field_count,
    const core::MappingPipeline& first, std::unique_ptr<core::VariantKeys> variant_keys = nullptr);

// A candidate of the field: the engine's scored value with the field's names, type, figures and
// the value's sampled count and frequency; evidence and ranking score are the caller's to add.
CatalogCandidate field_candidate(const ResolverField& field, core::ScoredCandidate scored,
                                 std::string_view matched_text);

// The resolver fields that pass every given filter (table and field names as CallerName picks
// them, type), in resolver order, as indexes into the catalog's resolver fields.
std::vector<std::size_t> select_resolver_fields(const Catalog& catalog,
                                                std::optional<std::string_view> table,
                                                std::optional<std::string_view> field,
                                                std::optional<SemanticType> semantic_type);

// How many of the selected fields one task of the worker pool answers in the mode: enough values
// for the task to pay for its hand-off to another thread. Exact and code-token answers are
// lookups, never worth one; the result is then larger than any count.
std::size_t fields_per_task(const Catalog& catalog, std::span<const std::size_t> selected,
                            CatalogResolveMode mode);

// The field's stored alias evidence for (fold of value, fold of alias); empty for a canonical
// match or when either fold is empty.
std::vector<FieldAlias> lookup_alias_evidence(const ResolverField& field, std::string_view value,
                                              std::optional<std::string_view> matched_alias);

// min(0.12 ln K, 0.65) for the largest count K (at least 2) among the records whose alias folds
// to the fold of the matched text; 0.0 otherwise.
double alias_evidence_boost(const std::vector<FieldAlias>& evidence, std::string_view matched_text);

}  // namespace korrimel::catalog
