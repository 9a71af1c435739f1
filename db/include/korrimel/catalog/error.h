// CatalogError: the one error type of the catalog library. Operations return
// std::expected<T, CatalogError>; as in the core, only a lack of memory or of 32-bit positions
// throws (std::bad_alloc, std::length_error). A core failure met by catalog code is
// carried as the Schema kind with the core error's own text. Callers show message(): the kind's
// prefix followed by the detail.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "korrimel/core/error.h"

namespace korrimel::catalog {

class CatalogError {
 public:
  // Migration and InvalidIdentifier are never produced. They stay: 0 to 8 and their display
  // texts are the error type's published list, on which callers may match, so no number moves.
  enum class Kind : std::uint8_t {
    Connection = 0,
    Query = 1,
    Schema = 2,
    Migration = 3,
    InvalidIdentifier = 4,
    Serialization = 5,  // detail: the binary codec's message
    Json = 6,           // detail: the JSON reader's message with its position
    Io = 7,             // detail: the operating system's text with " (os error N)"
    Csv = 8,            // detail: the CSV reader's message
    // A caller's argument, record, named file or given bytes refused. The detail is the whole
    // text, naming what was refused, and is shown without a prefix.
    InvalidArgument = 9,
    // The caller asked a build, a snapshot read or a span search to stop (a std::stop_token)
    // before it finished; nothing was made.
    Stopped = 10,
    // Something the operation needs (a connection, a thread) could not be had for want of memory
    // or of threads; waiting would not have cured it. The detail is the whole text.
    OutOfMemory = 11,
  };

  CatalogError(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {}

  static CatalogError connection(std::string d) { return {Kind::Connection, std::move(d)}; }
  static CatalogError query(std::string d) { return {Kind::Query, std::move(d)}; }
  static CatalogError schema(std::string d) { return {Kind::Schema, std::move(d)}; }
  static CatalogError serialization(std::string d) { return {Kind::Serialization, std::move(d)}; }
  static CatalogError json(std::string d) { return {Kind::Json, std::move(d)}; }
  static CatalogError io(std::string d) { return {Kind::Io, std::move(d)}; }
  static CatalogError csv(std::string d) { return {Kind::Csv, std::move(d)}; }
  static CatalogError invalid_argument(std::string d) {
    return {Kind::InvalidArgument, std::move(d)};
  }
  static CatalogError stopped() { return {Kind::Stopped, "build stopped"}; }
  static CatalogError out_of_memory(std::string d) { return {Kind::OutOfMemory, std::move(d)}; }
  // A core failure becomes a Schema error carrying the core error's display text; a stopped core
  // build stays a stopped build.
  static CatalogError from_core(const core::CoreError& e) {
    if (e.kind() == core::CoreError::Kind::Stopped) return stopped();
    return schema(e.message());
  }
  // An operating-system failure from errno: "<description> (os error N)".
  static CatalogError from_errno(int error_number);

  Kind kind() const { return kind_; }
  const std::string& detail() const { return detail_; }
  std::string message() const;

  // Whether the error says that the source itself cannot be read (a malformed or changed CSV
  // file, a damaged database file) rather than that one question about one column failed. A build
  // that keeps a column's failed sample as its sample_error ends on such an error: every column
  // would fail alike, and a catalog without values would pass for a source without rows. Not
  // shown by message().
  bool is_unreadable_source() const { return unreadable_source_; }
  // This error, marked as saying that the source itself cannot be read.
  CatalogError as_unreadable_source() && {
    unreadable_source_ = true;
    return std::move(*this);
  }

  friend bool operator==(const CatalogError&, const CatalogError&) = default;

 private:
  Kind kind_;
  std::string detail_;
  bool unreadable_source_ = false;
};

// The operating system's description of an error number followed by " (os error N)".
std::string os_error_text(int error_number);

// What every file operation refuses a path holding a NUL byte with, before the system is asked
// (it would cut the path short). It stands where the system's error text would.
std::string nul_in_path_text();

// Devices are never read as files: /dev/zero and /dev/urandom never end and a terminal waits for
// typing, so a reader that takes a file to its end would fill memory or hang on one, and no
// snapshot or CSV file lives on a device. Regular files, pipes and sockets are read (a pipe ends
// when its writer closes it).
inline constexpr std::string_view DEVICE_FILE_TEXT = "is a device, not a regular file or pipe";

// DEVICE_FILE_TEXT for an open character or block device; nullopt for any other file, and when
// the system cannot tell (the read that follows reports that).
std::optional<std::string> refuse_device_file(int fd);

template <typename T>
using CatalogResult = std::expected<T, CatalogError>;

// The failure of a check of the caller's input, for `return refuse_argument("...")`.
inline std::unexpected<CatalogError> refuse_argument(std::string detail) {
  return std::unexpected(CatalogError::invalid_argument(std::move(detail)));
}

}  // namespace korrimel::catalog
