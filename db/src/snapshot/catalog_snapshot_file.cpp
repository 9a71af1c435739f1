/*
 * Reads and writes a catalog snapshot as a whole file by joining the frame codec with the shared
 * file helpers; file failures are reworded with display_path, while codec errors pass through
 * unchanged.
 */
#include "korrimel/catalog/snapshot/catalog_snapshot_file.h"

#include <span>

#include "korrimel/catalog/snapshot/catalog_snapshot.h"
#include "snapshot/snapshot_file.h"

namespace korrimel::catalog {

CatalogResult<IndexedCatalog> read_catalog_snapshot_file(std::string_view path,
                                                         std::string_view display_path,
                                                         const std::stop_token& stop) {
  auto bytes = read_whole_file(path, stop);
  if (!bytes) return std::unexpected(snapshot_file_error("read", display_path, bytes.error()));
  // The file's text is viewed as bytes without copying and stays alive for the whole decode.
  return decode_catalog_snapshot(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), stop);
}

CatalogResult<void> write_catalog_snapshot_file(const IndexedCatalog& catalog,
                                                std::string_view path,
                                                std::string_view display_path) {
  auto bytes = encode_catalog_snapshot(catalog);
  if (!bytes) return std::unexpected(std::move(bytes.error()));
  // Encoding finishes before the file is touched, so an encoding error leaves any existing file as
  // it was.
  auto written = write_file_atomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (!written) return std::unexpected(snapshot_file_error("write", display_path, written.error()));
  return {};
}

}  // namespace korrimel::catalog
