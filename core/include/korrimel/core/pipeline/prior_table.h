// The value priors of a call in the form ranking reads them. A PriorTable is the folded value ->
// score table of one list of priors in one window of years; PreparedPriors put up to two tables
// (a list's leading and trailing parts) with the context's margin and boost, so that a caller who
// asks many times with the same stored priors builds their table once instead of per query (they
// go in ResolveOptions::prepared_priors); and RankingPriors is what ranking takes: no priors, a
// PriorContext (its table built when ranking first needs it), or prepared priors. Tables are
// immutable once built: any number of threads may read one.
#pragma once

#include <cstddef>
#include <cstdint>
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
std::optional<YearWindow> year_window(const PriorContext& context);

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

// The priors of a context whose list is not empty, prepared: the table of the list is the
// leading part's table overlaid by the trailing part's (a trailing prior comes later, so it wins
// for its fold). Either table may be absent for an empty part. Borrows the tables.
struct PreparedPriors {
  // As the context holds them; ranking neutralizes bad ones.
  double raw_score_margin = DEFAULT_RAW_SCORE_MARGIN;
  double max_raw_score_boost = DEFAULT_MAX_RAW_SCORE_BOOST;
  const PriorTable* leading = nullptr;
  const PriorTable* trailing = nullptr;
};

// The priors a query is ranked with. Borrows what it points to for the length of the call.
class RankingPriors {
 public:
  // Implicit on purpose: a context pointer (null for none) or prepared priors is passed as is.
  RankingPriors() = default;
  RankingPriors(std::nullptr_t) {}
  RankingPriors(const PriorContext* context) : context_(context) {}
  RankingPriors(const PreparedPriors* prepared) : prepared_(prepared) {}

  const PriorContext* context() const { return context_; }
  const PreparedPriors* prepared() const { return prepared_; }
  // Whether ranking has priors to apply: a context with a non-empty list, or prepared priors.
  bool any() const { return prepared_ != nullptr || (context_ && !context_->priors.empty()); }

 private:
  const PriorContext* context_ = nullptr;
  const PreparedPriors* prepared_ = nullptr;
};

}  // namespace korrimel::core
