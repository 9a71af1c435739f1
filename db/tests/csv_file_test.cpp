#include "csv/csv_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

#include "csv/reader.h"
#include "csv_test_files.h"

namespace korrimel::catalog {
namespace {

using testing::ScratchFile;

// What the system cannot open comes back in the caller's error kind with the path and the system's
// text; whatever it opens that is not a regular file is refused naming the path.
TEST(CsvFile, OpenFailuresKeepTheCallersKindAndAllNameThePath) {
  const std::string missing = ::testing::TempDir() + "korrimel_missing.csv";
  EXPECT_EQ(CsvFile::open(missing, &CatalogError::io).error(),
            CatalogError::io("failed to open CSV '" + missing +
                             "': No such file or directory (os error 2)"));
  EXPECT_EQ(CsvFile::open(missing, &CatalogError::csv).error(),
            CatalogError::csv("failed to open CSV '" + missing +
                              "': No such file or directory (os error 2)"));
  EXPECT_EQ(CsvFile::open(std::string("a\0b", 3), &CatalogError::io).error(),
            CatalogError::io(std::string("failed to open CSV 'a\0b", 23) +
                             "': file name contained an unexpected NUL byte"));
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
  CsvReader first = open_csv_reader(file, {});
  CsvReader second = open_csv_reader(file, {});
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

std::string changed_text(const std::string& path) {
  return "CSV '" + path +
         "' changed while it was read; a catalog build reads the file several times and needs it "
         "unchanged until the build ends";
}

void write_at(const std::string& path, std::size_t offset, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset)),
            static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}

// The records read to the end of the file, or the error that ended the pass.
CatalogResult<std::size_t> records_to_end(CsvReader& reader) {
  CsvRecord record;
  std::size_t records = 0;
  for (;;) {
    auto got = reader.read_record(record);
    if (!got) return std::unexpected(std::move(got.error()));
    if (!*got) return records;
    ++records;
  }
}

// Something happens to the file after a pass has read its first block and before it ends. The
// pass fails only where the passes may read different bytes: a new modification time alone, the
// same bytes written again, or new bytes where no pass had read yet all leave every pass reading
// one version of the file, and a later pass reads what the first did.
TEST(CsvFile, APassFailsOnlyWhereTheBytesMayDifferBetweenPasses) {
  std::string text = "name\n";
  while (text.size() < 3 * CsvFile::BLOCK_BYTES) text += "Paris\n";
  const std::size_t last_row = text.size() - 6;
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> change;
    bool fails;
  };
  const Case cases[] = {
      {"touch", [](const std::string& path) { ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0); },
       false},
      {"same bytes over the block read",
       [](const std::string& path) { write_at(path, 5, "Paris"); }, false},
      {"new bytes in a block not yet read",
       [&](const std::string& path) { write_at(path, last_row, "Lyon\n\n"); }, false},
      {"new bytes in the block read", [](const std::string& path) { write_at(path, 5, "Lyons"); },
       true},
      {"appended", [](const std::string& path) { std::ofstream(path, std::ios::app) << "Lyon\n"; },
       true},
      {"truncated",
       [&](const std::string& path) { ASSERT_EQ(::truncate(path.c_str(), last_row), 0); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchFile scratch(text);
    // Long past, so that any write moves the time whatever the file system's clock step.
    const timespec past[2] = {{0, UTIME_OMIT}, {1'000'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, scratch.path().c_str(), past, 0), 0);
    const auto file = testing::opened(scratch.path());
    ASSERT_NE(file, nullptr);
    CsvReader first = open_csv_reader(file, {});
    CsvRecord record;
    ASSERT_EQ(first.read_record(record), true);
    c.change(scratch.path());
    const CatalogResult<std::size_t> rest = records_to_end(first);
    if (c.fails) {
      ASSERT_FALSE(rest.has_value());
      EXPECT_EQ(rest.error(), CatalogError::csv(changed_text(scratch.path())));
      continue;
    }
    ASSERT_TRUE(rest.has_value()) << rest.error().message();
    CsvReader second = open_csv_reader(file, {});
    EXPECT_EQ(records_to_end(second), *rest + 1);
  }
}

// A kernel file reports a size that is not its length (0 for /proc, 4096 for /sys): its first
// pass fails saying so, since nothing about the file changed.
TEST(CsvFile, AFileWhoseSizeIsNotItsLengthSaysSo) {
  for (const std::string path : {"/proc/self/status", "/sys/devices/system/cpu/online"}) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) continue;  // no such file on this system
    SCOPED_TRACE(path);
    const auto file = testing::opened(path);
    ASSERT_NE(file, nullptr);
    CsvReader reader = open_csv_reader(file, {});
    const CatalogResult<std::size_t> read = records_to_end(reader);
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(
        read.error(),
        CatalogError::csv("CSV '" + path + "' reports a size of " + std::to_string(st.st_size) +
                          " bytes that is not its length, as files of /proc and /sys do; a "
                          "catalog build reads the file several times and checks every pass "
                          "against that size, so it needs a file that reports its length"));
  }
}

}  // namespace
}  // namespace korrimel::catalog
