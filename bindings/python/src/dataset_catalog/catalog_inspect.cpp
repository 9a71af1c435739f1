// The inspection members of DatasetCatalog: `field`, `table`, `fields`, `tables`, `table_fields`,
// `eligible_fields`, `summary`, `to_dict`, `field_values` and `field_values_response`. Each
// converts its arguments, looks names up through the catalog library's name index (a stored name
// spelled exactly so first, else by normalized name), and converts the views of the catalog
// library. None changes the object.
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "common/args.h"
#include "common/dict_builder.h"
#include "common/errors.h"
#include "common/list_of.h"
#include "dataset_catalog/catalog_dicts.h"
#include "dataset_catalog/catalog_methods.h"
#include "dataset_catalog/dataset_catalog.h"
#include "korrimel/catalog/resolve/resolve_context.h"
#include "korrimel/catalog/views/field_filter.h"
#include "korrimel/catalog/views/field_value_listing.h"
#include "korrimel/catalog/views/field_view.h"

namespace korrimel::python {
namespace {

using catalog::FieldProfile;
using catalog::ResolverValueCounts;
using catalog::TableProfile;

// Passed with the type object when borrowing self in every member here.
constexpr const char* CLASS_NAME = "DatasetCatalog";

// One shared Param, so the shown false default is set in a single place for every list that takes
// it.
constexpr Param include_values_param = defaulted("include_values", shows(false));
// Shared by table() and tables().
constexpr Param include_fields_param = defaulted("include_fields", shows(false));
// join_params appends these three last to the lists of fields, tables and table_fields, and
// FilterArguments reads them as one part.
constexpr auto filter_params =
    std::to_array<Param>({{"resolvable"}, {"semantic_type"}, {"resolver_backed"}});

// Parameters of field(): table, field, then include_values.
constexpr auto field_params =
    std::to_array<Param>({{"table", true}, {"field", true}, include_values_param});
// Parameters of table(): table, include_fields, include_values.
constexpr auto table_params =
    std::to_array<Param>({{"table", true}, include_fields_param, include_values_param});
// Parameters of fields(): include_values, then the three filters.
constexpr auto fields_params = join_params(std::array{include_values_param}, filter_params);
// Parameters of tables(): include_fields and include_values, then the three filters.
constexpr auto tables_params =
    join_params(std::array{include_fields_param, include_values_param}, filter_params);
// Parameters of table_fields(): table, include_values, then the three filters.
constexpr auto table_fields_params =
    join_params(std::array{Param{"table", true}, include_values_param}, filter_params);
// eligible_fields() and to_dict() take only include_values.
constexpr std::array include_values_params{include_values_param};
// Parameters of field_values(). include_aliases defaults to false, and limit None returns every
// value.
constexpr auto field_values_params = std::to_array<Param>(
    {{"table", true}, {"field", true}, defaulted("include_aliases", shows(false)), {"limit"}});
// field_values_response() takes the four parameters of field_values and two more. convert_listing
// reads the extra two only in this list, which has resolver_limit.
constexpr auto field_values_response_params = join_params(
    field_values_params,
    std::to_array<Param>({defaulted("include_resolver_values", shows(false)), {"resolver_limit"}}));

// The filter's three arguments, converted; the type word is kept for parsing after any lookup.
struct FilterArguments {
  // A member is left unset when its argument is None.
  catalog::FieldFilter filter;
  // Stays empty when semantic_type is None.
  std::optional<std::string> semantic_type_word;

  // Reads the three arguments in order and stops at the first failure, with that reader's Python
  // error set. A bad `resolvable` means semantic_type is never read.
  bool convert(const Arguments<filter_params>& given) {
    return read_unless_none(given["resolvable"], filter.resolvable, to_flag) &&
           read_optional_text(given["semantic_type"], semantic_type_word) &&
           read_unless_none(given["resolver_backed"], filter.resolver_backed, to_flag);
  }

  // False with ValueError set when the word names no type.
  bool parse_type() {
    // No word means no type restriction and nothing to reject.
    if (!semantic_type_word) return true;
    // The argument's name is passed along with the word to the parser.
    auto type = catalog::parse_semantic_type(*semantic_type_word, "semantic_type");
    // An unknown word such as "colour" yields a catalog error, raised here as ValueError, as
    // FILTER_RAISES documents.
    if (!type) {
      catalog_error_to_value_error(type.error());
      return false;
    }
    // Reached only with a known word.
    filter.semantic_type = *type;
    return true;
  }
};

// Null when no table matches, which callers turn into None or an error.
const TableProfile* find_table(const CatalogBorrow& borrowed, std::string_view name) {
  return borrowed->names().find_table(name);
}

// Null when the table is missing or has no such field.
const FieldProfile* find_field(const CatalogBorrow& borrowed, std::string_view table,
                               std::string_view field) {
  return borrowed->names().find_field(table, field);
}

// Appends the field dict of every field of `fields` that passes; false with the error set.
bool append_field_dicts(PyObject* list, const std::vector<FieldProfile>& fields,
                        const catalog::FieldFilter& filter, bool include_values,
                        const ResolverValueCounts& counts) {
  // Keeps the order of `fields`, so the listing follows the catalog's order.
  for (const FieldProfile& field : fields) {
    // `passes` takes the resolver counts, which the resolver_backed test uses.
    if (!filter.passes(field, counts)) continue;
    PyRef item = catalog_field_to_dict(field, include_values, counts);
    // Stops at the first failed conversion or append. Items already appended stay in the list, and
    // the caller drops the whole list on failure.
    if (!item || PyList_Append(list, item.get()) < 0) return false;
  }
  return true;
}

// Builds the counts afresh from the stored resolvers on each call. Each member calls this once and
// hands the same counts to every dict it makes.
ResolverValueCounts value_counts_of(const CatalogBorrow& borrowed) {
  return ResolverValueCounts(borrowed->stored().field_resolvers);
}

// Extracts the arguments of the method `callable`, whose parameters are `Params`, and borrows the
// catalog, then runs body(borrowed, given).
template <const auto& Params, typename Body>
PyObject* inspect(const char* callable, PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                  PyObject* kwnames, Body&& body) {
  // A null return from the wrapped body means a Python error is set.
  return guarded_call([&]() -> PyObject* {
    Arguments<Params> given;
    // Arguments are checked before self is borrowed, so bad arguments fail without a borrow.
    if (!given.extract(callable, args, nargs, kwnames)) return nullptr;
    CatalogBorrow borrowed;
    // Fails when self is not of the DatasetCatalog type.
    if (!borrowed.take(self, dataset_catalog_type(), CLASS_NAME)) return nullptr;
    // An empty PyRef from the body becomes null, so the body must have set an error whenever it
    // returns one empty.
    return body(borrowed, given).release();
  });
}

}  // namespace

// Spans over the arrays above, outside the anonymous namespace, so other files can name each
// method's parameters without knowing the array sizes.
constexpr std::span<const Param> FIELD_PARAMS = field_params, TABLE_PARAMS = table_params,
                                 FIELDS_PARAMS = fields_params, TABLES_PARAMS = tables_params,
                                 TABLE_FIELDS_PARAMS = table_fields_params,
                                 INCLUDE_VALUES_PARAMS = include_values_params,
                                 FIELD_VALUES_PARAMS = field_values_params,
                                 FIELD_VALUES_RESPONSE_PARAMS = field_values_response_params;

PyObject* catalog_field(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                        PyObject* kwnames) {
  return inspect<field_params>(
      "DatasetCatalog.field()", self, args, nargs, kwnames, [](auto& borrowed, const auto& given) {
        // The table is converted first, and a failure returns before field is read.
        auto table = convert(given["table"], to_text);
        if (!table) return PyRef();
        auto field = convert(given["field"], to_text);
        bool include_values = false;
        // Either failure leaves the converter's error set.
        if (!field || !read_or_default(given["include_values"], include_values, to_flag))
          return PyRef();
        // The counts are built even when the lookup then finds nothing.
        const ResolverValueCounts counts = value_counts_of(borrowed);
        const FieldProfile* found = find_field(borrowed, *table, *field);
        // A missing field answers None rather than an error, as FIELD_RESULT documents.
        if (found == nullptr) return PyRef::borrow(Py_None);
        return catalog_field_to_dict(*found, include_values, counts);
      });
}

PyObject* catalog_table(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                        PyObject* kwnames) {
  return inspect<table_params>(
      "DatasetCatalog.table()", self, args, nargs, kwnames, [](auto& borrowed, const auto& given) {
        auto table = convert(given["table"], to_text);
        bool include_fields = false;
        bool include_values = false;
        // Stops at the first failure, in the order table, include_fields, include_values.
        if (!table || !read_or_default(given["include_fields"], include_fields, to_flag) ||
            !read_or_default(given["include_values"], include_values, to_flag))
          return PyRef();
        const ResolverValueCounts counts = value_counts_of(borrowed);
        // A missing table gives None here, unlike table_fields().
        const TableProfile* found = find_table(borrowed, *table);
        if (found == nullptr) return PyRef::borrow(Py_None);
        return catalog_table_to_dict(*found, include_fields, include_values, counts);
      });
}

PyObject* catalog_fields(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                         PyObject* kwnames) {
  return inspect<fields_params>(
      "DatasetCatalog.fields()", self, args, nargs, kwnames, [](auto& borrowed, const auto& given) {
        bool include_values = false;
        FilterArguments filter;
        // parse_type runs only after every argument has converted, so an unknown type word never
        // masks an argument type error.
        if (!read_or_default(given["include_values"], include_values, to_flag) ||
            !filter.convert(given.template part<filter_params>()) || !filter.parse_type())
          return PyRef();
        const ResolverValueCounts counts = value_counts_of(borrowed);
        // If PyList_New fails, an empty PyRef returns with Python's error already set.
        PyRef list = PyRef::steal(PyList_New(0));
        if (!list) return PyRef();
        // Walks every table in catalog order, appending the passing fields of each.
        for (const TableProfile& table : borrowed->stored().catalog.tables)
          if (!append_field_dicts(list.get(), table.fields, filter.filter, include_values, counts))
            return PyRef();
        return list;
      });
}

PyObject* catalog_tables(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                         PyObject* kwnames) {
  return inspect<tables_params>(
      "DatasetCatalog.tables()", self, args, nargs, kwnames, [](auto& borrowed, const auto& given) {
        bool include_fields = false;
        bool include_values = false;
        FilterArguments filter;
        if (!read_or_default(given["include_fields"], include_fields, to_flag) ||
            !read_or_default(given["include_values"], include_values, to_flag) ||
            !filter.convert(given.template part<filter_params>()) || !filter.parse_type())
          return PyRef();
        const ResolverValueCounts counts = value_counts_of(borrowed);
        PyRef list = PyRef::steal(PyList_New(0));
        if (!list) return PyRef();
        for (const TableProfile& table : borrowed->stored().catalog.tables) {
          // A table is tested with the same filter and counts as its fields; per TABLES it passes
          // when one of its fields does.
          if (!filter.filter.passes(table, counts)) continue;
          PyRef item = catalog_table_to_dict(table, include_fields, include_values, counts);
          if (!item || PyList_Append(list.get(), item.get()) < 0) return PyRef();
        }
        return list;
      });
}

PyObject* catalog_table_fields(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                               PyObject* kwnames) {
  return inspect<table_fields_params>(
      "DatasetCatalog.table_fields()", self, args, nargs, kwnames,
      [](auto& borrowed, const auto& given) {
        auto table = convert(given["table"], to_text);
        bool include_values = false;
        FilterArguments filter;
        // parse_type is not called here, because the raw word goes to table_for_field_listing
        // instead.
        if (!table || !read_or_default(given["include_values"], include_values, to_flag) ||
            !filter.convert(given.template part<filter_params>()))
          return PyRef();
        // A view into the filter's own string, which outlives the lookup call.
        const std::optional<std::string_view> type_word = filter.semantic_type_word;
        auto found =
            catalog::table_for_field_listing(borrowed->names(), *table, type_word, filter.filter);
        // The error covers a missing table or an unknown type word, and is raised as ValueError as
        // TABLE_FILTER_RAISES lists.
        if (!found) {
          catalog_error_to_value_error(found.error());
          return PyRef();
        }
        const ResolverValueCounts counts = value_counts_of(borrowed);
        PyRef list = PyRef::steal(PyList_New(0));
        // The found table's fields go through the same append path as fields(), with the same
        // filter.
        if (!list || !append_field_dicts(list.get(), (*found)->fields, filter.filter,
                                         include_values, counts))
          return PyRef();
        return list;
      });
}

PyObject* catalog_eligible_fields(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                                  PyObject* kwnames) {
  return inspect<include_values_params>(
      "DatasetCatalog.eligible_fields()", self, args, nargs, kwnames,
      [](auto& borrowed, const auto& given) {
        bool include_values = false;
        if (!read_or_default(given["include_values"], include_values, to_flag)) return PyRef();
        const ResolverValueCounts counts = value_counts_of(borrowed);
        // Pointers into the stored catalog, used only within this lambda while the borrow is held.
        const auto eligible = catalog::eligible_field_refs(borrowed->stored().catalog);
        // list_of makes one field dict per eligible pointer, in the listing's order.
        return list_of(eligible, [&](const FieldProfile* field) {
          return catalog_field_to_dict(*field, include_values, counts);
        });
      });
}

// Takes no arguments, and the second parameter is ignored.
PyObject* catalog_summary(PyObject* self, PyObject*) {
  return guarded_call([&]() -> PyObject* {
    CatalogBorrow borrowed;
    if (!borrowed.take(self, dataset_catalog_type(), CLASS_NAME)) return nullptr;
    // std::nullopt instead of a flag is what makes this the bare summary rather than to_dict's
    // dict with tables.
    return catalog_summary_dict(*borrowed, std::nullopt).release();
  });
}

PyObject* catalog_to_dict(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                          PyObject* kwnames) {
  return inspect<include_values_params>(
      "DatasetCatalog.to_dict()", self, args, nargs, kwnames,
      [](auto& borrowed, const auto& given) {
        bool include_values = false;
        if (!read_or_default(given["include_values"], include_values, to_flag)) return PyRef();
        // The same builder given a flag gives the summary plus every table with its fields, per
        // TO_DICT.
        return catalog_summary_dict(*borrowed, include_values);
      });
}

namespace {

struct ValueListingArguments {
  const FieldProfile* field = nullptr;  // none: the catalog has no such field
  bool include_aliases = false;
  // Filled from the arguments. For field_values, the resolver settings keep their defaults.
  catalog::FieldValueListingOptions options;
};

// Converts the listing arguments (those of field_values, or all of field_values_response) and
// looks the field up.
template <const auto& Params>
std::optional<ValueListingArguments> convert_listing(const CatalogBorrow& borrowed,
                                                     const Arguments<Params>& given) {
  // The table is converted first, and on failure nothing else is read.
  auto table = convert(given["table"], to_text);
  if (!table) return std::nullopt;
  auto field = convert(given["field"], to_text);
  ValueListingArguments out;
  if (!field || !read_or_default(given["include_aliases"], out.include_aliases, to_flag) ||
      !read_unless_none(given["limit"], out.options.limit, to_count))
    return std::nullopt;
  // A compile-time test, so the field_values variant, whose list lacks resolver_limit, never reads
  // those two names.
  if constexpr (has_name(Params, "resolver_limit")) {
    if (!read_or_default(given["include_resolver_values"], out.options.include_resolver_values,
                         to_flag) ||
        !read_unless_none(given["resolver_limit"], out.options.resolver_limit, to_count))
      return std::nullopt;
  }
  // A missing field is not an error: field stays null and the callers answer None.
  out.field = find_field(borrowed, *table, *field);
  return out;
}

// The keys the listing response sets itself, in the order it shows them; the resolver coverage
// comes after "resolver_backed", the sample coverage after "omitted_value_count".
constexpr std::string_view LISTING_RESPONSE_KEYS[] = {
    "table",
    "field",
    "path",
    "semantic_type",
    "resolver_backed",
    "retained_value_count",
    "returned_value_count",
    "omitted_value_count",
    "truncated",
    "values",
    "resolver_values_returned_count",
    "resolver_values_omitted_count",
    "resolver_values",
};
// One KeyTable of the response keys, shared by every call of the response builder.
KeyTable<LISTING_RESPONSE_KEYS> listing_response_keys;
// Presizes the dict to every key it gets: its own keys plus the resolver and sample coverage
// groups. A key set outside these three arrays would go past this size.
constexpr Py_ssize_t LISTING_RESPONSE_SIZE = std::size(LISTING_RESPONSE_KEYS) +
                                             std::size(RESOLVER_COVERAGE_KEYS) +
                                             std::size(SAMPLE_COVERAGE_KEYS);

// a.field must be non-null, which both callers check before calling.
PyRef field_values_response_dict(const catalog::IndexedCatalog& indexed,
                                 const ValueListingArguments& a) {
  const FieldProfile& field = *a.field;
  // The listing applies the limits from the options. The sampled values themselves are converted
  // separately below.
  const catalog::FieldValueListing listing = catalog::list_field_values(indexed, field, a.options);
  // Compares the field's total distinct values with the number of values its resolver holds, for
  // example 40 distinct values against 30 held.
  const catalog::ResolverCoverageView resolver = catalog::resolver_coverage_view(
      field.coverage.total_distinct_values, listing.resolver_value_count);
  const catalog::SampleCoverageView coverage = catalog::sample_coverage_view(field.coverage);
  KeyTable<LISTING_RESPONSE_KEYS>& k = listing_response_keys;
  DictBuilder dict(LISTING_RESPONSE_SIZE);
  dict.set_str(k["table"], field.table)
      .set_str(k["field"], field.name)
      .set_str(k["path"], catalog::field_path(field.table, field.name))
      .set(k["semantic_type"], py_semantic_type_label(field.semantic_type))
      .set(k["resolver_backed"], resolver.backed);
  add_resolver_coverage(dict, resolver, CoverageKeys::Plain);
  dict.set_int(k["retained_value_count"], listing.retained_value_count)
      .set_int(k["returned_value_count"], listing.returned_value_count)
      .set_int(k["omitted_value_count"], listing.omitted_value_count());
  add_sample_coverage(dict, coverage, CoverageKeys::Plain);
  // 'truncated' comes from the sample coverage, not from the listing's limit. 'values' is built by
  // field_values_to_list with the same limit, so it equals what field_values would return for
  // these arguments.
  return dict.set(k["truncated"], coverage.truncated)
      .set(k["values"], field_values_to_list(field, a.include_aliases, a.options.limit))
      .set_int(k["resolver_values_returned_count"], listing.resolver_values.size())
      .set_int(k["resolver_values_omitted_count"], listing.resolver_values_omitted_count())
      .set(k["resolver_values"], py_text_list(listing.resolver_values))
      .finish();
}

}  // namespace

PyObject* catalog_field_values(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                               PyObject* kwnames) {
  return inspect<field_values_params>("DatasetCatalog.field_values()", self, args, nargs, kwnames,
                                      [](auto& borrowed, const auto& given) {
                                        auto listing = convert_listing(borrowed, given);
                                        if (!listing) return PyRef();
                                        // A missing field gives None. Otherwise the same
                                        // list-building as in the response's 'values' key.
                                        if (listing->field == nullptr)
                                          return PyRef::borrow(Py_None);
                                        return field_values_to_list(*listing->field,
                                                                    listing->include_aliases,
                                                                    listing->options.limit);
                                      });
}

PyObject* catalog_field_values_response(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                                        PyObject* kwnames) {
  return inspect<field_values_response_params>(
      "DatasetCatalog.field_values_response()", self, args, nargs, kwnames,
      [](auto& borrowed, const auto& given) {
        auto listing = convert_listing(borrowed, given);
        if (!listing) return PyRef();
        if (listing->field == nullptr) return PyRef::borrow(Py_None);
        // stored() is passed as the indexed catalog that list_field_values reads the resolver
        // values from.
        return field_values_response_dict(borrowed->stored(), *listing);
      });
}

}  // namespace korrimel::python
