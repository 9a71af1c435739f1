// SampledFolds: the folds of one field's sampled values, built once per field and shared by every
// alias generator that runs over that field, with the indexes that answer the conflict tests of
// the shared ambiguity rule without scanning every fold for every candidate.
//
// The object borrows the value list it was built from: the list must outlive it and stay
// unchanged. It is immutable after construction, so any number of threads may read it at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// Which conflict tests a generator applies besides "two values with different folds offer the
// same folded alias", which every variant applies:
//   PairOnly      - nothing else;
//   Plain         - another sampled fold equals the alias fold;
//   Prefix        - that, or another sampled fold begins with the alias fold and a space;
//   PrefixAndWord - those, or a one-word alias fold is a word of another sampled fold.
// "Another" fold is any sampled fold other than the offering value's own.
enum class ConflictVariant : std::uint8_t { PairOnly, Plain, Prefix, PrefixAndWord };

class SampledFolds {
 public:
  explicit SampledFolds(std::span<const ValueCount> values);

  // Views into the folds would dangle if the fold list were copied, so it is move-only.
  SampledFolds(const SampledFolds&) = delete;
  SampledFolds& operator=(const SampledFolds&) = delete;
  SampledFolds(SampledFolds&&) = default;
  SampledFolds& operator=(SampledFolds&&) = default;

  std::size_t size() const { return values_.size(); }
  std::span<const ValueCount> values() const { return values_; }
  const ValueCount& value(std::size_t index) const { return values_[index]; }
  // The fold of value(index); empty when the value folds to nothing.
  const std::string& fold(std::size_t index) const { return folds_[index]; }

  // The distinct non-empty folds in ascending byte order.
  std::span<const std::string_view> distinct_folds() const { return sorted_folds_; }

  // Some sampled value folds to `fold`.
  bool contains(std::string_view fold) const;
  // Some sampled fold other than value_fold begins with alias_fold followed by one space.
  bool other_fold_starts_with(std::string_view alias_fold, std::string_view value_fold) const;
  // alias_fold is one word and a word of some sampled fold other than value_fold.
  bool other_fold_has_word(std::string_view alias_fold, std::string_view value_fold) const;

  // The conflict flag of the variant for an alias fold offered by a value with fold value_fold.
  bool conflicts(ConflictVariant variant, std::string_view alias_fold,
                 std::string_view value_fold) const;

 private:
  std::span<const ValueCount> values_;
  std::vector<std::string> folds_;              // parallel to values_
  std::vector<std::string_view> sorted_folds_;  // views into folds_
  // Word of a distinct fold -> number of distinct folds holding it; keys view into folds_.
  std::unordered_map<std::string_view, std::uint32_t> folds_per_word_;
};

// The words of a folded text: its parts between single spaces.
bool folded_text_has_word(std::string_view folded, std::string_view word);

}  // namespace korrimel::catalog
