// GeneratedAlias: one derived alias as an alias generator returns it. Every generator returns its
// aliases in ascending byte order of the folded alias, at most one per folded alias.
#pragma once

#include <cstdint>
#include <string>

namespace korrimel::catalog {

struct GeneratedAlias {
  std::string value;        // the sampled value text that first offered the alias
  std::string alias;        // as the generator formed it, not folded
  std::uint64_t count = 1;  // 1, or the gathered count of a weighted generator (at least 1)

  friend bool operator==(const GeneratedAlias&, const GeneratedAlias&) = default;
};

}  // namespace korrimel::catalog
