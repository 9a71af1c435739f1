#include "csv/csv_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

std::string_view kind_of_special_file(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a pipe or socket";
}

// A digest of one block that leaves a pass's time to parsing: four independent lanes over 32-byte
// stripes, each step a bijection of the lane for a given word, so a change within one lane always
// shows. Not keyed: it tells a block from its earlier read, and a writer able to craft collisions
// could as well write a consistent file.
std::uint64_t block_digest(const char* bytes, std::size_t size) {
  constexpr std::uint64_t K1 = 0x9e3779b97f4a7c15ULL;
  constexpr std::uint64_t K2 = 0xc2b2ae3d27d4eb4fULL;
  std::uint64_t lanes[4] = {K1, K2, ~K1, ~K2};
  std::size_t i = 0;
  for (; i + 32 <= size; i += 32) {
    for (std::size_t k = 0; k < 4; ++k) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i + 8 * k, 8);
      lanes[k] = std::rotl(lanes[k] + word * K2, 31) * K1;
    }
  }
  std::uint64_t digest = size;
  for (const std::uint64_t lane : lanes) digest = std::rotl((digest ^ lane) * K1, 27);
  for (; i < size; ++i) digest = (digest ^ static_cast<unsigned char>(bytes[i])) * K2;
  digest ^= digest >> 29;
  digest *= K1;
  return digest ^ (digest >> 32);
}

FileStamp stamp_of(const struct stat& st) {
  return FileStamp{st.st_dev,          st.st_ino,         st.st_size,        st.st_mtim.tv_sec,
                   st.st_mtim.tv_nsec, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
}

CatalogError not_a_regular_file(std::string_view path, mode_t mode) {
  return CatalogError::invalid_argument(
      "CSV '" + core::to_utf8_lossy(path) + "' is " + std::string(kind_of_special_file(mode)) +
      "; indexing reads the file more than once and needs a regular file");
}

}  // namespace

std::string csv_file_failure_text(std::string_view verb, std::string_view display_path,
                                  std::string_view text) {
  return "failed to " + std::string(verb) + " CSV '" + std::string(display_path) +
         "': " + std::string(text);
}

CatalogResult<std::shared_ptr<const CsvFile>> CsvFile::open(
    std::string_view path, CatalogError (*open_error)(std::string)) {
  auto failed = [&](std::string text) {
    return std::unexpected(
        open_error(csv_file_failure_text("open", core::to_utf8_lossy(path), text)));
  };
  if (path.find('\0') != std::string_view::npos) return failed(nul_in_path_text());
  const std::string terminated(path);
  int fd;
  do {
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer, for ever if none comes.
    fd = ::open(terminated.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const int error = errno;
    struct stat st{};
    // A socket cannot be opened at all; say what it is rather than the system's riddle.
    if (error == ENXIO && ::stat(terminated.c_str(), &st) == 0 && S_ISSOCK(st.st_mode))
      return std::unexpected(not_a_regular_file(path, st.st_mode));
    return failed(os_error_text(error));
  }
  std::shared_ptr<CsvFile> file(new CsvFile(fd, core::to_utf8_lossy(path)));
  struct stat st{};
  if (::fstat(fd, &st) != 0) return failed(os_error_text(errno));
  if (!S_ISREG(st.st_mode)) return std::unexpected(not_a_regular_file(path, st.st_mode));
  file->opened_ = stamp_of(st);
  {
    core::MutexLock lock(file->mutex_);
    file->checked_modified_ = {st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
  }
  // Reads of a regular file never wait anyway; the flag goes so that none can report EAGAIN.
  if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
    return failed(os_error_text(errno));
  return file;
}

CsvFile::~CsvFile() { ::close(fd_); }

std::optional<FileStamp> CsvFile::stamp() const {
  struct stat st{};
  if (::fstat(fd_, &st) != 0) return std::nullopt;
  return stamp_of(st);
}

std::string CsvFile::changed_text() const {
  return "CSV '" + display_path_ +
         "' changed while it was read; a catalog build reads the file several times and needs "
         "it unchanged until the build ends";
}

std::string CsvFile::size_not_length_text() const {
  return "CSV '" + display_path_ + "' reports a size of " + std::to_string(opened_.size) +
         " bytes that is not its length, as files of /proc and /sys do; a catalog build reads the "
         "file several times and checks every pass against that size, so it needs a file that "
         "reports its length";
}

std::expected<std::size_t, std::string> CsvFile::read_at(std::uint64_t offset, char* out) const {
  std::size_t filled = 0;
  while (filled < BLOCK_BYTES) {
    const ssize_t got =
        ::pread(fd_, out + filled, BLOCK_BYTES - filled, static_cast<off_t>(offset + filled));
    if (got > 0) {
      filled += static_cast<std::size_t>(got);
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      return std::unexpected(os_error_text(errno));
    }
  }
  return filled;
}

std::uint64_t CsvFile::block_length(std::uint64_t index) const {
  const std::uint64_t offset = index * BLOCK_BYTES;
  const auto size = static_cast<std::uint64_t>(opened_.size);
  return offset < size ? std::min<std::uint64_t>(size - offset, BLOCK_BYTES) : 0;
}

std::expected<std::size_t, std::string> CsvFile::read_block(std::uint64_t index, char* out) const {
  auto got = read_at(index * BLOCK_BYTES, out);
  if (!got) return got;
  const std::size_t filled = *got;
  if (filled != block_length(index)) {
    // A file whose every stamp, change time included, is as it was at open() was not written:
    // its size is not its length.
    const std::optional<FileStamp> now = stamp();
    return std::unexpected(now == opened_ ? size_not_length_text() : changed_text());
  }
  if (filled > 0) {
    const std::uint64_t digest = block_digest(out, filled);
    core::MutexLock lock(mutex_);
    // Grown as blocks are first read, never ahead of them: the size may be that of a sparse file.
    if (index >= first_reads_.size()) first_reads_.resize(index + 1);
    std::optional<std::uint64_t>& first = first_reads_[index];
    if (first && *first != digest) return std::unexpected(changed_text());
    first = digest;
  }
  // A pass that read the file to its end checks what a write while it read would have changed.
  if (filled < BLOCK_BYTES) {
    auto unchanged = unchanged_at_end();
    if (!unchanged) return std::unexpected(std::move(unchanged.error()));
    if (!*unchanged) return std::unexpected(changed_text());
  }
  return filled;
}

std::expected<bool, std::string> CsvFile::unchanged_at_end() const {
  // Not the change time: a rename or a deletion changes it and leaves the bytes as they were.
  const std::optional<FileStamp> now = stamp();
  if (!now || now->size != opened_.size) return false;
  const ModifiedTime modified{now->modified_s, now->modified_ns};
  {
    core::MutexLock lock(mutex_);
    if (modified == checked_modified_) return true;
  }
  // A new time with the same size: a touch leaves the bytes as they were, a write in place does
  // not. Each block was first read before now and is read again after: when every one is as it
  // was first read, none changed in between (short of a write undone), so the first reads, which
  // every pass gave, are the file as it was now.
  auto same = blocks_match_first_reads();
  if (!same || !*same) return same;
  core::MutexLock lock(mutex_);
  checked_modified_ = modified;
  return true;
}

std::expected<bool, std::string> CsvFile::blocks_match_first_reads() const {
  const auto block = std::make_unique_for_overwrite<char[]>(BLOCK_BYTES);
  const auto size = static_cast<std::uint64_t>(opened_.size);
  for (std::uint64_t index = 0; index * BLOCK_BYTES < size; ++index) {
    std::optional<std::uint64_t> first;
    {
      core::MutexLock lock(mutex_);
      if (index < first_reads_.size()) first = first_reads_[index];
    }
    if (!first) continue;  // read by no pass yet: it disagrees with none
    auto got = read_at(index * BLOCK_BYTES, block.get());
    if (!got) return std::unexpected(std::move(got.error()));
    if (*got != block_length(index) || block_digest(block.get(), *got) != *first) return false;
  }
  return true;
}

}  // namespace korrimel::catalog
