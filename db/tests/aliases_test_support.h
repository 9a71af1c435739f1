// Readable failure output for alias generator tests.
#pragma once

#include <ostream>

#include "korrimel/catalog/aliases/generated_alias.h"

namespace korrimel::catalog {

inline void PrintTo(const GeneratedAlias& alias, std::ostream* out) {
  *out << "{\"" << alias.value << "\", \"" << alias.alias << "\", " << alias.count << "}";
}

}  // namespace korrimel::catalog
