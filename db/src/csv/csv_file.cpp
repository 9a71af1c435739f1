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

CatalogResult<std::shared_ptr<const CsvFile>> CsvFile::open(
    std::string_view path, CatalogError (*open_error)(std::string)) {
  if (path.find('\0') != std::string_view::npos)
    return std::unexpected(open_error(nul_in_path_text()));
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
    return std::unexpected(open_error(os_error_text(error)));
  }
  std::shared_ptr<CsvFile> file(new CsvFile(fd, core::to_utf8_lossy(path)));
  struct stat st{};
  if (::fstat(fd, &st) != 0) return std::unexpected(open_error(os_error_text(errno)));
  if (!S_ISREG(st.st_mode)) return std::unexpected(not_a_regular_file(path, st.st_mode));
  file->opened_ = stamp_of(st);
  // Reads of a regular file never wait anyway; the flag goes so that none can report EAGAIN.
  if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
    return std::unexpected(open_error(os_error_text(errno)));
  return file;
}

CsvFile::~CsvFile() { ::close(fd_); }

std::optional<FileStamp> CsvFile::stamp() const {
  struct stat st{};
  if (::fstat(fd_, &st) != 0) return std::nullopt;
  return stamp_of(st);
}

bool CsvFile::unchanged_since_open() const {
  // Not the change time: a rename or a deletion changes it and leaves the bytes as they were.
  const std::optional<FileStamp> now = stamp();
  return now && now->size == opened_.size && now->modified_s == opened_.modified_s &&
         now->modified_ns == opened_.modified_ns;
}

std::string CsvFile::changed_text() const {
  return "CSV '" + display_path_ +
         "' changed while it was read; a catalog build reads the file several times and needs "
         "it unchanged until the build ends";
}

std::expected<std::size_t, std::string> CsvFile::read_block(std::uint64_t index, char* out) const {
  const std::uint64_t offset = index * BLOCK_BYTES;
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
  const auto size = static_cast<std::uint64_t>(opened_.size);
  const std::uint64_t expected =
      offset < size ? std::min<std::uint64_t>(size - offset, BLOCK_BYTES) : 0;
  if (filled != expected) return std::unexpected(changed_text());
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
  if (filled < BLOCK_BYTES && !unchanged_since_open()) return std::unexpected(changed_text());
  return filled;
}

}  // namespace korrimel::catalog
