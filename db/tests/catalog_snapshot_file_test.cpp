/*
 * Tests for reading and writing catalog snapshot files on disk. Each test works in its own
 * temporary directory. It writes a small indexed catalog, reads it back or loads it as a Catalog,
 * and compares the result with the original, including resolve answers. Failure messages carry the
 * display name that was passed in and the system error text. A write that fails partway must leave
 * the earlier file and no other entry in the directory.
 */
#include "korrimel/catalog/snapshot/catalog_snapshot_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>

#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/catalog/snapshot/catalog_snapshot.h"
#include "resolve/call_text.h"
#include "resolve/catalog_resolve_text.h"
#include "runtime_fixtures.h"
#include "snapshot/snapshot_file.h"

namespace korrimel::catalog {
namespace {

namespace fs = std::filesystem;

// The directory name includes the process id and the test name, so parallel processes and separate
// tests never share files. SetUp clears any leftover copy before creating it, and TearDown deletes
// it.
class CatalogSnapshotFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("korrimel-catalog-file-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(std::string_view name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

// One table "t" with a field "city" holding two values, plus a resolver record for that same
// field, so the profile and the resolver agree.
IndexedCatalog small_catalog() {
  std::vector<FieldResolverRecord> resolvers;
  resolvers.push_back(testing::resolver_record("t", "city", {"Paris", "Lyon"}));
  return testing::indexed_catalog(
      {testing::table_profile("t", {testing::field_profile("t", "city", {"Paris", "Lyon"})})},
      std::move(resolvers));
}

TEST_F(CatalogSnapshotFileTest, WrittenFileReadsBackAsTheSameSnapshot) {
  const IndexedCatalog catalog = small_catalog();
  // The second argument is the name used in messages; the first is the real path.
  ASSERT_TRUE(write_catalog_snapshot_file(catalog, path("c.bin"), "c.bin"));
  auto read = read_catalog_snapshot_file(path("c.bin"), "c.bin");
  ASSERT_TRUE(read) << read.error().message();
  EXPECT_EQ(read->catalog, catalog.catalog);
  ASSERT_EQ(read->field_resolvers.size(), 1u);
  EXPECT_EQ(read->field_resolvers[0].field, "city");
  EXPECT_EQ(read->field_resolvers[0].value_count, 2u);
}

// Loading a file gives a Catalog, assembled and indexed, that answers as the one it was saved
// from; the loader's errors are the reader's and the assembly's.
TEST_F(CatalogSnapshotFileTest, LoadedFileIsACatalogThatResolvesAsTheSavedOne) {
  const Catalog saved = testing::assembled_catalog(small_catalog());
  ASSERT_TRUE(write_catalog_snapshot_file(saved.stored(), path("c.bin"), "c.bin"));
  auto loaded = Catalog::from_snapshot_file(path("c.bin"), "c.bin");
  ASSERT_TRUE(loaded) << loaded.error().message();
  EXPECT_EQ(loaded->database_path(), std::nullopt);
  // The queries cover an exact value, a different letter case, a misspelling and a value that is
  // absent. Each answer from the loaded catalog must equal the saved catalog's answer.
  for (const char* text : {"Paris", "lyon", "Pariss", "Rome"}) {
    const auto want = catalog_resolve(saved, CallText(text, text), {}, {});
    const auto got = catalog_resolve(*loaded, CallText(text, text), {}, {});
    ASSERT_TRUE(want && got) << text;
    EXPECT_EQ(*got, *want) << text;
  }
  EXPECT_EQ(Catalog::from_snapshot_file(path("missing"), "missing").error().message(),
            "failed to read resolver snapshot 'missing': No such file or directory (os error 2)");

  // A stored resolver naming no field of the profile: the file reads, the assembly refuses it.
  IndexedCatalog stray = small_catalog();
  // Renaming the resolver's field to "town" leaves the file readable, but assembly fails because
  // the profile has no field t.town.
  stray.field_resolvers[0].field = "town";
  ASSERT_TRUE(write_catalog_snapshot_file(stray, path("stray.bin"), "stray.bin"));
  EXPECT_EQ(Catalog::from_snapshot_file(path("stray.bin"), "stray.bin").error().message(),
            "schema error: pipeline error: mapping pipeline snapshot field t.town is not present "
            "in schema");
}

TEST_F(CatalogSnapshotFileTest, FailuresNameTheFileAndTheSystemError) {
  // The length 3 keeps the embedded NUL, which a plain literal would cut off.
  const std::string nul("a\0b", 3);
  EXPECT_EQ(
      read_catalog_snapshot_file(nul, nul).error().message(),
      "failed to read resolver snapshot '" + nul + "': file name contained an unexpected NUL byte");
  // The write error shows the display name "shown", not the path with the NUL in it.
  EXPECT_EQ(
      write_catalog_snapshot_file(small_catalog(), nul, "shown").error().message(),
      "failed to write resolver snapshot 'shown': file name contained an unexpected NUL byte");
  EXPECT_EQ(read_catalog_snapshot_file(dir_.string(), "d").error().message(),
            "failed to read resolver snapshot 'd': Is a directory (os error 21)");
  EXPECT_EQ(read_catalog_snapshot_file(path("missing"), "missing").error().message(),
            "failed to read resolver snapshot 'missing': No such file or directory (os error 2)");
  // A zero-byte file opens without trouble, so the failure comes from decoding and reports a
  // serialization error rather than an OS error.
  std::ofstream(path("empty.bin")).flush();
  EXPECT_TRUE(read_catalog_snapshot_file(path("empty.bin"), "e")
                  .error()
                  .message()
                  .starts_with("serialization error: "));
}

// A file size limit makes the write fail for any user, root included.
TEST_F(CatalogSnapshotFileTest, AFailedWriteLeavesTheOldFile) {
  ASSERT_TRUE(write_catalog_snapshot_file(IndexedCatalog{}, path("c.bin"), "c.bin"));
  const std::string before = read_whole_file(path("c.bin")).value();
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Ignoring SIGXFSZ means that going past the size limit makes the write return "File too large"
  // instead of killing the test process.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // The limit is one byte above the empty catalog's snapshot, so the larger small_catalog snapshot
  // cannot be written in full.
  small.rlim_cur = before.size() + 1;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  auto failed = write_catalog_snapshot_file(small_catalog(), path("c.bin"), "c.bin");
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  // The limit and the handler are restored before this assertion, because a failing ASSERT returns
  // at once and would otherwise leave them in place.
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().message(),
            "failed to write resolver snapshot 'c.bin': File too large (os error 27)");
  EXPECT_EQ(read_whole_file(path("c.bin")).value(), before);
  // The directory holds only c.bin, so the failed write left no partial or temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace korrimel::catalog
