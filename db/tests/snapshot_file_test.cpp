/*
 * Exercises write_file_atomically and read_whole_file in a scratch directory per test. The tests
 * check the bytes read back, the OS error text of failures, and that no temporary file is left
 * beside the target. They also pin how symlinked, directory, pipe and maximum-length targets are
 * handled.
 */
#include "snapshot/snapshot_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

namespace korrimel::catalog {
namespace {

namespace fs = std::filesystem;

class SnapshotFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Joining the process id and the test name keeps concurrent test processes and tests out of
    // each other's directory; the directory is removed first in case an earlier run left it
    // behind.
    dir_ = fs::temp_directory_path() /
           ("korrimel-io-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // A count of one after a write shows the target is the only entry, with no temporary file left
  // over.
  std::size_t entries() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  fs::path dir_;
};

TEST_F(SnapshotFileTest, RoundTripAndReplaceLeavesNoTemporaryFile) {
  std::string path = (dir_ / "a.bin").string();
  // The content holds an embedded NUL, so the length is given explicitly for it to survive the
  // round trip.
  std::string bytes("x\0y", 3);
  ASSERT_TRUE(write_file_atomically(path, bytes));
  ASSERT_TRUE(write_file_atomically(path, "second"));
  EXPECT_EQ(*read_whole_file(path), "second");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(SnapshotFileTest, FailuresCarryOsTextAndKeepTarget) {
  auto missing = read_whole_file((dir_ / "missing").string());
  ASSERT_FALSE(missing);
  // The detail is the system error text followed by the errno in parentheses.
  EXPECT_EQ(missing.error().detail(), "No such file or directory (os error 2)");
  auto no_dir = write_file_atomically((dir_ / "nope" / "a.bin").string(), "x");
  ASSERT_FALSE(no_dir);
  EXPECT_EQ(no_dir.error().detail(), "No such file or directory (os error 2)");
  // A path with an embedded NUL is refused, since it would be cut short when passed to the OS as a
  // C string.
  EXPECT_EQ(read_whole_file(std::string("a\0b", 3)).error().detail(),
            "file name contained an unexpected NUL byte");
  // A device never ends: it is refused, not read until memory runs out.
  EXPECT_EQ(read_whole_file("/dev/zero").error().detail(),
            "is a device, not a regular file or pipe");
  EXPECT_EQ(write_file_atomically(std::string("a\0b", 3), "x").error().detail(),
            "file name contained an unexpected NUL byte");
  // A directory as target: the rename fails and nothing is left behind.
  fs::create_directories(dir_ / "d");
  EXPECT_FALSE(write_file_atomically((dir_ / "d").string(), "x"));
  EXPECT_EQ(entries(), 1u);
}

TEST_F(SnapshotFileTest, SymlinkTargetIsReplacedWhereItPoints) {
  std::string real = (dir_ / "real.bin").string();
  ASSERT_TRUE(write_file_atomically(real, "old"));
  ::chmod(real.c_str(), 0640);
  fs::create_symlink(real, dir_ / "link.bin");
  ASSERT_TRUE(write_file_atomically((dir_ / "link.bin").string(), "new"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.bin"));
  EXPECT_EQ(*read_whole_file(real), "new");
  struct stat st{};
  ::stat(real.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(SnapshotFileTest, ATargetWithTheLongestAllowedNameIsWritten) {
  // The temporary file must not be named after the target: a longer name would be refused.
  const std::string path = (dir_ / std::string(NAME_MAX, 'n')).string();
  ASSERT_TRUE(write_file_atomically(path, "old"));
  ASSERT_TRUE(write_file_atomically(path, "new"));
  EXPECT_EQ(*read_whole_file(path), "new");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(SnapshotFileTest, APipeTargetIsWrittenIntoNotReplaced) {
  const std::string pipe = (dir_ / "pipe").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Our own reader end lets the write open the pipe without waiting.
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(write_file_atomically(pipe, "bytes"));
  char received[16] = {};
  const ssize_t got = ::read(reader, received, sizeof received);
  ::close(reader);
  // A failed read returns a negative count, which is clamped to zero so the string is built empty
  // instead.
  EXPECT_EQ(std::string(received, got > 0 ? std::size_t(got) : 0), "bytes");
  struct stat st{};
  // lstat shows the FIFO itself is still in place and was not swapped for a regular file.
  ASSERT_EQ(::lstat(pipe.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(entries(), 1u);
}

TEST(SnapshotFileErrorTest, Text) {
  // The message names the operation and the path before the OS detail.
  EXPECT_EQ(snapshot_file_error("read", "/x/y.bin", CatalogError::from_errno(ENOENT)).message(),
            "failed to read resolver snapshot '/x/y.bin': No such file or directory (os error 2)");
}

}  // namespace
}  // namespace korrimel::catalog
