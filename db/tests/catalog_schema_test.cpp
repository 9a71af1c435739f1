#include "profile/catalog_schema.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korrimel::catalog {
namespace {

ColumnInfo column(std::string name, std::string type, bool primary_key = false) {
  return ColumnInfo{std::move(name), std::move(type), std::nullopt, !primary_key, primary_key};
}

TEST(RefersToIntegerKeyTest, DeclaredOrNamedReferencesToAnIntegerKey) {
  const std::vector<TableSchema> catalog = {
      {"physicians", {column("id", "INTEGER", true), column("full_name", "TEXT")}, {}},
      {"Categories", {column("id", "int", true)}, {}},
      {"codes", {column("code", "TEXT", true)}, {}},
      {"pairs", {column("a", "INTEGER", true), column("b", "INTEGER", true)}, {}},
      {"zones", {column("zone", "BIGINT")}, {}},
  };
  const std::vector<ForeignKeyInfo> keys = {
      {"admissions", "attending", "physicians", "id"},
      {"admissions", "zone_ref", "ZONES", "Zone"},
      {"admissions", "code_ref", "codes", "code"},
      {"admissions", "missing_ref", "nowhere", "id"},
  };
  struct Case {
    ColumnInfo column;
    bool refers;
  };
  const Case cases[] = {
      // Named for a table in either number, with that table's one integer key.
      {column("physician_id", "INTEGER"), true},
      {column("physicians_id", "integer"), true},
      {column("category_id", "INTEGER"), true},
      {column("physician_id", "TEXT"), false},           // not an integer
      {column("physician_id", "INTEGER", true), false},  // the table's own key
      {column("code_id", "INTEGER"), false},             // the key is text
      {column("pair_id", "INTEGER"), false},             // a key of two columns
      {column("surgeon_id", "INTEGER"), false},          // no such table
      {column("physician", "INTEGER"), false},           // no id word
      // Declared, whatever the name, to an integer column.
      {column("attending", "INTEGER"), true},
      {column("zone_ref", "INTEGER"), true},  // names compared without ASCII case
      {column("code_ref", "INTEGER"), false},
      {column("missing_ref", "INTEGER"), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(refers_to_integer_key(c.column, keys, catalog), c.refers)
        << c.column.name << " " << c.column.data_type;
  // Without the other tables nothing is known to be a reference.
  EXPECT_FALSE(refers_to_integer_key(column("physician_id", "INTEGER"), keys, {}));
}

TEST(CatalogSchemaTest, ItsWordsAreThoseOfEveryTableAndColumn) {
  const CatalogSchema schema({{"albums", {column("album_title", "TEXT")}, {}},
                              {"artists", {column("artist_name", "TEXT")}, {}}});
  for (const char* held : {"album", "albums", "title", "artist", "artists", "name"})
    EXPECT_TRUE(schema.words.holds(held)) << held;
  EXPECT_FALSE(schema.words.holds("thriller"));
}

}  // namespace
}  // namespace korrimel::catalog
