#include "runtime/identifier_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resolve/catalog_access.h"
#include "resolve_evidence_fixture.h"
#include "runtime_fixtures.h"

namespace korrimel::catalog {
namespace {

FieldProfile id_field(std::string table, std::string name, std::vector<std::string> values,
                      std::string data_type = "TEXT") {
  FieldProfile field =
      testing::field_profile(std::move(table), std::move(name), std::move(values), false);
  field.semantic_type = SemanticType::Identifier;
  field.data_type = std::move(data_type);
  return field;
}

// "table.field=value" of every entry of the fold, in order.
std::vector<std::string> found(const IdentifierValues& ids, std::string_view folded) {
  std::vector<std::string> out;
  for (const IdentifierValues::Entry& entry : ids.find(folded)) {
    const FieldProfile& field = *ids.fields()[entry.field];
    out.push_back(field.table + "." + field.name + "=" + entry.value->value);
  }
  return out;
}

TEST(IdentifierValues, LooksUpTheSampledIdsOfIdentifierColumnsByTheirFold) {
  CatalogProfile catalog;
  catalog.tables = {
      testing::table_profile(
          "tickets",
          {id_field("tickets", "ticket_number", {"TCK-100042", "TCK-7", "tck 100043"}),
           id_field("tickets", "row_id", {"100042", "100043"}, "INTEGER"),
           testing::typed_field("tickets", "title", {"TCK-100042"}, SemanticType::EntityName)}),
      testing::table_profile("copies",
                             {id_field("copies", "barcode", {"tck-100042", "31234002467867"})}),
  };
  const IdentifierValues ids(catalog);
  // Both columns of ids, in catalog order; the integer column and the name column hold none.
  ASSERT_EQ(ids.fields().size(), 2U);
  EXPECT_EQ(ids.fields()[0]->name, "ticket_number");
  EXPECT_EQ(ids.fields()[1]->name, "barcode");
  EXPECT_EQ(found(ids, "tck 100042"), (std::vector<std::string>{"tickets.ticket_number=TCK-100042",
                                                                "copies.barcode=tck-100042"}));
  EXPECT_EQ(found(ids, "tck 100043"), std::vector<std::string>{"tickets.ticket_number=tck 100043"});
  EXPECT_EQ(found(ids, "31234002467867"),
            std::vector<std::string>{"copies.barcode=31234002467867"});
  // Only the exact fold: the id as stored, one character off, a part of it, a short id.
  for (std::string_view absent : {"TCK-100042", "tck 100044", "100042", "tck", "tck 7", ""})
    EXPECT_TRUE(found(ids, absent).empty()) << absent;
  EXPECT_EQ(ids.size(), 4U);
  EXPECT_EQ(ids.longest_key_words(), 2U);
  EXPECT_GT(ids.estimated_memory_bytes(), 0U);
}

TEST(IdentifierValues, ACatalogWithoutIdsToLookUpHoldsNothing) {
  CatalogProfile catalog;
  catalog.tables = {testing::table_profile(
      "orders", {id_field("orders", "customer_id", {"12345", "12346"}, "BIGINT"),
                 id_field("orders", "code", {"A-1", "B 2"})})};
  const IdentifierValues ids(catalog);
  EXPECT_TRUE(ids.fields().empty());
  EXPECT_EQ(ids.size(), 0U);
  EXPECT_EQ(ids.estimated_memory_bytes(), 0U);
  EXPECT_TRUE(ids.find("12345").empty());
}

TEST(IdentifierValues, TheRuntimeCatalogCountsTheLookupInItsMemory) {
  std::vector<std::string> many;
  for (int i = 0; i < 500; ++i) many.push_back("INV-" + std::to_string(900000 + i));
  const Catalog without = testing::assembled_catalog(testing::indexed_catalog(
      {testing::table_profile("invoices", {id_field("invoices", "number", {}, "TEXT")})}));
  const Catalog with = testing::assembled_catalog(testing::indexed_catalog(
      {testing::table_profile("invoices", {id_field("invoices", "number", many, "TEXT")})}));
  EXPECT_EQ(CatalogAccess::runtime(with).identifier_values().size(), 500U);
  // The profile's own texts and the lookup's keys and entries.
  EXPECT_GE(with.estimated_memory_bytes(),
            without.estimated_memory_bytes() +
                CatalogAccess::runtime(with).identifier_values().estimated_memory_bytes());
}

}  // namespace
}  // namespace korrimel::catalog
