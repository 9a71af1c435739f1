// One small table, the same in an SQLite file, a CSV file and records, profiled column by column
// through each source the way a catalog build does it.
#include <gtest/gtest.h>

#include <algorithm>

#include "csv_test_files.h"
#include "profile/profiling.h"
#include "records_fixture.h"
#include "source/csv_ingestion.h"
#include "source/csv_source.h"
#include "source/records_source.h"
#include "source/sqlite_source.h"
#include "sqlite_fixture.h"

namespace korrimel::catalog {
namespace {

using testing::ok;

// Column order of ROWS and of the CSV header; records use it to name each cell.
const std::vector<std::string> COLUMNS = {"id",  "stage",   "phase",    "flag",
                                          "tag", "remarks", "customer", "promo_code"};

// Two long remarks alternate through ROWS, so the remarks column is long text with only two
// distinct values.
const std::string LONG_A =
    "Customer asked for the quarterly invoice to be split across two cost centres next year";
const std::string LONG_B =
    "Delivery was delayed twice because the warehouse could not confirm the pallet count in time";

// id, stage, phase, flag, tag, remarks, customer, promo_code
const std::vector<std::vector<std::string>> ROWS = {
    {"1", "OPEN", "Open", "Y", "blue", LONG_A, "Acme Corporation", "SPRING24"},
    {"2", "CLOSED", "Closed", "N", "blue", LONG_B, "Café Nova", "FALL23"},
    {"3", "PENDING", "Pending", "Y", "blue", LONG_A, "Cafe Nova", ""},
    {"4", "OPEN", "Open", "N", "blue", LONG_B, "Bank of America", ""},
    {"5", "CLOSED", "Closed", "Y", "blue", LONG_A, "America Bank of", ""},
    {"6", "PENDING", "Pending", "N", "blue", LONG_B, "Globex Inc", ""},
    {"7", "OPEN", "Open", "Y", "blue", LONG_A, "Initech LLC", ""},
    {"8", "CLOSED", "Closed", "N", "blue", LONG_B, "Acme Corporation", ""},
    {"9", "PENDING", "Pending", "Y", "blue", LONG_A, "Umbrella Holdings", ""},
    {"10", "OPEN", "Open", "N", "blue", LONG_B, "Stark Industries", ""},
    {"11", "CLOSED", "Closed", "Y", "blue", LONG_A, "Wayne Enterprises", ""},
    {"12", "PENDING", "Pending", "N", "blue", LONG_B, "Acme Corporation", ""},
};

// Quotes a value as an SQL string literal by doubling each single quote; for example, it's becomes
// 'it''s'.
std::string sql_text(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

std::string sqlite_script() {
  std::string script =
      "CREATE TABLE users (id INTEGER PRIMARY KEY);"
      "CREATE TABLE orders (id INTEGER PRIMARY KEY, stage TEXT, phase TEXT, flag TEXT, tag TEXT,"
      " remarks TEXT, customer TEXT, promo_code TEXT, owner_id INTEGER REFERENCES users(id));";
  for (const auto& row : ROWS) {
    // The id goes in unquoted as an integer and every other cell as quoted text; owner_id is
    // always NULL, which gives the twelve nulls checked later.
    script += "INSERT INTO orders VALUES (" + row[0];
    for (std::size_t i = 1; i < row.size(); ++i) script += ", " + sql_text(row[i]);
    script += ", NULL);";
  }
  return script;
}

std::string csv_text() {
  std::string text;
  // The header ends with LF and the data rows with CRLF, so the CSV reader is exercised on both
  // line endings.
  for (std::size_t i = 0; i < COLUMNS.size(); ++i) text += (i ? "," : "") + COLUMNS[i];
  text += "\n";
  for (const auto& row : ROWS) {
    // Cells are written unquoted, which works only because no value in ROWS holds a comma, a quote
    // or a line break.
    for (std::size_t i = 0; i < row.size(); ++i) text += (i ? "," : "") + row[i];
    text += "\r\n";
  }
  return text;
}

std::vector<RecordCells> records() {
  std::vector<RecordCells> out;
  for (const auto& row : ROWS) {
    RecordCells cells;
    // Every record carries every column, which is why the records source reports its columns as
    // not nullable.
    for (std::size_t i = 0; i < row.size(); ++i) cells.emplace(COLUMNS[i], row[i]);
    out.push_back(std::move(cells));
  }
  return out;
}

// Every column of every table, profiled in order as the catalog build does it.
std::vector<FieldProfile> profile_table(const CatalogSource& source, std::string_view table,
                                        const CatalogBuildConfig& config = {}) {
  // The table name returned by the source is the one used for the foreign keys and for each
  // profile.
  auto [name, columns] = ok(source.table_columns(table));
  const auto keys = ok(source.foreign_keys(name));
  std::vector<FieldProfile> profiles;
  for (ColumnInfo& column : columns)
    profiles.push_back(ok(profile_field(source, name, std::move(column), keys, {}, config)));
  return profiles;
}

const FieldProfile& field(const std::vector<FieldProfile>& profiles, std::string_view name) {
  auto it = std::find_if(profiles.begin(), profiles.end(),
                         [&](const FieldProfile& p) { return p.name == name; });
  EXPECT_NE(it, profiles.end()) << name;
  return *it;
}

class SourceProfilesTest : public ::testing::Test {
 protected:
  // The CSV file has to exist before csv_ is built, so it is made in the initializer list; dir_
  // and db_path_ are declared earlier and are therefore ready before the database is built.
  SourceProfilesTest() : csv_file_(csv_text(), "orders.csv") {
    testing::build_database(db_path_, sqlite_script());
    sqlite_ = testing::open_sqlite_source(db_path_);

    std::string table = csv_table_name("orders", csv_file_.path(), NameForm::AsWritten);
    const std::shared_ptr<const CsvFile> opened = testing::opened(csv_file_.path());
    auto headers = ok(read_csv_headers(opened, {}, NameForm::AsWritten));
    auto listing = ok(infer_csv_column_types(opened, {}, headers, 1000));
    csv_.emplace(opened, CsvLayout{},
                 CsvTable{.name = std::move(table),
                          .header_names = std::move(headers),
                          .columns = std::move(listing)},
                 std::optional<std::uint64_t>(1000000));

    auto rows = records();
    // Record column types are inferred from the records themselves, as the CSV types are inferred
    // from the file.
    auto columns = infer_record_columns(COLUMNS, rows);
    records_.emplace(std::optional<std::uint64_t>(1000000), "orders", std::move(columns),
                     std::move(rows));
  }

  // The profiles of the orders table from each source, SQLite first.
  std::vector<std::vector<FieldProfile>> all_profiles(const CatalogBuildConfig& config = {}) {
    // Tests depend on this order, with SQLite first; they index profiles[0] for the checks that
    // only SQLite can pass.
    return {profile_table(*sqlite_, "orders", config),
            profile_table(*csv_, ok(csv_->list_tables()).at(0), config),
            profile_table(*records_, "orders", config)};
  }

  testing::ScratchDir dir_;
  std::filesystem::path db_path_ = dir_ / "shop.db";
  testing::ScratchFile csv_file_;
  std::optional<SqliteCatalogSource> sqlite_;
  std::optional<CsvCatalogSource> csv_;
  std::optional<RecordsCatalogSource> records_;
};

TEST_F(SourceProfilesTest, ACodeColumnHasTheSameCompleteProfileFromEverySource) {
  // stage holds OPEN, CLOSED and PENDING four times each over 12 rows. That gives 3 distinct
  // values, a max count of 4, a frequency of 4/12, a uniqueness of 3/12 = 0.25, and a mean length
  // of (4+6+7)/3 = 17/3 within the range 4 to 7.
  FieldStats stats;
  stats.sampled_distinct_values = 3;
  stats.total_distinct_values = 3;
  stats.sampled_value_row_count = 12;
  stats.max_value_count = 4;
  stats.max_value_frequency = 4.0 / 12.0;
  stats.singleton_value_ratio = 0.0;
  stats.row_count = 12;
  stats.null_count = 0;
  stats.empty_row_count = 0;
  stats.non_empty_row_count = 12;
  stats.null_rate = 0.0;
  stats.empty_rate = 0.0;
  stats.uniqueness_ratio = 0.25;
  stats.avg_chars = 17.0 / 3.0;
  stats.min_chars = 4;
  stats.max_chars = 7;
  stats.avg_tokens = 1.0;
  stats.code_like_ratio = 1.0;

  const char* source_names[] = {"sqlite", "csv", "records"};
  const auto profiles = all_profiles();
  for (std::size_t s = 0; s < profiles.size(); ++s) {
    const FieldProfile& p = field(profiles[s], "stage");
    FieldProfile expected;
    expected.table = "orders";
    expected.name = "stage";
    expected.data_type = "TEXT";
    expected.is_nullable = s != 2;  // records: no record lacks the key
    expected.semantic_type = SemanticType::Code;
    expected.eligibility = {true, 0.86, {"code_like"}};
    expected.stats = stats;
    expected.coverage = {1000, 3, 3, false};
    // All three values tie at four and are listed in alphabetical order.
    expected.value_counts = {{"CLOSED", 4}, {"OPEN", 4}, {"PENDING", 4}};
    EXPECT_EQ(p, expected) << source_names[s];
  }
}

TEST_F(SourceProfilesTest, EveryColumnKindGetsItsTypeAndReasons) {
  struct Expected {
    std::string_view column;
    SemanticType type;
    FieldEligibility eligibility;
  };
  // phase holds stage's values in mixed case and is typed Category rather than Code. tag has one
  // value in every row, so it is constant, and promo_code has only 2 filled cells out of 12 rows,
  // so it is sparse.
  const std::vector<Expected> shared = {
      {"stage", SemanticType::Code, {true, 0.86, {"code_like"}}},
      {"phase", SemanticType::Category, {true, 0.78, {"categorical_value_like"}}},
      {"flag", SemanticType::Boolean, {false, 0.0, {"boolean_type"}}},
      {"tag", SemanticType::Category, {false, 0.0, {"constant_value"}}},
      {"remarks", SemanticType::LongText, {false, 0.0, {"long_text_like"}}},
      {"customer",
       SemanticType::EntityName,
       {true,
        0.9,
        {"entity_name_like", "entity_value_like", "normalized_value_collisions",
         "token_signature_collisions"}}},
      {"promo_code", SemanticType::Code, {true, 0.86, {"code_like", "sparse_values"}}},
  };
  const char* source_names[] = {"sqlite", "csv", "records"};
  const auto profiles = all_profiles();
  for (std::size_t s = 0; s < profiles.size(); ++s) {
    for (const Expected& e : shared) {
      const FieldProfile& p = field(profiles[s], e.column);
      EXPECT_EQ(p.semantic_type, e.type) << source_names[s] << " " << e.column;
      EXPECT_EQ(p.eligibility, e.eligibility) << source_names[s] << " " << e.column;
    }
  }

  // The declared primary key is never sampled; the single-table sources have none, and their
  // id column is an identifier by name.
  const FieldProfile& pk = field(profiles[0], "id");
  EXPECT_EQ(pk.semantic_type, SemanticType::Identifier);
  EXPECT_EQ(pk.eligibility, (FieldEligibility{false, 0.0, {"primary_key"}}));
  EXPECT_TRUE(pk.value_counts.empty());
  EXPECT_EQ(pk.stats.total_distinct_values, 0u);
  EXPECT_EQ(pk.stats.row_count, 12u);
  for (std::size_t s = 1; s < profiles.size(); ++s) {
    const FieldProfile& id = field(profiles[s], "id");
    EXPECT_EQ(id.data_type, "INTEGER");
    EXPECT_EQ(id.semantic_type, SemanticType::Identifier);
    EXPECT_EQ(id.eligibility, (FieldEligibility{false, 0.0, {"identifier_like"}}));
  }

  // The foreign key reaches the profile.
  const FieldProfile& owner = field(profiles[0], "owner_id");
  // owner_id keeps its declared reference to users.id even though every row is NULL.
  EXPECT_EQ(owner.foreign_key_ref, (FieldForeignKeyRef{"users", "id"}));
  EXPECT_EQ(owner.stats.null_count, 12u);

  // A boolean CSV or records column is typed BOOLEAN and never sampled; the SQLite TEXT column
  // is sampled and judged by its values.
  EXPECT_EQ(field(profiles[0], "flag").value_counts, (std::vector<ValueCount>{{"N", 6}, {"Y", 6}}));
  EXPECT_DOUBLE_EQ(field(profiles[0], "flag").stats.boolean_like_ratio, 1.0);
  for (std::size_t s = 1; s < profiles.size(); ++s) {
    EXPECT_EQ(field(profiles[s], "flag").data_type, "BOOLEAN");
    EXPECT_TRUE(field(profiles[s], "flag").value_counts.empty());
  }

  // Collision figures of the customer names, alike from every source.
  for (const auto& table : profiles) {
    const FieldStats& c = field(table, "customer").stats;
    EXPECT_EQ(c.normalized_collision_count, 1u);
    EXPECT_EQ(c.normalized_collision_value_count, 2u);
    EXPECT_EQ(c.max_normalized_collision_size, 2u);
    EXPECT_EQ(c.token_signature_collision_count, 1u);
    EXPECT_EQ(c.token_signature_collision_value_count, 2u);
    EXPECT_EQ(c.max_token_signature_collision_size, 2u);
    // Acme Corporation appears three times, so 12 rows give 10 distinct values.
    EXPECT_EQ(c.sampled_distinct_values, 10u);
    EXPECT_EQ(c.max_value_count, 3u);
  }
}

TEST_F(SourceProfilesTest, SmallSamplesAreTruncatedAndSayHowFar) {
  CatalogBuildConfig config;
  // With a limit of two, uniqueness is still computed from all ten distinct values over twelve
  // rows, not from the two kept.
  config.sample_limit = 2;
  const auto profiles = all_profiles(config);
  for (const auto& table : profiles) {
    const FieldProfile& p = field(table, "customer");
    EXPECT_EQ(p.coverage, (ValueSampleCoverage{2, 2, 10, true}));
    EXPECT_TRUE(p.stats.truncated);
    EXPECT_EQ(p.value_counts.size(), 2u);
    EXPECT_EQ(p.stats.uniqueness_ratio, 10.0 / 12.0);
  }
  // SQLite keeps the most frequent values; the single-table sources the first three met (one
  // past the limit), sorted, then cut to two.
  EXPECT_EQ(field(profiles[0], "customer").value_counts,
            (std::vector<ValueCount>{{"Acme Corporation", 3}, {"America Bank of", 1}}));
  // The first three values met are Acme Corporation, Café Nova and Cafe Nova. Sorted by count and
  // then by value, the plain e sorts before the accented one, so the cut keeps Acme Corporation
  // and Cafe Nova.
  EXPECT_EQ(field(profiles[1], "customer").value_counts,
            (std::vector<ValueCount>{{"Acme Corporation", 3}, {"Cafe Nova", 1}}));
  EXPECT_EQ(field(profiles[2], "customer").value_counts,
            field(profiles[1], "customer").value_counts);
}

TEST_F(SourceProfilesTest, AFailingSqliteValueQueryBecomesASampleError) {
  // A column the table does not have: both the census and the value query fail.
  const ColumnInfo missing{"vendor_name", "TEXT", std::nullopt, true, false};
  CatalogBuildConfig config;
  // The value query fails, yet a profile is still returned, with the error text as its only
  // reason; the column name alone types it as EntityName.
  const FieldProfile p = ok(profile_field(*sqlite_, "orders", missing, {}, {}, config));
  ASSERT_TRUE(p.sample_error.has_value());
  EXPECT_TRUE(p.sample_error->starts_with("query error: ")) << *p.sample_error;
  EXPECT_EQ(p.eligibility.reasons, std::vector<std::string>{"sample_error:" + *p.sample_error});
  EXPECT_FALSE(p.eligibility.resolvable);
  EXPECT_EQ(p.semantic_type, SemanticType::EntityName);
  // The failed census leaves row_count unset rather than zero.
  EXPECT_EQ(p.stats.row_count, std::nullopt);

  // With continue_on_sample_error turned off, the same failure aborts profiling with a Query error
  // instead of producing a profile.
  config.continue_on_sample_error = false;
  const auto failed = profile_field(*sqlite_, "orders", missing, {}, {}, config);
  ASSERT_FALSE(failed.has_value());
  EXPECT_EQ(failed.error().kind(), CatalogError::Kind::Query);
}

}  // namespace
}  // namespace korrimel::catalog
