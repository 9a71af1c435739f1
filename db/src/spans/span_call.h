// SpanCall: what one search of a longer text reads for every span it resolves: the call's prepared
// fields (those that pass its filters, each with its priors in force, and the error of the call,
// whichever span asks), the evidence that depends only on the field and the whole text (built at a
// field's first use), and the fields' exact keys test that lets a span skip an exact resolution
// that cannot find anything.
//
// Borrows the catalog, the whole text (folded and split once, the context of every span), the
// options, the resolve context and the prepared fields, which must outlive it. Built and dropped by
// one thread for one call; in between its const members may run on any number of threads at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/resolve/candidate.h"
#include "korrimel/catalog/resolve/catalog.h"
#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/catalog/resolve/resolve_context.h"
#include "korrimel/core/hash.h"
#include "korrimel/core/once_cell.h"
#include "korrimel/core/pipeline/priors_in_force.h"
#include "korrimel/core/pipeline/request.h"
#include "korrimel/core/pipeline/variant_keys.h"
#include "resolve/call_text.h"
#include "resolve/catalog_resolve_steps.h"
#include "resolve/context_text.h"
#include "resolve/evidenced_candidate.h"
#include "resolve/field_set_table.h"
#include "resolve/fuzzy_field_reach.h"
#include "resolve/query_words.h"

namespace korrimel::catalog {

class SpanCall {
 public:
  SpanCall(const Catalog& catalog, const ContextText& text, const CatalogResolveOptions& options,
           const ResolveContext& context, const PreparedFields& prepared);
  SpanCall(const SpanCall&) = delete;
  SpanCall& operator=(const SpanCall&) = delete;

  // The whole input text: the context text of every span.
  const ContextText& text() const { return text_; }
  const Catalog& catalog() const { return catalog_; }
  // The most candidates each span's resolution keeps: the options' top_n, which the search sets
  // to its own width whatever the caller's top_n.
  std::uint64_t span_width() const { return options_.top_n; }

  // The selected fields, in catalog order, as indexes into the catalog's resolver fields.
  const std::vector<std::size_t>& selected() const { return prepared_.selected(); }

  // The error every span resolution of the call fails with, before any field answers: a top_n of
  // 0, then the prior settings' error when some selected field has any prior.
  const std::optional<CatalogError>& resolve_error() const { return prepared_.error(); }

  // What the selected field `k` contributes to catalog_resolve of the span (query and matched
  // text) in the mode: its answers that pass the agreement checks, unranked, each confident only
  // when it matches the span word for word; and whether the text negates a value of the field
  // that names the span word for word (the words of such a value name nothing else:
  // negated_spans.h). Call only when resolve_error() is empty.
  struct FieldAnswer {
    std::vector<CatalogCandidate> candidates;
    bool negates_named_value = false;
  };
  // `fuzzy` as field_answer takes it.
  FieldAnswer resolve_field(const CallText& span, std::size_t k, CatalogResolveMode mode,
                            const core::PreparedQuery* shared,
                            core::FuzzyStage fuzzy = core::FuzzyStage::Run) const;

  // The resolver fields the span can get fuzzy candidates from (fuzzy_field_reach.h). Call from
  // the thread that runs the search only: it keeps what each token reaches for the whole call.
  FuzzyFieldReach::Fields fuzzy_reach(const CallText& span) const;
  // The resolver fields that may find the span in the mode other than by a fuzzy stage, or none
  // when every selected field may: in the exact mode the selected fields holding it as a folded
  // value; in the full mode, when the call selects every resolver field, those whose lookup stages
  // may find it (lookup_field_reach.h), made once for the whole catalog; else none, as in the
  // code-token mode. A call that selects some fields only would pay for every field's lookup keys
  // to skip a few of its own resolutions. A field outside them, and outside its fuzzy reach in the
  // full mode, finds nothing for the span. The span's variant keys, where the lookup reach makes
  // them, are left in `variant_keys` for its shared query side.
  std::optional<FieldSetTable::Fields> lookup_reach(
      const CallText& span, CatalogResolveMode mode,
      std::unique_ptr<core::VariantKeys>& variant_keys) const;
  // Whether `fields` holds the selected field `k`.
  bool holds(const FieldSetTable::Fields& fields, std::size_t k) const {
    return FieldSetTable::holds(fields, fields_[k].index);
  }

  // The query side of the span that every selected field may share in the mode, or none; it takes
  // the span's variant keys where lookup_reach made them.
  std::unique_ptr<const core::PreparedQuery> shared_query_side(
      const CallText& span, CatalogResolveMode mode,
      std::unique_ptr<core::VariantKeys> variant_keys = nullptr) const;

  // The words around a numeric span that its code suffix is scored against; none means the span
  // has no code-suffix candidates.
  std::vector<std::string_view> code_suffix_context(const CallText& span) const;

  // The anchor-token candidates of the selected field `k` that the span's context words point
  // at, raised by their code-suffix bonus, their confidence at most the partial cap: unranked.
  // Call only when resolve_error() is empty.
  std::vector<CatalogCandidate> code_suffix_field(const CallText& span, std::size_t k,
                                                  std::span<const std::string_view> words) const;

  // Some selected field holds a value whose fold is the span's fold; when none does, an exact
  // resolution of the span finds nothing.
  bool may_match_exactly(const CallText& span) const;
  // Some selected field holds a value whose fold is `folded`.
  bool lists_folded(std::string_view folded) const;

  // The numbers of words the selected fields' folded values are written in, each once, ascending.
  std::vector<std::size_t> value_word_counts() const;

 private:
  struct SelectedField {
    explicit SelectedField(std::size_t i) : index(i) {}
    std::size_t index;  // into the catalog's resolver fields
    core::OnceCell<FieldEvidence> evidence;
  };
  // Evidence, alias evidence, ranking score and the field's figures of a candidate that passed
  // the agreement checks, whose value folds as `value`.
  CatalogCandidate record(const SelectedField& field, const CallText& span,
                          core::ScoredCandidate scored, FoldedValue value) const;

  const Catalog& catalog_;
  const CatalogResolveIndex& index_;  // the catalog's
  const ContextText& text_;
  const CatalogResolveOptions& options_;
  const ResolveContext& context_;
  const PreparedFields& prepared_;
  std::deque<SelectedField> fields_;  // one per selected field, in the same order; grows in place
  // The fuzzy reaches of the selected fields, taken at the first span; only the thread that runs
  // the search reads and fills it (fuzzy_reach).
  mutable std::vector<const FuzzyFieldReach*> fuzzy_reaches_;
  // What each meaningful token of the spans reaches, read once per call; only the thread that runs
  // the search reads and fills it (fuzzy_reach).
  mutable core::HashMap<std::string, FuzzyFieldReach::Fields> token_reach_;
};

}  // namespace korrimel::catalog
