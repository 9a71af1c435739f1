// The kernels that count a posting list into a search's counters: every id (count_list), only
// the ids that may still reach a result (count_list_admitted), and, on byte counters, naming
// only the ids that qualify (count_list_qualifying).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "index/details/search_scratch.h"

namespace korrimel::core::detail {

// How many ids ahead the counting loops ask for a posting list: the lists of a large index come
// from main memory, and the processor's own prefetching left the counting waiting on them.
constexpr std::size_t LIST_PREFETCH = 256;

// Calls visit(id) for every id of the list below `term_count` (only a damaged snapshot holds
// another), asking for the id LIST_PREFETCH places ahead of each one read.
template <typename Visit>
inline void for_each_known_id(const std::vector<std::uint32_t>& ids, std::size_t term_count,
                              Visit visit) {
  const std::uint32_t* const data = ids.data();
  const std::size_t size = ids.size();
  const std::size_t ahead = size > LIST_PREFETCH ? size - LIST_PREFETCH : 0;
  std::size_t at = 0;
  for (; at < ahead; ++at) {
    __builtin_prefetch(data + at + LIST_PREFETCH);
    if (data[at] < term_count) visit(data[at]);
  }
  for (; at < size; ++at) {
    if (data[at] < term_count) visit(data[at]);
  }
}

// Adds one to the count of every id of the list.
template <typename Count>
void count_list(const std::vector<std::uint32_t>& ids, std::size_t term_count,
                SearchScratch& scratch) {
  // Plain pointers and a branch-free append keep the hot loop in registers.
  Count* const shared = scratch.shared<Count>().data();
  std::uint32_t* const touched = scratch.touched.data();
  std::size_t count = scratch.touched_count;
  for_each_known_id(ids, term_count, [&](std::uint32_t id) {
    touched[count] = id;
    count += shared[id]++ == 0;
  });
  scratch.touched_count = count;
}

// count_list for the list at position i of the query's P lists, counting an id not counted yet
// only if `can_reach` (P - i: the 1 it gains here and one for each later list) reaches
// `admitted[its small count]`. An id passed over could reach still less from any later list,
// so it is never counted; the others are counted in full. Every id of the list reads its small
// count and both tests are made, so that the loop keeps no branch: the branching form,
// unpredictable, cost more than the ids it passed over.
template <typename Count>
void count_list_admitted(const std::vector<std::uint32_t>& ids, std::size_t term_count,
                         const std::uint8_t* small_counts, const std::uint64_t* admitted,
                         std::uint64_t can_reach, SearchScratch& scratch) {
  Count* const shared = scratch.shared<Count>().data();
  std::uint32_t* const touched = scratch.touched.data();
  std::size_t count = scratch.touched_count;
  for_each_known_id(ids, term_count, [&](std::uint32_t id) {
    const Count before = shared[id];
    const bool counted = (before != 0) | (admitted[small_counts[id]] <= can_reach);
    touched[count] = id;
    count += (before == 0) & counted;
    shared[id] = static_cast<Count>(before + counted);
  });
  scratch.touched_count = count;
}

// count_list_admitted (or, without `Admit`, count_list) on byte counters that names in `touched`
// each id at the moment its count reaches qualify_at[its small count]: the count from which,
// with the lists left after the counted ones, it may still reach a result. A count grows by one
// at a time, so each id that gets there is named once; the others, most of the ids counted,
// are never named.
template <bool Admit>
void count_list_qualifying(const std::vector<std::uint32_t>& ids, std::size_t term_count,
                           const std::uint8_t* small_counts, const std::uint64_t* admitted,
                           const std::uint16_t* qualify_at, std::uint64_t can_reach,
                           SearchScratch& scratch) {
  std::uint8_t* const shared = scratch.shared_small.data();
  std::uint32_t* const touched = scratch.touched.data();
  std::size_t count = scratch.touched_count;
  for_each_known_id(ids, term_count, [&](std::uint32_t id) {
    const std::uint8_t small = small_counts[id];
    const std::uint8_t before = shared[id];
    bool counted = true;
    if constexpr (Admit) counted = (before != 0) | (admitted[small] <= can_reach);
    const auto after = static_cast<std::uint8_t>(before + counted);
    shared[id] = after;
    touched[count] = id;
    count += after == qualify_at[small];  // at least 1: an id not counted stays unnamed
  });
  scratch.touched_count = count;
}

}  // namespace korrimel::core::detail
