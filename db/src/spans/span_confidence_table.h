// Written by bench/span_eval/fit_confidence.py; do not edit by hand, rerun the script. Fitted on
// tuning, held-out-1, held-out-2, held-out-3, external-1, external-2, external-3, external-4,
// external-5, external-6: 11244 hits, a cell's share smoothed toward its coarser cell's by 20 hits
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
inline constexpr std::array<SpanFittedGroup, 4> SPAN_CONFIDENCE_KEPT_APART = {{
    {"held-out-4", "352cb4199f777c51c8f9435080ed04c80c877e06fe9dc8bd46ec1260e70b4848"},
    {"held-out-5", "307bd5c576ee342d66aad8ec52c0c694e40470a5a895f90bfd860340f0ec98e0"},
    {"held-out-6", "2f3424d778bd9ff0acfb31284717dafd10c2a62b3fbb797ea2379a5cd342e270"},
    {"held-out-7", "6de316b802b372842821bc8fb7147ebaa077a8159d88481f0e8b81d07975f979"},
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
inline constexpr std::array<SpanConfidenceCell, 392> SPAN_CONFIDENCE_CELLS = {{
    {0, 0x00000007u, 0.830, 11},    // Plural
    {0, 0x00000008u, 0.960, 277},   // WordForWord
    {0, 0x00000200u, 0.967, 576},   // AsItself
    {0, 0x00000280u, 0.989, 2362},  // AsItself
    {0, 0x00000300u, 0.942, 323},   // AsItself
    {0, 0x00000380u, 0.985, 738},   // AsItself
    {0, 0x00000407u, 0.905, 4},     // Plural
    {0, 0x00000507u, 0.925, 24},    // Plural
    {0, 0x00020008u, 0.937, 9},     // WordForWord
    {0, 0x00020201u, 0.963, 26},    // CallerAlias
    {0, 0x00020202u, 0.959, 93},    // DerivedAlias
    {0, 0x00020205u, 0.804, 9},     // ListElement
    {0, 0x00020302u, 0.988, 35},    // DerivedAlias
    {0, 0x0020000au, 0.343, 19},    // Partial
    {0, 0x00200047u, 0.714, 3},     // Plural
    {0, 0x00200048u, 0.416, 12},    // WordForWord
    {0, 0x0020010au, 0.364, 3},     // Partial
    {0, 0x0020020au, 0.782, 78},    // Partial
    {0, 0x00200240u, 0.719, 63},    // AsItself
    {0, 0x002002c0u, 0.680, 112},   // AsItself
    {0, 0x0020030au, 0.695, 14},    // Partial
    {0, 0x0020030bu, 0.270, 3},     // SchemaWordValue
    {0, 0x00200340u, 0.607, 263},   // AsItself
    {0, 0x002003c0u, 0.698, 133},   // AsItself
    {0, 0x00200547u, 0.644, 21},    // Plural
    {0, 0x0022000au, 0.407, 3},     // Partial
    {0, 0x0022020au, 0.666, 5},     // Partial
    {0, 0x00220306u, 0.672, 3},     // OrdinaryWordAlias
    {0, 0x0022030au, 0.723, 3},     // Partial
    {0, 0x00220342u, 0.553, 5},     // DerivedAlias
    {0, 0x0040032cu, 0.129, 88},    // Guess
    {0, 0x0042032cu, 0.194, 21},    // Guess
    {0, 0x04000007u, 0.830, 21},    // Plural
    {0, 0x04000008u, 0.950, 118},   // WordForWord
    {0, 0x04000200u, 0.935, 175},   // AsItself
    {0, 0x04000280u, 0.989, 904},   // AsItself
    {0, 0x04000300u, 0.907, 255},   // AsItself
    {0, 0x04000380u, 0.985, 215},   // AsItself
    {0, 0x04000407u, 0.905, 3},     // Plural
    {0, 0x04000507u, 0.925, 44},    // Plural
    {0, 0x04020008u, 0.937, 34},    // WordForWord
    {0, 0x04020201u, 0.963, 4},     // CallerAlias
    {0, 0x04020202u, 0.931, 360},   // DerivedAlias
    {0, 0x04020205u, 0.804, 11},    // ListElement
    {0, 0x04020302u, 0.964, 97},    // DerivedAlias
    {0, 0x04020507u, 0.936, 3},     // Plural
    {0, 0x0420000au, 0.343, 50},    // Partial
    {0, 0x04200048u, 0.400, 7},     // WordForWord
    {0, 0x0420008au, 0.601, 4},     // Partial
    {0, 0x0420010au, 0.364, 6},     // Partial
    {0, 0x0420018au, 0.518, 4},     // Partial
    {0, 0x0420020au, 0.722, 81},    // Partial
    {0, 0x04200240u, 0.719, 20},    // AsItself
    {0, 0x042002c0u, 0.680, 41},    // AsItself
    {0, 0x0420030au, 0.623, 20},    // Partial
    {0, 0x0420030bu, 0.136, 8},     // SchemaWordValue
    {0, 0x04200340u, 0.607, 279},   // AsItself
    {0, 0x0420038bu, 0.075, 8},     // SchemaWordValue
    {0, 0x042003c0u, 0.698, 153},   // AsItself
    {0, 0x04200547u, 0.644, 34},    // Plural
    {0, 0x0422000au, 0.407, 4},     // Partial
    {0, 0x0422020au, 0.666, 11},    // Partial
    {0, 0x04220242u, 0.568, 6},     // DerivedAlias
    {0, 0x04220306u, 0.672, 12},    // OrdinaryWordAlias
    {0, 0x0422030au, 0.723, 3},     // Partial
    {0, 0x04220547u, 0.652, 4},     // Plural
    {0, 0x0440032cu, 0.129, 96},    // Guess
    {0, 0x0442032cu, 0.194, 20},    // Guess
    {0, 0x08000007u, 0.830, 9},     // Plural
    {0, 0x08000008u, 0.950, 36},    // WordForWord
    {0, 0x08000108u, 0.972, 3},     // WordForWord
    {0, 0x08000200u, 0.922, 17},    // AsItself
    {0, 0x08000280u, 0.899, 216},   // AsItself
    {0, 0x08000300u, 0.816, 61},    // AsItself
    {0, 0x08000380u, 0.957, 67},    // AsItself
    {0, 0x08000507u, 0.908, 10},    // Plural
    {0, 0x08020008u, 0.937, 18},    // WordForWord
    {0, 0x08020202u, 0.931, 273},   // DerivedAlias
    {0, 0x08020205u, 0.691, 4},     // ListElement
    {0, 0x08020302u, 0.964, 36},    // DerivedAlias
    {0, 0x08020507u, 0.923, 3},     // Plural
    {0, 0x0820000au, 0.057, 124},   // Partial
    {0, 0x08200048u, 0.174, 10},    // WordForWord
    {0, 0x0820004au, 0.038, 12},    // Partial
    {0, 0x0820008au, 0.177, 17},    // Partial
    {0, 0x0820010au, 0.026, 28},    // Partial
    {0, 0x08200148u, 0.226, 3},     // WordForWord
    {0, 0x0820018au, 0.189, 4},     // Partial
    {0, 0x0820020au, 0.202, 104},   // Partial
    {0, 0x08200240u, 0.690, 12},    // AsItself
    {0, 0x082002c0u, 0.680, 51},    // AsItself
    {0, 0x0820030au, 0.167, 58},    // Partial
    {0, 0x08200340u, 0.607, 176},   // AsItself
    {0, 0x0820038bu, 0.075, 8},     // SchemaWordValue
    {0, 0x082003c0u, 0.698, 61},    // AsItself
    {0, 0x08200547u, 0.516, 35},    // Plural
    {0, 0x08220006u, 0.527, 4},     // OrdinaryWordAlias
    {0, 0x0822000au, 0.088, 17},    // Partial
    {0, 0x0822010au, 0.046, 7},     // Partial
    {0, 0x0822020au, 0.524, 24},    // Partial
    {0, 0x08220306u, 0.672, 23},    // OrdinaryWordAlias
    {0, 0x0822030au, 0.362, 5},     // Partial
    {0, 0x08220547u, 0.474, 4},     // Plural
    {0, 0x0840032cu, 0.034, 308},   // Guess
    {0, 0x0842032cu, 0.167, 28},    // Guess
    {0, 0x10200340u, 0.964, 3},     // AsItself
    {0, 0x102003c0u, 0.964, 3},     // AsItself
    {0, 0x14000280u, 0.965, 11},    // AsItself
    {0, 0x14000300u, 0.918, 3},     // AsItself
    {0, 0x14000380u, 0.967, 13},    // AsItself
    {0, 0x1420004au, 0.077, 4},     // Partial
    {0, 0x1420020au, 0.323, 3},     // Partial
    {0, 0x14200240u, 0.505, 8},     // AsItself
    {0, 0x1420024au, 0.077, 4},     // Partial
    {0, 0x142002c0u, 0.377, 10},    // AsItself
    {0, 0x14200340u, 0.525, 5},     // AsItself
    {0, 0x142003c0u, 0.282, 13},    // AsItself
    {0, 0x14220242u, 0.530, 3},     // DerivedAlias
    {0, 0x1440032cu, 0.070, 3},     // Guess
    {0, 0x18000380u, 0.705, 12},    // AsItself
    {0, 0x1820000au, 0.096, 19},    // Partial
    {0, 0x1820004au, 0.018, 13},    // Partial
    {0, 0x1820010au, 0.076, 3},     // Partial
    {0, 0x1820020au, 0.089, 18},    // Partial
    {0, 0x18200240u, 0.211, 9},     // AsItself
    {0, 0x1820024au, 0.077, 14},    // Partial
    {0, 0x182002c0u, 0.264, 35},    // AsItself
    {0, 0x1820030au, 0.028, 29},    // Partial
    {0, 0x18200340u, 0.270, 10},    // AsItself
    {0, 0x1820034au, 0.049, 13},    // Partial
    {0, 0x182003c0u, 0.282, 17},    // AsItself
    {0, 0x1822004au, 0.021, 9},     // Partial
    {0, 0x18220242u, 0.260, 6},     // DerivedAlias
    {0, 0x1822024au, 0.110, 4},     // Partial
    {0, 0x18220306u, 0.383, 5},     // OrdinaryWordAlias
    {0, 0x1840032cu, 0.044, 50},    // Guess
    {0, 0x1842032cu, 0.074, 8},     // Guess
    {0, 0x20000200u, 0.994, 4},     // AsItself
    {0, 0x20000280u, 0.999, 28},    // AsItself
    {0, 0x20000380u, 0.998, 8},     // AsItself
    {0, 0x2020000au, 0.844, 11},    // Partial
    {0, 0x2020010au, 0.747, 3},     // Partial
    {0, 0x2020020au, 0.844, 45},    // Partial
    {0, 0x2020030au, 0.840, 6},     // Partial
    {0, 0x2022020au, 0.863, 3},     // Partial
    {0, 0x24000280u, 0.871, 6},     // AsItself
    {0, 0x2420000au, 0.256, 26},    // Partial
    {0, 0x2420020au, 0.720, 33},    // Partial
    {0, 0x2420030au, 0.605, 10},    // Partial
    {0, 0x2422020au, 0.685, 5},     // Partial
    {0, 0x2440032cu, 0.260, 6},     // Guess
    {0, 0x28000280u, 0.871, 5},     // AsItself
    {0, 0x28000380u, 0.905, 3},     // AsItself
    {0, 0x2820000au, 0.043, 81},    // Partial
    {0, 0x2820010au, 0.035, 18},    // Partial
    {0, 0x2820020au, 0.171, 29},    // Partial
    {0, 0x2820030au, 0.168, 24},    // Partial
    {0, 0x2820034au, 0.053, 8},     // Partial
    {0, 0x2822000au, 0.115, 9},     // Partial
    {0, 0x2822020au, 0.413, 10},    // Partial
    {0, 0x2840032cu, 0.260, 6},     // Guess
    {0, 0x3820000au, 0.031, 8},     // Partial
    {0, 0x3820004au, 0.050, 6},     // Partial
    {0, 0x3820010au, 0.036, 4},     // Partial
    {0, 0x3820020au, 0.036, 16},    // Partial
    {0, 0x3840032cu, 0.032, 8},     // Guess
    {1, 0x00000007u, 0.886, 39},    // Plural
    {1, 0x00000008u, 0.958, 288},   // WordForWord
    {1, 0x00000200u, 0.958, 899},   // AsItself
    {1, 0x00000201u, 0.966, 28},    // CallerAlias
    {1, 0x00000202u, 0.968, 128},   // DerivedAlias
    {1, 0x00000205u, 0.816, 9},     // ListElement
    {1, 0x00000208u, 0.962, 3},     // WordForWord
    {1, 0x00000280u, 0.988, 3100},  // AsItself
    {1, 0x0020000au, 0.419, 25},    // Partial
    {1, 0x00200047u, 0.671, 25},    // Plural
    {1, 0x00200048u, 0.515, 12},    // WordForWord
    {1, 0x00200206u, 0.673, 3},     // OrdinaryWordAlias
    {1, 0x0020020au, 0.732, 100},   // Partial
    {1, 0x0020020bu, 0.311, 3},     // SchemaWordValue
    {1, 0x00200240u, 0.634, 326},   // AsItself
    {1, 0x00200242u, 0.641, 7},     // DerivedAlias
    {1, 0x002002c0u, 0.688, 245},   // AsItself
    {1, 0x0040022cu, 0.147, 109},   // Guess
    {1, 0x04000007u, 0.886, 72},    // Plural
    {1, 0x04000008u, 0.953, 152},   // WordForWord
    {1, 0x04000200u, 0.921, 430},   // AsItself
    {1, 0x04000201u, 0.966, 4},     // CallerAlias
    {1, 0x04000202u, 0.939, 457},   // DerivedAlias
    {1, 0x04000205u, 0.816, 12},    // ListElement
    {1, 0x04000280u, 0.988, 1119},  // AsItself
    {1, 0x0420000au, 0.419, 61},    // Partial
    {1, 0x04200047u, 0.671, 39},    // Plural
    {1, 0x04200048u, 0.489, 9},     // WordForWord
    {1, 0x0420008au, 0.572, 8},     // Partial
    {1, 0x04200206u, 0.673, 12},    // OrdinaryWordAlias
    {1, 0x0420020au, 0.696, 115},   // Partial
    {1, 0x0420020bu, 0.140, 8},     // SchemaWordValue
    {1, 0x04200240u, 0.634, 299},   // AsItself
    {1, 0x04200242u, 0.639, 7},     // DerivedAlias
    {1, 0x0420028bu, 0.104, 8},     // SchemaWordValue
    {1, 0x042002c0u, 0.688, 194},   // AsItself
    {1, 0x0440022cu, 0.147, 116},   // Guess
    {1, 0x08000007u, 0.886, 26},    // Plural
    {1, 0x08000008u, 0.953, 58},    // WordForWord
    {1, 0x08000200u, 0.856, 78},    // AsItself
    {1, 0x08000202u, 0.939, 309},   // DerivedAlias
    {1, 0x08000205u, 0.679, 6},     // ListElement
    {1, 0x08000280u, 0.914, 283},   // AsItself
    {1, 0x08200006u, 0.582, 4},     // OrdinaryWordAlias
    {1, 0x0820000au, 0.062, 177},   // Partial
    {1, 0x08200047u, 0.519, 44},    // Plural
    {1, 0x08200048u, 0.260, 15},    // WordForWord
    {1, 0x0820004au, 0.060, 13},    // Partial
    {1, 0x0820008au, 0.177, 21},    // Partial
    {1, 0x08200206u, 0.673, 24},    // OrdinaryWordAlias
    {1, 0x0820020au, 0.252, 191},   // Partial
    {1, 0x08200240u, 0.634, 188},   // AsItself
    {1, 0x08200242u, 0.639, 3},     // DerivedAlias
    {1, 0x0820028bu, 0.104, 8},     // SchemaWordValue
    {1, 0x082002c0u, 0.688, 112},   // AsItself
    {1, 0x0840022cu, 0.051, 336},   // Guess
    {1, 0x10200240u, 0.958, 3},     // AsItself
    {1, 0x102002c0u, 0.958, 3},     // AsItself
    {1, 0x14000200u, 0.905, 5},     // AsItself
    {1, 0x14000280u, 0.946, 24},    // AsItself
    {1, 0x1420004au, 0.092, 7},     // Partial
    {1, 0x1420020au, 0.272, 5},     // Partial
    {1, 0x14200240u, 0.507, 13},    // AsItself
    {1, 0x14200242u, 0.609, 3},     // DerivedAlias
    {1, 0x1420024au, 0.092, 7},     // Partial
    {1, 0x142002c0u, 0.365, 23},    // AsItself
    {1, 0x1440022cu, 0.081, 3},     // Guess
    {1, 0x18000280u, 0.679, 14},    // AsItself
    {1, 0x1820000au, 0.087, 23},    // Partial
    {1, 0x18200048u, 0.591, 3},     // WordForWord
    {1, 0x1820004au, 0.030, 24},    // Partial
    {1, 0x18200206u, 0.429, 5},     // OrdinaryWordAlias
    {1, 0x1820020au, 0.070, 48},    // Partial
    {1, 0x18200240u, 0.255, 19},    // AsItself
    {1, 0x18200242u, 0.338, 8},     // DerivedAlias
    {1, 0x1820024au, 0.081, 33},    // Partial
    {1, 0x182002c0u, 0.277, 52},    // AsItself
    {1, 0x1840022cu, 0.053, 58},    // Guess
    {1, 0x20000200u, 0.993, 5},     // AsItself
    {1, 0x20000280u, 0.997, 36},    // AsItself
    {1, 0x2020000au, 0.809, 15},    // Partial
    {1, 0x2020020au, 0.842, 54},    // Partial
    {1, 0x24000280u, 0.882, 7},     // AsItself
    {1, 0x2420000au, 0.340, 31},    // Partial
    {1, 0x2420020au, 0.657, 49},    // Partial
    {1, 0x2440022cu, 0.238, 6},     // Guess
    {1, 0x28000280u, 0.882, 8},     // AsItself
    {1, 0x2820000au, 0.067, 109},   // Partial
    {1, 0x2820020au, 0.219, 65},    // Partial
    {1, 0x2820024au, 0.074, 8},     // Partial
    {1, 0x2840022cu, 0.238, 8},     // Guess
    {1, 0x3820000au, 0.043, 13},    // Partial
    {1, 0x3820004au, 0.065, 7},     // Partial
    {1, 0x3820020au, 0.065, 17},    // Partial
    {1, 0x3840022cu, 0.045, 8},     // Guess
    {2, 0x00000000u, 0.981, 3999},  // AsItself
    {2, 0x00000001u, 0.967, 28},    // CallerAlias
    {2, 0x00000002u, 0.964, 129},   // DerivedAlias
    {2, 0x00000005u, 0.833, 9},     // ListElement
    {2, 0x00000007u, 0.863, 39},    // Plural
    {2, 0x00000008u, 0.957, 291},   // WordForWord
    {2, 0x00200006u, 0.673, 3},     // OrdinaryWordAlias
    {2, 0x0020000au, 0.642, 125},   // Partial
    {2, 0x0020000bu, 0.357, 5},     // SchemaWordValue
    {2, 0x00200040u, 0.666, 571},   // AsItself
    {2, 0x00200042u, 0.765, 7},     // DerivedAlias
    {2, 0x00200047u, 0.709, 25},    // Plural
    {2, 0x00200048u, 0.674, 12},    // WordForWord
    {2, 0x0040002cu, 0.146, 109},   // Guess
    {2, 0x04000000u, 0.970, 1551},  // AsItself
    {2, 0x04000001u, 0.967, 4},     // CallerAlias
    {2, 0x04000002u, 0.938, 457},   // DerivedAlias
    {2, 0x04000005u, 0.833, 12},    // ListElement
    {2, 0x04000007u, 0.863, 72},    // Plural
    {2, 0x04000008u, 0.949, 153},   // WordForWord
    {2, 0x04200006u, 0.673, 14},    // OrdinaryWordAlias
    {2, 0x0420000au, 0.600, 184},   // Partial
    {2, 0x0420000bu, 0.146, 16},    // SchemaWordValue
    {2, 0x04200040u, 0.666, 493},   // AsItself
    {2, 0x04200042u, 0.762, 7},     // DerivedAlias
    {2, 0x04200047u, 0.709, 39},    // Plural
    {2, 0x04200048u, 0.660, 9},     // WordForWord
    {2, 0x0440002cu, 0.146, 116},   // Guess
    {2, 0x08000000u, 0.896, 361},   // AsItself
    {2, 0x08000002u, 0.938, 309},   // DerivedAlias
    {2, 0x08000005u, 0.733, 6},     // ListElement
    {2, 0x08000007u, 0.847, 26},    // Plural
    {2, 0x08000008u, 0.923, 59},    // WordForWord
    {2, 0x08200006u, 0.649, 28},    // OrdinaryWordAlias
    {2, 0x0820000au, 0.162, 389},   // Partial
    {2, 0x0820000bu, 0.146, 9},     // SchemaWordValue
    {2, 0x08200040u, 0.666, 300},   // AsItself
    {2, 0x08200042u, 0.762, 3},     // DerivedAlias
    {2, 0x08200046u, 0.658, 3},     // OrdinaryWordAlias
    {2, 0x08200047u, 0.562, 44},    // Plural
    {2, 0x08200048u, 0.456, 15},    // WordForWord
    {2, 0x0820004au, 0.100, 13},    // Partial
    {2, 0x0840002cu, 0.051, 336},   // Guess
    {2, 0x10200040u, 0.952, 6},     // AsItself
    {2, 0x14000000u, 0.882, 29},    // AsItself
    {2, 0x1420000au, 0.240, 6},     // Partial
    {2, 0x14200040u, 0.486, 36},    // AsItself
    {2, 0x14200042u, 0.701, 3},     // DerivedAlias
    {2, 0x1420004au, 0.124, 14},    // Partial
    {2, 0x1440002cu, 0.093, 3},     // Guess
    {2, 0x18000000u, 0.604, 15},    // AsItself
    {2, 0x18200006u, 0.487, 5},     // OrdinaryWordAlias
    {2, 0x1820000au, 0.087, 73},    // Partial
    {2, 0x18200040u, 0.298, 71},    // AsItself
    {2, 0x18200042u, 0.473, 8},     // DerivedAlias
    {2, 0x18200048u, 0.679, 3},     // WordForWord
    {2, 0x1820004au, 0.066, 57},    // Partial
    {2, 0x1840002cu, 0.056, 58},    // Guess
    {2, 0x20000000u, 0.991, 41},    // AsItself
    {2, 0x2020000au, 0.815, 69},    // Partial
    {2, 0x24000000u, 0.891, 7},     // AsItself
    {2, 0x2420000au, 0.516, 80},    // Partial
    {2, 0x2440002cu, 0.209, 6},     // Guess
    {2, 0x28000000u, 0.891, 8},     // AsItself
    {2, 0x2820000au, 0.132, 176},   // Partial
    {2, 0x2820004au, 0.103, 8},     // Partial
    {2, 0x2840002cu, 0.209, 8},     // Guess
    {2, 0x3820000au, 0.071, 30},    // Partial
    {2, 0x3820004au, 0.087, 9},     // Partial
    {2, 0x3840002cu, 0.063, 8},     // Guess
    {3, 0x00000000u, 0.940, 4570},  // AsItself
    {3, 0x00000001u, 0.971, 28},    // CallerAlias
    {3, 0x00000002u, 0.933, 136},   // DerivedAlias
    {3, 0x00000005u, 0.857, 9},     // ListElement
    {3, 0x00000006u, 0.675, 3},     // OrdinaryWordAlias
    {3, 0x00000007u, 0.796, 64},    // Plural
    {3, 0x00000008u, 0.929, 303},   // WordForWord
    {3, 0x0000000au, 0.603, 125},   // Partial
    {3, 0x0000000bu, 0.347, 5},     // SchemaWordValue
    {3, 0x0000002cu, 0.143, 109},   // Guess
    {3, 0x04000000u, 0.935, 2044},  // AsItself
    {3, 0x04000001u, 0.971, 4},     // CallerAlias
    {3, 0x04000002u, 0.929, 464},   // DerivedAlias
    {3, 0x04000005u, 0.857, 12},    // ListElement
    {3, 0x04000006u, 0.675, 14},    // OrdinaryWordAlias
    {3, 0x04000007u, 0.796, 111},   // Plural
    {3, 0x04000008u, 0.906, 162},   // WordForWord
    {3, 0x0400000au, 0.573, 185},   // Partial
    {3, 0x0400000bu, 0.213, 16},    // SchemaWordValue
    {3, 0x0400002cu, 0.143, 116},   // Guess
    {3, 0x08000000u, 0.813, 661},   // AsItself
    {3, 0x08000002u, 0.929, 312},   // DerivedAlias
    {3, 0x08000005u, 0.803, 6},     // ListElement
    {3, 0x08000006u, 0.657, 31},    // OrdinaryWordAlias
    {3, 0x08000007u, 0.698, 70},    // Plural
    {3, 0x08000008u, 0.798, 74},    // WordForWord
    {3, 0x0800000au, 0.165, 402},   // Partial
    {3, 0x0800000bu, 0.213, 10},    // SchemaWordValue
    {3, 0x0800002cu, 0.055, 336},   // Guess
    {3, 0x10000000u, 0.937, 6},     // AsItself
    {3, 0x14000000u, 0.710, 65},    // AsItself
    {3, 0x14000002u, 0.806, 3},     // DerivedAlias
    {3, 0x1400000au, 0.212, 20},    // Partial
    {3, 0x1400002cu, 0.107, 3},     // Guess
    {3, 0x18000000u, 0.456, 86},    // AsItself
    {3, 0x18000002u, 0.662, 8},     // DerivedAlias
    {3, 0x18000006u, 0.558, 6},     // OrdinaryWordAlias
    {3, 0x18000008u, 0.781, 3},     // WordForWord
    {3, 0x1800000au, 0.103, 130},   // Partial
    {3, 0x1800002cu, 0.070, 58},    // Guess
    {3, 0x20000000u, 0.974, 42},    // AsItself
    {3, 0x2000000au, 0.727, 70},    // Partial
    {3, 0x24000000u, 0.903, 7},     // AsItself
    {3, 0x2400000au, 0.480, 81},    // Partial
    {3, 0x2400002cu, 0.172, 6},     // Guess
    {3, 0x28000000u, 0.903, 8},     // AsItself
    {3, 0x2800000au, 0.144, 184},   // Partial
    {3, 0x2800002cu, 0.172, 8},     // Guess
    {3, 0x3400000au, 0.311, 4},     // Partial
    {3, 0x3800000au, 0.126, 39},    // Partial
    {3, 0x3800002cu, 0.088, 8},     // Guess
    {4, 0x00000000u, 0.919, 7491},  // AsItself
    {4, 0x00000001u, 0.981, 33},    // CallerAlias
    {4, 0x00000002u, 0.927, 925},   // DerivedAlias
    {4, 0x00000005u, 0.893, 30},    // ListElement
    {4, 0x00000006u, 0.676, 54},    // OrdinaryWordAlias
    {4, 0x00000007u, 0.793, 247},   // Plural
    {4, 0x00000008u, 0.898, 544},   // WordForWord
    {4, 0x0000000au, 0.323, 1240},  // Partial
    {4, 0x0000000bu, 0.333, 34},    // SchemaWordValue
    {4, 0x0000002cu, 0.123, 646},   // Guess
}};

}  // namespace korrimel::catalog
