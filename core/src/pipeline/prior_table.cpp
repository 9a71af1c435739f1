/*
 * Selects the priors that hold for a window of years and maps each prior's folded value to its
 * score, clamped to 0 through 1. year_window turns the settings into that window the same way the
 * context builder does. borrowed_prior_table wraps an existing table in a shared_ptr without
 * taking ownership of it.
 */
#include "korrimel/core/pipeline/prior_table.h"

#include <algorithm>
#include <cmath>

#include "korrimel/core/normalize/fold.h"

namespace korrimel::core {

namespace {

bool prior_applies(const ValuePrior& prior, const std::optional<YearWindow>& window) {
  // An undated prior always applies. A dated prior needs a window whose inclusive range overlaps
  // its own.
  if (!prior.valid_from_year && !prior.valid_to_year) return true;
  if (!window) return false;
  if (prior.valid_from_year && *prior.valid_from_year > window->end) return false;
  // For example, a prior valid 2010–2015 with window 2016–2020 is dropped, because 2015 < 2016. A
  // prior valid from 2018 onward applies.
  if (prior.valid_to_year && *prior.valid_to_year < window->start) return false;
  return true;
}

}  // namespace

std::optional<YearWindow> year_window(const PriorSettings& settings) {
  if (settings.context_start_year && settings.context_end_year) {
    const std::int32_t a = *settings.context_start_year;
    const std::int32_t b = *settings.context_end_year;
    return YearWindow{std::min(a, b), std::max(a, b)};
  }
  // A single year becomes the one-year window [y, y]. A lone start year or end year gives no
  // window.
  if (settings.context_year) return YearWindow{*settings.context_year, *settings.context_year};
  return std::nullopt;
}

bool has_dated_prior(const std::vector<ValuePrior>& priors) {
  return std::any_of(priors.begin(), priors.end(), [](const ValuePrior& p) {
    return p.valid_from_year.has_value() || p.valid_to_year.has_value();
  });
}

PriorTable::PriorTable(const std::vector<ValuePrior>& priors,
                       const std::optional<YearWindow>& window) {
  for (const ValuePrior& prior : priors) {
    if (!prior_applies(prior, window)) continue;
    // NaN or infinity becomes 0. For example, 1.7 clamps to 1.0 and -0.2 clamps to 0, and the next
    // line skips any score of 0.
    const double score = std::isfinite(prior.score) ? std::clamp(prior.score, 0.0, 1.0) : 0.0;
    if (!(score > 0.0)) continue;
    std::string folded = fold(prior.value);
    // When several priors fold to the same value, the later one replaces the earlier. A value
    // whose fold is empty is skipped.
    if (!folded.empty()) scores_.insert_or_assign(std::move(folded), score);
  }
}

// The returned pointer stays valid only while the table lives unchanged.
const double* PriorTable::find(std::string_view folded) const {
  const auto found = scores_.find(folded);
  return found == scores_.end() ? nullptr : &found->second;
}

// The caller must keep the table alive longer than every copy of the returned pointer.
std::shared_ptr<const PriorTable> borrowed_prior_table(const PriorTable& table) {
  // The aliasing form with an empty owner: points at the table, owns and counts nothing.
  return std::shared_ptr<const PriorTable>(std::shared_ptr<const PriorTable>(), &table);
}

}  // namespace korrimel::core
