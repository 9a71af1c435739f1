/*
 * Measures value lengths two ways, as a mean over distinct values and as a row-weighted middle,
 * and uses both to judge long text and outliers. middle_value_length picks the column's list
 * separator once, measures each value with value_length (per element in a list cell), and hands
 * row-weighted figures to middle_of. LengthOutliers computes both lengths once at construction and
 * keeps only the limits and the separator for later contains calls.
 */
#include "profile/long_values.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/list_columns.h"

namespace korrimel::catalog {
namespace {

// Reads the mean that FieldStats already holds instead of recomputing it from the sample.
bool has_long_mean(const FieldStats& stats, const CatalogBuildConfig& config) {
  return is_long_text_length({stats.avg_chars, stats.avg_tokens}, config);
}

// A length figure of one value and the rows that hold the value.
struct RowFigure {
  double figure = 0.0;
  double rows = 0.0;
};

// The figure at the middle of the rows of `figures`, reordered: the least figure that more than
// half of the rows do not exceed.
double middle_of(std::vector<RowFigure>& figures) {
  if (figures.empty()) return 0.0;
  std::sort(figures.begin(), figures.end(),
            [](const RowFigure& a, const RowFigure& b) { return a.figure < b.figure; });
  double total = 0.0;
  for (const RowFigure& f : figures) total += f.rows;
  double below = 0.0;
  // Figures 2 (1 row), 5 (1 row) and 9 (3 rows) give a total of 5. Running sums are 1, 2, 5, and
  // 2*5 > 5 first holds at 9, so the middle is 9.
  for (const RowFigure& f : figures) {
    below += f.rows;
    if (2.0 * below > total) return f.figure;
  }
  // With positive row counts the loop always returns first: the last running sum equals the total.
  return figures.back().figure;
}

}  // namespace

std::uint64_t value_word_count(std::string_view folded) {
  // Only spaces are counted: '' gives 1 and 'new york' gives 2.
  return 1 + static_cast<std::uint64_t>(std::count(folded.begin(), folded.end(), ' '));
}

void LengthTally::add(std::uint64_t scalars, std::string_view folded) {
  ++values;
  chars += scalars;
  words += value_word_count(folded);
}

ValueLength LengthTally::mean() const {
  // Guards the division, so no values means zero length.
  if (values == 0) return {};
  const auto n = static_cast<double>(values);
  return {static_cast<double>(chars) / n, static_cast<double>(words) / n};
}

ValueLength value_length(std::string_view value, std::optional<std::string_view> separator) {
  const std::string_view t = core::trim_white_space(value);
  const auto chars = static_cast<double>(core::scalar_count(t));
  const auto words = static_cast<double>(value_word_count(core::fold(t)));
  // Without a column separator, or when the value does not list at it, the value is measured
  // whole.
  const std::size_t elements = separator ? list_cell_elements(t, *separator) : 0;
  if (elements == 0) return {chars, words};
  const auto n = static_cast<double>(elements);
  // 'aa bb; cc dd' at ';' is 12 scalars over 2 elements, giving 6 chars per element.
  return {chars / n, words / n};
}

ValueLength middle_value_length(std::span<const ValueCount> values) {
  // The separator is chosen once from all values, so every cell is split the same way.
  const std::optional<std::string_view> separator = list_separator(values);
  std::vector<RowFigure> chars;
  std::vector<RowFigure> words;
  for (const ValueCount& entry : values) {
    // Blank values add no figure, so a column of blanks gets zero from middle_of.
    if (core::trim_white_space(entry.value).empty()) continue;
    const ValueLength length = value_length(entry.value, separator);
    // A value counted on no row still counts once, so that no value is weightless.
    const auto rows = static_cast<double>(std::max<std::uint64_t>(entry.count, 1));
    chars.push_back({length.chars, rows});
    words.push_back({length.words, rows});
  }
  return {middle_of(chars), middle_of(words)};
}

bool is_long_text_length(ValueLength length, const CatalogBuildConfig& config) {
  // Either limit alone suffices, and only strictly past it: a length equal to the limit is short.
  return length.chars > config.max_avg_chars || length.words > config.max_avg_tokens;
}

bool has_long_text_values(const FieldStats& stats, std::span<const ValueCount> values,
                          const CatalogBuildConfig& config) {
  // The stored mean is tested first; the sample is measured only when that mean is long.
  return stats.sampled_distinct_values >= 1 && has_long_mean(stats, config) &&
         is_long_text_length(middle_value_length(values), config);
}

ValueLength mean_value_length(std::span<const ValueCount> values) {
  LengthTally tally;
  for (const ValueCount& entry : values) {
    const std::string_view t = core::trim_white_space(entry.value);
    // Each distinct value counts once here, unlike the row-weighted middle.
    if (!t.empty()) tally.add(core::scalar_count(t), core::fold(t));
  }
  return tally.mean();
}

LengthOutliers::LengthOutliers(std::span<const ValueCount> values, const CatalogBuildConfig& config)
    : max_chars_(config.max_avg_chars), max_words_(config.max_avg_tokens) {
  // When the mean is short, no cell is an outlier and any_ stays false.
  if (!is_long_text_length(mean_value_length(values), config)) return;
  // Outliers exist only when the mean is long but the middle is short, as with a few very long
  // cells among many short names.
  any_ = !is_long_text_length(middle_value_length(values), config);
  // The separator views a literal in LIST_SEPARATORS, not the values, so nothing refers back to
  // `values`.
  if (any_) separator_ = list_separator(values);
}

bool LengthOutliers::contains(std::string_view value) const {
  if (!any_ || core::trim_white_space(value).empty()) return false;
  const ValueLength length = value_length(value, separator_);
  // Each value is judged by its own length (per element in a list cell) against the same limits as
  // the averages.
  return length.chars > max_chars_ || length.words > max_words_;
}

std::vector<ValueCount> LengthOutliers::without(std::vector<ValueCount> values) const {
  if (!any_) return values;
  // Erases from the by-value copy in place; the remaining entries keep their order.
  std::erase_if(values, [&](const ValueCount& entry) { return contains(entry.value); });
  return values;
}

}  // namespace korrimel::catalog
