// The least number of shared trigrams with which a term can still reach a trigram search's
// minimum similarity.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace korrimel::core::detail {

// The least shared count s >= 1 whose similarity can reach `minimum`; past `query_count` when
// none can (a minimum above 1 or not a number).
//
// A term with s shared trigrams and nt trigrams has u = nt + nq - s >= nq, since s <= nt. Exact
// quotients and their correctly rounded doubles keep the order of their values, so the
// computed s / u is at most the computed s / nq. A similarity reaching the minimum therefore
// needs the computed s / nq to reach it; testing that quotient itself, as a double, for each s
// leaves no room for the rounding of m * nq.
inline std::uint64_t least_similar_share(std::uint64_t query_count, double minimum) {
  const double nq = static_cast<double>(query_count);
  for (std::uint64_t s = 1; s <= query_count; ++s) {
    if (static_cast<double>(s) / nq >= minimum) return s;
  }
  return query_count + 1;
}

// The least share with which a term of a given trigram count reaches the minimum, kept per count
// for the small counts that most terms have. s / (nt + nq - s) grows with s (s <= nt, so the
// union never shrinks below nq), and correct rounding keeps that order, so a term of nt
// trigrams with at most `most` shared ones may still reach the minimum exactly when `most` is
// at least this share, as the search computes the similarity. Before anything is counted
// (most = nq) that is the length filter: min(nt, nq) / max(nt, nq) >= m.
class NeededShare {
 public:
  static constexpr std::uint64_t NEVER = UINT64_MAX;  // no share up to nt reaches the minimum
  static constexpr std::size_t SMALL = 256;           // the most counts tabled

  // The counts below `tabled` (at most 256) take one walk: a share reaching the minimum for
  // nt + 1 trigrams reaches it for nt (the union only grows with nt), so the least share never
  // falls as nt grows, and none below nt + 1 reaches it for nt + 1 when none up to nt did for nt.
  // A search over short terms tables only the counts they have: a division per count tabled.
  // Past the table the bisection gives the same shares for a query of at least one trigram,
  // whose quotients never divide by zero.
  NeededShare(std::uint64_t query_count, double minimum, std::size_t tabled = SMALL)
      : query_count_(static_cast<double>(query_count)),
        minimum_(minimum),
        tabled_(std::min(tabled, SMALL)) {
    std::uint64_t share = 0;
    for (std::uint64_t nt = 0; nt < tabled_; ++nt) {
      while (share <= nt && !reaches(share, nt)) ++share;
      small_[nt] = share <= nt ? share : NEVER;
    }
  }

  std::uint64_t operator()(std::uint64_t nt) const {
    return nt < tabled_ ? small_[nt] : search(nt);
  }
  // operator() of every count below tabled(); the entries past it are unset.
  const std::array<std::uint64_t, 256>& small() const { return small_; }
  std::size_t tabled() const { return tabled_; }

 private:
  bool reaches(std::uint64_t share, std::uint64_t nt) const {
    const double s = static_cast<double>(share);
    return s / (static_cast<double>(nt) + query_count_ - s) >= minimum_;
  }
  // The least share in [0, nt] that reaches the minimum, by bisection over the growing quotient.
  std::uint64_t search(std::uint64_t nt) const {
    if (!reaches(nt, nt)) return NEVER;
    std::uint64_t low = 0, high = nt;
    while (low < high) {
      const std::uint64_t middle = low + (high - low) / 2;
      if (reaches(middle, nt)) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return low;
  }

  double query_count_;
  double minimum_;
  std::size_t tabled_;
  std::array<std::uint64_t, SMALL> small_;
};

}  // namespace korrimel::core::detail
