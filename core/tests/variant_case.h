// A table row for the name-variant generators: an input and the exact list it must give.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korrimel::core::testing {

struct VariantsCase {
  const char* text;
  std::vector<std::string> expected;
};

inline void PrintTo(const VariantsCase& c, std::ostream* os) { *os << '\'' << c.text << '\''; }

}  // namespace korrimel::core::testing
