/*
 * Lists a word's suffix-cut readings and matches two words through them; same_in_either_number
 * rebuilds the second word's readings for each reading of the first.
 */
#include "text/plural_readings.h"

namespace korrimel::catalog {

std::vector<std::string> plural_readings(std::string_view word) {
  std::vector<std::string> readings;
  const auto add = [&](std::string reading) {
    // Drops an empty cut, so 's' gives only 's', and 'es' gives 'es' and 'e'.
    if (!reading.empty()) readings.push_back(std::move(reading));
  };
  add(std::string(word));
  if (word.ends_with('s')) add(std::string(word.substr(0, word.size() - 1)));
  if (word.ends_with("es")) add(std::string(word.substr(0, word.size() - 2)));
  if (word.ends_with("ies")) add(std::string(word.substr(0, word.size() - 3)) + "y");
  return readings;
}

bool same_in_either_number(std::string_view a, std::string_view b) {
  return any_plural_reading(a, [&](std::string_view reading) {
    return any_plural_reading(b, [&](std::string_view other) { return reading == other; });
  });
}

}  // namespace korrimel::catalog
