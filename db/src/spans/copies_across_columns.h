// The copies of one value in several columns: the same folded value named by the same words in two
// or more columns (a town stored as a city of clients and as the name of a site, a title stored as
// a game and as its series). Where the columns share few of their values, they name different
// things, and the text means one of them; which one, it says by a word of a table or field, or by
// writing a key whose copies the other columns hold. Pure.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "korrimel/catalog/models/records.h"
#include "korrimel/catalog/resolve/candidate.h"
#include "resolve/shared_value_columns.h"
#include "spans/hit_columns.h"

namespace korrimel::catalog {

// Two columns sharing at least this share of the values of the one with fewer name the same
// things (an office city of staff and the city of offices): a value of both names one thing.
inline constexpr double KIN_COLUMN_SHARE = 0.3;

// Lowers to the cap of SpanDoubt::UnpickedColumn the confidence of each confident hit among the
// first `count` of a ranked list whose value, named by the same words, is a confident hit of
// another column too, where the text picks another of those columns and not one that shares its
// values (KIN_COLUMN_SHARE, `shared`). The text picks a key's own column over the columns that
// copy it (key_copied_by, key_hits.h), and otherwise the columns whose table and field it names
// most (HitColumns::named_parts); where it names none of them more than another, it picks none,
// and only the first of them in the list stays sure: the readings it cannot tell apart are not
// all sure. Beside a film 'Harbour' and a band 'Harbour', "the film Harbour" keeps the film sure
// and doubts the band; "Harbour" alone keeps the first and doubts the other. `shared` is asked
// only where a value has copies in two columns, so a text without them never makes the shares.
using SharedValueColumnsGetter = std::function<const SharedValueColumns&()>;
void doubt_unpicked_columns(std::vector<CatalogCandidate>& hits, std::size_t count,
                            const HitColumns& columns, const CatalogProfile& catalog,
                            const SharedValueColumnsGetter& shared);

}  // namespace korrimel::catalog
