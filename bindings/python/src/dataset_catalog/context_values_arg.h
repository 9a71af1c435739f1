// The `context_values` argument of the catalog resolve methods: an iterable of dicts (catalog
// candidate dicts or context dicts) and (table, field, value[, semantic_type]) tuples. Each item
// is read into a ContextItem and handed at once to `accept`, so that a later item is not read
// when an earlier one is refused.
#pragma once

#include "common/py_ref.h"

#include <cstdint>
#include <functional>

#include "korrimel/catalog/resolve/resolve_context.h"

namespace korrimel::python {

// `accept` gets each item with its 0-based index and returns an error to stop with (raised as
// ValueError), or success to go on. Python's own errors of iteration and lookups pass
// unchanged; false with the exception set on any failure.
bool read_context_values(
    PyObject* context_values,
    const std::function<catalog::CatalogResult<void>(std::uint64_t, catalog::ContextItem)>& accept);

}  // namespace korrimel::python
