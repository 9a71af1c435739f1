/*
 * Hands out prior tables for one field's stored priors and builds them only when first asked.
 * Undated priors get a single once-initialized table. Dated priors get a short list of per-window
 * tables, searched under a fork-aware lock.
 */
#include "resolve/stored_prior_tables.h"

namespace korrimel::catalog {

StoredPriorTables::StoredPriorTables(const std::vector<core::ValuePrior>* priors)
    : priors_(priors), dated_(priors != nullptr && core::has_dated_prior(*priors)) {}

std::shared_ptr<const core::PriorTable> StoredPriorTables::table(
    const std::optional<core::YearWindow>& window) const {
  // A null priors pointer builds its tables over this empty list instead of failing.
  static const std::vector<core::ValuePrior> none;
  const std::vector<core::ValuePrior>& priors = priors_ ? *priors_ : none;
  if (!dated_) {
    return core::borrowed_prior_table(undated_.get_or_init(
        [&] { return std::make_unique<core::PriorTable>(priors, std::nullopt); }));
  }
  {
    core::ForkSafeLock lock(mutex_);
    // A parent's thread may have been adding a window when this process was forked from it.
    if (lock.taken_over()) core::abandon(by_window_);
    for (const auto& [remembered, table] : by_window_)
      if (remembered == window) return core::borrowed_prior_table(*table);
    // When the list is full, the table is built after the lock is released and is owned only by
    // the returned pointer.
    if (by_window_.size() < REMEMBERED_WINDOWS) {
      by_window_.emplace_back(window, std::make_unique<core::PriorTable>(priors, window));
      return core::borrowed_prior_table(*by_window_.back().second);
    }
  }
  return std::make_shared<const core::PriorTable>(priors, window);
}

}  // namespace korrimel::catalog
