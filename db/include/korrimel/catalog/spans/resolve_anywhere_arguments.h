// The resolve_anywhere call as a catalog object's methods receive it, once their Python
// arguments are converted: the two count checks that come before every other, then the checks
// that the resolve call runs (minimum raw score, target, semantic-type filter, preferred target
// and context values), then the span search of each text. Errors are InvalidArgument errors.
#pragma once

#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "korrimel/catalog/resolve/resolve_arguments.h"
#include "korrimel/catalog/spans/span_search.h"

namespace korrimel::catalog {

// Everything one call hands the span search for each of its texts.
struct PreparedAnywhereCall {
  SpanSearchOptions options;
  ResolveContext context;
  PreparedFields fields;  // from `options.resolve`
};

// The count checks, then the resolve call's checks over `arguments` (whose top_n is the call's),
// each run once, and the call's fields prepared (their error is each text's with a word, as the
// span search returns it).
CatalogResult<PreparedAnywhereCall> prepare_anywhere_call(const Catalog& catalog,
                                                          const ResolveArguments& arguments,
                                                          std::uint64_t max_span_tokens,
                                                          const ReadPriors& read_priors = {});

// The span search of one text; `stop` as catalog_resolve_anywhere takes it.
CatalogResult<std::vector<CatalogCandidate>> resolve_anywhere_prepared_text(
    const Catalog& catalog, std::string_view text, const PreparedAnywhereCall& call,
    std::stop_token stop = {});

}  // namespace korrimel::catalog
