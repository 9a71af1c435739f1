// ValueCount: one sampled value with the number of rows holding it.
#pragma once

#include <cstdint>
#include <string>

namespace korrimel::catalog {

struct ValueCount {
  std::string value;
  std::uint64_t count = 0;

  friend bool operator==(const ValueCount&, const ValueCount&) = default;
};

}  // namespace korrimel::catalog
