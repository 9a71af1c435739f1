#include "aliases/sampled_folds.h"

#include <algorithm>

#include "aliases/alias_words.h"
#include "korrimel/core/normalize/fold.h"

namespace korrimel::catalog {

using alias_words::for_each_folded_word;

bool folded_text_has_word(std::string_view folded, std::string_view word) {
  bool found = false;
  for_each_folded_word(folded, [&](std::string_view w) { found = found || w == word; });
  return found;
}

SampledFolds::SampledFolds(std::span<const ValueCount> values) : values_(values) {
  folds_.reserve(values.size());
  for (const ValueCount& value : values) folds_.push_back(core::fold(value.value));

  sorted_folds_.reserve(folds_.size());
  for (const std::string& fold : folds_)
    if (!fold.empty()) sorted_folds_.push_back(fold);
  std::sort(sorted_folds_.begin(), sorted_folds_.end());
  sorted_folds_.erase(std::unique(sorted_folds_.begin(), sorted_folds_.end()), sorted_folds_.end());

  // Each distinct fold counts once per distinct word, however often the word repeats in it. The
  // repeats go by sorting, as one long cell may hold a great many words.
  std::vector<std::string_view> words;
  for (std::string_view fold : sorted_folds_) {
    words.clear();
    for_each_folded_word(fold, [&](std::string_view w) { words.push_back(w); });
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    for (std::string_view w : words) ++folds_per_word_[w];
  }
}

bool SampledFolds::contains(std::string_view fold) const {
  return std::binary_search(sorted_folds_.begin(), sorted_folds_.end(), fold);
}

bool SampledFolds::other_fold_starts_with(std::string_view alias_fold,
                                          std::string_view value_fold) const {
  std::string prefix;
  prefix.reserve(alias_fold.size() + 1);
  prefix.append(alias_fold).push_back(' ');
  // Folds that begin with the prefix are contiguous from its lower bound; the set holds
  // value_fold at most once, so at most two of them need a look.
  for (auto it =
           std::lower_bound(sorted_folds_.begin(), sorted_folds_.end(), std::string_view(prefix));
       it != sorted_folds_.end() && it->starts_with(prefix); ++it)
    if (*it != value_fold) return true;
  return false;
}

bool SampledFolds::other_fold_has_word(std::string_view alias_fold,
                                       std::string_view value_fold) const {
  if (alias_fold.empty() || alias_fold.find(' ') != std::string_view::npos) return false;
  auto it = folds_per_word_.find(alias_fold);
  if (it == folds_per_word_.end()) return false;
  std::uint32_t holders = it->second;
  if (contains(value_fold) && folded_text_has_word(value_fold, alias_fold)) --holders;
  return holders > 0;
}

bool SampledFolds::conflicts(ConflictVariant variant, std::string_view alias_fold,
                             std::string_view value_fold) const {
  if (variant == ConflictVariant::PairOnly) return false;
  if (alias_fold != value_fold && contains(alias_fold)) return true;
  if (variant == ConflictVariant::Plain) return false;
  if (other_fold_starts_with(alias_fold, value_fold)) return true;
  return variant == ConflictVariant::PrefixAndWord && other_fold_has_word(alias_fold, value_fold);
}

}  // namespace korrimel::catalog
