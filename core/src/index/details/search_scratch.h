// The per-thread counters a trigram search counts shared trigrams in, and the lease that hands
// them to one search and leaves them all-zero for the next.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace korrimel::core::detail {

// Per-thread dense counters indexed by term id, kept all-zero between searches. A query with
// fewer than 256 posting lists counts in bytes: a quarter of the memory to jump around in.
struct SearchScratch {
  std::vector<std::uint8_t> shared_small;
  std::vector<std::uint32_t> shared_large;
  // The ids counted so far are the first touched_count entries; the buffer has room for every
  // term plus one, so the counting loop appends without a branch.
  std::vector<std::uint32_t> touched;
  std::size_t touched_count = 0;
  std::vector<std::uint64_t> id_bits;  // one bit per term, all clear between uses
  std::vector<std::uint32_t> candidates;
  // While set, `touched` may not name every counter in use nor `id_bits` be clear: a search
  // left in that state (by an exception) has both wiped whole.
  bool unsettled = false;
  // Set when `touched` does not name every counter in use (a count naming only the ids that
  // qualify): the counters of the index's terms are then wiped whole.
  bool untracked = false;

  template <typename Count>
  std::vector<Count>& shared();
};
template <>
inline std::vector<std::uint8_t>& SearchScratch::shared() {
  return shared_small;
}
template <>
inline std::vector<std::uint32_t>& SearchScratch::shared() {
  return shared_large;
}

// The calling thread's scratch for one search over `terms` terms, grown to fit, with counters of
// type Count; cleared again when the lease ends.
template <typename Count>
class ScratchLease {
 public:
  explicit ScratchLease(std::size_t terms) : scratch_(instance()), terms_(terms) {
    std::vector<Count>& shared = scratch_.shared<Count>();
    if (shared.size() < terms) shared.resize(terms, 0);
    if (scratch_.touched.size() < terms + 1) scratch_.touched.resize(terms + 1);
    if (scratch_.id_bits.size() < terms / 64 + 1) scratch_.id_bits.resize(terms / 64 + 1, 0);
  }
  ~ScratchLease() {
    std::vector<Count>& shared = scratch_.shared<Count>();
    if (scratch_.unsettled) {
      std::fill(scratch_.id_bits.begin(), scratch_.id_bits.end(), 0);
      scratch_.unsettled = false;
      scratch_.touched_count = shared.size();  // the sweep below
    }
    if (scratch_.untracked) {
      // Only the counters of this index's terms are ever counted.
      scratch_.untracked = false;
      std::fill(shared.begin(), shared.begin() + std::ptrdiff_t(terms_), 0);
    } else if (scratch_.touched_count * 8 > shared.size()) {
      // Scattered stores cost more than one sweep once a fair share of all terms was counted.
      std::fill(shared.begin(), shared.end(), 0);
    } else {
      for (std::size_t i = 0; i < scratch_.touched_count; ++i) shared[scratch_.touched[i]] = 0;
    }
    scratch_.touched_count = 0;
  }
  ScratchLease(const ScratchLease&) = delete;
  ScratchLease& operator=(const ScratchLease&) = delete;
  SearchScratch& get() { return scratch_; }

 private:
  static SearchScratch& instance() {
    thread_local SearchScratch scratch;
    return scratch;
  }
  SearchScratch& scratch_;
  std::size_t terms_;
};

}  // namespace korrimel::core::detail
