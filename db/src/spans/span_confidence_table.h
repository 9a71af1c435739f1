// Written by bench/span_eval/fit_confidence.py; do not edit by hand, rerun the script. Fitted on
// tuning, held-out-1, held-out-2, held-out-3, external-1, external-2, external-3, external-4,
// external-5, external-6: 11323 hits, a cell's share smoothed toward its coarser cell's by 50 hits
// of it, cells of at least 3 hits. A cell's share is the share of right hits among the hits of its
// facts; it caps the confidence of a hit of those facts.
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
inline constexpr std::array<SpanFittedGroup, 10> SPAN_CONFIDENCE_FITTED_ON = {{
    {"tuning", "d3310fdaee5054f232975032788af2bc75d49ce7d831992d37d08afa20ee347e"},
    {"held-out-1", "890feafb1a4b27666524280271fc529c998c5bd87b3a59f80acba8e11e9518c2"},
    {"held-out-2", "3b7eedf258fbd15bf7a5acd32deb79dfde984d834d3876baac8aaa8a1c080473"},
    {"held-out-3", "29ec644c2ccf4699d236d4b48fdcc3fdd6c91a19789f0f72a66d0ab4c75bb859"},
    {"external-1", "1dc44b9ad8f0566fa5fde6baa921881bcfa9cc9b2d2529eda01b85976ca5e8e4"},
    {"external-2", "8dfd4d04b711fcd1e2124cd6f359f2d610d1caf8fff9e8018e3245a74f8c6e0c"},
    {"external-3", "e1370a1b2cf5331eee3fc3b91ba8bcc4694756806c581484bc41c91adea3872b"},
    {"external-4", "ba92818c8a856eaa95883d7688987c23b3579f31cd15b8e7222c7b3ecd356363"},
    {"external-5", "ebdc7c856296f745e08938a5bc7ca3af0474644026b372eaee980a0277cdfed2"},
    {"external-6", "f09ff26f2e19dd5545050f39d835d9e09071dbca5dc6f563bb0b1b16d9dd41ff"},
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
inline constexpr std::array<SpanConfidenceCell, 393> SPAN_CONFIDENCE_CELLS = {{
    {0, 0x00000007u, 0.835, 10},    // Plural
    {0, 0x00000008u, 0.960, 277},   // WordForWord
    {0, 0x00000200u, 0.963, 579},   // AsItself
    {0, 0x00000280u, 0.987, 2365},  // AsItself
    {0, 0x00000300u, 0.943, 323},   // AsItself
    {0, 0x00000380u, 0.978, 744},   // AsItself
    {0, 0x00000407u, 0.873, 4},     // Plural
    {0, 0x00000507u, 0.894, 24},    // Plural
    {0, 0x00020008u, 0.947, 9},     // WordForWord
    {0, 0x00020201u, 0.967, 26},    // CallerAlias
    {0, 0x00020202u, 0.951, 94},    // DerivedAlias
    {0, 0x00020205u, 0.855, 9},     // ListElement
    {0, 0x00020302u, 0.976, 35},    // DerivedAlias
    {0, 0x0020000au, 0.421, 19},    // Partial
    {0, 0x00200048u, 0.604, 12},    // WordForWord
    {0, 0x0020010au, 0.454, 3},     // Partial
    {0, 0x0020020au, 0.735, 78},    // Partial
    {0, 0x00200240u, 0.710, 60},    // AsItself
    {0, 0x002002c0u, 0.702, 109},   // AsItself
    {0, 0x0020030au, 0.653, 13},    // Partial
    {0, 0x0020030bu, 0.416, 3},     // SchemaWordValue
    {0, 0x00200340u, 0.611, 263},   // AsItself
    {0, 0x002003c0u, 0.726, 127},   // AsItself
    {0, 0x00200547u, 0.678, 21},    // Plural
    {0, 0x0022000au, 0.472, 3},     // Partial
    {0, 0x0022020au, 0.669, 4},     // Partial
    {0, 0x00220306u, 0.691, 3},     // OrdinaryWordAlias
    {0, 0x0022030au, 0.682, 3},     // Partial
    {0, 0x00220342u, 0.755, 5},     // DerivedAlias
    {0, 0x0040032cu, 0.132, 88},    // Guess
    {0, 0x0042032cu, 0.170, 22},    // Guess
    {0, 0x04000007u, 0.835, 24},    // Plural
    {0, 0x04000008u, 0.949, 118},   // WordForWord
    {0, 0x04000200u, 0.925, 179},   // AsItself
    {0, 0x04000280u, 0.987, 900},   // AsItself
    {0, 0x04000300u, 0.905, 257},   // AsItself
    {0, 0x04000380u, 0.978, 217},   // AsItself
    {0, 0x04000407u, 0.873, 3},     // Plural
    {0, 0x04000507u, 0.894, 44},    // Plural
    {0, 0x04020008u, 0.947, 34},    // WordForWord
    {0, 0x04020201u, 0.967, 4},     // CallerAlias
    {0, 0x04020202u, 0.932, 360},   // DerivedAlias
    {0, 0x04020205u, 0.855, 10},    // ListElement
    {0, 0x04020302u, 0.959, 97},    // DerivedAlias
    {0, 0x04020507u, 0.922, 3},     // Plural
    {0, 0x0420000au, 0.421, 50},    // Partial
    {0, 0x04200048u, 0.490, 12},    // WordForWord
    {0, 0x0420008au, 0.586, 4},     // Partial
    {0, 0x0420010au, 0.435, 6},     // Partial
    {0, 0x04200148u, 0.534, 5},     // WordForWord
    {0, 0x0420018au, 0.549, 4},     // Partial
    {0, 0x0420020au, 0.727, 81},    // Partial
    {0, 0x04200240u, 0.710, 19},    // AsItself
    {0, 0x042002c0u, 0.702, 40},    // AsItself
    {0, 0x0420030au, 0.651, 21},    // Partial
    {0, 0x0420030bu, 0.258, 8},     // SchemaWordValue
    {0, 0x04200340u, 0.611, 276},   // AsItself
    {0, 0x0420038bu, 0.225, 8},     // SchemaWordValue
    {0, 0x042003c0u, 0.726, 153},   // AsItself
    {0, 0x04200547u, 0.678, 35},    // Plural
    {0, 0x0422000au, 0.447, 9},     // Partial
    {0, 0x0422020au, 0.669, 12},    // Partial
    {0, 0x04220242u, 0.733, 6},     // DerivedAlias
    {0, 0x04220306u, 0.691, 11},    // OrdinaryWordAlias
    {0, 0x0422030au, 0.682, 3},     // Partial
    {0, 0x04220547u, 0.701, 4},     // Plural
    {0, 0x0440032cu, 0.132, 100},   // Guess
    {0, 0x0442032cu, 0.170, 22},    // Guess
    {0, 0x08000007u, 0.835, 9},     // Plural
    {0, 0x08000008u, 0.949, 36},    // WordForWord
    {0, 0x08000108u, 0.940, 3},     // WordForWord
    {0, 0x08000200u, 0.902, 18},    // AsItself
    {0, 0x08000280u, 0.889, 223},   // AsItself
    {0, 0x08000300u, 0.840, 67},    // AsItself
    {0, 0x08000380u, 0.907, 72},    // AsItself
    {0, 0x08000507u, 0.866, 10},    // Plural
    {0, 0x08020008u, 0.947, 18},    // WordForWord
    {0, 0x08020202u, 0.932, 273},   // DerivedAlias
    {0, 0x08020205u, 0.810, 5},     // ListElement
    {0, 0x08020302u, 0.959, 36},    // DerivedAlias
    {0, 0x08020507u, 0.867, 3},     // Plural
    {0, 0x0820000au, 0.055, 122},   // Partial
    {0, 0x08200048u, 0.421, 20},    // WordForWord
    {0, 0x0820004au, 0.089, 12},    // Partial
    {0, 0x0820008au, 0.173, 17},    // Partial
    {0, 0x0820010au, 0.046, 27},    // Partial
    {0, 0x08200148u, 0.443, 3},     // WordForWord
    {0, 0x0820018au, 0.177, 4},     // Partial
    {0, 0x0820020au, 0.210, 104},   // Partial
    {0, 0x08200240u, 0.671, 8},     // AsItself
    {0, 0x082002c0u, 0.702, 48},    // AsItself
    {0, 0x0820030au, 0.197, 58},    // Partial
    {0, 0x08200340u, 0.611, 172},   // AsItself
    {0, 0x0820038bu, 0.225, 8},     // SchemaWordValue
    {0, 0x082003c0u, 0.726, 55},    // AsItself
    {0, 0x08200547u, 0.543, 35},    // Plural
    {0, 0x08220006u, 0.594, 4},     // OrdinaryWordAlias
    {0, 0x0822000au, 0.079, 20},    // Partial
    {0, 0x08220048u, 0.435, 4},     // WordForWord
    {0, 0x0822010au, 0.061, 8},     // Partial
    {0, 0x0822020au, 0.409, 24},    // Partial
    {0, 0x08220306u, 0.663, 24},    // OrdinaryWordAlias
    {0, 0x0822030au, 0.296, 5},     // Partial
    {0, 0x08220547u, 0.540, 4},     // Plural
    {0, 0x0840032cu, 0.031, 342},   // Guess
    {0, 0x0842032cu, 0.116, 30},    // Guess
    {0, 0x10200340u, 0.942, 3},     // AsItself
    {0, 0x102003c0u, 0.942, 3},     // AsItself
    {0, 0x14000280u, 0.913, 11},    // AsItself
    {0, 0x14000300u, 0.865, 3},     // AsItself
    {0, 0x14000380u, 0.916, 13},    // AsItself
    {0, 0x1420004au, 0.167, 4},     // Partial
    {0, 0x1420020au, 0.304, 3},     // Partial
    {0, 0x14200240u, 0.550, 8},     // AsItself
    {0, 0x1420024au, 0.167, 4},     // Partial
    {0, 0x142002c0u, 0.458, 10},    // AsItself
    {0, 0x14200340u, 0.552, 6},     // AsItself
    {0, 0x142003c0u, 0.398, 14},    // AsItself
    {0, 0x14220242u, 0.736, 3},     // DerivedAlias
    {0, 0x1440032cu, 0.104, 3},     // Guess
    {0, 0x18000380u, 0.677, 12},    // AsItself
    {0, 0x1820000au, 0.101, 19},    // Partial
    {0, 0x1820004au, 0.043, 13},    // Partial
    {0, 0x1820010au, 0.093, 3},     // Partial
    {0, 0x1820020au, 0.091, 18},    // Partial
    {0, 0x18200240u, 0.313, 9},     // AsItself
    {0, 0x1820024au, 0.100, 14},    // Partial
    {0, 0x182002c0u, 0.304, 35},    // AsItself
    {0, 0x1820030au, 0.053, 29},    // Partial
    {0, 0x18200340u, 0.346, 9},     // AsItself
    {0, 0x1820034au, 0.070, 13},    // Partial
    {0, 0x182003c0u, 0.336, 15},    // AsItself
    {0, 0x1822004au, 0.042, 15},    // Partial
    {0, 0x18220242u, 0.531, 6},     // DerivedAlias
    {0, 0x1822024au, 0.101, 4},     // Partial
    {0, 0x18220306u, 0.531, 5},     // OrdinaryWordAlias
    {0, 0x1840032cu, 0.050, 50},    // Guess
    {0, 0x1842032cu, 0.069, 8},     // Guess
    {0, 0x20000200u, 0.980, 4},     // AsItself
    {0, 0x20000280u, 0.991, 28},    // AsItself
    {0, 0x20000380u, 0.988, 8},     // AsItself
    {0, 0x2020000au, 0.789, 11},    // Partial
    {0, 0x2020010au, 0.738, 3},     // Partial
    {0, 0x2020020au, 0.823, 45},    // Partial
    {0, 0x2020030au, 0.807, 6},     // Partial
    {0, 0x2022020au, 0.815, 3},     // Partial
    {0, 0x24000280u, 0.892, 6},     // AsItself
    {0, 0x2420000au, 0.324, 26},    // Partial
    {0, 0x2420020au, 0.665, 33},    // Partial
    {0, 0x2420030au, 0.586, 10},    // Partial
    {0, 0x2422020au, 0.621, 5},     // Partial
    {0, 0x2440032cu, 0.205, 6},     // Guess
    {0, 0x28000280u, 0.892, 5},     // AsItself
    {0, 0x28000380u, 0.908, 3},     // AsItself
    {0, 0x2820000au, 0.054, 81},    // Partial
    {0, 0x2820010au, 0.059, 18},    // Partial
    {0, 0x2820020au, 0.177, 29},    // Partial
    {0, 0x2820030au, 0.175, 24},    // Partial
    {0, 0x2820034au, 0.108, 8},     // Partial
    {0, 0x2822000au, 0.101, 10},    // Partial
    {0, 0x2822020au, 0.299, 10},    // Partial
    {0, 0x2840032cu, 0.205, 6},     // Guess
    {0, 0x3820000au, 0.092, 8},     // Partial
    {0, 0x3820004au, 0.130, 6},     // Partial
    {0, 0x3820010au, 0.099, 4},     // Partial
    {0, 0x3820020au, 0.088, 16},    // Partial
    {0, 0x3840032cu, 0.072, 8},     // Guess
    {1, 0x00000007u, 0.862, 38},    // Plural
    {1, 0x00000008u, 0.958, 288},   // WordForWord
    {1, 0x00000200u, 0.957, 902},   // AsItself
    {1, 0x00000201u, 0.971, 28},    // CallerAlias
    {1, 0x00000202u, 0.959, 129},   // DerivedAlias
    {1, 0x00000205u, 0.869, 9},     // ListElement
    {1, 0x00000208u, 0.956, 3},     // WordForWord
    {1, 0x00000280u, 0.985, 3109},  // AsItself
    {1, 0x0020000au, 0.481, 25},    // Partial
    {1, 0x00200047u, 0.703, 24},    // Plural
    {1, 0x00200048u, 0.688, 12},    // WordForWord
    {1, 0x00200206u, 0.692, 3},     // OrdinaryWordAlias
    {1, 0x0020020au, 0.683, 98},    // Partial
    {1, 0x0020020bu, 0.441, 3},     // SchemaWordValue
    {1, 0x00200240u, 0.642, 323},   // AsItself
    {1, 0x00200242u, 0.811, 6},     // DerivedAlias
    {1, 0x002002c0u, 0.712, 236},   // AsItself
    {1, 0x0040022cu, 0.145, 110},   // Guess
    {1, 0x04000007u, 0.862, 75},    // Plural
    {1, 0x04000008u, 0.949, 152},   // WordForWord
    {1, 0x04000200u, 0.918, 436},   // AsItself
    {1, 0x04000201u, 0.971, 4},     // CallerAlias
    {1, 0x04000202u, 0.939, 457},   // DerivedAlias
    {1, 0x04000205u, 0.869, 11},    // ListElement
    {1, 0x04000280u, 0.985, 1117},  // AsItself
    {1, 0x0420000au, 0.468, 66},    // Partial
    {1, 0x04200047u, 0.703, 39},    // Plural
    {1, 0x04200048u, 0.567, 17},    // WordForWord
    {1, 0x0420008au, 0.573, 8},     // Partial
    {1, 0x04200206u, 0.692, 11},    // OrdinaryWordAlias
    {1, 0x0420020au, 0.683, 117},   // Partial
    {1, 0x0420020bu, 0.279, 8},     // SchemaWordValue
    {1, 0x04200240u, 0.642, 295},   // AsItself
    {1, 0x04200242u, 0.781, 7},     // DerivedAlias
    {1, 0x0420028bu, 0.262, 8},     // SchemaWordValue
    {1, 0x042002c0u, 0.712, 193},   // AsItself
    {1, 0x0440022cu, 0.145, 122},   // Guess
    {1, 0x08000007u, 0.859, 26},    // Plural
    {1, 0x08000008u, 0.936, 58},    // WordForWord
    {1, 0x08000200u, 0.866, 85},    // AsItself
    {1, 0x08000202u, 0.939, 309},   // DerivedAlias
    {1, 0x08000205u, 0.811, 7},     // ListElement
    {1, 0x08000280u, 0.893, 295},   // AsItself
    {1, 0x08200006u, 0.622, 4},     // OrdinaryWordAlias
    {1, 0x0820000au, 0.071, 178},   // Partial
    {1, 0x08200047u, 0.564, 44},    // Plural
    {1, 0x08200048u, 0.469, 28},    // WordForWord
    {1, 0x0820004au, 0.110, 13},    // Partial
    {1, 0x0820008au, 0.171, 21},    // Partial
    {1, 0x08200206u, 0.661, 25},    // OrdinaryWordAlias
    {1, 0x0820020au, 0.245, 191},   // Partial
    {1, 0x08200240u, 0.642, 180},   // AsItself
    {1, 0x08200242u, 0.781, 3},     // DerivedAlias
    {1, 0x0820028bu, 0.262, 8},     // SchemaWordValue
    {1, 0x082002c0u, 0.712, 103},   // AsItself
    {1, 0x0840022cu, 0.046, 372},   // Guess
    {1, 0x10200240u, 0.939, 3},     // AsItself
    {1, 0x102002c0u, 0.939, 3},     // AsItself
    {1, 0x14000200u, 0.857, 5},     // AsItself
    {1, 0x14000280u, 0.894, 24},    // AsItself
    {1, 0x1420004au, 0.181, 7},     // Partial
    {1, 0x1420020au, 0.283, 5},     // Partial
    {1, 0x14200240u, 0.558, 14},    // AsItself
    {1, 0x14200242u, 0.780, 3},     // DerivedAlias
    {1, 0x1420024au, 0.181, 7},     // Partial
    {1, 0x142002c0u, 0.469, 24},    // AsItself
    {1, 0x1440022cu, 0.110, 3},     // Guess
    {1, 0x18000280u, 0.659, 14},    // AsItself
    {1, 0x1820000au, 0.099, 23},    // Partial
    {1, 0x18200048u, 0.742, 3},     // WordForWord
    {1, 0x1820004au, 0.054, 30},    // Partial
    {1, 0x18200206u, 0.564, 5},     // OrdinaryWordAlias
    {1, 0x1820020au, 0.084, 48},    // Partial
    {1, 0x18200240u, 0.349, 18},    // AsItself
    {1, 0x18200242u, 0.595, 8},     // DerivedAlias
    {1, 0x1820024au, 0.089, 33},    // Partial
    {1, 0x182002c0u, 0.337, 50},    // AsItself
    {1, 0x1840022cu, 0.060, 58},    // Guess
    {1, 0x20000200u, 0.978, 5},     // AsItself
    {1, 0x20000280u, 0.986, 36},    // AsItself
    {1, 0x2020000au, 0.763, 15},    // Partial
    {1, 0x2020020au, 0.804, 54},    // Partial
    {1, 0x24000280u, 0.899, 7},     // AsItself
    {1, 0x2420000au, 0.392, 31},    // Partial
    {1, 0x2420020au, 0.603, 49},    // Partial
    {1, 0x2440022cu, 0.190, 6},     // Guess
    {1, 0x28000280u, 0.899, 8},     // AsItself
    {1, 0x2820000au, 0.081, 110},   // Partial
    {1, 0x2820020au, 0.199, 65},    // Partial
    {1, 0x2820024au, 0.125, 8},     // Partial
    {1, 0x2840022cu, 0.190, 8},     // Guess
    {1, 0x3820000au, 0.107, 13},    // Partial
    {1, 0x3820004au, 0.146, 7},     // Partial
    {1, 0x3820020au, 0.116, 17},    // Partial
    {1, 0x3840022cu, 0.084, 8},     // Guess
    {2, 0x00000000u, 0.978, 4011},  // AsItself
    {2, 0x00000001u, 0.974, 28},    // CallerAlias
    {2, 0x00000002u, 0.953, 130},   // DerivedAlias
    {2, 0x00000005u, 0.885, 9},     // ListElement
    {2, 0x00000007u, 0.838, 38},    // Plural
    {2, 0x00000008u, 0.954, 291},   // WordForWord
    {2, 0x00200006u, 0.694, 3},     // OrdinaryWordAlias
    {2, 0x0020000au, 0.601, 123},   // Partial
    {2, 0x0020000bu, 0.468, 5},     // SchemaWordValue
    {2, 0x00200040u, 0.691, 559},   // AsItself
    {2, 0x00200042u, 0.868, 6},     // DerivedAlias
    {2, 0x00200047u, 0.740, 24},    // Plural
    {2, 0x00200048u, 0.794, 12},    // WordForWord
    {2, 0x0040002cu, 0.144, 110},   // Guess
    {2, 0x04000000u, 0.966, 1555},  // AsItself
    {2, 0x04000001u, 0.974, 4},     // CallerAlias
    {2, 0x04000002u, 0.938, 457},   // DerivedAlias
    {2, 0x04000005u, 0.885, 11},    // ListElement
    {2, 0x04000007u, 0.838, 75},    // Plural
    {2, 0x04000008u, 0.936, 153},   // WordForWord
    {2, 0x04200006u, 0.694, 13},    // OrdinaryWordAlias
    {2, 0x0420000au, 0.585, 191},   // Partial
    {2, 0x0420000bu, 0.303, 16},    // SchemaWordValue
    {2, 0x04200040u, 0.691, 488},   // AsItself
    {2, 0x04200042u, 0.850, 7},     // DerivedAlias
    {2, 0x04200047u, 0.740, 39},    // Plural
    {2, 0x04200048u, 0.700, 17},    // WordForWord
    {2, 0x0440002cu, 0.144, 122},   // Guess
    {2, 0x08000000u, 0.879, 380},   // AsItself
    {2, 0x08000002u, 0.938, 309},   // DerivedAlias
    {2, 0x08000005u, 0.845, 7},     // ListElement
    {2, 0x08000007u, 0.806, 26},    // Plural
    {2, 0x08000008u, 0.883, 59},    // WordForWord
    {2, 0x08200006u, 0.651, 29},    // OrdinaryWordAlias
    {2, 0x0820000au, 0.163, 390},   // Partial
    {2, 0x0820000bu, 0.303, 9},     // SchemaWordValue
    {2, 0x08200040u, 0.691, 283},   // AsItself
    {2, 0x08200042u, 0.850, 3},     // DerivedAlias
    {2, 0x08200046u, 0.669, 3},     // OrdinaryWordAlias
    {2, 0x08200047u, 0.620, 44},    // Plural
    {2, 0x08200048u, 0.592, 28},    // WordForWord
    {2, 0x0820004au, 0.139, 13},    // Partial
    {2, 0x0840002cu, 0.047, 372},   // Guess
    {2, 0x10200040u, 0.935, 6},     // AsItself
    {2, 0x14000000u, 0.843, 29},    // AsItself
    {2, 0x1420000au, 0.271, 6},     // Partial
    {2, 0x14200040u, 0.575, 38},    // AsItself
    {2, 0x14200042u, 0.827, 3},     // DerivedAlias
    {2, 0x1420004au, 0.206, 14},    // Partial
    {2, 0x1440002cu, 0.117, 3},     // Guess
    {2, 0x18000000u, 0.624, 15},    // AsItself
    {2, 0x18200006u, 0.600, 5},     // OrdinaryWordAlias
    {2, 0x1820000au, 0.104, 73},    // Partial
    {2, 0x18200040u, 0.394, 68},    // AsItself
    {2, 0x18200042u, 0.690, 8},     // DerivedAlias
    {2, 0x18200048u, 0.787, 3},     // WordForWord
    {2, 0x1820004au, 0.087, 63},    // Partial
    {2, 0x1840002cu, 0.069, 58},    // Guess
    {2, 0x20000000u, 0.976, 41},    // AsItself
    {2, 0x2020000au, 0.752, 69},    // Partial
    {2, 0x24000000u, 0.904, 7},     // AsItself
    {2, 0x2420000au, 0.495, 80},    // Partial
    {2, 0x2440002cu, 0.172, 6},     // Guess
    {2, 0x28000000u, 0.904, 8},     // AsItself
    {2, 0x2820000au, 0.138, 177},   // Partial
    {2, 0x2820004au, 0.145, 8},     // Partial
    {2, 0x2840002cu, 0.172, 8},     // Guess
    {2, 0x3820000au, 0.135, 30},    // Partial
    {2, 0x3820004au, 0.166, 9},     // Partial
    {2, 0x3840002cu, 0.098, 8},     // Guess
    {3, 0x00000000u, 0.940, 4570},  // AsItself
    {3, 0x00000001u, 0.979, 28},    // CallerAlias
    {3, 0x00000002u, 0.932, 136},   // DerivedAlias
    {3, 0x00000005u, 0.904, 9},     // ListElement
    {3, 0x00000006u, 0.695, 3},     // OrdinaryWordAlias
    {3, 0x00000007u, 0.795, 62},    // Plural
    {3, 0x00000008u, 0.924, 303},   // WordForWord
    {3, 0x0000000au, 0.540, 123},   // Partial
    {3, 0x0000000bu, 0.475, 5},     // SchemaWordValue
    {3, 0x0000002cu, 0.141, 110},   // Guess
    {3, 0x04000000u, 0.934, 2043},  // AsItself
    {3, 0x04000001u, 0.979, 4},     // CallerAlias
    {3, 0x04000002u, 0.929, 464},   // DerivedAlias
    {3, 0x04000005u, 0.904, 11},    // ListElement
    {3, 0x04000006u, 0.695, 13},    // OrdinaryWordAlias
    {3, 0x04000007u, 0.795, 114},   // Plural
    {3, 0x04000008u, 0.878, 170},   // WordForWord
    {3, 0x0400000au, 0.539, 192},   // Partial
    {3, 0x0400000bu, 0.380, 16},    // SchemaWordValue
    {3, 0x0400002cu, 0.141, 122},   // Guess
    {3, 0x08000000u, 0.820, 663},   // AsItself
    {3, 0x08000002u, 0.929, 312},   // DerivedAlias
    {3, 0x08000005u, 0.883, 7},     // ListElement
    {3, 0x08000006u, 0.669, 32},    // OrdinaryWordAlias
    {3, 0x08000007u, 0.725, 70},    // Plural
    {3, 0x08000008u, 0.784, 88},    // WordForWord
    {3, 0x0800000au, 0.175, 403},   // Partial
    {3, 0x0800000bu, 0.380, 10},    // SchemaWordValue
    {3, 0x0800002cu, 0.056, 372},   // Guess
    {3, 0x10000000u, 0.927, 6},     // AsItself
    {3, 0x14000000u, 0.752, 67},    // AsItself
    {3, 0x14000002u, 0.876, 3},     // DerivedAlias
    {3, 0x1400000au, 0.263, 20},    // Partial
    {3, 0x1400002cu, 0.124, 3},     // Guess
    {3, 0x18000000u, 0.571, 83},    // AsItself
    {3, 0x18000002u, 0.801, 8},     // DerivedAlias
    {3, 0x18000006u, 0.640, 6},     // OrdinaryWordAlias
    {3, 0x18000008u, 0.834, 3},     // WordForWord
    {3, 0x1800000au, 0.137, 136},   // Partial
    {3, 0x1800002cu, 0.089, 58},    // Guess
    {3, 0x20000000u, 0.956, 42},    // AsItself
    {3, 0x2000000au, 0.629, 70},    // Partial
    {3, 0x24000000u, 0.911, 7},     // AsItself
    {3, 0x2400000au, 0.446, 81},    // Partial
    {3, 0x2400002cu, 0.153, 6},     // Guess
    {3, 0x28000000u, 0.911, 8},     // AsItself
    {3, 0x2800000au, 0.168, 185},   // Partial
    {3, 0x2800002cu, 0.153, 8},     // Guess
    {3, 0x3400000au, 0.323, 4},     // Partial
    {3, 0x3800000au, 0.196, 39},    // Partial
    {3, 0x3800002cu, 0.113, 8},     // Guess
    {4, 0x00000000u, 0.919, 7491},  // AsItself
    {4, 0x00000001u, 0.988, 33},    // CallerAlias
    {4, 0x00000002u, 0.929, 925},   // DerivedAlias
    {4, 0x00000005u, 0.927, 30},    // ListElement
    {4, 0x00000006u, 0.697, 54},    // OrdinaryWordAlias
    {4, 0x00000007u, 0.800, 248},   // Plural
    {4, 0x00000008u, 0.884, 566},   // WordForWord
    {4, 0x0000000au, 0.329, 1253},  // Partial
    {4, 0x0000000bu, 0.482, 34},    // SchemaWordValue
    {4, 0x0000002cu, 0.131, 689},   // Guess
}};

}  // namespace korrimel::catalog
