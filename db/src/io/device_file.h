// Devices are never read as files. /dev/zero and /dev/urandom never end and a terminal waits for
// typing, so a reader that takes a file to its end would fill memory or hang on one; no snapshot
// or CSV file lives on a device. Regular files, pipes and sockets are read (a pipe ends when its
// writer closes it).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korrimel::catalog {

inline constexpr std::string_view DEVICE_FILE_TEXT = "is a device, not a regular file or pipe";

// The reader's failure text for an open file that is a character or block device; nullopt for
// any other file, and when the system cannot tell (the read that follows reports that).
std::optional<std::string> refuse_device_file(int fd);

}  // namespace korrimel::catalog
