// The priors a resolve call answers with: a resolver's stored priors, a call's own priors and the
// settings that say how they apply. Errors name the refused setting.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "korrimel/core/config/setting_error.h"
#include "korrimel/core/pipeline/request.h"

namespace korrimel::core {

// Validates the margin, then the boost (finite, not negative), then applies the settings.
std::expected<PriorContext, SettingError> build_prior_context(std::vector<ValuePrior> priors,
                                                              const PriorSettings& settings);

// The stored list (copied) followed by the call's, under the call's settings; an empty merge is no
// context and validates nothing. `stored` may be null.
std::expected<std::optional<PriorContext>, SettingError> merge_prior_context(
    const PriorContext* stored, std::vector<ValuePrior> call_priors, const PriorSettings& settings);

// The stored list followed by the call's, under the call's settings, unchecked; no context for an
// empty merge. `stored` may be null.
std::optional<PriorContext> merge_prior_context_unchecked(const PriorContext* stored,
                                                          const PriorContext& call);

// No context for an empty list; otherwise the list with no years, margin 0.5 and boost 0.75.
std::optional<PriorContext> prior_context_from_priors(std::vector<ValuePrior> priors);

}  // namespace korrimel::core
