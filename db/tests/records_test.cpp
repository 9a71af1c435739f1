#include "korrimel/catalog/models/records.h"

#include <gtest/gtest.h>

#include "catalog_fixtures.h"

namespace korrimel::catalog {
namespace {

constexpr std::string_view kExpectedNames =
    "expected one of `EntityName`, `Location`, `Category`, `Code`, `Identifier`, `Numeric`, "
    "`Temporal`, `Boolean`, `LongText`, `Unknown`";

TEST(SemanticTypeTest, PersistedNamesParseToTheirOrdinal) {
  for (std::size_t i = 0; i < kSemanticTypeCount; ++i) {
    auto parsed = parse_semantic_type_name(kSemanticTypeNames[i]);
    ASSERT_TRUE(parsed.has_value()) << kSemanticTypeNames[i];
    EXPECT_EQ(static_cast<std::size_t>(*parsed), i);
    EXPECT_EQ(semantic_type_name(*parsed), kSemanticTypeNames[i]);
  }
  EXPECT_EQ(parse_semantic_type_name("LongText"), SemanticType::LongText);
  EXPECT_EQ(static_cast<int>(SemanticType::LongText), 8);
}

TEST(SemanticTypeTest, LabelsFollowTheOrdinal) {
  EXPECT_EQ(semantic_type_label(SemanticType::EntityName), "entity_name");
  EXPECT_EQ(semantic_type_label(SemanticType::LongText), "long_text");
  EXPECT_EQ(semantic_type_label(SemanticType::Unknown), "unknown");
  EXPECT_EQ(semantic_type_label(SemanticType::Code), "code");
}

TEST(SemanticTypeTest, AnythingButAnExactPersistedNameIsRefused) {
  for (std::string_view text :
       {"entity_name", "longtext", "LONGTEXT", " Code", "Code ", "", "Café"}) {
    auto parsed = parse_semantic_type_name(text);
    ASSERT_FALSE(parsed.has_value()) << text;
    EXPECT_EQ(parsed.error(),
              "unknown variant `" + std::string(text) + "`, " + std::string(kExpectedNames));
  }
}

TEST(EligibleFieldRefsTest, EmptyWithoutTablesOrResolvableFields) {
  DatasetCatalog catalog;
  EXPECT_TRUE(eligible_field_refs(catalog).empty());
  catalog.tables.push_back({"t", {testing::unsampled_field("t", "id")}});
  EXPECT_TRUE(eligible_field_refs(catalog).empty());
}

TEST(EligibleFieldRefsTest, ListsTablesInOrderThenFieldsInColumnOrder) {
  DatasetCatalog catalog = testing::rich_catalog();
  catalog.tables[1].fields[0].eligibility.resolvable = true;  // cities.id, before cities.name
  const auto refs = eligible_field_refs(catalog);
  ASSERT_EQ(refs.size(), 3u);
  EXPECT_EQ(refs[0], &catalog.tables[0].fields[0]);
  EXPECT_EQ(refs[1], &catalog.tables[1].fields[0]);
  EXPECT_EQ(refs[2], &catalog.tables[1].fields[2]);
}

}  // namespace
}  // namespace korrimel::catalog
