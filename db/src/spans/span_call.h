// SpanCall: what one search of a longer text derives once and then reads for every span it
// resolves: the fields that pass the call's filters, each field's prior context and the evidence
// that depends only on the field and the whole text (built at a field's first use, so that an
// error comes at the same field and span as in a field-by-field resolution), and the fields'
// exact keys test that lets a span skip an exact resolution that cannot find anything.
//
// Borrows the index, the whole text (folded and split once, the context of every span), the
// options and the resolve context, which must outlive it.
// Used by one thread for one call, then dropped.
#pragma once

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/call_text.h"
#include "korrimel/catalog/resolve/candidate.h"
#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/catalog/resolve/catalog_resolve_index.h"
#include "korrimel/catalog/resolve/context_text.h"
#include "korrimel/catalog/resolve/resolve_context.h"
#include "korrimel/core/pipeline/request.h"

namespace korrimel::catalog {

class SpanCall {
 public:
  SpanCall(const CatalogResolveIndex& index, const ContextText& text,
           const CatalogResolveOptions& options, const ResolveContext& context);
  SpanCall(const SpanCall&) = delete;
  SpanCall& operator=(const SpanCall&) = delete;

  // The whole input text: the context text of every span.
  const ContextText& text() const { return text_; }

  // What catalog_resolve answers for the span (query and matched text) in the mode, ranked
  // without penalties.
  CatalogResult<std::vector<CatalogCandidate>> resolve(const CallText& span,
                                                       CatalogResolveMode mode);

  // Some selected field holds a value whose fold is the span's fold; when none does, an exact
  // resolution of the span finds nothing.
  bool may_match_exactly(const CallText& span) const;

  // The anchor-token candidates of a numeric span that the words around it point at, raised by
  // their code-suffix bonus, ranked without penalties.
  CatalogResult<std::vector<CatalogCandidate>> code_suffix_candidates(const CallText& span);

 private:
  // The parts of the context evidence that depend on the field and the whole text only.
  struct FieldEvidence {
    PreferredTargetEvidence preferred;
    ContextValueEvidence context;
    QueryContextEvidence query_context;
  };
  struct SelectedField {
    std::size_t index;  // into the catalog's resolver fields
    std::optional<std::expected<std::optional<core::PriorContext>, std::string>> prior_context;
    std::optional<FieldEvidence> evidence;
  };

  const std::expected<std::optional<core::PriorContext>, std::string>& prior_context(
      SelectedField& field);
  // Evidence, alias evidence, ranking score and the field's figures of a candidate that passed
  // the agreement checks.
  CatalogCandidate record(SelectedField& field, const CallText& span, core::ScoredCandidate scored);

  const CatalogResolveIndex& index_;
  const ContextText& text_;
  const CatalogResolveOptions& options_;
  const ResolveContext& context_;
  std::vector<SelectedField> fields_;
};

}  // namespace korrimel::catalog
