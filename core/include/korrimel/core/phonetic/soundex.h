// American Soundex. Codes are stored in resolver snapshots and computed again by the SQL
// function cm_soundex, so a given text must always give the same code.
#pragma once

#include <string>
#include <string_view>

namespace korrimel::core {

// One uppercase ASCII letter and three digits '0'-'6', or the empty text when `text` holds no
// ASCII letter. Only ASCII letters count; everything else is skipped without separating.
std::string soundex_code(std::string_view text);

}  // namespace korrimel::core
