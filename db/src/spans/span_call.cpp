/*
 * Serves the spans of one multi-span search call. Each span first asks which resolver fields can
 * reach it (lookup_reach, fuzzy_reach), may build one query side for all fields to share, and is
 * then resolved one field at a time through resolve_field or code_suffix_field. Candidates that
 * pass the text-agreement checks go through record, which builds a field's whole-text evidence at
 * its first use and reuses it for later spans. fuzzy_reach fills per-call caches, so only the
 * searching thread calls it; the evidence cells are the only other state written after
 * construction.
 */
#include "spans/span_call.h"

#include <algorithm>
#include <memory>

#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/core/hash.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/pipeline/resolve.h"
#include "korrimel/core/scoring/abstention.h"
#include "korrimel/core/scoring/mismatch_guards.h"
#include "resolve/agreement.h"
#include "resolve/catalog_access.h"
#include "spans/code_suffix.h"
#include "spans/hit_reading.h"
#include "spans/span_evidence.h"

namespace korrimel::catalog {

SpanCall::SpanCall(const Catalog& catalog, const ContextText& text,
                   const CatalogResolveOptions& options, const ResolveContext& context,
                   const PreparedFields& prepared)
    : catalog_(catalog),
      index_(CatalogAccess::resolve_index(catalog)),
      text_(text),
      options_(options),
      context_(context),
      prepared_(prepared) {
  // emplace_back into the deque builds each SelectedField in place, so none is moved afterwards.
  // Positions follow prepared.selected(), so index k of fields_ and prepared_.priors(k) name the
  // same field.
  for (std::size_t i : prepared.selected()) fields_.emplace_back(i);
}

bool SpanCall::may_match_exactly(const CallText& span) const {
  return lists_folded(span.matched_folded);
}

bool SpanCall::lists_folded(std::string_view folded) const {
  // The fold is hashed once and the hash is handed to every field's test, so no pipeline rehashes
  // it; with no selected fields any_of yields false.
  const std::uint64_t hash = core::hash_bytes(folded);
  return std::ranges::any_of(fields_, [&](const SelectedField& field) {
    return index_.catalog().resolver_fields()[field.index].pipeline->lists_folded(folded, hash);
  });
}

std::vector<std::size_t> SpanCall::value_word_counts() const {
  // Each field's counts are distinct and ascending: their union is all of them, sorted, each once.
  std::vector<std::size_t> counts;
  for (const SelectedField& field : fields_) {
    const std::span<const std::size_t> more = index_.value_word_counts(field.index);
    counts.insert(counts.end(), more.begin(), more.end());
  }
  // Example: counts {1,2} and {2,3} concatenate to {1,2,2,3}; sorting and then erasing the
  // adjacent duplicates leaves {1,2,3}.
  std::ranges::sort(counts);
  counts.erase(std::ranges::unique(counts).begin(), counts.end());
  return counts;
}

CatalogCandidate SpanCall::record(const SelectedField& selected, const CallText& span,
                                  core::ScoredCandidate scored, FoldedValue value) const {
  const ResolverField& field = index_.catalog().resolver_fields()[selected.index];
  const FieldKeys& keys = index_.field_keys()[selected.index];
  // The span is read only when the cell is first filled; the evidence depends only on the field
  // and the whole text, so later spans reuse it as built.
  const FieldEvidence& evidence = selected.evidence.get_or_init([&] {
    return std::make_unique<FieldEvidence>(field_evidence(index_, context_, keys, span));
  });
  return evidenced_candidate(field, keys, evidence, context_, span, std::move(scored), value);
}

std::unique_ptr<const core::PreparedQuery> SpanCall::shared_query_side(
    const CallText& span, CatalogResolveMode mode,
    std::unique_ptr<core::VariantKeys> variant_keys) const {
  // With no selected fields there is nothing to share. Otherwise the first selected field's
  // pipeline builds the side, sized for fields_.size() sharers.
  if (fields_.empty()) return nullptr;
  return catalog::shared_query_side(span.matched, mode, fields_.size(),
                                    *index_.catalog().resolver_fields()[fields_[0].index].pipeline,
                                    std::move(variant_keys));
}

SpanCall::FieldAnswer SpanCall::resolve_field(const CallText& span, std::size_t k,
                                              CatalogResolveMode mode,
                                              const core::PreparedQuery* shared,
                                              core::FuzzyStage fuzzy) const {
  const SelectedField& selected = fields_[k];
  const ResolverField& field = index_.catalog().resolver_fields()[selected.index];
  core::ResolveResponse answer =
      field_answer(field, span.matched, mode, options_, prepared_.priors(k), shared, fuzzy);
  FieldAnswer out;
  for (core::ScoredCandidate& scored : answer.candidates) {
    // Folded once for the checks and, when it passes them, its evidence.
    const std::string value_folded = core::fold(scored.name);
    // A candidate that contradicts the text is dropped, but it may still show that the text
    // negates a value naming the span.
    if (!contradicts_text(span, field, scored, FoldedValue{value_folded})) {
      out.candidates.push_back(
          record(selected, span, std::move(scored), FoldedValue{value_folded}));
      continue;
    }
    // Read only in a text that negates the span somewhere, and only until one value is found.
    if (out.negates_named_value || !span.context_negated) continue;
    const std::optional<std::string_view> alias =
        scored.matched_alias ? std::optional<std::string_view>(*scored.matched_alias)
                             : std::nullopt;
    // Once this is true, the check at the top of the loop skips the negation test for every
    // remaining candidate.
    out.negates_named_value =
        negation_disagrees(span, scored.name, alias) &&
        names_word_for_word(field_candidate(field, std::move(scored), span.matched));
  }
  read_evidence(out.candidates);
  return out;
}

FuzzyFieldReach::Fields SpanCall::fuzzy_reach(const CallText& span) const {
  if (fuzzy_reaches_.empty()) {
    // A call over every field reads the catalog's lookup reach too, whose making holds the most:
    // made first, it does not hold the fuzzy reach's tables beside its own.
    if (fields_.size() == index_.catalog().resolver_fields().size()) index_.lookup_field_reach();
    fuzzy_reaches_ = index_.fuzzy_field_reaches(selected());
  }
  // A bitset of 64-bit words with one bit per resolver field; for example, 130 fields need
  // (130+63)/64 = 3 words.
  FuzzyFieldReach::Fields fields((index_.catalog().resolver_fields().size() + 63) / 64, 0);
  // The span as the pipelines fold it before their gates read it.
  const std::string& folded = span.matched_folded;
  for (const FuzzyFieldReach* reach : fuzzy_reaches_) {
    // The bits a reach always sets are ORed in whatever the span says.
    for (std::size_t w = 0; w < fields.size(); ++w) fields[w] |= reach->always()[w];
    reach->add_whole_span(folded, fields);
  }
  for (const std::string_view token : core::meaningful_tokens(folded)) {
    // try_emplace reports whether the token is new to this call. Only a new token is run through
    // every reach; later spans that contain it OR in the cached words. The cached words have the
    // same length because the field count is fixed for the call.
    auto [at, fresh] = token_reach_.try_emplace(std::string(token));
    if (fresh) {
      at->second.assign(fields.size(), 0);
      for (const FuzzyFieldReach* reach : fuzzy_reaches_) reach->add_token(token, at->second);
    }
    for (std::size_t w = 0; w < fields.size(); ++w) fields[w] |= at->second[w];
  }
  return fields;
}

std::optional<FieldSetTable::Fields> SpanCall::lookup_reach(
    const CallText& span, CatalogResolveMode mode,
    std::unique_ptr<core::VariantKeys>& variant_keys) const {
  const std::vector<ResolverField>& resolver_fields = index_.catalog().resolver_fields();
  const std::string& folded = span.matched_folded;
  switch (mode) {
    // Exact mode always returns a set, possibly all zeros, and never nullopt.
    case CatalogResolveMode::Exact: {
      // Each selected field's own exact lookup answers at once: no catalog-wide table is needed.
      FieldSetTable::Fields fields((resolver_fields.size() + 63) / 64, 0);
      const std::uint64_t hash = core::hash_bytes(folded);
      for (const SelectedField& field : fields_)
        if (resolver_fields[field.index].pipeline->lists_folded(folded, hash))
          FieldSetTable::set(fields, field.index);
      return fields;
    }
    case CatalogResolveMode::Full:
      // With only some fields selected, this falls through to nullopt. With every field selected,
      // the variant keys built here are left in the out parameter so that shared_query_side can
      // take them.
      if (fields_.size() < resolver_fields.size()) break;
      // The span's shared query side reads the same keys.
      variant_keys = std::make_unique<core::VariantKeys>(folded);
      return index_.lookup_field_reach().fields_of(folded, *variant_keys);
    case CatalogResolveMode::CodeToken:
      break;
  }
  return std::nullopt;
}

std::vector<std::string_view> SpanCall::code_suffix_context(const CallText& span) const {
  return code_suffix_context_words(span.context_words, span.matched_folded);
}

std::vector<CatalogCandidate> SpanCall::code_suffix_field(
    const CallText& span, std::size_t k, std::span<const std::string_view> words) const {
  const SelectedField& selected = fields_[k];
  const ResolverField& field = index_.catalog().resolver_fields()[selected.index];
  const CodeSuffixFieldNames names{field.table_tokens, field.field_key, field.field_tokens};
  core::ResolveResponse answer = core::resolve_anchor_token_query(
      *field.pipeline, span.matched,
      {.top_n = static_cast<std::size_t>(span_width()), .priors_in_force = &prepared_.priors(k)});
  std::vector<CatalogCandidate> candidates;
  for (core::ScoredCandidate& scored : answer.candidates) {
    const std::string value_folded = core::fold(scored.name);
    const std::optional<double> bonus =
        code_suffix_score(span.matched, scored.name, value_folded, names, words);
    // The conditions short-circuit in order: with no suffix score, the qualifier guard and the
    // text check never run.
    if (!bonus || core::qualifier_mismatch_guard(span.matched_folded, value_folded) ||
        contradicts_text(span, field, scored, FoldedValue{value_folded}))
      continue;
    // The bonus raises the raw score before record turns the candidate into a CatalogCandidate.
    scored.raw_score += *bonus;
    candidates.push_back(record(selected, span, std::move(scored), FoldedValue{value_folded}));
  }
  // A number names only part of its code: however sure the suffix, the hit is not word for word.
  read_evidence(candidates);
  return candidates;
}

}  // namespace korrimel::catalog
