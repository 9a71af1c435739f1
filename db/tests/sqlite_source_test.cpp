/*
 * Tests the catalog source over SQLite: table listing, column and key metadata, value profiling
 * (counts, samples, alias pairs), raw parameterized queries, and the identifier quoting and limit
 * clamping these depend on. Each fixture test writes a fresh database file from a SQL script,
 * opens a source over it, and compares results by value. Some tests also read the file directly
 * with query_single_text to confirm what the script created, or that nothing else changed.
 * Failures are checked by their message text or by their kind (Query or Schema).
 */
#include "source/sqlite_source.h"

#include <gtest/gtest.h>

#include <limits>

#include "sqlite_fixture.h"

namespace korrimel::catalog {
namespace {

using testing::build_database;
using testing::ok;
using testing::query_single_text;
using testing::ScratchDir;

// A source over a fresh database file built from `script`.
class SqliteSourceTest : public ::testing::Test {
 protected:
  // The file is built before the source opens, so the source sees the script's full schema and
  // rows.
  SqliteCatalogSource& open(std::string_view script) {
    build_database(path_, script);
    source_ = testing::open_sqlite_source(path_);
    return *source_;
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  // dir_ must stay declared above path_, because path_'s initializer reads dir_. Members are
  // destroyed in reverse order, so source_ goes before path_ and dir_.
  ScratchDir dir_;
  std::filesystem::path path_ = dir_ / "data.db";
  std::optional<SqliteCatalogSource> source_;
};

// Each backtick inside the name is doubled and the whole name is wrapped in backticks. For example
// "``" becomes 2×2 inner plus 2 enclosing, six backticks in all; an empty name gives just the
// pair.
TEST(QuoteIdentifierTest, DoublesBackticksAndEnclosesTheName) {
  const struct {
    std::string_view name;
    std::string_view quoted;
  } cases[] = {
      {"users", "`users`"},
      {"a`b", "`a``b`"},
      {"two words", "`two words`"},
      {"", "``"},
      {"``", "``````"},
      {"it's \"q\"", "`it's \"q\"`"},
      {"`; DROP TABLE t; --", "```; DROP TABLE t; --`"},
  };
  for (const auto& c : cases) EXPECT_EQ(quote_identifier(c.name), c.quoted) << c.name;
}

// Excluded: sqlite_sequence, sqlite_stat1, both _korrimel tables whatever their case, and the
// index, view and trigger. sqliteusers and Xkorrimel_t stay because the filter is on the prefix
// only. Byte order puts uppercase first and "zzé" (0xC3…) after every ASCII name.
TEST_F(SqliteSourceTest, ListsUserTablesInByteOrderSkippingInternalOnes) {
  auto& source = open(R"(
    CREATE TABLE users (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT);
    INSERT INTO users (name) VALUES ('a');
    CREATE TABLE _korrimel_cache (x);
    CREATE TABLE _KORRIMEL_Other (x);
    CREATE TABLE sqliteusers (x);
    CREATE TABLE Xkorrimel_t (x);
    CREATE TABLE Zeta (x);
    CREATE TABLE alpha (x);
    CREATE TABLE "zzé" (x);
    CREATE INDEX users_name ON users (name);
    CREATE VIEW user_names AS SELECT name FROM users;
    CREATE TRIGGER users_touch AFTER INSERT ON users BEGIN SELECT 1; END;
    ANALYZE;
  )");
  // AUTOINCREMENT made sqlite_sequence and ANALYZE made sqlite_stat1.
  ASSERT_EQ(
      query_single_text(path(), "SELECT count(*) FROM sqlite_master WHERE name LIKE 'sqlite%'"),
      "3");
  auto tables = source.list_tables();
  ASSERT_TRUE(tables) << tables.error().message();
  EXPECT_EQ(*tables, (std::vector<std::string>{"Xkorrimel_t", "Zeta", "alpha", "sqliteusers",
                                               "users", "zz\xC3\xA9"}));
}

// In UTF-8, Ā is C4 80 and ā is C4 81, so both sort after "b" (0x62). The source must re-sort the
// names itself instead of trusting SQLite's UTF-16 order.
TEST_F(SqliteSourceTest, ListsTablesInUtf8ByteOrderWhateverTheFileEncoding) {
  // SQLite orders a UTF-16 file's names by their UTF-16 bytes, which puts U+0101 before "b".
  auto& source = open(R"(
    PRAGMA encoding = 'UTF-16le';
    CREATE TABLE "ā" (x);
    CREATE TABLE b (x);
    CREATE TABLE "Ā" (x);
    CREATE TABLE a (x);
  )");
  EXPECT_EQ(source.list_tables(), (std::vector<std::string>{"a", "b", "\xC4\x80", "\xC4\x81"}));
}

// An empty file is a success with no names, not an error.
TEST_F(SqliteSourceTest, EmptyDatabaseListsNoTables) {
  auto& source = open("");
  auto tables = source.list_tables();
  ASSERT_TRUE(tables);
  EXPECT_TRUE(tables->empty());
}

// In each ColumnInfo the fourth field is false for NOT NULL columns and the fifth marks key
// membership. A default keeps its declared quotes ('n/a'). A column declared with no type reports
// an empty type string.
TEST_F(SqliteSourceTest, ReadsColumnsInDeclarationOrder) {
  auto& source = open(R"(
    CREATE TABLE people (
      id INTEGER NOT NULL PRIMARY KEY,
      Name TEXT DEFAULT 'n/a',
      score REAL DEFAULT 0.5,
      note,
      created TEXT NOT NULL DEFAULT (datetime('now')));
    CREATE TABLE pair (b TEXT, a TEXT, PRIMARY KEY (a, b));
  )");
  auto columns = source.table_columns("people");
  ASSERT_TRUE(columns) << columns.error().message();
  EXPECT_EQ(columns->first, "people");
  const std::vector<ColumnInfo> expected = {
      {"id", "INTEGER", std::nullopt, false, true},
      {"Name", "TEXT", "'n/a'", true, false},
      {"score", "REAL", "0.5", true, false},
      {"note", "", std::nullopt, true, false},
      {"created", "TEXT", "datetime('now')", false, false},
  };
  EXPECT_EQ(columns->second, expected);

  EXPECT_EQ(source.has_column("people", "Name"), true);
  EXPECT_EQ(source.has_column("people", "name"), false);  // bytes, not SQLite's case rules
  EXPECT_EQ(source.has_column("nowhere", "id"), false);
  EXPECT_EQ(source.primary_key_columns("people"), std::vector<std::string>{"id"});
  // Column order, not key order.
  EXPECT_EQ(source.primary_key_columns("pair"), (std::vector<std::string>{"b", "a"}));

  // An unknown table is not an error here: the name comes back with no columns. value_counts on
  // the same name fails instead (see ReportsQueryAndSchemaFailures).
  auto missing = source.table_columns("nowhere");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->first, "nowhere");
  EXPECT_TRUE(missing->second.empty());

  // No table can be named with a NUL byte: such a name is a missing table, not broken SQL.
  const std::string_view with_nul("people\0x", 8);
  auto nul_columns = source.table_columns(with_nul);
  ASSERT_TRUE(nul_columns) << nul_columns.error().message();
  EXPECT_EQ(nul_columns->first, with_nul);
  EXPECT_TRUE(nul_columns->second.empty());
  EXPECT_EQ(source.has_column(with_nul, "id"), false);
  EXPECT_EQ(source.foreign_keys(with_nul), std::vector<ForeignKeyInfo>{});
}

// Where a reference names no parent columns, they resolve to the parent's primary key.
// home_country becomes country.id, and visit's (rc, rcode) pairs with region's (country_id, code)
// in key order. A composite key gives one entry per column pair.
TEST_F(SqliteSourceTest, ReadsForeignKeysAndResolvesImplicitParentColumns) {
  auto& source = open(R"(
    CREATE TABLE country (id INTEGER PRIMARY KEY, code TEXT);
    CREATE TABLE region (country_id INTEGER, code TEXT, PRIMARY KEY (country_id, code));
    CREATE TABLE city (
      id INTEGER PRIMARY KEY,
      country_id INTEGER REFERENCES country (id),
      home_country INTEGER REFERENCES country,
      region_country INTEGER,
      region_code TEXT,
      FOREIGN KEY (region_country, region_code) REFERENCES region (country_id, code));
    CREATE TABLE visit (rc INTEGER, rcode TEXT, FOREIGN KEY (rc, rcode) REFERENCES region);
    CREATE TABLE nokey (a);
    CREATE TABLE loose (x REFERENCES nokey);
  )");
  auto city = source.foreign_keys("city");
  ASSERT_TRUE(city) << city.error().message();
  // SQLite reports the keys from the last declared to the first.
  EXPECT_EQ(*city, (std::vector<ForeignKeyInfo>{
                       {"city", "region_country", "region", "country_id"},
                       {"city", "region_code", "region", "code"},
                       {"city", "home_country", "country", "id"},
                       {"city", "country_id", "country", "id"},
                   }));
  EXPECT_EQ(source.foreign_keys("visit"), (std::vector<ForeignKeyInfo>{
                                              {"visit", "rc", "region", "country_id"},
                                              {"visit", "rcode", "region", "code"},
                                          }));
  // The parent declares no key to point at, so there is nothing to report.
  EXPECT_EQ(source.foreign_keys("loose"), std::vector<ForeignKeyInfo>{});
  EXPECT_EQ(source.foreign_keys("nowhere"), std::vector<ForeignKeyInfo>{});
}

// Integer 1 and text '1' both render as "1" and merge to a count of 2. ' 1' is not trimmed. The
// all-space value, NULL and the blob are left out of values. FieldCounts reads 6 rows, 1 NULL, 1
// blank, and 3 remaining values.
TEST_F(SqliteSourceTest, CountsAndSamplesAMixedTypeColumn) {
  auto& source = open(R"(
    CREATE TABLE mixed (v);
    INSERT INTO mixed VALUES (1), ('1'), (' 1'), ('   '), (NULL), (x'0102');
  )");
  EXPECT_EQ(source.value_counts("mixed", "v", 10), (std::vector<ValueCount>{{"1", 2}, {" 1", 1}}));
  EXPECT_EQ(ok(source.distinct_count("mixed", "v")), std::optional<std::uint64_t>(2));
  EXPECT_EQ(ok(source.field_counts("mixed", "v")),
            std::optional<FieldCounts>(FieldCounts{6, 1, 1, 3}));
  EXPECT_EQ(source.sample_values("mixed", "v", 10), (std::vector<std::string>{"1", " 1"}));
}

// Ties on count are broken by byte order: "\t" (0x09) < "Austin" < "Austin " < "boston". The tab
// counts as a value, not a blank. Case and trailing spaces keep values apart.
TEST_F(SqliteSourceTest, RendersValuesAsTextAndOrdersTiesByValue) {
  auto& source = open(R"(
    CREATE TABLE places (city TEXT, code);
    INSERT INTO places VALUES
      ('New York', 2.5), ('New York', 10), ('New York', NULL),
      ('Boston', 2.5), ('Boston', 10), ('Boston', x''),
      ('boston', ''), ('Austin ', ' '), ('Austin', 7), (char(9), 7);
  )");
  const std::vector<ValueCount> cities = {{"Boston", 3}, {"New York", 3}, {"\t", 1},
                                          {"Austin", 1}, {"Austin ", 1},  {"boston", 1}};
  EXPECT_EQ(source.value_counts("places", "city", 100), cities);
  EXPECT_EQ(source.value_counts("places", "city", 2),
            (std::vector<ValueCount>{{"Boston", 3}, {"New York", 3}}));
  EXPECT_EQ(source.value_counts("places", "city", 0), std::vector<ValueCount>{});
  // A limit past the signed range means no limit, not a negative or zero LIMIT.
  EXPECT_EQ(source.value_counts("places", "city", std::numeric_limits<std::size_t>::max()), cities);
  EXPECT_EQ(ok(source.distinct_count("places", "city")), std::optional<std::uint64_t>(6));
  EXPECT_EQ(ok(source.field_counts("places", "city")),
            std::optional<FieldCounts>(FieldCounts{10, 0, 0, 10}));

  // Numbers compare as rendered text, so "10" sorts before "2.5" and "7".
  EXPECT_EQ(source.value_counts("places", "code", 10),
            (std::vector<ValueCount>{{"10", 2}, {"2.5", 2}, {"7", 2}}));
  // Rows: 10; NULL: 1; blank: '' and ' '; the empty blob counts in the rows only.
  EXPECT_EQ(ok(source.field_counts("places", "code")),
            std::optional<FieldCounts>(FieldCounts{10, 1, 2, 6}));
}

// With no rows, field_counts has no value at all rather than zeros, while distinct_count still
// reports 0.
TEST_F(SqliteSourceTest, EmptyTableHasNoCountsAndNoValues) {
  auto& source = open("CREATE TABLE empty (v TEXT, w TEXT);");
  EXPECT_EQ(ok(source.field_counts("empty", "v")), std::optional<FieldCounts>());
  EXPECT_EQ(source.value_counts("empty", "v", 10), std::vector<ValueCount>{});
  EXPECT_EQ(ok(source.distinct_count("empty", "v")), std::optional<std::uint64_t>(0));
  EXPECT_EQ(source.alias_pairs("empty", "v", "w", 10), std::vector<AliasPairCount>{});
}

// A pair is dropped when the two sides render the same: ('A','A') and (1,'1') go. It is also
// dropped when either side is NULL, blank or a blob. ('A','a') stays, since the comparison is by
// bytes. The order is count descending, then name, then alias, which puts "US" before "USA" and
// "A" before "Germany".
TEST_F(SqliteSourceTest, PairsValuesWithDifferentNonBlankAliases) {
  auto& source = open(R"(
    CREATE TABLE pairs (name, alias);
    INSERT INTO pairs VALUES
      ('A', 'A'), ('A', 'a'),
      ('United States', 'USA'), ('United States', 'US'),
      ('United States', 'USA'), ('United States', 'US'),
      ('X', NULL), ('X', '  '), ('  ', 'Y'), (x'00', 'Z'), ('Z', x'00'),
      (1, '1'), ('Germany', 'DE');
  )");
  EXPECT_EQ(source.alias_pairs("pairs", "name", "alias", 10),
            (std::vector<AliasPairCount>{{"United States", "US", 2},
                                         {"United States", "USA", 2},
                                         {"A", "a", 1},
                                         {"Germany", "DE", 1}}));
  EXPECT_EQ(source.alias_pairs("pairs", "name", "alias", 1),
            (std::vector<AliasPairCount>{{"United States", "US", 2}}));
  EXPECT_EQ(source.alias_pairs("pairs", "name", "alias", 0), std::vector<AliasPairCount>{});
}

TEST_F(SqliteSourceTest, HostileNamesAreReadAsNamesAndRunNothing) {
  auto& source = open(R"(
    CREATE TABLE victim (id INTEGER);
    INSERT INTO victim VALUES (1);
    CREATE TABLE "evil`; DROP TABLE victim; --" (
      "select" TEXT,
      "a`b" TEXT,
      "it's x",
      "q""uote",
      "` FROM victim; --" TEXT);
    INSERT INTO "evil`; DROP TABLE victim; --" VALUES
      ('s1', 'b1', 'i1', 'q1', 'f1'), ('s1', 'b2', 'i1', 'q1', 'f1');
    CREATE TABLE "p`x" (id INTEGER PRIMARY KEY);
    CREATE TABLE "c""hild" ("ref`" INTEGER REFERENCES "p`x" (id));
  )");
  // Every profiling call below must quote this name. The backtick and semicolon would otherwise
  // end the identifier and start a second statement.
  const std::string table = "evil`; DROP TABLE victim; --";
  auto tables = source.list_tables();
  ASSERT_TRUE(tables) << tables.error().message();
  // In byte order, c (0x63) < e < p < v.
  EXPECT_EQ(*tables, (std::vector<std::string>{"c\"hild", table, "p`x", "victim"}));

  auto columns = source.table_columns(table);
  ASSERT_TRUE(columns) << columns.error().message();
  std::vector<std::string> names;
  for (const ColumnInfo& column : columns->second) names.push_back(column.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"select", "a`b", "it's x", "q\"uote", "` FROM victim; --"}));
  // Ordered to match names. For "a`b", b1 and b2 tie at one each, so b1 comes first by byte order.
  const char* expected_first[] = {"s1", "b1", "i1", "q1", "f1"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto counts = source.value_counts(table, names[i], 10);
    ASSERT_TRUE(counts) << names[i] << ": " << counts.error().message();
    ASSERT_FALSE(counts->empty());
    EXPECT_EQ(counts->front().value, expected_first[i]) << names[i];
    EXPECT_EQ(ok(source.field_counts(table, names[i])),
              std::optional<FieldCounts>(FieldCounts{2, 0, 0, 2}))
        << names[i];
    EXPECT_TRUE(source.distinct_count(table, names[i]).has_value()) << names[i];
    EXPECT_EQ(source.has_column(table, names[i]), true);
  }
  EXPECT_EQ(source.alias_pairs(table, "select", "a`b", 10),
            (std::vector<AliasPairCount>{{"s1", "b1", 1}, {"s1", "b2", 1}}));
  EXPECT_EQ(source.foreign_keys("c\"hild"),
            (std::vector<ForeignKeyInfo>{{"c\"hild", "ref`", "p`x", "id"}}));

  // A name that only looks like SQL is an unknown table, and nothing else ran.
  auto injected = source.value_counts("victim`; DROP TABLE victim; --", "id", 10);
  // The name is quoted as a single identifier, so SQLite reports an unknown table. The count below
  // shows victim still has its one row.
  ASSERT_FALSE(injected);
  EXPECT_EQ(injected.error().kind(), CatalogError::Kind::Query);
  EXPECT_EQ(query_single_text(path(), "SELECT count(*) FROM victim"), "1");
}

// Errors read "<kind> error: <detail>". A bad stored value fails as Query, and a bad column name
// in the schema fails as Schema.
TEST_F(SqliteSourceTest, ReportsQueryAndSchemaFailures) {
  // The bad column name is raw 0xFF, which SQLite stores without checking.
  auto& source = open(
      "CREATE TABLE t (v TEXT);"
      "INSERT INTO t VALUES (CAST(x'ff41' AS TEXT));"
      "CREATE TABLE badname (\"\xFF\" TEXT);");
  const struct {
    CatalogResult<std::vector<ValueCount>> result;
    std::string_view message;
  } profiling[] = {
      {source.value_counts("nowhere", "v", 5), "query error: no such table: nowhere"},
      {source.value_counts("t", "missing", 5), "query error: no such column: missing"},
      {source.value_counts("t", "v", 5), "query error: invalid UTF-8"},
  };
  for (const auto& c : profiling) {
    ASSERT_FALSE(c.result);
    EXPECT_EQ(c.result.error().message(), c.message);
  }
  auto counts = source.field_counts("nowhere", "v");
  ASSERT_FALSE(counts);
  EXPECT_EQ(counts.error().kind(), CatalogError::Kind::Query);

  auto columns = source.table_columns("badname");
  ASSERT_FALSE(columns);
  EXPECT_EQ(columns.error().message(), "schema error: invalid UTF-8");
  auto has = source.has_column("badname", "x");
  ASSERT_FALSE(has);
  EXPECT_EQ(has.error().kind(), CatalogError::Kind::Schema);
}

// Parameters bind by position from SqlValue alternatives. The row keeps every column name,
// including the duplicate "n", and the backtick-quoted alias comes back as plain i.
TEST_F(SqliteSourceTest, QueryRowsBindsEveryKindAndReportsColumnNames) {
  auto& source = open("");
  const SqlValue parameters[] = {SqlNull{},           std::int64_t{-7}, 2.5,
                                 std::string("tëxt"), SqlBlob{0, 255},  SqlBlob{}};
  auto rows = query_rows(source.pool(),
                         "SELECT ? AS n, ? AS `i`, ? AS r, ? AS t, ? AS b, ? AS e, "
                         "typeof(?6) AS e_type, 3 AS n",
                         parameters);
  ASSERT_TRUE(rows) << rows.error().message();
  ASSERT_EQ(rows->size(), 1u);
  const SqlRow& row = rows->front();
  EXPECT_EQ(row.columns, (std::vector<std::string>{"n", "i", "r", "t", "b", "e", "e_type", "n"}));
  // Each kind round-trips unchanged: -7 stays integer, 2.5 real, the UTF-8 text intact, and the
  // empty blob is not turned into NULL.
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(row.values[i], parameters[i]) << i;
  EXPECT_EQ(row.values[6], SqlValue(std::string("blob")));  // an empty blob is still a blob
  // The first column of that name wins.
  ASSERT_NE(sql_row_value(row, "n"), nullptr);
  EXPECT_EQ(*sql_row_value(row, "n"), SqlValue(SqlNull{}));
  // The lookup matches names by exact bytes, so "N" does not find "n".
  EXPECT_EQ(sql_row_value(row, "N"), nullptr);

  // Two placeholders with one value fails as a Query error, not a NULL bind.
  auto wrong_count = query_rows(source.pool(), "SELECT ?, ?", std::span(parameters, 1));
  ASSERT_FALSE(wrong_count);
  EXPECT_EQ(wrong_count.error().kind(), CatalogError::Kind::Query);

  // Only the first statement is compiled; the second never runs.
  auto first_only = query_rows(source.pool(), "SELECT 1 AS one; CREATE TABLE injected (x)", {});
  ASSERT_TRUE(first_only);
  EXPECT_EQ(first_only->size(), 1u);
  EXPECT_EQ(source.list_tables(), std::vector<std::string>{});
}

// The size_t limit is converted to int64 and clamped at the maximum. So 2^63 and SIZE_MAX both
// become INT64_MAX instead of wrapping negative, which is why value_counts with SIZE_MAX returns
// every row.
TEST(SqlLimitTest, ClampsToTheSignedRange) {
  constexpr auto MAX_VALUE = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(sql_limit(0), 0);
  EXPECT_EQ(sql_limit(11), 11);
  EXPECT_EQ(sql_limit(static_cast<std::size_t>(MAX_VALUE)), MAX_VALUE);
  EXPECT_EQ(sql_limit(static_cast<std::size_t>(MAX_VALUE) + 1), MAX_VALUE);
  EXPECT_EQ(sql_limit(std::numeric_limits<std::size_t>::max()), MAX_VALUE);
}

}  // namespace
}  // namespace korrimel::catalog
