// SettingError: a caller's setting that a check of the core refused, as the rule it broke and the
// setting's name. The checks return it instead of a finished text so that callers can tell the
// failure from the core's own errors and word it where they show it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korrimel::core {

struct SettingError {
  enum class Rule : std::uint8_t {
    UnitInterval,       // finite and within [0, 1]
    FiniteNonNegative,  // finite and not below 0
    GreaterThanZero,    // a count of at least 1
  };

  Rule rule;
  std::string_view name;  // the setting's name, a literal

  friend bool operator==(const SettingError&, const SettingError&) = default;
};

// "{name} must be between 0.0 and 1.0", "{name} must be a finite non-negative number" and
// "{name} must be greater than 0": the texts callers show for the three rules.
std::string setting_error_text(const SettingError& error);

}  // namespace korrimel::core
