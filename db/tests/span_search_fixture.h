// The hits of a span search with default arguments (ten hits), for the tests of what a search
// keeps and how it ranks. A failed search fails the test and gives no hit.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "korrimel/catalog/resolve/catalog.h"
#include "korrimel/catalog/spans/span_search.h"

namespace korrimel::catalog::testing {

inline std::vector<CatalogCandidate> search_anywhere(const Catalog& catalog,
                                                     std::string_view text) {
  SpanSearchOptions options;
  options.resolve.top_n = 10;
  auto found = catalog_resolve_anywhere(catalog, text, options, {});
  EXPECT_TRUE(found) << found.error().message();
  return found ? std::move(*found) : std::vector<CatalogCandidate>{};
}

}  // namespace korrimel::catalog::testing
