// Catalog snapshot files: the dataset catalog snapshot read from or written to a path given as
// the caller's file-system bytes. Writing replaces the target only once the new bytes are safely
// on disk. Errors are the complete texts callers raise: "failed to {read|write} resolver snapshot
// '{path}': {os text}" for the file, the catalog error's text for the bytes.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "korrimel/catalog/models/indexed_catalog.h"

namespace korrimel::catalog {

// `display_path` is the path as text, shown in messages only.
std::expected<IndexedCatalog, std::string> read_catalog_snapshot_file(
    std::string_view path, std::string_view display_path);

// Encodes first: an encoding failure touches no file.
std::expected<void, std::string> write_catalog_snapshot_file(const IndexedCatalog& catalog,
                                                             std::string_view path,
                                                             std::string_view display_path);

}  // namespace korrimel::catalog
