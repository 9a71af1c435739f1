/*
 * Turns lists of value priors plus settings into a PriorContext. build_prior_context rejects a
 * non-finite or negative margin or boost before applying the settings. The merge functions put the
 * stored priors first and the call's priors after them. A merged list that is empty yields no
 * context at all rather than an error. The unchecked merge skips validation, and
 * prior_context_from_priors keeps default settings.
 */
#include "korrimel/core/pipeline/prior_context.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "korrimel/core/config/settings.h"

namespace korrimel::core {

namespace {

// The list under the settings, unchecked: both window years give the window from the smaller to
// the larger and drop context_year; otherwise context_year alone; a lone start or end year is
// dropped.
PriorContext apply_prior_settings(std::vector<ValuePrior> priors, const PriorSettings& settings) {
  PriorContext context;
  context.priors = std::move(priors);
  // applied starts from defaults, so only the window, margin and boost set below carry over from
  // settings.
  PriorSettings& applied = context.settings;
  if (settings.context_start_year && settings.context_end_year) {
    applied.context_start_year = std::min(*settings.context_start_year, *settings.context_end_year);
    applied.context_end_year = std::max(*settings.context_start_year, *settings.context_end_year);
  } else if (settings.context_year) {
    applied.context_year = settings.context_year;
  }
  // Copied as given; only build_prior_context checks these two values.
  applied.raw_score_margin = settings.raw_score_margin;
  applied.max_raw_score_boost = settings.max_raw_score_boost;
  return context;
}

}  // namespace

// The margin is checked before the boost, so when both are invalid the error names
// raw_score_margin. The window years are not checked.
std::expected<PriorContext, SettingError> build_prior_context(std::vector<ValuePrior> priors,
                                                              const PriorSettings& settings) {
  using enum SettingError::Rule;
  if (!is_finite_non_negative(settings.raw_score_margin))
    return std::unexpected(SettingError{FiniteNonNegative, "raw_score_margin"});
  if (!is_finite_non_negative(settings.max_raw_score_boost))
    return std::unexpected(SettingError{FiniteNonNegative, "max_raw_score_boost"});
  return apply_prior_settings(std::move(priors), settings);
}

namespace {

std::vector<ValuePrior> stored_then_call(const PriorContext* stored,
                                         std::vector<ValuePrior> call_priors) {
  std::vector<ValuePrior> merged;
  // The stored priors are copied, because stored is const, and they come first in the merged list.
  if (stored != nullptr) merged = stored->priors;
  merged.insert(merged.end(), std::make_move_iterator(call_priors.begin()),
                std::make_move_iterator(call_priors.end()));
  return merged;
}

}  // namespace

std::expected<std::optional<PriorContext>, SettingError> merge_prior_context(
    const PriorContext* stored, std::vector<ValuePrior> call_priors,
    const PriorSettings& settings) {
  std::vector<ValuePrior> merged = stored_then_call(stored, std::move(call_priors));
  // An empty merged list returns success with no context, and the settings are not validated in
  // that case. For example, a negative margin with no priors is not an error.
  if (merged.empty()) return std::optional<PriorContext>{};
  auto context = build_prior_context(std::move(merged), settings);
  if (!context) return std::unexpected(context.error());
  return std::optional<PriorContext>(std::move(*context));
}

std::optional<PriorContext> merge_prior_context_unchecked(const PriorContext* stored,
                                                          const PriorContext& call) {
  // The call's priors are copied from the const reference, and the call's settings are applied
  // again, which reorders a reversed window the same way as before.
  std::vector<ValuePrior> merged = stored_then_call(stored, call.priors);
  if (merged.empty()) return std::nullopt;
  return apply_prior_settings(std::move(merged), call.settings);
}

// The context keeps default-constructed settings, so it has no window, margin or boost beyond the
// defaults.
std::optional<PriorContext> prior_context_from_priors(std::vector<ValuePrior> priors) {
  if (priors.empty()) return std::nullopt;
  PriorContext context;
  context.priors = std::move(priors);
  return context;
}

}  // namespace korrimel::core
