// Code-suffix candidates: the catalog values that a bare number of a longer text stands for
// ('sku 12345' -> 'SKU-12345'). Each selected field's resolver proposes the values that carry the
// number as a code token; those whose field the words around the number point at gain a fixed
// bonus, pass the agreement checks against the whole text and are scored like any other catalog
// candidate.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/catalog/resolve/catalog_resolve_index.h"
#include "korrimel/catalog/resolve/resolve_context.h"

namespace korrimel::catalog {

// `span` is a numeric span of the folded text, `text` the whole input. The options' filters,
// top_n, priors, years and margins apply (mode, penalties, explanations and the minimum raw score
// do not). Ranked without penalties and cut to top_n; the only error is a field's prior context,
// an InvalidArgument error.
CatalogResult<std::vector<CatalogCandidate>> code_suffix_candidates(
    const CatalogResolveIndex& index, std::string_view span, std::string_view text,
    const CatalogResolveOptions& options, const ResolveContext& context);

}  // namespace korrimel::catalog
