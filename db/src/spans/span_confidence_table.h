// Written by bench/span_eval/fit_confidence.py; do not edit by hand, rerun the script. Fitted on
// tuning, held-out-1, held-out-2, held-out-3, external-1, external-2, external-3, external-4,
// external-5: 9650 hits, a cell's share smoothed toward its coarser cell's by 20 hits of it, cells
// of at least 3 hits. A cell's share is the share of right hits among the hits of its facts; it
// caps the confidence of a hit of those facts.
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
inline constexpr std::array<SpanFittedFact, 19> SPAN_CONFIDENCE_FACTS = {{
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
    {"leads_over_its_words", 23, 1},
    {"text_case", 24, 2},
    {"ranked_place", 26, 2},
    {"inside_an_earlier_span", 28, 1},
    {"holds_a_shorter_span", 29, 1},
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
inline constexpr std::array<SpanFittedGroup, 9> SPAN_CONFIDENCE_FITTED_ON = {{
    {"tuning", "d3310fdaee5054f232975032788af2bc75d49ce7d831992d37d08afa20ee347e"},
    {"held-out-1", "890feafb1a4b27666524280271fc529c998c5bd87b3a59f80acba8e11e9518c2"},
    {"held-out-2", "3b7eedf258fbd15bf7a5acd32deb79dfde984d834d3876baac8aaa8a1c080473"},
    {"held-out-3", "29ec644c2ccf4699d236d4b48fdcc3fdd6c91a19789f0f72a66d0ab4c75bb859"},
    {"external-1", "1dc44b9ad8f0566fa5fde6baa921881bcfa9cc9b2d2529eda01b85976ca5e8e4"},
    {"external-2", "8dfd4d04b711fcd1e2124cd6f359f2d610d1caf8fff9e8018e3245a74f8c6e0c"},
    {"external-3", "e1370a1b2cf5331eee3fc3b91ba8bcc4694756806c581484bc41c91adea3872b"},
    {"external-4", "ba92818c8a856eaa95883d7688987c23b3579f31cd15b8e7222c7b3ecd356363"},
    {"external-5", "ebdc7c856296f745e08938a5bc7ca3af0474644026b372eaee980a0277cdfed2"},
}};
// The groups read for their figures alone, never fitted on.
inline constexpr std::array<SpanFittedGroup, 2> SPAN_CONFIDENCE_KEPT_APART = {{
    {"held-out-4", "1e9eb4004174925b0c0f137dec3f31967bec2f5d057f288314f8cc04d44df735"},
    {"held-out-5", "a46e8d1d334549eab49cdac621e234de67e7ab698129b7d88939fe2293381e51"},
}};

// The masks of the levels, finest first: 0: evidence, guess, doubted, row_band, written_as_stored,
// ordinary_words, words_as_written, plural_of_ordinary, alias, below_zero, ranked_place,
// inside_an_earlier_span, holds_a_shorter_span; 1: evidence, guess, doubted, row_band,
// written_as_stored, words_as_written, below_zero, ranked_place, inside_an_earlier_span,
// holds_a_shorter_span; 2: evidence, guess, doubted, row_band, ranked_place,
// inside_an_earlier_span, holds_a_shorter_span; 3: evidence, guess, ranked_place,
// inside_an_earlier_span, holds_a_shorter_span; 4: evidence, guess.
inline constexpr std::array<std::uint32_t, 5> SPAN_CONFIDENCE_LEVELS = {
    0x3c6607ffu,  // 0
    0x3c6402ffu,  // 1
    0x3c60007fu,  // 2
    0x3c00003fu,  // 3
    0x0000003fu,  // 4
};
// A hit fitted below this share is not returned.
inline constexpr double SPAN_CONFIDENCE_FLOOR = 0.0;
// Sorted by level, then key.
inline constexpr std::array<SpanConfidenceCell, 357> SPAN_CONFIDENCE_CELLS = {{
    {0, 0x00000007u, 0.847, 10},    // Plural
    {0, 0x00000008u, 0.974, 235},   // WordForWord
    {0, 0x00000200u, 0.972, 501},   // AsItself
    {0, 0x00000280u, 0.980, 2290},  // AsItself
    {0, 0x00000300u, 0.969, 258},   // AsItself
    {0, 0x00000380u, 0.970, 722},   // AsItself
    {0, 0x00000407u, 0.888, 3},     // Plural
    {0, 0x00000507u, 0.888, 21},    // Plural
    {0, 0x00020008u, 0.942, 7},     // WordForWord
    {0, 0x00020201u, 0.991, 15},    // CallerAlias
    {0, 0x00020202u, 0.959, 93},    // DerivedAlias
    {0, 0x00020205u, 0.879, 8},     // ListElement
    {0, 0x00020302u, 0.988, 33},    // DerivedAlias
    {0, 0x0020000au, 0.328, 17},    // Partial
    {0, 0x00200048u, 0.628, 3},     // WordForWord
    {0, 0x0020010au, 0.353, 3},     // Partial
    {0, 0x0020020au, 0.780, 76},    // Partial
    {0, 0x00200240u, 0.688, 24},    // AsItself
    {0, 0x002002c0u, 0.674, 9},     // AsItself
    {0, 0x0020030au, 0.705, 11},    // Partial
    {0, 0x0020030bu, 0.344, 3},     // SchemaWordValue
    {0, 0x00200340u, 0.655, 205},   // AsItself
    {0, 0x002003c0u, 0.816, 91},    // AsItself
    {0, 0x00200547u, 0.692, 19},    // Plural
    {0, 0x0022000au, 0.380, 4},     // Partial
    {0, 0x0022020au, 0.702, 4},     // Partial
    {0, 0x00220306u, 0.700, 3},     // OrdinaryWordAlias
    {0, 0x00220342u, 0.577, 5},     // DerivedAlias
    {0, 0x0040032cu, 0.121, 86},    // Guess
    {0, 0x0042032cu, 0.201, 19},    // Guess
    {0, 0x04000007u, 0.847, 23},    // Plural
    {0, 0x04000008u, 0.934, 104},   // WordForWord
    {0, 0x04000200u, 0.954, 159},   // AsItself
    {0, 0x04000280u, 0.980, 851},   // AsItself
    {0, 0x04000300u, 0.920, 235},   // AsItself
    {0, 0x04000380u, 0.970, 202},   // AsItself
    {0, 0x04000407u, 0.888, 3},     // Plural
    {0, 0x04000507u, 0.888, 37},    // Plural
    {0, 0x04020008u, 0.942, 34},    // WordForWord
    {0, 0x04020201u, 0.957, 4},     // CallerAlias
    {0, 0x04020202u, 0.912, 360},   // DerivedAlias
    {0, 0x04020205u, 0.879, 9},     // ListElement
    {0, 0x04020302u, 0.961, 95},    // DerivedAlias
    {0, 0x04020507u, 0.957, 3},     // Plural
    {0, 0x0420000au, 0.328, 49},    // Partial
    {0, 0x04200048u, 0.307, 9},     // WordForWord
    {0, 0x0420008au, 0.604, 4},     // Partial
    {0, 0x0420010au, 0.332, 4},     // Partial
    {0, 0x04200148u, 0.356, 5},     // WordForWord
    {0, 0x0420018au, 0.521, 4},     // Partial
    {0, 0x0420020au, 0.780, 73},    // Partial
    {0, 0x04200240u, 0.688, 11},    // AsItself
    {0, 0x0420030au, 0.686, 18},    // Partial
    {0, 0x0420030bu, 0.192, 8},     // SchemaWordValue
    {0, 0x04200340u, 0.655, 185},   // AsItself
    {0, 0x0420038bu, 0.193, 3},     // SchemaWordValue
    {0, 0x042003c0u, 0.816, 136},   // AsItself
    {0, 0x04200547u, 0.692, 32},    // Plural
    {0, 0x0422000au, 0.366, 10},    // Partial
    {0, 0x0422020au, 0.702, 12},    // Partial
    {0, 0x04220306u, 0.700, 10},    // OrdinaryWordAlias
    {0, 0x04220547u, 0.658, 4},     // Plural
    {0, 0x0440032cu, 0.121, 81},    // Guess
    {0, 0x0442032cu, 0.201, 16},    // Guess
    {0, 0x08000007u, 0.847, 8},     // Plural
    {0, 0x08000008u, 0.934, 35},    // WordForWord
    {0, 0x08000108u, 0.973, 3},     // WordForWord
    {0, 0x08000200u, 0.918, 13},    // AsItself
    {0, 0x08000280u, 0.969, 98},    // AsItself
    {0, 0x08000300u, 0.814, 43},    // AsItself
    {0, 0x08000380u, 0.970, 45},    // AsItself
    {0, 0x08000507u, 0.888, 10},    // Plural
    {0, 0x08020008u, 0.942, 18},    // WordForWord
    {0, 0x08020202u, 0.912, 265},   // DerivedAlias
    {0, 0x08020302u, 0.961, 35},    // DerivedAlias
    {0, 0x08020507u, 0.924, 3},     // Plural
    {0, 0x0820000au, 0.067, 92},    // Partial
    {0, 0x08200048u, 0.155, 13},    // WordForWord
    {0, 0x0820004au, 0.048, 12},    // Partial
    {0, 0x0820008au, 0.221, 5},     // Partial
    {0, 0x0820010au, 0.034, 24},    // Partial
    {0, 0x0820020au, 0.231, 85},    // Partial
    {0, 0x08200240u, 0.688, 5},     // AsItself
    {0, 0x0820030au, 0.234, 28},    // Partial
    {0, 0x08200340u, 0.655, 56},    // AsItself
    {0, 0x0820038bu, 0.193, 3},     // SchemaWordValue
    {0, 0x082003c0u, 0.816, 50},    // AsItself
    {0, 0x08200547u, 0.547, 29},    // Plural
    {0, 0x08220006u, 0.533, 4},     // OrdinaryWordAlias
    {0, 0x0822000au, 0.097, 16},    // Partial
    {0, 0x08220048u, 0.213, 4},     // WordForWord
    {0, 0x0822010au, 0.053, 8},     // Partial
    {0, 0x0822020au, 0.638, 18},    // Partial
    {0, 0x08220306u, 0.691, 23},    // OrdinaryWordAlias
    {0, 0x0822030au, 0.393, 6},     // Partial
    {0, 0x08220547u, 0.491, 4},     // Plural
    {0, 0x0840032cu, 0.027, 269},   // Guess
    {0, 0x0842032cu, 0.153, 25},    // Guess
    {0, 0x10200340u, 0.976, 3},     // AsItself
    {0, 0x102003c0u, 0.976, 3},     // AsItself
    {0, 0x14000200u, 0.909, 4},     // AsItself
    {0, 0x14000280u, 0.941, 14},    // AsItself
    {0, 0x14000380u, 0.882, 14},    // AsItself
    {0, 0x1420004au, 0.083, 4},     // Partial
    {0, 0x1420020au, 0.333, 3},     // Partial
    {0, 0x14200240u, 0.354, 3},     // AsItself
    {0, 0x1420024au, 0.083, 4},     // Partial
    {0, 0x142002c0u, 0.276, 6},     // AsItself
    {0, 0x14200340u, 0.428, 6},     // AsItself
    {0, 0x142003c0u, 0.247, 9},     // AsItself
    {0, 0x14220242u, 0.521, 3},     // DerivedAlias
    {0, 0x1440032cu, 0.078, 3},     // Guess
    {0, 0x1820000au, 0.108, 15},    // Partial
    {0, 0x1820004au, 0.012, 13},    // Partial
    {0, 0x1820020au, 0.056, 17},    // Partial
    {0, 0x1820024au, 0.066, 13},    // Partial
    {0, 0x182002c0u, 0.130, 14},    // AsItself
    {0, 0x1820030au, 0.023, 28},    // Partial
    {0, 0x18200340u, 0.278, 7},     // AsItself
    {0, 0x1820034au, 0.036, 12},    // Partial
    {0, 0x182003c0u, 0.247, 11},    // AsItself
    {0, 0x1822000au, 0.078, 3},     // Partial
    {0, 0x1822004au, 0.011, 15},    // Partial
    {0, 0x18220242u, 0.256, 6},     // DerivedAlias
    {0, 0x1822024au, 0.090, 4},     // Partial
    {0, 0x18220306u, 0.464, 4},     // OrdinaryWordAlias
    {0, 0x1840032cu, 0.060, 37},    // Guess
    {0, 0x1842032cu, 0.089, 7},     // Guess
    {0, 0x20000280u, 0.999, 25},    // AsItself
    {0, 0x20000380u, 0.997, 4},     // AsItself
    {0, 0x2020000au, 0.824, 8},     // Partial
    {0, 0x2020020au, 0.912, 38},    // Partial
    {0, 0x2020030au, 0.884, 7},     // Partial
    {0, 0x2420000au, 0.308, 26},    // Partial
    {0, 0x2420020au, 0.819, 27},    // Partial
    {0, 0x2420030au, 0.628, 11},    // Partial
    {0, 0x2422020au, 0.770, 4},     // Partial
    {0, 0x2440032cu, 0.221, 3},     // Guess
    {0, 0x2820000au, 0.072, 62},    // Partial
    {0, 0x2820010au, 0.054, 15},    // Partial
    {0, 0x2820020au, 0.245, 12},    // Partial
    {0, 0x2820030au, 0.151, 32},    // Partial
    {0, 0x2822000au, 0.134, 9},     // Partial
    {0, 0x2822020au, 0.443, 9},     // Partial
    {0, 0x2840032cu, 0.221, 4},     // Guess
    {0, 0x3820000au, 0.042, 8},     // Partial
    {0, 0x3820010au, 0.049, 4},     // Partial
    {0, 0x3820020au, 0.060, 11},    // Partial
    {0, 0x3840032cu, 0.036, 8},     // Guess
    {1, 0x00000007u, 0.871, 34},    // Plural
    {1, 0x00000008u, 0.971, 244},   // WordForWord
    {1, 0x00000200u, 0.971, 759},   // AsItself
    {1, 0x00000201u, 0.985, 16},    // CallerAlias
    {1, 0x00000202u, 0.968, 126},   // DerivedAlias
    {1, 0x00000205u, 0.881, 8},     // ListElement
    {1, 0x00000208u, 0.974, 3},     // WordForWord
    {1, 0x00000280u, 0.977, 3012},  // AsItself
    {1, 0x0020000au, 0.406, 24},    // Partial
    {1, 0x00200047u, 0.699, 21},    // Plural
    {1, 0x00200048u, 0.722, 3},     // WordForWord
    {1, 0x00200206u, 0.705, 3},     // OrdinaryWordAlias
    {1, 0x0020020au, 0.742, 93},    // Partial
    {1, 0x0020020bu, 0.396, 3},     // SchemaWordValue
    {1, 0x00200240u, 0.664, 229},   // AsItself
    {1, 0x00200242u, 0.671, 5},     // DerivedAlias
    {1, 0x002002c0u, 0.777, 100},   // AsItself
    {1, 0x0040022cu, 0.143, 105},   // Guess
    {1, 0x04000007u, 0.871, 67},    // Plural
    {1, 0x04000008u, 0.941, 138},   // WordForWord
    {1, 0x04000200u, 0.936, 394},   // AsItself
    {1, 0x04000201u, 0.949, 4},     // CallerAlias
    {1, 0x04000202u, 0.923, 455},   // DerivedAlias
    {1, 0x04000205u, 0.881, 9},     // ListElement
    {1, 0x04000280u, 0.977, 1053},  // AsItself
    {1, 0x0420000au, 0.399, 63},    // Partial
    {1, 0x04200047u, 0.699, 36},    // Plural
    {1, 0x04200048u, 0.395, 14},    // WordForWord
    {1, 0x0420008au, 0.575, 8},     // Partial
    {1, 0x04200206u, 0.705, 10},    // OrdinaryWordAlias
    {1, 0x0420020au, 0.742, 105},   // Partial
    {1, 0x0420020bu, 0.218, 8},     // SchemaWordValue
    {1, 0x04200240u, 0.664, 196},   // AsItself
    {1, 0x04200242u, 0.671, 3},     // DerivedAlias
    {1, 0x0420028bu, 0.222, 3},     // SchemaWordValue
    {1, 0x042002c0u, 0.777, 138},   // AsItself
    {1, 0x0440022cu, 0.143, 97},    // Guess
    {1, 0x08000007u, 0.871, 25},    // Plural
    {1, 0x08000008u, 0.941, 57},    // WordForWord
    {1, 0x08000200u, 0.864, 56},    // AsItself
    {1, 0x08000202u, 0.923, 300},   // DerivedAlias
    {1, 0x08000280u, 0.967, 143},   // AsItself
    {1, 0x08200006u, 0.589, 4},     // OrdinaryWordAlias
    {1, 0x0820000au, 0.074, 140},   // Partial
    {1, 0x08200047u, 0.539, 37},    // Plural
    {1, 0x08200048u, 0.256, 18},    // WordForWord
    {1, 0x0820004au, 0.077, 12},    // Partial
    {1, 0x0820008au, 0.227, 6},     // Partial
    {1, 0x08200206u, 0.685, 24},    // OrdinaryWordAlias
    {1, 0x0820020au, 0.311, 137},   // Partial
    {1, 0x08200240u, 0.664, 61},    // AsItself
    {1, 0x0820028bu, 0.222, 3},     // SchemaWordValue
    {1, 0x082002c0u, 0.777, 51},    // AsItself
    {1, 0x0840022cu, 0.044, 294},   // Guess
    {1, 0x10200240u, 0.973, 3},     // AsItself
    {1, 0x102002c0u, 0.973, 3},     // AsItself
    {1, 0x14000200u, 0.891, 6},     // AsItself
    {1, 0x14000280u, 0.899, 28},    // AsItself
    {1, 0x1420004au, 0.100, 7},     // Partial
    {1, 0x1420020au, 0.283, 5},     // Partial
    {1, 0x14200240u, 0.407, 9},     // AsItself
    {1, 0x14200242u, 0.599, 3},     // DerivedAlias
    {1, 0x1420024au, 0.100, 7},     // Partial
    {1, 0x142002c0u, 0.308, 15},    // AsItself
    {1, 0x1440022cu, 0.090, 3},     // Guess
    {1, 0x18000280u, 0.672, 4},     // AsItself
    {1, 0x1820000au, 0.090, 20},    // Partial
    {1, 0x1820004au, 0.019, 30},    // Partial
    {1, 0x18200206u, 0.507, 4},     // OrdinaryWordAlias
    {1, 0x1820020au, 0.054, 46},    // Partial
    {1, 0x18200240u, 0.275, 9},     // AsItself
    {1, 0x18200242u, 0.332, 8},     // DerivedAlias
    {1, 0x1820024au, 0.058, 31},    // Partial
    {1, 0x182002c0u, 0.222, 25},    // AsItself
    {1, 0x1840022cu, 0.070, 44},    // Guess
    {1, 0x20000200u, 0.993, 3},     // AsItself
    {1, 0x20000280u, 0.997, 29},    // AsItself
    {1, 0x2020000au, 0.803, 11},    // Partial
    {1, 0x2020020au, 0.894, 47},    // Partial
    {1, 0x2420000au, 0.408, 28},    // Partial
    {1, 0x2420020au, 0.724, 43},    // Partial
    {1, 0x2440022cu, 0.204, 3},     // Guess
    {1, 0x2820000au, 0.095, 87},    // Partial
    {1, 0x2820020au, 0.242, 55},    // Partial
    {1, 0x2840022cu, 0.204, 6},     // Guess
    {1, 0x3820000au, 0.059, 13},    // Partial
    {1, 0x3820020au, 0.092, 12},    // Partial
    {1, 0x3840022cu, 0.050, 8},     // Guess
    {2, 0x00000000u, 0.976, 3771},  // AsItself
    {2, 0x00000001u, 0.973, 16},    // CallerAlias
    {2, 0x00000002u, 0.964, 127},   // DerivedAlias
    {2, 0x00000005u, 0.884, 8},     // ListElement
    {2, 0x00000007u, 0.852, 34},    // Plural
    {2, 0x00000008u, 0.970, 247},   // WordForWord
    {2, 0x00200006u, 0.711, 3},     // OrdinaryWordAlias
    {2, 0x0020000au, 0.643, 117},   // Partial
    {2, 0x0020000bu, 0.455, 5},     // SchemaWordValue
    {2, 0x00200040u, 0.714, 329},   // AsItself
    {2, 0x00200042u, 0.789, 5},     // DerivedAlias
    {2, 0x00200047u, 0.732, 21},    // Plural
    {2, 0x00200048u, 0.830, 3},     // WordForWord
    {2, 0x0040002cu, 0.143, 105},   // Guess
    {2, 0x04000000u, 0.969, 1449},  // AsItself
    {2, 0x04000001u, 0.938, 4},     // CallerAlias
    {2, 0x04000002u, 0.923, 455},   // DerivedAlias
    {2, 0x04000005u, 0.884, 9},     // ListElement
    {2, 0x04000007u, 0.852, 67},    // Plural
    {2, 0x04000008u, 0.934, 139},   // WordForWord
    {2, 0x04200006u, 0.711, 12},    // OrdinaryWordAlias
    {2, 0x0420000au, 0.605, 176},   // Partial
    {2, 0x0420000bu, 0.256, 11},    // SchemaWordValue
    {2, 0x04200040u, 0.714, 334},   // AsItself
    {2, 0x04200042u, 0.789, 3},     // DerivedAlias
    {2, 0x04200047u, 0.732, 36},    // Plural
    {2, 0x04200048u, 0.572, 14},    // WordForWord
    {2, 0x0440002cu, 0.143, 97},    // Guess
    {2, 0x08000000u, 0.934, 199},   // AsItself
    {2, 0x08000002u, 0.923, 300},   // DerivedAlias
    {2, 0x08000007u, 0.852, 25},    // Plural
    {2, 0x08000008u, 0.930, 57},    // WordForWord
    {2, 0x08200006u, 0.657, 28},    // OrdinaryWordAlias
    {2, 0x0820000au, 0.195, 283},   // Partial
    {2, 0x0820000bu, 0.256, 3},     // SchemaWordValue
    {2, 0x08200040u, 0.714, 112},   // AsItself
    {2, 0x08200046u, 0.675, 3},     // OrdinaryWordAlias
    {2, 0x08200047u, 0.586, 37},    // Plural
    {2, 0x08200048u, 0.437, 18},    // WordForWord
    {2, 0x0820004au, 0.123, 12},    // Partial
    {2, 0x0840002cu, 0.045, 294},   // Guess
    {2, 0x10200040u, 0.969, 6},     // AsItself
    {2, 0x14000000u, 0.858, 34},    // AsItself
    {2, 0x1420000au, 0.253, 6},     // Partial
    {2, 0x14200040u, 0.440, 24},    // AsItself
    {2, 0x14200042u, 0.689, 3},     // DerivedAlias
    {2, 0x1420004au, 0.135, 14},    // Partial
    {2, 0x1440002cu, 0.103, 3},     // Guess
    {2, 0x18000000u, 0.606, 5},     // AsItself
    {2, 0x18200006u, 0.558, 4},     // OrdinaryWordAlias
    {2, 0x1820000au, 0.079, 67},    // Partial
    {2, 0x18200040u, 0.299, 34},    // AsItself
    {2, 0x18200042u, 0.465, 8},     // DerivedAlias
    {2, 0x1820004au, 0.048, 61},    // Partial
    {2, 0x1840002cu, 0.075, 44},    // Guess
    {2, 0x20000000u, 0.992, 32},    // AsItself
    {2, 0x2020000au, 0.845, 58},    // Partial
    {2, 0x2420000au, 0.580, 71},    // Partial
    {2, 0x2440002cu, 0.185, 3},     // Guess
    {2, 0x2820000au, 0.158, 142},   // Partial
    {2, 0x2840002cu, 0.185, 6},     // Guess
    {2, 0x3820000au, 0.098, 25},    // Partial
    {2, 0x3820004au, 0.148, 3},     // Partial
    {2, 0x3840002cu, 0.070, 8},     // Guess
    {3, 0x00000000u, 0.954, 4100},  // AsItself
    {3, 0x00000001u, 0.951, 16},    // CallerAlias
    {3, 0x00000002u, 0.936, 132},   // DerivedAlias
    {3, 0x00000005u, 0.887, 8},     // ListElement
    {3, 0x00000006u, 0.717, 3},     // OrdinaryWordAlias
    {3, 0x00000007u, 0.801, 55},    // Plural
    {3, 0x00000008u, 0.955, 250},   // WordForWord
    {3, 0x0000000au, 0.607, 117},   // Partial
    {3, 0x0000000bu, 0.469, 5},     // SchemaWordValue
    {3, 0x0000002cu, 0.142, 105},   // Guess
    {3, 0x04000000u, 0.954, 1783},  // AsItself
    {3, 0x04000001u, 0.926, 4},     // CallerAlias
    {3, 0x04000002u, 0.919, 458},   // DerivedAlias
    {3, 0x04000005u, 0.887, 9},     // ListElement
    {3, 0x04000006u, 0.717, 12},    // OrdinaryWordAlias
    {3, 0x04000007u, 0.801, 103},   // Plural
    {3, 0x04000008u, 0.872, 153},   // WordForWord
    {3, 0x0400000au, 0.580, 177},   // Partial
    {3, 0x0400000bu, 0.346, 11},    // SchemaWordValue
    {3, 0x0400002cu, 0.142, 97},    // Guess
    {3, 0x08000000u, 0.927, 311},   // AsItself
    {3, 0x08000002u, 0.919, 301},   // DerivedAlias
    {3, 0x08000006u, 0.676, 31},    // OrdinaryWordAlias
    {3, 0x08000007u, 0.720, 62},    // Plural
    {3, 0x08000008u, 0.780, 76},    // WordForWord
    {3, 0x0800000au, 0.197, 295},   // Partial
    {3, 0x0800000bu, 0.346, 3},     // SchemaWordValue
    {3, 0x0800002cu, 0.050, 294},   // Guess
    {3, 0x10000000u, 0.960, 6},     // AsItself
    {3, 0x14000000u, 0.717, 58},    // AsItself
    {3, 0x14000002u, 0.793, 3},     // DerivedAlias
    {3, 0x1400000au, 0.229, 20},    // Partial
    {3, 0x1400002cu, 0.119, 3},     // Guess
    {3, 0x18000000u, 0.508, 39},    // AsItself
    {3, 0x18000002u, 0.651, 8},     // DerivedAlias
    {3, 0x18000006u, 0.620, 5},     // OrdinaryWordAlias
    {3, 0x1800000au, 0.096, 128},   // Partial
    {3, 0x1800002cu, 0.090, 44},    // Guess
    {3, 0x20000000u, 0.980, 32},    // AsItself
    {3, 0x2000000au, 0.746, 58},    // Partial
    {3, 0x2400000au, 0.540, 71},    // Partial
    {3, 0x2400002cu, 0.162, 3},     // Guess
    {3, 0x2800000au, 0.180, 142},   // Partial
    {3, 0x2800002cu, 0.162, 6},     // Guess
    {3, 0x3800000au, 0.170, 28},    // Partial
    {3, 0x3800002cu, 0.098, 8},     // Guess
    {4, 0x00000000u, 0.947, 6330},  // AsItself
    {4, 0x00000001u, 0.911, 20},    // CallerAlias
    {4, 0x00000002u, 0.912, 904},   // DerivedAlias
    {4, 0x00000005u, 0.892, 22},    // ListElement
    {4, 0x00000006u, 0.725, 51},    // OrdinaryWordAlias
    {4, 0x00000007u, 0.804, 222},   // Plural
    {4, 0x00000008u, 0.893, 481},   // WordForWord
    {4, 0x0000000au, 0.359, 1038},  // Partial
    {4, 0x0000000bu, 0.486, 20},    // SchemaWordValue
    {4, 0x0000002cu, 0.137, 562},   // Guess
}};

}  // namespace korrimel::catalog
