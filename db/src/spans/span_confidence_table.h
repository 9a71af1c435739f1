// Written by bench/span_eval/fit_confidence.py; do not edit by hand, rerun the script. Fitted on
// tuning, held-out-1, held-out-2, held-out-3, external-1, external-2, external-3, external-4: 8516
// hits, a cell's share smoothed toward its coarser cell's by 20 hits of it, cells of at least 3
// hits. A cell's share is the share of right hits among the hits of its facts; it caps the
// confidence of a hit of those facts.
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

// The masks of the levels, finest first: 0: evidence, guess, doubted, prior, written_as_stored,
// ordinary_words, words_exact, plural_of_ordinary, alias, below_zero; 1: evidence, guess, doubted,
// prior, written_as_stored, words_exact, below_zero; 2: evidence, guess, doubted, prior; 3:
// evidence, guess.
inline constexpr std::array<std::uint32_t, 4> SPAN_CONFIDENCE_LEVELS = {
    0x006607ffu,  // 0
    0x006402ffu,  // 1
    0x0060007fu,  // 2
    0x0000003fu,  // 3
};
// A hit fitted below this share is not returned.
inline constexpr double SPAN_CONFIDENCE_FLOOR = 0.0;
// Sorted by level, then key.
inline constexpr std::array<SpanConfidenceCell, 80> SPAN_CONFIDENCE_CELLS = {{
    {0, 0x00000007u, 0.937, 30},    // evidence 7
    {0, 0x00000008u, 0.965, 339},   // evidence 8
    {0, 0x00000108u, 0.934, 6},     // evidence 8
    {0, 0x00000200u, 0.979, 624},   // evidence 0
    {0, 0x00000280u, 0.986, 2953},  // evidence 0
    {0, 0x00000300u, 0.938, 475},   // evidence 0
    {0, 0x00000380u, 0.971, 933},   // evidence 0
    {0, 0x00000407u, 0.955, 6},     // evidence 7
    {0, 0x00000507u, 0.955, 51},    // evidence 7
    {0, 0x00020008u, 0.975, 49},    // evidence 8
    {0, 0x00020201u, 0.984, 15},    // evidence 1
    {0, 0x00020202u, 0.930, 612},   // evidence 2
    {0, 0x00020302u, 0.969, 151},   // evidence 2
    {0, 0x0020000au, 0.129, 273},   // evidence 10
    {0, 0x00200048u, 0.089, 20},    // evidence 8
    {0, 0x0020008au, 0.432, 10},    // evidence 10
    {0, 0x0020010au, 0.040, 48},    // evidence 10
    {0, 0x00200148u, 0.183, 5},     // evidence 8
    {0, 0x0020018au, 0.399, 5},     // evidence 10
    {0, 0x0020020au, 0.551, 316},   // evidence 10
    {0, 0x00200240u, 0.702, 31},    // evidence 0
    {0, 0x002002c0u, 0.473, 20},    // evidence 0
    {0, 0x0020030au, 0.274, 137},   // evidence 10
    {0, 0x0020030bu, 0.177, 11},    // evidence 11
    {0, 0x00200340u, 0.800, 410},   // evidence 0
    {0, 0x0020038bu, 0.213, 8},     // evidence 11
    {0, 0x002003c0u, 0.899, 277},   // evidence 0
    {0, 0x00200547u, 0.672, 51},    // evidence 7
    {0, 0x0022000au, 0.192, 46},    // evidence 10
    {0, 0x00220048u, 0.148, 4},     // evidence 8
    {0, 0x0022010au, 0.137, 7},     // evidence 10
    {0, 0x0022020au, 0.771, 50},    // evidence 10
    {0, 0x00220242u, 0.205, 11},    // evidence 2
    {0, 0x00220306u, 0.726, 36},    // evidence 6
    {0, 0x0022030au, 0.558, 14},    // evidence 10
    {0, 0x00220342u, 0.277, 3},     // evidence 2
    {0, 0x0040032cu, 0.076, 408},   // evidence 12
    {0, 0x0042032cu, 0.141, 49},    // evidence 12
    {1, 0x00000007u, 0.942, 91},    // evidence 7
    {1, 0x00000008u, 0.965, 396},   // evidence 8
    {1, 0x00000200u, 0.961, 1099},  // evidence 0
    {1, 0x00000201u, 0.971, 16},    // evidence 1
    {1, 0x00000202u, 0.938, 763},   // evidence 2
    {1, 0x00000208u, 0.967, 3},     // evidence 8
    {1, 0x00000280u, 0.982, 3886},  // evidence 0
    {1, 0x00200006u, 0.728, 3},     // evidence 6
    {1, 0x0020000au, 0.134, 374},   // evidence 10
    {1, 0x00200047u, 0.685, 55},    // evidence 7
    {1, 0x00200048u, 0.178, 29},    // evidence 8
    {1, 0x0020008au, 0.398, 15},    // evidence 10
    {1, 0x00200206u, 0.732, 37},    // evidence 6
    {1, 0x0020020au, 0.499, 517},   // evidence 10
    {1, 0x0020020bu, 0.224, 11},    // evidence 11
    {1, 0x00200240u, 0.790, 441},   // evidence 0
    {1, 0x00200242u, 0.318, 14},    // evidence 2
    {1, 0x0020028bu, 0.248, 8},     // evidence 11
    {1, 0x002002c0u, 0.846, 297},   // evidence 0
    {1, 0x0040022cu, 0.085, 457},   // evidence 12
    {2, 0x00000000u, 0.977, 4987},  // evidence 0
    {2, 0x00000001u, 0.949, 16},    // evidence 1
    {2, 0x00000002u, 0.938, 764},   // evidence 2
    {2, 0x00000007u, 0.926, 91},    // evidence 7
    {2, 0x00000008u, 0.962, 399},   // evidence 8
    {2, 0x00200006u, 0.737, 40},    // evidence 6
    {2, 0x0020000au, 0.347, 906},   // evidence 10
    {2, 0x0020000bu, 0.297, 19},    // evidence 11
    {2, 0x00200040u, 0.817, 738},   // evidence 0
    {2, 0x00200042u, 0.541, 14},    // evidence 2
    {2, 0x00200047u, 0.718, 55},    // evidence 7
    {2, 0x00200048u, 0.386, 29},    // evidence 8
    {2, 0x0040002cu, 0.087, 457},   // evidence 12
    {3, 0x00000000u, 0.956, 5725},  // evidence 0
    {3, 0x00000001u, 0.908, 16},    // evidence 1
    {3, 0x00000002u, 0.919, 778},   // evidence 2
    {3, 0x00000006u, 0.761, 40},    // evidence 6
    {3, 0x00000007u, 0.841, 146},   // evidence 7
    {3, 0x00000008u, 0.897, 429},   // evidence 8
    {3, 0x0000000au, 0.357, 906},   // evidence 10
    {3, 0x0000000bu, 0.479, 19},    // evidence 11
    {3, 0x0000002cu, 0.117, 457},   // evidence 12
}};

}  // namespace korrimel::catalog
