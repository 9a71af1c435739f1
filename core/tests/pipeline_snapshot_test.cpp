/*
 * Tests the versioned mapping pipeline snapshot record and the bare body form: exact byte sizes,
 * round trips of every element, and the reader's failure texts. A record is a 4-byte version,
 * optional table and field names, a stored value count, the pipeline body, then priors and alias
 * evidence lists; version 1 records carry only the first five. Helpers build an empty record and a
 * catalogue record, encode with failures reported, and turn a decode into its error text.
 * Map-reordering helpers refill each index map in another order to show that body bytes depend
 * only on content, with keys written in byte order.
 */
#include "korrimel/core/snapshot/pipeline_snapshot.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <limits>
#include <string>

#include "index/values_map_builder.h"
#include "pipeline_answers.h"
#include "snapshot/pipeline_body.h"

namespace korrimel::core {
namespace {

using testing::expect_same_answers;
using testing::expect_same_pipeline;
using testing::sample_pipeline;
using testing::sample_queries;

// Only the pipeline is set; the record's own defaults give version 2 with both names absent.
MappingPipelineSnapshot empty_record() {
  MappingPipelineSnapshot record;
  record.pipeline = build_mapping_pipeline({}, PipelineSettings{});
  return record;
}

// Exercises every element: value_count copies the pipeline's 11, and priors and evidence mix
// present and absent years, negative years, a -0.0 score and the largest 64-bit count.
MappingPipelineSnapshot catalog_record() {
  MappingPipelineSnapshot record;
  record.table = "cities";
  record.field = "name";
  record.pipeline = MappingPipeline(sample_pipeline());
  record.value_count = record.pipeline.value_count();
  record.priors = {{"New York", 0.75, 1990, std::nullopt},
                   {"Köln", std::bit_cast<double>(std::uint64_t{0x7FF8000000000042}), std::nullopt,
                    std::nullopt},
                   {"Zürich", -0.0, -5, 2030}};
  record.alias_evidence = {{"New York", "NYC", "generated_initialism", 3, std::nullopt, 2024},
                           {"Köln", "Cologne", "location_exonym", 1, 1900, std::nullopt},
                           {"ACME-42", "acme 42", "metadata", ~std::uint64_t{0}, -1, -2}};
  return record;
}

// A failed encode is reported as a test failure, but an empty string is still returned so the
// caller's own checks fail next.
std::string encode(const MappingPipelineSnapshot& record) {
  auto bytes = encode_pipeline_snapshot(record);
  EXPECT_TRUE(bytes) << bytes.error().message();
  return bytes ? *bytes : std::string();
}

// Gives "(read)" for any successful decode, so a test expecting an error text fails visibly if the
// bytes are accepted.
std::string error_text(std::string_view bytes) {
  auto read = decode_pipeline_snapshot(bytes);
  return read ? std::string("(read)") : read.error().message();
}

void expect_same_priors(const std::vector<ValuePrior>& a, const std::vector<ValuePrior>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].value, b[i].value);
    // Scores are compared as bit patterns, so -0.0 must stay -0.0, and a score that is unequal to
    // itself under == can still match.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a[i].score), std::bit_cast<std::uint64_t>(b[i].score));
    EXPECT_EQ(a[i].valid_from_year, b[i].valid_from_year);
    EXPECT_EQ(a[i].valid_to_year, b[i].valid_to_year);
  }
}

TEST(PipelineSnapshot, EmptyVersion2RecordIs360Bytes) {
  const std::string bytes = encode(empty_record());
  // 14 header bytes (a 4-byte version, a 1-byte tag for each absent name, an 8-byte value count),
  // the 330-byte empty body, and two 8-byte list counts: 14 + 330 + 16 = 360.
  ASSERT_EQ(bytes.size(), 360u);
  // version 2, two absent names, value count 0; the two empty lists close it.
  EXPECT_EQ(bytes.substr(0, 14), std::string("\2\0\0\0\0\0\0\0\0\0\0\0\0\0", 14));
  EXPECT_EQ(bytes.substr(344), std::string(16, '\0'));
  auto read = decode_pipeline_snapshot(bytes);
  ASSERT_TRUE(read) << read.error().message();
  EXPECT_EQ(read->version, 2u);
  EXPECT_FALSE(read->table);
  EXPECT_FALSE(read->field);
  EXPECT_EQ(read->pipeline.value_count(), 0u);
}

TEST(PipelineSnapshot, RoundTripKeepsEveryElement) {
  const MappingPipelineSnapshot record = catalog_record();
  const std::string bytes = encode(record);
  // The second input adds 12 trailing bytes, showing that the reader stops after the last element
  // and ignores what follows.
  for (const std::string& input : {bytes, bytes + std::string("\7\7\7 anything", 12)}) {
    auto read = decode_pipeline_snapshot(input);
    ASSERT_TRUE(read) << read.error().message();
    EXPECT_EQ(read->version, 2u);
    EXPECT_EQ(read->table, "cities");
    EXPECT_EQ(read->field, "name");
    EXPECT_EQ(read->value_count, 11u);
    expect_same_priors(record.priors, read->priors);
    EXPECT_EQ(read->alias_evidence, record.alias_evidence);
    expect_same_pipeline(PipelineStateAccess::state(record.pipeline),
                         PipelineStateAccess::state(read->pipeline));
    expect_same_answers(PipelineStateAccess::state(record.pipeline),
                        PipelineStateAccess::state(read->pipeline), sample_queries());
  }
}

TEST(PipelineSnapshot, StoredCountsAndNamesAreTakenAsStored) {
  MappingPipelineSnapshot record = empty_record();
  record.value_count = 77;
  // An empty table name stays present-but-empty, unlike the absent field, and a count of 77 is
  // kept even though the pipeline holds 0 values.
  record.table = "";
  auto read = decode_pipeline_snapshot(encode(record));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->value_count, 77u);
  EXPECT_EQ(read->table, "");
  EXPECT_FALSE(read->field);
}

TEST(PipelineSnapshot, Version1RecordStaysVersion1) {
  MappingPipelineSnapshot record = catalog_record();
  record.version = 1;
  const std::string written = encode(record);
  // The writer has one layout: version 1 followed by all seven elements.
  EXPECT_EQ(written.size(), encode(catalog_record()).size());
  EXPECT_EQ(written.substr(0, 4), std::string("\1\0\0\0", 4));

  auto read = decode_pipeline_snapshot(written);
  ASSERT_TRUE(read) << read.error().message();
  EXPECT_EQ(read->version, 1u);
  // Version 1 is read without priors or alias evidence, even though the writer put both lists
  // there.
  EXPECT_TRUE(read->priors.empty());
  EXPECT_TRUE(read->alias_evidence.empty());
  EXPECT_EQ(read->table, "cities");
  expect_same_pipeline(PipelineStateAccess::state(record.pipeline),
                       PipelineStateAccess::state(read->pipeline));

  // Read, written back and read again: still version 1 with nothing behind the pipeline.
  const std::string rewritten = encode(*read);
  EXPECT_EQ(rewritten.substr(0, 4), std::string("\1\0\0\0", 4));
  auto again = decode_pipeline_snapshot(rewritten);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->version, 1u);

  // Only the five elements are version 1's: a record cut right after its body reads.
  const std::size_t body_end = rewritten.size() - 16;
  EXPECT_TRUE(decode_pipeline_snapshot(rewritten.substr(0, body_end)));
}

TEST(PipelineSnapshot, Version2WithoutUsableAliasEvidenceReadsWithNone) {
  const MappingPipelineSnapshot record = catalog_record();
  const std::string bytes = encode(record);
  // The evidence section is an 8-byte count plus, per entry, 34 bytes, its three texts and 4 bytes
  // for each present year; subtracting this from the end finds where the section starts.
  std::size_t evidence_size = 8;
  for (const AliasEvidence& e : record.alias_evidence) {
    evidence_size += 34 + e.value.size() + e.alias.size() + e.source_field.size() +
                     (e.valid_from_year ? 4 : 0) + (e.valid_to_year ? 4 : 0);
  }
  const std::size_t evidence_at = bytes.size() - evidence_size;

  // An older writer stopped after the priors.
  std::string six_elements = bytes.substr(0, evidence_at);
  // A damaged alias: the first evidence entry's alias "NYC" gets a stray byte.
  std::string damaged = bytes;
  // Skips the 8-byte evidence count, the first entry's 8-byte length and "New York", and the
  // alias's 8-byte length; the assert confirms the offset lands on "NYC".
  const std::size_t alias_at = evidence_at + 8 + 8 + std::string("New York").size() + 8;
  ASSERT_EQ(damaged.substr(alias_at, 3), "NYC");
  // 0xC0 never occurs in valid UTF-8, so the alias becomes unreadable.
  damaged[alias_at + 1] = '\xC0';
  // An evidence count far larger than what follows.
  std::string overcounted = bytes;
  // Counts are little-endian, so byte 7 is the count's highest byte; 0x40 there makes the count
  // far exceed the bytes that remain.
  overcounted[evidence_at + 7] = '\x40';

  // Each damage lies after the priors, so the reader keeps the six good elements and reads the
  // evidence as empty instead of failing.
  for (const std::string& input : {six_elements, damaged, overcounted}) {
    auto read = decode_pipeline_snapshot(input);
    ASSERT_TRUE(read) << read.error().message();
    EXPECT_EQ(read->version, 2u);
    EXPECT_TRUE(read->alias_evidence.empty());
    expect_same_priors(record.priors, read->priors);
    expect_same_pipeline(PipelineStateAccess::state(record.pipeline),
                         PipelineStateAccess::state(read->pipeline));
  }
}

TEST(PipelineSnapshot, BareFormIsTheBodyAlone) {
  const PipelineState pipeline = sample_pipeline();
  auto bare = encode_bare_snapshot(pipeline);
  ASSERT_TRUE(bare);
  // The bare form has no header and no lists, so its size equals the body's encoded size.
  ASSERT_EQ(bare->size(), pipeline_body_encoded_size(pipeline));
  // Its first 8 bytes are the node count.
  EXPECT_EQ(bare->substr(0, 8), std::string("\x0B\0\0\0\0\0\0\0", 8));

  // The trailing "tail" shows that decode_pipeline_body consumes only its own bytes from the
  // reader.
  const std::string padded = *bare + "tail";
  ByteReader reader(padded);
  auto read = decode_pipeline_body(reader);
  ASSERT_TRUE(read) << read.error().message();
  expect_same_answers(pipeline, *read, sample_queries());

  // Without entries it starts with four zero bytes, which the versioned reader refuses.
  auto empty = encode_bare_snapshot(build_pipeline_state({}, PipelineSettings{}));
  ASSERT_TRUE(empty);
  // 330 is the empty body alone, the same span the record tests take from offset 14.
  EXPECT_EQ(empty->size(), 330u);
  EXPECT_EQ(error_text(*empty), "pipeline error: unsupported mapping pipeline snapshot version 0");
}

// Refills a map in reverse iteration order with room for `room` entries, so it holds the same
// entries, most often in another iteration order.
template <typename Map>
void refill_in_another_order(Map& map, std::size_t room) {
  std::vector<typename Map::value_type> entries(map.begin(), map.end());
  Map refilled;
  refilled.reserve(room);
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) refilled.insert(*it);
  map = std::move(refilled);
}

// The same for a map of texts to ids, whose order is its filing order.
void refill_in_another_order(TermIdMap& map, std::size_t) {
  TermIdMap refilled;
  // number-- > 0 visits size-1 down to 0 without the unsigned index going below zero.
  for (std::size_t number = map.size(); number-- > 0;) {
    refilled.assign(map.entry(number).key, map.entry(number).ids);
  }
  map = std::move(refilled);
}

// The same for the values map, whose order is its filing order too.
void refill_in_another_order(ValuesMap& map, std::size_t) {
  ValuesMapBuilder refilled;
  for (std::size_t number = map.size(); number-- > 0;) {
    const ValuesMap::Entry entry = map.entry(number);
    const std::vector<std::string> canonicals(entry.canonicals.begin(), entry.canonicals.end());
    refilled.assign(entry.folded, canonicals);
  }
  // pack turns the builder into a ValuesMap filed in the reversed order.
  map = std::move(refilled).pack();
}

std::vector<std::string> keys_in_iteration_order(const ValuesMap& map) {
  std::vector<std::string> keys;
  // ValuesMap iterates by Entry, so its keys are the folded texts; the template below serves maps
  // that iterate as key-value pairs.
  for (const ValuesMap::Entry entry : map) keys.emplace_back(entry.folded);
  return keys;
}

template <typename Map>
std::vector<typename Map::key_type> keys_in_iteration_order(const Map& map) {
  std::vector<typename Map::key_type> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

std::string body_bytes(const PipelineState& pipeline) {
  // The writer is sized up front from pipeline_body_encoded_size, the same size the bare test
  // checks.
  ByteWriter writer(pipeline_body_encoded_size(pipeline));
  encode_pipeline_body(pipeline, writer);
  return writer.take();
}

TEST(PipelineSnapshot, EqualPipelinesGiveEqualBytesWhateverTheirMapOrder) {
  const PipelineState pipeline = sample_pipeline();
  const std::string bytes = body_bytes(pipeline);
  int reordered_runs = 0;
  // Each room value gives the reserved maps a different capacity and so, most often, a different
  // iteration order; the body bytes must not change for any of them.
  for (std::size_t room : {1, 5, 40, 300, 2000}) {
    PipelineState reordered = sample_pipeline();
    CompositeIndex& index = reordered.index;
    refill_in_another_order(reordered.values, room);
    for (TermIdMap* map : {&index.phonetic.metaphone_primary, &index.phonetic.metaphone_alternate,
                           &index.phonetic.soundex, &index.initialism.variants,
                           &index.aliases.exact, &index.aliases.initialism.variants}) {
      refill_in_another_order(*map, room);
    }
    refill_in_another_order(index.trigram.postings, room);
    refill_in_another_order(index.aliases.trigram.postings, room);
    // Counts the runs where the values map really came out in another order, so the test cannot
    // pass by reordering nothing.
    if (keys_in_iteration_order(pipeline.values) != keys_in_iteration_order(reordered.values))
      ++reordered_runs;
    EXPECT_EQ(body_bytes(reordered), bytes) << room;
  }
  EXPECT_GT(reordered_runs, 0);

  // Read back and written again, a snapshot gives its own bytes, in both forms.
  ByteReader reader(bytes);
  auto read = decode_pipeline_body(reader);
  ASSERT_TRUE(read);
  EXPECT_EQ(body_bytes(*read), bytes);
  const std::string record = encode(catalog_record());
  auto read_record = decode_pipeline_snapshot(record);
  ASSERT_TRUE(read_record);
  EXPECT_EQ(encode(*read_record), record);
}

TEST(PipelineSnapshot, MapsReadInAnyOrderAndAreWrittenInKeyOrder) {
  // Older writers left entries in hash order: here the keys come in descending byte order.
  ByteWriter unsorted;
  // A hand-written term-id map: a count of 3, then for each key its text, an id count of 1, and
  // one 4-byte id equal to the key's byte length.
  unsorted.u64(3);
  for (std::string_view key : {"\xC3\xA9t\xC3\xA9", "zeta", "alpha"}) {
    unsorted.text(key);
    unsorted.u64(1);
    unsorted.u32(static_cast<std::uint32_t>(key.size()));
  }
  ByteReader reader(unsorted.bytes());
  auto map = read_term_id_map(reader);
  ASSERT_TRUE(map) << map.error().message();
  // The ids are those byte lengths: 5 for alpha and for the key with two-byte letters, 4 for zeta.
  EXPECT_EQ(*map, (TermIdMap{{"alpha", {5}}, {"zeta", {4}}, {"\xC3\xA9t\xC3\xA9", {5}}}));
  ByteWriter sorted;
  write_term_id_map(sorted, *map);
  ByteReader again(sorted.bytes());
  std::vector<std::string> order;
  // Skips the entry count; after each key, 12 raw bytes are skipped: the 8-byte id count and one
  // 4-byte id.
  ASSERT_TRUE(again.u64());
  for (int i = 0; i < 3; ++i) {
    auto key = again.text();
    ASSERT_TRUE(key);
    order.push_back(*key);
    ASSERT_TRUE(again.raw(12));
  }
  // Unsigned bytes: the two-byte letter sorts after every ASCII one.
  EXPECT_EQ(order, (std::vector<std::string>{"alpha", "zeta", "\xC3\xA9t\xC3\xA9"}));
}

// The reader refuses a text that is not UTF-8, so the writers refuse to write one, wherever it
// lies: a record's names, priors and alias evidence, and a pipeline's values.
TEST(PipelineSnapshot, TextThatIsNotUtf8IsNeverWritten) {
  // 0xC3 opens a two-byte sequence that "l" cannot continue, so the text is invalid from index 1.
  const std::string bad = "K\xC3ln";
  const std::string refused =
      "serialization error: cannot write a string that is not valid utf8: invalid utf-8 sequence "
      "of 1 bytes from index 1";
  // Builds a record whose pipeline holds the given value, to reach a text inside the body instead
  // of the header or the lists.
  auto with_value = [&](std::string value) {
    MappingPipelineSnapshot record;
    record.pipeline =
        build_mapping_pipeline({{"Lyon", {}}, {std::move(value), {}}}, PipelineSettings{});
    return record;
  };
  const struct {
    const char* name;
    std::function<void(MappingPipelineSnapshot&)> edit;
  } cases[] = {
      {"table", [&](MappingPipelineSnapshot& r) { r.table = bad; }},
      {"field", [&](MappingPipelineSnapshot& r) { r.field = bad; }},
      {"prior", [&](MappingPipelineSnapshot& r) { r.priors[1].value = bad; }},
      {"evidence", [&](MappingPipelineSnapshot& r) { r.alias_evidence[2].alias = bad; }},
      {"value", [&](MappingPipelineSnapshot& r) { r = with_value(bad); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MappingPipelineSnapshot record = catalog_record();
    c.edit(record);
    auto bytes = encode_pipeline_snapshot(record);
    // If a bad text does get written, the message shows what the reader then makes of it.
    ASSERT_FALSE(bytes.has_value()) << "written, and read back as: " << error_text(*bytes);
    EXPECT_EQ(bytes.error().message(), refused);
  }
  // The bare writer refuses the same text with the same message.
  const MappingPipeline pipeline = build_mapping_pipeline({{bad, {}}}, PipelineSettings{});
  auto bare = encode_bare_snapshot(pipeline);
  ASSERT_FALSE(bare.has_value());
  EXPECT_EQ(bare.error().message(), refused);
}

// Writes through ByteWriter so that the crafted inputs use the writer's own byte order.
std::string le32(std::uint32_t v) {
  ByteWriter writer;
  writer.u32(v);
  return writer.take();
}

std::string le64(std::uint64_t v) {
  ByteWriter writer;
  writer.u64(v);
  return writer.take();
}

// Every failure text of the versioned reader, each from a crafted input.
TEST(PipelineSnapshot, FailureTexts) {
  const std::string empty = encode(empty_record());
  // Byte offsets in the empty record: version 0, table tag 4, field tag 5, value count 6, body 14.
  const std::string body = empty.substr(14, 330);
  const std::string v2 = le32(2);
  const std::string none(1, '\0');
  // Two zero list counts that close a record after its body.
  const std::string lists = le64(0) + le64(0);
  const std::string prior_head = le64(1) + le64(1) + "x" + le64(0);  // one prior up to its years
  struct Case {
    const char* name;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"three bytes", std::string("\2\0\0", 3),
       "serialization error: io error: unexpected end of file"},
      {"no bytes", "", "serialization error: io error: unexpected end of file"},
      {"version 0", le32(0) + empty.substr(4),
       "pipeline error: unsupported mapping pipeline snapshot version 0"},
      {"version 3", le32(3) + empty.substr(4),
       "pipeline error: unsupported mapping pipeline snapshot version 3"},
      {"version 2^32 - 1", le32(~std::uint32_t{0}),
       "pipeline error: unsupported mapping pipeline snapshot version 4294967295"},
      {"table tag 2", v2 + "\2", "serialization error: tag for enum is not valid, found 2"},
      {"field tag 255", v2 + none + "\xFF",
       "serialization error: tag for enum is not valid, found 255"},
      {"table longer than the rest", v2 + "\1" + le64(5) + "abcd",
       "serialization error: io error: "},
      {"table not UTF-8", v2 + "\1" + le64(3) + "\xE2\x82\x28",
       "serialization error: string is not valid utf8: invalid utf-8 sequence of 2 bytes from "
       "index "
       "0"},
      {"table ending inside a character", v2 + "\1" + le64(2) + "\xF0\x9F",
       "serialization error: string is not valid utf8: incomplete utf-8 byte sequence from index "
       "0"},
      {"cut inside the value count", v2 + none + none + "\0\0\0",
       "serialization error: io error: unexpected end of file"},
      {"bool of 7 in the body",
       v2 + none + none + le64(0) + body.substr(0, 276) + "\7" + body.substr(277) + lists,
       "serialization error: invalid u8 while decoding bool, expected 0 or 1, found 7"},
      {"mode 3 in the body",
       v2 + none + none + le64(0) + body.substr(0, 168) + le32(3) + body.substr(172) + lists,
       "serialization error: invalid value: integer `3`, expected variant index 0 <= i < 3"},
      {"cut before the priors", v2 + none + none + le64(0) + body,
       "serialization error: io error: unexpected end of file"},
      {"prior year tag 9", v2 + none + none + le64(0) + body + prior_head + "\x09",
       "serialization error: tag for enum is not valid, found 9"},
      {"prior cut inside its year", v2 + none + none + le64(0) + body + prior_head + "\1\0",
       "serialization error: io error: unexpected end of file"},
      {"prior value not UTF-8",
       v2 + none + none + le64(0) + body + le64(1) + le64(1) + "\x80" + le64(0) + none + none,
       "serialization error: string is not valid utf8: invalid utf-8 sequence of 1 bytes from "
       "index "
       "0"},
      {"huge prior count", v2 + none + none + le64(0) + body + le64(~std::uint64_t{0} >> 1),
       "serialization error: io error: unexpected end of file"},
      {"version 1 cut inside the body", le32(1) + none + none + le64(0) + body.substr(0, 200),
       "serialization error: io error: unexpected end of file"},
  };
  // Each case is traced by name, so a mismatch shows which crafted input failed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(error_text(c.bytes), c.error);
  }
}

TEST(PipelineSnapshot, DamagedBodyFailsWhereTheRetryFails) {
  // The retry without alias evidence meets the same damage, so its error is the one reported.
  const MappingPipelineSnapshot record = catalog_record();
  std::string bytes = encode(record);
  // Header: version 4, table 1 + 8 + 6, field 1 + 8 + 4, value count 8. From the body's end:
  // abstention 11, min_raw_score 9, include_explanations 1, calibration 40, then use_logistic.
  const std::size_t body_end =
      40 + pipeline_body_encoded_size(PipelineStateAccess::state(record.pipeline));
  // 40 header bytes: 4 + (1 + 8 + 6) + (1 + 8 + 4) + 8. Counting back 11 + 9 + 1 + 40 = 61 bytes
  // puts use_logistic at body_end - 62, where a zero bool is set to 5.
  ASSERT_EQ(bytes[body_end - 62], '\0');
  bytes[body_end - 62] = '\5';
  EXPECT_EQ(error_text(bytes),
            "serialization error: invalid u8 while decoding bool, expected 0 or 1, found 5");
}

}  // namespace
}  // namespace korrimel::core
