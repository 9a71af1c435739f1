// The module-level functions.
#pragma once

#include "common/py_ref.h"

namespace korrimel::python {

// Adds the module functions in their registration order.
bool add_module_functions(PyObject* module);

}  // namespace korrimel::python
