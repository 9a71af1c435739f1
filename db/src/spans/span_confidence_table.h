// Written by bench/span_eval/fit_confidence.py; do not edit by hand, rerun the script. Fitted on
// tuning, held-out-1, held-out-2, held-out-3, external-1, external-2, external-3, external-4: 8516
// hits, a cell's share smoothed toward its coarser cell's by 20 hits of it, cells of at least 3
// hits. A cell's share is the share of right hits among the hits of its facts; it caps the
// confidence of a hit of those facts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace korrimel::catalog {

// One cell: the hits whose facts, masked by the level's mask, are `key`.
struct SpanConfidenceCell {
  std::uint8_t level;
  std::uint32_t key;
  double share;  // right, smoothed toward the coarser cell
  std::uint32_t hits;
};

// One fact of the packed key as the table was fitted on it: its name and bits.
struct SpanFittedFact {
  std::string_view name;
  std::uint8_t shift;
  std::uint8_t width;
};

// A group of questions read by the fit, with the SHA-256 digest of what was read of it.
struct SpanFittedGroup {
  std::string_view name;
  std::string_view sha256;
};

// The layout of the facts the table was fitted on.
inline constexpr std::array<SpanFittedFact, 14> SPAN_CONFIDENCE_FACTS = {{
    {"evidence", 0, 5},
    {"guess", 5, 1},
    {"doubted", 6, 1},
    {"written_as_stored", 7, 1},
    {"ordinary_words", 8, 1},
    {"words_as_written", 9, 1},
    {"plural_of_ordinary", 10, 1},
    {"role", 11, 3},
    {"schema_word_written", 14, 1},
    {"rivals", 15, 2},
    {"alias", 17, 1},
    {"below_zero", 18, 1},
    {"words", 19, 2},
    {"row_band", 21, 2},
}};
// The evidence rows the table was fitted on, by number.
inline constexpr std::array<std::string_view, 15> SPAN_CONFIDENCE_EVIDENCE = {
    "AsItself",           // 0
    "CallerAlias",        // 1
    "DerivedAlias",       // 2
    "GeneratedSynonym",   // 3
    "CompoundPart",       // 4
    "ListElement",        // 5
    "OrdinaryWordAlias",  // 6
    "Plural",             // 7
    "WordForWord",        // 8
    "CodeNumber",         // 9
    "Partial",            // 10
    "SchemaWordValue",    // 11
    "Guess",              // 12
    "LookAlikeGuess",     // 13
    "LettersOnly",        // 14
};
// The groups fitted on.
inline constexpr std::array<SpanFittedGroup, 8> SPAN_CONFIDENCE_FITTED_ON = {{
    {"tuning", ""},
    {"held-out-1", ""},
    {"held-out-2", ""},
    {"held-out-3", ""},
    {"external-1", ""},
    {"external-2", ""},
    {"external-3", ""},
    {"external-4", ""},
}};
// The groups read for their figures alone, never fitted on.
inline constexpr std::array<SpanFittedGroup, 1> SPAN_CONFIDENCE_KEPT_APART = {{
    {"held-out-4", ""},
}};

// The masks of the levels, finest first: 0: evidence, guess, doubted, row_band, written_as_stored,
// ordinary_words, words_as_written, plural_of_ordinary, alias, below_zero; 1: evidence, guess,
// doubted, row_band, written_as_stored, words_as_written, below_zero; 2: evidence, guess, doubted,
// row_band; 3: evidence, guess.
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
    {0, 0x00000007u, 0.937, 30},    // Plural
    {0, 0x00000008u, 0.965, 339},   // WordForWord
    {0, 0x00000108u, 0.934, 6},     // WordForWord
    {0, 0x00000200u, 0.979, 624},   // AsItself
    {0, 0x00000280u, 0.986, 2953},  // AsItself
    {0, 0x00000300u, 0.938, 475},   // AsItself
    {0, 0x00000380u, 0.971, 933},   // AsItself
    {0, 0x00000407u, 0.955, 6},     // Plural
    {0, 0x00000507u, 0.955, 51},    // Plural
    {0, 0x00020008u, 0.975, 49},    // WordForWord
    {0, 0x00020201u, 0.984, 15},    // CallerAlias
    {0, 0x00020202u, 0.930, 612},   // DerivedAlias
    {0, 0x00020302u, 0.969, 151},   // DerivedAlias
    {0, 0x0020000au, 0.129, 273},   // Partial
    {0, 0x00200048u, 0.089, 20},    // WordForWord
    {0, 0x0020008au, 0.432, 10},    // Partial
    {0, 0x0020010au, 0.040, 48},    // Partial
    {0, 0x00200148u, 0.183, 5},     // WordForWord
    {0, 0x0020018au, 0.399, 5},     // Partial
    {0, 0x0020020au, 0.551, 316},   // Partial
    {0, 0x00200240u, 0.702, 31},    // AsItself
    {0, 0x002002c0u, 0.473, 20},    // AsItself
    {0, 0x0020030au, 0.274, 137},   // Partial
    {0, 0x0020030bu, 0.177, 11},    // SchemaWordValue
    {0, 0x00200340u, 0.800, 410},   // AsItself
    {0, 0x0020038bu, 0.213, 8},     // SchemaWordValue
    {0, 0x002003c0u, 0.899, 277},   // AsItself
    {0, 0x00200547u, 0.672, 51},    // Plural
    {0, 0x0022000au, 0.192, 46},    // Partial
    {0, 0x00220048u, 0.148, 4},     // WordForWord
    {0, 0x0022010au, 0.137, 7},     // Partial
    {0, 0x0022020au, 0.771, 50},    // Partial
    {0, 0x00220242u, 0.205, 11},    // DerivedAlias
    {0, 0x00220306u, 0.726, 36},    // OrdinaryWordAlias
    {0, 0x0022030au, 0.558, 14},    // Partial
    {0, 0x00220342u, 0.277, 3},     // DerivedAlias
    {0, 0x0040032cu, 0.076, 408},   // Guess
    {0, 0x0042032cu, 0.141, 49},    // Guess
    {1, 0x00000007u, 0.942, 91},    // Plural
    {1, 0x00000008u, 0.965, 396},   // WordForWord
    {1, 0x00000200u, 0.961, 1099},  // AsItself
    {1, 0x00000201u, 0.971, 16},    // CallerAlias
    {1, 0x00000202u, 0.938, 763},   // DerivedAlias
    {1, 0x00000208u, 0.967, 3},     // WordForWord
    {1, 0x00000280u, 0.982, 3886},  // AsItself
    {1, 0x00200006u, 0.728, 3},     // OrdinaryWordAlias
    {1, 0x0020000au, 0.134, 374},   // Partial
    {1, 0x00200047u, 0.685, 55},    // Plural
    {1, 0x00200048u, 0.178, 29},    // WordForWord
    {1, 0x0020008au, 0.398, 15},    // Partial
    {1, 0x00200206u, 0.732, 37},    // OrdinaryWordAlias
    {1, 0x0020020au, 0.499, 517},   // Partial
    {1, 0x0020020bu, 0.224, 11},    // SchemaWordValue
    {1, 0x00200240u, 0.790, 441},   // AsItself
    {1, 0x00200242u, 0.318, 14},    // DerivedAlias
    {1, 0x0020028bu, 0.248, 8},     // SchemaWordValue
    {1, 0x002002c0u, 0.846, 297},   // AsItself
    {1, 0x0040022cu, 0.085, 457},   // Guess
    {2, 0x00000000u, 0.977, 4987},  // AsItself
    {2, 0x00000001u, 0.949, 16},    // CallerAlias
    {2, 0x00000002u, 0.938, 764},   // DerivedAlias
    {2, 0x00000007u, 0.926, 91},    // Plural
    {2, 0x00000008u, 0.962, 399},   // WordForWord
    {2, 0x00200006u, 0.737, 40},    // OrdinaryWordAlias
    {2, 0x0020000au, 0.347, 906},   // Partial
    {2, 0x0020000bu, 0.297, 19},    // SchemaWordValue
    {2, 0x00200040u, 0.817, 738},   // AsItself
    {2, 0x00200042u, 0.541, 14},    // DerivedAlias
    {2, 0x00200047u, 0.718, 55},    // Plural
    {2, 0x00200048u, 0.386, 29},    // WordForWord
    {2, 0x0040002cu, 0.087, 457},   // Guess
    {3, 0x00000000u, 0.956, 5725},  // AsItself
    {3, 0x00000001u, 0.908, 16},    // CallerAlias
    {3, 0x00000002u, 0.919, 778},   // DerivedAlias
    {3, 0x00000006u, 0.761, 40},    // OrdinaryWordAlias
    {3, 0x00000007u, 0.841, 146},   // Plural
    {3, 0x00000008u, 0.897, 429},   // WordForWord
    {3, 0x0000000au, 0.357, 906},   // Partial
    {3, 0x0000000bu, 0.479, 19},    // SchemaWordValue
    {3, 0x0000002cu, 0.117, 457},   // Guess
}};

}  // namespace korrimel::catalog
