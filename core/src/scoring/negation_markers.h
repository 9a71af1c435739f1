// Words and phrases by which a text says that what it names does not exist or is not genuine.
#pragma once

#include <array>
#include <string_view>

namespace korrimel::core {

inline constexpr std::array<std::string_view, 7> NEGATION_MARKER_WORDS = {
    "fake", "ghost", "bogus", "unknown", "missing", "unmatched", "nonexistent",
};

// Runs of two or three consecutive tokens; unused trailing slots are empty.
inline constexpr std::array<std::array<std::string_view, 3>, 5> NEGATION_MARKER_PHRASES = {{
    {"non", "existent", ""},
    {"not", "real", ""},
    {"no", "such", ""},
    {"not", "a", "real"},
    {"does", "not", "exist"},
}};

}  // namespace korrimel::core
