/*
 * Swaps the first word of a folded value between its short and long forms from
 * LOCATION_NAME_ABBREVIATIONS and offers the result. swapped_location_name_abbreviation rejects
 * values that have an ASCII digit, a single word or more than six words. It then builds the
 * partner form and screens it with is_usable_swapped_form. The generator offers each form under
 * the prefix-and-word conflict variant and keeps only the unambiguous ones.
 */
#include "aliases/generators/location_abbreviation_aliases.h"

#include "aliases/alias_candidate_map.h"
#include "aliases/alias_text_checks.h"
#include "korrimel/core/normalize/fold.h"
#include "profile/value_kinds.h"

namespace korrimel::catalog {
namespace {

constexpr std::size_t MAX_WORDS = 6;

// Within a pair the short form is tested first, and the first pair in table order that matches
// wins.
std::optional<std::string_view> partner_of(std::string_view word) {
  for (const auto& pair : LOCATION_NAME_ABBREVIATIONS) {
    if (word == pair.short_form) return pair.long_form;
    if (word == pair.long_form) return pair.short_form;
  }
  return std::nullopt;
}

// Two words or more, four letters or digits with a letter among them, no ASCII digit, not
// boolean-, number- or date-like, and some word that is not generic, a qualifier or a number.
bool is_usable_swapped_form(const std::string& form) {
  const std::string fold = core::fold(form);
  std::array<std::string_view, MAX_WORDS> words;
  std::size_t word_count = 0;
  std::string_view rest = fold;
  while (!rest.empty()) {
    // The fixed array holds six words, so a seventh word rejects the form.
    if (word_count == words.size()) return false;
    const std::size_t space = rest.find(' ');
    words[word_count++] = rest.substr(0, space);
    // Consecutive spaces yield empty words, and each empty word counts toward the six.
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  }
  if (word_count < 2) return false;
  if (has_ascii_digit(fold) || count_alphanumeric_chars(fold, 4) < 4) return false;
  if (!has_alphabetic_char(fold)) return false;
  if (is_boolean_like(form) || is_numeric_like(form) || is_temporal_like(form)) return false;
  return !all_generic_qualifier_or_numeric_tokens(std::span(words.data(), word_count));
}

}  // namespace

std::optional<std::string> swapped_location_name_abbreviation(std::string_view value_fold) {
  if (value_fold.empty() || has_ascii_digit(value_fold)) return std::nullopt;
  const std::size_t first_end = value_fold.find(' ');
  if (first_end == std::string_view::npos) return std::nullopt;
  auto partner = partner_of(value_fold.substr(0, first_end));
  if (!partner) return std::nullopt;
  std::size_t words = 1;
  // Words counts the spaces plus one, so "w x y" counts 3.
  for (char c : value_fold) words += c == ' ';
  if (words > MAX_WORDS) return std::nullopt;

  std::string form(*partner);
  // The remainder keeps its leading space, so "w x y" with partner p becomes "p x y".
  form += value_fold.substr(first_end);
  if (!is_usable_swapped_form(form)) return std::nullopt;
  return form;
}

std::vector<GeneratedAlias> generate_location_name_abbreviation_aliases(const SampledFolds& field) {
  AliasCandidates candidates(field, ConflictVariant::PrefixAndWord);
  for (std::size_t i = 0; i < field.size(); ++i)
    if (auto form = swapped_location_name_abbreviation(field.fold(i)))
      candidates.offer(i, std::move(*form));
  return std::move(candidates).keep_unambiguous();
}

std::vector<GeneratedAlias> generate_location_name_abbreviation_aliases(
    std::span<const ValueCount> values) {
  return generate_location_name_abbreviation_aliases(SampledFolds(values));
}

}  // namespace korrimel::catalog
