// Readable failure output for alias generator tests.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "aliases/generated_alias.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

inline void PrintTo(const GeneratedAlias& alias, std::ostream* out) {
  *out << "{\"" << alias.value << "\", \"" << alias.alias << "\", " << alias.count << "}";
}

// Sampled values with row count 1 each, in the given order.
inline std::vector<ValueCount> sampled(const std::vector<std::string>& texts) {
  std::vector<ValueCount> values;
  for (const std::string& text : texts) values.push_back({text, 1});
  return values;
}

// One generator case: the field's values and what the generator returns for them.
struct GeneratorCase {
  const char* name;
  std::vector<std::string> values;
  std::vector<GeneratedAlias> expected;
};

}  // namespace korrimel::catalog
