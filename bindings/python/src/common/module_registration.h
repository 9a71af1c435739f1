// Module registration helpers shared by the files that add classes and functions.
#pragma once

#include "common/py_ref.h"

namespace korrimel::python {

// Sets module.name = value and appends name to __all__ (created by the first add).
bool add_to_module(PyObject* module, const char* name, PyObject* value);

// Adds a module-level function object for every record of `defs` (ended by the empty record), in
// order, each under its own name. The records must outlive the module.
bool add_functions(PyObject* module, PyMethodDef* defs);

}  // namespace korrimel::python
