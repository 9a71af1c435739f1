/*
 * Checks the span-search arguments and prepares a resolve_anywhere call once, so the prepared call
 * can then be run over texts. top_n is checked first, then max_span_tokens, and only after both
 * pass is the general resolve call prepared.
 */
#include "korrimel/catalog/spans/resolve_anywhere_arguments.h"
#include "resolve/catalog_resolve_steps.h"
#include "spans/catalog_resolve_anywhere.h"

namespace korrimel::catalog {
namespace {

// "top_n must be greater than 0", then "max_span_tokens must be greater than 0".
CatalogResult<void> check_span_counts(std::uint64_t top_n, std::uint64_t max_span_tokens) {
  // Each failure returns at once, so a call with both counts zero reports only the top_n error.
  if (auto checked = check_top_n(top_n); !checked) return checked;
  if (max_span_tokens == 0) return refuse_argument("max_span_tokens must be greater than 0");
  return {};
}

}  // namespace

CatalogResult<PreparedAnywhereCall> prepare_anywhere_call(const Catalog& catalog,
                                                          const ResolveArguments& arguments,
                                                          std::uint64_t max_span_tokens,
                                                          const ReadPriors& read_priors) {
  if (auto counts = check_span_counts(arguments.top_n, max_span_tokens); !counts)
    return std::unexpected(std::move(counts.error()));
  auto prepared = prepare_resolve_call(catalog, arguments, read_priors);
  if (!prepared) return std::unexpected(std::move(prepared.error()));
  // The prepared options move into the anywhere options beside max_span_tokens; context and fields
  // move over unchanged.
  return PreparedAnywhereCall{{std::move(prepared->options), max_span_tokens},
                              std::move(prepared->context),
                              std::move(prepared->fields)};
}

CatalogResult<std::vector<CatalogCandidate>> resolve_anywhere_prepared_text(
    const Catalog& catalog, std::string_view text, const PreparedAnywhereCall& call,
    std::stop_token stop) {
  // Each text reuses the prepared options, context and fields, and the stop token is passed
  // straight through.
  return catalog_resolve_anywhere(catalog, text, call.options, call.context, call.fields,
                                  std::move(stop));
}

}  // namespace korrimel::catalog
