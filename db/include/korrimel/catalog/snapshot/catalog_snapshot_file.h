// Catalog snapshot files: the dataset catalog snapshot read from or written to a path given as
// the caller's file-system bytes. Writing replaces the target only once the new bytes are safely
// on disk. A file failure is snapshot_file_error's InvalidArgument error; a failure of the bytes
// is the snapshot codec's own error.
#pragma once

#include <stop_token>
#include <string_view>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/models/indexed_catalog.h"

namespace korrimel::catalog {

// `display_path` is the path as text, shown in messages only. Once `stop` is requested the read
// ends with a Stopped error within 64 KiB of the file or as decode_catalog_snapshot ends.
CatalogResult<IndexedCatalog> read_catalog_snapshot_file(std::string_view path,
                                                         std::string_view display_path,
                                                         const std::stop_token& stop = {});

// Encodes first: an encoding failure touches no file.
CatalogResult<void> write_catalog_snapshot_file(const IndexedCatalog& catalog,
                                                std::string_view path,
                                                std::string_view display_path);

}  // namespace korrimel::catalog
