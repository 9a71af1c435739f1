// The resolve family of EntityResolver: argument conversion, the choice of priors, one engine call
// and the result dicts. Every method only reads the resolver.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "entity_resolver.h"
#include "errors.h"
#include "korrimel/catalog/input/priors.h"
#include "korrimel/core/pipeline/resolve.h"
#include "priors_arg.h"
#include "resolver_results.h"

namespace korrimel::python {
namespace {

constexpr const char* kClassName = "EntityResolver";

// Converted arguments of the prior-context keywords.
struct PriorArgs {
  PyObject* priors = nullptr;  // the raw object; parsed after every argument converted
  // True when `priors` should be handed to `parse_priors`; when false, an empty list of call
  // priors is merged.
  bool parse = false;
  // Year and margin settings gathered from the context keywords.
  catalog::PriorCallSettings call;
};

// An absent argument keeps `out` empty; anything else must pass `to_i32`.
bool convert_optional_year(PyObject* o, const char* name, std::optional<std::int32_t>& out) {
  if (is_absent(o)) return true;
  auto v = to_i32(o, name);
  if (!v) return false;
  out = *v;
  return true;
}

// Only a missing argument (null) keeps the default; any passed object, None included, goes to
// `to_float`.
bool convert_float_default(PyObject* o, const char* name, double& out) {
  if (o == nullptr) return true;
  auto v = to_float(o, name);
  if (!v) return false;
  out = *v;
  return true;
}

bool convert_optional_float(PyObject* o, const char* name, std::optional<double>& out) {
  if (is_absent(o)) return true;
  auto v = to_float(o, name);
  if (!v) return false;
  out = *v;
  return true;
}

// As with the float default, only a null slot keeps the default flag; any passed object goes to
// `to_flag`.
bool convert_flag_default(PyObject* o, const char* name, bool& out) {
  if (o == nullptr) return true;
  auto v = to_flag(o, name);
  if (!v) return false;
  out = *v;
  return true;
}

// The caller sets the default (5 in every method below); a passed value goes through `to_count`.
bool convert_top_n(PyObject* o, std::uint64_t& out) {
  if (o == nullptr) return true;
  auto v = to_count(o, "top_n");
  if (!v) return false;
  out = *v;
  return true;
}

// context_year, context_start_year, context_end_year, raw_score_margin, max_raw_score_boost.
bool convert_context(PyObject* const* given, PriorArgs& out) {
  // `given` must point at five consecutive slots in the order above. The `&&` chain stops at the
  // first failing conversion and leaves its exception set.
  return convert_optional_year(given[0], "context_year", out.call.context_year) &&
         convert_optional_year(given[1], "context_start_year", out.call.context_start_year) &&
         convert_optional_year(given[2], "context_end_year", out.call.context_end_year) &&
         convert_float_default(given[3], "raw_score_margin", out.call.raw_score_margin) &&
         convert_float_default(given[4], "max_raw_score_boost", out.call.max_raw_score_boost);
}

// Parses the call's priors (when asked) and merges them after the stored ones.
bool merged_context(const ResolverPayload& resolver, const PriorArgs& args,
                    std::optional<core::PriorContext>& out) {
  std::vector<core::ValuePrior> call_priors;
  // Even with nothing to parse, the merge still runs, so the year and margin settings apply to the
  // stored priors alone.
  if (args.parse) {
    auto parsed = parse_priors(args.priors);
    if (!parsed) return false;
    call_priors = std::move(*parsed);
  }
  auto merged = catalog::merge_prior_context(resolver.priors, std::move(call_priors), args.call);
  // A merge failure arrives as a message and becomes a ValueError.
  if (!merged) {
    raise_value_error(merged.error());
    return false;
  }
  out = std::move(*merged);
  return true;
}

// Points into the payload, so it is valid only while the borrow lives; null when the resolver was
// built without priors.
const core::PriorContext* stored_priors(const ResolverPayload& resolver) {
  return resolver.priors ? &*resolver.priors : nullptr;
}

// A count taken from Python as an unsigned 64-bit integer, as the core counts it.
std::size_t as_size(std::uint64_t count) { return static_cast<std::size_t>(count); }

// Answers each query as if asked alone and turns each response into its Python form at once,
// instead of holding the whole batch.
template <typename ToPython>
PyRef answer_each(const core::MappingPipeline& pipeline, const HeldTexts& queries,
                  std::size_t top_n, std::optional<double> min_raw_score, bool explain,
                  const core::PriorContext* context, ToPython&& to_python) {
  // The list is preallocated to the query count and filled slot by slot. On a failed conversion
  // the empty PyRef is returned, and the half-filled list is released with `results`.
  PyRef results = PyRef::steal(PyList_New(Py_ssize_t(queries.size())));
  if (!results) return {};
  for (std::size_t i = 0; i < queries.size(); ++i) {
    auto response = core::resolve_query(pipeline, queries[i], top_n, std::nullopt, min_raw_score,
                                        std::nullopt, explain, context);
    PyRef item = to_python(response);
    if (!item) return {};
    // `PyList_SET_ITEM` takes over the reference, so `item` gives it up.
    PyList_SET_ITEM(results.get(), Py_ssize_t(i), item.release());
  }
  return results;
}

// ---- signatures ----

constexpr std::array<Param, 2> query_top_n_params{{{"query", true}, {"top_n"}}};
constexpr Signature resolve_sig{"EntityResolver.resolve()", query_top_n_params};
constexpr Signature anchor_sig{"EntityResolver.resolve_anchor_token()", query_top_n_params};
constexpr std::array<Param, 2> many_params{{{"queries", true}, {"top_n"}}};
constexpr Signature resolve_many_sig{"EntityResolver.resolve_many()", many_params};
constexpr std::array<Param, 4> response_params{
    {{"query", true}, {"top_n"}, {"include_explanations"}, {"min_raw_score"}}};
constexpr Signature resolve_response_sig{"EntityResolver.resolve_response()", response_params};
constexpr std::array<Param, 10> many_response_params{{{"queries", true},
                                                      {"top_n"},
                                                      {"include_explanations"},
                                                      {"min_raw_score"},
                                                      {"priors"},
                                                      {"context_year"},
                                                      {"context_start_year"},
                                                      {"context_end_year"},
                                                      {"raw_score_margin"},
                                                      {"max_raw_score_boost"}}};
constexpr Signature many_response_sig{"EntityResolver.resolve_many_response()",
                                      many_response_params};
constexpr std::array<Param, 10> with_priors_params{{{"query", true},
                                                    {"priors", true},
                                                    {"top_n"},
                                                    {"context_year"},
                                                    {"context_start_year"},
                                                    {"context_end_year"},
                                                    {"raw_score_margin"},
                                                    {"max_raw_score_boost"},
                                                    {"include_explanations"},
                                                    {"min_raw_score"}}};
constexpr Signature with_priors_sig{"EntityResolver.resolve_with_priors()", with_priors_params};
constexpr std::array<Param, 8> anchor_response_params{{{"query", true},
                                                       {"top_n"},
                                                       {"priors"},
                                                       {"context_year"},
                                                       {"context_start_year"},
                                                       {"context_end_year"},
                                                       {"raw_score_margin"},
                                                       {"max_raw_score_boost"}}};
constexpr Signature anchor_response_sig{"EntityResolver.resolve_anchor_token_response()",
                                        anchor_response_params};

}  // namespace

// Returns a candidate list for one query, ranked with the resolver's stored priors; `top_n` is 5
// unless passed.
PyObject* resolver_resolve(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                           PyObject* kwnames) {
  return guarded_call([&]() -> PyObject* {
    PyObject* given[2];
    if (!extract_fastcall(resolve_sig, args, nargs, kwnames, given)) return nullptr;
    ResolverBorrow resolver;
    if (!resolver.take(self, entity_resolver_type(), kClassName)) return nullptr;
    auto query = to_text(given[0], "query");
    std::uint64_t top_n = 5;
    if (!query || !convert_top_n(given[1], top_n)) return nullptr;
    auto response =
        core::resolve_query(resolver->pipeline, *query, as_size(top_n), std::nullopt, std::nullopt,
                            std::nullopt, false, stored_priors(*resolver));
    // Explanations are off here, so the candidate list carries none.
    return candidate_list(response, false).release();
  });
}

// Answers a batch of queries one at a time with no priors and no minimum raw score.
PyObject* resolver_resolve_many(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                                PyObject* kwnames) {
  return guarded_call([&]() -> PyObject* {
    PyObject* given[2];
    if (!extract_fastcall(resolve_many_sig, args, nargs, kwnames, given)) return nullptr;
    ResolverBorrow resolver;
    if (!resolver.take(self, entity_resolver_type(), kClassName)) return nullptr;
    auto queries = to_text_views(given[0], "queries");
    std::uint64_t top_n = 5;
    if (!queries || !convert_top_n(given[1], top_n)) return nullptr;
    // No priors at all here: not even the stored ones.
    return answer_each(resolver->pipeline, *queries, as_size(top_n), std::nullopt, false, nullptr,
                       [](const core::ResolveResponse& r) { return candidate_list(r, false); })
        .release();
  });
}

// Like `resolve` but returns the full response dict, optionally with explanations and filtered by
// `min_raw_score`.
PyObject* resolver_resolve_response(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                                    PyObject* kwnames) {
  return guarded_call([&]() -> PyObject* {
    PyObject* given[4];
    if (!extract_fastcall(resolve_response_sig, args, nargs, kwnames, given)) return nullptr;
    ResolverBorrow resolver;
    if (!resolver.take(self, entity_resolver_type(), kClassName)) return nullptr;
    auto query = to_text(given[0], "query");
    std::uint64_t top_n = 5;
    bool explain = false;
    std::optional<double> min_raw_score;
    if (!query || !convert_top_n(given[1], top_n) ||
        !convert_flag_default(given[2], "include_explanations", explain) ||
        !convert_optional_float(given[3], "min_raw_score", min_raw_score))
      return nullptr;
    auto response =
        core::resolve_query(resolver->pipeline, *query, as_size(top_n), std::nullopt, min_raw_score,
                            std::nullopt, explain, stored_priors(*resolver));
    return resolver_response_to_dict(response, explain).release();
  });
}

// Batch form of the response dict. Call priors are merged with the stored ones once, and that
// single context is shared by every query.
PyObject* resolver_resolve_many_response(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                                         PyObject* kwnames) {
  return guarded_call([&]() -> PyObject* {
    PyObject* given[10];
    if (!extract_fastcall(many_response_sig, args, nargs, kwnames, given)) return nullptr;
    ResolverBorrow resolver;
    if (!resolver.take(self, entity_resolver_type(), kClassName)) return nullptr;
    auto queries = to_text_views(given[0], "queries");
    std::uint64_t top_n = 5;
    bool explain = false;
    std::optional<double> min_raw_score;
    PriorArgs prior_args;
    // Slot 4 holds the priors; the five context keywords start at slot 5.
    prior_args.priors = given[4];
    prior_args.parse = !is_absent(given[4]);
    if (!queries || !convert_top_n(given[1], top_n) ||
        !convert_flag_default(given[2], "include_explanations", explain) ||
        !convert_optional_float(given[3], "min_raw_score", min_raw_score) ||
        !convert_context(given + 5, prior_args))
      return nullptr;
    std::optional<core::PriorContext> context;
    if (!merged_context(*resolver, prior_args, context)) return nullptr;
    // A null context means no priors are applied to any query.
    return answer_each(resolver->pipeline, *queries, as_size(top_n), min_raw_score, explain,
                       context ? &*context : nullptr,
                       [explain](const core::ResolveResponse& r) {
                         return resolver_response_to_dict(r, explain);
                       })
        .release();
  });
}

// Single-query response with call priors merged after the stored ones. Here `priors` is required,
// unlike in the other prior-taking methods.
PyObject* resolver_resolve_with_priors(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                                       PyObject* kwnames) {
  return guarded_call([&]() -> PyObject* {
    PyObject* given[10];
    if (!extract_fastcall(with_priors_sig, args, nargs, kwnames, given)) return nullptr;
    ResolverBorrow resolver;
    if (!resolver.take(self, entity_resolver_type(), kClassName)) return nullptr;
    auto query = to_text(given[0], "query");
    std::uint64_t top_n = 5;
    bool explain = false;
    std::optional<double> min_raw_score;
    PriorArgs prior_args;
    prior_args.priors = given[1];  // any object, None included, goes to the parser
    prior_args.parse = true;
    // Conversion follows the signature order (context at slots 3–7, then 8 and 9), so errors are
    // reported in that order. The priors are parsed only afterwards, in `merged_context`.
    if (!query || !convert_top_n(given[2], top_n) || !convert_context(given + 3, prior_args) ||
        !convert_flag_default(given[8], "include_explanations", explain) ||
        !convert_optional_float(given[9], "min_raw_score", min_raw_score))
      return nullptr;
    std::optional<core::PriorContext> context;
    if (!merged_context(*resolver, prior_args, context)) return nullptr;
    auto response =
        core::resolve_query(resolver->pipeline, *query, as_size(top_n), std::nullopt, min_raw_score,
                            std::nullopt, explain, context ? &*context : nullptr);
    return resolver_response_to_dict(response, explain).release();
  });
}

// Anchor-token lookup for one query with the stored priors; it has no minimum score or explanation
// options.
PyObject* resolver_resolve_anchor_token(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                                        PyObject* kwnames) {
  return guarded_call([&]() -> PyObject* {
    PyObject* given[2];
    if (!extract_fastcall(anchor_sig, args, nargs, kwnames, given)) return nullptr;
    ResolverBorrow resolver;
    if (!resolver.take(self, entity_resolver_type(), kClassName)) return nullptr;
    auto query = to_text(given[0], "query");
    std::uint64_t top_n = 5;
    if (!query || !convert_top_n(given[1], top_n)) return nullptr;
    auto response = core::resolve_anchor_token_query(resolver->pipeline, *query, as_size(top_n),
                                                     stored_priors(*resolver));
    return candidate_list(response, false).release();
  });
}

// Anchor-token lookup returning the response dict; call priors are merged as in
// `resolve_with_priors` but are optional, and explanations are always off.
PyObject* resolver_resolve_anchor_token_response(PyObject* self, PyObject* const* args,
                                                 Py_ssize_t nargs, PyObject* kwnames) {
  return guarded_call([&]() -> PyObject* {
    PyObject* given[8];
    if (!extract_fastcall(anchor_response_sig, args, nargs, kwnames, given)) return nullptr;
    ResolverBorrow resolver;
    if (!resolver.take(self, entity_resolver_type(), kClassName)) return nullptr;
    auto query = to_text(given[0], "query");
    std::uint64_t top_n = 5;
    PriorArgs prior_args;
    prior_args.priors = given[2];
    // Priors are parsed only when the argument is present.
    prior_args.parse = !is_absent(given[2]);
    if (!query || !convert_top_n(given[1], top_n) || !convert_context(given + 3, prior_args))
      return nullptr;
    std::optional<core::PriorContext> context;
    if (!merged_context(*resolver, prior_args, context)) return nullptr;
    auto response = core::resolve_anchor_token_query(resolver->pipeline, *query, as_size(top_n),
                                                     context ? &*context : nullptr);
    return resolver_response_to_dict(response, false).release();
  });
}

}  // namespace korrimel::python
