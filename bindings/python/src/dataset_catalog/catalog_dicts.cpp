/*
 * Converts catalog profiles (fields, tables and the stored catalog's summary) into Python dicts,
 * and supplies the small scalar, text and alias conversions the candidate dicts reuse. Key texts
 * live in constexpr lists turned once into namespace-scope key tables. Each dict is sized from its
 * own list plus the runs added to it. Field statistics go through one member table,
 * FIELD_STATS_MEMBERS, read by std::visit; it yields both the plain "stats" dict and the
 * "field_"-prefixed candidate keys. catalog_summary_dict builds one ResolverValueCounts and passes
 * it down through table_dicts and catalog_table_to_dict to every catalog_field_to_dict. The table
 * and summary dicts share the field-group and known-coverage runs.
 */
#include "dataset_catalog/catalog_dicts.h"

#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "common/args.h"
#include "common/list_of.h"
#include "korrimel/catalog/models/field_stats_members.h"
#include "korrimel/catalog/views/field_value_listing.h"
#include "korrimel/catalog/views/field_view.h"

namespace korrimel::python {
namespace {

using catalog::FieldProfile;
using catalog::FieldStats;
using catalog::SemanticType;

// Keys of the small nested dicts: alias, value count, value aliases, foreign key reference and
// coverage.
Key k_alias{"alias"}, k_source_field{"source_field"}, k_count{"count"},
    k_valid_from_year{"valid_from_year"}, k_valid_to_year{"valid_to_year"}, k_value{"value"},
    k_aliases{"aliases"}, k_table{"table"}, k_column{"column"}, k_truncated{"truncated"};

// The keys of the field, table and summary dicts, and of the runs of keys the table and summary
// dicts share, each in the order the dict shows them.
constexpr std::string_view FIELD_KEYS[] = {
    "table",
    "name",
    "field",
    "path",
    "data_type",
    "is_nullable",
    "is_primary_key",
    "is_foreign_key",
    "foreign_key_ref",
    "semantic_type",
    "resolvable",
    "resolver_backed",
    "readiness_status",
    "readiness_reasons",
    "eligibility_score",
    "reasons",
    "stats",
    "coverage",
    "sample_error",
    "value_counts",
    "value_aliases",
};
// "fields" is set only when the caller asks for fields.
constexpr std::string_view TABLE_KEYS[] = {"name", "fields"};
constexpr std::string_view SUMMARY_KEYS[] = {
    "database_path",
    "format_version",
    "table_count",
    "indexed_value_count",
    "persisted_value_count",
    "known_total_distinct_values_by_semantic_type",
    "known_resolver_value_count_by_semantic_type",
    "known_resolver_missing_distinct_values_by_semantic_type",
    "known_resolver_coverage_ratio_by_semantic_type",
    "estimated_memory_bytes",
    "tables",
};
// Shared by table and summary dicts; add_field_group_counts sets them in this order.
constexpr std::string_view FIELD_GROUP_KEYS[] = {
    "field_count",
    "resolvable_field_count",
    "resolver_field_count",
    "resolver_backed_field_count",
    "unbacked_resolvable_field_count",
    "skipped_field_count",
    "semantic_type_counts",
    "resolvable_semantic_type_counts",
    "resolver_backed_semantic_type_counts",
    "unbacked_resolvable_semantic_type_counts",
    "high_cardinality_field_count",
    "truncated_field_count",
};
// Shared by table and summary dicts through add_known_coverage.
constexpr std::string_view KNOWN_COVERAGE_KEYS[] = {
    "known_total_distinct_values",
    "known_resolver_value_count",
    "known_resolver_missing_distinct_values",
    "known_resolver_coverage_ratio",
};
// One key table per list; a text used as k["..."] must appear in that table's list.
KeyTable<FIELD_KEYS> field_keys;
KeyTable<TABLE_KEYS> table_keys;
KeyTable<SUMMARY_KEYS> summary_keys;
KeyTable<FIELD_GROUP_KEYS> field_group_keys;
KeyTable<KNOWN_COVERAGE_KEYS> known_coverage_keys;

// Every key each dict may have: its own and those of the runs added to it.
constexpr Py_ssize_t FIELD_DICT_SIZE = std::size(FIELD_KEYS) + std::size(RESOLVER_COVERAGE_KEYS);
// 2 + 12 + 4 = 18, which is an upper bound, since "fields" is optional.
constexpr Py_ssize_t TABLE_DICT_SIZE =
    std::size(TABLE_KEYS) + std::size(FIELD_GROUP_KEYS) + std::size(KNOWN_COVERAGE_KEYS);
// 11 + 12 + 4 = 27, which is an upper bound, since "tables" is optional.
constexpr Py_ssize_t SUMMARY_DICT_SIZE =
    std::size(SUMMARY_KEYS) + std::size(FIELD_GROUP_KEYS) + std::size(KNOWN_COVERAGE_KEYS);

// ---- statistics, in two orders ----

PyRef stat_py(std::uint64_t v) { return py_int(v); }
// One overload per type a FieldStats member or figure can have; an optional that is absent becomes
// None.
PyRef stat_py(std::optional<std::uint64_t> v) { return py_optional_int(v); }
PyRef stat_py(double v) { return py_float(v); }
PyRef stat_py(std::optional<double> v) { return py_optional_float(v); }
// Booleans become the shared True and False objects.
PyRef stat_py(bool v) { return py_bool(v); }

// row.member is a variant of pointers to FieldStats members. The visit reads the member with
// stats.*member, and overload resolution picks the matching stat_py, so a member of a new type
// needs a new overload above.
PyRef stat_py(const FieldStats& stats, const catalog::FieldStatsMember& row) {
  return std::visit([&](auto member) { return stat_py(stats.*member); }, row.member);
}

// Used for the key arrays below.
constexpr std::size_t STAT_COUNT = catalog::FIELD_STATS_MEMBERS.size();

// The candidate dict's key texts: "field_" + each member's name, then "field_truncated" for the
// coverage's flag. Key keeps a pointer, so they live as long as the keys.
const std::array<std::string, STAT_COUNT + 1> prefixed_stat_names = [] {
  // STAT_COUNT + 1 slots: one per member in member order, plus the last slot for
  // "field_truncated".
  std::array<std::string, STAT_COUNT + 1> names;
  for (std::size_t i = 0; i < STAT_COUNT; ++i)
    names[i] = "field_" + std::string(catalog::FIELD_STATS_MEMBERS[i].name);
  names[STAT_COUNT] = "field_truncated";
  return names;
}();

// The members' names are string literals, hence nul-terminated.
std::vector<Key> stats_keys = [] {
  // Keeps FIELD_STATS_MEMBERS' order, so index i matches member i in field_stats_to_dict.
  std::vector<Key> keys;
  for (const catalog::FieldStatsMember& row : catalog::FIELD_STATS_MEMBERS)
    keys.emplace_back(row.name.data());
  return keys;
}();
// Declared after prefixed_stat_names in this file, so those strings exist first. The array is
// const and never resized, so the c_str pointers stay valid.
std::vector<Key> prefixed_stats_keys = [] {
  std::vector<Key> keys;
  for (const std::string& name : prefixed_stat_names) keys.emplace_back(name.c_str());
  return keys;
}();

// The plain "stats" dict: every member under its unprefixed name, in member order.
PyRef field_stats_to_dict(const FieldStats& stats) {
  DictBuilder dict(Py_ssize_t(stats_keys.size()));
  for (std::size_t i = 0; i < STAT_COUNT; ++i)
    dict.set(stats_keys[i], stat_py(stats, catalog::FIELD_STATS_MEMBERS[i]));
  return dict.finish();
}

// The keys of add_sample_coverage and add_resolver_coverage, by CoverageKeys.
KeyTable<SAMPLE_COVERAGE_KEYS> sample_coverage_keys[] = {KeyTable<SAMPLE_COVERAGE_KEYS>(),
                                                         KeyTable<SAMPLE_COVERAGE_KEYS>("field_")};
// Each array holds Plain at index 0 and FieldPrefixed at index 1, matching the enum's order for
// the casts below.
KeyTable<RESOLVER_COVERAGE_KEYS> resolver_coverage_keys[] = {
    KeyTable<RESOLVER_COVERAGE_KEYS>(), KeyTable<RESOLVER_COVERAGE_KEYS>("field_")};

// The five plain sample keys plus "truncated", which gives six keys; used for a field dict's
// "coverage".
PyRef coverage_to_dict(const catalog::SampleCoverageView& coverage) {
  DictBuilder dict;
  add_sample_coverage(dict, coverage, CoverageKeys::Plain);
  return dict.set(k_truncated, coverage.truncated).finish();
}

// The dict has two keys, "value" and "count".
PyRef value_count_to_dict(const catalog::ValueCount& value) {
  return DictBuilder().set_str(k_value, value.value).set_int(k_count, value.count).finish();
}

PyRef value_aliases_to_dict(const catalog::FieldValueAliases& entry) {
  return DictBuilder()
      .set_str(k_value, entry.value)
      .set(k_aliases, alias_records_to_list(entry.aliases))
      .finish();
}

// A dict from label to figure, in the list's order.
template <typename Figure>
PyRef by_label_dict(const catalog::FigureByType<Figure>& figures) {
  // Built directly because its keys are label objects, not Key entries. Any failed step returns an
  // empty PyRef, and the partly filled dict is released with it. If a type repeats, the later
  // figure replaces the earlier one.
  PyRef dict = PyRef::steal(PyDict_New());
  if (!dict) return {};
  for (const auto& [type, figure] : figures) {
    PyRef value = stat_py(figure);
    if (!value) return {};
    PyRef key = py_semantic_type_label(type);
    if (!key || PyDict_SetItem(dict.get(), key.get(), value.get()) < 0) return {};
  }
  return dict;
}

// Holds only the types and counts that catalog::shown_type_counts yields.
PyRef type_counts_to_dict(const catalog::SemanticTypeCounts& counts) {
  return by_label_dict(catalog::shown_type_counts(counts));
}

// The keys every table dict and the summary share, from "field_count" on; the two count resolver
// fields differently.
void add_field_group_counts(DictBuilder& dict, const catalog::FieldGroupFigures& f,
                            std::uint64_t resolver_field_count) {
  // The resolver field count comes from the caller: a table passes f.table_resolver_field_count(),
  // the summary passes catalog.resolver_field_count().
  KeyTable<FIELD_GROUP_KEYS>& k = field_group_keys;
  dict.set_int(k["field_count"], f.field_count)
      .set_int(k["resolvable_field_count"], f.resolvable_field_count)
      .set_int(k["resolver_field_count"], resolver_field_count)
      .set_int(k["resolver_backed_field_count"], f.resolver_backed_field_count)
      .set_int(k["unbacked_resolvable_field_count"], f.unbacked_resolvable_field_count)
      .set_int(k["skipped_field_count"], f.skipped_field_count())
      .set(k["semantic_type_counts"], type_counts_to_dict(f.semantic_types))
      .set(k["resolvable_semantic_type_counts"], type_counts_to_dict(f.resolvable_semantic_types))
      .set(k["resolver_backed_semantic_type_counts"],
           type_counts_to_dict(f.resolver_backed_semantic_types))
      .set(k["unbacked_resolvable_semantic_type_counts"],
           type_counts_to_dict(f.unbacked_resolvable_semantic_types))
      .set_int(k["high_cardinality_field_count"], f.high_cardinality_field_count)
      .set_int(k["truncated_field_count"], f.truncated_field_count);
}

// The missing count and the ratio are derived from the figures; a ratio without a value becomes
// None.
void add_known_coverage(DictBuilder& dict, const catalog::KnownCoverage& known) {
  KeyTable<KNOWN_COVERAGE_KEYS>& k = known_coverage_keys;
  dict.set_int(k["known_total_distinct_values"], known.total_distinct_values)
      .set_int(k["known_resolver_value_count"], known.resolver_value_count)
      .set_int(k["known_resolver_missing_distinct_values"], known.missing_distinct_values())
      .set(k["known_resolver_coverage_ratio"], py_optional_float(known.ratio()));
}

// Tables in the summary always include their fields; only their values depend on include_values.
PyRef table_dicts(const catalog::CatalogProfile& catalog, bool include_values,
                  const catalog::ResolverValueCounts& counts) {
  return list_of(catalog.tables, [&](const catalog::TableProfile& table) {
    return catalog_table_to_dict(table, true, include_values, counts);
  });
}

}  // namespace

// Unsigned conversion, so counts above the signed range stay exact.
PyRef py_int(std::uint64_t v) { return PyRef::steal(PyLong_FromUnsignedLongLong(v)); }
PyRef py_float(double v) { return PyRef::steal(PyFloat_FromDouble(v)); }
// Borrows the interpreter's True and False singletons instead of creating objects.
PyRef py_bool(bool v) { return PyRef::borrow(v ? Py_True : Py_False); }
PyRef py_optional_int(std::optional<std::uint64_t> v) {
  return v ? py_int(*v) : PyRef::borrow(Py_None);
}
// Years are signed 32-bit and converted with PyLong_FromLong.
PyRef py_optional_year(std::optional<std::int32_t> v) {
  return v ? PyRef::steal(PyLong_FromLong(*v)) : PyRef::borrow(Py_None);
}
PyRef py_optional_float(std::optional<double> v) {
  return v ? py_float(*v) : PyRef::borrow(Py_None);
}

// Indexes the label array by the enum's integer value, so type must be below SEMANTIC_TYPE_COUNT.
PyRef py_semantic_type_label(SemanticType type) {
  // Strings made on first use, under the interpreter lock every caller holds (see Key).
  static std::array<Key, catalog::SEMANTIC_TYPE_COUNT> labels = [] {
    // The pack expansion builds one Key per label in label order, so SEMANTIC_TYPE_LABELS[i] must
    // be the label of enum value i.
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      // The labels are literals, so their views end in a NUL byte.
      return std::array<Key, catalog::SEMANTIC_TYPE_COUNT>{
          Key{catalog::SEMANTIC_TYPE_LABELS[I].data()}...};
    }(std::make_index_sequence<catalog::SEMANTIC_TYPE_COUNT>{});
  }();
  // Hands out the cached label object instead of creating a new string on each call.
  return PyRef::borrow(labels[static_cast<std::size_t>(type)].get());
}

// An empty but present view becomes an empty str, not None.
PyRef py_optional_text(std::optional<std::string_view> text) {
  return text ? make_str(*text) : PyRef::borrow(Py_None);
}

// Each string becomes one str, in order; used for owned string lists.
PyRef py_text_list(std::span<const std::string> texts) { return list_of(texts, make_str); }

// The same for a vector of views.
PyRef py_text_list(const std::vector<std::string_view>& texts) { return list_of(texts, make_str); }

// The dict has five keys in this order; absent years become None.
PyRef alias_to_dict(const catalog::FieldAlias& alias) {
  return DictBuilder()
      .set_str(k_alias, alias.alias)
      .set_str(k_source_field, alias.source_field)
      .set_int(k_count, alias.count)
      .set(k_valid_from_year, py_optional_year(alias.valid_from_year))
      .set(k_valid_to_year, py_optional_year(alias.valid_to_year))
      .finish();
}

// One alias dict per record, keeping the records' order.
PyRef alias_records_to_list(const std::vector<catalog::FieldAlias>& aliases) {
  return list_of(aliases, alias_to_dict);
}

// catalog::returned_values chooses which values fall under `limit`. With include_aliases, every
// value dict gets "aliases", and a value that has no alias entry gets an empty list rather than
// None.
PyRef field_values_to_list(const FieldProfile& field, bool include_aliases,
                           std::optional<std::uint64_t> limit) {
  return list_of(catalog::returned_values(field, limit), [&](const catalog::ValueCount& value) {
    DictBuilder dict;
    dict.set_str(k_value, value.value).set_int(k_count, value.count);
    if (include_aliases) {
      const catalog::FieldValueAliases* entry = catalog::value_aliases_of(field, value.value);
      dict.set(k_aliases, entry != nullptr ? alias_records_to_list(entry->aliases)
                                           : PyRef::steal(PyList_New(0)));
    }
    return dict.finish();
  });
}

// Walks CANDIDATE_STATS in order and indexes prefixed_stats_keys by place.member. The
// COVERAGE_TRUNCATED place takes coverage.truncated; its key is the "field_truncated" slot at
// index STAT_COUNT only when COVERAGE_TRUNCATED equals STAT_COUNT.
void add_prefixed_field_stats(DictBuilder& dict, const FieldStats& stats,
                              const catalog::ValueSampleCoverage& coverage) {
  for (const catalog::CandidateStat place : catalog::CANDIDATE_STATS) {
    dict.set(prefixed_stats_keys[place.member],
             place.member == catalog::CandidateStat::COVERAGE_TRUNCATED
                 ? py_bool(coverage.truncated)
                 : stat_py(stats, catalog::FIELD_STATS_MEMBERS[place.member]));
  }
}

void add_sample_coverage(DictBuilder& dict, const catalog::SampleCoverageView& coverage,
                         CoverageKeys keys) {
  // The enum value picks the plain or the "field_"-prefixed key table.
  KeyTable<SAMPLE_COVERAGE_KEYS>& k = sample_coverage_keys[static_cast<std::size_t>(keys)];
  // The limit and sampled count are always ints; total, ratio and missing may be None.
  dict.set_int(k["sample_limit"], coverage.sample_limit)
      .set_int(k["sampled_distinct_values"], coverage.sampled_distinct_values)
      .set(k["total_distinct_values"], py_optional_int(coverage.total_distinct_values))
      .set(k["coverage_ratio"], py_optional_float(coverage.coverage_ratio))
      .set(k["missing_distinct_values"], py_optional_int(coverage.missing_distinct_values));
}

void add_resolver_coverage(DictBuilder& dict, const catalog::ResolverCoverageView& resolver,
                           CoverageKeys keys) {
  // The same selection as in add_sample_coverage.
  KeyTable<RESOLVER_COVERAGE_KEYS>& k = resolver_coverage_keys[static_cast<std::size_t>(keys)];
  dict.set_int(k["resolver_value_count"], resolver.value_count)
      .set_str(k["resolver_coverage_status"], resolver.status)
      .set(k["resolver_coverage_ratio"], py_optional_float(resolver.ratio))
      .set(k["resolver_missing_distinct_values"],
           py_optional_int(resolver.missing_distinct_values));
}

// The view combines the field with its resolver count from `counts`. Resolver coverage is inserted
// between "readiness_reasons" and "eligibility_score". Sample coverage goes into the nested
// "coverage" dict, and the value lists appear only with include_values.
PyRef catalog_field_to_dict(const FieldProfile& field, bool include_values,
                            const catalog::ResolverValueCounts& counts) {
  const catalog::FieldView view = catalog::field_view(field, counts.count_of(field));
  // Stays None unless the field has a foreign key reference.
  PyRef foreign_key = PyRef::borrow(Py_None);
  if (field.foreign_key_ref) {
    foreign_key = DictBuilder()
                      .set_str(k_table, field.foreign_key_ref->referenced_table)
                      .set_str(k_column, field.foreign_key_ref->referenced_column)
                      .finish();
  }
  KeyTable<FIELD_KEYS>& k = field_keys;
  DictBuilder dict(FIELD_DICT_SIZE);
  // "name" and "field" both carry field.name; "path" joins the table and field names through
  // catalog::field_path.
  dict.set_str(k["table"], field.table)
      .set_str(k["name"], field.name)
      .set_str(k["field"], field.name)
      .set_str(k["path"], catalog::field_path(field.table, field.name))
      .set_str(k["data_type"], field.data_type)
      .set(k["is_nullable"], field.is_nullable)
      .set(k["is_primary_key"], field.is_primary_key)
      .set(k["is_foreign_key"], field.is_foreign_key)
      .set(k["foreign_key_ref"], std::move(foreign_key))
      .set(k["semantic_type"], py_semantic_type_label(field.semantic_type))
      .set(k["resolvable"], field.eligibility.resolvable)
      .set(k["resolver_backed"], view.resolver.backed)
      .set_str(k["readiness_status"], view.readiness_status)
      .set(k["readiness_reasons"], py_text_list(view.readiness_reasons));
  // Plain keys, with no prefix, since these are the field's own figures.
  add_resolver_coverage(dict, view.resolver, CoverageKeys::Plain);
  dict.set(k["eligibility_score"], field.eligibility.score)
      .set(k["reasons"], py_text_list(field.eligibility.reasons))
      .set(k["stats"], field_stats_to_dict(field.stats))
      .set(k["coverage"], coverage_to_dict(view.coverage))
      .set(k["sample_error"], py_optional_text(field.sample_error));
  // Without values the dict has 23 of its 25 keys.
  if (include_values) {
    dict.set(k["value_counts"], list_of(field.value_counts, value_count_to_dict))
        .set(k["value_aliases"], list_of(field.value_aliases, value_aliases_to_dict));
  }
  return dict.finish();
}

PyRef catalog_table_to_dict(const catalog::TableProfile& table, bool include_fields,
                            bool include_values, const catalog::ResolverValueCounts& counts) {
  // Computed per table from the shared resolver counts.
  const catalog::FieldGroupFigures f = catalog::table_figures(table, counts);
  KeyTable<TABLE_KEYS>& k = table_keys;
  DictBuilder dict(TABLE_DICT_SIZE);
  dict.set_str(k["name"], table.name);
  // The figures run comes after "name" and before any "fields".
  add_field_group_counts(dict, f, f.table_resolver_field_count());
  add_known_coverage(dict, f.known);
  // Each field dict reuses the table's `counts`, so its resolver figures match the table's.
  if (include_fields) {
    dict.set(k["fields"], list_of(table.fields, [&](const FieldProfile& field) {
               return catalog_field_to_dict(field, include_values, counts);
             }));
  }
  return dict.finish();
}

PyRef catalog_summary_dict(const catalog::Catalog& catalog,
                           std::optional<bool> tables_with_values) {
  // The counts are built once from the stored field resolvers and shared by the figures and by
  // every table and field dict below.
  const catalog::IndexedCatalog& indexed = catalog.stored();
  const catalog::ResolverValueCounts counts(indexed.field_resolvers);
  const catalog::CatalogFigures figures = catalog::catalog_figures(indexed.catalog, counts);
  const catalog::FieldGroupFigures& f = figures.fields;
  const catalog::KnownCoverageByType by_type = catalog::known_coverage_by_type(figures);
  KeyTable<SUMMARY_KEYS>& k = summary_keys;
  DictBuilder dict(SUMMARY_DICT_SIZE);
  // The field-group run goes between "table_count" and "indexed_value_count", so the dict's key
  // order differs from SUMMARY_KEYS' own order.
  dict.set(k["database_path"], py_optional_text(catalog.database_path()))
      .set_int(k["format_version"], indexed.format_version)
      .set_int(k["table_count"], catalog.table_count());
  // At catalog level, the resolver field count comes from the catalog itself, not from the
  // figures.
  add_field_group_counts(dict, f, catalog.resolver_field_count());
  dict.set_int(k["indexed_value_count"], catalog.indexed_value_count())
      .set_int(k["persisted_value_count"], catalog.persisted_value_count());
  add_known_coverage(dict, f.known);
  // Each by-type dict is keyed by semantic type label.
  dict.set(k["known_total_distinct_values_by_semantic_type"],
           by_label_dict(by_type.total_distinct_values))
      .set(k["known_resolver_value_count_by_semantic_type"],
           by_label_dict(by_type.resolver_value_count))
      .set(k["known_resolver_missing_distinct_values_by_semantic_type"],
           by_label_dict(by_type.missing_distinct_values))
      .set(k["known_resolver_coverage_ratio_by_semantic_type"], by_label_dict(by_type.ratio))
      .set_int(k["estimated_memory_bytes"], catalog.estimated_memory_bytes());
  // With nullopt, "tables" is left out. With true or false, every table is listed, with or without
  // its field values.
  if (tables_with_values) {
    dict.set(k["tables"], table_dicts(indexed.catalog, *tables_with_values, counts));
  }
  return dict.finish();
}

}  // namespace korrimel::python
