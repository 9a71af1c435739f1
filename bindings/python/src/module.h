// Module registration helpers shared by the files that add classes and functions.
#pragma once

#include "common/py_ref.h"

namespace korrimel::python {

// Sets module.name = value and appends name to __all__ (created by the first add).
bool add_to_module(PyObject* module, const char* name, PyObject* value);

// Adds one module-level function object built from a static method record under its own name.
bool add_function(PyObject* module, PyMethodDef* def);

}  // namespace korrimel::python
