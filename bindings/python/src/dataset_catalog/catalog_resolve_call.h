// The body the resolve and resolve_anywhere families of DatasetCatalog share. A family names its
// first parameters after the text (the shared ones follow), its prepared call and the library
// functions that check and resolve it. A body converts every argument in parameter order, has the
// library run the call's checks once in their fixed order (the family's own first, then minimum raw
// score, priors, target, type filter and preferred target), reads the context values, then
// resolves each text without the interpreter lock and converts its candidates with it. A text the
// family may take seconds over is resolved on a thread of its own while the calling thread runs
// the signal handlers, and a handler that raises stops it (interruptible.h, batch.h). Every text
// the library reads is held for the whole call or copied, so Python code run by the priors, the
// context values, an argument's __index__ or another thread cannot free it. The catalog object is
// immutable once built and its index guards what it remembers, so threads resolve on one catalog
// at once.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "common/args.h"
#include "common/batch.h"
#include "common/errors.h"
#include "common/gil.h"
#include "common/interruptible.h"
#include "dataset_catalog/catalog_candidate_dicts.h"
#include "dataset_catalog/catalog_object.h"
#include "dataset_catalog/dataset_catalog.h"
#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/catalog/resolve/resolve_arguments.h"
#include "korrimel/core/parallel/map_in_order.h"

namespace korrimel::python {

// The arguments after the text, converted; priors and context values stay the caller's objects
// until the checks.
struct CatalogCallArguments {
  catalog::ResolveArguments resolve;
  std::uint64_t max_span_tokens = 0;   // resolve_anywhere only
  PyObject* priors = nullptr;          // borrowed from the call's arguments
  PyObject* context_values = nullptr;  // likewise
};

// The parameters both families take after their first ones, in their order, showing the defaults
// the arguments start from.
constexpr auto catalog_shared_params() {
  const catalog::ResolveArguments defaults{};
  return std::to_array<Param>({
      defaulted("include_explanations", shows(defaults.include_explanations)),
      defaulted("min_raw_score"),
      defaulted("context_year"),
      defaulted("context_start_year"),
      defaulted("context_end_year"),
      defaulted("priors"),
      defaulted("raw_score_margin", shows(defaults.prior_settings.raw_score_margin)),
      defaulted("max_raw_score_boost", shows(defaults.prior_settings.max_raw_score_boost)),
      defaulted("preferred_table"),
      defaulted("preferred_field"),
      defaulted("preferred_semantic_type"),
      defaulted("context_values"),
      defaulted("semantic_type"),
  });
}
inline constexpr auto CATALOG_SHARED_PARAMS = catalog_shared_params();

// Converts the arguments of CATALOG_SHARED_PARAMS in their order; an absent argument keeps the
// default `out` holds. False with the exception set at the first that fails.
bool read_shared_catalog_arguments(const Arguments<CATALOG_SHARED_PARAMS>& given,
                                   CatalogCallArguments& out);

// The parameter list of a method of a family: the required text parameter, the family's first
// parameters, then the shared ones.
template <std::size_t N>
constexpr auto catalog_params(const char* text, const std::array<Param, N>& first) {
  return join_params(std::array{Param{text, true}}, first, CATALOG_SHARED_PARAMS);
}

// What parses the caller's priors when the library's checks reach them; none without priors.
// After a failure `raised` is true and the exception is set.
catalog::ReadPriors priors_reader(PyObject* priors, bool& raised);

// Appends the caller's context values to `context`, item by item. False with the exception set.
bool read_catalog_context_values(PyObject* values, const catalog::Catalog& catalog,
                                 catalog::ResolveContext& context);

// True, or false with the ValueError of the error set.
template <typename T>
bool raise_unless(const catalog::CatalogResult<T>& result) {
  if (!result) catalog_error_to_value_error(result.error());
  return result.has_value();
}

enum class ResultShape { CandidateList, Response };

// What a family provides (see catalog_resolve.cpp and catalog_resolve_anywhere.cpp):
//   FIRST                   its parameters after the text, before CATALOG_SHARED_PARAMS
//   read_first(given, out)  converts those, in order, from an Arguments<FIRST>
//   Call                     the prepared call
//   defaults()               the arguments before conversion
//   prepare(catalog, args, r)  the library's checks, the priors read by `r`, as a
//   resolve(catalog, text, c, stop)  the candidates of one text, as a CatalogResult; a Stopped
//                            error once `stop` is requested, where runs_long(text)
//   runs_long(text)          whether resolving the text may take long enough that the signal
//                            handlers must run meanwhile
//   explain(call)            whether the candidates carry explanations
template <typename Family>
class CatalogResolveBody {
 public:
  // The parameters of the methods that take one text, and of those that take a list of them.
  static constexpr auto TEXT_PARAMS = catalog_params("text", Family::FIRST);
  static constexpr auto TEXTS_PARAMS = catalog_params("texts", Family::FIRST);

  static PyObject* one(const char* callable, ResultShape shape, PyObject* self,
                       PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    Arguments<TEXT_PARAMS> given;
    if (!given.extract(callable, args, nargs, kwnames)) return nullptr;
    CatalogBorrow borrowed;
    if (!borrowed.take(self, dataset_catalog_type(), CLASS_NAME)) return nullptr;
    auto text = convert(given["text"], to_text);
    CatalogCallArguments converted = Family::defaults();
    if (!text || !read_after_text(given, converted)) return nullptr;
    auto call = prepare(borrowed, converted);
    if (!call) return nullptr;
    const catalog::Catalog& catalog = *borrowed;
    const std::string_view held = text->view();
    const std::optional<Candidates> candidates =
        interruptible_if(Family::runs_long(held), [&](std::stop_token stop) {
          return Family::resolve(catalog, held, *call, std::move(stop));
        });
    if (!candidates) return nullptr;
    return to_python(held, *candidates, *call, shape).release();
  }

  static PyObject* many(const char* callable, ResultShape shape, PyObject* self,
                        PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    Arguments<TEXTS_PARAMS> given;
    if (!given.extract(callable, args, nargs, kwnames)) return nullptr;
    CatalogBorrow borrowed;
    if (!borrowed.take(self, dataset_catalog_type(), CLASS_NAME)) return nullptr;
    // Each str is held: later Python code (an __index__, the priors) may empty the caller's list.
    auto texts = convert(given["texts"], to_text_views);
    CatalogCallArguments converted = Family::defaults();
    if (!texts || !read_after_text(given, converted)) return nullptr;
    auto call = prepare(borrowed, converted);
    if (!call) return nullptr;
    // The texts of a slice are resolved on the worker pool. The first failing text raises: the
    // texts after it in a slice may be left unresolved.
    const catalog::Catalog& catalog = *borrowed;
    const std::size_t grain = catalog::texts_per_task(catalog);
    return list_in_slices(
               texts->size(),
               [&](std::size_t first, std::size_t end, const std::stop_token& stop) {
                 return core::map_until_error(end - first, grain, [&](std::size_t k) {
                   return Family::resolve(catalog, (*texts)[first + k], *call, stop);
                 });
               },
               [&](std::size_t i, const Candidates& candidates) {
                 return to_python((*texts)[i], candidates, *call, shape);
               },
               [&](std::size_t first, std::size_t end) {
                 for (std::size_t i = first; i < end; ++i)
                   if (Family::runs_long((*texts)[i])) return true;
                 return false;
               })
        .release();
  }

 private:
  using Call = typename Family::Call;
  using Candidates = catalog::CatalogResult<std::vector<catalog::CatalogCandidate>>;
  static constexpr const char* CLASS_NAME = "DatasetCatalog";

  // The arguments after the text, in parameter order.
  template <const auto& Params>
  static bool read_after_text(const Arguments<Params>& given, CatalogCallArguments& converted) {
    return Family::read_first(given.template part<Family::FIRST>(), converted) &&
           read_shared_catalog_arguments(given.template part<CATALOG_SHARED_PARAMS>(), converted);
  }

  // The checks shared by every text of the call, in their order; none runs a field resolver.
  static std::optional<Call> prepare(const CatalogBorrow& borrowed,
                                     const CatalogCallArguments& converted) {
    const catalog::Catalog& catalog = *borrowed;
    bool priors_raised = false;
    auto call = Family::prepare(catalog, converted, priors_reader(converted.priors, priors_raised));
    if (!call) {
      if (!priors_raised) catalog_error_to_value_error(call.error());
      return std::nullopt;
    }
    if (converted.context_values != nullptr &&
        !read_catalog_context_values(converted.context_values, catalog, call->context))
      return std::nullopt;
    return std::move(*call);
  }

  // The candidates of one text as the call's result shape, or null with the text's error raised.
  static PyRef to_python(std::string_view text, const Candidates& candidates, const Call& call,
                         ResultShape shape) {
    if (!raise_unless(candidates)) return {};
    const bool explain = Family::explain(call);
    return shape == ResultShape::Response ? catalog_response_to_dict(text, *candidates, explain)
                                          : catalog_candidates_to_list(*candidates, explain);
  }
};

}  // namespace korrimel::python
