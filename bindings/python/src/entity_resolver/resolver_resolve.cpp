// The resolve family of EntityResolver. Every method reads its arguments by name into one
// options record, hands it to the engine once and converts the responses. Every method only
// reads the resolver.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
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
// Without the argument a call gives no explanations, whatever the pipeline holds.
constexpr bool INCLUDE_EXPLANATIONS = false;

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
constexpr std::array explanations_and_floor{param::include_explanations, param::min_raw_score};
constexpr std::array query_top_n_params{param::query, param::top_n};
constexpr std::array many_params{param::queries, param::top_n};
constexpr auto response_params =
    join_params(std::array{param::query, param::top_n}, explanations_and_floor);
constexpr auto many_response_params =
    join_params(std::array{param::queries, param::top_n}, explanations_and_floor,
                std::array{param::priors}, prior_settings);
constexpr auto with_priors_params =
    join_params(std::array{param::query, Param{"priors", true}, param::top_n}, prior_settings,
                explanations_and_floor);
constexpr auto anchor_response_params =
    join_params(std::array{param::query, param::top_n, param::priors}, prior_settings);

// ---- readers ----

// The readers of the arguments after the query. Each leaves an absent argument's default in place
// and returns false with the exception set when one fails.
bool read_top_n(Arg top_n, core::ResolveOptions& options) {
  return read_or_default(top_n, options.top_n, to_count);
}
bool read_explanations_and_floor(const Arguments<explanations_and_floor>& given,
                                 core::ResolveOptions& options) {
  return read_or_default(given["include_explanations"], options.include_explanations, to_flag) &&
         read_unless_none(given["min_raw_score"], options.min_raw_score, to_float);
}
bool read_prior_settings(const Arguments<prior_settings>& given, core::PriorSettings& settings) {
  return read_optional_year(given["context_year"], settings.context_year) &&
         read_optional_year(given["context_start_year"], settings.context_start_year) &&
         read_optional_year(given["context_end_year"], settings.context_end_year) &&
         read_float_or_default(given["raw_score_margin"], settings.raw_score_margin) &&
         read_float_or_default(given["max_raw_score_boost"], settings.max_raw_score_boost);
}
// The call's priors, parsed last, once every other argument has converted: a method with a
// `priors` parameter always brings call priors (maybe none) with its settings. A required
// parameter parses any object, None included.
bool read_call_priors(Arg priors, bool required, core::PriorSettings settings,
                      core::ResolveOptions& options) {
  core::PriorContext call{{}, settings};
  if (required || !is_absent(priors.object)) {
    auto parsed = parse_priors(priors.object);
    if (!parsed) return false;
    call.priors = std::move(*parsed);
  }
  options.call_priors = std::move(call);
  return true;
}

// The arguments after the first of each method, in signature order.
template <const auto& Params>
bool read_top_n_only(const Arguments<Params>& given, core::ResolveOptions& options) {
  return read_top_n(given["top_n"], options);
}
bool read_response(const Arguments<response_params>& given, core::ResolveOptions& options) {
  return read_top_n(given["top_n"], options) &&
         read_explanations_and_floor(given.part<explanations_and_floor>(), options);
}
bool read_many_response(const Arguments<many_response_params>& given,
                        core::ResolveOptions& options) {
  core::PriorSettings settings;
  return read_top_n(given["top_n"], options) &&
         read_explanations_and_floor(given.part<explanations_and_floor>(), options) &&
         read_prior_settings(given.part<prior_settings>(), settings) &&
         read_call_priors(given["priors"], false, settings, options);
}
bool read_with_priors(const Arguments<with_priors_params>& given, core::ResolveOptions& options) {
  core::PriorSettings settings;
  return read_top_n(given["top_n"], options) &&
         read_prior_settings(given.part<prior_settings>(), settings) &&
         read_explanations_and_floor(given.part<explanations_and_floor>(), options) &&
         read_call_priors(given["priors"], true, settings, options);
}
bool read_anchor_response(const Arguments<anchor_response_params>& given,
                          core::ResolveOptions& options) {
  core::PriorSettings settings;
  return read_top_n(given["top_n"], options) &&
         read_prior_settings(given.part<prior_settings>(), settings) &&
         read_call_priors(given["priors"], false, settings, options);
}

// ---- the body ----

// What a resolve method with the parameters `Params` answers with and how it hands the answers
// back. The first parameter is the query, or the list of queries for a method that takes
// `queries`.
template <const auto& Params>
struct ResolveMethod {
  const char* callable;  // as errors name it
  bool (*read)(const Arguments<Params>& given,
               core::ResolveOptions& options) = read_top_n_only<Params>;
  bool anchor_token = false;    // the anchor-token entry instead of the cascade
  bool response_dicts = false;  // response dicts instead of candidate lists
  // The plain batch answers without any priors, not even the resolver's stored ones; every other
  // method answers with the stored ones, followed by the call's where it takes some.
  bool stored_priors = true;
};

template <const auto& Params>
PyObject* run_resolve(const ResolveMethod<Params>& method, PyObject* self, PyObject* const* args,
                      Py_ssize_t nargs, PyObject* kwnames) {
  constexpr bool BATCH = has_name(Params, "queries");
  return guarded_call([&]() -> PyObject* {
    Arguments<Params> given;
    if (!given.extract(method.callable, args, nargs, kwnames)) return nullptr;
    ResolverBorrow resolver;
    if (!resolver.take(self, entity_resolver_type(), CLASS_NAME)) return nullptr;
    // The texts stay held (and valid) while Python code runs in the conversions below.
    std::optional<HeldTexts> queries;
    std::optional<HeldText> query;
    if constexpr (BATCH) {
      queries = convert(given["queries"], to_text_views);
      if (!queries) return nullptr;
    } else {
      query = convert(given["query"], to_text);
      if (!query) return nullptr;
    }
    core::ResolveOptions options;
    options.include_explanations = INCLUDE_EXPLANATIONS;
    if (method.stored_priors && resolver->priors) options.stored_priors = &*resolver->priors;
    if (!method.read(given, options)) return nullptr;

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
    if constexpr (!BATCH) {
      const core::ResolveResponse response =
          without_interpreter_lock([&] { return answer(*query); });
      return to_python(response).release();
    } else {
      // The queries of a slice are answered on the worker pool, which reads only C++ values: the
      // held texts and the prepared call.
      const std::size_t grain = core::items_per_task(resolver->pipeline.folded_value_count());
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
    }
  });
}

// ---- the methods ----

constexpr ResolveMethod<query_top_n_params> RESOLVE{.callable = "EntityResolver.resolve()"};
constexpr ResolveMethod<many_params> RESOLVE_MANY{.callable = "EntityResolver.resolve_many()",
                                                  .stored_priors = false};
constexpr ResolveMethod<response_params> RESOLVE_RESPONSE{
    .callable = "EntityResolver.resolve_response()", .read = read_response, .response_dicts = true};
constexpr ResolveMethod<many_response_params> RESOLVE_MANY_RESPONSE{
    .callable = "EntityResolver.resolve_many_response()",
    .read = read_many_response,
    .response_dicts = true};
constexpr ResolveMethod<with_priors_params> RESOLVE_WITH_PRIORS{
    .callable = "EntityResolver.resolve_with_priors()",
    .read = read_with_priors,
    .response_dicts = true};
constexpr ResolveMethod<query_top_n_params> RESOLVE_ANCHOR_TOKEN{
    .callable = "EntityResolver.resolve_anchor_token()", .anchor_token = true};
constexpr ResolveMethod<anchor_response_params> RESOLVE_ANCHOR_TOKEN_RESPONSE{
    .callable = "EntityResolver.resolve_anchor_token_response()",
    .read = read_anchor_response,
    .anchor_token = true,
    .response_dicts = true};

}  // namespace

constexpr std::span<const Param> RESOLVE_PARAMS = query_top_n_params,
                                 RESOLVE_MANY_PARAMS = many_params,
                                 RESOLVE_RESPONSE_PARAMS = response_params,
                                 RESOLVE_MANY_RESPONSE_PARAMS = many_response_params,
                                 RESOLVE_WITH_PRIORS_PARAMS = with_priors_params,
                                 RESOLVE_ANCHOR_TOKEN_PARAMS = query_top_n_params,
                                 RESOLVE_ANCHOR_TOKEN_RESPONSE_PARAMS = anchor_response_params;

#define KORRIMEL_RESOLVE_ENTRY(entry, method)                                                   \
  PyObject* entry(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) { \
    return run_resolve(method, self, args, nargs, kwnames);                                     \
  }
KORRIMEL_RESOLVE_ENTRY(resolver_resolve, RESOLVE)
KORRIMEL_RESOLVE_ENTRY(resolver_resolve_many, RESOLVE_MANY)
KORRIMEL_RESOLVE_ENTRY(resolver_resolve_response, RESOLVE_RESPONSE)
KORRIMEL_RESOLVE_ENTRY(resolver_resolve_many_response, RESOLVE_MANY_RESPONSE)
KORRIMEL_RESOLVE_ENTRY(resolver_resolve_with_priors, RESOLVE_WITH_PRIORS)
KORRIMEL_RESOLVE_ENTRY(resolver_resolve_anchor_token, RESOLVE_ANCHOR_TOKEN)
KORRIMEL_RESOLVE_ENTRY(resolver_resolve_anchor_token_response, RESOLVE_ANCHOR_TOKEN_RESPONSE)
#undef KORRIMEL_RESOLVE_ENTRY

}  // namespace korrimel::python
