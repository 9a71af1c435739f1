// The resolve family of EntityResolver. Every method reads its arguments slot by slot into one
// options record, hands it to the engine once and converts the responses. Every method only
// reads the resolver.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/batch.h"
#include "common/errors.h"
#include "common/gil.h"
#include "common/priors_arg.h"
#include "common/resolver_results.h"
#include "entity_resolver/entity_resolver.h"
#include "korrimel/core/parallel/map_in_order.h"
#include "korrimel/core/pipeline/resolve.h"

namespace korrimel::python {
namespace {

constexpr const char* CLASS_NAME = "EntityResolver";
constexpr std::size_t MAX_RESOLVE_PARAMS = 10;
// Without the argument a call gives no explanations, whatever the pipeline holds.
constexpr bool INCLUDE_EXPLANATIONS = false;

// The readers of the arguments after the query, slot by slot in parameter order. Each leaves an
// absent argument's default in place and returns false with the exception set when one fails.
bool read_top_n(PyObject* o, core::ResolveOptions& options) {
  return read_or_default(o, "top_n", options.top_n, to_count);
}
// include_explanations, min_raw_score.
bool read_explanations_and_floor(PyObject* const* given, core::ResolveOptions& options) {
  return read_or_default(given[0], "include_explanations", options.include_explanations, to_flag) &&
         read_unless_none(given[1], "min_raw_score", options.min_raw_score, to_float);
}
// The priors' three years and two margins.
bool read_prior_settings(PyObject* const* given, core::PriorSettings& settings) {
  return read_optional_year(given[0], "context_year", settings.context_year) &&
         read_optional_year(given[1], "context_start_year", settings.context_start_year) &&
         read_optional_year(given[2], "context_end_year", settings.context_end_year) &&
         read_float_or_default(given[3], "raw_score_margin", settings.raw_score_margin) &&
         read_float_or_default(given[4], "max_raw_score_boost", settings.max_raw_score_boost);
}
// The call's priors, parsed last, once every other argument has converted: a method with a
// `priors` parameter always brings call priors (maybe none) with its settings. A required
// parameter parses any object, None included.
bool read_call_priors(PyObject* priors, bool required, core::PriorSettings settings,
                      core::ResolveOptions& options) {
  core::PriorContext call{{}, settings};
  if (required || !is_absent(priors)) {
    auto parsed = parse_priors(priors);
    if (!parsed) return false;
    call.priors = std::move(*parsed);
  }
  options.call_priors = std::move(call);
  return true;
}

// query|queries, top_n
bool read_top_n_only(PyObject* const* given, core::ResolveOptions& options) {
  return read_top_n(given[1], options);
}
// query, top_n, include_explanations, min_raw_score
bool read_response(PyObject* const* given, core::ResolveOptions& options) {
  return read_top_n(given[1], options) && read_explanations_and_floor(given + 2, options);
}
// queries, top_n, include_explanations, min_raw_score, priors, the prior settings
bool read_many_response(PyObject* const* given, core::ResolveOptions& options) {
  core::PriorSettings settings;
  return read_top_n(given[1], options) && read_explanations_and_floor(given + 2, options) &&
         read_prior_settings(given + 5, settings) &&
         read_call_priors(given[4], false, settings, options);
}
// query, priors (required), top_n, the prior settings, include_explanations, min_raw_score
bool read_with_priors(PyObject* const* given, core::ResolveOptions& options) {
  core::PriorSettings settings;
  return read_top_n(given[2], options) && read_prior_settings(given + 3, settings) &&
         read_explanations_and_floor(given + 8, options) &&
         read_call_priors(given[1], true, settings, options);
}
// query, top_n, priors, the prior settings
bool read_anchor_response(PyObject* const* given, core::ResolveOptions& options) {
  core::PriorSettings settings;
  return read_top_n(given[1], options) && read_prior_settings(given + 3, settings) &&
         read_call_priors(given[2], false, settings, options);
}

// What a resolve method answers with and how it hands the answers back.
struct ResolveMethod {
  Signature signature;  // the first parameter is the query, or the list of queries when `batch`
  // Converts the arguments after the first into the options, in signature order.
  bool (*read)(PyObject* const* given, core::ResolveOptions& options) = read_top_n_only;
  bool batch = false;
  bool anchor_token = false;    // the anchor-token entry instead of the cascade
  bool response_dicts = false;  // response dicts instead of candidate lists
  // The plain batch answers without any priors, not even the resolver's stored ones; every other
  // method answers with the stored ones, followed by the call's where it takes some.
  bool stored_priors = true;
};

PyObject* run_resolve(const ResolveMethod& method, PyObject* self, PyObject* const* args,
                      Py_ssize_t nargs, PyObject* kwnames) {
  return guarded_call([&]() -> PyObject* {
    std::array<PyObject*, MAX_RESOLVE_PARAMS> given{};
    if (!extract_fastcall(method.signature, args, nargs, kwnames, given.data())) return nullptr;
    ResolverBorrow resolver;
    if (!resolver.take(self, entity_resolver_type(), CLASS_NAME)) return nullptr;
    // The texts stay held (and valid) while Python code runs in the conversions below.
    std::optional<HeldTexts> queries;
    std::optional<HeldText> query;
    if (method.batch) {
      queries = to_text_views(given[0], "queries");
      if (!queries) return nullptr;
    } else {
      query = to_text(given[0], "query");
      if (!query) return nullptr;
    }
    core::ResolveOptions options;
    options.include_explanations = INCLUDE_EXPLANATIONS;
    if (method.stored_priors && resolver->priors) options.stored_priors = &*resolver->priors;
    if (!method.read(given.data(), options)) return nullptr;

    auto call = core::ResolveCall::prepare(resolver->pipeline, std::move(options));
    if (!call) return raise_value_error(core::setting_error_text(call.error()));
    auto answer = [&](std::string_view q) {
      return method.anchor_token ? call->resolve_anchor_token(q) : call->resolve(q);
    };
    auto to_python = [&](const core::ResolveResponse& response) {
      return method.response_dicts
                 ? resolver_response_to_dict(response, call->include_explanations())
                 : candidate_list(response, false);
    };
    // The engine runs without the interpreter lock: it reads only the resolver (never changed),
    // the call's options and the query texts, whose strs the holders keep alive.
    if (!method.batch) {
      const core::ResolveResponse response =
          without_interpreter_lock([&] { return answer(*query); });
      return to_python(response).release();
    }

    // The queries of a slice are answered on the worker pool, which reads only C++ values: the
    // held texts and the prepared call.
    const std::size_t grain = core::items_per_task(resolver->pipeline.values.size());
    return list_in_slices(
               queries->size(),
               [&](std::size_t first, std::size_t end) {
                 return core::map_in_order(end - first, grain, [&](std::size_t k) {
                   return answer((*queries)[first + k]);
                 });
               },
               [&](std::size_t, const core::ResolveResponse& response) {
                 return to_python(response);
               })
        .release();
  });
}

// ---- signatures ----

// The parameters by name, with the defaults the engine's options start from.
constexpr core::ResolveOptions OPTIONS{};
constexpr core::PriorSettings PRIOR_SETTINGS{};
namespace param {
constexpr Param query{"query", true}, queries{"queries", true},
    top_n = defaulted("top_n", shows(OPTIONS.top_n)),
    include_explanations = defaulted("include_explanations", shows(INCLUDE_EXPLANATIONS)),
    min_raw_score = defaulted("min_raw_score"), priors = defaulted("priors"),
    context_year = defaulted("context_year"), context_start_year = defaulted("context_start_year"),
    context_end_year = defaulted("context_end_year"),
    raw_score_margin = defaulted("raw_score_margin", shows(PRIOR_SETTINGS.raw_score_margin)),
    max_raw_score_boost =
        defaulted("max_raw_score_boost", shows(PRIOR_SETTINGS.max_raw_score_boost));

}  // namespace param

// The priors' year and margins, in the order every method that takes them lists them.
constexpr std::array prior_settings{param::context_year, param::context_start_year,
                                    param::context_end_year, param::raw_score_margin,
                                    param::max_raw_score_boost};
constexpr std::array query_top_n_params{param::query, param::top_n};
constexpr std::array many_params{param::queries, param::top_n};
constexpr std::array response_params{param::query, param::top_n, param::include_explanations,
                                     param::min_raw_score};
constexpr auto many_response_params =
    join_params(std::array{param::queries, param::top_n, param::include_explanations,
                           param::min_raw_score, param::priors},
                prior_settings);
constexpr auto with_priors_params =
    join_params(std::array{param::query, Param{"priors", true}, param::top_n}, prior_settings,
                std::array{param::include_explanations, param::min_raw_score});
constexpr auto anchor_response_params =
    join_params(std::array{param::query, param::top_n, param::priors}, prior_settings);

// In the order of ResolveMethodName.
constexpr std::array<ResolveMethod, RESOLVE_METHOD_COUNT> RESOLVE_METHODS{{
    {.signature = {"EntityResolver.resolve()", query_top_n_params}},
    {.signature = {"EntityResolver.resolve_many()", many_params},
     .batch = true,
     .stored_priors = false},
    {.signature = {"EntityResolver.resolve_response()", response_params},
     .read = read_response,
     .response_dicts = true},
    {.signature = {"EntityResolver.resolve_many_response()", many_response_params},
     .read = read_many_response,
     .batch = true,
     .response_dicts = true},
    {.signature = {"EntityResolver.resolve_with_priors()", with_priors_params},
     .read = read_with_priors,
     .response_dicts = true},
    {.signature = {"EntityResolver.resolve_anchor_token()", query_top_n_params},
     .anchor_token = true},
    {.signature = {"EntityResolver.resolve_anchor_token_response()", anchor_response_params},
     .read = read_anchor_response,
     .anchor_token = true,
     .response_dicts = true},
}};

static_assert(many_response_params.size() <= MAX_RESOLVE_PARAMS &&
              with_priors_params.size() <= MAX_RESOLVE_PARAMS);

template <std::size_t Index>
PyObject* resolve_entry(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                        PyObject* kwnames) {
  return run_resolve(RESOLVE_METHODS[Index], self, args, nargs, kwnames);
}

}  // namespace

PyCFunction resolve_method(ResolveMethodName name) {
  static const auto entries = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<PyCFunction, RESOLVE_METHOD_COUNT>{fastcall<&resolve_entry<I>>()...};
  }(std::make_index_sequence<RESOLVE_METHOD_COUNT>{});
  return entries[static_cast<std::size_t>(name)];
}

std::span<const Param> resolve_params(ResolveMethodName name) {
  return RESOLVE_METHODS[static_cast<std::size_t>(name)].signature.params;
}

}  // namespace korrimel::python
