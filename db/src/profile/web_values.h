// Reduction of a cell that holds an e-mail address, a web address or a bare host name to its
// lower-case domain. Both functions read the text in place and allocate only short working
// copies and their result.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korrimel::catalog {

// The domain of an e-mail address (after the last '@'), of a web address with a scheme or a
// leading "www." (port, path, query and fragment dropped), or of a bare host name; nothing when
// the text is none of these or holds more than one word.
std::optional<std::string> domain_of_web_value(std::string_view text);

// Validates and normalizes one host name: lower-cased, leading "www." labels and trailing dots
// removed, at least two labels of 1 to 63 letters, digits and inner '-', a last label of 2 to 24
// letters, and not a dotted IPv4 address.
std::optional<std::string> host_of_url(std::string_view text);

}  // namespace korrimel::catalog
