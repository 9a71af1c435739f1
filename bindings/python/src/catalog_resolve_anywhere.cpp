// The resolve_anywhere family of DatasetCatalog: `resolve_anywhere`, `resolve_anywhere_response`,
// `resolve_anywhere_many` and `resolve_anywhere_many_response`. A body converts every argument in
// parameter order, refuses a top_n or max_span_tokens of 0, runs the resolve call's checks once
// (minimum raw score, priors, target, type filter, preferred target, context values), then
// searches each text for catalog values and converts its candidates. Every text the library reads
// is held for the whole call or copied, so Python code run by the priors, the context values or an
// argument's __index__ cannot free it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "args.h"
#include "catalog_candidate_dicts.h"
#include "catalog_resolve_anywhere.h"
#include "catalog_state.h"
#include "context_values_arg.h"
#include "dataset_catalog.h"
#include "errors.h"
#include "korrimel/catalog/spans/resolve_anywhere_arguments.h"
#include "korrimel/core/pipeline/settings.h"
#include "priors_arg.h"

namespace korrimel::python {
namespace {

// Passed to `CatalogBorrow::take` when checking that `self` is a `DatasetCatalog`.
constexpr const char* kClassName = "DatasetCatalog";

// Positions in the `given` array, in the same order as the parameter lists below. Here `top_n`
// comes before `table` and `field`, so changing either the enum or the macro alone would send
// arguments to the wrong converters. `kArgCount` sizes both parameter arrays and `given`.
enum Arg : std::size_t {
  kText,
  kTopN,
  kTable,
  kField,
  kMaxSpanTokens,
  kIncludeExplanations,
  kMinRawScore,
  kContextYear,
  kContextStartYear,
  kContextEndYear,
  kPriors,
  kRawScoreMargin,
  kMaxRawScoreBoost,
  kPreferredTable,
  kPreferredField,
  kPreferredSemanticType,
  kContextValues,
  kSemanticType,
  kArgCount,
};

// Shared by the single-text and many-text parameter lists, so both forms accept the same 17 names
// after their first parameter.
#define KORRIMEL_ANYWHERE_PARAMS_AFTER_TEXT                                              \
  {"top_n"}, {"table"}, {"field"}, {"max_span_tokens"}, {"include_explanations"},        \
      {"min_raw_score"}, {"context_year"}, {"context_start_year"}, {"context_end_year"}, \
      {"priors"}, {"raw_score_margin"}, {"max_raw_score_boost"}, {"preferred_table"},    \
      {"preferred_field"}, {"preferred_semantic_type"}, {"context_values"}, {            \
    "semantic_type"                                                                      \
  }
constexpr std::array<Param, kArgCount> text_params{
    {{"text", true}, KORRIMEL_ANYWHERE_PARAMS_AFTER_TEXT}};
constexpr std::array<Param, kArgCount> texts_params{
    {{"texts", true}, KORRIMEL_ANYWHERE_PARAMS_AFTER_TEXT}};
#undef KORRIMEL_ANYWHERE_PARAMS_AFTER_TEXT
// The single-text and many-text forms differ only in their first parameter's name; the response
// forms reuse the same parameter lists as their plain counterparts.
constexpr Signature anywhere_sig{"DatasetCatalog.resolve_anywhere()", text_params};
constexpr Signature anywhere_response_sig{"DatasetCatalog.resolve_anywhere_response()",
                                          text_params};
constexpr Signature anywhere_many_sig{"DatasetCatalog.resolve_anywhere_many()", texts_params};
constexpr Signature anywhere_many_response_sig{"DatasetCatalog.resolve_anywhere_many_response()",
                                               texts_params};

// Each converter leaves `out` as it is when the argument is absent (or None, where None means
// absent) and returns false with the exception set when the conversion fails.
bool convert(PyObject* o, const char* name, std::optional<std::string>& out) {
  if (is_absent(o)) return true;
  auto text = to_text(o, name);
  // Copied into a `std::string`, so the stored value does not depend on the converted text object,
  // which is dropped on return.
  if (text) out = std::string(text->view());
  return text.has_value();
}
bool convert(PyObject* o, const char* name, std::optional<std::int32_t>& out) {
  if (is_absent(o)) return true;
  auto year = to_i32(o, name);
  if (year) out = *year;
  return year.has_value();
}
bool convert(PyObject* o, const char* name, std::optional<double>& out) {
  if (is_absent(o)) return true;
  auto number = to_float(o, name);
  if (number) out = *number;
  return number.has_value();
}
// Unlike the optional overload above, None is not skipped here.
bool convert(PyObject* o, const char* name, double& out) {
  if (o == nullptr) return true;
  auto number = to_float(o, name);
  if (number) out = *number;
  return number.has_value();
}
// A count of 0 passes here; `check_span_counts` in `prepare_call` refuses it.
bool convert(PyObject* o, const char* name, std::uint64_t& out) {
  if (o == nullptr) return true;
  auto count = to_count(o, name);
  if (count) out = *count;
  return count.has_value();
}
bool convert(PyObject* o, const char* name, bool& out) {
  if (o == nullptr) return true;
  auto flag = to_flag(o, name);
  if (flag) out = *flag;
  return flag.has_value();
}

// The 17 arguments after the text; priors and context values stay the caller's objects until
// the checks.
struct AnywhereCallArguments {
  // The anywhere search starts from its own `top_n` and `max_span_tokens` defaults instead of the
  // plain resolve defaults; a given argument overwrites them.
  catalog::ResolveArguments resolve{.top_n = catalog::kResolveAnywhereTopN};
  std::uint64_t max_span_tokens = catalog::kResolveAnywhereMaxSpanTokens;
  PyObject* priors = nullptr;          // borrowed from the call's arguments
  PyObject* context_values = nullptr;  // likewise
};

// Conversion follows parameter order and stops at the first failure, so later arguments are left
// unconverted. Priors and context values are only recorded here; they are parsed in
// `prepare_call`, after every other argument has been converted.
bool convert_after_text(PyObject* const* given, AnywhereCallArguments& out) {
  catalog::ResolveArguments& a = out.resolve;
  if (!convert(given[kTopN], "top_n", a.top_n) || !convert(given[kTable], "table", a.table) ||
      !convert(given[kField], "field", a.field) ||
      !convert(given[kMaxSpanTokens], "max_span_tokens", out.max_span_tokens) ||
      !convert(given[kIncludeExplanations], "include_explanations", a.include_explanations) ||
      !convert(given[kMinRawScore], "min_raw_score", a.min_raw_score) ||
      !convert(given[kContextYear], "context_year", a.context_year) ||
      !convert(given[kContextStartYear], "context_start_year", a.context_start_year) ||
      !convert(given[kContextEndYear], "context_end_year", a.context_end_year))
    return false;
  out.priors = is_absent(given[kPriors]) ? nullptr : given[kPriors];
  out.context_values = is_absent(given[kContextValues]) ? nullptr : given[kContextValues];
  return convert(given[kRawScoreMargin], "raw_score_margin", a.raw_score_margin) &&
         convert(given[kMaxRawScoreBoost], "max_raw_score_boost", a.max_raw_score_boost) &&
         convert(given[kPreferredTable], "preferred_table", a.preferred_table) &&
         convert(given[kPreferredField], "preferred_field", a.preferred_field) &&
         convert(given[kPreferredSemanticType], "preferred_semantic_type",
                 a.preferred_semantic_type) &&
         convert(given[kSemanticType], "semantic_type", a.semantic_type);
}

// Raises ValueError with the error text and returns false, or returns true when the result holds a
// value, so callers can return straight away on false.
template <typename T>
bool raise_unless(const std::expected<T, std::string>& result) {
  if (!result) raise_value_error(result.error());
  return result.has_value();
}

// The checks shared by every text of the call, in their order; none runs a field resolver.
std::optional<catalog::PreparedAnywhereCall> prepare_call(const CatalogBorrow& borrowed,
                                                          AnywhereCallArguments& converted) {
  catalog::ResolveArguments& a = converted.resolve;
  // The span counts are checked first, so a `top_n` or `max_span_tokens` of 0 is refused before
  // any priors are parsed.
  if (!raise_unless(catalog::check_span_counts(a.top_n, converted.max_span_tokens)))
    return std::nullopt;
  // For example, a negative or NaN `min_raw_score` raises ValueError here.
  if (a.min_raw_score && !core::is_finite_non_negative(*a.min_raw_score)) {
    raise_value_error(core::finite_non_negative_message("min_raw_score"));
    return std::nullopt;
  }
  // Parsing the priors may run Python code, which is why the texts are held before this point. An
  // empty priors list leaves `a.priors` unset.
  if (converted.priors != nullptr) {
    auto priors = parse_priors(converted.priors);
    if (!priors) return std::nullopt;
    if (!priors->empty()) a.priors = std::move(*priors);  // an empty list is no priors
  }
  const catalog::CatalogResolveIndex& index = borrowed.resolve_index();
  // Checks the target, type filter and preferred target, and stores `max_span_tokens` in the
  // prepared call.
  auto call = catalog::prepare_anywhere_call(index, a, converted.max_span_tokens);
  if (!raise_unless(call)) return std::nullopt;
  // Context values are checked one at a time and appended to the prepared call. The callback
  // returns an empty string on success or the item's error message; `i` is that item's position.
  if (converted.context_values != nullptr) {
    auto& values = call->context.context_values;
    const bool read = read_context_values(
        converted.context_values, [&](std::uint64_t i, catalog::ContextItem item) -> std::string {
          auto value = catalog::context_value_from_item(index.names(), i, item);
          if (!value) return std::move(value.error());
          values.push_back(std::move(*value));
          return {};
        });
    if (!read) return std::nullopt;
  }
  return std::move(*call);
}

enum class ResultShape { CandidateList, Response };

// Searches one text with the prepared call; the explanation flag is read back from the call's
// options.
PyRef search_one(const CatalogBorrow& borrowed, std::string_view text,
                 const catalog::PreparedAnywhereCall& call, ResultShape shape) {
  auto candidates = catalog::resolve_anywhere_prepared_text(borrowed.resolve_index(), text, call);
  if (!raise_unless(candidates)) return {};
  const bool explain = call.options.resolve.include_explanations;
  return shape == ResultShape::Response ? catalog_response_to_dict(text, *candidates, explain)
                                        : catalog_candidates_to_list(*candidates, explain);
}

// The text is converted before the other arguments; if it fails, the rest are not converted.
PyObject* search_text(const Signature& sig, ResultShape shape, PyObject* self,
                      PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  PyObject* given[kArgCount];
  if (!extract_fastcall(sig, args, nargs, kwnames, given)) return nullptr;
  CatalogBorrow borrowed;
  if (!borrowed.take(self, dataset_catalog_type(), kClassName)) return nullptr;
  auto text = to_text(given[kText], "text");
  AnywhereCallArguments converted;
  if (!text || !convert_after_text(given, converted)) return nullptr;
  auto call = prepare_call(borrowed, converted);
  if (!call) return nullptr;
  // `text->view()` stays valid because `text` lives until this function returns, after the search
  // and conversion have finished.
  return search_one(borrowed, text->view(), *call, shape).release();
}

// Every argument is converted and the call prepared once before any text is searched, so a bad
// argument fails the call with no searching done. A failure on a later text drops the results
// already built and returns null.
PyObject* search_texts(const Signature& sig, ResultShape shape, PyObject* self,
                       PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  PyObject* given[kArgCount];
  if (!extract_fastcall(sig, args, nargs, kwnames, given)) return nullptr;
  CatalogBorrow borrowed;
  if (!borrowed.take(self, dataset_catalog_type(), kClassName)) return nullptr;
  // Each str is held: later Python code (an __index__, the priors) may empty the caller's list.
  auto texts = to_text_views(given[kText], "texts");
  AnywhereCallArguments converted;
  if (!texts || !convert_after_text(given, converted)) return nullptr;
  auto call = prepare_call(borrowed, converted);
  if (!call) return nullptr;
  // One slot per text, filled in input order, so result i belongs to text i.
  PyRef results = PyRef::steal(PyList_New(Py_ssize_t(texts->size())));
  if (!results) return nullptr;
  for (std::size_t i = 0; i < texts->size(); ++i) {
    PyRef item = search_one(borrowed, (*texts)[i], *call, shape);
    if (!item) return nullptr;
    PyList_SET_ITEM(results.get(), Py_ssize_t(i), item.release());
  }
  return results.release();
}

}  // namespace

// Each entry point pairs one signature with one result shape: single-text forms go through
// `search_text`, and the `_many` forms go through `search_texts`.
PyObject* catalog_resolve_anywhere(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                                   PyObject* kwnames) {
  return guarded_call([&] {
    return search_text(anywhere_sig, ResultShape::CandidateList, self, args, nargs, kwnames);
  });
}

// Returns a response dict holding the text as its query, its candidates and its ambiguity summary.
PyObject* catalog_resolve_anywhere_response(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                                            PyObject* kwnames) {
  return guarded_call([&] {
    return search_text(anywhere_response_sig, ResultShape::Response, self, args, nargs, kwnames);
  });
}

// Returns a list with one candidate list per text.
PyObject* catalog_resolve_anywhere_many(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                                        PyObject* kwnames) {
  return guarded_call([&] {
    return search_texts(anywhere_many_sig, ResultShape::CandidateList, self, args, nargs, kwnames);
  });
}

// Returns a list with one response dict per text, each with its own query and ambiguity summary.
PyObject* catalog_resolve_anywhere_many_response(PyObject* self, PyObject* const* args,
                                                 Py_ssize_t nargs, PyObject* kwnames) {
  return guarded_call([&] {
    return search_texts(anywhere_many_response_sig, ResultShape::Response, self, args, nargs,
                        kwnames);
  });
}

}  // namespace korrimel::python
