/*
 * Looks up the other words of the synonym groups holding a folded status value and offers them as
 * aliases of a field's values. The lookup folds the value once and checks its shape. It then scans
 * each group whose stored members include the fold, keeping members whose own fold differs from
 * the value's, that pass the length and shape checks, and that no earlier group already gave. The
 * generator runs every sampled fold through that lookup into one AliasCandidates set, which keeps
 * only unambiguous aliases at the end.
 */
#include "aliases/generators/status_synonyms.h"

#include <algorithm>

#include "aliases/alias_candidate_map.h"
#include "aliases/alias_text_checks.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/field_names.h"
#include "profile/value_kinds.h"

namespace korrimel::catalog {
namespace {

constexpr std::size_t MAX_STATUS_WORDS = 3;
constexpr std::size_t MIN_STATUS_LETTERS = 4;

// Synonyms of a value whose fold is `folded`; views into the table.
std::vector<std::string_view> status_synonyms_of_fold(std::string_view folded) {
  std::vector<std::string_view> synonyms;
  // Testing the shape first skips the table scan for values no group can hold, such as anything
  // with a digit or fewer than four letters.
  if (folded.empty() || !is_status_word_shape(folded)) return synonyms;
  // taken holds member folds, so two members folding alike, or one word met in two groups, give
  // one synonym.
  std::vector<std::string> taken;
  for (std::span<const std::string_view> group : STATUS_SYNONYM_GROUPS) {
    if (std::find(group.begin(), group.end(), folded) == group.end()) continue;
    for (std::string_view member : group) {
      std::string member_fold = core::fold(member);
      if (member_fold.empty() || member_fold == folded) continue;
      // Members face the same shape rule as values, so a member that reads as short, boolean,
      // numeric or temporal is never offered even when its group matches.
      if (!has_min_normalized_chars(member) || !is_status_word_shape(member_fold)) continue;
      if (std::find(taken.begin(), taken.end(), member_fold) != taken.end()) continue;
      taken.push_back(std::move(member_fold));
      synonyms.push_back(member);
    }
  }
  return synonyms;
}

}  // namespace

bool is_status_word_shape(std::string_view text) {
  std::size_t words = 0;
  bool ascii_letters_only = true;
  core::for_each_white_space_word(text, [&](std::string_view word) {
    ++words;
    for (char c : word) ascii_letters_only = ascii_letters_only && core::is_ascii_alpha(c);
  });
  // Example: 'in progress' is two words of ASCII letters and passes; 'v2' fails on the digit, and
  // any four-word text fails the count.
  if (words < 1 || words > MAX_STATUS_WORDS || !ascii_letters_only) return false;
  if (count_alphanumeric_chars(text, MIN_STATUS_LETTERS) < MIN_STATUS_LETTERS) return false;
  return !is_boolean_like(text) && !is_numeric_like(text) && !is_temporal_like(text);
}

std::vector<std::string_view> status_synonyms(std::string_view value) {
  return status_synonyms_of_fold(core::fold(value));
}

std::vector<GeneratedAlias> generate_status_aliases(const SampledFolds& field) {
  AliasCandidates candidates(field, ConflictVariant::Plain);
  // Each index is looked up on its own, so values sharing a fold offer the same synonyms under
  // separate indices.
  for (std::size_t i = 0; i < field.size(); ++i)
    for (std::string_view synonym : status_synonyms_of_fold(field.fold(i)))
      candidates.offer(i, std::string(synonym));
  return std::move(candidates).keep_unambiguous();
}

std::vector<GeneratedAlias> generate_status_aliases(std::span<const ValueCount> values) {
  return generate_status_aliases(SampledFolds(values));
}

}  // namespace korrimel::catalog
