/*
 * Turns value frequencies into prior scores between 0 and 1, and checks and parses the numbers
 * behind them. Values are grouped by their folded form, their frequencies are summed, and each sum
 * is scaled by logarithm against the largest.
 */
#include "korrimel/catalog/input/priors.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "korrimel/core/config/settings.h"
#include "korrimel/core/hash.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "text/decimal.h"

namespace korrimel::catalog {
namespace {

// Pairs between two looks at the stop token: a few milliseconds of folding.
constexpr std::size_t STOP_CHECK_PAIRS = 4096;

}  // namespace

std::vector<core::ValuePrior> priors_from_frequencies(
    const std::vector<std::pair<std::string, double>>& pairs) {
  // A token that never asks to stop: always a list.
  return *priors_from_frequencies(pairs, std::stop_token());
}

std::optional<std::vector<core::ValuePrior>> priors_from_frequencies(
    const std::vector<std::pair<std::string, double>>& pairs, const std::stop_token& stop) {
  struct Sum {
    std::string value;
    double total;
  };
  std::vector<Sum> sums;  // in order of first meeting
  core::HashMap<std::string, std::size_t> slot_of;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // The check also runs at i = 0, so a stop asked before the call returns nothing at once.
    if (i % STOP_CHECK_PAIRS == 0 && stop.stop_requested()) return std::nullopt;
    const auto& [value, frequency] = pairs[i];
    // Written this way, zero, negative numbers and NaN are all skipped.
    if (!(frequency > 0.0)) continue;
    std::string folded = core::fold(value);
    if (folded.empty()) continue;
    // Values that fold to the same text share one sum, and the spelling met first is the one kept.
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
  // When no sum is above 1, every logarithm would be 0 or less, so the list is empty.
  if (!(largest > 1.0)) return priors;
  const double log_largest = std::log(largest);
  for (Sum& s : sums) {
    // Sums of 1 or less would score 0 or below and are dropped.
    if (!(s.total > 1.0)) continue;
    core::ValuePrior prior;
    prior.value = std::move(s.value);
    // Sums of 100 and 10, with 100 the largest, score 1 and 0.5. The min keeps rounding from going
    // above 1.
    prior.score = std::min(std::log(s.total) / log_largest, 1.0);
    priors.push_back(std::move(prior));
  }
  return priors;
}

CatalogResult<double> check_numeric_value(double value) {
  if (!core::is_finite_non_negative(value))
    return refuse_argument(core::finite_non_negative_message("numeric prior/frequency value"));
  return value;
}

CatalogResult<std::optional<double>> parse_numeric_text(std::string_view text) {
  std::string_view trimmed = core::trim_white_space(text);
  // A blank field means no number, which is not an error.
  if (trimmed.empty()) return std::optional<double>{};
  auto number = parse_decimal(trimmed);
  if (!number) return refuse_argument("numeric prior/frequency value must parse as a number");
  auto checked = check_numeric_value(*number);
  if (!checked) return std::unexpected(std::move(checked.error()));
  return std::optional<double>(*checked);
}

}  // namespace korrimel::catalog
