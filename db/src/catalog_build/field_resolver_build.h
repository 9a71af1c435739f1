// Field resolver construction: one resolvable catalog field becomes its stored resolver record, a
// version-2 MappingPipelineSnapshot holding the field's values and their aliases in every
// candidate index, search settings chosen by the field's semantic type, frequency priors, dated
// priors from the field's stored aliases with validity years, and the field's alias evidence.
//
// Pure functions of their arguments; the record is owned by the caller. Runs on the building
// thread. The record's bytes depend only on the inputs: the working maps here are ordered.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/models/field_resolver.h"
#include "korrimel/catalog/models/records.h"
#include "korrimel/core/config/settings.h"
#include "korrimel/core/snapshot/pipeline_snapshot.h"
#include "profile/schema_words.h"

namespace korrimel::catalog {

// Value ids are 32-bit, so a resolver indexes at most this many values.
inline constexpr std::uint64_t MAX_FIELD_RESOLVER_VALUES =
    std::numeric_limits<std::uint32_t>::max();

// Code fields search narrowly, Category fields a little wider, every other type widest.
core::FieldSearchProfile field_search_profile(SemanticType type);

// The field resolver of `field` over `values` (the field's own values as the build chose them) with
// `evidence` as its alias evidence, stored unchanged. Each value gets the distinct alias folds of
// the evidence items of its fold (first text kept, aliases under two folded characters left
// out); values folding to nothing are not indexed. Priors: per folded value of nonzero count,
// ln(sum) / ln(largest sum) when the sum exceeds 1 (ascending folded order), minus those folding
// like a dated prior, then the dated priors (score 1.0 per distinct value and validity years among
// the field's stored aliases that carry years, first-seen order). Fails only when more than
// MAX_FIELD_RESOLVER_VALUES values would be indexed.
CatalogResult<FieldResolverRecord> build_field_resolver_with_evidence(
    const FieldProfile& field, std::span<const ValueCount> values,
    std::vector<core::AliasEvidence> evidence);

// The field resolver of `field` over `values`, with the alias evidence build_alias_candidates
// gathers for them less the derived aliases that `words` holds. The build driver passes its
// working copy of the field, that copy's values and the words of the catalog's schema.
CatalogResult<FieldResolverRecord> build_field_resolver(const FieldProfile& field,
                                                        std::span<const ValueCount> values,
                                                        const SchemaWords& words);

// A clear error naming the field when `indexed_values` exceeds MAX_FIELD_RESOLVER_VALUES.
CatalogResult<void> check_field_resolver_size(const FieldProfile& field,
                                              std::uint64_t indexed_values);

}  // namespace korrimel::catalog
