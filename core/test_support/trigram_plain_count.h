// The plain count of shared trigrams, step by step: every term's trigram set intersected with the
// query's. The reference the trigram counting kernels (trigram_matches, with and without bitmaps)
// are checked against, by the tests and by the kernels' fuzz target.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "index/trigram.h"

namespace korrimel::core::reference {

struct PlainShare {
  std::uint32_t id;
  std::size_t shared;
  std::size_t term_size;
};
inline std::vector<PlainShare> plain_shares(const std::vector<std::vector<ByteTrigram>>& term_sets,
                                            const std::vector<ByteTrigram>& query_set) {
  std::vector<PlainShare> shares;
  for (std::uint32_t id = 0; id < term_sets.size(); ++id) {
    const std::vector<ByteTrigram>& ts = term_sets[id];
    std::vector<ByteTrigram> shared;
    std::set_intersection(query_set.begin(), query_set.end(), ts.begin(), ts.end(),
                          std::back_inserter(shared));
    if (!shared.empty()) shares.push_back({id, shared.size(), ts.size()});
  }
  return shares;
}

// From the plain shares: the similarity as n / (nt + nq - n), and the terms sharing at least
// `floor` (none for floor 0).
inline TrigramMatches plain_matches(const std::vector<PlainShare>& shares, std::size_t query_size,
                                    double minimum, std::uint64_t floor) {
  TrigramMatches plain;
  for (const PlainShare& share : shares) {
    const double n = double(share.shared);
    const double similarity = n / (double(share.term_size) + double(query_size) - n);
    if (similarity >= minimum) plain.similar.emplace_back(share.id, similarity);
    if (floor != 0 && share.shared >= floor) plain.sharing.push_back(share.id);
  }
  return plain;
}

}  // namespace korrimel::core::reference
