// Long values: when a column's values make it long text, and which cells of a column of short
// values are too long to be among its values. The mean length (FieldStats avg_chars and
// avg_tokens) alone would let one very long cell make long text of a thousand short names, so a
// column is long text by its values only when the value of its middle row is long as well; the
// long cells of a column whose middle row is short are outliers a resolver leaves out. The middle
// is taken over rows, not distinct values: three statuses written on most rows are the column's
// values however many distinct long cells fill the other rows. In a list column a cell that lists
// names is as long as its elements are on average: five two-word names are no text. Pure.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// A length in Unicode scalar values and in words of the folded text (at least one).
struct ValueLength {
  double chars = 0.0;
  double words = 0.0;

  friend bool operator==(const ValueLength&, const ValueLength&) = default;
};

// The words of a non-blank value whose folded text is `folded`: one more than its spaces, and one
// where it folds to nothing, so that every non-blank value is at least a word long.
std::uint64_t value_word_count(std::string_view folded);

// The running sums of the lengths of non-blank values, each taken whole: their mean is what
// FieldStats reports as avg_chars and avg_tokens. The sums cannot wrap: they count the characters
// of values held in memory together.
struct LengthTally {
  std::uint64_t values = 0;
  std::uint64_t chars = 0;
  std::uint64_t words = 0;

  // Counts a trimmed, non-blank value of `scalars` Unicode scalar values whose fold is `folded`.
  void add(std::uint64_t scalars, std::string_view folded);

  // The mean length of the values counted; zero when there are none.
  ValueLength mean() const;
};

// The length of the trimmed, non-blank `value`: the value's own, or, when `separator` is the list
// separator of its column and the value lists names at it, the value's length divided by the
// number of names.
ValueLength value_length(std::string_view value, std::optional<std::string_view> separator);

// The middle length of the rows of the non-blank values (each value at its list_separator, if
// any, and counted on its count of rows, at least one): for characters and for words apart, the
// least length that more than half of the rows do not exceed. Zero when there are no values.
ValueLength middle_value_length(std::span<const ValueCount> values);

// Whether `length` is past max_avg_chars or max_avg_tokens.
bool is_long_text_length(ValueLength length, const CatalogBuildConfig& config);

// Whether the sampled values `values`, whose statistics are `stats`, make their column long text:
// at least one value, the mean length past the limits, and the middle length too.
bool has_long_text_values(const FieldStats& stats, std::span<const ValueCount> values,
                          const CatalogBuildConfig& config);

// The mean length of the distinct non-blank values, each taken whole (a LengthTally of them).
// Zero when there are no values.
ValueLength mean_value_length(std::span<const ValueCount> values);

// The cells too long for the other values of their column: where the mean length of `values` is
// past the limits while their middle length is not, each value whose own length is past them.
// Values of any other shape hold none. Holds no reference to `values`.
class LengthOutliers {
 public:
  LengthOutliers(std::span<const ValueCount> values, const CatalogBuildConfig& config);

  bool contains(std::string_view value) const;

  // `values` less the outliers, in their order.
  std::vector<ValueCount> without(std::vector<ValueCount> values) const;

 private:
  bool any_ = false;
  std::optional<std::string_view> separator_;
  double max_chars_ = 0.0;
  double max_words_ = 0.0;
};

}  // namespace korrimel::catalog
