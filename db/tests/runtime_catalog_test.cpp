/*
 * Tests the tokenizing of stored names, assemble_runtime_catalog, which turns an IndexedCatalog
 * into schema tables and fails on coverage or resolver records whose field is not in the schema,
 * and RuntimeCatalog::assemble, whose counts, database path and memory figure are checked. The
 * last test checks that resolver fields point at the stored pipelines and that queries through
 * them leave the answers, the memory figure and the stored snapshot unchanged.
 */
#include "runtime/runtime_catalog.h"

#include <gtest/gtest.h>

#include "korrimel/catalog/snapshot/catalog_snapshot.h"
#include "korrimel/core/pipeline/resolve.h"
#include "runtime_fixtures.h"

namespace korrimel::catalog {
namespace {

using testing::field_profile;
using testing::indexed_catalog;
using testing::resolver_record;
using testing::table_profile;

std::string schema_error(const IndexedCatalog& catalog) {
  // An empty string stands for success, so a test compares only the message.
  auto assembled = assemble_runtime_catalog(catalog);
  return assembled ? "" : assembled.error().message();
}

TEST(NormalizeNameTokens, KeepsTheWordsOfTheNormalizedName) {
  EXPECT_EQ(normalize_name_tokens("CUST_NM"), (std::pair<std::string, std::vector<std::string>>{
                                                  "customer name", {"customer", "name"}}));
  // "--" yields no words, so both the name and the token list are empty.
  EXPECT_EQ(normalize_name_tokens("--"), (std::pair<std::string, std::vector<std::string>>{}));
}

TEST(AssembleRuntimeCatalog, HandsOverEveryTableAndFieldWithTheirStoredNames) {
  FieldProfile name = field_profile("Cust Tbl", "Cust_NM", {"Acme", "--", "Beta"});
  // The last argument marks the field as not resolvable, and its samples are then not handed over.
  FieldProfile skipped = field_profile("Cust Tbl", "note", {"x", "y"}, false);
  skipped.foreign_key_ref = FieldForeignKeyRef{"Other", "id"};  // kept although not a key
  FieldProfile empty = field_profile("Cust Tbl", "code", {});
  auto catalog = indexed_catalog({table_profile("Cust Tbl", {name, skipped, empty})});

  auto recognizer = assemble_runtime_catalog(catalog);
  ASSERT_TRUE(recognizer) << recognizer.error().message();
  const SchemaTable& table = recognizer->tables().at(0);
  EXPECT_EQ(table.name, "Cust Tbl");
  EXPECT_EQ(table.name_tokens, (std::vector<std::string>{"customer", "tbl"}));
  EXPECT_EQ(table.fields[0].name, "Cust_NM");
  EXPECT_EQ(table.fields[0].normalized_name, "customer name");
  EXPECT_EQ(table.fields[0].sample_values, (std::vector<std::string>{"Acme", "--", "Beta"}));
  EXPECT_TRUE(table.fields[1].sample_values.empty());
  // The foreign-key reference is kept while is_foreign_key stays false.
  EXPECT_FALSE(table.fields[1].is_foreign_key);
  EXPECT_EQ(table.fields[1].foreign_key, (std::pair<std::string, std::string>{"Other", "id"}));
  EXPECT_EQ(recognizer->indexed_value_count(), 2u);
  EXPECT_NE(recognizer->sample_coverage(0, 0), nullptr);
  EXPECT_EQ(recognizer->sample_coverage(0, 1), nullptr);  // not resolvable
  EXPECT_NE(recognizer->sample_coverage(0, 2), nullptr);  // resolvable with no values
}

TEST(AssembleRuntimeCatalog, FailsAtTheFirstCoverageOrResolverThatNamesNoField) {
  // The field's profile names table "Elsewhere" but sits in table "t", so coverage cannot find it.
  FieldProfile moved = field_profile("Elsewhere", "city", {"Paris"});
  EXPECT_EQ(schema_error(indexed_catalog({table_profile("t", {moved})})),
            "schema error: pipeline error: sample coverage field Elsewhere.city is not present "
            "in schema");

  auto tables = [] {
    return std::vector{table_profile("t", {field_profile("t", "city", {"Paris"})})};
  };
  struct Case {
    std::optional<std::string> table, field;
    std::string error;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, "mapping pipeline snapshot is missing table metadata"},
      {"t", std::nullopt, "mapping pipeline snapshot is missing column metadata"},
      {"t", "town", "mapping pipeline snapshot field t.town is not present in schema"},
  };
  // The first resolver is valid each time, so the failure comes from the second record's table and
  // field.
  for (const Case& c : cases) {
    std::vector<FieldResolverRecord> resolvers;
    resolvers.push_back(resolver_record("t", "city", {"Paris"}));
    resolvers.push_back(resolver_record(c.table, c.field, {"Paris"}));
    auto catalog = indexed_catalog(tables(), std::move(resolvers));
    EXPECT_EQ(schema_error(catalog), "schema error: pipeline error: " + c.error);
    // The runtime catalog refuses the same records.
    EXPECT_FALSE(RuntimeCatalog::assemble(std::move(catalog), std::nullopt));
  }
}

TEST(RuntimeCatalog, EmptyCatalogHasNothingToCount) {
  auto state = RuntimeCatalog::assemble(IndexedCatalog{}, "db.sqlite");
  ASSERT_TRUE(state);
  const RuntimeCatalog& c = **state;
  EXPECT_EQ(c.table_count() + c.field_count() + c.resolver_field_count() + c.indexed_value_count() +
                c.persisted_value_count(),
            0u);
  // With nothing stored, the memory figure is the fixed per-catalog charge alone.
  EXPECT_EQ(c.estimated_memory_bytes(), CATALOG_MEMORY_CHARGE);
  EXPECT_EQ(c.database_path(), "db.sqlite");
}

IndexedCatalog two_field_catalog() {
  std::vector<FieldResolverRecord> resolvers;
  resolvers.push_back(resolver_record("places", "city", {"Paris", "Lyon", "Marseille"}));
  resolvers.push_back(resolver_record("places", "country", {"France", "Belgium"}));
  // Adding the city field's count to UINT64_MAX would overflow.
  resolvers[1].value_count = UINT64_MAX;
  return indexed_catalog(
      {table_profile("places", {field_profile("places", "city", {"Paris", "Lyon"}),
                                field_profile("places", "country", {"France"}),
                                field_profile("places", "id", {"1"}, false)})},
      std::move(resolvers));
}

TEST(RuntimeCatalog, CountsTheStoredCatalog) {
  auto state = RuntimeCatalog::assemble(two_field_catalog(), std::nullopt);
  ASSERT_TRUE(state);
  const RuntimeCatalog& c = **state;
  EXPECT_EQ(c.table_count(), 1u);
  // The field count includes "id", which is not resolvable; the resolver field count does not.
  EXPECT_EQ(c.field_count(), 3u);
  EXPECT_EQ(c.resolver_field_count(), 2u);
  EXPECT_EQ(c.indexed_value_count(), 3u);
  EXPECT_EQ(c.persisted_value_count(), UINT64_MAX);  // saturates
  EXPECT_EQ(c.database_path(), std::nullopt);
  EXPECT_EQ(c.resolver_fields()[1].field, "country");
}

// The fields run the stored pipelines; answers and the memory figure must be what separate
// copies would give, also after queries have built the lazy variant indexes.
TEST(RuntimeCatalog, FieldsShareTheStoredPipelinesWithoutChangingAnswersOrFigures) {
  IndexedCatalog reference = two_field_catalog();
  // Taken from a separately built copy, before any query has run on the shared pipelines.
  const std::uint64_t copy_estimate = catalog_estimated_memory(reference);
  auto state = RuntimeCatalog::assemble(two_field_catalog(), std::nullopt);
  ASSERT_TRUE(state);
  const RuntimeCatalog& c = **state;
  EXPECT_EQ(c.estimated_memory_bytes(), copy_estimate);
  // Encoded before the queries so it can be compared after them.
  const auto snapshot_before = encode_catalog_snapshot(c.indexed_catalog()).value();
  for (std::size_t i = 0; i < c.resolver_fields().size(); ++i) {
    const core::MappingPipeline* shared = c.resolver_fields()[i].pipeline;
    EXPECT_EQ(shared, &c.indexed_catalog().field_resolvers[i].pipeline);
    const core::MappingPipeline& copy = reference.field_resolvers[i].pipeline;
    for (const char* query : {"Paris", "Pariss", "marseile", "Belgum", "zzz"})
      EXPECT_EQ(core::resolve_query(*shared, query, {.top_n = 5}),
                core::resolve_query(copy, query, {.top_n = 5}))
          << query;
  }
  // The figure stays as it was at assembly, even though the queries built indexes.
  EXPECT_EQ(c.estimated_memory_bytes(), copy_estimate);
  // The queries did build indexes in the stored pipelines, which a live estimate would count.
  EXPECT_GT(catalog_estimated_memory(c.indexed_catalog()), copy_estimate);
  EXPECT_EQ(encode_catalog_snapshot(c.indexed_catalog()).value(), snapshot_before);
}

}  // namespace
}  // namespace korrimel::catalog
