// The span search (catalog_resolve_anywhere.h) counting what it did, for the benchmark and the
// tests of the search's work: the library's own.
#pragma once

#include <cstdint>
#include <stop_token>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/catalog/resolve/resolve_context.h"
#include "korrimel/catalog/spans/span_search.h"
#include "spans/catalog_resolve_anywhere.h"

namespace korrimel::catalog {

// What one search did, for the benchmark.
struct SpanSearchFigures {
  std::uint64_t spans = 0;          // spans resolved
  std::uint64_t resolutions = 0;    // span resolutions run (one mode over all selected fields)
  std::uint64_t exact_skipped = 0;  // exact resolutions skipped: no selected field has the key
  // Fuzzy stages of (span, field) resolutions in the full mode skipped: the span reaches no text
  // of the field that the gate could let a candidate through under.
  std::uint64_t fuzzy_skipped = 0;
  // (span, field) resolutions not run: the field neither looks up nor fuzzy-searches anything
  // that could find the span.
  std::uint64_t resolutions_skipped = 0;
  // The most spans whose resolutions were held at once, and the most hits (of those spans, with
  // the hits kept from the spans before) held at once while searching spans.
  std::uint64_t most_spans_held = 0;
  std::uint64_t most_hits_held = 0;
};

// catalog_resolve_anywhere, adding what the search did to `figures` when it is not null.
CatalogResult<std::vector<CatalogCandidate>> catalog_resolve_anywhere(
    const Catalog& catalog, std::string_view text, const SpanSearchOptions& options,
    const ResolveContext& context, SpanSearchFigures* figures, std::stop_token stop = {});
CatalogResult<std::vector<CatalogCandidate>> catalog_resolve_anywhere(
    const Catalog& catalog, std::string_view text, const SpanSearchOptions& options,
    const ResolveContext& context, const PreparedFields& fields, SpanSearchFigures* figures,
    std::stop_token stop = {});

}  // namespace korrimel::catalog
