// Loosely typed Python input to texts and alias lists (record cells, aliases, context values).
#pragma once

#include "common/py_ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::python {

// None fails with ValueError "value must not be None", bytes, bytearray and memoryview with
// ValueError "{type} is not text; decode it to str first"; a str (subclasses too) gives its own
// characters; anything else goes through str(). Python's own errors pass unchanged.
std::optional<std::string> value_to_string(PyObject* value);

// None gives no aliases; a str is split with the separator; any other iterable gives its items
// through value_to_string, unsplit and untrimmed.
std::optional<std::vector<std::string>> parse_record_aliases(PyObject* value,
                                                             std::string_view separator);

// "TypeName: message" of the pending exception, which is cleared; for wrapped messages.
std::string take_exception_summary();

}  // namespace korrimel::python
