/*
 * Tests the argument checks and naming rules the catalog builders rely on. builder_config
 * validates the sample limits in order and otherwise keeps the default CatalogBuildConfig.
 * records_table_name trims a name, normalizes it when asked, and falls back to "records".
 * RecordsTableBuilder gathers columns across records and reports the first bad or duplicate key.
 * The record error helpers word their messages with records counted from zero.
 */
#include "korrimel/catalog/builders/builder_arguments.h"

#include <gtest/gtest.h>

namespace korrimel::catalog {
namespace {

using enum NameForm;

TEST(BuilderConfig, ChecksTheSampleLimitFirstAndKeepsTheDefaultsOtherwise) {
  // When both limits are zero, only sample_limit is reported, because it is checked first.
  EXPECT_EQ(builder_config({0, 0}, {}).error().message(), "sample_limit must be greater than 0");
  EXPECT_EQ(builder_config({5, 0}, {}).error().message(),
            "resolver_sample_limit must be greater than 0");

  CatalogAliasEntry entry{"t", "c", "v", {"a"}, 2000, std::nullopt};
  // A missing resolver limit keeps the default. The result must equal a default config that
  // differs only in sample_limit and the alias entries.
  auto config = builder_config({7, std::nullopt}, {entry});
  ASSERT_TRUE(config);
  CatalogBuildConfig expected;
  expected.sample_limit = 7;
  expected.alias_entries = {entry};
  EXPECT_EQ(*config, expected);
  // The largest resolver limit is kept as given, without clamping.
  EXPECT_EQ(builder_config({1, UINT64_MAX}, {})->resolver_sample_limit, UINT64_MAX);
}

TEST(RecordsTableName, TrimmedNormalizedOrTheDefault) {
  struct Case {
    std::string_view given;
    NameForm form;
    std::string_view expected;
  };
  // Normalized form rewrites "Cust Orders" to "customer_orders". A blank name, or one that
  // normalizes to nothing, becomes "records", while AsWritten keeps "--" as it is.
  const Case cases[] = {
      {"  Cust Orders ", AsWritten, "Cust Orders"},
      {"Cust Orders", Normalized, "customer_orders"},
      {"  ", AsWritten, "records"},
      {"--", Normalized, "records"},
      {"--", AsWritten, "--"},
      {"", Normalized, "records"},
  };
  for (const Case& c : cases) EXPECT_EQ(records_table_name(c.given, c.form), c.expected) << c.given;
}

// Every cell is set to "v". The first add_column error is returned at once, otherwise finish's
// error is returned, and an empty string means the table was built.
std::string table_error(NameForm form, std::vector<std::vector<std::string>> records) {
  RecordsTableBuilder builder(form);
  for (const auto& keys : records) {
    builder.begin_record();
    for (const std::string& key : keys) {
      auto column = builder.add_column(key);
      if (!column) return column.error().message();
      builder.set_cell(*column, "v");
    }
  }
  auto table = std::move(builder).finish();
  return table ? "" : table.error().message();
}

TEST(RecordsTableBuilder, ReportsTheFirstBadKeyWithItsRecord) {
  struct Case {
    NameForm form;
    std::vector<std::vector<std::string>> records;
    std::string error;
  };
  // AsWritten still trims keys, so " a" and "a " clash within record 1, but it keeps case, so City
  // and city stay apart. A later record may add a column the first record lacked.
  const Case cases[] = {
      {AsWritten, {}, "records must contain at least one dict record"},
      {AsWritten, {{}, {}}, "records must contain at least one column"},
      {AsWritten, {{"a"}, {" a", "a "}}, "record 1 has duplicate column 'a' after normalization"},
      {Normalized, {{"City", "city"}}, "record 0 has duplicate column 'city' after normalization"},
      {AsWritten, {{"City", "city"}}, ""},
      {AsWritten, {{"a"}, {"  "}}, "record 1 has an empty column name"},
      {Normalized, {{" -- "}}, "record 0 column '--' normalizes to an empty name"},
      {AsWritten, {{"x"}, {"x", "y"}}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(table_error(c.form, c.records), c.error);
}

TEST(RecordsTableBuilder, ColumnsInFirstSeenOrderAndCellsPerRecord) {
  // "Cust NM" and " cust_nm " both normalize to customer_name, so they are one column. Columns
  // keep the order in which they were first seen.
  RecordsTableBuilder builder(Normalized);
  builder.begin_record();
  builder.set_cell(*builder.add_column("Cust NM"), std::nullopt);
  builder.begin_record();
  builder.set_cell(*builder.add_column("zip"), "75001");
  builder.set_cell(*builder.add_column(" cust_nm "), "Acme");
  auto table = std::move(builder).finish();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->columns, (std::vector<std::string>{"customer_name", "zip"}));
  ASSERT_EQ(table->records.size(), 2u);
  // A cell set to nullopt is stored as a present empty cell. A column the record never set is
  // absent from that record.
  EXPECT_EQ(table->records[0].at("customer_name"), std::nullopt);
  EXPECT_FALSE(table->records[0].contains("zip"));
  EXPECT_EQ(table->records[1].at("customer_name"), "Acme");
}

TEST(RecordMessages, CountRecordsFromZero) {
  EXPECT_EQ(records_missing_error().message(), "records must not be None");
  EXPECT_EQ(record_not_dict_error(1).message(), "record 1 must be a dict");
  EXPECT_EQ(record_key_error(0, "ValueError: value must not be None").message(),
            "record 0 has invalid column key: ValueError: value must not be None");
  EXPECT_EQ(
      record_cell_error(2, "city", "ValueError: bytes is not text").message(),
      "record 2 column 'city' could not be converted to string: ValueError: bytes is not text");
}

}  // namespace
}  // namespace korrimel::catalog
