#include "csv/csv_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

std::string_view kind_of_special_file(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a pipe or socket";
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
  std::shared_ptr<const CsvFile> file(new CsvFile(fd, core::to_utf8_lossy(path)));
  struct stat st{};
  if (::fstat(fd, &st) != 0) return std::unexpected(open_error(os_error_text(errno)));
  if (!S_ISREG(st.st_mode)) return std::unexpected(not_a_regular_file(path, st.st_mode));
  // Reads of a regular file never wait anyway; the flag goes so that none can report EAGAIN.
  if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
    return std::unexpected(open_error(os_error_text(errno)));
  return file;
}

CsvFile::~CsvFile() { ::close(fd_); }

std::optional<FileStamp> CsvFile::stamp() const {
  struct stat st{};
  if (::fstat(fd_, &st) != 0) return std::nullopt;
  return FileStamp{st.st_dev,          st.st_ino,         st.st_size,        st.st_mtim.tv_sec,
                   st.st_mtim.tv_nsec, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
}

}  // namespace korrimel::catalog
