// Priors from caller input, shared by both Python classes: numbers given as values or texts, and
// priors derived from frequencies. Errors are InvalidArgument errors.
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/core/pipeline/request.h"

namespace korrimel::catalog {

// Frequencies summed per folded value (the first text met is kept); every sum f > 1 gets
// min(ln f / ln M, 1) where M is the largest sum; nothing when M <= 1. Order: first meeting.
std::vector<core::ValuePrior> priors_from_frequencies(
    const std::vector<std::pair<std::string, double>>& pairs);
// The same, looking at `stop` between pairs: nullopt once it asks to stop. One pair per row of a
// large file takes seconds to fold.
std::optional<std::vector<core::ValuePrior>> priors_from_frequencies(
    const std::vector<std::pair<std::string, double>>& pairs, const std::stop_token& stop);

// "numeric prior/frequency value must be a finite non-negative number" unless finite and >= 0.
CatalogResult<double> check_numeric_value(double value);

// A number written as text: trimmed; empty gives nothing; otherwise a strict decimal number that
// is finite and not negative.
CatalogResult<std::optional<double>> parse_numeric_text(std::string_view text);

}  // namespace korrimel::catalog
