// PriorTable: the folded value -> score table of one list of priors in one window of years, the
// form ranking reads priors in. A caller who asks many times with the same stored priors builds
// their table once instead of per query (see priors_in_force.h). Tables are immutable once built:
// any number of threads may read one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/hash.h"
#include "korrimel/core/pipeline/request.h"

namespace korrimel::core {

// The years a query is about, from the smaller to the larger.
struct YearWindow {
  std::int32_t start = 0;
  std::int32_t end = 0;

  friend bool operator==(const YearWindow&, const YearWindow&) = default;
};

// Both window years give [smaller, larger]; else context_year gives [year, year]; else none.
std::optional<YearWindow> year_window(const PriorSettings& settings);

// Whether any prior carries a validity year, so that its table depends on the window.
bool has_dated_prior(const std::vector<ValuePrior>& priors);

class PriorTable {
 public:
  PriorTable() = default;
  // For each prior in order that applies in the window (undated ones always; dated ones only
  // when the window overlaps their span, a missing bound open) with a clamped score above 0 (a
  // non-finite score counting as 0) and a non-empty fold: fold -> score, a later prior replacing
  // an earlier one.
  PriorTable(const std::vector<ValuePrior>& priors, const std::optional<YearWindow>& window);

  bool empty() const { return scores_.empty(); }
  // The score of a folded value; null when the table has none.
  const double* find(std::string_view folded) const;

 private:
  HashMap<std::string, double> scores_;
};

// A table borrowed from whoever keeps it, for as long as it lives: no count is kept, so copies
// cost what a pointer costs. A table made for one call alone is held by an owning pointer instead.
std::shared_ptr<const PriorTable> borrowed_prior_table(const PriorTable& table);

}  // namespace korrimel::core
