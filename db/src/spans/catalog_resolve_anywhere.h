// The span search of one text, as the library, its tests, the benchmarks and the fuzz target call
// it (the extension calls it through resolve_anywhere_prepared_text). It folds the text, tries
// its spans of consecutive words longest first (trimmed of generic schema nouns, then plain),
// resolves each span in up to three modes (and a bare number through its code suffix), tries no
// shorter span inside a span of several words that matched convincingly (and no function word
// alone), keeps of each span what it names rather than what it touches, and ranks what it found a
// last time, with penalties. Errors are InvalidArgument errors.
#pragma once

#include <stop_token>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/catalog/resolve/resolve_context.h"
#include "korrimel/catalog/spans/span_search.h"

namespace korrimel::catalog {

// At most top_n candidates in rank order, and never more than 50: the first of the list a search
// at any top_n returns, since the search works at the same widths whatever top_n asks (the
// largest top_n only cuts later). An empty text or a max_span_tokens of 0 gives an empty
// list without resolving anything; otherwise a top_n of 0 and prior settings errors come from the
// first span's resolutions. Once `stop` is requested the search ends within a span's resolution
// with a Stopped error.
CatalogResult<std::vector<CatalogCandidate>> catalog_resolve_anywhere(
    const Catalog& catalog, std::string_view text, const SpanSearchOptions& options,
    const ResolveContext& context, std::stop_token stop = {});

// As above with the fields the call prepared from `options.resolve` beforehand, for a call of many
// texts.
CatalogResult<std::vector<CatalogCandidate>> catalog_resolve_anywhere(
    const Catalog& catalog, std::string_view text, const SpanSearchOptions& options,
    const ResolveContext& context, const PreparedFields& fields, std::stop_token stop = {});

}  // namespace korrimel::catalog
