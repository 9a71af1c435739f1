// The span search as written out from the public operations, one step after another with no
// shortcut, for the tests that check the search against it: the span groups, the identifier
// stage, the code-suffix step, the silent words and the whole search.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/catalog/spans/span_search.h"
#include "korrimel/core/config/weights.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/identifier.h"
#include "korrimel/core/pipeline/prior_context.h"
#include "korrimel/core/pipeline/resolve.h"
#include "korrimel/core/scoring/code_tokens.h"
#include "korrimel/core/scoring/mismatch_guards.h"
#include "korrimel/core/scoring/score.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "resolve/call_text.h"
#include "resolve/catalog_access.h"
#include "resolve/catalog_resolve_steps.h"
#include "resolve/catalog_resolve_text.h"
#include "resolve/context_evidence.h"
#include "resolve/match_score.h"
#include "resolve/negated_clause.h"
#include "resolve/ranking_steps.h"
#include "runtime/identifier_values.h"
#include "spans/clitic_words.h"
#include "spans/code_suffix.h"
#include "spans/convincing_match.h"
#include "spans/copies_across_columns.h"
#include "spans/function_word_spans.h"
#include "spans/hit_columns.h"
#include "spans/identifier_spans.h"
#include "spans/initial_letters.h"
#include "spans/key_hits.h"
#include "spans/numbered_names.h"
#include "spans/ordinary_word_spans.h"
#include "spans/part_readings.h"
#include "spans/quantity_numbers.h"
#include "spans/search_widths.h"
#include "spans/span_confidence.h"
#include "spans/span_doubts.h"
#include "spans/span_groups.h"
#include "spans/span_hit_facts.h"
#include "spans/span_hit_rules.h"
#include "text/function_words.h"
#include "text_rules.h"

namespace korrimel::catalog::testing {

using Candidates = std::vector<CatalogCandidate>;

// The span groups as written out from the rules: every trimmed span of every length into the
// bucket of its word count, the buckets sorted, then the plain spans, one seen set for all texts.
inline std::vector<SpanGroup> literal_groups(const std::vector<std::string_view>& tokens,
                                             std::uint64_t max_span_tokens) {
  const std::size_t n = tokens.size();
  const std::size_t m = std::min<std::uint64_t>(n, max_span_tokens);
  const auto join = [&](std::size_t first, std::size_t end) {
    std::string text(tokens[first]);
    for (std::size_t i = first + 1; i < end; ++i) text += " " + std::string(tokens[i]);
    return text;
  };
  std::map<std::size_t, std::vector<std::string>, std::greater<>> buckets;
  for (std::size_t length = m; length >= 3; --length) {
    for (std::size_t start = 0; start + length <= n; ++start) {
      std::size_t first = start, end = start + length, dropped = 0;
      while (dropped < length - 2 && is_generic_edge_token(tokens[first])) ++first, ++dropped;
      if (end - first >= 3)
        while (end - first > 2 && is_generic_edge_token(tokens[end - 1])) --end;
      if (end - first == length) continue;
      if (is_ignored_query_word(tokens[first]) || is_ignored_query_word(tokens[end - 1])) continue;
      buckets[end - first].push_back(join(first, end));
    }
  }
  std::set<std::string> seen;
  std::vector<SpanGroup> groups;
  const auto keep_unseen = [&](std::size_t words, const std::vector<std::string>& texts) {
    SpanGroup group{words, {}};
    for (const std::string& text : texts)
      if (seen.insert(text).second) group.spans.push_back(text);
    if (!group.spans.empty()) groups.push_back(std::move(group));
  };
  for (auto& [words, bucket] : buckets) {
    std::ranges::sort(bucket);
    bucket.erase(std::unique(bucket.begin(), bucket.end()), bucket.end());
    keep_unseen(words, bucket);
  }
  for (std::size_t length = m; length >= 1; --length) {
    std::vector<std::string> plain;
    for (std::size_t start = 0; start + length <= n; ++start)
      plain.push_back(join(start, start + length));
    keep_unseen(length, plain);
  }
  return groups;
}

// The code-suffix step as written out from the public operations, field by field, with a fresh
// prior context and fresh evidence for every field and span.
inline CatalogResult<Candidates> literal_code_suffix(const Catalog& catalog,
                                                     const std::string& span, std::string_view text,
                                                     const CatalogResolveOptions& options,
                                                     const ResolveContext& context) {
  Candidates found;
  const std::vector<std::string> words = code_suffix_context(text, span);
  if (words.empty()) return found;
  const std::vector<std::string_view> context_words(words.begin(), words.end());
  const CallText texts(span, text);
  for (std::size_t i :
       select_resolver_fields(catalog, options.table, options.field, options.semantic_type)) {
    const ResolverField& field = CatalogAccess::runtime(catalog).resolver_fields()[i];
    const FieldKeys& keys = CatalogAccess::resolve_index(catalog).field_keys()[i];
    auto priors = core::merge_prior_context(
        field.prior_context ? &*field.prior_context : nullptr,
        options.priors.value_or(std::vector<core::ValuePrior>{}), options.prior_settings);
    if (!priors) return refuse_argument(core::setting_error_text(priors.error()));
    core::ResolveResponse answer =
        core::resolve_anchor_token_query(*field.pipeline, span,
                                         {.top_n = static_cast<std::size_t>(options.top_n),
                                          .stored_priors = *priors ? &**priors : nullptr});
    for (core::ScoredCandidate& scored : answer.candidates) {
      const std::string value_folded = core::fold(scored.name);
      const auto bonus = code_suffix_score(
          span, scored.name, value_folded,
          {field.table_tokens, field.field_key, field.field_tokens}, context_words);
      if (!bonus) continue;
      const std::optional<std::string_view> alias =
          scored.matched_alias ? std::optional<std::string_view>(*scored.matched_alias)
                               : std::nullopt;
      if (core::qualifier_mismatch_guard(span, value_folded) ||
          numbers_disagree(texts, scored.name, alias, field.semantic_type, field.field) ||
          negation_disagrees(texts, scored.name, alias) ||
          tokens_disagree(texts, scored.name, field.semantic_type, field.field, alias))
        continue;
      scored.raw_score += *bonus;
      scored.confidence = std::max(scored.confidence, std::min(0.78 + 0.04 * *bonus, 0.93));
      // A number names only part of its code.
      scored.confidence = std::min(scored.confidence, PARTIAL_SPAN_MATCH_CONFIDENCE);
      CatalogCandidate c;
      c.preferred =
          match_preferred_target(context, CatalogAccess::resolve_index(catalog).joins(), keys);
      c.context =
          match_context_values(context.context_values,
                               CatalogAccess::resolve_index(catalog).joins(), keys, value_folded);
      c.query_context = match_query_role_cues(texts, keys);
      c.alias_evidence = lookup_alias_evidence(field, scored.name, alias);
      c.alias_evidence_boost = alias_evidence_boost(c.alias_evidence, span);
      c.ranking_score = score_query_against_value(
          scored, keys,
          {c.preferred.boost, c.context.boost, c.query_context.boost, c.alias_evidence_boost},
          texts);
      if (const auto it = field.count_by_value.find(scored.name); it != field.count_by_value.end())
        c.sampled_value_count = it->second;
      c.scored = std::move(scored);
      c.table = field.table;
      c.field = field.field;
      c.matched_text = span;
      found.push_back(std::move(c));
    }
  }
  rank_catalog_candidates(found, {.top_n = options.top_n});
  return found;
}

// The identifier stage as written out: every run of words, however long, against every sampled
// value of every identifier column that the filters name (by its own table and field names),
// compared by their lookup keys; one hit per run text and value, found at full confidence and
// agreeing with its value on every measure.
inline Candidates literal_identifiers(const Catalog& catalog,
                                      const std::vector<std::string_view>& tokens,
                                      const CatalogResolveOptions& options) {
  Candidates hits;
  if (options.semantic_type && *options.semantic_type != SemanticType::Identifier) return hits;
  const auto named = [](const std::optional<std::string>& asked, const std::string& name) {
    return !asked || core::normalize_identifier(*asked) == core::normalize_identifier(name);
  };
  std::set<std::tuple<std::string, std::string, std::string, std::string>> seen;
  for (std::size_t start = 0; start < tokens.size(); ++start) {
    std::string span;
    for (std::size_t length = 1; start + length <= tokens.size(); ++length) {
      if (length > 1) span += ' ';
      span += tokens[start + length - 1];
      for (const TableProfile& table :
           CatalogAccess::runtime(catalog).indexed_catalog().catalog.tables)
        for (const FieldProfile& column : table.fields) {
          if (!has_identifier_values(column) || !named(options.table, column.table) ||
              !named(options.field, column.name))
            continue;
          for (const ValueCount& value : column.value_counts) {
            const std::string key = identifier_lookup_key(core::fold(value.value));
            std::size_t characters = 0;
            for (std::string_view word : core::split_white_space(key))
              characters += core::scalar_count(word);
            if (characters < IDENTIFIER_LEAST_CHARACTERS || key != identifier_lookup_key(span) ||
                !seen.emplace(column.table, column.name, value.value, span).second)
              continue;
            CatalogCandidate c;
            c.coverage = column.coverage;
            c.stats = column.stats;
            c.field_reasons = column.eligibility.reasons;
            c.sampled_value_count = value.count;
            if (column.stats.sampled_value_row_count > 0)
              c.sampled_value_frequency = static_cast<double>(value.count) /
                                          static_cast<double>(column.stats.sampled_value_row_count);
            c.scored.name = value.value;
            // Every measure of the twelve at its top.
            c.scored.features = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
            c.scored.raw_score = core::linear_score(c.scored.features, core::MappingWeights{});
            c.scored.confidence = 1.0;
            c.ranking_score = c.scored.raw_score;
            c.table = column.table;
            c.field = column.name;
            c.matched_text = span;
            c.semantic_type = SemanticType::Identifier;
            hits.push_back(std::move(c));
          }
        }
    }
  }
  return hits;
}

// Whether the token at each position names no value: a quantity, the ending after an apostrophe,
// or a function word when the text is more than one word and the word is not written in two or
// more capitals inside a text with a small letter.
inline std::vector<bool> literal_silent(std::string_view text,
                                        const std::vector<std::string_view>& tokens) {
  std::vector<std::string> written;
  std::vector<std::string> traced;
  for (std::string_view word : core::split_white_space(text)) {
    const std::string folded = core::fold(word);
    for (std::string_view token : core::split_white_space(folded)) {
      written.emplace_back(word);
      traced.emplace_back(token);
    }
  }
  const bool known = std::equal(traced.begin(), traced.end(), tokens.begin(), tokens.end());
  const bool small_letter = std::ranges::any_of(text, [](char c) { return c >= 'a' && c <= 'z'; });
  std::vector<bool> silent(tokens.size(), false);
  for (std::size_t i = 0; i < tokens.size() && tokens.size() > 1; ++i) {
    if (!is_function_word(tokens[i])) continue;
    const auto capitals =
        known ? std::ranges::count_if(written[i], [](char c) { return c >= 'A' && c <= 'Z'; }) : 0;
    const bool lower =
        known && std::ranges::any_of(written[i], [](char c) { return c >= 'a' && c <= 'z'; });
    silent[i] = !(small_letter && capitals >= 2 && !lower);
  }
  const std::vector<bool> quantities = quantity_numbers(text, tokens);
  const std::vector<bool> clitics = clitic_tokens(text, tokens);
  for (std::size_t i = 0; i < tokens.size(); ++i)
    silent[i] = silent[i] || quantities[i] || clitics[i];
  return silent;
}

// The search as written out from the public operations: every span in every mode it reaches,
// no skipped resolution, a fresh resolution of each span from its texts. A span is tried where it
// stands on no word of a convincing match found before, and a lone function word is not tried;
// what a span finds past the reach of its ordinary words goes, or waits as a guess. The first
// LEAD_WIDTH hits of each group's ranking lead; those below are kept apart and follow the lead.
inline CatalogResult<Candidates> literal_search(const Catalog& catalog, std::string_view text,
                                                const SpanSearchOptions& asked,
                                                const ResolveContext& context) {
  // Searched at the same widths whatever top_n, and cut to top_n at the end.
  SpanSearchOptions search = asked;
  if (search.resolve.top_n > 0) search.resolve.top_n = SPAN_WIDTH;
  const std::string folded = core::fold(text);
  const std::vector<std::string_view> tokens = core::split_white_space(folded);
  Candidates found;
  const auto append = [&](Candidates& more) {
    found.insert(found.end(), std::make_move_iterator(more.begin()),
                 std::make_move_iterator(more.end()));
  };
  const std::vector<bool> silent = literal_silent(text, tokens);
  const OrdinaryWordSpans ordinary(tokens, ordinary_word_reach(text, tokens));
  // The decimals the text writes, and those a hit read as a numbered name's number.
  const std::vector<WrittenDecimal> decimals = written_decimals(written_words(text, tokens));
  std::vector<bool> numbering;
  // The places where a span stands negated within its clause, holding no marker; a break among
  // its own words is the value's.
  const std::vector<bool> breaks = clause_breaks(text, tokens);
  const bool marked = has_denial(folded);
  const auto negated_at = [&](const std::string& span) {
    const std::vector<std::string_view> words = core::split_white_space(span);
    std::vector<std::size_t> places;
    if (!marked || has_denial(span)) return places;
    for (std::size_t at = 0; at + words.size() <= tokens.size(); ++at) {
      if (!std::equal(words.begin(), words.end(), tokens.begin() + static_cast<long>(at))) continue;
      if (negated_in_clause(tokens, breaks, at, at + words.size())) places.push_back(at);
    }
    return places;
  };
  // The spans that name word for word a value, or write an id, that the text negates.
  std::vector<std::string> negated_spans;
  Candidates guesses, behind;
  // Per token, the word count of the longest convincing match over it.
  std::vector<std::size_t> covered(tokens.size(), 0);
  // Whether a span is tried at all, and whether in the exact mode only: where it stands over
  // shorter convincing matches alone.
  struct Tried {
    bool any = false;
    bool exact_only = false;
  };
  const auto tried = [&](const std::string& span) {
    const std::vector<std::string_view> words = core::split_white_space(span);
    Tried t;
    for (std::size_t at = 0; at + words.size() <= tokens.size(); ++at) {
      bool here = true, free = true, shorter = true;
      for (std::size_t k = 0; k < words.size(); ++k) {
        here = here && tokens[at + k] == words[k];
        free = free && covered[at + k] == 0;
        shorter = shorter && covered[at + k] < words.size();
      }
      if (!here || (words.size() == 1 && silent[at])) continue;
      if (free) return Tried{true, false};
      if (words.size() >= 3 && shorter) t = Tried{true, true};
    }
    return t;
  };
  // Searches a group's spans that are tried (all of them in every mode when `every_mode`); tells
  // whether every word is now covered.
  const auto search_group = [&](const SpanGroup& group, bool every_mode) -> CatalogResult<bool> {
    bool any = false;
    for (const std::string& span : group.spans) {
      const Tried how = every_mode ? Tried{true, false} : tried(span);
      if (!how.any) continue;
      any = true;
      CatalogResolveOptions options = search.resolve;
      options.penalties = Penalties::Skip;
      // A resolution's hit that matches its span only in part is not confident.
      const auto run = [&](CatalogResolveMode mode) {
        options.mode = mode;
        auto got = catalog_resolve(catalog, CallText(span, text), options, context);
        if (got) read_evidence(*got);
        // Resolved with the span alone as its context, nothing negates it: a value found so, word
        // for word, that the whole text negates is a value the text negates.
        const CallText whole(span, text);
        if (!whole.context_negated) return got;
        auto alone = catalog_resolve(catalog, CallText(span, span), options, context);
        if (alone)
          for (const CatalogCandidate& c : *alone) {
            const std::optional<std::string_view> alias =
                c.scored.matched_alias ? std::optional<std::string_view>(*c.scored.matched_alias)
                                       : std::nullopt;
            if (names_word_for_word(c) && negation_disagrees(whole, c.value(), alias))
              negated_spans.push_back(span);
          }
        return got;
      };
      const std::size_t words = group.word_count;
      bool code_like = false;
      for (std::string_view word : core::split_white_space(span))
        code_like = code_like || core::is_code_like_token(word);
      CatalogResult<Candidates> got = Candidates{};
      bool done = false;
      if (words >= 3) {
        got = run(CatalogResolveMode::Exact);
        if (!got) return std::unexpected(got.error());
        done = !got->empty() || how.exact_only;
      }
      if (!done && words >= 2 && code_like) {
        got = run(CatalogResolveMode::CodeToken);
        if (!got) return std::unexpected(got.error());
        done = !got->empty();
      }
      if (!done) {
        got = run(CatalogResolveMode::Full);
        if (!got) return std::unexpected(got.error());
        if (is_numeric_code(span)) {
          auto suffix = literal_code_suffix(catalog, span, text, options, context);
          if (!suffix) return std::unexpected(suffix.error());
          got->insert(got->end(), std::make_move_iterator(suffix->begin()),
                      std::make_move_iterator(suffix->end()));
        }
      }
      drop_pieces_of_decimals(*got, tokens, decimals, numbering);
      name_values_holding_the_number(span, *got);
      // What the span only touches goes; a word is silent where it is silent at every place.
      const std::vector<std::string_view> span_words = core::split_white_space(span);
      std::vector<bool> span_silent(span_words.size(), true);
      bool placed = false;
      for (std::size_t at = 0; at + span_words.size() <= tokens.size(); ++at) {
        if (!std::equal(span_words.begin(), span_words.end(),
                        tokens.begin() + static_cast<long>(at)))
          continue;
        placed = true;
        for (std::size_t i = 0; i < span_words.size(); ++i)
          span_silent[i] = span_silent[i] && silent[at + i];
      }
      if (!placed) span_silent.assign(span_words.size(), false);
      drop_touching_hits(*got, span_words, span_silent,
                         CatalogAccess::resolve_index(catalog).span_schema_words());
      ordinary.keep_within_reach(span, *got, guesses);
      append(*got);
    }
    if (!any) return false;
    rank_catalog_candidates(found, {.top_n = SEARCH_WIDTH, .leads = leads_by_evidence});
    for (std::size_t i = LEAD_WIDTH; i < found.size(); ++i) behind.push_back(std::move(found[i]));
    found.resize(std::min<std::size_t>(found.size(), LEAD_WIDTH));
    rank_catalog_candidates(behind,
                            {.top_n = SEARCH_WIDTH - LEAD_WIDTH, .leads = leads_by_evidence});
    for (const CatalogCandidate& c : found) {
      if (!convinces(group.word_count, c)) continue;
      const std::vector<std::string_view> words = core::split_white_space(c.matched_text);
      for (std::size_t at = 0; at + words.size() <= tokens.size(); ++at)
        if (std::equal(words.begin(), words.end(), tokens.begin() + static_cast<long>(at)))
          for (std::size_t k = 0; k < words.size(); ++k)
            covered[at + k] = std::max(covered[at + k], words.size());
    }
    return std::ranges::all_of(covered, [](std::size_t n) { return n > 0; });
  };
  if (!tokens.empty() && search.max_span_tokens > 0) {
    found = literal_identifiers(catalog, tokens, search.resolve);
    // An id written in a form other than stored, over a silent word or a word saying what kind of
    // number follows, or inside one path, at every place, names nothing; one the text negates
    // goes, its words joining the negated words.
    const std::vector<bool> number_kinds = number_kind_words(tokens);
    const WrittenWords text_words = written_words(text, tokens);
    const std::vector<const WrittenWord*> paths = path_words(tokens.size(), text_words);
    std::erase_if(found, [&](const CatalogCandidate& id) {
      const std::vector<std::string_view> words = core::split_white_space(id.matched_text);
      bool misread_everywhere = core::fold(id.value()) != id.matched_text, placed = false;
      for (std::size_t at = 0; at + words.size() <= tokens.size(); ++at) {
        if (!std::equal(words.begin(), words.end(), tokens.begin() + static_cast<long>(at)))
          continue;
        placed = true;
        bool any = false, one_path = paths[at] != nullptr;
        for (std::size_t k = 0; k < words.size(); ++k) {
          any = any || silent[at + k] || number_kinds[at + k];
          one_path = one_path && paths[at + k] == paths[at];
        }
        misread_everywhere = misread_everywhere && (any || one_path);
      }
      if (placed && misread_everywhere) return true;
      if (negated_at(id.matched_text).empty()) return false;
      negated_spans.push_back(id.matched_text);
      return true;
    });
    drop_pieces_of_decimals(found, tokens, decimals, numbering);
    for (const SpanGroup& group : literal_groups(tokens, search.max_span_tokens)) {
      const CatalogResult<bool> all_covered = search_group(group, false);
      if (!all_covered) return std::unexpected(all_covered.error());
      if (*all_covered) break;
    }
    // A value longer than any span, a run of whose words a hit of the lead or behind it names:
    // the run of the text as long as the value around that run, at every place the run stands in
    // the value and in the text, where it writes the value word for word.
    std::map<std::size_t, std::set<std::string>, std::greater<>> runs;
    Candidates parts = found;
    parts.insert(parts.end(), behind.begin(), behind.end());
    for (const CatalogCandidate& c : parts) {
      const std::vector<std::string_view> part = core::split_white_space(c.matched_text);
      std::vector<std::string> named{core::fold(c.value())};
      if (c.scored.matched_alias) named.push_back(core::fold(*c.scored.matched_alias));
      for (const std::string& folded_value : named) {
        const std::vector<std::string_view> words = core::split_white_space(folded_value);
        if (words.size() <= search.max_span_tokens || part.empty()) continue;
        for (std::size_t offset = 0; offset + part.size() <= words.size(); ++offset) {
          if (!std::equal(part.begin(), part.end(), words.begin() + static_cast<long>(offset)))
            continue;
          for (std::size_t at = offset; at - offset + words.size() <= tokens.size(); ++at) {
            if (!std::equal(part.begin(), part.end(), tokens.begin() + static_cast<long>(at)))
              continue;
            const std::span<const std::string_view> written(tokens.data() + (at - offset),
                                                            words.size());
            if (!writes_word_for_word(written, words)) continue;
            std::string run(written[0]);
            for (std::size_t k = 1; k < words.size(); ++k) run += " " + std::string(written[k]);
            runs[words.size()].insert(run);
          }
        }
      }
    }
    // And every run longer than any span that a selected field holds as a value, as it folds.
    const PreparedFields prepared(catalog, search.resolve);
    for (std::size_t start = 0; start < tokens.size(); ++start)
      for (std::size_t length = search.max_span_tokens + 1; start + length <= tokens.size();
           ++length) {
        std::string run(tokens[start]);
        for (std::size_t k = 1; k < length; ++k) run += " " + std::string(tokens[start + k]);
        for (const std::size_t field : prepared.selected())
          if (CatalogAccess::runtime(catalog).resolver_fields()[field].pipeline->lists_folded(run))
            runs[length].insert(run);
      }
    for (const auto& [word_count, spans] : runs) {
      const CatalogResult<bool> all_covered =
          search_group({word_count, std::vector<std::string>(spans.begin(), spans.end())}, true);
      if (!all_covered) return std::unexpected(all_covered.error());
    }
  }
  // The words of a negated value name nothing else: a hit standing at every place on such a word
  // goes, but for a value or alias holding a marker itself.
  std::vector<bool> negated(tokens.size(), false);
  for (const std::string& span : negated_spans)
    for (const std::size_t at : negated_at(span))
      for (std::size_t k = 0; k < core::split_white_space(span).size(); ++k) negated[at + k] = true;
  const auto on_negated_words = [&](const CatalogCandidate& c) {
    if (has_denial(core::fold(c.value())) ||
        (c.scored.matched_alias && has_denial(core::fold(*c.scored.matched_alias))))
      return false;
    const std::vector<std::string_view> words = core::split_white_space(c.matched_text);
    bool placed = false, everywhere = true;
    for (std::size_t at = 0; at + words.size() <= tokens.size(); ++at) {
      if (!std::equal(words.begin(), words.end(), tokens.begin() + static_cast<long>(at))) continue;
      placed = true;
      bool any = false;
      for (std::size_t k = 0; k < words.size(); ++k) any = any || negated[at + k];
      everywhere = everywhere && any;
    }
    return placed && everywhere;
  };
  for (Candidates* hits : {&found, &behind, &guesses}) std::erase_if(*hits, on_negated_words);
  // A part several codes share is read over the lead and the hits behind it at once.
  doubt_shared_code_parts(found, behind);
  const std::vector<bool> clitics = clitic_tokens(text, tokens);
  const SpanSchemaWords& schema = CatalogAccess::resolve_index(catalog).span_schema_words();
  // The hits behind the lead are reconciled among all the hits, the lead's left as they are but
  // for the pieces of longer names.
  Candidates all = found, no_guesses;
  all.insert(all.end(), behind.begin(), behind.end());
  drop_hits_on_clitics(all, tokens, clitics);
  drop_hits_on_named_words(all, no_guesses, tokens, silent, schema);
  drop_unwritten_marks(all, text, tokens);
  // The hits the others doubt stay, less sure.
  const std::vector<bool> caseless = caseless_words(text, tokens);
  const std::vector<bool> capitals = tokens_in_capitals(text, tokens);
  const std::vector<WordReach> reach = ordinary_word_reach(text, tokens);
  const std::vector<bool> joined = joined_capitals(text, tokens);
  const SpanDoubtText doubt_text{.tokens = tokens,
                                 .schema = schema,
                                 .caseless = caseless,
                                 .capitals = capitals,
                                 .reach = reach,
                                 .joined_capitals = joined,
                                 .decimals = decimals,
                                 .numbering = numbering};
  doubt_hits(all, doubt_text);
  const auto same_hit = [](const CatalogCandidate& a, const CatalogCandidate& c) {
    return a.table == c.table && a.field == c.field && a.value() == c.value() &&
           a.matched_text == c.matched_text;
  };
  std::erase_if(behind, [&](const CatalogCandidate& c) {
    return std::ranges::none_of(all, [&](const CatalogCandidate& a) { return same_hit(a, c); });
  });
  for (CatalogCandidate& c : behind) {
    const auto kept =
        std::ranges::find_if(all, [&](const CatalogCandidate& a) { return same_hit(a, c); });
    c.scored.confidence = std::min(c.scored.confidence, kept->scored.confidence);
    c.span_read.doubts |= kept->span_read.doubts;
  }
  // A lead hit that a longer name behind the lead holds as a piece is doubted as such.
  for (CatalogCandidate& c : found) {
    const auto kept =
        std::ranges::find_if(all, [&](const CatalogCandidate& a) { return same_hit(a, c); });
    if (kept != all.end() &&
        (kept->span_read.doubts & span_doubt_bit(SpanDoubt::PieceOfLongerName)) != 0)
      lower_for_doubt(c, SpanDoubt::PieceOfLongerName);
  }
  drop_hits_on_clitics(found, tokens, clitics);
  drop_hits_on_clitics(guesses, tokens, clitics);
  drop_hits_on_named_words(found, guesses, tokens, silent, schema);
  drop_unwritten_marks(found, text, tokens);
  doubt_hits(found, doubt_text);
  const HitColumns columns(tokens, silent, schema,
                           CatalogAccess::runtime(catalog).indexed_catalog().catalog);
  for (auto [hits, width] : {std::pair{&found, LEAD_WIDTH}, {&behind, SEARCH_WIDTH - LEAD_WIDTH}}) {
    drop_unreturned(*hits);
    rank_catalog_candidates(
        *hits, {.top_n = width, .penalties = Penalties::Apply, .leads = leads_by_evidence});
    doubt_other_spellings(*hits, text);
    order_over_same_words(*hits, text, columns);
  }
  for (const CatalogCandidate& c : behind)
    if (std::ranges::none_of(found, [&](const CatalogCandidate& lead) {
          return lead.table == c.table && lead.field == c.field && lead.value() == c.value();
        }))
      found.push_back(c);
  drop_unreturned_guesses(guesses);
  const std::size_t guesses_from = found.size();
  append_guesses(found, std::move(guesses), SEARCH_WIDTH);
  // A key's own hit goes before its copies in other tables; the guesses stay last.
  put_keys_before_copies(catalog.stored().catalog, found);
  // A copy of a value in a column the text does not pick is doubted.
  doubt_unpicked_columns(found, guesses_from, columns, catalog.stored().catalog,
                         [&]() -> const SharedValueColumns& {
                           return CatalogAccess::resolve_index(catalog).shared_value_columns();
                         });
  // The surer hits first, the guesses last.
  order_by_sureness(found, guesses_from);
  // Each hit's confidence is the fitted share of its facts.
  std::vector<SpanHitFacts> facts = span_hit_facts(found, guesses_from, text, tokens);
  apply_fitted_confidence(found, facts);
  // The weaker readings of words other readings name better go, and so do a name's letters read
  // as longer words.
  const double people_share = catalog.stored().catalog.config.person_like_ratio_threshold;
  const std::vector<bool> weaker = weaker_part_readings(found, people_share);
  const std::vector<bool> below = readings_below_whole_values(found, people_share);
  const std::vector<bool> letters = initials_read_as_words(found);
  Candidates kept;
  for (std::size_t i = 0; i < found.size(); ++i)
    if (!weaker[i] && !below[i] && !letters[i]) kept.push_back(std::move(found[i]));
  found = std::move(kept);
  if (found.size() > asked.resolve.top_n) found.resize(asked.resolve.top_n);
  return found;
}

}  // namespace korrimel::catalog::testing
