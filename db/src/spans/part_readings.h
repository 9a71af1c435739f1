// Weaker readings of words another reading names better. A word that several values of a column
// hold ('harbour' of 'North Harbour Depot' and 'Harbour Road Depot') names none of them over the
// others, so only the surest of those readings is worth returning; and words that a sure hit names
// as its whole value, written as stored, are read as another value only by a less sure guess (a
// changed letter, a piece of a longer name) that mostly names nothing the text means. People are
// left out: a surname several people share names each of them alike, and the caller chooses among
// them all, as do the readings of a name through a changed letter. Pure.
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

// Per hit, in the hits' order: another hit, sure, reads words of it as another value that they
// write whole, as it folds, and the hit is less sure than CONFIDENT_SPAN_HIT over the very same
// words ('tarvik' for the city 'Tarvik' beside the boat 'Tarvin', or beside the site 'Tarvik Depot
// North'), or a guess below RETURNED_CONFIDENCE_FLOOR over some of them that writes no value whole
// and is no longer reading holding them all ('labs buy' for 'Orlen Labs Group' beside 'Vessmark
// Labs'; 'vessmark labs group' holding them is a longer name the text may write in part). Where
// the sure hit stands in the list does not matter. A hit of a column of people (its share of
// people's names reaches `people_share`, or a field for a part of a personal name, `last_name`)
// is not flagged, as a name's part or spelling may be another person's ('Tarvik' of 'Ada Tarvik'
// beside a county 'Tarvik'), nor a hit through an alias its words name whole.
std::vector<bool> readings_below_whole_values(const std::vector<CatalogCandidate>& hits,
                                              double people_share);

}  // namespace korrimel::catalog
