/*
 * Tests eligible_field_refs, which gathers pointers to a catalog profile's resolvable fields,
 * tables in order and each table's fields in column order.
 */
#include "korrimel/catalog/models/records.h"

#include <gtest/gtest.h>

#include "catalog_fixtures.h"

namespace korrimel::catalog {
namespace {

TEST(EligibleFieldRefsTest, EmptyWithoutTablesOrResolvableFields) {
  CatalogProfile catalog;
  EXPECT_TRUE(eligible_field_refs(catalog).empty());
  // A table whose only field is unsampled adds nothing.
  catalog.tables.push_back({"t", {testing::unsampled_field("t", "id")}});
  EXPECT_TRUE(eligible_field_refs(catalog).empty());
}

TEST(EligibleFieldRefsTest, ListsTablesInOrderThenFieldsInColumnOrder) {
  CatalogProfile catalog = testing::rich_catalog();
  catalog.tables[1].fields[0].eligibility.resolvable = true;  // cities.id, before cities.name
  const auto refs = eligible_field_refs(catalog);
  ASSERT_EQ(refs.size(), 3u);
  // The refs point into the catalog itself, so they equal the addresses of its fields.
  EXPECT_EQ(refs[0], &catalog.tables[0].fields[0]);
  EXPECT_EQ(refs[1], &catalog.tables[1].fields[0]);
  EXPECT_EQ(refs[2], &catalog.tables[1].fields[2]);
}

}  // namespace
}  // namespace korrimel::catalog
