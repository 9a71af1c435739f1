// PriorsInForce: the priors one call ranks with, as ranking reads them (pipeline/ranking.h): none;
// a PriorContext, whose table ranking builds when it first needs one; or tables built beforehand
// under the call's settings, the table of a list's leading part overlaid by its trailing part's (a
// later prior wins its fold). The tabled form lets a caller who asks many times with the same
// stored priors build their table once: a catalog field's stored priors lead, the call's own
// trail. It borrows the context and shares or borrows its tables (see borrowed_prior_table), so
// copies are cheap; what it borrows must outlive it. Read-only: threads may share one.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "korrimel/core/pipeline/prior_table.h"
#include "korrimel/core/pipeline/request.h"

namespace korrimel::core {

class PriorsInForce {
 public:
  // Implicit on purpose: a context pointer (null for none) is passed as is.
  PriorsInForce() = default;
  PriorsInForce(std::nullptr_t) {}
  PriorsInForce(const PriorContext* context) : context_(context) {}
  // Either table may be null for an empty part. The margins are taken as the settings hold them:
  // ranking neutralizes bad ones.
  PriorsInForce(const PriorSettings& settings, std::shared_ptr<const PriorTable> leading,
                std::shared_ptr<const PriorTable> trailing)
      : tabled_(true),
        settings_(settings),
        leading_(std::move(leading)),
        trailing_(std::move(trailing)) {}

  // Whether ranking has priors to apply: a context with a non-empty list, or tables.
  bool any() const { return tabled_ || (context_ != nullptr && !context_->priors.empty()); }
  // The settings of the context, or those of the tables.
  const PriorSettings& settings() const { return context_ ? context_->settings : settings_; }
  // Null unless the priors are a context.
  const PriorContext* context() const { return context_; }
  // Null unless the priors are tabled and that part has a table.
  const std::shared_ptr<const PriorTable>& leading() const { return leading_; }
  const std::shared_ptr<const PriorTable>& trailing() const { return trailing_; }

 private:
  const PriorContext* context_ = nullptr;
  bool tabled_ = false;
  PriorSettings settings_;
  std::shared_ptr<const PriorTable> leading_;
  std::shared_ptr<const PriorTable> trailing_;
};

}  // namespace korrimel::core
