// Words written before a number that only say a number follows ("number 12", "no. 7", "id 40"),
// not what it numbers: beside a number they vouch for no column, whatever the column is called;
// the word before them may ("plant id 40"). Folded words, compared byte for byte.
#pragma once

#include <array>
#include <string_view>

#include "text/word_set.h"

namespace korrimel::catalog {

inline constexpr std::array<std::string_view, 9> NUMBER_LABEL_WORDS = {
    "number", "numbers", "no", "nos", "num", "nr", "nbr", "id", "ids",
};

inline constexpr WordSet NUMBER_LABEL_WORD_SET{NUMBER_LABEL_WORDS};

}  // namespace korrimel::catalog
