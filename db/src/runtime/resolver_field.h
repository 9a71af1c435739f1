// ResolverField: the runtime entry of one resolver-backed catalog field, made from a stored
// resolver record and the catalog's profile of the same field. Catalog queries select a field by
// its names and type, run its pipeline with its stored priors, and read its statistics, value
// counts and alias evidence through it.
//
// It borrows the pipeline and the alias texts from the stored record and the catalog's profile,
// which must outlive the field and must not move (the catalog object keeps them for its whole
// life); every other member it owns.
// Built once, then only read; any number of threads may read it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "korrimel/catalog/models/field_resolver.h"
#include "korrimel/catalog/models/records.h"
#include "korrimel/catalog/models/semantic_type.h"
#include "korrimel/core/hash.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/pipeline/request.h"
#include "runtime/exact_field_index.h"
#include "runtime/field_alias_evidence.h"

namespace korrimel::catalog {

struct ResolverField {
  std::string table;  // the record's names, as stored
  std::string field;
  std::vector<std::string> table_tokens;               // the words of normalize_identifier(table)
  std::string field_key;                               // normalize_identifier(field)
  std::vector<std::string> field_tokens;               // the words of field_key
  SemanticType semantic_type = SemanticType::Unknown;  // Unknown when no profile matched

  // The matched field's coverage, and its statistics with the three alias collision figures
  // recounted from alias_evidence. The statistics' own sample figures
  // (sampled_distinct_values, total_distinct_values, truncated) are not carried: coverage holds
  // them. All zero and absent when no profile matched.
  ValueSampleCoverage coverage;
  FieldStats stats;

  // The profile's eligibility reasons, plus "alias_collisions" when a collision was found.
  std::vector<std::string> reasons;

  const core::MappingPipeline* pipeline = nullptr;           // the stored record's, borrowed
  std::optional<core::PriorContext> prior_context;           // none when the record has no priors
  core::HashMap<std::string, std::uint64_t> count_by_value;  // unfolded value -> count
  // By (folded value, folded alias); views the stored record or the profile.
  FieldAliasEvidence alias_evidence;
  std::uint64_t value_count = 0;  // the record's value count
};

// The entry of `record`, or none when the record lacks its table or field name. The profile is
// the first field named exactly like the record's field in the first table named exactly like
// its table. The alias evidence comes from the record's evidence when it has any, else from the
// profile's value aliases; the two are never combined.
std::optional<ResolverField> build_resolver_field(const FieldResolverRecord& record,
                                                  const CatalogProfile& catalog);
// The same with `fields`, the catalog_field_index of `catalog`, made once for many records.
std::optional<ResolverField> build_resolver_field(const FieldResolverRecord& record,
                                                  const CatalogProfile& catalog,
                                                  const ExactFieldIndex& fields);

// Every table and field of `catalog`, in order.
ExactFieldIndex catalog_field_index(const CatalogProfile& catalog);

}  // namespace korrimel::catalog
