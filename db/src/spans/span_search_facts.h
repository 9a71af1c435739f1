// The span search with the facts of every hit it returns beside it, for the fitting script's
// reader (bench/span_eval): the same search as catalog_resolve_anywhere, which gives each hit its
// fitted confidence; `Fit::Skip` leaves every hit the confidence its evidence row allows and
// removes none by the fit, so that a refit sees the hits the table would judge.
#pragma once

#include <cstdint>
#include <vector>

#include "korrimel/catalog/spans/span_search.h"
#include "spans/catalog_resolve_anywhere.h"
#include "spans/span_hit_facts.h"
#include "spans/span_search_figures.h"

namespace korrimel::catalog {

enum class SpanConfidenceFit : std::uint8_t { Apply, Skip };

struct SpanHitWithFacts {
  CatalogCandidate hit;
  SpanHitFacts facts;
};

CatalogResult<std::vector<SpanHitWithFacts>> catalog_resolve_anywhere_with_facts(
    const Catalog& catalog, std::string_view text, const SpanSearchOptions& options,
    const ResolveContext& context, const PreparedFields& fields, SpanConfidenceFit fit,
    SpanSearchFigures* figures = nullptr);

}  // namespace korrimel::catalog
