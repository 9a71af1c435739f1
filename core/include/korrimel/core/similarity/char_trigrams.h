// Windows of three consecutive Unicode scalar values, the unit of the trigram and n-gram cosine
// metrics.
#pragma once

#include <cstdint>
#include <string_view>

#include "korrimel/core/hash.h"

namespace korrimel::core {

// A window of three consecutive scalar values, packed exactly (21 bits each).
using CharTrigram = std::uint64_t;
constexpr CharTrigram pack_char_trigram(char32_t a, char32_t b, char32_t c) {
  return (std::uint64_t(a) << 42) | (std::uint64_t(b) << 21) | std::uint64_t(c);
}

HashSet<CharTrigram> char_trigram_set(std::string_view text);
HashMap<CharTrigram, double> char_trigram_counts(std::string_view text);

}  // namespace korrimel::core
