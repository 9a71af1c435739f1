#include "resolve/agreement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "korrimel/core/normalize/code_key.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/identifier.h"
#include "korrimel/core/scoring/mismatch_guards.h"
#include "korrimel/core/similarity/damerau_levenshtein.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement_words.h"
#include "resolve/negated_clause.h"
#include "resolve/shared_prefix.h"
#include "text/numerals.h"

namespace korrimel::catalog {

bool is_article(std::string_view word) { return word == "a" || word == "an" || word == "the"; }

namespace {

bool has_ascii_digit(std::string_view s) {
  return std::any_of(s.begin(), s.end(), core::is_ascii_digit);
}

bool all_ascii_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), core::is_ascii_digit);
}

bool field_has_category_word(std::string_view field_name) {
  bool found = false;
  core::for_each_white_space_word(core::normalize_identifier(field_name), [&](std::string_view w) {
    found = found || is_one_of(w, CATEGORY_FIELD_WORDS);
  });
  return found;
}

// A digit group of the context written with leading zeros that the value writes without them.
bool code_leading_zeros_differ(std::span<const std::string_view> context_groups,
                               std::string_view value_folded) {
  const std::vector<std::string_view> value_groups = digit_groups(value_folded);
  if (context_groups.empty() || value_groups.empty()) return false;
  for (std::string_view group : context_groups) {
    if (group.size() < 2 || group.front() != '0') continue;
    if (std::find(value_groups.begin(), value_groups.end(), group) != value_groups.end()) continue;
    const auto canonical = core::canonical_digits(group);
    for (std::string_view other : value_groups)
      if (core::canonical_digits(other) == canonical) return true;
  }
  return false;
}

// At most one insertion, deletion, substitution or swap of neighbours turns one text into the
// other, read byte by byte.
bool within_one_edit(std::string_view a, std::string_view b) {
  if (a.size() < b.size()) std::swap(a, b);
  if (a.size() - b.size() > 1) return false;
  std::size_t i = 0;
  while (i < b.size() && a[i] == b[i]) ++i;
  if (a.size() != b.size()) return a.substr(i + 1) == b.substr(i);
  if (i == a.size() || a.substr(i + 1) == b.substr(i + 1)) return true;
  return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
         a.substr(i + 2) == b.substr(i + 2);
}

}  // namespace

std::vector<std::string_view> digit_groups(std::string_view text) {
  std::vector<std::string_view> groups;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!core::is_ascii_digit(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && core::is_ascii_digit(text[i])) ++i;
    groups.push_back(text.substr(start, i - start));
  }
  return groups;
}

std::vector<std::string_view> article_free_tokens(std::string_view text) {
  std::vector<std::string_view> words;
  // As split_white_space reserves: one allocation for the short texts of every comparison.
  words.reserve(std::min<std::size_t>(text.size() / 2 + 1, 16));
  core::for_each_white_space_word(text, [&](std::string_view w) {
    if (!is_article(w)) words.push_back(w);
  });
  return words;
}

bool opens_longer_value(std::span<const std::string_view> words, std::string_view value_folded) {
  const std::vector<std::string_view> value_words = article_free_tokens(value_folded);
  return value_words.size() > words.size() &&
         std::ranges::equal(words, std::span(value_words).first(words.size()));
}

std::vector<std::string_view> significant_tokens(std::string_view text) {
  std::vector<std::string_view> words = article_free_tokens(text);
  std::erase_if(words, [](std::string_view w) {
    const bool long_enough = core::scalar_count(w) >= 3 || is_one_of(w, SHORT_SIGNIFICANT_TOKENS);
    return !long_enough || AGREEMENT_STOPWORD_SET.contains(w);
  });
  return words;
}

namespace {

// A word with its length in scalars, measured once for every word it is compared with.
struct MeasuredWord {
  std::string_view text;
  std::size_t scalars;
};

std::vector<MeasuredWord> measured(const std::vector<std::string_view>& words) {
  std::vector<MeasuredWord> out;
  out.reserve(words.size());
  for (std::string_view w : words) out.push_back({w, core::scalar_count(w)});
  return out;
}

bool edits_within_a_fifth(MeasuredWord a, MeasuredWord b);

bool tokens_near_match(MeasuredWord a, MeasuredWord b) {
  if (a.text == b.text || a.text.starts_with(b.text) || b.text.starts_with(a.text)) return true;
  const double longer = static_cast<double>(std::max(a.scalars, b.scalars));
  if (std::min(a.scalars, b.scalars) >= 4 &&
      static_cast<double>(shared_prefix_chars(a.text, b.text)) / longer >= 0.7)
    return true;
  if (all_ascii_digits(a.text) || all_ascii_digits(b.text)) return false;
  return edits_within_a_fifth(a, b);
}

bool edits_within_a_fifth(MeasuredWord a_word, MeasuredWord b_word) {
  const std::string_view a = a_word.text;
  const std::string_view b = b_word.text;
  const std::size_t la = a_word.scalars;
  const std::size_t lb = b_word.scalars;
  const double longer = static_cast<double>(std::max(la, lb));
  const auto close_enough = [&](double distance) { return 1.0 - distance / longer >= 0.8; };
  // The texts differ, so the distance is at least 1 and at least the difference in length; the
  // test falls as the distance grows. Most word pairs fail on these bounds alone, and a pair that
  // one edit at most can pass is settled by a scan: the text check asks this for every word of a
  // span against every word of each candidate.
  if (!close_enough(1.0) || !close_enough(static_cast<double>(longer - std::min(la, lb))))
    return false;
  if (!close_enough(2.0) && core::is_ascii(a) && core::is_ascii(b)) return within_one_edit(a, b);
  return close_enough(static_cast<double>(core::damerau_levenshtein_distance(a, b)));
}

bool token_matches_any(MeasuredWord token, std::span<const MeasuredWord> primary,
                       std::span<const MeasuredWord> secondary) {
  if (token.scalars < 3)
    return std::ranges::any_of(primary, [&](MeasuredWord word) {
      return word.text == token.text || same_number_written_otherwise(token.text, word.text);
    });
  auto near = [&](MeasuredWord other) { return tokens_near_match(token, other); };
  return std::ranges::any_of(primary, near) || std::ranges::any_of(secondary, near);
}

MeasuredWord measured(std::string_view word) { return {word, core::scalar_count(word)}; }

// The words of article_free_tokens, measured as they are read. The text check reads them for
// every candidate of every span, and most texts have a few words: those stay in place, and only
// a longer text takes the heap. The words point into the text, and into the object itself, which
// therefore is neither copied nor moved.
class MeasuredArticleFree {
 public:
  explicit MeasuredArticleFree(std::string_view text) {
    core::for_each_white_space_word(text, [&](std::string_view w) {
      if (is_article(w)) return;
      if (count_ < in_place_.size()) {
        in_place_[count_++] = measured(w);
        return;
      }
      if (more_.empty()) more_.assign(in_place_.begin(), in_place_.end());
      more_.push_back(measured(w));
      ++count_;
    });
  }
  MeasuredArticleFree(const MeasuredArticleFree&) = delete;
  MeasuredArticleFree& operator=(const MeasuredArticleFree&) = delete;

  std::span<const MeasuredWord> words() const {
    return more_.empty() ? std::span<const MeasuredWord>(in_place_).first(count_)
                         : std::span<const MeasuredWord>(more_);
  }

 private:
  std::array<MeasuredWord, 16> in_place_;
  std::size_t count_ = 0;
  std::vector<MeasuredWord> more_;  // all of them, once they outgrow in_place_
};

}  // namespace

bool tokens_near_match(std::string_view a, std::string_view b) {
  return tokens_near_match(measured(a), measured(b));
}

bool edits_within_a_fifth(std::string_view a, std::string_view b) {
  return edits_within_a_fifth(measured(a), measured(b));
}

bool token_matches_any(std::string_view token, const std::vector<std::string_view>& primary,
                       const std::vector<std::string_view>& secondary) {
  return token_matches_any(measured(token), measured(primary), measured(secondary));
}

bool numbers_disagree(const CallText& text, std::string_view value,
                      std::optional<std::string_view> matched_alias, SemanticType semantic_type,
                      std::optional<std::string_view> field_name) {
  return numbers_disagree(text, FoldedValue{core::fold(value)}, matched_alias, semantic_type,
                          field_name);
}

bool numbers_disagree(const CallText& text, FoldedValue value,
                      std::optional<std::string_view> matched_alias, SemanticType semantic_type,
                      std::optional<std::string_view> field_name) {
  // Each guard answers false when the text side has no qualifier pair, digit or code part, so it
  // runs only when the call's text has one.
  const std::string_view value_folded = value.text;
  const std::string_view matched = text.matched_folded;
  if ((!text.matched_qualifier_pairs.empty() || !text.matched_digit_groups.empty()) &&
      core::qualifier_mismatch_guard(matched, value_folded))
    return true;
  const bool short_alias_match = matched_alias && text.matched_is_short;
  // A letter-digit code beside a span of letters names no value of letters ('France 100k'). A
  // value that is the span, as stored or through the alias the span writes, or that opens with a
  // span of words and a number, owns the span's numbers: the word after them makes no code of them
  // ('Toy Story 3 by year', 'pg 13 from the 90s', 'varrows keep 3 on mac' for "Varrow's Keep 3",
  // 'ironvale 3 was fun' for 'Ironvale 3: Ash Road').
  // The alias is folded only for a span with a digit, the one case that reads it.
  const auto owns_numbers = [&](std::string_view named) {
    return named == matched || (text.matched_article_free.size() >= 2 &&
                                opens_longer_value(text.matched_article_free, named));
  };
  const bool codes_count = text.matched_has_digit
                               ? !owns_numbers(value_folded) &&
                                     !(matched_alias && owns_numbers(core::fold(*matched_alias)))
                               : has_ascii_digit(value_folded);
  const bool category_field =
      semantic_type == SemanticType::Category && field_name && field_has_category_word(*field_name);
  const auto contradicts = [&](const NumberContext& around) {
    const std::string_view context = around.folded;
    const bool context_pairs = !around.qualifier_pairs.empty();
    if (!short_alias_match &&
        ((around.has_code_parts && codes_count &&
          core::alphanumeric_mismatch_guard(context, value_folded)) ||
         (!around.digit_groups.empty() && core::numeric_mismatch_guard(context, value_folded))))
      return true;
    if (semantic_type == SemanticType::Code &&
        code_leading_zeros_differ(around.digit_groups, value_folded))
      return true;
    if (context_pairs && core::qualifier_number_conflict(context, value_folded)) return true;
    return category_field && context_pairs && core::pins_qualifier_number(context, value_folded);
  };
  return std::ranges::any_of(text.number_contexts, contradicts);
}

bool tokens_disagree(const CallText& text, std::string_view value, SemanticType semantic_type,
                     std::optional<std::string_view> field_name,
                     std::optional<std::string_view> matched_alias) {
  if (text.matched_folded.empty()) return false;
  return tokens_disagree(text, FoldedValue{core::fold(value)}, semantic_type, field_name,
                         matched_alias);
}

bool tokens_disagree(const CallText& text, FoldedValue value, SemanticType semantic_type,
                     std::optional<std::string_view> field_name,
                     std::optional<std::string_view> matched_alias) {
  const std::string field_key = field_name ? core::normalize_identifier(*field_name) : "";
  std::vector<std::string> field_words;
  for (const std::string_view word : core::split_white_space(field_key))
    field_words.emplace_back(word);
  return tokens_disagree(text, value, semantic_type, field_words, matched_alias);
}

bool tokens_disagree(const CallText& text, FoldedValue value, SemanticType semantic_type,
                     std::span<const std::string> field_words,
                     std::optional<std::string_view> matched_alias) {
  if (text.matched_folded.empty()) return false;
  const std::string_view value_folded = value.text;
  if (value_folded.empty() || text.matched_significant.size() < 2) return false;
  // Each word, articles aside, is measured once, and each token's verdict is read by both passes
  // below.
  const MeasuredArticleFree value_measured(value_folded);
  const std::string alias_folded = matched_alias ? core::fold(*matched_alias) : std::string();
  const MeasuredArticleFree alias_measured(alias_folded);
  if (value_measured.words().empty() && alias_measured.words().empty()) return false;
  const std::vector<std::string_view>& tokens = text.matched_significant;
  enum class Verdict : std::uint8_t { Unknown, Matches, Unmatched };
  // In place for a span's few words, as the words above.
  std::array<Verdict, 32> verdicts_in_place{};
  std::vector<Verdict> more_verdicts(tokens.size() > verdicts_in_place.size() ? tokens.size() : 0);
  const std::span<Verdict> verdicts = more_verdicts.empty()
                                          ? std::span(verdicts_in_place).first(tokens.size())
                                          : std::span(more_verdicts);
  auto matches = [&](std::size_t i) {
    if (verdicts[i] == Verdict::Unknown) {
      verdicts[i] =
          token_matches_any(measured(tokens[i]), value_measured.words(), alias_measured.words())
              ? Verdict::Matches
              : Verdict::Unmatched;
    }
    return verdicts[i] == Verdict::Matches;
  };
  bool anchored = false;
  for (std::size_t i = 0; i < tokens.size() && !anchored; ++i) anchored = matches(i);
  if (!anchored) return false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string_view token = tokens[i];
    if (std::ranges::find(field_words, token) != field_words.end()) continue;
    if (is_type_field_word(semantic_type, token)) continue;
    if (!matches(i)) return true;
  }
  return false;
}

bool negation_disagrees(const CallText& text, std::string_view value,
                        std::optional<std::string_view> matched_alias) {
  if (!text.whole_context.negated) return false;
  return negation_disagrees(text, FoldedValue{core::fold(value)}, matched_alias);
}

bool negation_disagrees(const CallText& text, FoldedValue value,
                        std::optional<std::string_view> matched_alias) {
  if (!text.whole_context.negated) return false;
  const std::string_view value_folded = value.text;
  if (has_denial(value_folded)) return false;
  if (text.context_negated) return true;
  std::vector<std::string_view> words = core::split_white_space(value_folded);
  const std::size_t value_count = words.size();
  const std::string alias_folded = matched_alias ? core::fold(*matched_alias) : std::string();
  const std::vector<std::string_view> alias_words = core::split_white_space(alias_folded);
  words.insert(words.end(), alias_words.begin(), alias_words.end());
  return text.negated_through(words, std::max(value_count, alias_words.size()));
}

}  // namespace korrimel::catalog
