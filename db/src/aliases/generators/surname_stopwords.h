// Folded last name parts that are never offered alone as a surname alias: they read as ordinary
// English words.
#pragma once

#include <array>
#include <string_view>

namespace korrimel::catalog {

inline constexpr std::array<std::string_view, 6> SURNAME_STOPWORDS = {
    "and", "can", "for", "may", "the", "will",
};

}  // namespace korrimel::catalog
