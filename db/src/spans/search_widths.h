// How wide a span search works, whatever top_n its caller asks for, so that the first hits of a
// call never depend on top_n: a smaller top_n is the same list cut sooner.
#pragma once

#include <cstdint>

namespace korrimel::catalog {

// The hits each span's resolution keeps: one word that names many values ('smith' of thirty
// customers) gives a wide call all of them, up to this many.
inline constexpr std::uint64_t SPAN_WIDTH = 50;

// The hits the search keeps in its lead from group to group: as many as resolve_anywhere returns
// by default (its top_n of 10), so that a default call's answer is its lead. They alone decide
// which words a convincing match covers, and they are reconciled and ranked among themselves: a
// wider lead would let weak readings that a default call never shows weigh on the others.
inline constexpr std::uint64_t LEAD_WIDTH = 10;

// The most hits a search returns: its lead, then the hits it ranked below the lead (kept rather
// than dropped, reconciled with the lead's and ranked among themselves), then the guesses.
inline constexpr std::uint64_t SEARCH_WIDTH = 50;

}  // namespace korrimel::catalog
