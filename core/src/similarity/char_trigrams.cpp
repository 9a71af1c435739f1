/*
 * Builds the character trigrams of a text from its decoded scalars rather than its bytes. Both
 * functions share windows_of, so they agree on keys: the set keeps each distinct trigram once, and
 * the map adds 1.0 for every window, so repeats raise the count.
 */
#include "korrimel/core/similarity/char_trigrams.h"

#include <string>
#include <vector>

#include "similarity/details/scalars.h"
#include "similarity/details/trigram_windows.h"

namespace korrimel::core {

using detail::trigram_windows;

namespace {
std::vector<CharTrigram> windows_of(std::string_view text) {
  std::u32string scalars;
  detail::decode_scalars(text, scalars);
  std::vector<CharTrigram> windows;
  trigram_windows(scalars, windows);
  return windows;
}
}  // namespace

HashSet<CharTrigram> char_trigram_set(std::string_view text) {
  const std::vector<CharTrigram> windows = windows_of(text);
  return HashSet<CharTrigram>(windows.begin(), windows.end());
}

HashMap<CharTrigram, double> char_trigram_counts(std::string_view text) {
  HashMap<CharTrigram, double> counts;
  for (CharTrigram g : windows_of(text)) counts[g] += 1.0;
  return counts;
}

}  // namespace korrimel::core
