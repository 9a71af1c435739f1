/*
 * Offers spelling variants of each value. Its folded words are looked up in a sorted table built
 * at compile time from both columns of US_UK_SPELLING_PAIRS, and, outside list cells, tested by
 * other_numeral_form for a number that can be written the other way. Every non-empty mix of the
 * swaps found gives one variant joined from the folded words. A variant is kept if it is new for
 * the value, differs from the value's fold and passes is_telling_alias_part, and AliasCandidates
 * then keeps the variants naming one value alone.
 */
#include "aliases/generators/spelling_variants.h"

#include <algorithm>
#include <string>
#include <utility>

#include "aliases/alias_candidate_map.h"
#include "aliases/alias_text_checks.h"
#include "aliases/alias_words.h"
#include "aliases/generators/numeral_variants.h"
#include "korrimel/core/normalize/fold.h"
#include "profile/list_columns.h"

namespace korrimel::catalog {
namespace {

constexpr std::size_t MAX_WORDS = 10;
constexpr std::size_t MAX_SWAPPABLE_WORDS = 4;
constexpr std::size_t MIN_VARIANT_ALPHANUMERICS = 4;

// One lookup row: a spelling and its counterpart.
struct SpellingLookup {
  std::string_view form;
  std::string_view other;
};

// Both forms of every row, sorted by form. No form stands in two rows, so the row a binary
// search finds is the first row holding the form.
consteval std::array<SpellingLookup, 2 * US_UK_SPELLING_PAIRS.size()> build_spelling_lookup() {
  // Two rows per pair, 98 rows for the 49 pairs.
  std::array<SpellingLookup, 2 * US_UK_SPELLING_PAIRS.size()> lookup{};
  std::size_t n = 0;
  for (const SpellingPair& pair : US_UK_SPELLING_PAIRS) {
    lookup[n++] = {pair.american, pair.british};
    lookup[n++] = {pair.british, pair.american};
  }
  std::sort(lookup.begin(), lookup.end(),
            [](const SpellingLookup& a, const SpellingLookup& b) { return a.form < b.form; });
  for (std::size_t i = 1; i < lookup.size(); ++i)
    if (lookup[i].form == lookup[i - 1].form) throw "a spelling stands in two rows";
  return lookup;
}

constexpr auto SPELLING_LOOKUP = build_spelling_lookup();

}  // namespace

std::optional<std::string_view> other_spelling(std::string_view folded_word) {
  // lower_bound gives the first row whose form is not less than the word; it is a match only when
  // equal.
  auto it = std::lower_bound(
      SPELLING_LOOKUP.begin(), SPELLING_LOOKUP.end(), folded_word,
      [](const SpellingLookup& entry, std::string_view word) { return entry.form < word; });
  if (it == SPELLING_LOOKUP.end() || it->form != folded_word) return std::nullopt;
  return it->other;
}

std::vector<GeneratedAlias> generate_spelling_variant_aliases(
    const SampledFolds& field, std::optional<std::string_view> list_separator) {
  AliasCandidates candidates(field, ConflictVariant::PrefixAndWord);
  // These buffers are reused across values and cleared for each one.
  std::vector<std::string_view> words;
  std::vector<std::pair<std::size_t, std::string_view>> swaps;  // (word position, replacement)
  std::vector<std::string> numerals;  // the numbers written the other way, for swaps to view
  std::vector<std::string> accepted_folds;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const std::string& value_fold = field.fold(i);
    if (value_fold.empty()) continue;
    words.clear();
    alias_words::for_each_folded_word(value_fold, [&](std::string_view w) { words.push_back(w); });
    // A value of more than ten words is skipped.
    if (words.size() > MAX_WORDS) continue;
    swaps.clear();
    numerals.clear();
    // Reserving one slot per word means the numerals vector never reallocates, so the views into
    // it held by swaps stay valid.
    numerals.reserve(words.size());
    // A list cell's words run across several names: a number there belongs to one of them.
    const bool names_numbers =
        !list_separator || list_cell_elements(field.value(i).value, *list_separator) == 0;
    // A word with another spelling is not also tried as a numeral, so each word gives at most one
    // swap.
    for (std::size_t k = 0; k < words.size(); ++k)
      if (auto other = other_spelling(words[k]))
        swaps.emplace_back(k, *other);
      else if (auto numeral = names_numbers ? other_numeral_form(field.value(i).value, words, k)
                                            : std::nullopt)
        swaps.emplace_back(k, numerals.emplace_back(std::move(*numeral)));
    // More than four swaps would mean more than fifteen mixes, so the value is skipped.
    if (swaps.empty() || swaps.size() > MAX_SWAPPABLE_WORDS) continue;

    accepted_folds.clear();
    std::vector<std::string_view> variant_words;
    // Bit j of the mask chooses swap j: with swaps at words 0 and 2, mask 1 swaps word 0, mask 2
    // word 2 and mask 3 both.
    for (unsigned mask = 1; mask < (1u << swaps.size()); ++mask) {
      // Each mask starts again from the original words.
      variant_words = words;
      for (std::size_t j = 0; j < swaps.size(); ++j)
        if (mask & (1u << j)) variant_words[swaps[j].first] = swaps[j].second;
      std::string variant = alias_words::join(variant_words);
      std::string variant_fold = core::fold(variant);
      // The variant is folded again before these checks rather than assumed to be folded already;
      // is_telling_alias_part gets four as its minimum.
      if (variant_fold.empty() || variant_fold == value_fold ||
          !is_telling_alias_part(variant, variant_fold, MIN_VARIANT_ALPHANUMERICS) ||
          std::find(accepted_folds.begin(), accepted_folds.end(), variant_fold) !=
              accepted_folds.end())
        continue;
      candidates.offer_folded(i, std::move(variant), variant_fold);
      // Recorded per value, so two masks that give the same fold offer it only once.
      accepted_folds.push_back(std::move(variant_fold));
    }
  }
  return std::move(candidates).keep_unambiguous();
}

std::vector<GeneratedAlias> generate_spelling_variant_aliases(
    std::span<const ValueCount> values, std::optional<std::string_view> list_separator) {
  // Builds the sampled folds from the raw counts and defers to the overload above.
  return generate_spelling_variant_aliases(SampledFolds(values), list_separator);
}

}  // namespace korrimel::catalog
