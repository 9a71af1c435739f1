#include "korrimel/catalog/input/priors.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "korrimel/catalog/text/decimal.h"
#include "korrimel/core/hash.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/pipeline/settings.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {

std::expected<core::PriorContext, std::string> build_prior_context(
    std::vector<core::ValuePrior> priors, const PriorCallSettings& call) {
  if (!core::is_finite_non_negative(call.raw_score_margin))
    return std::unexpected(core::finite_non_negative_message("raw_score_margin"));
  if (!core::is_finite_non_negative(call.max_raw_score_boost))
    return std::unexpected(core::finite_non_negative_message("max_raw_score_boost"));
  core::PriorContext context;
  context.priors = std::move(priors);
  if (call.context_start_year && call.context_end_year) {
    context.context_start_year = std::min(*call.context_start_year, *call.context_end_year);
    context.context_end_year = std::max(*call.context_start_year, *call.context_end_year);
  } else if (call.context_year) {
    context.context_year = call.context_year;
  }
  context.raw_score_margin = call.raw_score_margin;
  context.max_raw_score_boost = call.max_raw_score_boost;
  return context;
}

std::expected<std::optional<core::PriorContext>, std::string> merge_prior_context(
    const std::optional<core::PriorContext>& stored, std::vector<core::ValuePrior> call_priors,
    const PriorCallSettings& call) {
  std::vector<core::ValuePrior> merged;
  if (stored) merged = stored->priors;
  merged.insert(merged.end(), std::make_move_iterator(call_priors.begin()),
                std::make_move_iterator(call_priors.end()));
  if (merged.empty()) return std::optional<core::PriorContext>{};
  auto context = build_prior_context(std::move(merged), call);
  if (!context) return std::unexpected(std::move(context.error()));
  return std::optional<core::PriorContext>(std::move(*context));
}

std::optional<core::PriorContext> prior_context_from_priors(std::vector<core::ValuePrior> priors) {
  if (priors.empty()) return std::nullopt;
  core::PriorContext context;
  context.priors = std::move(priors);
  return context;
}

std::vector<core::ValuePrior> priors_from_frequencies(
    const std::vector<std::pair<std::string, double>>& pairs) {
  struct Sum {
    std::string value;
    double total;
  };
  std::vector<Sum> sums;  // in order of first meeting
  core::HashMap<std::string, std::size_t> slot_of;
  for (const auto& [value, frequency] : pairs) {
    if (!(frequency > 0.0)) continue;
    std::string folded = core::fold(value);
    if (folded.empty()) continue;
    auto [it, inserted] = slot_of.try_emplace(std::move(folded), sums.size());
    if (inserted) {
      sums.push_back({value, frequency});
    } else {
      // Sums saturate like counts: two huge frequencies must not overflow to infinity.
      sums[it->second].total =
          std::min(sums[it->second].total + frequency, std::numeric_limits<double>::max());
    }
  }
  double largest = 0.0;
  for (const Sum& s : sums) largest = std::max(largest, s.total);
  std::vector<core::ValuePrior> priors;
  if (!(largest > 1.0)) return priors;
  const double log_largest = std::log(largest);
  for (Sum& s : sums) {
    if (!(s.total > 1.0)) continue;
    core::ValuePrior prior;
    prior.value = std::move(s.value);
    prior.score = std::min(std::log(s.total) / log_largest, 1.0);
    priors.push_back(std::move(prior));
  }
  return priors;
}

std::expected<double, std::string> check_numeric_value(double value) {
  if (!core::is_finite_non_negative(value))
    return std::unexpected(core::finite_non_negative_message("numeric prior/frequency value"));
  return value;
}

std::expected<std::optional<double>, std::string> parse_numeric_text(std::string_view text) {
  std::string_view trimmed = core::trim_white_space(text);
  if (trimmed.empty()) return std::optional<double>{};
  auto number = parse_decimal(trimmed);
  if (!number)
    return std::unexpected(std::string("numeric prior/frequency value must parse as a number"));
  auto checked = check_numeric_value(*number);
  if (!checked) return std::unexpected(std::move(checked.error()));
  return std::optional<double>(*checked);
}

}  // namespace korrimel::catalog
