// StoredPriorTables: the prior table of one resolver field's stored priors, kept on the catalog
// object so that a call without priors of its own ranks with a ready table instead of folding
// every stored prior at every query. One table serves every call when no stored prior is dated;
// otherwise one table per window of years asked about, the first few windows remembered and any
// further one built for its call alone.
//
// Borrows the field's stored priors, which must outlive it and never change. Tables are built
// under the object's own lock on first need and never change afterwards: any number of threads may
// share one.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "korrimel/core/once_cell.h"
#include "korrimel/core/parallel/fork_safe_mutex.h"
#include "korrimel/core/parallel/thread_annotations.h"
#include "korrimel/core/pipeline/prior_table.h"
#include "korrimel/core/pipeline/request.h"

namespace korrimel::catalog {

class StoredPriorTables {
 public:
  // `priors` may be null: a field without stored priors.
  explicit StoredPriorTables(const std::vector<core::ValuePrior>* priors);
  StoredPriorTables(const StoredPriorTables&) = delete;
  StoredPriorTables& operator=(const StoredPriorTables&) = delete;

  // Whether the field has any stored prior.
  bool any() const { return priors_ != nullptr && !priors_->empty(); }

  // The table of the stored priors in the window: a remembered one, borrowed (this object must
  // outlive it); or, when the window is not remembered and no more can be, one built for the
  // caller alone and owned by the pointer.
  std::shared_ptr<const core::PriorTable> table(const std::optional<core::YearWindow>& window) const
      KORRIMEL_EXCLUDES(mutex_);

 private:
  // Windows remembered per dated field: a bound on what callers' years can make it hold.
  static constexpr std::size_t REMEMBERED_WINDOWS = 8;

  const std::vector<core::ValuePrior>* priors_;
  bool dated_;
  core::OnceCell<core::PriorTable> undated_;  // the one table when no prior is dated
  mutable core::ForkSafeMutex mutex_;
  mutable std::vector<std::pair<std::optional<core::YearWindow>, std::unique_ptr<core::PriorTable>>>
      by_window_ KORRIMEL_GUARDED_BY(mutex_);
};

}  // namespace korrimel::catalog
