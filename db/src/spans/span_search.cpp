#include "spans/catalog_resolve_anywhere.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <tuple>

#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/parallel/map_in_order.h"
#include "korrimel/core/scoring/code_tokens.h"
#include "korrimel/core/unicode.h"
#include "resolve/call_text.h"
#include "resolve/catalog_access.h"
#include "resolve/catalog_resolve_steps.h"
#include "resolve/context_text.h"
#include "resolve/ranking_steps.h"
#include "spans/clitic_words.h"
#include "spans/code_suffix.h"
#include "spans/convincing_match.h"
#include "spans/copies_across_columns.h"
#include "spans/hit_columns.h"
#include "spans/identifier_spans.h"
#include "spans/initial_letters.h"
#include "spans/key_hits.h"
#include "spans/long_value_spans.h"
#include "spans/negated_spans.h"
#include "spans/numbered_names.h"
#include "spans/ordinary_word_spans.h"
#include "spans/part_readings.h"
#include "spans/search_widths.h"
#include "spans/span_call.h"
#include "spans/span_confidence.h"
#include "spans/span_doubts.h"
#include "spans/span_evidence.h"
#include "spans/span_groups.h"
#include "spans/span_hit_rules.h"
#include "spans/span_search_facts.h"
#include "spans/span_search_figures.h"
#include "spans/span_words.h"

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

// Spans of one group (a slice of it), each through its modes: the exact mode for three or more
// words, the code-token mode for two or more words with a code-like word, each ending the span
// when it finds anything; else the full mode, and for a bare number its code suffix as well. A
// mode runs for all the spans that reach it at once, its (span, field) answers on the worker pool;
// each span's answers are merged in field order and ranked as its resolution alone would rank
// them. Once a stop is requested the answers not yet begun are left empty, and the caller drops
// them.
class GroupSearch {
 public:
  // The spans, all of `word_count` words, must outlive it. A span flagged `exact_only` is
  // resolved in the exact mode alone.
  GroupSearch(const SpanCall& call, std::span<const std::string> spans, std::size_t word_count,
              std::vector<bool> exact_only, SpanSearchFigures& figures, const std::stop_token& stop)
      : call_(call),
        spans_(spans),
        word_count_(word_count),
        exact_only_(std::move(exact_only)),
        figures_(figures),
        stop_(stop),
        found_(spans.size()),
        negates_named_value_(spans.size(), false) {
    for (const std::string& span : spans) texts_.emplace_back(span, call.text());
    figures.spans += spans.size();
    figures.most_spans_held = std::max<std::uint64_t>(figures.most_spans_held, spans.size());
  }

  // What the spans found, in span order.
  struct Found {
    std::vector<Candidates> hits;
    // The span names word for word a value the text negates (negated_spans.h).
    std::vector<bool> negates_named_value;
  };
  Found run() {
    std::vector<std::size_t> exact, code, full;
    for (std::size_t s = 0; s < texts_.size() && word_count_ >= 3; ++s) {
      // An exact resolution of a fold that no selected field holds would find nothing.
      if (call_.may_match_exactly(texts_[s]))
        exact.push_back(s);
      else
        ++figures_.exact_skipped;
    }
    std::vector<bool> done = exact_only_;
    for (const std::size_t s : resolve(exact, CatalogResolveMode::Exact)) done[s] = true;
    for (std::size_t s = 0; s < texts_.size(); ++s)
      if (!done[s] && word_count_ >= 2 && has_code_like_word(spans_[s])) code.push_back(s);
    for (const std::size_t s : resolve(code, CatalogResolveMode::CodeToken)) done[s] = true;
    for (std::size_t s = 0; s < texts_.size(); ++s)
      if (!done[s]) full.push_back(s);
    resolve(full, CatalogResolveMode::Full);
    return {std::move(found_), std::move(negates_named_value_)};
  }

 private:
  // Resolves the spans in the mode; a span that finds anything keeps it, and in the full mode,
  // the last, every span keeps what it finds. Returns the spans that kept their answers.
  std::vector<std::size_t> resolve(const std::vector<std::size_t>& spans, CatalogResolveMode mode) {
    figures_.resolutions += spans.size();
    // A bare number is also looked up through its code suffix, after its full resolution.
    std::vector<std::size_t> suffix;
    std::vector<std::vector<std::string_view>> suffix_words;
    if (mode == CatalogResolveMode::Full)
      for (const std::size_t s : spans)
        if (is_numeric_code(spans_[s])) {
          suffix.push_back(s);
          suffix_words.push_back(call_.code_suffix_context(texts_[s]));
        }
    const std::vector<std::size_t>& fields = call_.selected();
    const std::size_t width = fields.size();
    // The fields each span can get fuzzy candidates from; the others' fuzzy stages find nothing.
    std::vector<FuzzyFieldReach::Fields> reach;
    if (mode == CatalogResolveMode::Full)
      for (const std::size_t s : spans) {
        reach.push_back(call_.fuzzy_reach(texts_[s]));
        for (std::size_t k = 0; k < width; ++k)
          figures_.fuzzy_skipped += !call_.holds(reach.back(), k);
      }
    const auto fuzzy_stage = [&](std::size_t row, std::size_t k) {
      return reach.empty() || call_.holds(reach[row], k) ? core::FuzzyStage::Run
                                                         : core::FuzzyStage::Skip;
    };
    // Per (span, field), whether the field may find the span at all: by a lookup, or in the fuzzy
    // stage it runs. The others are not resolved: they would find nothing.
    std::vector<bool> answers_span(spans.size() * width, true);
    // Each span's variant keys, where its lookup reach made them, for its shared query side.
    std::vector<std::unique_ptr<core::VariantKeys>> variant_keys(spans.size());
    for (std::size_t row = 0; row < spans.size(); ++row) {
      if (stop_.stop_requested()) break;
      const std::optional<FieldSetTable::Fields> lookup =
          call_.lookup_reach(texts_[spans[row]], mode, variant_keys[row]);
      if (!lookup) continue;
      for (std::size_t k = 0; k < width; ++k) {
        const bool may = call_.holds(*lookup, k) || (!reach.empty() && call_.holds(reach[row], k));
        answers_span[row * width + k] = may;
        figures_.resolutions_skipped += !may;
      }
    }
    // Each span's query side, shared by the fields that resolve it, where two or more do; built
    // here and only read by the workers.
    std::vector<std::unique_ptr<const core::PreparedQuery>> shared;
    for (std::size_t row = 0; row < spans.size(); ++row) {
      const auto first = answers_span.begin() + static_cast<std::ptrdiff_t>(row * width);
      const bool shared_by_two =
          std::count(first, first + static_cast<std::ptrdiff_t>(width), true) >= 2;
      shared.push_back(
          stop_.stop_requested() || !shared_by_two
              ? nullptr
              : call_.shared_query_side(texts_[spans[row]], mode, std::move(variant_keys[row])));
    }
    // Only the (span, field) pairs that may find anything are resolved, in span then field order;
    // each row's pairs are items[row_items[row], row_items[row + 1]), a row past the spans being
    // a bare number's code suffix, looked up in every field.
    const std::size_t rows = spans.size() + suffix.size();
    std::vector<std::size_t> items;  // row * width + field
    std::vector<std::size_t> row_items(rows + 1, 0);
    for (std::size_t row = 0; row < rows; ++row) {
      row_items[row] = items.size();
      for (std::size_t k = 0; k < width; ++k)
        if (row >= spans.size() || answers_span[row * width + k]) items.push_back(row * width + k);
    }
    row_items[rows] = items.size();
    using FieldAnswer = SpanCall::FieldAnswer;
    std::vector<FieldAnswer> answers = core::map_in_order(
        items.size(), fields_per_task(call_.catalog(), fields, mode), [&](std::size_t i) {
          if (stop_.stop_requested()) return FieldAnswer{};
          const std::size_t row = items[i] / width, k = items[i] % width;
          if (row < spans.size())
            return call_.resolve_field(texts_[spans[row]], k, mode, shared[row].get(),
                                       fuzzy_stage(row, k));
          const std::size_t n = row - spans.size();
          if (suffix_words[n].empty()) return FieldAnswer{};
          return FieldAnswer{call_.code_suffix_field(texts_[suffix[n]], k, suffix_words[n])};
        });
    const auto merged = [&](std::size_t row) {
      Candidates candidates;
      for (std::size_t i = row_items[row]; i < row_items[row + 1]; ++i)
        append(candidates, std::move(answers[i].candidates));
      rank_catalog_candidates(candidates, {.top_n = call_.span_width()});
      return candidates;
    };
    std::vector<std::size_t> found;
    for (std::size_t row = 0; row < spans.size(); ++row) {
      for (std::size_t i = row_items[row]; i < row_items[row + 1]; ++i)
        if (answers[i].negates_named_value) negates_named_value_[spans[row]] = true;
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
  std::span<const std::string> spans_;
  std::size_t word_count_;
  std::vector<bool> exact_only_;  // per span
  SpanSearchFigures& figures_;
  const std::stop_token& stop_;
  std::deque<CallText> texts_;  // one per span; a CallText cannot move
  std::vector<Candidates> found_;
  std::vector<bool> negates_named_value_;  // per span, in any mode
};

// The call's options with each span resolved at the search's width (search_widths.h), whatever
// top_n the caller asks for; a top_n of 0 stays, to be refused.
SpanSearchOptions searched_options(const SpanSearchOptions& options) {
  SpanSearchOptions searched = options;
  if (searched.resolve.top_n > 0) searched.resolve.top_n = SPAN_WIDTH;
  return searched;
}

// One call, as named stages over one state: the word table of the text (made once), the ids it
// writes whole, the spans searched group by group into hits, then the runs that may write a value
// longer than any span whole, the overlaps between hits reconciled and their doubts read, and the
// hits ranked by their evidence (span_evidence.h), then by their confidence as a fitted table
// measures it (span_confidence.h), and cut to top_n once, at the end. Every stage works at the
// widths of search_widths.h, so the first hits never depend on top_n.
class AnywhereSearch {
 public:
  AnywhereSearch(const Catalog& catalog, std::string_view text, const SpanSearchOptions& options,
                 const ResolveContext& context, const PreparedFields& fields,
                 SpanSearchFigures& figures, std::stop_token stop,
                 SpanConfidenceFit fit = SpanConfidenceFit::Apply)
      : catalog_(catalog),
        returned_at_most_(options.resolve.top_n),
        options_(searched_options(options)),
        context_(context),
        fields_(fields),
        figures_(figures),
        stop_(std::move(stop)),
        words_(text),
        ordinary_(words_.tokens(), words_.reach()),
        schema_(CatalogAccess::resolve_index(catalog).span_schema_words()),
        columns_(words_.tokens(), words_.silent(), schema_,
                 CatalogAccess::runtime(catalog).indexed_catalog().catalog),
        fit_(fit) {}

  CatalogResult<Candidates> run() {
    // Some span is resolved exactly when there is a word and a span length.
    if (!tokens().empty() && options_.max_span_tokens > 0) {
      const SpanCall call(catalog_, words_.whole(), options_.resolve, context_, fields_);
      // Every span's resolutions would fail alike; the first span's would fail first.
      if (std::optional<CatalogError> error = call.resolve_error())
        return std::unexpected(std::move(*error));
      find_identifiers();
      search_spans(call);
      search_long_values(call);
      if (stop_.stop_requested()) return std::unexpected(CatalogError::stopped());
    }
    reconcile_overlaps();
    rank();
    return std::move(found_);
  }

  // The hits of run(), each with its facts.
  CatalogResult<std::vector<SpanHitWithFacts>> run_with_facts() {
    facts_wanted_ = true;
    CatalogResult<Candidates> hits = run();
    if (!hits) return std::unexpected(std::move(hits.error()));
    std::vector<SpanHitWithFacts> out;
    for (std::size_t i = 0; i < hits->size(); ++i)
      out.push_back({std::move((*hits)[i]), facts_[i]});
    return out;
  }

 private:
  std::span<const std::string_view> tokens() const { return words_.tokens(); }

  // Which matches a span is searched for: every match where it stands on no covered word; only a
  // value it names exactly where it stands over shorter convincing matches alone (the district
  // 'Verran Kell City Department of Education' over the city 'Verran Kell'); none elsewhere.
  enum class SpanScope { None, ExactOnly, Every };
  SpanScope span_scope(const std::string& span, std::size_t word_count) const {
    const std::vector<std::string_view> words = core::split_white_space(span);
    SpanScope widest = SpanScope::None;
    for (const std::size_t place : words_.whole().places(words)) {
      if (word_count == 1 && words_.silent()[place]) continue;
      const auto first = covered_.begin() + static_cast<std::ptrdiff_t>(place);
      const auto last = first + static_cast<std::ptrdiff_t>(word_count);
      if (std::all_of(first, last, [](std::size_t n) { return n == 0; })) return SpanScope::Every;
      if (word_count >= 3 &&
          std::all_of(first, last, [&](std::size_t n) { return n < word_count; }))
        widest = SpanScope::ExactOnly;
    }
    return widest;
  }

  // What a span only touches is not kept (span_hit_rules.h); a word is silent where it stands
  // silent at every place of the span.
  void keep_named(const std::string& span, Candidates& hits) const {
    const std::vector<std::string_view> words = core::split_white_space(span);
    const std::vector<std::size_t> places = words_.whole().places(words);
    std::vector<bool> silent_words(words.size(), !places.empty());
    for (const std::size_t place : places)
      for (std::size_t i = 0; i < words.size(); ++i)
        silent_words[i] = silent_words[i] && words_.silent()[place + i];
    drop_touching_hits(hits, words, silent_words, schema_);
  }

  // Stage: the values of identifier columns that a run of words writes whole, by exact lookup
  // (identifier_spans.h), whatever the longest span, as the rules of words read them: a joined
  // form needs words that name something where they stand, and an id the text negates goes as a
  // name does, its words naming nothing else. The others go through the later stages as any hit
  // named as itself.
  void find_identifiers() {
    Candidates ids = identifier_span_hits(catalog_, tokens(), options_.resolve);
    drop_misread_joined_ids(ids, words_);
    drop_pieces_of_decimals(ids, tokens(), words_.decimals(), numbering_decimals_);
    std::erase_if(ids, [&](const CatalogCandidate& id) {
      if (negated_places(words_.whole(), id.matched_text).empty()) return false;
      negated_spans_.push_back(id.matched_text);
      return true;
    });
    append(found_, std::move(ids));
  }

  // Stage: spans -> hits. The trimmed groups, then the plain groups, longest first. A function
  // word or a quantity alone names no value; the words of a convincing match are not searched
  // again, so shorter spans inside it cannot crowd it out, while the other words still are.
  void search_spans(const SpanCall& call) {
    covered_.assign(tokens().size(), 0);
    const std::vector<SpanGroup> trimmed = trimmed_span_groups(tokens(), options_.max_span_tokens);
    for (const SpanGroup& group : trimmed)
      if (search_group(call, group)) return;
    for (std::size_t length = longest_span(tokens().size(), options_.max_span_tokens); length >= 1;
         --length)
      if (search_group(call, plain_span_group(tokens(), length, trimmed))) return;
  }

  // Stage: the values longer than any span, over the runs of the text as long as the value that
  // write it: around the parts of it that hits name, or written whole as it folds wherever it
  // stands (long_value_spans.h); in every mode: the shorter matches those runs stand on may be the
  // value's own parts. The hits behind the lead count as well: a long value's part is a partial
  // hit, often crowded out of the lead by other partial hits of its words.
  void search_long_values(const SpanCall& call) {
    Candidates parts = found_;
    parts.insert(parts.end(), behind_.begin(), behind_.end());
    const std::vector<std::size_t> word_counts = call.value_word_counts();
    const WholeValues whole{word_counts,
                            [&](std::string_view folded) { return call.lists_folded(folded); }};
    for (SpanGroup& group :
         long_value_span_groups(parts, tokens(), options_.max_span_tokens, &whole)) {
      search_group(call, std::move(group), SpanScope::Every);
      if (stop_.stop_requested()) return;
    }
  }

  // Resolves the group's spans that are still searched, ranks what was found and tells whether
  // the search ends here: every word is now covered, or a stop was requested. The stop is
  // looked at before each span's every step, since one group of a long text holds as many
  // spans as the text has words. The scope of every span is decided first, from the words the
  // groups before covered; then the spans are resolved a slice at a time.
  // `scope_of_all`, when given, is the scope of every span.
  bool search_group(const SpanCall& call, SpanGroup group,
                    std::optional<SpanScope> scope_of_all = std::nullopt) {
    std::vector<std::string> spans;
    std::vector<bool> exact_only;
    for (std::string& span : group.spans) {
      if (stop_.stop_requested()) return true;
      const SpanScope scope = scope_of_all.value_or(span_scope(span, group.word_count));
      if (scope == SpanScope::None) continue;
      spans.push_back(std::move(span));
      exact_only.push_back(scope == SpanScope::ExactOnly);
    }
    if (stop_.stop_requested()) return true;
    if (spans.empty()) return false;
    for (std::size_t first = 0; first < spans.size(); first += SPANS_PER_SLICE) {
      const std::size_t end = std::min(spans.size(), first + SPANS_PER_SLICE);
      const auto flags = exact_only.begin();
      if (search_slice(call, group.word_count, std::span(spans).subspan(first, end - first),
                       std::vector<bool>(flags + static_cast<std::ptrdiff_t>(first),
                                         flags + static_cast<std::ptrdiff_t>(end))))
        return true;
    }
    rank_catalog_candidates(found_, {.top_n = SEARCH_WIDTH, .leads = leads_by_evidence});
    keep_behind_lead();
    cover_convincing_matches(group.word_count, found_, tokens(), covered_);
    return std::ranges::all_of(covered_, [](std::size_t n) { return n > 0; });
  }

  // Resolves a slice of a group's spans and adds what each names to the group's hits, cut between
  // slices; the slice's texts, query sides and answers go with it. Tells whether a stop was
  // requested.
  bool search_slice(const SpanCall& call, std::size_t word_count,
                    std::span<const std::string> spans, std::vector<bool> exact_only) {
    GroupSearch::Found found =
        GroupSearch(call, spans, word_count, std::move(exact_only), figures_, stop_).run();
    std::vector<Candidates>& by_span = found.hits;
    for (std::size_t s = 0; s < spans.size(); ++s)
      if (found.negates_named_value[s]) negated_spans_.push_back(spans[s]);
    std::size_t held = found_.size() + guesses_.size();
    for (const Candidates& hits : by_span) held += hits.size();
    figures_.most_hits_held = std::max<std::uint64_t>(figures_.most_hits_held, held);
    for (std::size_t s = 0; s < by_span.size(); ++s) {
      if (stop_.stop_requested()) return true;
      // A piece of a decimal names no value, and its number is no numbered name's: the values
      // named so go before they can cover the words, so the name before it is still searched.
      drop_pieces_of_decimals(by_span[s], tokens(), words_.decimals(), numbering_decimals_);
      // A number after a name names the value opening with both, not the name it is left over from.
      name_values_holding_the_number(spans[s], by_span[s]);
      keep_named(spans[s], by_span[s]);
      ordinary_.keep_within_reach(spans[s], by_span[s], guesses_);
      append(found_, std::move(by_span[s]));
    }
    // A guess is returned or not by its own confidence alone, which nothing after changes.
    drop_unreturned_guesses(guesses_);
    cut_group_hits();
    return false;
  }

  // Cuts the group's hits found so far, in their order, to the first SEARCH_WIDTH of their
  // ranking and every leading hit besides: a leading hit decides for the whole group which
  // readings of its words lead with it, and which values are named as themselves, so it stays
  // for the group's own ranking. A hit that does not lead and is cut had SEARCH_WIDTH others
  // before it, and keeps them before it in the group's ranking unless a later slice reads its
  // words again (in another order, or with an article) or names as itself the value of a hit that
  // leads only beside another: only then could the group ranked whole keep it.
  void cut_group_hits() {
    std::vector<bool> keep(found_.size());
    for (std::size_t i = 0; i < found_.size(); ++i) keep[i] = leads_by_evidence(found_[i]);
    Candidates ranked = found_;
    std::vector<std::size_t> kept_from;
    rank_catalog_candidates(
        ranked, {.top_n = SEARCH_WIDTH, .leads = leads_by_evidence, .kept_from = &kept_from});
    for (const std::size_t i : kept_from) keep[i] = true;
    std::size_t next = 0;
    for (std::size_t i = 0; i < found_.size(); ++i)
      if (keep[i]) {
        if (next != i) found_[next] = std::move(found_[i]);
        ++next;
      }
    found_.erase(found_.begin() + static_cast<std::ptrdiff_t>(next), found_.end());
  }

  // The hits a group's ranking puts below the lead leave it, but are kept, ranked among
  // themselves: the lead is as wide as a default call's answer (search_widths.h).
  void keep_behind_lead() {
    if (found_.size() <= LEAD_WIDTH) return;
    const auto lead_end = found_.begin() + static_cast<std::ptrdiff_t>(LEAD_WIDTH);
    behind_.insert(behind_.end(), std::make_move_iterator(lead_end),
                   std::make_move_iterator(found_.end()));
    found_.erase(lead_end, found_.end());
    rank_catalog_candidates(behind_,
                            {.top_n = SEARCH_WIDTH - LEAD_WIDTH, .leads = leads_by_evidence});
  }

  // The overlaps of the hits behind the lead, reconciled with the lead's hits as well, which they
  // leave as they are but for one doubt: a hit behind goes, or is doubted, where it would be among
  // them all, and keeps the doubts so read; a lead hit that a longer name behind the lead holds as
  // a piece is doubted as such.
  void reconcile_behind_lead() {
    if (behind_.empty()) return;
    Candidates all = found_;
    all.insert(all.end(), behind_.begin(), behind_.end());
    Candidates no_guesses;
    reconcile(all, no_guesses);
    using Hit = std::tuple<std::string_view, std::string_view, std::string_view, std::string_view>;
    const auto hit = [](const CatalogCandidate& c) {
      return Hit(c.table, c.field, c.value(), c.matched_text);
    };
    std::map<Hit, const CatalogCandidate*> kept;
    for (const CatalogCandidate& c : all) kept.emplace(hit(c), &c);
    std::erase_if(behind_, [&](const CatalogCandidate& c) { return !kept.contains(hit(c)); });
    for (CatalogCandidate& c : behind_) {
      const CatalogCandidate& reconciled = *kept.at(hit(c));
      c.scored.confidence = std::min(c.scored.confidence, reconciled.scored.confidence);
      c.span_read.doubts |= reconciled.span_read.doubts;
    }
    // A longer name is often crowded out of the lead by partial hits of its words, and a lead hit
    // that is a piece of it is no surer for that.
    for (CatalogCandidate& c : found_) {
      const auto reconciled = kept.find(hit(c));
      if (reconciled != kept.end() && (reconciled->second->span_read.doubts &
                                       span_doubt_bit(SpanDoubt::PieceOfLongerName)) != 0)
        lower_for_doubt(c, SpanDoubt::PieceOfLongerName);
    }
  }

  // Hits on the ending after an apostrophe, hits whose words other hits name, and hits of a
  // written word by a value whose closing marks it does not write go; the hits the text or the
  // others doubt stay where they are, less sure.
  void reconcile(Candidates& hits, Candidates& guesses) const {
    drop_hits_on_clitics(hits, tokens(), words_.clitics());
    drop_hits_on_clitics(guesses, tokens(), words_.clitics());
    drop_hits_on_named_words(hits, guesses, tokens(), words_.silent(), schema_);
    drop_unwritten_marks(hits, tokens(), words_.written());
    doubt_hits(hits, {.tokens = tokens(),
                      .schema = schema_,
                      .caseless = words_.caseless(),
                      .capitals = words_.capitals(),
                      .reach = words_.reach(),
                      .joined_capitals = words_.joined_capitals(),
                      .decimals = words_.decimals(),
                      .numbering = numbering_decimals_});
  }

  // Stage: the hits on the words of a value the text negates go (negated_spans.h), a part several
  // codes share is doubted; then overlaps reconciled, behind the lead among all the hits, then
  // within the lead.
  void reconcile_overlaps() {
    const std::vector<bool> negated = negated_words(words_.whole(), negated_spans_);
    for (Candidates* hits : {&found_, &behind_, &guesses_})
      drop_hits_on_negated_words(*hits, words_, negated);
    // Read over the lead and the hits behind it at once: a lead may hold one of the codes sharing
    // a part and leave the others behind.
    doubt_shared_code_parts(found_, behind_);
    reconcile_behind_lead();
    reconcile(found_, guesses_);
  }

  // Stage: rank by evidence, then cut. A hit of the leading tier ranks above every hit of the
  // next, whatever the penalties made of its score; a longer name they rank above it over its
  // own words stays with it. The hits behind the lead follow it, ranked the same way among
  // themselves, but for a value the lead holds; guesses on ordinary words come after all of them.
  // A textual key copied into other tables comes before its copies (key_hits.h). Then the surer
  // hits by their evidence rows come first; last, with a fitted table, the hits are in the order
  // of their measured confidence, which reads where this ranking put them.
  void rank() {
    rank_by_evidence(found_, LEAD_WIDTH);
    rank_by_evidence(behind_, SEARCH_WIDTH - LEAD_WIDTH);
    std::erase_if(behind_, [&](const CatalogCandidate& c) {
      return std::ranges::any_of(found_, [&](const CatalogCandidate& lead) {
        return lead.table == c.table && lead.field == c.field && lead.value() == c.value();
      });
    });
    append(found_, std::move(behind_));
    drop_unreturned_guesses(guesses_);
    const std::size_t guesses_from = found_.size();
    append_guesses(found_, std::move(guesses_), SEARCH_WIDTH);
    // A key's own hit goes before its copies; the guesses stay last.
    const std::size_t guess_count = found_.size() - guesses_from;
    put_keys_before_copies(catalog_.stored().catalog, found_);
    doubt_unpicked_columns(found_, found_.size() - guess_count, columns_, catalog_.stored().catalog,
                           [&]() -> const SharedValueColumns& {
                             return CatalogAccess::resolve_index(catalog_).shared_value_columns();
                           });
    // The surer hit first; the guesses are never surer.
    order_by_sureness(found_, found_.size() - guess_count);
    // The facts are read only where a fitted table judges the hits or the caller asks for them.
    const bool fitted = fit_ == SpanConfidenceFit::Apply && !FITTED_SPAN_CONFIDENCE.cells.empty();
    if (fitted || facts_wanted_)
      facts_ =
          span_hit_facts(found_, found_.size() - guess_count, words_.text(), tokens(),
                         facts_wanted_ ? EVERY_SPAN_FACT : span_facts_read(FITTED_SPAN_CONFIDENCE));
    if (fitted) apply_fitted_confidence(found_, facts_);
    drop_misread_parts();
    if (found_.size() > returned_at_most_) found_.resize(returned_at_most_);
    if (facts_.size() > returned_at_most_) facts_.resize(returned_at_most_);
  }

  // A word several values of a column hold keeps there only its surest readings as a part of
  // them, words a sure hit names as its whole value lose their unsure readings as other values,
  // people's names aside (part_readings.h), and a name's letter read as a longer word of the
  // text is no reading (initial_letters.h); the facts, where read, go with their hits.
  void drop_misread_parts() {
    const double people_share = catalog_.stored().catalog.config.person_like_ratio_threshold;
    std::vector<bool> gone = weaker_part_readings(found_, people_share);
    const std::vector<bool> below = readings_below_whole_values(found_, people_share);
    const std::vector<bool> letters = initials_read_as_words(found_);
    for (std::size_t i = 0; i < gone.size(); ++i) gone[i] = gone[i] || below[i] || letters[i];
    const bool with_facts = facts_.size() == found_.size();
    std::size_t next = 0;
    for (std::size_t i = 0; i < found_.size(); ++i) {
      if (gone[i]) continue;
      if (next != i) {
        found_[next] = std::move(found_[i]);
        if (with_facts) facts_[next] = std::move(facts_[i]);
      }
      ++next;
    }
    found_.resize(next);
    if (with_facts) facts_.resize(next);
  }

  // Hits below the returned floor go; the rest are ranked with the penalties, leading tier first,
  // then the other spellings doubted and the hits over the same words put in their order.
  void rank_by_evidence(Candidates& hits, std::uint64_t width) const {
    drop_unreturned(hits);
    rank_catalog_candidates(
        hits, {.top_n = width, .penalties = Penalties::Apply, .leads = leads_by_evidence});
    doubt_other_spellings(hits, words_.text());
    order_over_same_words(hits, words_.text(), columns_);
  }

  const Catalog& catalog_;
  std::uint64_t returned_at_most_;   // the caller's top_n
  const SpanSearchOptions options_;  // its top_n is each span's width, SPAN_WIDTH
  const ResolveContext& context_;
  const PreparedFields& fields_;
  SpanSearchFigures& figures_;
  std::stop_token stop_;
  const SpanWords words_;
  const OrdinaryWordSpans ordinary_;  // borrows words_'s tokens
  const SpanSchemaWords& schema_;
  const HitColumns columns_;  // decides between equal hits in several columns
  // Per token, the word count of the longest convincing match over it; 0 where none is.
  std::vector<std::size_t> covered_;
  Candidates found_;    // the lead, at most LEAD_WIDTH hits from group to group
  Candidates behind_;   // ranked below the lead at some group's end
  Candidates guesses_;  // on ordinary words, ranked after every other hit
  // The spans that name word for word a value, or write an id, that the text negates.
  std::vector<std::string> negated_spans_;
  // Per decimal of the text: a hit removed as its piece read it as a numbered name's number.
  std::vector<bool> numbering_decimals_;
  const SpanConfidenceFit fit_;
  bool facts_wanted_ = false;        // set by run_with_facts
  std::vector<SpanHitFacts> facts_;  // of the ranked hits, in step with found_ where read
};

}  // namespace

CatalogResult<std::vector<CatalogCandidate>> catalog_resolve_anywhere(
    const Catalog& catalog, std::string_view text, const SpanSearchOptions& options,
    const ResolveContext& context, std::stop_token stop) {
  return catalog_resolve_anywhere(catalog, text, options, context, nullptr, std::move(stop));
}

CatalogResult<std::vector<CatalogCandidate>> catalog_resolve_anywhere(
    const Catalog& catalog, std::string_view text, const SpanSearchOptions& options,
    const ResolveContext& context, const PreparedFields& fields, std::stop_token stop) {
  return catalog_resolve_anywhere(catalog, text, options, context, fields, nullptr,
                                  std::move(stop));
}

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
  return AnywhereSearch(catalog, text, options, context, fields, figures ? *figures : ignored,
                        std::move(stop))
      .run();
}

CatalogResult<std::vector<SpanHitWithFacts>> catalog_resolve_anywhere_with_facts(
    const Catalog& catalog, std::string_view text, const SpanSearchOptions& options,
    const ResolveContext& context, const PreparedFields& fields, SpanConfidenceFit fit,
    SpanSearchFigures* figures) {
  SpanSearchFigures ignored;
  return AnywhereSearch(catalog, text, options, context, fields, figures ? *figures : ignored, {},
                        fit)
      .run_with_facts();
}

}  // namespace korrimel::catalog
