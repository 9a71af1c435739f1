// Words that end the backward walk collecting the letters of a spaced code ('size 10 mm').
#pragma once

#include <array>
#include <string_view>

namespace korrimel::core {

inline constexpr std::array<std::string_view, 9> TRIPLE_STOP_WORDS = {
    "a", "an", "in", "of", "to", "and", "for", "the", "from",
};

}  // namespace korrimel::core
