/*
 * Tests for the catalog snapshot byte format and the memory estimate. A frame is a little-endian
 * u32 version, a u64 JSON length, the JSON text, a u64 resolver count, and then each resolver as a
 * u64 length followed by its bytes. The helpers build frames by hand so encoder output can be
 * compared byte for byte. The decode tests fix the order of checks: frame first, then the version,
 * then the JSON, then each resolver in order, with the first failure reported. The encoder must
 * refuse non-finite numbers and text that is not UTF-8. The estimate tests trace exactly what each
 * record, string and reserved slot adds.
 */
#include "korrimel/catalog/snapshot/catalog_snapshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "catalog_fixtures.h"
#include "json/catalog_json.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/pipeline/resolve.h"

namespace korrimel::catalog {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low width bytes of value, least significant first. Any higher bits are dropped, which
// is how a 4-byte version is written from the same u64 helper.
void append_le(Bytes& out, std::uint64_t value, int width) {
  for (int k = 0; k < width; ++k) out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

// A snapshot frame assembled by hand: version, JSON, then the given resolver entries.
Bytes frame(std::uint32_t version, std::string_view json, const std::vector<Bytes>& entries) {
  // For an empty JSON text and no entries this is 4 + 8 + 8 = 20 bytes. Every entry adds 8 bytes
  // for its length plus its own size.
  Bytes out;
  append_le(out, version, 4);
  append_le(out, json.size(), 8);
  out.insert(out.end(), json.begin(), json.end());
  append_le(out, entries.size(), 8);
  for (const Bytes& entry : entries) {
    append_le(out, entry.size(), 8);
    out.insert(out.end(), entry.begin(), entry.end());
  }
  return out;
}

// A resolver blob in the versioned layout: the u32 layout version, then opaque body bytes.
Bytes resolver_blob(std::uint32_t version, std::initializer_list<std::uint8_t> body) {
  // Any u32 can be given as the version, so the decoder's refusal of an unknown resolver version
  // can be tested with bodies that are never parsed.
  Bytes out;
  append_le(out, version, 4);
  out.insert(out.end(), body);
  return out;
}

// A real field resolver record over a few values.
FieldResolverRecord resolver_record(std::string table, std::string field,
                                    std::vector<std::string> values, std::uint32_t version = 2) {
  // Each value becomes a pipeline entry with no extra data, and value_count is read back from the
  // built pipeline. Only version 2 records get one prior and one alias evidence entry; version 1
  // records have neither.
  std::vector<core::PipelineEntry> entries;
  for (auto& v : values) entries.push_back({std::move(v), {}});
  FieldResolverRecord record;
  record.version = version;
  record.table = std::move(table);
  record.field = std::move(field);
  record.pipeline = core::build_mapping_pipeline(std::move(entries), core::PipelineSettings{});
  record.value_count = record.pipeline.value_count();
  if (version == 2) {
    record.priors.push_back({"Paris", 0.5, std::nullopt, std::nullopt});
    record.alias_evidence.push_back({"Paris", "Paname", "metadata", 3, 1990, std::nullopt});
  }
  return record;
}

// Assumes encoding succeeds; it is only used on records that are valid.
Bytes encoded(const FieldResolverRecord& record) { return encode_field_resolver(record).value(); }

// Two records hold the same resolver: names, counts, priors, evidence and answers agree.
void expect_same_resolver(const FieldResolverRecord& a, const FieldResolverRecord& b) {
  // The pipelines are compared by their top-5 answers to the same four queries, which include
  // misspellings and a query that should find nothing, together with their value counts.
  EXPECT_EQ(a.version, b.version);
  EXPECT_EQ(a.table, b.table);
  EXPECT_EQ(a.field, b.field);
  EXPECT_EQ(a.value_count, b.value_count);
  EXPECT_EQ(a.priors, b.priors);
  EXPECT_EQ(a.alias_evidence, b.alias_evidence);
  EXPECT_EQ(a.pipeline.value_count(), b.pipeline.value_count());
  for (const char* query : {"Paris", "Lyonn", "Marseile", "zzzz"})
    EXPECT_EQ(core::resolve_query(a.pipeline, query, {.top_n = 5}),
              core::resolve_query(b.pipeline, query, {.top_n = 5}));
}

std::string empty_catalog_json() { return write_catalog_json(CatalogProfile{}).value(); }

// Records a test failure if the bytes decode, and returns an empty message in that case so the
// comparison that follows also fails.
std::string decode_error(const Bytes& bytes) {
  auto decoded = decode_catalog_snapshot(bytes);
  EXPECT_FALSE(decoded.has_value());
  return decoded ? std::string() : decoded.error().message();
}

TEST(CatalogSnapshotTest, EmptyCatalogRoundTripsByteForByte) {
  const IndexedCatalog catalog;
  auto bytes = encode_catalog_snapshot(catalog);
  ASSERT_TRUE(bytes.has_value());
  const std::string json = empty_catalog_json();
  // 20 = 4 bytes of version + 8 of JSON length + 8 of resolver count.
  ASSERT_EQ(bytes->size(), 20 + json.size());
  EXPECT_EQ(*bytes, frame(1, json, {}));
  // The last 8 bytes are the resolver count, and it is zero.
  EXPECT_EQ(Bytes(bytes->end() - 8, bytes->end()), Bytes(8, 0));

  auto decoded = decode_catalog_snapshot(*bytes);
  ASSERT_TRUE(decoded.has_value()) << decoded.error().message();
  EXPECT_EQ(decoded->catalog, catalog.catalog);
  EXPECT_TRUE(decoded->field_resolvers.empty());
  EXPECT_EQ(decoded->format_version, 1u);
  // Re-encoding the decoded snapshot gives back the same bytes.
  EXPECT_EQ(encode_catalog_snapshot(*decoded).value(), *bytes);
  // An empty catalog is estimated at 200 bytes.
  EXPECT_EQ(catalog_estimated_memory(*decoded), 200u);
}

TEST(CatalogSnapshotTest, CatalogWithResolversRoundTrips) {
  IndexedCatalog catalog;
  catalog.catalog = testing::rich_catalog();
  catalog.field_resolvers.push_back(
      resolver_record("cities", "name", {"Paris", "Lyon", "Marseille"}));
  catalog.field_resolvers.push_back(resolver_record("cities", "code", {"PAR", "LYS"}, 1));
  auto bytes = encode_catalog_snapshot(catalog);
  ASSERT_TRUE(bytes.has_value());
  const std::string json = write_catalog_json(catalog.catalog).value();
  const Bytes first = encoded(catalog.field_resolvers[0]);
  const Bytes second = encoded(catalog.field_resolvers[1]);
  EXPECT_EQ(*bytes, frame(1, json, {first, second}));
  // Each resolver costs its encoded size plus 8 bytes for its length prefix.
  EXPECT_EQ(bytes->size(), 20 + json.size() + (8 + first.size()) + (8 + second.size()));

  auto decoded = decode_catalog_snapshot(*bytes);
  ASSERT_TRUE(decoded.has_value()) << decoded.error().message();
  EXPECT_EQ(decoded->catalog, catalog.catalog);
  ASSERT_EQ(decoded->field_resolvers.size(), 2u);
  expect_same_resolver(decoded->field_resolvers[0], catalog.field_resolvers[0]);
  // A version-1 record keeps its version and comes back without priors or evidence.
  EXPECT_EQ(decoded->field_resolvers[1].version, 1u);
  expect_same_resolver(decoded->field_resolvers[1], catalog.field_resolvers[1]);
  // Only the sizes are compared, because the version-1 record holds no priors or evidence that
  // could change the length.
  EXPECT_EQ(encode_catalog_snapshot(*decoded).value().size(), bytes->size());
}

TEST(CatalogSnapshotTest, BytesAfterTheLastEntryAreIgnored) {
  const FieldResolverRecord record = resolver_record("t", "f", {"Paris"});
  Bytes bytes = frame(1, empty_catalog_json(), {encoded(record)});
  // These three bytes follow the one declared entry and are not read at all.
  bytes.insert(bytes.end(), {0xFF, 0x00, 0x17});
  auto decoded = decode_catalog_snapshot(bytes);
  ASSERT_TRUE(decoded.has_value()) << decoded.error().message();
  ASSERT_EQ(decoded->field_resolvers.size(), 1u);
  expect_same_resolver(decoded->field_resolvers[0], record);
}

TEST(CatalogSnapshotTest, DamagedFramesGiveTheFrameError) {
  const std::string json = empty_catalog_json();
  const Bytes whole = frame(1, json, {resolver_blob(2, {1, 2, 3})});
  const std::string end_of_file = "serialization error: io error: unexpected end of file";

  Bytes long_json = frame(1, json, {});
  // Byte 4 is the low byte of the JSON length, so adding 9 claims 9 more JSON bytes than the
  // buffer holds.
  long_json[4] = static_cast<std::uint8_t>(long_json[4] + 9);  // J now runs past the end

  // The count claims ten million resolvers, but only one entry length of 2 follows, and it has no
  // bytes behind it.
  Bytes huge_count;
  append_le(huge_count, 1, 4);
  append_le(huge_count, json.size(), 8);
  huge_count.insert(huge_count.end(), json.begin(), json.end());
  append_le(huge_count, 10'000'000, 8);
  append_le(huge_count, 2, 8);

  // The zero count at the end is replaced with a count of 1, followed by an entry length of the
  // largest u64 and a single byte. Reading stops at the end of the input instead of trusting that
  // length.
  Bytes huge_length = frame(1, json, {});
  huge_length.resize(huge_length.size() - 8);
  append_le(huge_length, 1, 8);
  append_le(huge_length, std::numeric_limits<std::uint64_t>::max(), 8);
  huge_length.push_back(1);

  const struct {
    const char* name;
    Bytes bytes;
    std::string error;
  } cases[] = {
      {"empty", {}, end_of_file},
      {"eleven bytes", Bytes(whole.begin(), whole.begin() + 11), end_of_file},
      {"no resolver count", Bytes(whole.begin(), whole.begin() + 12 + json.size() + 7),
       end_of_file},
      {"last entry one byte short", Bytes(whole.begin(), whole.end() - 1), end_of_file},
      {"entry length cut", Bytes(whole.begin(), whole.end() - 7 - 4), end_of_file},
      {"json length past the end", long_json, "serialization error: io error: "},
      {"huge resolver count", huge_count, end_of_file},
      {"huge entry length", huge_length, end_of_file},
      {"invalid utf-8 byte", frame(1, "{\"x\xff", {}),
       "serialization error: string is not valid utf8: invalid utf-8 sequence of 1 bytes from "
       "index 3"},
      {"bad continuation", frame(1, "ab\xe2\x82x", {}),
       "serialization error: string is not valid utf8: invalid utf-8 sequence of 2 bytes from "
       "index 2"},
      {"surrogate", frame(1, "\xed\xa0\x80", {}),
       "serialization error: string is not valid utf8: invalid utf-8 sequence of 1 bytes from "
       "index 0"},
      {"incomplete sequence", frame(1, "ab\xf0\x9f\x98", {}),
       "serialization error: string is not valid utf8: incomplete utf-8 byte sequence from index "
       "2"},
  };
  // Every case must fail to decode and give exactly the expected message.
  for (const auto& c : cases) EXPECT_EQ(decode_error(c.bytes), c.error) << c.name;
}

TEST(CatalogSnapshotTest, VersionIsCheckedAfterTheFrame) {
  const std::string json = empty_catalog_json();
  const Bytes version_two = frame(2, json, {});
  EXPECT_EQ(decode_error(version_two),
            "schema error: unsupported dataset catalog snapshot version 2");
  // With the largest u32 as the version, the version is refused before any JSON record is parsed.
  EXPECT_EQ(decode_error(frame(4294967295u, "", {})),
            "schema error: unsupported dataset catalog snapshot version 4294967295");
  // Cut inside its JSON text, the same input reports the frame instead.
  EXPECT_EQ(decode_error(Bytes(version_two.begin(), version_two.begin() + 20)),
            "serialization error: io error: ");
}

// Both frames carry a resolver of unknown version 9. Getting the JSON error shows that the catalog
// record is parsed before any resolver.
TEST(CatalogSnapshotTest, JsonIsReadBeforeTheResolvers) {
  const Bytes bad_blob = resolver_blob(9, {});
  EXPECT_EQ(decode_error(frame(1, " \n ", {bad_blob})),
            "json error: EOF while parsing a value at line 2 column 1");
  EXPECT_EQ(decode_error(frame(1, R"({"tables":[]})", {bad_blob})),
            "json error: missing field `config` at line 1 column 13");
}

TEST(CatalogSnapshotTest, FirstRefusedResolverGivesItsOwnText) {
  const std::string json = empty_catalog_json();
  const Bytes good = encoded(resolver_record("t", "f", {"Paris"}));
  // The third resolver is also invalid, but decoding stops at the first refused one, so only the
  // version 9 error is reported.
  EXPECT_EQ(decode_error(frame(1, json, {good, resolver_blob(9, {}), resolver_blob(0, {})})),
            "schema error: pipeline error: unsupported mapping pipeline snapshot version 9");
  // Three bytes cannot hold the resolver's 4-byte version, and the read error is wrapped in a
  // schema error.
  EXPECT_EQ(decode_error(frame(1, json, {Bytes{1, 0, 0}})),
            "schema error: serialization error: io error: unexpected end of file");

  // A stored resolver is held to what a build makes, as a stand-alone one is: a trigram minimum
  // far out of range, stored 182 bytes of settings and two empty lists before the end, is
  // refused by name.
  FieldResolverRecord record = resolver_record("t", "f", {"Paris", "Lyon"});
  record.priors.clear();
  record.alias_evidence.clear();
  Bytes refused = encoded(record);
  // The list counts take 16 bytes at the end and the settings take 182 bytes before them. The
  // 8-byte value begins 4 bytes into the settings.
  const std::size_t trigram_minimum_at = refused.size() - 16 - 182 + 4;
  for (int k = 0; k < 8; ++k) refused[trigram_minimum_at + k] = 0;
  refused[trigram_minimum_at + 7] = 0x7A;  // 2^(0x7A0 - 1023): about 4.5e279
  EXPECT_EQ(decode_error(frame(1, json, {good, refused})),
            "schema error: serialization error: min_trigram_similarity must be between 0.0 and "
            "1.0");
}

TEST(CatalogSnapshotTest, FrameReservesNoMoreThanTheInputHolds) {
  // A count of ten million with nothing behind it fails at once, with the frame error.
  Bytes bytes = frame(1, empty_catalog_json(), {});
  // The final zero count is replaced by ten million, with no entries after it.
  bytes.resize(bytes.size() - 8);
  append_le(bytes, 10'000'000, 8);
  auto frame_only = read_catalog_snapshot_frame(bytes);
  ASSERT_FALSE(frame_only.has_value());
  EXPECT_EQ(frame_only.error().kind(), CatalogError::Kind::Serialization);
}

// A NaN in the config makes the whole snapshot encode fail with a Json error. No bytes are
// produced.
TEST(CatalogSnapshotTest, NonFiniteRecordValueFailsToEncode) {
  IndexedCatalog catalog;
  catalog.catalog.config.max_avg_tokens = std::numeric_limits<double>::quiet_NaN();
  auto bytes = encode_catalog_snapshot(catalog);
  ASSERT_FALSE(bytes.has_value());
  EXPECT_EQ(bytes.error().kind(), CatalogError::Kind::Json);
}

// A text that is not UTF-8 would make bytes that the reader refuses, so the encoder refuses it
// instead, wherever it lies: in the catalog record (a Json error naming its key) or in a stored
// resolver (the resolver writer's error). Nothing is written.
TEST(CatalogSnapshotTest, TextThatIsNotUtf8IsNeverWritten) {
  const std::string bad = "Par\xFFis";
  const std::string fault = "invalid utf-8 sequence of 1 bytes from index 3";
  using Edit = std::function<void(IndexedCatalog&)>;
  // Returns a reference, so each edit changes the catalog that is about to be encoded.
  auto country = [](IndexedCatalog& c) -> FieldProfile& { return c.catalog.tables[0].fields[0]; };
  const struct {
    const char* name;
    Edit edit;
    std::string error;
  } cases[] = {
      {"table name", [&](IndexedCatalog& c) { c.catalog.tables[1].name = bad; },
       "json error: cannot write a string that is not valid UTF-8 at `name`: " + fault},
      {"field name", [&](IndexedCatalog& c) { country(c).name = bad; },
       "json error: cannot write a string that is not valid UTF-8 at `name`: " + fault},
      {"sampled value", [&](IndexedCatalog& c) { country(c).value_counts[1].value = bad; },
       "json error: cannot write a string that is not valid UTF-8 at `value`: " + fault},
      {"value alias",
       [&](IndexedCatalog& c) { country(c).value_aliases[0].aliases[2].alias = bad; },
       "json error: cannot write a string that is not valid UTF-8 at `alias`: " + fault},
      {"eligibility reason", [&](IndexedCatalog& c) { country(c).eligibility.reasons[1] = bad; },
       "json error: cannot write a string that is not valid UTF-8 at `reasons`: " + fault},
      {"sample error", [&](IndexedCatalog& c) { c.catalog.tables[1].fields[1].sample_error = bad; },
       "json error: cannot write a string that is not valid UTF-8 at `sample_error`: " + fault},
      {"foreign key",
       [&](IndexedCatalog& c) {
         c.catalog.tables[0].fields[1].foreign_key_ref->referenced_table = bad;
       },
       "json error: cannot write a string that is not valid UTF-8 at `referenced_table`: " + fault},
      {"resolver table",
       [&](IndexedCatalog& c) { c.field_resolvers.push_back(resolver_record(bad, "f", {"Lyon"})); },
       "schema error: serialization error: cannot write a string that is not valid utf8: " + fault},
      {"resolver value",
       [&](IndexedCatalog& c) { c.field_resolvers.push_back(resolver_record("t", "f", {bad})); },
       "schema error: serialization error: cannot write a string that is not valid utf8: " + fault},
      {"resolver prior",
       [&](IndexedCatalog& c) {
         c.field_resolvers.push_back(resolver_record("t", "f", {"Lyon"}));
         c.field_resolvers.back().priors[0].value = bad;
       },
       "schema error: serialization error: cannot write a string that is not valid utf8: " + fault},
      {"resolver alias evidence",
       [&](IndexedCatalog& c) {
         c.field_resolvers.push_back(resolver_record("t", "f", {"Lyon"}));
         c.field_resolvers.back().alias_evidence[0].source_field = bad;
       },
       "schema error: serialization error: cannot write a string that is not valid utf8: " + fault},
  };
  // Each case starts from a fresh rich catalog, so only the single edited text is invalid.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    IndexedCatalog catalog;
    catalog.catalog = testing::rich_catalog();
    c.edit(catalog);
    auto bytes = encode_catalog_snapshot(catalog);
    // If encoding wrongly succeeds, the message shows what the reader says about those bytes.
    ASSERT_FALSE(bytes.has_value()) << "written, and read back as: " << decode_error(*bytes);
    EXPECT_EQ(bytes.error().message(), c.error);
  }
}

// Every table and field costs its charge and its record's room, even without values: a catalog of
// many empty columns is not free.
TEST(CatalogMemoryEstimateTest, ChargesEachTableAndFieldRecord) {
  IndexedCatalog catalog;
  // An empty catalog costs only CATALOG_MEMORY_CHARGE, which the empty round trip shows to be 200.
  EXPECT_EQ(catalog_estimated_memory(catalog), CATALOG_MEMORY_CHARGE);
  TableProfile table;
  table.name = "t";
  table.fields.reserve(2);
  table.fields.emplace_back();
  table.fields[0].table = "t";
  table.fields[0].name = "a field name too long for the string's own buffer";
  table.fields[0].value_counts = {{"x", 1}};
  table.fields[0].eligibility.reasons = {"r"};
  catalog.catalog.tables.push_back(std::move(table));
  const FieldProfile& field = catalog.catalog.tables[0].fields[0];
  // The fields vector is charged for both of its reserved slots. Each one-character text ("t",
  // "r", "x") adds 1, the long field name adds its capacity, and the reasons and value_counts
  // vectors are charged by capacity times element size.
  EXPECT_EQ(catalog_estimated_memory(catalog),
            CATALOG_MEMORY_CHARGE + TABLE_MEMORY_CHARGE + 1 + 2 * sizeof(FieldProfile) +
                FIELD_MEMORY_CHARGE + 1 + field.name.capacity() +
                sizeof(std::string) * field.eligibility.reasons.capacity() + 1 +
                sizeof(ValueCount) * field.value_counts.capacity() + 1);
}

TEST(CatalogMemoryEstimateTest, ChargesEachStoredResolver) {
  IndexedCatalog catalog;
  catalog.catalog = testing::rich_catalog();
  const std::uint64_t records = catalog_estimated_memory(catalog);
  catalog.field_resolvers.push_back(resolver_record("t", "f", {}, 1));
  // An empty pipeline estimates 1529; the short names sit in their strings' own buffers.
  EXPECT_EQ(catalog_estimated_memory(catalog), records + 2008u + 1u + 1u + 1529u);
  catalog.field_resolvers.push_back(resolver_record("cities", "name", {"Paris", "Lyon"}));
  const auto& second = catalog.field_resolvers[1];
  // The first record's 1 + 1 becomes 2. The second adds 2008, then 6 and 4 for "cities" and
  // "name", then its prior slots and "Paris" (5). Next come its evidence slots and "Paris",
  // "Paname" and "metadata" (5 + 6 + 8), and finally its pipeline.
  EXPECT_EQ(catalog_estimated_memory(catalog),
            records + 2008u + 2u + 1529u + 2008u + 6u + 4u + 48u * second.priors.capacity() + 5u +
                96u * second.alias_evidence.capacity() + 5u + 6u + 8u +
                core::estimate_pipeline_memory(second.pipeline));
}

// Stand-ins with the shape of a decoded resolver snapshot record.
struct FakePrior {
  std::string value;
};
struct FakeEvidence {
  std::string value, alias, source_field;
};
struct FakePipeline {
  std::uint64_t estimate = 0;
};
struct FakeSnapshot {
  std::optional<std::string> table, field;
  FakePipeline pipeline;
  std::vector<FakePrior> priors;
  std::vector<FakeEvidence> alias_evidence;
};

TEST(CatalogMemoryEstimateTest, ResolverFigureCountsReservedTextsAndSlots) {
  FakeSnapshot s;
  s.pipeline.estimate = 1000;
  // 3008 is the 2008 record charge plus the 1000 pipeline estimate. Empty names, priors and
  // evidence add nothing.
  EXPECT_EQ(resolver_snapshot_memory(s, [](const FakePipeline& p) { return p.estimate; }), 3008u);

  s.table = std::string(40, 't');
  s.priors.reserve(3);
  s.priors.push_back({std::string(50, 'p')});
  s.alias_evidence.reserve(2);
  s.alias_evidence.push_back({std::string(20, 'v'), std::string(30, 'a'), std::string(25, 's')});
  // Prior and evidence slots are charged 48 and 96 bytes each by reserved capacity. Each held text
  // is charged by its capacity.
  const std::uint64_t expected =
      2008 + s.table->capacity() + 48 * s.priors.capacity() + s.priors[0].value.capacity() +
      96 * s.alias_evidence.capacity() + s.alias_evidence[0].value.capacity() +
      s.alias_evidence[0].alias.capacity() + s.alias_evidence[0].source_field.capacity() + 1000;
  EXPECT_EQ(resolver_snapshot_memory(s, [](const FakePipeline& p) { return p.estimate; }),
            expected);
  // Capacity is never less than size, so the figure is at least the charges computed from sizes
  // alone.
  EXPECT_GE(expected, 2008u + 40 + 3 * 48 + 50 + 2 * 96 + 75 + 1000);
}

}  // namespace
}  // namespace korrimel::catalog
