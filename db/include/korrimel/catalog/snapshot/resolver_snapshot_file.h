// Resolver snapshot files: a stand-alone resolver read from or written to a path given as the
// caller's file-system bytes, in the core's resolver snapshot form. Writing replaces the target
// only once the new bytes are safely on disk. A file failure is snapshot_file_error's
// InvalidArgument error; bytes that do not decode are an InvalidArgument error with the core
// error's own text.
#pragma once

#include <stop_token>
#include <string_view>

#include "korrimel/catalog/error.h"
#include "korrimel/core/snapshot/resolver_snapshot.h"

namespace korrimel::catalog {

// `display_path` is the path as text, shown in messages only. Once `stop` is requested the read
// ends with a Stopped error within 64 KiB of the file or as core::decode_resolver_snapshot ends.
CatalogResult<core::ResolverSnapshot> read_resolver_snapshot_file(std::string_view path,
                                                                  std::string_view display_path,
                                                                  const std::stop_token& stop = {});

// Encodes first: an encoding failure touches no file. The resolver is only read.
CatalogResult<void> write_resolver_snapshot_file(const core::ResolverSnapshot& resolver,
                                                 std::string_view path,
                                                 std::string_view display_path);

}  // namespace korrimel::catalog
