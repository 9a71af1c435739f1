/*
 * Strips a lead-in of location type words ending in "of" from a value and offers the rest as an
 * alias. location_name_after_prefix reads at most six words of the trimmed value and steps past an
 * optional leading "the" to the first "of". It then cuts the written text just after that word.
 * generate_location_prefix_aliases offers each result under the prefix-and-word conflict variant
 * and keeps the unambiguous ones.
 */
#include "aliases/generators/location_prefix_aliases.h"

#include <array>

#include "aliases/alias_candidate_map.h"
#include "aliases/alias_text_checks.h"
#include "aliases/generators/version_tokens.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/field_names.h"
#include "text/word_set.h"

namespace korrimel::catalog {
namespace {

constexpr WordSet LOCATION_TYPE_WORD_SET{LOCATION_TYPE_WORDS};

// A lead-in has at most four words, so no "of" further in than a leading "the", four lead-in
// words and the "of" itself is ever looked at.
constexpr std::size_t MAX_LEAD_IN_WORDS = 4;
constexpr std::size_t WORDS_LOOKED_AT = 1 + MAX_LEAD_IN_WORDS + 1;

}  // namespace

bool is_location_type_word(std::string_view word) { return LOCATION_TYPE_WORD_SET.contains(word); }

std::optional<std::string> location_name_after_prefix(std::string_view value,
                                                      std::string_view value_fold) {
  // Cheap refusal: a value with a word folding to "of" has "of" among the words of its fold.
  if (!folded_text_has_word(value_fold, "of")) return std::nullopt;
  const std::string_view trimmed = core::trim_white_space(value);
  std::array<std::string_view, WORDS_LOOKED_AT> words;
  std::size_t word_count = 0;
  std::size_t total_words = 0;
  core::for_each_white_space_word(trimmed, [&](std::string_view word) {
    // Only the first six words are stored, but every word is counted so the three-word minimum
    // sees the whole value.
    if (word_count < words.size()) words[word_count++] = word;
    ++total_words;
  });
  // One lead-in word, "of" and one name word is the shortest accepted shape, as in 'City of
  // Chicago'.
  if (total_words < 3) return std::nullopt;

  const std::size_t start = core::fold(words[0]) == "the" ? 1 : 0;
  std::size_t of_at = start;
  bool has_type_word = false;
  for (;; ++of_at) {
    // The stored words ran out before any "of" was found.
    if (of_at == word_count) return std::nullopt;
    const std::string word = core::fold(words[of_at]);
    if (word == "of") break;
    // Four lead-in words are already behind and this word is not "of", so the lead-in would be
    // five words long.
    if (of_at - start == MAX_LEAD_IN_WORDS) return std::nullopt;
    const bool type_word = is_location_type_word(word);
    if (!type_word && word != "metropolitan" && word != "and") return std::nullopt;
    has_type_word = has_type_word || type_word;
  }
  // An "of" right at the start, or a lead-in made only of "and" and "metropolitan" ('Metropolitan
  // of X'), gives nothing.
  if (of_at == start || !has_type_word) return std::nullopt;

  // The offset just past "of" inside trimmed, since every word view points into it; the name keeps
  // its written spelling.
  const std::size_t rest_at = words[of_at].data() + words[of_at].size() - trimmed.data();
  auto name = trim_delimiters(trimmed.substr(rest_at));
  if (!name) return std::nullopt;
  const std::string name_fold = core::fold(*name);
  // The name must differ from the whole value's fold and have at least two characters after
  // folding.
  if (name_fold.empty() || name_fold == value_fold || core::scalar_count(name_fold) < 2 ||
      !is_usable_alias_text(*name))
    return std::nullopt;
  return name;
}

std::vector<GeneratedAlias> generate_location_prefix_aliases(const SampledFolds& field) {
  AliasCandidates candidates(field, ConflictVariant::PrefixAndWord);
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field.fold(i).empty()) continue;
    if (auto name = location_name_after_prefix(field.value(i).value, field.fold(i)))
      candidates.offer(i, std::move(*name));
  }
  return std::move(candidates).keep_unambiguous();
}

std::vector<GeneratedAlias> generate_location_prefix_aliases(std::span<const ValueCount> values) {
  return generate_location_prefix_aliases(SampledFolds(values));
}

}  // namespace korrimel::catalog
