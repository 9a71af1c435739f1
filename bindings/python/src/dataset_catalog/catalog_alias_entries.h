// The `aliases` argument of the catalog builders: an iterable of dicts, each naming a table, a
// column, a canonical value and its other names, optionally for a span of years.
#pragma once

#include "common/py_ref.h"

#include <optional>
#include <vector>

#include "korrimel/catalog/models/records.h"

namespace korrimel::python {

// Absent or None gives no entries. The first bad item ends the parse with ValueError; errors
// raised by the caller's own iteration or lookups pass unchanged.
std::optional<std::vector<catalog::CatalogAliasEntry>> parse_catalog_alias_entries(
    PyObject* aliases);

}  // namespace korrimel::python
