// Helpers for ascending id lists (posting lists) searched for a few ids, and for putting many
// distinct ids in order.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace korrimel::core::detail {

// The first position at or after `from` whose id is not below `id`, in ascending `ids`:
// galloping, since the ids looked up ascend and most of a long list lies between two of them.
inline std::size_t gallop_to(std::span<const std::uint32_t> ids, std::size_t from,
                             std::uint32_t id) {
  std::size_t step = 1;
  std::size_t high = from;
  while (high < ids.size() && ids[high] < id) {
    from = high + 1;
    high += step;
    step *= 2;
  }
  high = std::min(high, ids.size());
  return std::size_t(
      std::lower_bound(ids.begin() + std::ptrdiff_t(from), ids.begin() + std::ptrdiff_t(high), id) -
      ids.begin());
}

// Sorts distinct ids below 64 * bits.size() ascending. Many ids scattered over the vocabulary
// sort faster through a bitmap (set, then read back in order); `bits` must be clear and is left
// clear.
inline void sort_distinct_ids(std::vector<std::uint32_t>& ids, std::vector<std::uint64_t>& bits) {
  if (ids.size() * 16 < bits.size()) {
    std::sort(ids.begin(), ids.end());
    return;
  }
  std::uint64_t* const words = bits.data();
  for (std::uint32_t id : ids) words[id / 64] |= std::uint64_t(1) << (id % 64);
  std::size_t n = 0;
  for (std::size_t w = 0; n < ids.size(); ++w) {
    for (std::uint64_t word = words[w]; word != 0; word &= word - 1) {
      ids[n++] = std::uint32_t(w * 64 + std::size_t(std::countr_zero(word)));
    }
    words[w] = 0;
  }
}

}  // namespace korrimel::core::detail
