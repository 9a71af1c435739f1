#include "korrimel/catalog/spans/span_search.h"

#include <algorithm>
#include <iterator>

#include "korrimel/catalog/resolve/call_text.h"
#include "korrimel/catalog/resolve/context_text.h"
#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/catalog/spans/code_suffix.h"
#include "korrimel/catalog/spans/span_groups.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/scoring/code_tokens.h"
#include "korrimel/core/unicode.h"
#include "span_call.h"

namespace korrimel::catalog {
namespace {

using Candidates = std::vector<CatalogCandidate>;

void append(Candidates& to, Candidates&& from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

bool has_code_like_word(std::string_view span) {
  bool found = false;
  core::for_each_white_space_word(
      span, [&](std::string_view word) { found = found || core::is_code_like_token(word); });
  return found;
}

// One span: the exact mode for three or more words, the code-token mode for two or more words
// with a code-like word, each ending the span when it finds anything; else the full mode, and
// for a bare number its code suffix as well.
CatalogResult<Candidates> resolve_span(SpanCall& call, std::string_view span,
                                       std::size_t word_count, SpanSearchFigures& figures) {
  const CallText text(span, call.text());
  ++figures.spans;
  const auto run = [&](CatalogResolveMode mode) {
    ++figures.resolutions;
    return call.resolve(text, mode);
  };
  if (word_count >= 3) {
    // An exact resolution of a fold that no selected field holds would find nothing.
    if (call.may_match_exactly(text)) {
      auto exact = run(CatalogResolveMode::Exact);
      if (!exact || !exact->empty()) return exact;
    } else {
      ++figures.exact_skipped;
    }
  }
  if (word_count >= 2 && has_code_like_word(span)) {
    auto code = run(CatalogResolveMode::CodeToken);
    if (!code || !code->empty()) return code;
  }
  auto full = run(CatalogResolveMode::Full);
  if (!full || !is_numeric_code(span)) return full;
  auto suffix = call.code_suffix_candidates(text);
  if (!suffix) return std::unexpected(std::move(suffix.error()));
  append(*full, std::move(*suffix));
  return full;
}

}  // namespace

bool span_search_stops(std::size_t word_count, const std::vector<CatalogCandidate>& ranked) {
  if (word_count < 2 || ranked.empty()) return false;
  const CatalogCandidate& top = ranked.front();
  if (core::count_white_space_words(top.matched_text, 2) < 2) return false;
  if (core::fold(top.value()) == top.matched_text) return true;
  if (top.scored.matched_alias && core::fold(*top.scored.matched_alias) == top.matched_text)
    return true;
  if (top.scored.features.exact >= 1.0) return true;
  return word_count != 2 && top.scored.raw_score >= 12.0;
}

CatalogResult<std::vector<CatalogCandidate>> catalog_resolve_anywhere(
    const CatalogResolveIndex& index, std::string_view text, const SpanSearchOptions& options,
    const ResolveContext& context, SpanSearchFigures* figures) {
  SpanSearchFigures ignored;
  SpanSearchFigures& counted = figures ? *figures : ignored;
  const std::uint64_t top_n = options.resolve.top_n;
  // Folded and split once: the spans are cut from its words and it is the context of each.
  const ContextText whole(text);
  const std::vector<std::string_view>& tokens = whole.words;
  Candidates found;
  if (!tokens.empty()) {
    SpanCall call(index, whole, options.resolve, context);
    // Resolves the group's spans, ranks what was found and tells whether the search stops.
    const auto search_group = [&](const SpanGroup& group) -> CatalogResult<bool> {
      for (const std::string& span : group.spans) {
        auto candidates = resolve_span(call, span, group.word_count, counted);
        if (!candidates) return std::unexpected(std::move(candidates.error()));
        append(found, std::move(*candidates));
      }
      rank_catalog_candidates(found, top_n, false);
      return span_search_stops(group.word_count, found);
    };
    const std::vector<SpanGroup> trimmed = trimmed_span_groups(tokens, options.max_span_tokens);
    bool stopped = false;
    for (const SpanGroup& group : trimmed) {
      auto stops = search_group(group);
      if (!stops) return std::unexpected(std::move(stops.error()));
      if ((stopped = *stops)) break;
    }
    for (std::size_t length = longest_span(tokens.size(), options.max_span_tokens);
         !stopped && length >= 1; --length) {
      const SpanGroup group = plain_span_group(tokens, length, trimmed);
      if (group.spans.empty()) continue;
      auto stops = search_group(group);
      if (!stops) return std::unexpected(std::move(stops.error()));
      stopped = *stops;
    }
  }
  rank_catalog_candidates(found, top_n, true);
  return found;
}

}  // namespace korrimel::catalog
