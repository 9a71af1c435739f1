/*
 * Turns catalog error kinds and operating-system failures into message text, and refuses character
 * and block devices as input.
 */
#include "korrimel/catalog/error.h"

#include <sys/stat.h>

#include <cstring>

namespace korrimel::catalog {

namespace {

// The prefix is placed in front of the detail in message(). The last three kinds have none, so
// their message is the detail alone.
std::string_view catalog_error_prefix(CatalogError::Kind kind) {
  switch (kind) {
    case CatalogError::Kind::Connection:
      return "connection error: ";
    case CatalogError::Kind::Query:
      return "query error: ";
    case CatalogError::Kind::Schema:
      return "schema error: ";
    case CatalogError::Kind::Migration:
      return "migration error: ";
    case CatalogError::Kind::InvalidIdentifier:
      return "invalid identifier: ";
    case CatalogError::Kind::Serialization:
      return "serialization error: ";
    case CatalogError::Kind::Json:
      return "json error: ";
    case CatalogError::Kind::Io:
      return "io error: ";
    case CatalogError::Kind::Csv:
      return "csv error: ";
    case CatalogError::Kind::InvalidArgument:
    case CatalogError::Kind::Stopped:
    case CatalogError::Kind::OutOfMemory:
      return "";
  }
  return "";
}

}  // namespace

std::string CatalogError::message() const {
  std::string out(catalog_error_prefix(kind_));
  out += detail_;
  return out;
}

std::string os_error_text(int error_number) {
  char buffer[256];
  // GNU strerror_r returns the text, possibly not in buffer.
  const char* text = strerror_r(error_number, buffer, sizeof buffer);
  // For error number 2 the result is the system's text followed by " (os error 2)".
  return std::string(text) + " (os error " + std::to_string(error_number) + ")";
}

std::string nul_in_path_text() { return "file name contained an unexpected NUL byte"; }

std::optional<std::string> refuse_device_file(int fd) {
  struct stat st{};
  // If fstat fails the file is not refused here; reads will then report their own errors.
  if (::fstat(fd, &st) != 0) return std::nullopt;
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return std::string(DEVICE_FILE_TEXT);
  return std::nullopt;
}

CatalogError CatalogError::from_errno(int error_number) { return io(os_error_text(error_number)); }

}  // namespace korrimel::catalog
