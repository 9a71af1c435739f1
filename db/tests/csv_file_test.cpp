#include "csv/csv_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "csv/reader.h"
#include "csv_test_files.h"

namespace korrimel::catalog {
namespace {

using testing::ScratchFile;

// What the system cannot open comes back in the caller's error kind with the system's text;
// whatever it opens that is not a regular file is refused naming the path.
TEST(CsvFile, OpenFailuresKeepTheCallersKindAndRefusalsNameThePath) {
  const std::string missing = ::testing::TempDir() + "korrimel_missing.csv";
  EXPECT_EQ(CsvFile::open(missing, &CatalogError::io).error(),
            CatalogError::io("No such file or directory (os error 2)"));
  EXPECT_EQ(CsvFile::open(missing, &CatalogError::csv).error(),
            CatalogError::csv("No such file or directory (os error 2)"));
  EXPECT_EQ(CsvFile::open(std::string("a\0b", 3), &CatalogError::io).error(),
            CatalogError::io("file name contained an unexpected NUL byte"));
  EXPECT_EQ(CsvFile::open("/dev/null", &CatalogError::io).error(),
            CatalogError::invalid_argument("CSV '/dev/null' is a device; indexing reads the file "
                                           "more than once and needs a regular file"));
}

// Readers of one file share no offset, and the file stays open while any of them lives.
TEST(CsvFile, ReadersEachReadFromTheFirstByte) {
  std::shared_ptr<const CsvFile> file;
  {
    const ScratchFile scratch("name\nParis\nLyon\n");
    file = testing::opened(scratch.path());
  }
  ASSERT_NE(file, nullptr);
  CsvReader first = open_csv_reader(file, ',', true);
  CsvReader second = open_csv_reader(file, ',', true);
  CsvRecord a, b;
  for (const char* expected : {"Paris", "Lyon"}) {
    ASSERT_EQ(first.read_record(a), true);
    ASSERT_EQ(second.read_record(b), true);
    EXPECT_EQ(a[0], expected);
    EXPECT_EQ(b[0], expected);
  }
  EXPECT_EQ(first.read_record(a), false);
  file.reset();
  EXPECT_EQ(second.read_record(b), false);
}

// A write while the only pass over some blocks reads them cannot be told by their bytes: the pass
// notices it at the end, by the file's modification time, and says which file changed.
TEST(CsvFile, APassThatMeetsAWriteFailsAtTheEnd) {
  std::string text = "name\n";
  while (text.size() < 3 * CsvFile::BLOCK_BYTES) text += "Paris\n";
  const ScratchFile scratch(text);
  // Long past, so that any write moves the time whatever the file system's clock step.
  const timespec past[2] = {{0, UTIME_OMIT}, {1'000'000'000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, scratch.path().c_str(), past, 0), 0);
  const auto file = testing::opened(scratch.path());
  ASSERT_NE(file, nullptr);
  CsvReader reader = open_csv_reader(file, ',', true);
  CsvRecord record;
  ASSERT_EQ(reader.read_record(record), true);
  {
    std::ofstream out(scratch.path(), std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(text.size() - 6));
    out << "Lyon\n\n";
  }
  CatalogResult<bool> got = true;
  while (got && *got) got = reader.read_record(record);
  ASSERT_FALSE(got.has_value());
  EXPECT_EQ(got.error(), CatalogError::csv("CSV '" + scratch.path() +
                                           "' changed while it was read; a catalog build reads "
                                           "the file several times and needs it unchanged until "
                                           "the build ends"));
}

}  // namespace
}  // namespace korrimel::catalog
