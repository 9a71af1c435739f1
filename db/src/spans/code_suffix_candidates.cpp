/*
 * Builds the whole-text and span-text views that SpanCall needs from the raw inputs, then runs its
 * code-suffix search on the span.
 */
#include "spans/code_suffix_candidates.h"

#include "span_call.h"

namespace korrimel::catalog {

CatalogResult<std::vector<CatalogCandidate>> code_suffix_candidates(
    const CatalogResolveIndex& index, std::string_view span, std::string_view text,
    const CatalogResolveOptions& options, const ResolveContext& context) {
  const ContextText whole(text);
  SpanCall call(index, whole, options, context);
  const CallText span_text(span, whole);
  return call.code_suffix_candidates(span_text);
}

}  // namespace korrimel::catalog
