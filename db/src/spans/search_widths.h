// How wide a span search works, whatever top_n its caller asks for, so that the first hits of a
// call never depend on top_n: a smaller top_n is the same list cut sooner; and how many spans it
// resolves at once, whatever the length of the text.
#pragma once

#include <cstddef>
#include <cstdint>

#include "korrimel/catalog/spans/span_search.h"

namespace korrimel::catalog {

// The hits each span's resolution keeps: one word that names many values ('smith' of thirty
// customers) gives a wide call all of them, up to this many.
inline constexpr std::uint64_t SPAN_WIDTH = 50;

// The hits the search keeps in its lead from group to group: as many as resolve_anywhere returns
// by default, so that a default call's answer is its lead. They alone decide
// which words a convincing match covers, and they are reconciled and ranked among themselves: a
// wider lead would let weak readings that a default call never shows weigh on the others.
inline constexpr std::uint64_t LEAD_WIDTH = RESOLVE_ANYWHERE_TOP_N;

// The most hits a search returns: its lead, then the hits it ranked below the lead (kept rather
// than dropped, reconciled with the lead's and ranked among themselves), then the guesses.
inline constexpr std::uint64_t SEARCH_WIDTH = 50;

// The most spans of a group resolved at once. What a span's resolution holds (its texts, its
// query side, its answers in every field: some kilobytes) lives only as long as its slice, whose
// hits are ranked into the group's at SEARCH_WIDTH before the next slice; so a group of a long
// text, which holds about as many spans as the text has words, holds no more at a time.
inline constexpr std::size_t SPANS_PER_SLICE = 256;

}  // namespace korrimel::catalog
