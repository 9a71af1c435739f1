#include "runtime/identifier_values.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/core/normalize/fold.h"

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

TEST(IdentifierValues, AWordOfLettersAndTheDigitsAfterItAreOneIdWithOrWithoutASpace) {
  CatalogProfile catalog;
  catalog.tables = {testing::table_profile(
      "documents", {id_field("documents", "doc_id",
                             {"ISO9001", "IEC 62304", "B.1998.12", "7.204.33", "AB12CD34"})})};
  const IdentifierValues ids(catalog);
  struct Case {
    std::string_view text;  // as folded
    std::vector<std::string> found;
  };
  const std::vector<Case> cases = {
      {"iso9001", {"documents.doc_id=ISO9001"}},
      {"iso 9001", {"documents.doc_id=ISO9001"}},  // 'ISO 9001', 'iso-9001'
      {"iec62304", {"documents.doc_id=IEC 62304"}},
      {"iec 62304", {"documents.doc_id=IEC 62304"}},
      {"b 1998 12", {"documents.doc_id=B.1998.12"}},
      {"b1998 12", {"documents.doc_id=B.1998.12"}},  // 'B1998.12'
      {"7 204 33", {"documents.doc_id=7.204.33"}},
      {"ab12cd34", {"documents.doc_id=AB12CD34"}},
      // A typo, digits apart, the words the other way round, a split inside the digits or after
      // a word that is not all letters: nothing.
      {"iso 9002", {}},
      {"iso 900 1", {}},
      {"9001 iso", {}},
      {"iso9 001", {}},
      {"7204 33", {}},
      {"ab12 cd34", {}},
      {"ab 12cd34", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(found(ids, c.text), c.found) << c.text;
  // 'ab12cd34' is written in one word, 'iec62304' in two at most.
  const CatalogProfile one_word = [] {
    CatalogProfile profile;
    profile.tables = {testing::table_profile(
        "documents", {id_field("documents", "doc_id", {"AB12CD34", "IEC62304"})})};
    return profile;
  }();
  EXPECT_EQ(IdentifierValues(one_word).longest_key_words(), 2U);
}

TEST(IdentifierValues, TheLookupKeyJoinsOnlyAWordOfLettersToTheDigitsRightAfterIt) {
  for (const auto& [folded, key] : std::vector<std::pair<std::string_view, std::string_view>>{
           {"iso 9001", "iso9001"},
           {"tck 387", "tck387"},
           {"b 1998 12", "b1998 12"},
           {"cve 2021 44228", "cve2021 44228"},
           {"iso 9001 and iec 62304", "iso9001 and iec62304"},
           {"a b 12", "a b12"},
           {"7 204 33", "7 204 33"},
           {"20000 mah", "20000 mah"},
           {"x1 2", "x1 2"},
           {"", ""},
       })
    EXPECT_EQ(identifier_lookup_key(folded), key) << folded;
}

// The folds a lookup built from `catalog` finds, after the lookup was moved in each way an owner
// moves it: constructed from, assigned over another, and carried along as a container grows.
class MovedIdentifierValues : public ::testing::TestWithParam<std::vector<std::string>> {
 protected:
  static CatalogProfile catalog_of(const std::vector<std::string>& ids) {
    CatalogProfile catalog;
    catalog.tables = {testing::table_profile("orders", {id_field("orders", "number", ids)})};
    return catalog;
  }

  // Every value's own fold finds that value, and only it.
  static void expect_all_found(const IdentifierValues& lookup, const CatalogProfile& catalog,
                               std::string_view how) {
    const std::vector<ValueCount>& values = catalog.tables[0].fields[0].value_counts;
    ASSERT_EQ(lookup.size(), values.size()) << how;
    for (const ValueCount& value : values) {
      const std::span<const IdentifierValues::Entry> found = lookup.find(core::fold(value.value));
      ASSERT_EQ(found.size(), 1U) << how << ": " << value.value;
      EXPECT_EQ(found[0].value, &value) << how << ": " << value.value;
      EXPECT_EQ(found[0].key(), identifier_lookup_key(core::fold(value.value))) << how;
    }
  }
};

TEST_P(MovedIdentifierValues, EveryIdIsFoundWhereverTheLookupMoved) {
  const CatalogProfile catalog = catalog_of(GetParam());
  IdentifierValues built(catalog);
  expect_all_found(built, catalog, "as built");

  IdentifierValues constructed(std::move(built));
  expect_all_found(constructed, catalog, "move-constructed");

  IdentifierValues assigned(catalog_of({"OTHER-00001"}));
  assigned = IdentifierValues(catalog);  // from a temporary, as the runtime catalog does
  expect_all_found(assigned, catalog, "move-assigned from a temporary");

  std::vector<IdentifierValues> held;
  held.push_back(std::move(constructed));
  for (int i = 0; i < 20; ++i) held.emplace_back();  // regrows, moving the first one each time
  expect_all_found(held.front(), catalog, "in a grown vector");
}

std::vector<std::string> orders_and_one(std::string odd) {
  std::vector<std::string> ids;
  for (int i = 0; i < 200; ++i) ids.push_back("ord" + std::to_string(100000 + i));
  ids.push_back(std::move(odd));
  return ids;
}

std::vector<std::string> many_tickets() {
  std::vector<std::string> ids;
  for (int i = 0; i < 300; ++i) ids.push_back("TCK-" + std::to_string(1000 + i));
  return ids;
}

INSTANTIATE_TEST_SUITE_P(
    FewShortOrManyKeys, MovedIdentifierValues,
    ::testing::Values(
        // Folds unlike their values, short enough together to fit inside a string object.
        std::vector<std::string>{"TCK-387"}, std::vector<std::string>{"TCK-387", "Ab-12c"},
        // A column whose ids fold to themselves but one.
        orders_and_one("ZX-99001"),
        // Many folds unlike their values.
        many_tickets()));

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
