// The settings of a span search, which finds the catalog values named anywhere inside a longer
// text: what a resolve_anywhere call hands the library (resolve_anywhere_arguments.h) for each of
// its texts.
#pragma once

#include <cstdint>

#include "korrimel/catalog/resolve/catalog_resolve.h"

namespace korrimel::catalog {

// The defaults of a search, the binding's among them: the most hits returned, and the longest
// span, in words.
inline constexpr std::uint64_t RESOLVE_ANYWHERE_TOP_N = 10;
inline constexpr std::uint64_t RESOLVE_ANYWHERE_MAX_SPAN_TOKENS = 6;

// The settings of one search. The resolve options' mode and penalties are chosen per span by the
// search and ignored here.
struct SpanSearchOptions {
  CatalogResolveOptions resolve = [] {
    CatalogResolveOptions defaults;
    defaults.top_n = RESOLVE_ANYWHERE_TOP_N;
    return defaults;
  }();
  // The longest span, in words; bounded by the text's words.
  std::uint64_t max_span_tokens = RESOLVE_ANYWHERE_MAX_SPAN_TOKENS;
};

}  // namespace korrimel::catalog
