// The `priors` argument of the resolution methods: an iterable of dicts or tuples.
#pragma once

#include "common/py_ref.h"

#include <optional>
#include <vector>

#include "korrimel/core/pipeline/request.h"

namespace korrimel::python {

// Each item is tried as (value, score, from, to), then (value, score), then a dict. Errors are
// ValueError texts of their own or Python's conversion errors of a dict's values.
std::optional<std::vector<core::ValuePrior>> parse_priors(PyObject* priors);

}  // namespace korrimel::python
