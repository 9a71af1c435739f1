// Readings of one word of a text as a part of longer values of one column. A word that several
// values of a column hold ('harbour' of 'North Harbour Depot' and 'Harbour Road Depot') names
// none of them over the others, so only the surest of those readings is worth returning. People
// are left out: a surname several people share names each of them alike, and the caller chooses
// among them all. Pure.
#pragma once

#include <vector>

#include "korrimel/catalog/resolve/candidate.h"

namespace korrimel::catalog {

// Per hit, in the hits' order: it reads its one matched word as a part of a longer value of its
// column, and another hit reads the same word in the same column so, surer. Hits as sure as the
// surest such reading stay, ties and all, and a hit naming its value (or the alias it was matched
// through) whole is never flagged, nor one of a column whose share of people's names reaches
// `people_share` (the catalog's person_like_ratio_threshold).
std::vector<bool> weaker_part_readings(const std::vector<CatalogCandidate>& hits,
                                       double people_share);

}  // namespace korrimel::catalog
