/*
 * Writes pipelines into the binary body and reads them back, checking that the size prediction,
 * every stored part, the bit patterns of settings and all query answers survive the trip. Fixed
 * offsets into the 330-byte body of an empty pipeline let cases overwrite or cut single fields and
 * compare the exact error text a read gives. Other cases damage a sample pipeline in memory before
 * writing, showing that settings a build refuses and trees or postings pointing out of range fail
 * to load, while out-of-range value ids still load. Trigram counts and bitmaps and bk-tree shapes
 * come back as a build makes them even when cleared before writing.
 */
#include "snapshot/pipeline_body.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "pipeline_answers.h"

namespace korrimel::core {
namespace {

using testing::expect_same_answers;
using testing::expect_same_pipeline;
using testing::sample_pipeline;
using testing::sample_queries;

// Offsets of the settings in the body of a pipeline without entries: the composite index takes
// 140 bytes (seventeen empty counts and the mode), the empty values map 8.
constexpr std::size_t COMPOSITE_MODE_AT = 136;
// Seventeen 8-byte counts take 17 × 8 = 136 bytes, so the 4-byte composite mode sits at 136 and
// the values count fills 140 to 148.
constexpr std::size_t VALUES_AT = 140;
constexpr std::size_t PIPELINE_MODE_AT = 168;
// use_logistic is one byte; a case below cuts three bytes before it to land inside the weight
// stored just ahead of it.
constexpr std::size_t USE_LOGISTIC_AT = 276;
// The optional minimum is a one-byte tag, 0 when absent, and its 8-byte value follows only when
// the tag is 1; the abstention settings therefore start at 319 and run to the end at 330, and a
// minimum adds 8 bytes for 338.
constexpr std::size_t MIN_RAW_SCORE_TAG_AT = 318;
constexpr std::size_t ABSTENTION_AT = 319;

// Writes into a writer sized up front by pipeline_body_encoded_size and checks that the prediction
// matches the bytes actually written.
std::string encode(const PipelineState& pipeline) {
  ByteWriter writer(pipeline_body_encoded_size(pipeline));
  encode_pipeline_body(pipeline, writer);
  EXPECT_EQ(writer.size(), pipeline_body_encoded_size(pipeline));
  return writer.take();
}

// Reads one body from the start of bytes without checking where the reader stopped.
CoreResult<PipelineState> decode(std::string_view bytes) {
  ByteReader reader(bytes);
  return decode_pipeline_body(reader);
}

// The eight little-endian bytes of v, as the body stores counts and lengths; the cases below
// splice these in to forge counts.
std::string le64(std::uint64_t v) {
  ByteWriter writer;
  writer.u64(v);
  return writer.take();
}

// Turns a result into comparable text, "(read)" when the bytes loaded, so a case expected to fail
// shows up as a text mismatch instead of a call to error() on a value.
std::string error_text(const CoreResult<PipelineState>& result) {
  return result ? std::string("(read)") : result.error().message();
}

TEST(PipelineBody, EmptyPipelineIs330BytesOr338WithMinimum) {
  PipelineState empty = build_pipeline_state({}, PipelineSettings{});
  const std::string bytes = encode(empty);
  ASSERT_EQ(bytes.size(), 330u);
  // Every count of an empty pipeline is zero, so all bytes before the composite mode are zero.
  EXPECT_EQ(bytes.substr(0, COMPOSITE_MODE_AT), std::string(COMPOSITE_MODE_AT, '\0'));
  // Tag 0: default settings set no minimum.
  EXPECT_EQ(bytes[MIN_RAW_SCORE_TAG_AT], '\0');
  auto read = decode(bytes);
  ASSERT_TRUE(read) << read.error().message();
  EXPECT_EQ(read->value_count(), 0u);
  EXPECT_TRUE(read->values.empty());
  expect_same_pipeline(empty, *read);

  // Setting the minimum adds exactly its eight-byte value after the tag.
  empty.min_raw_score = 0.5;
  const std::string with_minimum = encode(empty);
  EXPECT_EQ(with_minimum.size(), 338u);
  EXPECT_EQ(decode(with_minimum)->min_raw_score, 0.5);
}

TEST(PipelineBody, RoundTripKeepsEveryPartAndAnswer) {
  const PipelineState source = sample_pipeline();
  const std::string bytes = encode(source);
  // Bytes behind the body are not the reader's: it stops right after the last element.
  const std::string padded = bytes + "trailing bytes";
  ByteReader reader(padded);
  auto read = decode_pipeline_body(reader);
  ASSERT_TRUE(read) << read.error().message();
  EXPECT_EQ(reader.position(), bytes.size());
  // A freshly read pipeline holds no variant index.
  EXPECT_EQ(read->variant_index.get(), nullptr);
  expect_same_pipeline(source, *read);
  expect_same_answers(source, *read, sample_queries());
  // Written again, the read pipeline has the same size (map order may differ between processes).
  EXPECT_EQ(pipeline_body_encoded_size(*read), bytes.size());
}

TEST(PipelineBody, SettingsKeepTheirBitPatterns) {
  // Every setting at an edge a build or the reader still accepts: negative zeros, the smallest
  // subnormal, the largest finite double, negative weights, the bounds of the unit ranges.
  const double tiny = std::numeric_limits<double>::denorm_min();
  const double huge = std::numeric_limits<double>::max();
  PipelineState source = sample_pipeline();
  source.weights.exact = tiny;
  source.weights.levenshtein = -0.0;
  source.weights.multi_bonus = -huge;
  source.calibration.slope = huge;
  source.calibration.trigram_lcs_weight = -0.0;
  // Query settings in order: max edit distance 7, a negative-zero trigram minimum and the largest
  // candidate count.
  source.query = {7, -0.0, std::numeric_limits<std::uint64_t>::max()};
  source.min_raw_score = -0.0;
  // Three flags and the token minimum at its upper bound 1.0.
  source.abstention = {false, true, false, 1.0};
  source.use_logistic = true;
  source.include_explanations = true;
  source.mode = 2;
  source.index.mode = CandidateSourceMode::EditDistanceGate;
  auto read = decode(encode(source));
  ASSERT_TRUE(read) << read.error().message();
  expect_same_pipeline(source, *read);
  // Negative zero compares equal to 0.0, so the sign is checked directly as well.
  EXPECT_TRUE(std::signbit(read->weights.levenshtein));
  EXPECT_TRUE(std::signbit(read->query.min_trigram_similarity));
  EXPECT_TRUE(std::signbit(*read->min_raw_score));
}

// A sample pipeline damaged in memory, written, and read again: the read fails with `error`.
struct DamagedPipelineCase {
  const char* name;
  // Applied before writing, so the damage is in the bytes and the refusal comes from the reader.
  void (*damage)(PipelineState&);
  const char* error;
};

void expect_refused(const DamagedPipelineCase& c) {
  SCOPED_TRACE(c.name);
  PipelineState pipeline = sample_pipeline();
  c.damage(pipeline);
  EXPECT_EQ(error_text(decode(encode(pipeline))), c.error);
}

// Settings a build would refuse, and weights no query could score with: a snapshot holding one
// fails to load with the text a build gives, behind the reader's prefix.
TEST(PipelineBody, SettingsABuildRefusesFailToLoad) {
  const DamagedPipelineCase cases[] = {
      {"trigram minimum far above 1",
       [](PipelineState& p) { p.query.min_trigram_similarity = 3e281; },
       "serialization error: min_trigram_similarity must be between 0.0 and 1.0"},
      {"trigram minimum NaN", [](PipelineState& p) { p.query.min_trigram_similarity = NAN; },
       "serialization error: min_trigram_similarity must be between 0.0 and 1.0"},
      {"trigram minimum below 0", [](PipelineState& p) { p.query.min_trigram_similarity = -0.25; },
       "serialization error: min_trigram_similarity must be between 0.0 and 1.0"},
      {"no candidates", [](PipelineState& p) { p.query.max_candidates = 0; },
       "serialization error: max_candidates must be greater than 0"},
      {"negative minimum raw score", [](PipelineState& p) { p.min_raw_score = -1.5; },
       "serialization error: min_raw_score must be a finite non-negative number"},
      {"infinite minimum raw score", [](PipelineState& p) { p.min_raw_score = INFINITY; },
       "serialization error: min_raw_score must be a finite non-negative number"},
      {"token similarity above 1",
       [](PipelineState& p) { p.abstention.min_fuzzy_token_similarity = 1.5; },
       "serialization error: min_fuzzy_token_similarity must be between 0.0 and 1.0"},
      {"NaN exact weight", [](PipelineState& p) { p.weights.exact = NAN; },
       "serialization error: weight exact must be a finite number"},
      {"infinite bonus weight", [](PipelineState& p) { p.weights.multi_bonus = -INFINITY; },
       "serialization error: weight multi_bonus must be a finite number"},
      {"infinite calibration center", [](PipelineState& p) { p.calibration.center = INFINITY; },
       "serialization error: calibration center must be a finite number"},
      // Two refused settings: the first in the build's order is named.
      {"two at once",
       [](PipelineState& p) {
         p.abstention.min_fuzzy_token_similarity = 2.0;
         p.query.max_candidates = 0;
       },
       "serialization error: max_candidates must be greater than 0"},
  };
  for (const DamagedPipelineCase& c : cases) expect_refused(c);
}

TEST(PipelineBody, RepeatedKeysKeepTheLaterEntry) {
  PipelineState empty = build_pipeline_state({}, PipelineSettings{});
  const std::string bytes = encode(empty);
  // values: "x" -> ["A"], then "x" -> ["B"].
  ByteWriter values;
  // Count 2, then each entry as its key text, an id count of 1 and the one value text, both under
  // key "x".
  values.u64(2);
  for (const char* text : {"A", "B"}) {
    values.text("x");
    values.u64(1);
    values.text(text);
  }
  std::string damaged = bytes;
  // The 8-byte empty count at VALUES_AT is swapped for the two entries; the bytes after it stay as
  // they were.
  damaged.replace(VALUES_AT, 8, values.bytes());
  auto read = decode(damaged);
  ASSERT_TRUE(read) << read.error().message();
  ASSERT_EQ(read->values.size(), 1u);
  // The later entry replaces the earlier one rather than being refused or merged.
  EXPECT_EQ(*read->values.find("x"), std::vector<std::string>{"B"});
}

TEST(PipelineBody, RepeatedChildDistanceKeepsTheLaterPosition) {
  // A short list (replaced in place) and a long one (looked up): in both, a distance keeps its
  // first place in the list and its last child position.
  for (std::uint32_t listed : {4u, 40u}) {
    SCOPED_TRACE(listed);
    PipelineState pipeline = build_pipeline_state({}, PipelineSettings{});
    BkTree& tree = pipeline.index.bk_tree;
    BkTree expected;
    // Node 0 and nodes 1 to listed, so every child position written below is under the node count.
    for (std::uint32_t i = 0; i <= listed; ++i) {
      for (BkTree* filled : {&tree, &expected}) {
        filled->nodes.push_back({.value_id = 0});
        filled->terms.push_back("t");
      }
    }
    // Written by hand: a link would replace a repeated distance before it reaches the bytes.
    const std::uint32_t distinct = listed / 2;
    for (std::uint32_t i = 0; i < listed; ++i) {
      const std::uint32_t distance = i % distinct;
      tree.children.push_back({distance, i + 1});
      // bk_tree_link builds the tree a reader should produce, replacing the child of a distance
      // already linked.
      bk_tree_link(expected, 0, distance, i + 1);
    }
    // The raw list is declared as node 0's packed children, so the encoder writes the repeats as
    // they stand.
    tree.nodes[0].child_count = listed;
    tree.children_packed = true;
    auto read = decode(encode(pipeline));
    ASSERT_TRUE(read) << read.error().message();
    // children_of checks the order within the list as well as the whole tree.
    EXPECT_TRUE(std::ranges::equal(read->index.bk_tree.children_of(0), expected.children_of(0)));
    EXPECT_TRUE(read->index.bk_tree == expected);
  }
}

TEST(PipelineBody, TrigramCountsAreDerivedAgain) {
  const PipelineState source = sample_pipeline();
  PipelineState stripped = sample_pipeline();
  // Clearing the counts before writing does not change what a read holds: they come back as a
  // build makes them.
  stripped.index.trigram.counts.clear();
  stripped.index.aliases.trigram.counts.clear();
  auto read = decode(encode(stripped));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->index.trigram.counts, source.index.trigram.counts);
  EXPECT_EQ(read->index.aliases.trigram.counts, source.index.aliases.trigram.counts);
}

TEST(PipelineBody, DerivedPartsOfManyTermsMatchTheBuild) {
  // Past one slice of terms per counting task, for values and aliases alike: every slice is
  // counted, and the traits, shapes and bitmaps come out as a build makes them.
  std::vector<PipelineEntry> entries;
  // 9000 values and as many aliases, enough to put more than 2 × 4096 terms in the alias trigram
  // index, as the assertion below demands.
  for (int i = 0; i < 9000; ++i) {
    std::string value = "Firm " + std::to_string(i * 7919 % 100003) + " Ltd";
    entries.push_back({value, {"alias " + std::to_string(i) + (i % 2 == 0 ? " abc" : "")}});
  }
  const PipelineState source = build_pipeline_state(std::move(entries), PipelineSettings{});
  ASSERT_GT(source.index.aliases.trigram.terms.size(), 2 * 4096u);
  auto read = decode(encode(source));
  ASSERT_TRUE(read) << read.error().message();
  for (auto [from, to] : {std::pair{&source.index.trigram, &read->index.trigram},
                          std::pair{&source.index.aliases.trigram, &read->index.aliases.trigram}}) {
    EXPECT_EQ(to->counts, from->counts);
    EXPECT_EQ(to->bitmaps.small_counts, from->bitmaps.small_counts);
    EXPECT_EQ(to->bitmaps.lists, from->bitmaps.lists);
  }
  EXPECT_EQ(read->index.bk_tree.shapes, source.index.bk_tree.shapes);
  EXPECT_EQ(read->index.aliases.bk_tree.shapes, source.index.aliases.bk_tree.shapes);
  // Value traits are compared by count only.
  EXPECT_EQ(read->value_traits.size(), source.value_traits.size());
  expect_same_pipeline(source, *read);
}

TEST(PipelineBody, TrigramBitmapsAreDerivedAgain) {
  // Values and aliases that share their first letters: lists long enough for bitmaps.
  auto build = [] {
    std::vector<PipelineEntry> entries;
    for (const char* value : {"North Bay", "North Point", "Northfield", "Norton", "Nordby"}) {
      entries.push_back({value, {std::string("Nor ") + value}});
    }
    return build_pipeline_state(std::move(entries), PipelineSettings{});
  };
  const PipelineState source = build();
  // Guards that the sample really produces bitmap lists, or the comparisons below would compare
  // empty lists.
  ASSERT_FALSE(source.index.trigram.bitmaps.lists.empty());
  ASSERT_FALSE(source.index.aliases.trigram.bitmaps.lists.empty());
  PipelineState stripped = build();
  stripped.index.trigram.bitmaps = {};
  stripped.index.aliases.trigram.bitmaps = {};
  const std::string bytes = encode(stripped);
  EXPECT_EQ(bytes, encode(source));  // never stored
  auto read = decode(bytes);
  ASSERT_TRUE(read);
  for (auto [from, to] : {std::pair{&source.index.trigram, &read->index.trigram},
                          std::pair{&source.index.aliases.trigram, &read->index.aliases.trigram}}) {
    // A read sizes the bitmaps to the term count, one small count per term.
    EXPECT_EQ(to->bitmaps.term_count, from->terms.size());
    EXPECT_EQ(to->bitmaps.lists, from->bitmaps.lists);
    EXPECT_EQ(to->bitmaps.small_counts, from->bitmaps.small_counts);
    EXPECT_EQ(to->bitmaps.small_counts.size(), from->terms.size());
  }
}

TEST(PipelineBody, BkTreeSearchShapesAreDerivedAgain) {
  const PipelineState source = sample_pipeline();
  PipelineState stripped = sample_pipeline();
  // Shapes are cleared in both trees; a read rebuilds both.
  stripped.index.bk_tree.shapes.clear();
  stripped.index.aliases.bk_tree.shapes.clear();
  auto read = decode(encode(stripped));
  ASSERT_TRUE(read);
  // Checked so the comparison is not between two empty lists.
  ASSERT_FALSE(source.index.bk_tree.shapes.empty());
  EXPECT_EQ(read->index.bk_tree.shapes, source.index.bk_tree.shapes);
  EXPECT_EQ(read->index.aliases.bk_tree.shapes, source.index.aliases.bk_tree.shapes);
}

// The empty body with `replaced` bytes at `at` replaced; with `keep_rest` false the input ends
// right after the replacement.
struct DamageCase {
  const char* name;
  std::size_t at;
  std::size_t replaced;
  std::string replacement;
  bool keep_rest;
  const char* error;
};

TEST(PipelineBody, DamagedBytesFailWithTheirTexts) {
  // Reads that run out of input all end in this one text.
  const std::string eof = "serialization error: io error: unexpected end of file";
  // Bool bytes other than 0 or 1, a mode of 3 or more and a minimum tag of 2 are each refused by
  // name; cases with keep_rest false cut the input, and counts or lengths larger than the bytes
  // left fail as end of file or io error. For instance, "huge id list" forges one values entry
  // with key "k" whose value list claims 2^63 - 1 items.
  const DamageCase cases[] = {
      {"use_logistic of 2", USE_LOGISTIC_AT, 1, std::string(1, '\2'), true,
       "serialization error: invalid u8 while decoding bool, expected 0 or 1, found 2"},
      {"abstention flag of 255", ABSTENTION_AT + 2, 1, std::string(1, '\xFF'), true,
       "serialization error: invalid u8 while decoding bool, expected 0 or 1, found 255"},
      {"composite mode 3", COMPOSITE_MODE_AT, 4, std::string("\3\0\0\0", 4), true,
       "serialization error: invalid value: integer `3`, expected variant index 0 <= i < 3"},
      {"pipeline mode 4294967295", PIPELINE_MODE_AT, 4, std::string(4, '\xFF'), true,
       "serialization error: invalid value: integer `4294967295`, expected variant index 0 <= i "
       "< 3"},
      {"min_raw_score tag 2", MIN_RAW_SCORE_TAG_AT, 1, std::string(1, '\2'), true,
       "serialization error: tag for enum is not valid, found 2"},
      {"cut before abstention", ABSTENTION_AT, 0, "", false, eof.c_str()},
      {"cut inside min_raw_score", MIN_RAW_SCORE_TAG_AT, 1, std::string("\1\0\0", 3), false,
       eof.c_str()},
      {"cut inside a weight", USE_LOGISTIC_AT - 3, 0, "", false, eof.c_str()},
      {"nothing at all", 0, 0, "", false, eof.c_str()},
      {"huge values count", VALUES_AT, 8, le64(std::uint64_t{1} << 62), false, eof.c_str()},
      {"huge bk-tree count", 0, 8, le64(~std::uint64_t{0}), false, eof.c_str()},
      {"huge id list", VALUES_AT, 8, le64(1) + le64(1) + "k" + le64(~std::uint64_t{0} / 2), false,
       eof.c_str()},
      {"trigram cut inside its bytes", 8, 8, le64(1) + "ab", false, eof.c_str()},
      {"key longer than the rest", VALUES_AT, 8, le64(1) + le64(1000), true,
       "serialization error: io error: "},
      {"key length of 2^64 - 1", VALUES_AT, 8, le64(1) + le64(~std::uint64_t{0}), true,
       "serialization error: io error: "},
      {"key with a stray byte", VALUES_AT, 8, le64(1) + le64(2) + "a\xFF", true,
       "serialization error: string is not valid utf8: invalid utf-8 sequence of 1 bytes from "
       "index 1"},
      {"key ending inside a character", VALUES_AT, 8, le64(1) + le64(3) + "ab\xE2", true,
       "serialization error: string is not valid utf8: incomplete utf-8 byte sequence from index "
       "2"},
      {"folded value listing no value", VALUES_AT, 8, le64(2) + le64(1) + "k" + le64(0), true,
       "serialization error: values map entry 0 lists no value (entry count 2)"},
  };
  // Every case starts from the empty body, so the offset constants above locate its fields.
  const std::string empty = encode(build_pipeline_state({}, PipelineSettings{}));
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // For example, "cut inside min_raw_score" keeps bytes 0 to 317, then tag 1 and only two of the
    // value's eight bytes, so the read runs out.
    std::string bytes = empty.substr(0, c.at) + c.replacement;
    if (c.keep_rest) bytes += empty.substr(c.at + c.replaced);
    EXPECT_EQ(error_text(decode(bytes)), c.error);
  }
}

TEST(PipelineBody, StructuresThatWouldMisleadAQueryFailToLoad) {
  // The sample has 11 values and 15 alias terms, so positions 40 and 16 and posting ids 11 and
  // 4000 lie past the end, child 2 comes before node 3, and linking node 10 under node 0 at
  // distance 99 gives it a second parent.
  const DamagedPipelineCase cases[] = {
      {"child past the node count",
       [](PipelineState& p) { bk_tree_link(p.index.bk_tree, 1, 9, 40); },
       "serialization error: bk-tree child position 40 of node 1 is not below the node count 11"},
      {"child before its parent", [](PipelineState& p) { bk_tree_link(p.index.bk_tree, 3, 9, 2); },
       "serialization error: bk-tree child position 2 of node 3 is not after its parent (node "
       "count 11)"},
      {"node its own child", [](PipelineState& p) { bk_tree_link(p.index.bk_tree, 4, 9, 4); },
       "serialization error: bk-tree child position 4 of node 4 is not after its parent (node "
       "count 11)"},
      {"node with two parents", [](PipelineState& p) { bk_tree_link(p.index.bk_tree, 0, 99, 10); },
       "serialization error: bk-tree node 10 has more than one parent (node count 11)"},
      {"trigram posting past the terms",
       [](PipelineState& p) { p.index.trigram.postings.begin()->second.push_back(11); },
       "serialization error: trigram index posting id 11 is not below the term count 11"},
      {"alias bk-tree child past the node count",
       [](PipelineState& p) { bk_tree_link(p.index.aliases.bk_tree, 0, 77, 16); },
       "serialization error: alias bk-tree child position 16 of node 0 is not below the node "
       "count 15"},
      {"alias trigram posting past the terms",
       [](PipelineState& p) { p.index.aliases.trigram.postings.begin()->second.push_back(4000); },
       "serialization error: alias trigram index posting id 4000 is not below the term count 15"},
  };
  // The counts named in the expected texts come from sample_pipeline; these assertions catch a
  // change to it.
  ASSERT_EQ(sample_pipeline().value_count(), 11u);
  ASSERT_EQ(sample_pipeline().index.aliases.terms.size(), 15u);
  for (const DamagedPipelineCase& c : cases) expect_refused(c);
}

TEST(PipelineBody, ChildPositionPastThirtyTwoBitsFailsToLoadNamedAsStored) {
  // Positions are stored in 64 bits and held in 32: one that does not fit is named as stored,
  // whether it is the last child read under its distance or one a later entry replaced.
  constexpr std::uint64_t MARK = 0xABCDEF12;  // a child position no other bytes hold
  struct WideCase {
    const char* name;
    bool replaced;
    const char* error;
  };
  const WideCase cases[] = {
      {"kept", false,
       "serialization error: bk-tree child position 7177367314 of node 1 is not below the node "
       "count 11"},
      {"replaced by a later entry", true,
       "serialization error: bk-tree child position 4294967295 of node 1 is not below the node "
       "count 11"},
  };
  for (const WideCase& c : cases) {
    SCOPED_TRACE(c.name);
    PipelineState pipeline = sample_pipeline();
    BkTree& tree = pipeline.index.bk_tree;
    // Node 1 gets two children under one distance, the marked one first when it is replaced.
    // The later one is then the largest 32-bit position, which is held as it is.
    const std::uint32_t first = c.replaced ? std::uint32_t(MARK) : 40;
    const std::uint32_t second =
        c.replaced ? std::numeric_limits<std::uint32_t>::max() : std::uint32_t(MARK);
    // Packs the tree, then rebuilds its child list node by node with a new first_child for each,
    // so the two extra children of node 1 sit right after its own.
    bk_tree_pack(tree);
    std::vector<BkTreeChild> children;
    for (std::size_t node = 0; node < tree.nodes.size(); ++node) {
      const auto listed = tree.children_of(node);
      tree.nodes[node].first_child = std::uint32_t(children.size());
      children.insert(children.end(), listed.begin(), listed.end());
      if (node == 1) {
        // Both extras share distance 900, so the later one replaces the earlier on reading.
        children.push_back({900, first});
        children.push_back({900, second});
        tree.nodes[node].child_count += 2;
      }
    }
    tree.children = std::move(children);
    std::string bytes = encode(pipeline);
    std::string mark(8, '\0');
    // The position is stored as eight little-endian bytes; the marked value must appear exactly
    // once so that the byte patched below belongs to the position itself.
    for (int i = 0; i < 8; ++i) mark[i] = char((MARK >> (8 * i)) & 0xFF);
    const std::size_t at = bytes.find(mark);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(bytes.find(mark, at + 1), std::string::npos);
    // Byte 4 is the low byte of the upper 32 bits, so the value no longer fits in 32 bits.
    bytes[at + 4] = 1;  // the position becomes MARK + 2^32
    // Kept: the error names MARK + 2^32 in full. Replaced: the wide position is overwritten by the
    // later 4294967295, and the error names that one.
    EXPECT_EQ(error_text(decode(bytes)), c.error);
  }
}

TEST(PipelineBody, IdsThatQueriesSkipStayLoadable) {
  PipelineState pipeline = sample_pipeline();
  // Points alias 0 at value 1000, appends id 500 under an existing key of three id maps and gives
  // node 2 value id 12345, all past the 11 values; the read still succeeds and answers the same.
  pipeline.index.aliases.value_ids[0] = 1000;
  for (TermIdMap* map : {&pipeline.index.phonetic.soundex, &pipeline.index.initialism.variants,
                         &pipeline.index.aliases.exact}) {
    map->append(std::string((*map->begin()).key), 500);
  }
  pipeline.index.bk_tree.nodes[2].value_id = 12345;
  auto read = decode(encode(pipeline));
  ASSERT_TRUE(read) << read.error().message();
  expect_same_pipeline(pipeline, *read);
  expect_same_answers(pipeline, *read, sample_queries());
}

}  // namespace
}  // namespace korrimel::core
