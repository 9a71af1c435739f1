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
// inside_an_earlier_span, holds_a_shorter_span.
inline constexpr std::array<std::uint32_t, 4> SPAN_CONFIDENCE_LEVELS = {
    0x3c6607ffu,  // 0
    0x3c6402ffu,  // 1
    0x3c60007fu,  // 2
    0x3c00003fu,  // 3
};
// A hit fitted below this share is not returned.
inline constexpr double SPAN_CONFIDENCE_FLOOR = 0.0;
// Sorted by level, then key.
inline constexpr std::array<SpanConfidenceCell, 347> SPAN_CONFIDENCE_CELLS = {{
    {0, 0x00000007u, 0.848, 10},    // Plural
    {0, 0x00000008u, 0.974, 235},   // WordForWord
    {0, 0x00000200u, 0.972, 501},   // AsItself
    {0, 0x00000280u, 0.980, 2290},  // AsItself
    {0, 0x00000300u, 0.969, 258},   // AsItself
    {0, 0x00000380u, 0.970, 722},   // AsItself
    {0, 0x00000407u, 0.889, 3},     // Plural
    {0, 0x00000507u, 0.889, 21},    // Plural
    {0, 0x00020008u, 0.942, 7},     // WordForWord
    {0, 0x00020201u, 0.983, 15},    // CallerAlias
    {0, 0x00020202u, 0.959, 93},    // DerivedAlias
    {0, 0x00020205u, 0.861, 8},     // ListElement
    {0, 0x00020302u, 0.988, 33},    // DerivedAlias
    {0, 0x0020000au, 0.330, 17},    // Partial
    {0, 0x00200048u, 0.625, 3},     // WordForWord
    {0, 0x0020010au, 0.357, 3},     // Partial
    {0, 0x0020020au, 0.780, 76},    // Partial
    {0, 0x00200240u, 0.688, 24},    // AsItself
    {0, 0x002002c0u, 0.674, 9},     // AsItself
    {0, 0x0020030au, 0.706, 11},    // Partial
    {0, 0x0020030bu, 0.507, 3},     // SchemaWordValue
    {0, 0x00200340u, 0.655, 205},   // AsItself
    {0, 0x002003c0u, 0.816, 91},    // AsItself
    {0, 0x00200547u, 0.692, 19},    // Plural
    {0, 0x0022000au, 0.384, 4},     // Partial
    {0, 0x0022020au, 0.703, 4},     // Partial
    {0, 0x00220306u, 0.756, 3},     // OrdinaryWordAlias
    {0, 0x00220342u, 0.571, 5},     // DerivedAlias
    {0, 0x0040032cu, 0.122, 86},    // Guess
    {0, 0x0042032cu, 0.203, 19},    // Guess
    {0, 0x04000007u, 0.848, 23},    // Plural
    {0, 0x04000008u, 0.934, 104},   // WordForWord
    {0, 0x04000200u, 0.954, 159},   // AsItself
    {0, 0x04000280u, 0.980, 851},   // AsItself
    {0, 0x04000300u, 0.920, 235},   // AsItself
    {0, 0x04000380u, 0.970, 202},   // AsItself
    {0, 0x04000407u, 0.889, 3},     // Plural
    {0, 0x04000507u, 0.889, 37},    // Plural
    {0, 0x04020008u, 0.942, 34},    // WordForWord
    {0, 0x04020201u, 0.915, 4},     // CallerAlias
    {0, 0x04020202u, 0.912, 360},   // DerivedAlias
    {0, 0x04020205u, 0.861, 9},     // ListElement
    {0, 0x04020302u, 0.961, 95},    // DerivedAlias
    {0, 0x04020507u, 0.957, 3},     // Plural
    {0, 0x0420000au, 0.330, 49},    // Partial
    {0, 0x04200048u, 0.305, 9},     // WordForWord
    {0, 0x0420008au, 0.607, 4},     // Partial
    {0, 0x0420010au, 0.333, 4},     // Partial
    {0, 0x04200148u, 0.354, 5},     // WordForWord
    {0, 0x0420018au, 0.524, 4},     // Partial
    {0, 0x0420020au, 0.780, 73},    // Partial
    {0, 0x04200240u, 0.688, 11},    // AsItself
    {0, 0x0420030au, 0.686, 18},    // Partial
    {0, 0x0420030bu, 0.263, 8},     // SchemaWordValue
    {0, 0x04200340u, 0.655, 185},   // AsItself
    {0, 0x0420038bu, 0.299, 3},     // SchemaWordValue
    {0, 0x042003c0u, 0.816, 136},   // AsItself
    {0, 0x04200547u, 0.692, 32},    // Plural
    {0, 0x0422000au, 0.367, 10},    // Partial
    {0, 0x0422020au, 0.703, 12},    // Partial
    {0, 0x04220306u, 0.756, 10},    // OrdinaryWordAlias
    {0, 0x04220547u, 0.659, 4},     // Plural
    {0, 0x0440032cu, 0.122, 81},    // Guess
    {0, 0x0442032cu, 0.203, 16},    // Guess
    {0, 0x08000007u, 0.848, 8},     // Plural
    {0, 0x08000008u, 0.934, 35},    // WordForWord
    {0, 0x08000108u, 0.972, 3},     // WordForWord
    {0, 0x08000200u, 0.918, 13},    // AsItself
    {0, 0x08000280u, 0.969, 98},    // AsItself
    {0, 0x08000300u, 0.814, 43},    // AsItself
    {0, 0x08000380u, 0.970, 45},    // AsItself
    {0, 0x08000507u, 0.889, 10},    // Plural
    {0, 0x08020008u, 0.942, 18},    // WordForWord
    {0, 0x08020202u, 0.912, 265},   // DerivedAlias
    {0, 0x08020302u, 0.961, 35},    // DerivedAlias
    {0, 0x08020507u, 0.925, 3},     // Plural
    {0, 0x0820000au, 0.067, 92},    // Partial
    {0, 0x08200048u, 0.153, 13},    // WordForWord
    {0, 0x0820004au, 0.055, 12},    // Partial
    {0, 0x0820008au, 0.222, 5},     // Partial
    {0, 0x0820010au, 0.034, 24},    // Partial
    {0, 0x0820020au, 0.231, 85},    // Partial
    {0, 0x08200240u, 0.688, 5},     // AsItself
    {0, 0x0820030au, 0.234, 28},    // Partial
    {0, 0x08200340u, 0.655, 56},    // AsItself
    {0, 0x0820038bu, 0.299, 3},     // SchemaWordValue
    {0, 0x082003c0u, 0.816, 50},    // AsItself
    {0, 0x08200547u, 0.547, 29},    // Plural
    {0, 0x08220006u, 0.544, 4},     // OrdinaryWordAlias
    {0, 0x0822000au, 0.097, 16},    // Partial
    {0, 0x08220048u, 0.210, 4},     // WordForWord
    {0, 0x0822010au, 0.053, 8},     // Partial
    {0, 0x0822020au, 0.638, 18},    // Partial
    {0, 0x08220306u, 0.694, 23},    // OrdinaryWordAlias
    {0, 0x0822030au, 0.394, 6},     // Partial
    {0, 0x08220547u, 0.491, 4},     // Plural
    {0, 0x0840032cu, 0.027, 269},   // Guess
    {0, 0x0842032cu, 0.153, 25},    // Guess
    {0, 0x10200340u, 0.921, 3},     // AsItself
    {0, 0x102003c0u, 0.921, 3},     // AsItself
    {0, 0x14000200u, 0.902, 4},     // AsItself
    {0, 0x14000280u, 0.938, 14},    // AsItself
    {0, 0x14000380u, 0.879, 14},    // AsItself
    {0, 0x1420004au, 0.168, 4},     // Partial
    {0, 0x1420020au, 0.457, 3},     // Partial
    {0, 0x14200240u, 0.345, 3},     // AsItself
    {0, 0x1420024au, 0.168, 4},     // Partial
    {0, 0x142002c0u, 0.269, 6},     // AsItself
    {0, 0x14200340u, 0.421, 6},     // AsItself
    {0, 0x142003c0u, 0.241, 9},     // AsItself
    {0, 0x14220242u, 0.470, 3},     // DerivedAlias
    {0, 0x1440032cu, 0.470, 3},     // Guess
    {0, 0x1820000au, 0.113, 15},    // Partial
    {0, 0x1820004au, 0.015, 13},    // Partial
    {0, 0x1820020au, 0.059, 17},    // Partial
    {0, 0x1820024au, 0.069, 13},    // Partial
    {0, 0x182002c0u, 0.126, 14},    // AsItself
    {0, 0x1820030au, 0.024, 28},    // Partial
    {0, 0x18200340u, 0.270, 7},     // AsItself
    {0, 0x1820034au, 0.040, 12},    // Partial
    {0, 0x182003c0u, 0.241, 11},    // AsItself
    {0, 0x1822000au, 0.084, 3},     // Partial
    {0, 0x1822004au, 0.015, 15},    // Partial
    {0, 0x18220242u, 0.231, 6},     // DerivedAlias
    {0, 0x1822024au, 0.095, 4},     // Partial
    {0, 0x18220306u, 0.509, 4},     // OrdinaryWordAlias
    {0, 0x1840032cu, 0.067, 37},    // Guess
    {0, 0x1842032cu, 0.105, 7},     // Guess
    {0, 0x20000280u, 0.995, 25},    // AsItself
    {0, 0x20000380u, 0.991, 4},     // AsItself
    {0, 0x2020000au, 0.838, 8},     // Partial
    {0, 0x2020020au, 0.915, 38},    // Partial
    {0, 0x2020030au, 0.891, 7},     // Partial
    {0, 0x2420000au, 0.312, 26},    // Partial
    {0, 0x2420020au, 0.822, 27},    // Partial
    {0, 0x2420030au, 0.633, 11},    // Partial
    {0, 0x2422020au, 0.776, 4},     // Partial
    {0, 0x2440032cu, 0.613, 3},     // Guess
    {0, 0x2820000au, 0.072, 62},    // Partial
    {0, 0x2820010au, 0.055, 15},    // Partial
    {0, 0x2820020au, 0.246, 12},    // Partial
    {0, 0x2820030au, 0.152, 32},    // Partial
    {0, 0x2822000au, 0.135, 9},     // Partial
    {0, 0x2822020au, 0.444, 9},     // Partial
    {0, 0x2840032cu, 0.613, 4},     // Guess
    {0, 0x3820000au, 0.080, 8},     // Partial
    {0, 0x3820010au, 0.093, 4},     // Partial
    {0, 0x3820020au, 0.094, 11},    // Partial
    {0, 0x3840032cu, 0.214, 8},     // Guess
    {1, 0x00000007u, 0.872, 34},    // Plural
    {1, 0x00000008u, 0.971, 244},   // WordForWord
    {1, 0x00000200u, 0.971, 759},   // AsItself
    {1, 0x00000201u, 0.970, 16},    // CallerAlias
    {1, 0x00000202u, 0.967, 126},   // DerivedAlias
    {1, 0x00000205u, 0.856, 8},     // ListElement
    {1, 0x00000208u, 0.974, 3},     // WordForWord
    {1, 0x00000280u, 0.977, 3012},  // AsItself
    {1, 0x0020000au, 0.411, 24},    // Partial
    {1, 0x00200047u, 0.700, 21},    // Plural
    {1, 0x00200048u, 0.718, 3},     // WordForWord
    {1, 0x00200206u, 0.769, 3},     // OrdinaryWordAlias
    {1, 0x0020020au, 0.744, 93},    // Partial
    {1, 0x0020020bu, 0.583, 3},     // SchemaWordValue
    {1, 0x00200240u, 0.664, 229},   // AsItself
    {1, 0x00200242u, 0.663, 5},     // DerivedAlias
    {1, 0x002002c0u, 0.777, 100},   // AsItself
    {1, 0x0040022cu, 0.146, 105},   // Guess
    {1, 0x04000007u, 0.872, 67},    // Plural
    {1, 0x04000008u, 0.941, 138},   // WordForWord
    {1, 0x04000200u, 0.936, 394},   // AsItself
    {1, 0x04000201u, 0.897, 4},     // CallerAlias
    {1, 0x04000202u, 0.923, 455},   // DerivedAlias
    {1, 0x04000205u, 0.856, 9},     // ListElement
    {1, 0x04000280u, 0.977, 1053},  // AsItself
    {1, 0x0420000au, 0.400, 63},    // Partial
    {1, 0x04200047u, 0.700, 36},    // Plural
    {1, 0x04200048u, 0.392, 14},    // WordForWord
    {1, 0x0420008au, 0.578, 8},     // Partial
    {1, 0x04200206u, 0.769, 10},    // OrdinaryWordAlias
    {1, 0x0420020au, 0.744, 105},   // Partial
    {1, 0x0420020bu, 0.318, 8},     // SchemaWordValue
    {1, 0x04200240u, 0.664, 196},   // AsItself
    {1, 0x04200242u, 0.663, 3},     // DerivedAlias
    {1, 0x0420028bu, 0.344, 3},     // SchemaWordValue
    {1, 0x042002c0u, 0.777, 138},   // AsItself
    {1, 0x0440022cu, 0.146, 97},    // Guess
    {1, 0x08000007u, 0.872, 25},    // Plural
    {1, 0x08000008u, 0.941, 57},    // WordForWord
    {1, 0x08000200u, 0.864, 56},    // AsItself
    {1, 0x08000202u, 0.923, 300},   // DerivedAlias
    {1, 0x08000280u, 0.967, 143},   // AsItself
    {1, 0x08200006u, 0.602, 4},     // OrdinaryWordAlias
    {1, 0x0820000au, 0.075, 140},   // Partial
    {1, 0x08200047u, 0.540, 37},    // Plural
    {1, 0x08200048u, 0.252, 18},    // WordForWord
    {1, 0x0820004au, 0.089, 12},    // Partial
    {1, 0x0820008au, 0.228, 6},     // Partial
    {1, 0x08200206u, 0.692, 24},    // OrdinaryWordAlias
    {1, 0x0820020au, 0.312, 137},   // Partial
    {1, 0x08200240u, 0.664, 61},    // AsItself
    {1, 0x0820028bu, 0.344, 3},     // SchemaWordValue
    {1, 0x082002c0u, 0.777, 51},    // AsItself
    {1, 0x0840022cu, 0.044, 294},   // Guess
    {1, 0x10200240u, 0.909, 3},     // AsItself
    {1, 0x102002c0u, 0.909, 3},     // AsItself
    {1, 0x14000200u, 0.882, 6},     // AsItself
    {1, 0x14000280u, 0.894, 28},    // AsItself
    {1, 0x1420004au, 0.201, 7},     // Partial
    {1, 0x1420020au, 0.425, 5},     // Partial
    {1, 0x14200240u, 0.397, 9},     // AsItself
    {1, 0x14200242u, 0.541, 3},     // DerivedAlias
    {1, 0x1420024au, 0.201, 7},     // Partial
    {1, 0x142002c0u, 0.300, 15},    // AsItself
    {1, 0x1440022cu, 0.541, 3},     // Guess
    {1, 0x18000280u, 0.644, 4},     // AsItself
    {1, 0x1820000au, 0.097, 20},    // Partial
    {1, 0x1820004au, 0.026, 30},    // Partial
    {1, 0x18200206u, 0.561, 4},     // OrdinaryWordAlias
    {1, 0x1820020au, 0.059, 46},    // Partial
    {1, 0x18200240u, 0.264, 9},     // AsItself
    {1, 0x18200242u, 0.300, 8},     // DerivedAlias
    {1, 0x1820024au, 0.064, 31},    // Partial
    {1, 0x182002c0u, 0.215, 25},    // AsItself
    {1, 0x1840022cu, 0.091, 44},    // Guess
    {1, 0x20000200u, 0.977, 3},     // AsItself
    {1, 0x20000280u, 0.989, 29},    // AsItself
    {1, 0x2020000au, 0.823, 11},    // Partial
    {1, 0x2020020au, 0.903, 47},    // Partial
    {1, 0x2420000au, 0.418, 28},    // Partial
    {1, 0x2420020au, 0.731, 43},    // Partial
    {1, 0x2440022cu, 0.655, 3},     // Guess
    {1, 0x2820000au, 0.096, 87},    // Partial
    {1, 0x2820020au, 0.244, 55},    // Partial
    {1, 0x2840022cu, 0.655, 6},     // Guess
    {1, 0x3820000au, 0.111, 13},    // Partial
    {1, 0x3820020au, 0.146, 12},    // Partial
    {1, 0x3840022cu, 0.300, 8},     // Guess
    {2, 0x00000000u, 0.976, 3771},  // AsItself
    {2, 0x00000001u, 0.945, 16},    // CallerAlias
    {2, 0x00000002u, 0.962, 127},   // DerivedAlias
    {2, 0x00000005u, 0.848, 8},     // ListElement
    {2, 0x00000007u, 0.854, 34},    // Plural
    {2, 0x00000008u, 0.970, 247},   // WordForWord
    {2, 0x00200006u, 0.785, 3},     // OrdinaryWordAlias
    {2, 0x0020000au, 0.653, 117},   // Partial
    {2, 0x0020000bu, 0.671, 5},     // SchemaWordValue
    {2, 0x00200040u, 0.714, 329},   // AsItself
    {2, 0x00200042u, 0.779, 5},     // DerivedAlias
    {2, 0x00200047u, 0.735, 21},    // Plural
    {2, 0x00200048u, 0.826, 3},     // WordForWord
    {2, 0x0040002cu, 0.160, 105},   // Guess
    {2, 0x04000000u, 0.969, 1449},  // AsItself
    {2, 0x04000001u, 0.877, 4},     // CallerAlias
    {2, 0x04000002u, 0.923, 455},   // DerivedAlias
    {2, 0x04000005u, 0.848, 9},     // ListElement
    {2, 0x04000007u, 0.854, 67},    // Plural
    {2, 0x04000008u, 0.933, 139},   // WordForWord
    {2, 0x04200006u, 0.785, 12},    // OrdinaryWordAlias
    {2, 0x0420000au, 0.610, 176},   // Partial
    {2, 0x0420000bu, 0.396, 11},    // SchemaWordValue
    {2, 0x04200040u, 0.714, 334},   // AsItself
    {2, 0x04200042u, 0.779, 3},     // DerivedAlias
    {2, 0x04200047u, 0.735, 36},    // Plural
    {2, 0x04200048u, 0.567, 14},    // WordForWord
    {2, 0x0440002cu, 0.160, 97},    // Guess
    {2, 0x08000000u, 0.933, 199},   // AsItself
    {2, 0x08000002u, 0.923, 300},   // DerivedAlias
    {2, 0x08000007u, 0.854, 25},    // Plural
    {2, 0x08000008u, 0.926, 57},    // WordForWord
    {2, 0x08200006u, 0.673, 28},    // OrdinaryWordAlias
    {2, 0x0820000au, 0.196, 283},   // Partial
    {2, 0x0820000bu, 0.396, 3},     // SchemaWordValue
    {2, 0x08200040u, 0.714, 112},   // AsItself
    {2, 0x08200046u, 0.709, 3},     // OrdinaryWordAlias
    {2, 0x08200047u, 0.588, 37},    // Plural
    {2, 0x08200048u, 0.429, 18},    // WordForWord
    {2, 0x0820004au, 0.142, 12},    // Partial
    {2, 0x0840002cu, 0.047, 294},   // Guess
    {2, 0x10200040u, 0.895, 6},     // AsItself
    {2, 0x14000000u, 0.846, 34},    // AsItself
    {2, 0x1420000au, 0.432, 6},     // Partial
    {2, 0x14200040u, 0.425, 24},    // AsItself
    {2, 0x14200042u, 0.622, 3},     // DerivedAlias
    {2, 0x1420004au, 0.271, 14},    // Partial
    {2, 0x1440002cu, 0.622, 3},     // Guess
    {2, 0x18000000u, 0.572, 5},     // AsItself
    {2, 0x18200006u, 0.623, 4},     // OrdinaryWordAlias
    {2, 0x1820000au, 0.094, 67},    // Partial
    {2, 0x18200040u, 0.283, 34},    // AsItself
    {2, 0x18200042u, 0.420, 8},     // DerivedAlias
    {2, 0x1820004au, 0.064, 61},    // Partial
    {2, 0x1840002cu, 0.142, 44},    // Guess
    {2, 0x20000000u, 0.974, 32},    // AsItself
    {2, 0x2020000au, 0.876, 58},    // Partial
    {2, 0x2420000au, 0.603, 71},    // Partial
    {2, 0x2440002cu, 0.703, 3},     // Guess
    {2, 0x2820000au, 0.165, 142},   // Partial
    {2, 0x2840002cu, 0.703, 6},     // Guess
    {2, 0x3820000au, 0.184, 25},    // Partial
    {2, 0x3820004au, 0.316, 3},     // Partial
    {2, 0x3840002cu, 0.420, 8},     // Guess
    {3, 0x00000000u, 0.953, 4100},  // AsItself
    {3, 0x00000001u, 0.902, 16},    // CallerAlias
    {3, 0x00000002u, 0.924, 132},   // DerivedAlias
    {3, 0x00000005u, 0.838, 8},     // ListElement
    {3, 0x00000006u, 0.802, 3},     // OrdinaryWordAlias
    {3, 0x00000007u, 0.806, 55},    // Plural
    {3, 0x00000008u, 0.950, 250},   // WordForWord
    {3, 0x0000000au, 0.675, 117},   // Partial
    {3, 0x0000000bu, 0.738, 5},     // SchemaWordValue
    {3, 0x0000002cu, 0.252, 105},   // Guess
    {3, 0x04000000u, 0.953, 1783},  // AsItself
    {3, 0x04000001u, 0.852, 4},     // CallerAlias
    {3, 0x04000002u, 0.915, 458},   // DerivedAlias
    {3, 0x04000005u, 0.838, 9},     // ListElement
    {3, 0x04000006u, 0.802, 12},    // OrdinaryWordAlias
    {3, 0x04000007u, 0.806, 103},   // Plural
    {3, 0x04000008u, 0.864, 153},   // WordForWord
    {3, 0x0400000au, 0.627, 177},   // Partial
    {3, 0x0400000bu, 0.563, 11},    // SchemaWordValue
    {3, 0x0400002cu, 0.252, 97},    // Guess
    {3, 0x08000000u, 0.920, 311},   // AsItself
    {3, 0x08000002u, 0.915, 301},   // DerivedAlias
    {3, 0x08000006u, 0.715, 31},    // OrdinaryWordAlias
    {3, 0x08000007u, 0.725, 62},    // Plural
    {3, 0x08000008u, 0.765, 76},    // WordForWord
    {3, 0x0800000au, 0.227, 295},   // Partial
    {3, 0x0800000bu, 0.563, 3},     // SchemaWordValue
    {3, 0x0800002cu, 0.094, 294},   // Guess
    {3, 0x10000000u, 0.864, 6},     // AsItself
    {3, 0x14000000u, 0.685, 58},    // AsItself
    {3, 0x14000002u, 0.715, 3},     // DerivedAlias
    {3, 0x1400000au, 0.461, 20},    // Partial
    {3, 0x1400002cu, 0.715, 3},     // Guess
    {3, 0x18000000u, 0.465, 39},    // AsItself
    {3, 0x18000002u, 0.588, 8},     // DerivedAlias
    {3, 0x18000006u, 0.698, 5},     // OrdinaryWordAlias
    {3, 0x1800000au, 0.158, 128},   // Partial
    {3, 0x1800002cu, 0.304, 44},    // Guess
    {3, 0x20000000u, 0.932, 32},    // AsItself
    {3, 0x2000000au, 0.865, 58},    // Partial
    {3, 0x2400000au, 0.642, 71},    // Partial
    {3, 0x2400002cu, 0.759, 3},     // Guess
    {3, 0x2800000au, 0.237, 142},   // Partial
    {3, 0x2800002cu, 0.759, 6},     // Guess
    {3, 0x3800000au, 0.364, 28},    // Partial
    {3, 0x3800002cu, 0.588, 8},     // Guess
}};

}  // namespace korrimel::catalog
