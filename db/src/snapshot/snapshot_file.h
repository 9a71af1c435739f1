// Whole-file reads and writes of snapshot files. Errors are Io, the operating system's text with
// " (os error N)"; a path holding a NUL byte is refused before the system is asked, and a device
// (/dev/zero, a terminal) once it is open, since it never ends.
#pragma once

#include <stop_token>
#include <string>
#include <string_view>

#include "korrimel/catalog/error.h"

namespace korrimel::catalog {

// Once `stop` is requested the read ends with a Stopped error within 64 KiB.
CatalogResult<std::string> read_whole_file(std::string_view path, const std::stop_token& stop = {});

// Never destroys a good file: the bytes go to a temporary file in the target's directory, which
// is flushed and then renamed over the target; on failure the temporary file is removed and the
// target is untouched. A symlinked target is replaced where the link points; an existing pipe or
// device is written into instead, as it is no file to replace.
CatalogResult<void> write_file_atomically(std::string_view path, std::string_view bytes);

// "failed to {verb} resolver snapshot '{path}': {os text}" as an InvalidArgument error, shared by
// both kinds of snapshot; `failure` is what read_whole_file or write_file_atomically returned. A
// stopped read stays a Stopped error.
CatalogError snapshot_file_error(std::string_view verb, std::string_view display_path,
                                 const CatalogError& failure);

}  // namespace korrimel::catalog
