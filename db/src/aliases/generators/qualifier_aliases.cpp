/*
 * Derives the bare name from a value that ends in a qualifier. Three rules are tried in order, and
 * only the first that matches is used: a bracketed tail; a tail after the later of " - " or ":"
 * made only of release words or numbers; or a trailing version token or revision word with a
 * number. In a Location field, the text before the last comma is also tried when the text after it
 * looks like a region of one to four words. push_qualifier_alias filters and removes repeats among
 * each value's candidates, and AliasCandidates keeps those naming one value alone under the
 * prefix-and-word variant.
 */
#include "aliases/generators/qualifier_aliases.h"

#include <algorithm>
#include <optional>

#include "aliases/alias_candidate_map.h"
#include "aliases/alias_text_checks.h"
#include "aliases/alias_words.h"
#include "aliases/generators/version_tokens.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/field_names.h"
#include "profile/value_kinds.h"
#include "profile/value_word_lists.h"
#include "text/word_set.h"

namespace korrimel::catalog {
namespace {

constexpr WordSet RELEASE_QUALIFIER_WORD_SET{RELEASE_QUALIFIER_WORDS};
// The build fails unless both revision tables pass is_checked_word_table.
static_assert(is_checked_word_table(LEADING_REVISION_WORDS));
static_assert(is_checked_word_table(TRAILING_REVISION_WORDS));

// Stripped from both ends of the name in front of a bracketed or separated qualifier.
constexpr std::string_view QUALIFIER_SEPARATOR_EDGES = " ,-/:;|";
constexpr std::string_view DASH_SEPARATOR = " - ";
constexpr std::size_t MAX_QUALIFIER_WORDS = 3;
constexpr std::size_t MAX_REGION_WORDS = 4;

// Separator characters and spaces are trimmed first, then white space, so "Widget - " and
// "Widget:" both give "Widget".
std::string_view name_before(std::string_view text, std::size_t end) {
  return core::trim_white_space(
      alias_words::trim_edges(text.substr(0, end), QUALIFIER_SEPARATOR_EDGES));
}

// Rule 1: 'Widget [Beta]' -> 'Widget'.
std::optional<std::string_view> bracketed_qualifier_name(std::string_view t) {
  std::size_t open = t.rfind('[');
  // Needs a "[" and a "]" as the final character; a tail such as "[]" or "[ ]" is refused by the
  // blank check below.
  if (open == std::string_view::npos || !t.ends_with(']') || open + 1 >= t.size()) return {};
  // For "Widget [Beta]" (13 bytes, "[" at 7) this takes 4 bytes from 8: "Beta".
  std::string_view inside = t.substr(open + 1, t.size() - open - 2);
  if (core::trim_white_space(inside).empty()) return {};
  std::string_view name = name_before(t, open);
  // A value that is only a bracket, such as "[Beta]", has no name before it.
  if (name.empty()) return {};
  return name;
}

bool is_release_qualifier_tail(std::string_view tail) {
  std::string folded = core::fold(tail);
  std::size_t words = 0;
  bool all_qualifiers = true;
  alias_words::for_each_folded_word(folded, [&](std::string_view word) {
    ++words;
    // Every word must be a qualifier word or a numeric or roman token, so "beta 2" passes while a
    // tail with any other word fails.
    all_qualifiers = all_qualifiers &&
                     (RELEASE_QUALIFIER_WORD_SET.contains(word) || is_numeric_or_roman_token(word));
  });
  // One to three words; an empty or longer tail is no qualifier.
  return words >= 1 && words <= MAX_QUALIFIER_WORDS && all_qualifiers;
}

// Rule 2: 'Widget - Beta', 'Widget: beta 2' -> 'Widget'; the later separator wins.
std::optional<std::string_view> separated_qualifier_name(std::string_view t) {
  // Only a spaced dash counts, so a hyphen inside "Wi-Fi" never splits.
  std::size_t dash = t.rfind(DASH_SEPARATOR);
  std::size_t colon = t.rfind(':');
  if (dash == std::string_view::npos && colon == std::string_view::npos) return {};
  // The separator nearer the end decides: "Widget: Tools - beta" cuts at the dash to "Widget:
  // Tools", keeping the inner colon.
  bool dash_wins =
      dash != std::string_view::npos && (colon == std::string_view::npos || dash > colon);
  std::size_t at = dash_wins ? dash : colon;
  std::size_t length = dash_wins ? DASH_SEPARATOR.size() : 1;
  std::string_view name = name_before(t, at);
  if (name.empty()) return {};
  // The tail starts after the whole separator: three bytes for " - ", one for ":".
  if (!is_release_qualifier_tail(core::trim_white_space(t.substr(at + length)))) return {};
  return name;
}

// Rule 3: 'Widget v2', 'Widget Version 2', 'Widget 2nd Edition' -> 'Widget'.
std::optional<std::string> trailing_version_name(std::string_view t) {
  std::string_view prev, last;
  // Keeps the last two white-space words as views into t.
  core::for_each_white_space_word(t, [&](std::string_view word) {
    prev = last;
    last = word;
  });
  // A single word leaves prev empty: there would be no name before the version.
  if (prev.empty()) return std::nullopt;
  auto before = [&](std::string_view word) {
    // The word's offset comes from a pointer difference, valid because the words are views into t.
    return trim_delimiters(t.substr(0, static_cast<std::size_t>(word.data() - t.data())));
  };
  // "Widget v2": the last word alone is a version token, and the name is everything before it.
  if (is_version_token(last)) return before(last);
  // "Widget Version 2": a leading revision word and then a number, cut before the revision word.
  if (is_one_of(std::string_view(core::fold(prev)), LEADING_REVISION_WORDS) &&
      is_version_number(last))
    return before(prev);
  // "Widget 2nd Edition": a number and then a trailing revision word, cut before the number.
  if (is_one_of(std::string_view(core::fold(last)), TRAILING_REVISION_WORDS) &&
      is_version_number(prev))
    return before(prev);
  return std::nullopt;
}

// Rule 4: 'Springfield, Illinois' -> 'Springfield'.
std::optional<std::string_view> region_qualified_name(std::string_view t) {
  // The last comma splits, so "Springfield, Sangamon County, Illinois" tests only "Illinois" as
  // the region.
  std::size_t comma = t.rfind(',');
  if (comma == std::string_view::npos) return {};
  std::string_view name = core::trim_white_space(t.substr(0, comma));
  std::string_view region = core::trim_white_space(t.substr(comma + 1));
  if (name.empty()) return {};
  std::string region_fold = core::fold(region);
  std::size_t words = 0;
  alias_words::for_each_folded_word(region_fold, [&](std::string_view) { ++words; });
  // Words are counted on the fold, but the location test reads the region as written.
  if (words < 1 || words > MAX_REGION_WORDS || !is_location_like(region)) return {};
  return name;
}

QualifierCandidates qualifier_candidates(std::string_view value, std::string_view value_fold,
                                         bool location) {
  QualifierCandidates candidates;
  std::string_view t = core::trim_white_space(value);
  // The first three rules exclude each other: a matching bracket stops the later rules even when
  // push_qualifier_alias then refuses its name.
  if (auto name = bracketed_qualifier_name(t)) {
    push_qualifier_alias(candidates, value_fold, std::string(*name));
  } else if (auto separated = separated_qualifier_name(t)) {
    push_qualifier_alias(candidates, value_fold, std::string(*separated));
  } else if (auto versioned = trailing_version_name(t)) {
    push_qualifier_alias(candidates, value_fold, std::move(*versioned));
  }
  // The region rule runs on the trimmed text on its own, so a location value can yield two
  // candidates.
  if (location)
    if (auto place = region_qualified_name(t))
      push_qualifier_alias(candidates, value_fold, std::string(*place));
  return candidates;
}

}  // namespace

void push_qualifier_alias(QualifierCandidates& candidates, std::string_view value_fold,
                          std::string candidate) {
  std::string folded = core::fold(candidate);
  if (folded.empty() || folded == value_fold) return;
  // Characters of the fold are counted, so a one-character name such as "X" from "X [Beta]" is
  // dropped.
  if (core::scalar_count(folded) < 2 || !is_usable_alias_text(candidate)) return;
  // Removes repeats within one value, such as a region rule giving the same name as an earlier
  // rule.
  if (std::find(candidates.folds.begin(), candidates.folds.end(), folded) != candidates.folds.end())
    return;
  candidates.folds.push_back(std::move(folded));
  candidates.texts.push_back(std::move(candidate));
}

std::vector<GeneratedAlias> generate_qualifier_aliases(const SampledFolds& field,
                                                       SemanticType type) {
  const bool location = type == SemanticType::Location;
  AliasCandidates candidates(field, ConflictVariant::PrefixAndWord);
  for (std::size_t i = 0; i < field.size(); ++i) {
    // Values that fold to nothing offer no candidates.
    if (field.fold(i).empty()) continue;
    QualifierCandidates found = qualifier_candidates(field.value(i).value, field.fold(i), location);
    for (std::size_t k = 0; k < found.texts.size(); ++k)
      candidates.offer_folded(i, std::move(found.texts[k]), found.folds[k]);
  }
  return std::move(candidates).keep_unambiguous();
}

std::vector<GeneratedAlias> generate_qualifier_aliases(std::span<const ValueCount> values,
                                                       SemanticType type) {
  return generate_qualifier_aliases(SampledFolds(values), type);
}

}  // namespace korrimel::catalog
