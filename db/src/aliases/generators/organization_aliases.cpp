/*
 * Derives shorter forms of an organization name and offers them as aliases. organization_forms_of
 * splits the name into organization words and strips trailing legal suffixes, then organization
 * keywords as well. It offers each joined list with and without a leading "the", and last the
 * final word when it is distinctive. offer_organization_alias filters each form and records its
 * fold in OrganizationForms so repeats are dropped. The generator passes forms and folds to
 * AliasCandidates under the prefix-and-word variant.
 */
#include "aliases/generators/organization_aliases.h"

#include <algorithm>

#include "aliases/alias_candidate_map.h"
#include "aliases/alias_text_checks.h"
#include "aliases/alias_words.h"
#include "aliases/generators/organization_words.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/generic_words.h"
#include "profile/value_kinds.h"

namespace korrimel::catalog {
namespace {

constexpr std::string_view ORGANIZATION_WORD_EDGES = "\"'(),.:;[]";

// next_scalar moves i past each scalar in turn, so the loop has no increment of its own.
bool has_uppercase_char(std::string_view text) {
  for (std::size_t i = 0; i < text.size();)
    if (core::is_uppercase(core::next_scalar(text, i))) return true;
  return false;
}

// Decides the single-word form, as 'Widget' from 'Harlow Widget'; a word with a digit or without
// any letter never qualifies.
bool is_telling_last_word(std::string_view folded) {
  return !is_legal_suffix(folded) && !is_organization_keyword(folded) &&
         !is_generic_organization_word(folded) && !has_ascii_digit(folded) &&
         has_alphabetic_char(folded);
}

OrganizationForms organization_forms_of(std::string_view name, std::string_view name_fold) {
  OrganizationForms accepted;
  // Names that do not look entity-like, or that have fewer than two organization words, yield no
  // forms.
  if (!is_entity_like(name)) return accepted;
  std::vector<std::string_view> words = organization_words(name);
  if (words.size() < 2) return accepted;

  std::vector<std::string_view> without_legal = strip_trailing_legal_words(words, false);
  offer_joined_organization_form(accepted, name_fold, without_legal);
  // Strips the already stripped list, so trailing suffixes and keywords mixed in any order are
  // removed word by word from the end.
  std::vector<std::string_view> without_keywords = strip_trailing_legal_words(without_legal, true);
  offer_joined_organization_form(accepted, name_fold, without_keywords);

  if (without_keywords.size() < 2) return accepted;
  // Any connector word among the remaining words stops the last-word form; the joined forms are
  // already offered.
  for (std::string_view word : without_keywords)
    if (is_organization_connector(core::fold(word))) return accepted;
  std::string_view last = without_keywords.back();
  if (is_telling_last_word(core::fold(last)))
    offer_organization_alias(accepted, name_fold, std::string(last));
  return accepted;
}

}  // namespace

std::vector<std::string_view> organization_words(std::string_view name) {
  std::vector<std::string_view> words;
  core::for_each_white_space_word(name, [&](std::string_view word) {
    word = alias_words::trim_edges(word, ORGANIZATION_WORD_EDGES);
    if (word.empty()) return;
    std::string folded = core::fold(word);
    // Words that fold to nothing or to "and" are left out of the list, so they never appear in a
    // joined form.
    if (!folded.empty() && folded != "and") words.push_back(word);
  });
  return words;
}

std::vector<std::string_view> strip_trailing_legal_words(std::span<const std::string_view> words,
                                                         bool also_keywords) {
  std::vector<std::string_view> kept(words.begin(), words.end());
  // Stops at two words so the first word always stays: 'Inc Corp' would keep 'Inc' if both are
  // legal suffixes.
  while (kept.size() >= 2) {
    std::string last = core::fold(kept.back());
    if (!is_legal_suffix(last) && !(also_keywords && is_organization_keyword(last))) break;
    kept.pop_back();
  }
  return kept;
}

void offer_organization_alias(OrganizationForms& accepted, std::string_view value_fold,
                              std::string candidate) {
  std::string_view trimmed = core::trim_white_space(candidate);
  std::string folded = core::fold(trimmed);
  // Forms equal to the whole value, or with fewer than three alphanumeric characters counted, add
  // nothing.
  if (folded == value_fold || count_alphanumeric_chars(folded, 3) < 3) return;
  if (folded.find(' ') == std::string::npos) {
    if (is_generic_organization_word(folded)) return;
    // A single three-character word needs a capital as written, so 'NHM' passes and 'nhm' does
    // not.
    if (core::scalar_count(folded) == 3 && !has_uppercase_char(trimmed)) return;
  }
  bool has_telling_word = false;
  // A form made only of generic organization words is refused.
  core::for_each_white_space_word(folded, [&](std::string_view word) {
    has_telling_word = has_telling_word || !is_generic_organization_word(word);
  });
  if (!has_telling_word) return;
  // A linear search is enough, since one name yields at most five offers.
  if (std::find(accepted.folds.begin(), accepted.folds.end(), folded) != accepted.folds.end())
    return;
  accepted.folds.push_back(std::move(folded));
  // The form keeps the trimmed candidate's spelling, and its fold sits at the same index in folds.
  accepted.forms.emplace_back(trimmed);
}

void offer_joined_organization_form(OrganizationForms& accepted, std::string_view value_fold,
                                    std::span<const std::string_view> words) {
  if (words.empty()) return;
  offer_organization_alias(accepted, value_fold, alias_words::join(words));
  // "the" is dropped only when at least one other word remains.
  if (words.size() >= 2 && core::fold(words.front()) == "the")
    offer_organization_alias(accepted, value_fold, alias_words::join(words.subspan(1)));
}

std::vector<std::string> organization_name_forms(std::string_view name) {
  // Forms are compared against the fold of the whole name, so the name itself is never returned.
  return organization_forms_of(name, core::fold(name)).forms;
}

std::vector<GeneratedAlias> generate_organization_aliases(const SampledFolds& field) {
  AliasCandidates candidates(field, ConflictVariant::PrefixAndWord);
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field.fold(i).empty()) continue;
    OrganizationForms accepted = organization_forms_of(field.value(i).value, field.fold(i));
    for (std::size_t k = 0; k < accepted.forms.size(); ++k)
      candidates.offer_folded(i, std::move(accepted.forms[k]), accepted.folds[k]);
  }
  return std::move(candidates).keep_unambiguous();
}

std::vector<GeneratedAlias> generate_organization_aliases(std::span<const ValueCount> values) {
  return generate_organization_aliases(SampledFolds(values));
}

}  // namespace korrimel::catalog
