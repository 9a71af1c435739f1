/*
 * Shared helpers for catalog sources: one turns value counts into their texts, and the other takes
 * a bounded value sample along with its distinct totals.
 */
#include "source/catalog_source.h"

#include <cstddef>
#include <limits>

namespace korrimel::catalog {

CatalogResult<std::vector<std::string>> value_texts(CatalogResult<std::vector<ValueCount>> counts) {
  if (!counts) return std::unexpected(std::move(counts.error()));
  std::vector<std::string> values;
  values.reserve(counts->size());
  // Moves each text out of the counts, which are taken by value, and keeps the value_counts order.
  for (ValueCount& entry : *counts) values.push_back(std::move(entry.value));
  return values;
}

CatalogResult<ValueSample> sample_value_counts(const CatalogSource& source, std::string_view table,
                                               std::string_view column, std::size_t limit) {
  // One entry past the limit tells whether the column holds more values than were asked for.
  const std::size_t probe = limit == std::numeric_limits<std::size_t>::max() ? limit : limit + 1;
  auto counts = source.value_counts(table, column, probe);
  if (!counts) return std::unexpected(std::move(counts.error()));

  ValueSample sample;
  sample.sample_limit = limit;
  sample.values = std::move(*counts);
  // Receiving at most `limit` values means the column holds no more, so both distinct counts are
  // that size and distinct_count is never asked.
  if (sample.values.size() <= limit) {
    sample.total_distinct_values = sample.values.size();
    sample.sampled_distinct_values = sample.values.size();
    sample.truncated = false;
    return sample;
  }
  // With a limit of 3 the probe asks for 4; when 4 come back, the last is dropped and
  // distinct_count decides.
  sample.values.erase(sample.values.begin() + static_cast<std::ptrdiff_t>(limit),
                      sample.values.end());
  sample.sampled_distinct_values = limit;
  auto distinct = source.distinct_count(table, column);
  if (!distinct) return std::unexpected(std::move(distinct.error()));
  sample.total_distinct_values = *distinct;
  // Truncated when the source cannot tell the total or the total exceeds the limit, for example a
  // total of 4 against a limit of 3.
  sample.truncated = !distinct->has_value() || **distinct > limit;
  return sample;
}

}  // namespace korrimel::catalog
