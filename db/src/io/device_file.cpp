/*
 * Refuses character and block devices by their fstat mode; a failed fstat yields nullopt and
 * leaves the report to the read.
 */
#include "io/device_file.h"

#include <sys/stat.h>

namespace korrimel::catalog {

std::optional<std::string> refuse_device_file(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return std::nullopt;
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return std::string(DEVICE_FILE_TEXT);
  return std::nullopt;
}

}  // namespace korrimel::catalog
