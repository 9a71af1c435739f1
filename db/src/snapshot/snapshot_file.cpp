#include "snapshot/snapshot_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <new>
#include <stdexcept>

namespace korrimel::catalog {
namespace {

bool has_nul(std::string_view path) { return path.find('\0') != std::string_view::npos; }

std::unexpected<CatalogError> os_failure() {
  return std::unexpected(CatalogError::from_errno(errno));
}

// The process umask, read without changing it.
mode_t current_umask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0)
      return static_cast<mode_t>(std::strtol(line.c_str() + 6, nullptr, 8));
  }
  return 022;
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes into an existing file that is not a regular one; a directory fails to open.
CatalogResult<void> write_in_place(const std::string& path, std::string_view bytes) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return os_failure();
  int saved = write_all(fd, bytes) ? 0 : errno;
  if (::close(fd) != 0 && saved == 0) saved = errno;
  if (saved != 0) return std::unexpected(CatalogError::from_errno(saved));
  return {};
}

}  // namespace

CatalogResult<std::string> read_whole_file(std::string_view path, const std::stop_token& stop) {
  if (has_nul(path)) return std::unexpected(CatalogError::io(nul_in_path_text()));
  std::string p(path);
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return os_failure();
  if (auto refused = refuse_device_file(fd)) {
    ::close(fd);
    return std::unexpected(CatalogError::io(std::move(*refused)));
  }
  std::string out;
  int saved = 0;
  // A file larger than the memory the process may take is refused as the system would refuse it.
  try {
    struct stat st{};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    while (!stop.stop_requested()) {
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0) {
        if (errno == EINTR) continue;
        saved = errno;
        break;
      }
      if (n == 0) break;
      out.append(buffer, static_cast<std::size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    saved = ENOMEM;
  } catch (const std::length_error&) {
    saved = ENOMEM;
  }
  ::close(fd);
  if (saved != 0) return std::unexpected(CatalogError::from_errno(saved));
  if (stop.stop_requested()) return std::unexpected(CatalogError::stopped());
  return out;
}

CatalogResult<void> write_file_atomically(std::string_view path, std::string_view bytes) {
  if (has_nul(path)) return std::unexpected(CatalogError::io(nul_in_path_text()));
  std::string target(path);
  struct stat existing{};
  bool exists = ::stat(target.c_str(), &existing) == 0;
  // A pipe or a device is written into, as asked; replacing it would remove it for its readers.
  if (exists && !S_ISREG(existing.st_mode)) return write_in_place(target, bytes);
  if (exists) {
    struct stat link{};
    if (::lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      char resolved[PATH_MAX];
      if (::realpath(target.c_str(), resolved) != nullptr) target = resolved;
    }
  }
  // A short name of its own beside the target: the target's name plus a suffix could pass the
  // longest name the file system allows.
  std::string temp = target.substr(0, target.rfind('/') + 1) + ".snapshot-XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return os_failure();
  mode_t mode = exists ? (existing.st_mode & 07777) : (0666 & ~current_umask());
  int saved = 0;
  if (::fchmod(fd, mode) != 0 || !write_all(fd, bytes) || ::fsync(fd) != 0) saved = errno;
  if (::close(fd) != 0 && saved == 0) saved = errno;
  if (saved == 0 && ::rename(temp.c_str(), target.c_str()) != 0) saved = errno;
  if (saved != 0) {
    ::unlink(temp.c_str());
    return std::unexpected(CatalogError::from_errno(saved));
  }
  return {};
}

CatalogError snapshot_file_error(std::string_view verb, std::string_view display_path,
                                 const CatalogError& failure) {
  if (failure.kind() == CatalogError::Kind::Stopped) return failure;
  return CatalogError::invalid_argument("failed to " + std::string(verb) + " resolver snapshot '" +
                                        std::string(display_path) + "': " + failure.detail());
}

}  // namespace korrimel::catalog
