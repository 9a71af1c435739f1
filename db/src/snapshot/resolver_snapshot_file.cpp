/*
 * Reads and writes a resolver snapshot as a whole file, handing the bytes to the core's resolver
 * codec. File failures are reworded by snapshot_file_error with display_path. Codec failures
 * become InvalidArgument errors that carry the core's message, except a stop, which stays Stopped.
 */
#include "korrimel/catalog/snapshot/resolver_snapshot_file.h"

#include "snapshot/snapshot_file.h"

namespace korrimel::catalog {
namespace {

// The resolver snapshot is the core's format, so its failures keep the core's wording; a stopped
// read stays stopped.
CatalogError codec_failure(const core::CoreError& e) {
  // Without this, a cancelled decode would surface as an invalid-argument error.
  if (e.kind() == core::CoreError::Kind::Stopped) return CatalogError::stopped();
  return CatalogError::invalid_argument(e.message());
}

}  // namespace

CatalogResult<core::ResolverSnapshot> read_resolver_snapshot_file(std::string_view path,
                                                                  std::string_view display_path,
                                                                  const std::stop_token& stop) {
  auto bytes = read_whole_file(path, stop);
  if (!bytes) return std::unexpected(snapshot_file_error("read", display_path, bytes.error()));
  // The read's text goes to the decoder as is, with the same stop token, so a stop during either
  // step ends the read.
  auto decoded = core::decode_resolver_snapshot(*bytes, stop);
  if (!decoded) return std::unexpected(codec_failure(decoded.error()));
  return std::move(*decoded);
}

CatalogResult<void> write_resolver_snapshot_file(const core::ResolverSnapshot& resolver,
                                                 std::string_view path,
                                                 std::string_view display_path) {
  auto bytes = core::encode_resolver_snapshot(resolver);
  if (!bytes) return std::unexpected(codec_failure(bytes.error()));
  auto written = write_file_atomically(path, *bytes);
  if (!written) return std::unexpected(snapshot_file_error("write", display_path, written.error()));
  return {};
}

}  // namespace korrimel::catalog
