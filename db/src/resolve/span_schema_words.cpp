/*
 * Stores every plural reading of each added word, and tests a word by checking each of its own
 * readings against that set.
 */
#include "resolve/span_schema_words.h"

#include "text/plural_readings.h"

namespace korrimel::catalog {

void SpanSchemaWords::add(std::string_view word) {
  for (std::string& reading : plural_readings(word)) words_.insert(std::move(reading));
}

bool SpanSchemaWords::holds(std::string_view word) const {
  return any_plural_reading(
      word, [&](std::string_view reading) { return words_.contains(std::string(reading)); });
}

}  // namespace korrimel::catalog
