// The two verdicts given to a profiled field: its SemanticType, by an ordered list of rules over
// the column's name, declared type and sampled values (the first rule that holds wins), and its
// FieldEligibility: whether it gets a resolver of its own, with a score and reason codes. Only
// EntityName, Location, Category and Code fields can be resolvable.
//
// `lt` and `ln` are the column's data type and name with ASCII A-Z lowered; `stats` are the
// field's finished statistics. Both verdicts are pure and never fail.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/models/records.h"
#include "korrimel/catalog/models/semantic_type.h"

namespace korrimel::catalog {

// What the schema makes of a column as a key: its table's primary key, a reference to an integer
// key of the catalog (see refers_to_integer_key), or neither. Either key is an Identifier.
enum class ColumnKey { None, Primary, IntegerReference };

// `values` are the sampled values `stats` were computed from; they are read only when the mean
// length would make the column long text (see has_long_text_values).
SemanticType classify_semantic_type(ColumnKey key, std::string_view lt, std::string_view ln,
                                    const FieldStats& stats, std::span<const ValueCount> values,
                                    const CatalogBuildConfig& config);

// `sample_error` is the text of a tolerated sampling failure; it decides the verdict by itself.
FieldEligibility field_eligibility(SemanticType semantic_type, bool is_primary_key,
                                   const FieldStats& stats,
                                   std::optional<std::string_view> sample_error,
                                   const CatalogBuildConfig& config);

// Appends, in order, "normalized_value_collisions", "token_signature_collisions",
// "dominant_value" and "sparse_values" where the statistics show them.
void push_quality_reasons(std::vector<std::string>& reasons, const FieldStats& stats);

}  // namespace korrimel::catalog
