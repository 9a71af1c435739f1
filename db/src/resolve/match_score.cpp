/*
 * Puts one engine candidate on the shared ranking scale. The base is chosen by whether it matched
 * through an alias or canonically. Added to it are a capped length term, a word-overlap term with
 * a first-token prefix part, the better of two fuzzy similarities, three terms for the field's
 * shape, and the four evidence boosts. Each term helper returns 0.0 where its case does not apply,
 * so terms add independently; all weights come from MATCH_SCORE_WEIGHTS.
 */
#include "resolve/match_score.h"

#include <algorithm>
#include <string>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "resolve/agreement_words.h"
#include "resolve/match_score_words.h"
#include "resolve/query_words.h"
#include "resolve/ranking_weights.h"
#include "resolve/shared_prefix.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;

// Short for the terms of the score below.
constexpr const MatchScoreWeights& W = MATCH_SCORE_WEIGHTS;

bool contains(const std::vector<std::string_view>& words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool has_ascii_lower(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool has_ascii_upper(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

double canonical_base(const core::ScoredCandidate& c, std::string_view value_folded,
                      const FieldKeys& field, const CallText& text) {
  double base = c.raw_score;
  if (value_folded == text.matched) base += W.canonical_exact;
  // The binary_search requires upper_case_words to be sorted; the bonus needs the folded match to
  // be both a context upper-case word and an upper-case token of the candidate name.
  if (field.semantic_type == ST::EntityName && !text.matched_folded.empty() &&
      std::ranges::binary_search(text.whole_context.upper_case_words, text.matched_folded) &&
      has_upper_case_token(c.name, text.matched_folded))
    base += W.upper_case_token;
  return base;
}

// How the words of the matched text meet the words of the alias it hit.
double alias_word_term(const CallText& text, std::string_view alias) {
  // Returns 0.0 when either side is empty or both fold alike. Otherwise m counts alias words found
  // among the query words. If every alias word is found, the result is 0.0. If none is found, the
  // initials bonus needs an alias of two or more words, a query no longer than it, and the joined
  // query words equal to initials(alias_words). A partial match scores only with fewer query words
  // than alias words: 'acme' against 'acme widgets' (n=1, k=2, m=1) gains alias_partial_words,
  // while 'acme tools' (n=2) gains 0.0.
  const std::string alias_folded = core::fold(alias);
  if (text.matched_folded.empty() || alias_folded.empty() || text.matched_folded == alias_folded)
    return 0.0;
  const std::vector<std::string_view> query = content_words(text.matched_folded);
  const std::vector<std::string_view> alias_words = content_words(alias_folded);
  if (query.empty() || alias_words.empty()) return 0.0;
  const std::size_t n = query.size();
  const std::size_t k = alias_words.size();
  const auto m = static_cast<std::size_t>(
      std::count_if(alias_words.begin(), alias_words.end(),
                    [&](std::string_view w) { return contains(query, w); }));
  if (m == k) return 0.0;
  if (m == 0) {
    if (k < 2 || n > k) return 0.0;
    std::string joined;
    for (std::string_view w : query) joined.append(w);
    return initials(alias_words) == joined ? W.alias_initials : 0.0;
  }
  return n < k ? W.alias_partial_words : 0.0;
}

// Reached only when matched_alias is set, since it dereferences it. A short code in a context that
// is exactly the match, written in ASCII lowercase with no capitals, loses the short-code weight
// again, leaving y at zero before the code-mention deduction.
double alias_base(const core::ScoredCandidate& c, const FieldKeys& field, const CallText& text) {
  double y = 0.0;
  if (field.semantic_type == ST::EntityName || field.semantic_type == ST::Location) {
    const bool short_code = looks_like_short_code(text.matched);
    y = short_code ? W.alias_short_code : W.alias_other_text;
    if (text.context_folded == text.matched && short_code && has_ascii_lower(text.context) &&
        !has_ascii_upper(text.context))
      y -= W.alias_short_code;
    if (text.context_mentions_code) y -= W.alias_code_mention;
  }
  const double z = alias_word_term(text, *c.matched_alias);
  return (c.raw_score - W.alias_discount) + y + z;
}

double overlap_term(std::string_view value_folded, const CallText& text) {
  // For query ['acme','tools'] against value ['acme','widgets'], m is 1, giving half of
  // overlap_words. The first tokens give h = 4 scalars, so the prefix part is overlap_prefix times
  // the shared count over 4. The h == 0 guard avoids dividing by zero when both first tokens are
  // empty.
  const std::vector<std::string_view>& query = text.matched_article_free;
  const std::vector<std::string_view> value = article_free_tokens(value_folded);
  if (query.empty() || value.empty()) return 0.0;
  const auto m = static_cast<double>(std::count_if(
      value.begin(), value.end(), [&](std::string_view w) { return contains(query, w); }));
  const std::size_t h =
      std::max(core::scalar_count(query.front()), core::scalar_count(value.front()));
  const double prefix =
      h == 0 ? 0.0
             : static_cast<double>(shared_prefix_chars(query.front(), value.front())) /
                   static_cast<double>(h) * W.overlap_prefix;
  return m / static_cast<double>(value.size()) * W.overlap_words + prefix;
}

bool field_word_in(const FieldKeys& field, std::string_view word) {
  return std::find(field.field_words.begin(), field.field_words.end(), word) !=
         field.field_words.end();
}

// Entity-name fields gain the table-token weight when any meaningful token of the table key is one
// of the field's words. Otherwise they gain the generic weight only for a field key of exactly
// title, label or name.
double name_field_term(const FieldKeys& field) {
  if (field.semantic_type != ST::EntityName) return 0.0;
  for (std::string_view token : meaningful_tokens(field.table_key))
    if (field_word_in(field, token)) return W.name_field_table_token;
  const std::string_view f = field.field_key;
  return f == "title" || f == "label" || f == "name" ? W.name_field_generic : 0.0;
}

double alias_field_term(const FieldKeys& field, const CallText& text) {
  const ST type = field.semantic_type;
  if (type != ST::EntityName && type != ST::Location && type != ST::Category) return 0.0;
  // Spaces are removed before the set lookup, so a field key 'trade name' matches 'tradename'. The
  // bonus holds only while the context neither names the field nor uses an alias word.
  std::string compact = field.field_key;
  std::erase(compact, ' ');
  const bool alias_like =
      ALIAS_FIELD_NAME_SET.contains(compact) || mentions_alias_word(field.field_key);
  if (!alias_like) return 0.0;
  const bool named = mentions_name(text.context_folded, field.field_key) ||
                     mentions_alias_word(text.context_folded);
  return named ? 0.0 : W.alias_field;
}

double category_split_term(const FieldKeys& field, const CallText& text) {
  if (field.semantic_type != ST::Category) return 0.0;
  const std::size_t a = text.context_words.size();
  const std::size_t b = text.matched_words.size();
  // Applies to two or more context words and a match of one or two words that is shorter than the
  // context. For a=4, b=1 the penalty is 0.75 times category_split_slope plus category_split_base.
  if (a < 2 || b < 1 || b >= 3 || b >= a) return 0.0;
  const bool qualifier_field =
      std::any_of(field.field_words.begin(), field.field_words.end(),
                  [](const std::string& w) { return is_one_of(w, CATEGORY_FIELD_WORDS); });
  if (!qualifier_field || mentions_name(text.context_folded, field.field_key) ||
      mentions_name(text.context_folded, field.table_key))
    return 0.0;
  const double da = static_cast<double>(a);
  return 0.0 -
         ((da - static_cast<double>(b)) / da * W.category_split_slope + W.category_split_base);
}

}  // namespace

double score_query_against_value(const core::ScoredCandidate& candidate, const FieldKeys& field,
                                 const EvidenceBoosts& boosts, const CallText& text) {
  // Folds the name here; callers already holding core::fold(candidate.name) pass it to the other
  // overload.
  return score_query_against_value(candidate, field, boosts, text, core::fold(candidate.name));
}

double score_query_against_value(const core::ScoredCandidate& candidate, const FieldKeys& field,
                                 const EvidenceBoosts& boosts, const CallText& text,
                                 std::string_view value_folded) {
  const double base = candidate.matched_alias
                          ? alias_base(candidate, field, text)
                          : canonical_base(candidate, value_folded, field, text);
  // A match of more than length_word_cap raw words earns no more than the cap.
  const double length = W.length_per_word * static_cast<double>(std::min<std::size_t>(
                                                text.matched_raw_word_count, W.length_word_cap));
  const double overlap = overlap_term(value_folded, text);
  // The fuzzy term takes the larger of two measures rather than their sum: one against the matched
  // words alone, one against the context words weighed with the whole context's tally and the
  // candidate name.
  const double fuzzy = std::max(
      fuzzy_word_similarity(text.matched_article_free, FoldedValue{value_folded}),
      fuzzy_word_similarity(text.context_article_free, text.whole_context.article_free_tally,
                            candidate.name, FoldedValue{value_folded}));
  double score = base + length + overlap + fuzzy + name_field_term(field) +
                 alias_field_term(field, text) + category_split_term(field, text);
  // The boosts are added after every term, in the order of EvidenceBoosts.
  score += boosts.preferred_target;
  score += boosts.context_values;
  score += boosts.query_cues;
  score += boosts.alias_evidence;
  return score;
}

}  // namespace korrimel::catalog
