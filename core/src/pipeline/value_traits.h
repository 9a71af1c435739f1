// What scoring reads of an indexed value for every query that meets it: its phonetic codes and
// initialism letters (CandidateCodes) and the places of its meaningful tokens, kept per value id
// so that each is derived once per value instead of once per query and candidate. Derived from the
// BK-tree terms when a pipeline is built or read and copied with it; never stored in a snapshot.
// Read-only once derived, so any number of threads may read it. Its memory counts in the pipeline
// estimate: 32 bytes per value and 6 per stored token, at most 80 bytes per value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "index/bk_tree.h"
#include "korrimel/core/scoring/abstention.h"
#include "korrimel/core/similarity/candidate_codes.h"

namespace korrimel::core {

// The traits of one value; a value without traits (an id past the derived ones) has neither.
struct CandidateTraits {
  const CandidateCodes* codes = nullptr;
  // Absent for a value with more meaningful tokens than are kept, or none derived.
  std::optional<std::span<const MeaningfulToken>> tokens;
};

class ValueTraits {
 public:
  // The most meaningful tokens kept for one value; a value with more finds them when asked.
  static constexpr std::size_t MAX_TOKENS = 8;

  ValueTraits() = default;
  explicit ValueTraits(const BkTree& terms);
  // Derived by a builder before its BK-tree holds the terms, a value at a time so that it can look
  // at its stop token between values: room for `values`, then add() with the term of each value id
  // in order, then finish(), which only hands back spare room.
  void reserve(std::size_t values) { entries_.reserve(values); }
  void add(std::string_view term);
  void finish() { tokens_.shrink_to_fit(); }

  CandidateTraits of(std::uint32_t value_id) const;
  std::size_t size() const { return entries_.size(); }
  std::uint64_t memory_bytes() const;

 private:
  static constexpr std::uint8_t NO_TOKENS = 0xFF;
  struct Entry {
    CandidateCodes codes;
    std::uint8_t token_count = NO_TOKENS;
    std::uint32_t tokens_begin = 0;
  };

  std::vector<Entry> entries_;
  std::vector<MeaningfulToken> tokens_;
};

}  // namespace korrimel::core
