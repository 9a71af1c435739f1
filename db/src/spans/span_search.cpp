#include "korrimel/catalog/spans/span_search.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <unordered_set>

#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/parallel/map_in_order.h"
#include "korrimel/core/scoring/code_tokens.h"
#include "korrimel/core/unicode.h"
#include "resolve/call_text.h"
#include "resolve/catalog_access.h"
#include "resolve/catalog_resolve_steps.h"
#include "resolve/context_text.h"
#include "spans/clitic_words.h"
#include "spans/code_suffix.h"
#include "spans/convincing_match.h"
#include "spans/function_word_spans.h"
#include "spans/ordinary_word_spans.h"
#include "spans/quantity_numbers.h"
#include "spans/span_call.h"
#include "spans/span_groups.h"
#include "spans/span_hit_rules.h"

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

// The spans of one group, each through its modes: the exact mode for three or more words, the
// code-token mode for two or more words with a code-like word, each ending the span when it finds
// anything; else the full mode, and for a bare number its code suffix as well. A mode runs for all
// the group's spans that reach it at once, its (span, field) answers on the worker pool; each
// span's answers are merged in field order and ranked as its resolution alone would rank them.
// Once a stop is requested the answers not yet begun are left empty, and the caller drops them.
class GroupSearch {
 public:
  // A span flagged `exact_only` is resolved in the exact mode alone.
  GroupSearch(const SpanCall& call, const SpanGroup& group, std::vector<bool> exact_only,
              SpanSearchFigures& figures, const std::stop_token& stop)
      : call_(call),
        group_(group),
        exact_only_(std::move(exact_only)),
        figures_(figures),
        stop_(stop),
        found_(group.spans.size()) {
    for (const std::string& span : group.spans) texts_.emplace_back(span, call.text());
    figures.spans += group.spans.size();
  }

  // The candidates of every span, in span order.
  std::vector<Candidates> run() {
    std::vector<std::size_t> exact, code, full;
    for (std::size_t s = 0; s < texts_.size() && group_.word_count >= 3; ++s) {
      // An exact resolution of a fold that no selected field holds would find nothing.
      if (call_.may_match_exactly(texts_[s]))
        exact.push_back(s);
      else
        ++figures_.exact_skipped;
    }
    std::vector<bool> done = exact_only_;
    for (const std::size_t s : resolve(exact, CatalogResolveMode::Exact)) done[s] = true;
    for (std::size_t s = 0; s < texts_.size(); ++s)
      if (!done[s] && group_.word_count >= 2 && has_code_like_word(group_.spans[s]))
        code.push_back(s);
    for (const std::size_t s : resolve(code, CatalogResolveMode::CodeToken)) done[s] = true;
    for (std::size_t s = 0; s < texts_.size(); ++s)
      if (!done[s]) full.push_back(s);
    resolve(full, CatalogResolveMode::Full);
    return std::move(found_);
  }

 private:
  // Resolves the spans in the mode; a span that finds anything keeps it. Returns those spans.
  std::vector<std::size_t> resolve(const std::vector<std::size_t>& spans, CatalogResolveMode mode) {
    figures_.resolutions += spans.size();
    // A bare number is also looked up through its code suffix, after its full resolution.
    std::vector<std::size_t> suffix;
    std::vector<std::vector<std::string_view>> suffix_words;
    if (mode == CatalogResolveMode::Full)
      for (const std::size_t s : spans)
        if (is_numeric_code(group_.spans[s])) {
          suffix.push_back(s);
          suffix_words.push_back(call_.code_suffix_context(texts_[s]));
        }
    const std::vector<std::size_t>& fields = call_.selected();
    const std::size_t width = fields.size();
    // Each span's query side, shared by its fields; built here and only read by the workers.
    std::vector<std::unique_ptr<const core::PreparedQuery>> shared;
    for (const std::size_t s : spans)
      shared.push_back(stop_.stop_requested() ? nullptr : call_.shared_query_side(texts_[s], mode));
    std::vector<Candidates> answers = core::map_in_order(
        (spans.size() + suffix.size()) * width, fields_per_task(call_.catalog(), fields, mode),
        [&](std::size_t item) {
          if (stop_.stop_requested()) return Candidates{};
          const std::size_t row = item / width, k = item % width;
          if (row < spans.size())
            return call_.resolve_field(texts_[spans[row]], k, mode, shared[row].get());
          const std::size_t n = row - spans.size();
          if (suffix_words[n].empty()) return Candidates{};
          return call_.code_suffix_field(texts_[suffix[n]], k, suffix_words[n]);
        });
    const std::uint64_t top_n = call_.top_n();
    const auto merged = [&](std::size_t row) {
      Candidates candidates;
      for (std::size_t k = 0; k < width; ++k)
        append(candidates, std::move(answers[row * width + k]));
      rank_catalog_candidates(candidates, {.top_n = top_n});
      return candidates;
    };
    std::vector<std::size_t> found;
    for (std::size_t row = 0; row < spans.size(); ++row) {
      Candidates candidates = merged(row);
      if (candidates.empty() && mode != CatalogResolveMode::Full) continue;
      found_[spans[row]] = std::move(candidates);
      found.push_back(spans[row]);
    }
    for (std::size_t n = 0; n < suffix.size(); ++n)
      append(found_[suffix[n]], merged(spans.size() + n));
    return found;
  }

  const SpanCall& call_;
  const SpanGroup& group_;
  std::vector<bool> exact_only_;  // per span
  SpanSearchFigures& figures_;
  const std::stop_token& stop_;
  std::deque<CallText> texts_;  // one per span; a CallText cannot move
  std::vector<Candidates> found_;
};

}  // namespace

CatalogResult<std::vector<CatalogCandidate>> catalog_resolve_anywhere(
    const Catalog& catalog, std::string_view text, const SpanSearchOptions& options,
    const ResolveContext& context, SpanSearchFigures* figures, std::stop_token stop) {
  return catalog_resolve_anywhere(catalog, text, options, context,
                                  PreparedFields(catalog, options.resolve), figures,
                                  std::move(stop));
}

CatalogResult<std::vector<CatalogCandidate>> catalog_resolve_anywhere(
    const Catalog& catalog, std::string_view text, const SpanSearchOptions& options,
    const ResolveContext& context, const PreparedFields& fields, SpanSearchFigures* figures,
    std::stop_token stop) {
  SpanSearchFigures ignored;
  SpanSearchFigures& counted = figures ? *figures : ignored;
  const std::uint64_t top_n = options.resolve.top_n;
  // Folded and split once: the spans are cut from its words and it is the context of each.
  const ContextText whole(text);
  const std::vector<std::string_view>& tokens = whole.words;
  Candidates found;
  Candidates guesses;                      // on ordinary words, ranked after every other hit
  std::vector<bool> silent;                // per token: names no value where it stands
  std::unordered_set<std::string> schema;  // the words of the catalog's tables and fields
  std::vector<bool> clitics;               // per token: the 's of "kumar's", the 't of "haven't"
  // Some span is resolved exactly when there is a word and a span length.
  if (!tokens.empty() && options.max_span_tokens > 0) {
    const SpanCall call(catalog, whole, options.resolve, context, fields);
    // Every span's resolutions would fail alike; the first span's would fail first.
    if (std::optional<CatalogError> error = call.resolve_error())
      return std::unexpected(std::move(*error));
    // A function word or a quantity alone names no value; the words of a convincing match are
    // not searched again, so shorter spans inside it cannot crowd it out, while the other words
    // still are.
    silent = silent_function_words(text, tokens);
    const std::vector<bool> quantities = quantity_numbers(text, tokens);
    clitics = clitic_tokens(text, tokens);
    for (std::size_t i = 0; i < tokens.size(); ++i)
      silent[i] = silent[i] || quantities[i] || clitics[i];
    const OrdinaryWordSpans ordinary(text, tokens);
    // Per token, the word count of the longest convincing match over it; 0 where none is.
    std::vector<std::size_t> covered(tokens.size(), 0);
    // How far a span is searched: in every mode where it stands on no covered word; only for a
    // value it names exactly where it stands over shorter convincing matches alone (the district
    // 'New York City Department of Education' over the city 'New York').
    enum class Reach { None, ExactOnly, Every };
    const auto reach = [&](const std::string& span, std::size_t word_count) {
      const std::vector<std::string_view> words = core::split_white_space(span);
      Reach widest = Reach::None;
      for (const std::size_t place : places_of(tokens, words)) {
        if (word_count == 1 && silent[place]) continue;
        const auto first = covered.begin() + static_cast<std::ptrdiff_t>(place);
        const auto last = first + static_cast<std::ptrdiff_t>(word_count);
        if (std::all_of(first, last, [](std::size_t n) { return n == 0; })) return Reach::Every;
        if (word_count >= 3 &&
            std::all_of(first, last, [&](std::size_t n) { return n < word_count; }))
          widest = Reach::ExactOnly;
      }
      return widest;
    };
    // What a span only touches is not kept (span_hit_rules.h); a word is silent where it stands
    // silent at every place of the span.
    schema = schema_words(CatalogAccess::resolve_index(catalog));
    const auto keep_named = [&](const std::string& span, Candidates& hits) {
      const std::vector<std::string_view> words = core::split_white_space(span);
      const std::vector<std::size_t> places = places_of(tokens, words);
      std::vector<bool> silent_words(words.size(), !places.empty());
      for (const std::size_t place : places)
        for (std::size_t i = 0; i < words.size(); ++i)
          silent_words[i] = silent_words[i] && silent[place + i];
      drop_touching_hits(hits, words, silent_words, schema);
    };
    // Resolves the group's spans that are still searched, ranks what was found and tells whether
    // the search ends here: every word is now covered, or a stop was requested. The stop is
    // looked at before each span's every step, since one group of a long text holds as many
    // spans as the text has words.
    const auto search_group = [&](SpanGroup group) {
      std::vector<std::string> spans;
      std::vector<bool> exact_only;
      for (std::string& span : group.spans) {
        if (stop.stop_requested()) return true;
        const Reach r = reach(span, group.word_count);
        if (r == Reach::None) continue;
        spans.push_back(std::move(span));
        exact_only.push_back(r == Reach::ExactOnly);
      }
      group.spans = std::move(spans);
      if (stop.stop_requested()) return true;
      if (group.spans.empty()) return false;
      std::vector<Candidates> by_span =
          GroupSearch(call, group, std::move(exact_only), counted, stop).run();
      for (std::size_t s = 0; s < by_span.size(); ++s) {
        if (stop.stop_requested()) return true;
        keep_named(group.spans[s], by_span[s]);
        ordinary.keep_within_reach(group.spans[s], by_span[s], guesses);
        append(found, std::move(by_span[s]));
      }
      rank_catalog_candidates(found, {.top_n = top_n, .leads = names_word_for_word});
      cover_convincing_matches(group.word_count, found, tokens, covered);
      return std::ranges::all_of(covered, [](std::size_t n) { return n > 0; });
    };
    const std::vector<SpanGroup> trimmed = trimmed_span_groups(tokens, options.max_span_tokens);
    bool ended = false;
    for (const SpanGroup& group : trimmed)
      if ((ended = search_group(group))) break;
    for (std::size_t length = longest_span(tokens.size(), options.max_span_tokens);
         !ended && length >= 1; --length)
      ended = search_group(plain_span_group(tokens, length, trimmed));
    if (stop.stop_requested()) return std::unexpected(CatalogError::stopped());
  }
  drop_hits_on_clitics(found, tokens, clitics);
  drop_hits_on_clitics(guesses, tokens, clitics);
  drop_hits_on_named_words(found, guesses, tokens, silent, schema);
  drop_unwritten_marks(found, text, tokens);
  // A hit that names its span word for word ranks above every guess at what other words may
  // stand for, whatever the penalties made of its score; a longer name they rank above it over
  // its own words stays with it. Guesses on ordinary words come after all of them.
  rank_catalog_candidates(found,
                          {.top_n = top_n, .apply_penalties = true, .leads = names_word_for_word});
  append_guesses(found, std::move(guesses), top_n);
  return found;
}

}  // namespace korrimel::catalog
