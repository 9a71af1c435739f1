// The resolve family of DatasetCatalog: `resolve`, `resolve_response`, `resolve_many` and
// `resolve_many_response`. A body converts every argument, runs the call's checks once in their
// fixed order (minimum raw score, priors, target, type filter, preferred target, context values),
// then resolves each text and converts its candidates. Every text the library reads is held for the
// whole call or copied, so Python code run by the priors, the context values or an argument's
// __index__ cannot free it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "args.h"
#include "catalog_candidate_dicts.h"
#include "context_values_arg.h"
#include "dataset_catalog.h"
#include "errors.h"
#include "korrimel/catalog/resolve/resolve_arguments.h"
#include "korrimel/core/pipeline/settings.h"
#include "priors_arg.h"

namespace korrimel::python {
namespace {

constexpr const char* kClassName = "DatasetCatalog";

constexpr std::size_t kParamCount = 17;
// Every parameter but the first, whose name the method chooses.
#define KORRIMEL_RESOLVE_PARAMS_AFTER_TEXT                                                        \
  {"table"}, {"field"}, {"top_n"}, {"include_explanations"}, {"min_raw_score"}, {"context_year"}, \
      {"context_start_year"}, {"context_end_year"}, {"priors"}, {"raw_score_margin"},             \
      {"max_raw_score_boost"}, {"preferred_table"}, {"preferred_field"},                          \
      {"preferred_semantic_type"}, {"context_values"}, {                                          \
    "semantic_type"                                                                               \
  }
constexpr std::array<Param, kParamCount> text_params{
    {{"text", true}, KORRIMEL_RESOLVE_PARAMS_AFTER_TEXT}};
constexpr std::array<Param, kParamCount> texts_params{
    {{"texts", true}, KORRIMEL_RESOLVE_PARAMS_AFTER_TEXT}};
#undef KORRIMEL_RESOLVE_PARAMS_AFTER_TEXT
constexpr Signature resolve_sig{"DatasetCatalog.resolve()", text_params};
constexpr Signature resolve_response_sig{"DatasetCatalog.resolve_response()", text_params};
constexpr Signature resolve_many_sig{"DatasetCatalog.resolve_many()", texts_params};
constexpr Signature resolve_many_response_sig{"DatasetCatalog.resolve_many_response()",
                                              texts_params};

// The 16 arguments after the text, converted in order; priors and context values are kept as the
// caller's objects until the checks.
struct ConvertedArguments {
  catalog::ResolveArguments arguments;
  PyObject* priors = nullptr;          // borrowed from the call's arguments
  PyObject* context_values = nullptr;  // likewise
};

bool convert_after_text(PyObject* const* given, ConvertedArguments& out) {
  catalog::ResolveArguments& a = out.arguments;
  if (!read_optional_text(given[1], "table", a.table) ||
      !read_optional_text(given[2], "field", a.field))
    return false;
  if (given[3] != nullptr) {
    auto top_n = to_count(given[3], "top_n");
    if (!top_n) return false;
    a.top_n = *top_n;
  }
  if (given[4] != nullptr) {
    auto explain = to_flag(given[4], "include_explanations");
    if (!explain) return false;
    a.include_explanations = *explain;
  }
  if (!is_absent(given[5])) {
    auto min_raw_score = to_float(given[5], "min_raw_score");
    if (!min_raw_score) return false;
    a.min_raw_score = *min_raw_score;
  }
  if (!read_optional_year(given[6], "context_year", a.context_year) ||
      !read_optional_year(given[7], "context_start_year", a.context_start_year) ||
      !read_optional_year(given[8], "context_end_year", a.context_end_year))
    return false;
  out.priors = is_absent(given[9]) ? nullptr : given[9];
  out.context_values = is_absent(given[15]) ? nullptr : given[15];
  return read_float_or_default(given[10], "raw_score_margin", a.raw_score_margin) &&
         read_float_or_default(given[11], "max_raw_score_boost", a.max_raw_score_boost) &&
         read_optional_text(given[12], "preferred_table", a.preferred_table) &&
         read_optional_text(given[13], "preferred_field", a.preferred_field) &&
         read_optional_text(given[14], "preferred_semantic_type", a.preferred_semantic_type) &&
         read_optional_text(given[16], "semantic_type", a.semantic_type);
}

// The checks shared by every text of the call, in their order; none runs a field resolver.
std::optional<catalog::PreparedResolveCall> prepare_call(const CatalogBorrow& borrowed,
                                                         ConvertedArguments& converted) {
  catalog::ResolveArguments& a = converted.arguments;
  if (a.min_raw_score && !core::is_finite_non_negative(*a.min_raw_score)) {
    raise_value_error(core::finite_non_negative_message("min_raw_score"));
    return std::nullopt;
  }
  if (converted.priors != nullptr) {
    auto priors = parse_priors(converted.priors);
    if (!priors) return std::nullopt;
    if (!priors->empty()) a.priors = std::move(*priors);  // an empty list is no priors
  }
  // Target, type filter and preferred target; the context values follow item by item.
  const catalog::CatalogResolveIndex& index = borrowed.resolve_index();
  auto call = catalog::prepare_resolve_call(index, a);
  if (!call) {
    raise_value_error(call.error());
    return std::nullopt;
  }
  if (converted.context_values != nullptr) {
    auto& values = call->context.context_values;
    bool read = read_context_values(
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

PyRef resolve_one(const CatalogBorrow& borrowed, std::string_view text,
                  const catalog::PreparedResolveCall& call, ResultShape shape) {
  auto candidates = catalog::resolve_prepared_text(borrowed.resolve_index(), text, call);
  if (!candidates) {
    raise_value_error(candidates.error());
    return {};
  }
  const bool explain = call.options.include_explanations;
  return shape == ResultShape::Response ? catalog_response_to_dict(text, *candidates, explain)
                                        : catalog_candidates_to_list(*candidates, explain);
}

PyObject* resolve_text(const Signature& sig, ResultShape shape, PyObject* self,
                       PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  PyObject* given[kParamCount];
  if (!extract_fastcall(sig, args, nargs, kwnames, given)) return nullptr;
  CatalogBorrow borrowed;
  if (!borrowed.take(self, dataset_catalog_type(), kClassName)) return nullptr;
  auto text = to_text(given[0], "text");
  ConvertedArguments converted;
  if (!text || !convert_after_text(given, converted)) return nullptr;
  auto call = prepare_call(borrowed, converted);
  if (!call) return nullptr;
  return resolve_one(borrowed, std::string_view(*text), *call, shape).release();
}

PyObject* resolve_texts(const Signature& sig, ResultShape shape, PyObject* self,
                        PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  PyObject* given[kParamCount];
  if (!extract_fastcall(sig, args, nargs, kwnames, given)) return nullptr;
  CatalogBorrow borrowed;
  if (!borrowed.take(self, dataset_catalog_type(), kClassName)) return nullptr;
  // Each str is held: later Python code (an __index__, the priors) may empty the caller's list.
  auto texts = to_text_views(given[0], "texts");
  ConvertedArguments converted;
  if (!texts || !convert_after_text(given, converted)) return nullptr;
  auto call = prepare_call(borrowed, converted);
  if (!call) return nullptr;
  PyRef results = PyRef::steal(PyList_New(Py_ssize_t(texts->size())));
  if (!results) return nullptr;
  for (std::size_t i = 0; i < texts->size(); ++i) {
    PyRef item = resolve_one(borrowed, (*texts)[i], *call, shape);
    if (!item) return nullptr;
    PyList_SET_ITEM(results.get(), Py_ssize_t(i), item.release());
  }
  return results.release();
}

}  // namespace

PyObject* catalog_resolve(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                          PyObject* kwnames) {
  return guarded_call([&] {
    return resolve_text(resolve_sig, ResultShape::CandidateList, self, args, nargs, kwnames);
  });
}

PyObject* catalog_resolve_response(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                                   PyObject* kwnames) {
  return guarded_call([&] {
    return resolve_text(resolve_response_sig, ResultShape::Response, self, args, nargs, kwnames);
  });
}

PyObject* catalog_resolve_many(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                               PyObject* kwnames) {
  return guarded_call([&] {
    return resolve_texts(resolve_many_sig, ResultShape::CandidateList, self, args, nargs, kwnames);
  });
}

PyObject* catalog_resolve_many_response(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                                        PyObject* kwnames) {
  return guarded_call([&] {
    return resolve_texts(resolve_many_response_sig, ResultShape::Response, self, args, nargs,
                         kwnames);
  });
}

}  // namespace korrimel::python
