// Names read through a one-letter word: an initial ('R. Okafor') or a letter that is a brand ('W
// Hotels'). A letter is written as itself; a longer word of the text that only starts with it
// ('run' for 'R.', 'okafor run' read as 'R. Okafor') is another word, so the reading is no reading.
// Pure.
#pragma once

#include <vector>

#include "korrimel/catalog/resolve/candidate.h"

namespace korrimel::catalog {

// Per hit, in the hits' order: it was matched through an alias holding a one-letter word that its
// matched text does not write, alone or joined to the alias's words beside it ('jp' writes the
// letters of "j p"), where the text writes instead a longer word opening with that letter.
std::vector<bool> initials_read_as_words(const std::vector<CatalogCandidate>& hits);

}  // namespace korrimel::catalog
