// Catalog records as Python values: field, stats, coverage, table and summary dicts, value and
// alias dicts, and the small conversions the catalog candidate dicts share with them. Keys are
// interned once per process and every dict gets its keys in a fixed order, which callers see.
// Each function returns a new reference, or null with the host's error set; nothing partial
// escapes.
#pragma once

#include "common/py_ref.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/dict_builder.h"
#include "korrimel/catalog/models/records.h"
#include "korrimel/catalog/models/semantic_type.h"
#include "korrimel/catalog/resolve/catalog.h"
#include "korrimel/catalog/views/catalog_figures.h"
#include "korrimel/catalog/views/field_view.h"
#include "korrimel/catalog/views/resolver_value_counts.h"

namespace korrimel::python {

PyRef py_int(std::uint64_t v);
PyRef py_float(double v);
PyRef py_bool(bool v);
PyRef py_optional_int(std::optional<std::uint64_t> v);
PyRef py_optional_year(std::optional<std::int32_t> v);
PyRef py_optional_float(std::optional<double> v);
// The interned label of a semantic type ("entity_name" ...).
PyRef py_semantic_type_label(catalog::SemanticType type);
// A str, or None when absent.
PyRef py_optional_text(std::optional<std::string_view> text);
// A list of str, in order.
PyRef py_text_list(std::span<const std::string> texts);
PyRef py_text_list(const std::vector<std::string_view>& texts);

// The alias dict of one FieldAlias, and a list of them in order.
PyRef alias_to_dict(const catalog::FieldAlias& alias);
PyRef alias_records_to_list(const std::vector<catalog::FieldAlias>& aliases);

// Value dicts of the field's stored values that a listing returns under `limit`
// (catalog::returned_values), with their aliases when asked.
PyRef field_values_to_list(const catalog::FieldProfile& field, bool include_aliases,
                           std::optional<std::uint64_t> limit);

// The keys of a coverage block: plain ("sample_limit", "resolver_value_count" ...) in field and
// value-listing dicts, "field_"-prefixed in the catalog candidate dict.
enum class CoverageKeys { Plain, FieldPrefixed };
inline constexpr std::string_view SAMPLE_COVERAGE_KEYS[] = {
    "sample_limit",   "sampled_distinct_values", "total_distinct_values",
    "coverage_ratio", "missing_distinct_values",
};
inline constexpr std::string_view RESOLVER_COVERAGE_KEYS[] = {
    "resolver_value_count",
    "resolver_coverage_status",
    "resolver_coverage_ratio",
    "resolver_missing_distinct_values",
};

// The sample's five figures, from the sample limit to the missing distinct values.
void add_sample_coverage(DictBuilder& dict, const catalog::SampleCoverageView& coverage,
                         CoverageKeys keys);
// The resolver's four figures: value count, coverage status, coverage ratio, missing values.
void add_resolver_coverage(DictBuilder& dict, const catalog::ResolverCoverageView& resolver,
                           CoverageKeys keys);

// The field's statistics under "field_"-prefixed keys, in the catalog candidate dict's order;
// "field_truncated" is the coverage's flag.
void add_prefixed_field_stats(DictBuilder& dict, const catalog::FieldStats& stats,
                              const catalog::ValueSampleCoverage& coverage);

PyRef catalog_field_to_dict(const catalog::FieldProfile& field, bool include_values,
                            const catalog::ResolverValueCounts& counts);
PyRef catalog_table_to_dict(const catalog::TableProfile& table, bool include_fields,
                            bool include_values, const catalog::ResolverValueCounts& counts);
// The summary dict; with `tables` set (to_dict), the key "tables" with every table dict.
PyRef catalog_summary_dict(const catalog::Catalog& catalog, std::optional<bool> tables_with_values);

}  // namespace korrimel::python
