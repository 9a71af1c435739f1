/*
 * Turns a SettingError into the sentence shown for it, built from the setting's name.
 */
#include "korrimel/core/config/setting_error.h"

#include "korrimel/core/config/settings.h"

namespace korrimel::core {

std::string setting_error_text(const SettingError& error) {
  switch (error.rule) {
    case SettingError::Rule::UnitInterval:
      return unit_interval_message(error.name);
    case SettingError::Rule::FiniteNonNegative:
      return finite_non_negative_message(error.name);
    case SettingError::Rule::GreaterThanZero:
      // GreaterThanZero, like any unlisted rule value, falls through to the final return.
      break;
  }
  return std::string(error.name) + " must be greater than 0";
}

}  // namespace korrimel::core
