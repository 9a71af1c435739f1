// The catalog records: a built catalog described as plain values. Every table with every
// field, each field's declared facts, value sample, statistics, semantic type, eligibility and
// gathered aliases, plus the settings the catalog was built with.
//
// Records are filled once by a catalog build (or read back from a snapshot) and are read-only
// afterwards. Each owns its texts and lists; lists keep the order they were filled in. Every
// double is finite. Fields are declared in the order of their JSON keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korrimel/catalog/models/semantic_type.h"
#include "korrimel/core/hash.h"

namespace korrimel::catalog {

struct FieldForeignKeyRef {
  std::string referenced_table;
  std::string referenced_column;

  friend bool operator==(const FieldForeignKeyRef&, const FieldForeignKeyRef&) = default;
};

struct FieldEligibility {
  bool resolvable = false;
  double score = 0.0;  // in [0, 1]; 0.0 whenever resolvable is false
  std::vector<std::string> reasons;

  friend bool operator==(const FieldEligibility&, const FieldEligibility&) = default;
};

// Statistics of one field and its value sample. N below is the number of non-blank sampled
// values. Zero and absent are the values a record read from JSON takes for missing keys.
struct FieldStats {
  std::uint64_t sampled_distinct_values = 0;
  std::optional<std::uint64_t> total_distinct_values;  // 0 when not sampled; absent when unknown
  std::uint64_t sampled_value_row_count = 0;
  std::optional<std::uint64_t> max_value_count;  // absent when N is 0
  std::optional<double> max_value_frequency;
  std::optional<double> singleton_value_ratio;
  std::optional<std::uint64_t> row_count;  // absent when the row census failed
  std::optional<std::uint64_t> null_count;
  std::optional<std::uint64_t> empty_row_count;
  std::optional<std::uint64_t> non_empty_row_count;
  std::optional<double> null_rate;
  std::optional<double> empty_rate;
  std::optional<double> uniqueness_ratio;
  bool truncated = false;
  bool high_cardinality = false;
  double avg_chars = 0.0;
  std::uint64_t min_chars = 0;
  std::uint64_t max_chars = 0;
  double avg_tokens = 0.0;
  double boolean_like_ratio = 0.0;
  double numeric_like_ratio = 0.0;
  double temporal_like_ratio = 0.0;
  double code_like_ratio = 0.0;
  double identifier_like_ratio = 0.0;
  double location_like_ratio = 0.0;
  double entity_like_ratio = 0.0;
  double person_like_ratio = 0.0;
  double named_thing_like_ratio = 0.0;
  std::uint64_t normalized_collision_count = 0;
  std::uint64_t normalized_collision_value_count = 0;
  std::uint64_t max_normalized_collision_size = 0;
  std::uint64_t token_signature_collision_count = 0;
  std::uint64_t token_signature_collision_value_count = 0;
  std::uint64_t max_token_signature_collision_size = 0;
  std::uint64_t alias_collision_count = 0;
  std::uint64_t alias_collision_value_count = 0;
  std::uint64_t max_alias_collision_size = 0;
  std::uint64_t empty_value_count = 0;

  friend bool operator==(const FieldStats&, const FieldStats&) = default;
};

struct ValueSampleCoverage {
  std::uint64_t sample_limit = 0;
  std::uint64_t sampled_distinct_values = 0;
  std::optional<std::uint64_t> total_distinct_values;
  bool truncated = false;

  friend bool operator==(const ValueSampleCoverage&, const ValueSampleCoverage&) = default;
};

// One sampled value, untrimmed, with the number of rows holding exactly it.
struct ValueCount {
  std::string value;
  std::uint64_t count = 0;

  friend bool operator==(const ValueCount&, const ValueCount&) = default;
};

// One caller record as texts, before a records build reads it: a key the record did not have is
// absent; a key holding no value maps to nullopt.
using RecordCells = core::HashMap<std::string, std::optional<std::string>>;

struct FieldAlias {
  std::string alias;
  // A partner column's name, "metadata" for a caller-given alias, or an alias kind string.
  std::string source_field;
  std::uint64_t count = 0;
  std::optional<std::int32_t> valid_from_year;
  std::optional<std::int32_t> valid_to_year;

  friend bool operator==(const FieldAlias&, const FieldAlias&) = default;
};

// The aliases of one sampled value, in the order the build added them.
struct FieldValueAliases {
  std::string value;
  std::vector<FieldAlias> aliases;

  friend bool operator==(const FieldValueAliases&, const FieldValueAliases&) = default;
};

struct FieldProfile {
  std::string table;
  std::string name;
  std::string data_type;  // the declared type text; empty when none
  bool is_nullable = false;
  bool is_primary_key = false;
  bool is_foreign_key = false;
  std::optional<FieldForeignKeyRef> foreign_key_ref;  // present exactly when is_foreign_key
  SemanticType semantic_type = SemanticType::EntityName;
  FieldEligibility eligibility;
  FieldStats stats;
  ValueSampleCoverage coverage;
  std::vector<ValueCount> value_counts;
  std::vector<FieldValueAliases> value_aliases;
  std::optional<std::string> sample_error;  // a tolerated sampling failure's text

  friend bool operator==(const FieldProfile&, const FieldProfile&) = default;
};

struct TableProfile {
  std::string name;
  std::vector<FieldProfile> fields;

  friend bool operator==(const TableProfile&, const TableProfile&) = default;
};

// One caller-given alias entry for a catalog builder. Applied during the build; never persisted.
struct CatalogAliasEntry {
  std::string table;
  std::string column;
  std::string canonical;
  std::vector<std::string> aliases;
  std::optional<std::int32_t> valid_from_year;
  std::optional<std::int32_t> valid_to_year;

  friend bool operator==(const CatalogAliasEntry&, const CatalogAliasEntry&) = default;
};

// The resolver sample limit of a build that is given none, by name for callers that show it: the
// settings hold a vector, so not every compiler can make them at compile time.
inline constexpr std::uint64_t DEFAULT_RESOLVER_SAMPLE_LIMIT = 25000;

// The build settings. The initial values are the ones every catalog builder of the Python
// module uses; the defaulted keys of the JSON form take these same values.
struct CatalogBuildConfig {
  // Default 1000: the most distinct values of each field sampled for its profile.
  std::uint64_t sample_limit = 1000;
  // Default 25000: the most distinct values each field's resolver is built from (the larger of
  // this and sample_limit).
  std::uint64_t resolver_sample_limit = DEFAULT_RESOLVER_SAMPLE_LIMIT;
  // Default 1: a field of a resolvable type with fewer sampled distinct values is not resolvable.
  std::uint64_t min_distinct_values = 1;
  // Default 64: a field typed by its values, with at most this many sampled distinct values and
  // no stronger sign, is a category; with more, an entity name.
  std::uint64_t category_distinct_threshold = 64;
  // Default 10000: a field with at least this many distinct values (all, or those sampled when
  // the total is unknown) is of high cardinality.
  std::uint64_t high_cardinality_threshold = 10000;
  // Default 8.0 and 80.0: values longer on average, in words or in characters, make a field long
  // text.
  double max_avg_tokens = 8.0;
  double max_avg_chars = 80.0;
  // The shares of a field's sampled values, in [0, 1], that must look like codes (default 0.6),
  // identifiers (0.8), places (0.8), entity names (0.6), people's names (0.8) or named things
  // (0.75) for the values to type the field so (or to count as a reason for its type).
  double code_like_ratio_threshold = 0.6;
  double identifier_like_ratio_threshold = 0.8;
  double location_like_ratio_threshold = 0.8;
  double entity_like_ratio_threshold = 0.6;
  double person_like_ratio_threshold = 0.8;
  double named_thing_like_ratio_threshold = 0.75;
  // Default 256: a field takes part in aliases mined from pairs of fields only with at most this
  // many sampled distinct values, its sample not truncated.
  std::uint64_t alias_mining_distinct_threshold = 256;
  // Default true: a failed query of one field's values does not fail the build: a failed sample
  // becomes the field's sample error (it is then not resolvable), and a failed resample or pair
  // query leaves what was read before. An unreadable source fails the build either way.
  bool continue_on_sample_error = true;
  // Default empty: known other names of particular values. In memory only: not written to JSON,
  // and empty in a config read back from it.
  std::vector<CatalogAliasEntry> alias_entries;

  friend bool operator==(const CatalogBuildConfig&, const CatalogBuildConfig&) = default;
};

// The catalog's profile: every table in source order, with its fields' profiles, and the build
// settings. The JSON part of a catalog snapshot, where it is named `DatasetCatalog`.
struct CatalogProfile {
  std::vector<TableProfile> tables;
  CatalogBuildConfig config;

  friend bool operator==(const CatalogProfile&, const CatalogProfile&) = default;
};

// Every resolvable field, tables in order and fields in column order. The pointers borrow
// from `catalog` and live no longer than it.
std::vector<const FieldProfile*> eligible_field_refs(const CatalogProfile& catalog);

}  // namespace korrimel::catalog
