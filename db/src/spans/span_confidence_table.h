// Written by bench/span_eval/fit_confidence.py; do not edit by hand, rerun the script.
// Not fitted yet: every hit keeps the confidence its evidence row allows.
#pragma once

#include <array>
#include <cstdint>

namespace korrimel::catalog {

// One cell: the hits whose facts, masked by the level's mask, are `key`.
struct SpanConfidenceCell {
  std::uint8_t level;
  std::uint32_t key;
  double share;  // right, smoothed toward the coarser cell
  std::uint32_t hits;
};

// The masks of the levels, finest first.
inline constexpr std::array<std::uint32_t, 0> SPAN_CONFIDENCE_LEVELS = {};
// A hit fitted below this share is not returned.
inline constexpr double SPAN_CONFIDENCE_FLOOR = 0.1;
// Sorted by level, then key.
inline constexpr std::array<SpanConfidenceCell, 0> SPAN_CONFIDENCE_CELLS = {};

}  // namespace korrimel::catalog
