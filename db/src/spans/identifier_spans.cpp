/*
 * Finds the runs of the folded text's words that write a stored identifier whole and turns each
 * into a hit that reads as the value itself. selected_columns applies the call's table, field and
 * semantic-type filters once per identifier column. identifier_span_hits grows each run word by
 * word, up to as many words as the longest id has, and looks each run up. id_candidate builds the
 * hit with every listed similarity measure at 1 and the AsItself cap. drop_misread_joined_ids
 * separately removes hits whose span does not write the value as stored, wherever every place of
 * the span covers a silent word or a number-kind word, or lies within one path.
 */
#include "spans/identifier_spans.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "korrimel/catalog/resolve/caller_name.h"
#include "korrimel/core/config/weights.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/identifier.h"
#include "korrimel/core/scoring/score.h"
#include "korrimel/core/unicode.h"
#include "resolve/catalog_access.h"
#include "resolve/field_keys.h"
#include "runtime/identifier_values.h"
#include "spans/quantity_words.h"
#include "spans/span_evidence.h"
#include "text/currency_codes.h"
#include "text/month_names.h"
#include "text/time_zone_abbreviations.h"

namespace korrimel::catalog {
namespace {

// Per identifier column: whether the call's filters select it.
std::vector<bool> selected_columns(const Catalog& catalog, const CatalogResolveOptions& options) {
  // The flags are indexed like ids.fields(), the same index an entry's `field` uses in
  // identifier_span_hits.
  const IdentifierValues& ids = CatalogAccess::runtime(catalog).identifier_values();
  std::vector<bool> selected(ids.fields().size(), false);
  // A semantic type other than Identifier selects no column; with no type set, the type does not
  // filter.
  if (options.semantic_type && *options.semantic_type != SemanticType::Identifier) return selected;
  const std::string table_key = options.table ? core::normalize_identifier(*options.table) : "";
  const std::string field_key = options.field ? core::normalize_identifier(*options.field) : "";
  const std::optional<CallerName> table =
      options.table ? std::optional(CallerName{table_key, *options.table}) : std::nullopt;
  const std::optional<CallerName> field =
      options.field ? std::optional(CallerName{field_key, *options.field}) : std::nullopt;
  const CatalogNames& names = catalog.names();
  // picked_by decides each column with the look-alike names the catalog lists for its table and
  // field filled in.
  for (std::size_t k = 0; k < selected.size(); ++k) {
    const FieldProfile& column = *ids.fields()[k];
    FieldKeys keys(column.table, column.name, SemanticType::Identifier);
    const CatalogNames::LookAlikes look_alikes = names.look_alikes_of(column.table, column.name);
    keys.table_look_alikes.assign(look_alikes.table.begin(), look_alikes.table.end());
    keys.field_look_alikes.assign(look_alikes.field.begin(), look_alikes.field.end());
    selected[k] = keys.picked_by(table, field);
  }
  return selected;
}

// An id written whole agrees with its value on every measure, and names it as itself.
core::ScoredCandidate exact_id(const std::string& value) {
  core::ScoredCandidate scored;
  scored.name = value;
  // Each measure listed here is set to its top value of 1.0. The raw score is then what the
  // default mapping weights give for that full match, and the confidence starts at the AsItself
  // cap.
  for (double core::FeatureVector::* metric :
       {&core::FeatureVector::exact, &core::FeatureVector::levenshtein,
        &core::FeatureVector::jaro_winkler, &core::FeatureVector::token_overlap,
        &core::FeatureVector::trigram, &core::FeatureVector::phonetic,
        &core::FeatureVector::soundex, &core::FeatureVector::initialism,
        &core::FeatureVector::damerau_levenshtein, &core::FeatureVector::lcs_ratio,
        &core::FeatureVector::ngram_cosine, &core::FeatureVector::prefix_suffix})
    scored.features.*metric = 1.0;
  scored.raw_score = core::linear_score(scored.features, core::MappingWeights{});
  scored.confidence = span_evidence_rule(SpanEvidence::AsItself).confidence_cap;
  return scored;
}

CatalogCandidate id_candidate(const FieldProfile& column, const ValueCount& value,
                              std::string matched_text) {
  CatalogCandidate c;
  c.coverage = column.coverage;
  c.stats = column.stats;
  c.field_reasons = column.eligibility.reasons;
  c.sampled_value_count = value.count;
  // With no sampled rows the frequency keeps its default rather than dividing by zero; otherwise 3
  // of 120 rows gives 0.025.
  if (column.stats.sampled_value_row_count > 0)
    c.sampled_value_frequency = static_cast<double>(value.count) /
                                static_cast<double>(column.stats.sampled_value_row_count);
  c.scored = exact_id(value.value);
  c.ranking_score = c.scored.raw_score;
  c.table = column.table;
  c.field = column.name;
  c.matched_text = std::move(matched_text);
  c.semantic_type = SemanticType::Identifier;
  // Recorded last, after the table, field, text and type are set, since the evidence is read from
  // the finished hit.
  record_evidence(c, span_evidence(c));
  return c;
}

}  // namespace

std::vector<CatalogCandidate> identifier_span_hits(const Catalog& catalog,
                                                   std::span<const std::string_view> words,
                                                   const CatalogResolveOptions& options) {
  std::vector<CatalogCandidate> hits;
  const IdentifierValues& ids = CatalogAccess::runtime(catalog).identifier_values();
  if (ids.size() == 0) return hits;
  const std::vector<bool> selected = selected_columns(catalog, options);
  // With no column selected, the text is not scanned at all.
  if (std::ranges::none_of(selected, [](bool s) { return s; })) return hits;
  const std::size_t longest = ids.longest_key_words();
  // A text that writes an id again names nothing more, so the hits of a long text written full of
  // ids grow with the ids it writes, not with its words.
  std::set<std::tuple<std::uint32_t, const ValueCount*, std::string>> seen;
  for (std::size_t start = 0; start < words.size(); ++start) {
    std::string span;
    // Each start builds its span one word longer per step. For the words "iso 9001" with longest
    // 2, start 0 looks up "iso" and then "iso 9001", and start 1 looks up "9001".
    for (std::size_t length = 1; length <= longest && start + length <= words.size(); ++length) {
      if (length > 1) span += ' ';
      span += words[start + length - 1];
      for (const IdentifierValues::Entry& entry : ids.find(span))
        if (selected[entry.field] && seen.emplace(entry.field, entry.value, span).second)
          hits.push_back(id_candidate(*ids.fields()[entry.field], *entry.value, span));
    }
  }
  return hits;
}

std::vector<bool> number_kind_words(std::span<const std::string_view> tokens) {
  std::vector<bool> kinds(tokens.size(), false);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string_view token = tokens[i];
    kinds[i] = MONTH_NAME_SET.contains(token) || TIME_ZONE_ABBREVIATION_SET.contains(token) ||
               CURRENCY_CODE_SET.contains(token) ||
               (token.size() >= 2 && QUANTITY_UNIT_WORD_SET.contains(token));
  }
  return kinds;
}

std::vector<const WrittenWord*> path_words(std::size_t token_count, const WrittenWords& words) {
  std::vector<const WrittenWord*> paths(token_count, nullptr);
  // Without written words to trace, no token is taken as part of a path.
  if (!words) return paths;
  // A written word that gave a single token is never marked, whatever slashes it holds.
  for (const WrittenWord& word : *words)
    // A slash between two characters; one that only opens or closes the word ("km/", "/5") is
    // no path.
    if (word.token_count >= 2 && word.text.find('/', 1) < word.text.size() - 1)
      std::fill_n(paths.begin() + static_cast<std::ptrdiff_t>(word.first_token), word.token_count,
                  &word);
  return paths;
}

void drop_misread_joined_ids(std::vector<CatalogCandidate>& hits, const SpanWords& words) {
  // No hits, so the per-token tables are not built.
  if (hits.empty()) return;
  const std::span<const std::string_view> tokens = words.tokens();
  std::vector<bool> misread = number_kind_words(tokens);
  // A token is misread when it is a number-kind word or when SpanWords marks it silent.
  for (std::size_t i = 0; i < tokens.size(); ++i) misread[i] = misread[i] || words.silent()[i];
  const std::vector<const WrittenWord*> paths = path_words(tokens.size(), words.written());
  std::erase_if(hits, [&](const CatalogCandidate& hit) {
    // A hit whose folded value is its matched text is written as stored and always stays.
    if (core::fold(hit.value()) == hit.matched_text) return false;
    const std::vector<std::string_view> span = core::split_white_space(hit.matched_text);
    const std::vector<std::size_t> places = words.whole().places(span);
    // A span found nowhere in the text stays; a span is dropped only when every place it stands is
    // misread. At each place the run is misread if any of its tokens is, or if all of its tokens
    // come from one path. In "shipped in mar 2024", the span "mar 2024" stands at place 2, whose
    // token is a month, so the hit goes.
    return !places.empty() && std::ranges::all_of(places, [&](std::size_t at) {
      const auto first = static_cast<std::ptrdiff_t>(at);
      const auto end = first + static_cast<std::ptrdiff_t>(span.size());
      return std::any_of(misread.begin() + first, misread.begin() + end, std::identity{}) ||
             (paths[at] && std::all_of(paths.begin() + first, paths.begin() + end,
                                       [&](const WrittenWord* word) { return word == paths[at]; }));
    });
  });
}

}  // namespace korrimel::catalog
