// The readings of a word that may be a plural, by plain suffix cuts: the word as written, then
// without a final "s", without a final "es", and with a final "ies" read as "y" ('categories' ->
// 'category'). Looser than singular_form (text/singular_form.h): it is for asking whether a word
// is, in either number, a word of a known list, where a cut that makes no word finds nothing.
// Pure; never fails.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korrimel::catalog {

// The word first, then each cut that applies, in the order above; no empty reading.
std::vector<std::string> plural_readings(std::string_view word);

// Some reading of the word is held by `holds`.
template <class Holds>
bool any_plural_reading(std::string_view word, Holds&& holds) {
  for (const std::string& reading : plural_readings(word))
    if (holds(std::string_view(reading))) return true;
  return false;
}

// The two words are one in either number ('judge', 'judges'): some reading of one is a reading
// of the other.
bool same_in_either_number(std::string_view a, std::string_view b);

}  // namespace korrimel::catalog
