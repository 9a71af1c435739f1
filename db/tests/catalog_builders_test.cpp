/*
 * Tests the three catalog builders (records, CSV file and SQLite file) from input through to a
 * stored catalog. The tests check that a built catalog resolves text the same before and after a
 * snapshot round trip, and that CSV options, defaults and the delimiter are honoured. They also
 * check how bad inputs are refused: NUL paths, non-regular files, unreadable or malformed data,
 * and caller texts that are not UTF-8. The resolved() helper prepares a resolve call and renders
 * each candidate as "table.field=value", or returns the error as a one-element list so that
 * results and failures compare alike.
 */
#include "korrimel/catalog/builders/catalog_builders.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "csv_test_files.h"
#include "korrimel/catalog/resolve/resolve_arguments.h"
#include "korrimel/catalog/snapshot/catalog_snapshot.h"
#include "sqlite_fixture.h"

namespace korrimel::catalog {
namespace {

using testing::ScratchDir;
using testing::ScratchFile;

// The file is semicolon-delimited, so a comma delimiter would read each line as one column.
constexpr std::string_view PEOPLE_CSV =
    "Full Name;Home City\nAda Lovelace;London\nAlan Turing;Manchester\nGrace Hopper;New York\n";

// Alan Turing's city is Leeds here, unlike in the CSV, so "Leeds" can be resolved through the city
// field.
RecordsTable people_records() {
  RecordsTableBuilder table(NameForm::AsWritten);
  for (auto [name, city] : {std::pair{"Ada Lovelace", "London"}, std::pair{"Alan Turing", "Leeds"},
                            std::pair{"Grace Hopper", "New York"}}) {
    table.begin_record();
    table.set_cell(*table.add_column("name"), name);
    table.set_cell(*table.add_column("city"), city);
  }
  return std::move(table).finish().value();
}

// "table.field=value" of each candidate `catalog` gives for `text`, or the call's error.
std::vector<std::string> resolved(const Catalog& catalog, std::string_view text,
                                  const ResolveArguments& arguments = {}) {
  // A failure to prepare the call or to resolve the text is returned as its message, so a test
  // sees it in place of candidates.
  auto call = prepare_resolve_call(catalog, arguments);
  if (!call) return {call.error().message()};
  auto candidates = resolve_prepared_text(catalog, text, *call);
  if (!candidates) return {candidates.error().message()};
  std::vector<std::string> out;
  for (const CatalogCandidate& c : *candidates)
    out.push_back(c.table + "." + c.field + "=" + c.value());
  return out;
}

// A caller without any binding builds a catalog from records and resolves against it, and the
// catalog its snapshot loads into answers the same.
TEST(CatalogBuilders, RecordsBuildGivesACatalogThatResolvesAndReloads) {
  auto built = build_catalog_from_records(people_records(), "people", 0, CatalogBuildConfig{});
  ASSERT_TRUE(built) << built.error().message();
  ASSERT_EQ(built->stored().catalog.tables.size(), 1u);
  EXPECT_EQ(built->stored().catalog.tables[0].name, "people");
  EXPECT_EQ(built->field_count(), 2u);
  // The resolver count must equal the number of stored field resolvers.
  EXPECT_EQ(built->resolver_field_count(), built->stored().field_resolvers.size());
  // A records build reads no file, so it has no database path.
  EXPECT_EQ(built->database_path(), std::nullopt);

  const std::vector<std::string> ada = resolved(*built, "Ada Lovelace");
  ASSERT_FALSE(ada.empty());
  EXPECT_EQ(ada[0], "people.name=Ada Lovelace");
  ResolveArguments in_city;
  in_city.field = "city";
  const std::vector<std::string> leeds = resolved(*built, "Leeds", in_city);
  EXPECT_EQ(leeds, std::vector<std::string>{"people.city=Leeds"});

  // The catalog is encoded and loaded back. The loaded catalog must equal the built one and give
  // the same candidates, including for a misspelled name and a text that matches nothing.
  auto bytes = encode_catalog_snapshot(built->stored());
  ASSERT_TRUE(bytes) << bytes.error().message();
  auto loaded = Catalog::from_snapshot(*bytes);
  ASSERT_TRUE(loaded) << loaded.error().message();
  EXPECT_EQ(loaded->stored().catalog, built->stored().catalog);
  for (std::string_view text : {"Ada Lovelace", "grace hoper", "Leeds", "New York", "nobody"})
    EXPECT_EQ(resolved(*loaded, text), resolved(*built, text)) << text;
  EXPECT_EQ(resolved(*loaded, "Leeds", in_city), leeds);

  // A moved catalog keeps resolving: its parts stay where they were.
  Catalog moved = std::move(*loaded);
  EXPECT_EQ(resolved(moved, "Ada Lovelace"), ada);
}

TEST(CatalogBuilders, RecordsAndCsvBuildsShareTheirDefaults) {
  const RecordsBuildOptions records;
  EXPECT_EQ(records_table_name(records.table_name, records.names), "records");
  // Records and CSV builds share an exact-distinct limit of 1000000.
  EXPECT_EQ(records.exact_distinct_limit, 1000000u);
  EXPECT_EQ(CsvBuildOptions{}.exact_distinct_limit, records.exact_distinct_limit);
}

TEST(CatalogBuilders, CsvBuildTakesTheChosenDelimiter) {
  ScratchFile file(PEOPLE_CSV, "people.csv");
  CsvBuildOptions options;
  // " Auto ", with spaces and a capital, still selects detection, which finds the semicolon.
  // normalize_headers turns "Full Name" into full_name.
  options.delimiter = " Auto ";
  options.normalize_headers = true;
  auto built = build_catalog_from_csv(file.path(), "people.csv", options, CatalogBuildConfig{});
  ASSERT_TRUE(built) << built.error().message();
  EXPECT_EQ(built->database_path(), "people.csv");
  const TableProfile& table = built->stored().catalog.tables.at(0);
  ASSERT_EQ(table.fields.size(), 2u);
  EXPECT_EQ(table.fields[0].name, "full_name");
  EXPECT_EQ(table.fields[1].name, "home_city");

  // A two-byte delimiter is refused.
  options.delimiter = ";;";
  EXPECT_EQ(build_catalog_from_csv(file.path(), "", options, {}).error().message(),
            "delimiter must be exactly one UTF-8 byte");
}

TEST(CatalogBuilders, PathsWithANulByteFailBeforeAnyFileIsTouched) {
  const std::string nul("a\0b", 3);
  CsvBuildOptions options;
  // The same refusal gets a different prefix depending on the path taken: "csv error" with a fixed
  // delimiter, "io error" with auto detection, and "connection error" for SQLite.
  const std::string refused =
      "failed to open CSV '" + nul + "': file name contained an unexpected NUL byte";
  EXPECT_EQ(build_catalog_from_csv(nul, "", options, {}).error().message(),
            "csv error: " + refused);
  options.delimiter = "auto";
  EXPECT_EQ(build_catalog_from_csv(nul, "", options, {}).error().message(), "io error: " + refused);
  EXPECT_EQ(build_catalog_from_sqlite(nul, "", {}).error().message(),
            "connection error: file name contained an unexpected NUL byte");
}

// The build reads its file in several passes, so it takes a regular file only. Anything else is
// refused at once, naming the path: a FIFO without a writer must not block the open, nor a
// device be read to no end.
TEST(CatalogBuilders, CsvBuildRefusesAnythingButARegularFile) {
  // A FIFO, a bound Unix socket, /dev/zero and a directory are made or named. Each must be refused
  // with its kind, under both a fixed and an auto delimiter.
  ScratchDir dir;
  const std::string fifo = (dir / "pipe.csv").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string socket_path = (dir / "socket.csv").string();
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The socket path plus its terminating NUL must fit in sun_path, because memcpy copies size + 1
  // bytes.
  ASSERT_LT(socket_path.size(), sizeof(address.sun_path));
  std::memcpy(address.sun_path, socket_path.c_str(), socket_path.size() + 1);
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  struct Case {
    std::string path;
    std::string_view kind;
  };
  const Case cases[] = {{fifo, "a pipe or socket"},
                        {socket_path, "a pipe or socket"},
                        {"/dev/zero", "a device"},
                        {dir.path().string(), "a directory"}};
  for (const Case& c : cases) {
    for (const char* delimiter : {",", "auto"}) {
      CsvBuildOptions options;
      options.delimiter = delimiter;
      EXPECT_EQ(build_catalog_from_csv(c.path, "", options, {}).error().message(),
                "CSV '" + c.path + "' is " + std::string(c.kind) +
                    "; indexing reads the file more than once and needs a regular file")
          << c.path << " with delimiter '" << delimiter << "'";
    }
  }
  ::close(listener);
}

TEST(CatalogBuilders, SqliteBuildCreatesAMissingDatabase) {
  ScratchDir dir;
  // A path with no file behind it is created as an empty database, giving a catalog with no
  // tables.
  auto built = build_catalog_from_sqlite((dir / "new.db").string(), "new.db", {});
  ASSERT_TRUE(built) << built.error().message();
  EXPECT_TRUE(built->stored().catalog.tables.empty());
  EXPECT_EQ(built->database_path(), "new.db");
  EXPECT_TRUE(std::filesystem::exists(dir / "new.db"));

  testing::build_database(dir / "shop.db",
                          "CREATE TABLE customers (id INTEGER PRIMARY KEY, name TEXT);"
                          "CREATE TABLE orders (id INTEGER PRIMARY KEY,"
                          " customer_id INTEGER REFERENCES customers(id));"
                          "INSERT INTO customers VALUES (1, 'Acme Corp'), (2, 'Globex Inc');"
                          "INSERT INTO orders VALUES (1, 1), (2, 2);");
  built = build_catalog_from_sqlite((dir / "shop.db").string(), "shop.db", {});
  ASSERT_TRUE(built) << built.error().message();
  // orders is expected at table index 1 and customer_id at field index 1. Its REFERENCES clause
  // must become the field's foreign key reference.
  const FieldProfile& customer_id = built->stored().catalog.tables.at(1).fields.at(1);
  EXPECT_EQ(customer_id.foreign_key_ref, (FieldForeignKeyRef{"customers", "id"}));
}

// A malformed record ends every pass that reaches it, so it is the file's failure wherever it
// lies: inside the rows that type inference reads or past them, the build fails with the reader's
// error instead of giving a catalog whose every field holds that error and no value.
TEST(CatalogBuilders, ACsvFileThatCannotBeReadFailsTheBuildWhereverTheFaultLies) {
  struct Case {
    const char* name;
    std::size_t line;
    std::string_view row;
    std::string_view fault;
  };
  const Case cases[] = {
      {"ragged row among the typed rows", 2, "x,y,z", "found record with 3 fields"},
      {"ragged row past them", 1002, "x,y,z", "found record with 3 fields"},
      {"invalid UTF-8 past them", 1002, "x,\xff", "invalid utf-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = "name,city\n";
    for (std::size_t line = 2; line < 1100; ++line) {
      text += line == c.line ? std::string(c.row) : "Person " + std::to_string(line) + ",Lyon";
      text += "\n";
    }
    const ScratchFile file(text, "people.csv");
    auto built = build_catalog_from_csv(file.path(), "people.csv", {}, {});
    ASSERT_FALSE(built.has_value());
    const std::string message = built.error().message();
    EXPECT_TRUE(message.starts_with("csv error: CSV ")) << message;
    // The reader's message must name the faulty record by the same number as the line given in the
    // case.
    EXPECT_NE(message.find("record " + std::to_string(c.line) + " (line"), std::string::npos)
        << message;
    EXPECT_NE(message.find(c.fault), std::string::npos) << message;
  }
}

// A column whose values cannot be read is that column's failure: the build keeps it as the field's
// sample error and profiles the others. A damaged file fails every column alike, so it fails the
// build with SQLite's error.
TEST(CatalogBuilders, ADamagedSqliteFileFailsTheBuildWhileAColumnThatFailsAloneIsKept) {
  ScratchDir dir;
  const std::string path = (dir / "people.db").string();
  // The query makes 2000 rows. Every third notes value casts the byte 0xff to TEXT, so the notes
  // column cannot be read as UTF-8 while the name column can.
  testing::build_database(
      path,
      "CREATE TABLE people (name TEXT, notes TEXT);"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
      "i < 2000) INSERT INTO people SELECT 'Person ' || i || ' Smith',"
      " CASE i % 3 WHEN 0 THEN CAST(x'ff' AS TEXT) ELSE 'see file' END FROM n;");
  auto built = build_catalog_from_sqlite(path, "people.db", {});
  ASSERT_TRUE(built) << built.error().message();
  const TableProfile& table = built->stored().catalog.tables.at(0);
  EXPECT_EQ(table.fields.at(0).sample_error, std::nullopt);
  EXPECT_FALSE(table.fields.at(0).value_counts.empty());
  // The notes failure is kept as that field's sample error, and the name field still gets its
  // value counts.
  EXPECT_EQ(table.fields.at(1).sample_error, "query error: invalid UTF-8");
  // The catalog holds none of the column's bytes, so its snapshot loads.
  auto bytes = encode_catalog_snapshot(built->stored());
  ASSERT_TRUE(bytes) << bytes.error().message();
  auto loaded = Catalog::from_snapshot(*bytes);
  ASSERT_TRUE(loaded) << loaded.error().message();
  EXPECT_EQ(loaded->stored().catalog, built->stored().catalog);

  // Pages past the schema's first one hold the table's rows; garble every one of them.
  const std::uintmax_t page = std::stoull(testing::query_single_text(path, "PRAGMA page_size"));
  const std::uintmax_t size = std::filesystem::file_size(path);
  ASSERT_GT(size, 4 * page);
  {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(2 * page));
    const std::string garbage(size - 2 * page, '\xff');
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  }
  built = build_catalog_from_sqlite(path, "people.db", {});
  ASSERT_FALSE(built.has_value());
  EXPECT_EQ(built.error().message(), "query error: database disk image is malformed");
}

// A catalog holds only UTF-8 texts, which its snapshot stores as JSON. A text of the caller's that
// is not UTF-8 is refused before anything is built, saying where it lies without repeating its
// bytes; the catalog it would have made could be used but never saved and loaded again.
TEST(CatalogBuilders, TextsThatAreNotUtf8AreRefusedBeforeTheBuild) {
  // 0xC3 at index 4 starts a two-byte sequence that '(' does not complete, which is where the
  // expected message places the fault.
  const std::string bad = "Lond\xC3(n";
  auto records_with = [&](std::string_view column, std::string_view cell) {
    RecordsTableBuilder table(NameForm::AsWritten);
    table.begin_record();
    table.set_cell(*table.add_column("name"), "Ada Lovelace");
    table.begin_record();
    table.set_cell(*table.add_column("name"), "Alan Turing");
    table.set_cell(*table.add_column(column), std::string(cell));
    return std::move(table).finish().value();
  };
  // Entry 0 is valid. Entry 1 gets the bad text in one of four places chosen by `place`: table,
  // column, canonical, or its second alias. Messages count entries and aliases from zero, so they
  // say "entry 1" and "alias 1".
  auto alias_config = [&](std::size_t place) {
    CatalogBuildConfig config;
    config.alias_entries.push_back({"people", "city", "London", {"LDN"}, {}, {}});
    CatalogAliasEntry entry{"people", "city", "London", {"LDN", "Londres"}, {}, {}};
    std::string* texts[] = {&entry.table, &entry.column, &entry.canonical, &entry.aliases[1]};
    *texts[place] = bad;
    config.alias_entries.push_back(std::move(entry));
    return config;
  };
  const std::string fault = "is not valid UTF-8: invalid utf-8 sequence of 1 bytes from index 4";
  const struct {
    const char* name;
    std::function<CatalogResult<Catalog>()> build;
    std::string error;
  } cases[] = {
      {"records cell",
       [&] { return build_catalog_from_records(records_with("city", bad), "people", 0, {}); },
       "record 1 column 'city' " + fault},
      {"records column",
       [&] { return build_catalog_from_records(records_with(bad, "London"), "people", 0, {}); },
       "column 1 name " + fault},
      {"records table name",
       [&] { return build_catalog_from_records(people_records(), bad, 0, {}); },
       "table_name " + fault},
      {"csv table name",
       [&] {
         CsvBuildOptions options;
         options.table_name = bad;
         // The CSV and SQLite cases name files that do not exist, yet must still report the UTF-8
         // fault, so the check has to run before any file is opened.
         return build_catalog_from_csv("/nonexistent/people.csv", "", options, {});
       },
       "table_name " + fault},
      {"alias entry table",
       [&] { return build_catalog_from_records(people_records(), "people", 0, alias_config(0)); },
       "catalog alias entry 1 table " + fault},
      {"alias entry column",
       [&] { return build_catalog_from_csv("/nonexistent/people.csv", "", {}, alias_config(1)); },
       "catalog alias entry 1 column " + fault},
      {"alias entry canonical",
       [&] { return build_catalog_from_sqlite("/nonexistent/people.db", "", alias_config(2)); },
       "catalog alias entry 1 canonical " + fault},
      {"alias entry alias",
       [&] { return build_catalog_from_records(people_records(), "people", 0, alias_config(3)); },
       "catalog alias entry 1 alias 1 " + fault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto built = c.build();
    ASSERT_FALSE(built.has_value());
    // Every case must be refused as an invalid argument, with a message that gives the place of
    // the fault and not the bad bytes.
    EXPECT_EQ(built.error().kind(), CatalogError::Kind::InvalidArgument);
    EXPECT_EQ(built.error().message(), c.error);
  }
}

}  // namespace
}  // namespace korrimel::catalog
