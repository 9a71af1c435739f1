/*
 * Tests SchemaRecognizer and table_name_variants. Table lookup tries the exact name, then the
 * normalized name, then stem variants, where a variant that points at more than one table resolves
 * to nothing. Other tests cover indexing of sample values by non-empty fold, attaching sample
 * coverage by exact names, and the order in which resolver records are checked for missing or
 * unknown names. recognizer_of gives each table the normalized name from normalize_name_tokens, as
 * the runtime lookups compare normalized forms.
 */
#include "runtime/schema_recognizer.h"

#include <gtest/gtest.h>

#include "runtime/runtime_catalog.h"
#include "runtime_fixtures.h"

namespace korrimel::catalog {
namespace {

using testing::resolver_record;

SchemaRecognizer recognizer_of(std::vector<std::string> table_names) {
  std::vector<SchemaTable> tables;
  for (auto& name : table_names) {
    SchemaTable table;
    // The normalized name is taken before `name` is moved into the table; reversing the order
    // would normalize a moved-from string.
    table.normalized_name = normalize_name_tokens(name).first;
    table.name = std::move(name);
    tables.push_back(std::move(table));
  }
  return SchemaRecognizer(std::move(tables));
}

// Copies the resolved name into an owned optional, so EXPECT_EQ can compare it with literals and
// nullopt.
std::optional<std::string> resolved(const SchemaRecognizer& r, std::string_view name) {
  auto found = r.resolve_table_name(name);
  return found ? std::optional<std::string>(*found) : std::nullopt;
}

TEST(TableNameVariants, StemBeforeSuffixWordAndPluralOfOneWordStem) {
  struct Case {
    std::string_view normalized;
    std::vector<std::string> variants;
  };
  // A last word such as detail, header, master or catalog gives the words before it. A one-word
  // stem also gets a plural form ("category" gives "categories", "key" gives "keies"), while "bus"
  // and the two-word "line item" get none. No variants come from a lone suffix word, a plural
  // suffix, or a suffix placed first.
  const Case cases[] = {
      {"order detail", {"order", "orders"}},
      {"category header", {"category", "categories"}},
      {"bus master", {"bus"}},
      {"key master", {"key", "keies"}},
      {"line item detail", {"line item"}},
      {"product catalog", {"product", "products"}},
      {"detail header", {"detail", "details"}},
      {"detail", {}},
      {"order details", {}},
      {"header order", {}},
      {"", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(table_name_variants(c.normalized), c.variants) << c.normalized;
}

TEST(SchemaRecognizer, VariantsYieldToNormalizedNamesAndToOtherTables) {
  auto r = recognizer_of({"Order Detail", "Orders"});
  // "ORDER" reaches "Order Detail" only through its variant "order".
  EXPECT_EQ(resolved(r, "ORDER"), "Order Detail");
  EXPECT_EQ(resolved(r, "order_detail"), "Order Detail");
  // "orders" is also a variant of "Order Detail", but the table actually normalized to "orders"
  // wins.
  EXPECT_EQ(resolved(r, "orders"), "Orders");
  EXPECT_EQ(r.find_table_by_key("orders")->name, "Orders");

  auto shared = recognizer_of({"Order Detail", "Order Header"});
  // Both tables yield the variants "order" and "orders", so neither resolves, though the full
  // names still do.
  EXPECT_EQ(resolved(shared, "order"), std::nullopt);
  EXPECT_EQ(resolved(shared, "orders"), std::nullopt);
  EXPECT_EQ(resolved(shared, "ORDER HEADER"), "Order Header");

  auto abbreviated = recognizer_of({"ord_dtl"});
  // "ord_dtl" normalizes to "order detail", as the next checks show, so it gets the same variants.
  EXPECT_EQ(resolved(abbreviated, "order"), "ord_dtl");
  EXPECT_EQ(resolved(abbreviated, "Orders"), "ord_dtl");
  EXPECT_EQ(resolved(abbreviated, "order detail"), "ord_dtl");
  EXPECT_EQ(resolved(abbreviated, "customer"), std::nullopt);
}

TEST(SchemaRecognizer, SameNormalizedNameResolvesToTheExactNameElseToTheLaterTable) {
  auto r = recognizer_of({"Customer", "customer", "CUSTOMER "});
  for (std::string_view name : {"Customer", "customer", "CUSTOMER "})
    EXPECT_EQ(resolved(r, name), name);
  // No table is spelled exactly "CUSTOMER", so among the tables sharing its normalized name the
  // last listed wins. "Customers" finds nothing, because a one-word name has no variants.
  EXPECT_EQ(resolved(r, "CUSTOMER"), "CUSTOMER ");
  EXPECT_EQ(resolved(r, "Customers"), std::nullopt);
  // A variant a table shares with itself under another spelling counts for no single table.
  auto twice = recognizer_of({"Item Detail", "item_detail"});
  EXPECT_EQ(resolved(twice, "items"), std::nullopt);
  EXPECT_EQ(resolved(twice, "item detail"), "item_detail");
}

TEST(SchemaRecognizer, IndexesEverySampleValueWithANonEmptyFold) {
  SchemaField first;
  first.name = "a";
  first.sample_values = {"Acme", "ACME", "--", ""};
  SchemaField second;
  second.name = "b";
  second.sample_values = {"acme"};
  SchemaTable table;
  table.name = "t";
  table.fields = {first, second};
  SchemaRecognizer r({table});
  // "--" and "" fold to empty and are skipped, while "Acme", "ACME" and "acme" are each indexed
  // although they fold alike.
  ASSERT_EQ(r.indexed_value_count(), 3u);
  const auto& v = r.indexed_values();
  // A position is the index in the field's own sample list, so "acme" in field b is at 0.
  EXPECT_EQ(
      (std::vector<std::uint64_t>{v[0].value_position, v[1].value_position, v[2].value_position}),
      (std::vector<std::uint64_t>{0, 1, 0}));
  EXPECT_EQ(v[2].field_index, 1u);
  EXPECT_EQ(SchemaRecognizer({}).indexed_value_count(), 0u);
}

SchemaRecognizer two_tables_sharing_a_name() {
  SchemaField id;
  id.name = "id";
  SchemaField status;
  status.name = "status";
  SchemaTable first;
  first.name = "orders";
  first.fields = {id};
  // Same table name, but only the second table has "status".
  SchemaTable second = first;
  second.fields.push_back(status);
  return SchemaRecognizer({first, second});
}

TEST(SchemaRecognizer, CoverageIsAttachedByExactNamesInTheFirstTableOnly) {
  auto r = two_tables_sharing_a_name();
  ValueSampleCoverage coverage{10, 2, 2, false};
  ASSERT_TRUE(r.attach_sample_coverage("orders", "id", coverage));
  coverage.sampled_distinct_values = 3;
  // Attaching again to the same field overwrites the earlier coverage.
  ASSERT_TRUE(r.attach_sample_coverage("orders", "id", coverage));
  EXPECT_EQ(r.sample_coverage(0, 0)->sampled_distinct_values, 3u);
  EXPECT_EQ(r.sample_coverage(1, 0), nullptr);

  for (auto [table, field] : {std::pair{"orders", "status"}, std::pair{"Orders", "id"},
                              std::pair{"orders", "ID"}, std::pair{"none", "id"}}) {
    auto failed = r.attach_sample_coverage(table, field, coverage);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message(), std::string("pipeline error: sample coverage field ") +
                                            table + "." + field + " is not present in schema");
  }
  // Name resolution still maps "Orders" to "orders", although attaching coverage by that name
  // fails.
  EXPECT_EQ(r.resolve_table_name("Orders"), "orders");
}

TEST(SchemaRecognizer, ResolverChecksNameTheFirstMissingPiece) {
  auto r = two_tables_sharing_a_name();
  struct Case {
    std::optional<std::string> table, field;
    std::string error;  // empty: accepted
  };
  // Checks run in order: table name, then column name, then presence by exact names. With both
  // names missing, the table is reported. "status" is missing from the first "orders" table, and
  // "ORDERS" differs in case.
  const Case cases[] = {
      {"orders", "id", ""},
      {std::nullopt, std::nullopt, "mapping pipeline snapshot is missing table metadata"},
      {std::nullopt, "id", "mapping pipeline snapshot is missing table metadata"},
      {"orders", std::nullopt, "mapping pipeline snapshot is missing column metadata"},
      {"orders", "status",
       "mapping pipeline snapshot field orders.status is not present in schema"},
      {"ORDERS", "id", "mapping pipeline snapshot field ORDERS.id is not present in schema"},
  };
  for (const Case& c : cases) {
    auto checked = r.register_field_pipeline(resolver_record(c.table, c.field, {"x"}));
    if (c.error.empty()) {
      EXPECT_TRUE(checked);
    } else {
      ASSERT_FALSE(checked);
      EXPECT_EQ(checked.error(), core::CoreError::pipeline(c.error));
    }
  }
}

}  // namespace
}  // namespace korrimel::catalog
