// The hits of a span search with default arguments (ten hits), for the tests of what a search
// keeps and how it ranks. A failed search fails the test and gives no hit.
//
// The rules' tests read the search as its rules leave the hits: each with the confidence its
// evidence row allows, before the fitted table (span_confidence.h) gives it the share right of its
// facts, so that they do not move with a refit. The fitted layer is tested apart.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "korrimel/catalog/resolve/catalog.h"
#include "korrimel/catalog/spans/span_search.h"
#include "spans/catalog_resolve_anywhere.h"
#include "spans/span_search_facts.h"
#include "spans/span_search_figures.h"

namespace korrimel::catalog::testing {

// The search's hits as its rules leave them, unfitted.
inline CatalogResult<std::vector<CatalogCandidate>> search_by_rules(
    const Catalog& catalog, std::string_view text, const SpanSearchOptions& options,
    SpanSearchFigures* figures = nullptr) {
  auto found = catalog_resolve_anywhere_with_facts(catalog, text, options, {},
                                                   PreparedFields(catalog, options.resolve),
                                                   SpanConfidenceFit::Skip, figures);
  if (!found) return std::unexpected(std::move(found.error()));
  std::vector<CatalogCandidate> hits;
  for (SpanHitWithFacts& hit : *found) hits.push_back(std::move(hit.hit));
  return hits;
}

inline std::vector<CatalogCandidate> search_anywhere(const Catalog& catalog,
                                                     std::string_view text) {
  SpanSearchOptions options;
  options.resolve.top_n = 10;
  auto found = search_by_rules(catalog, text, options);
  EXPECT_TRUE(found) << found.error().message();
  return found ? std::move(*found) : std::vector<CatalogCandidate>{};
}

}  // namespace korrimel::catalog::testing
