/*
 * Sets attributes on a module and keeps its `__all__` list in step with them. `add_functions`
 * turns each method record into a function object and registers it through `add_to_module`.
 */
#include "common/module_registration.h"

#include "common/args.h"

namespace korrimel::python {

bool add_to_module(PyObject* module, const char* name, PyObject* value) {
  PyObject* all = nullptr;
  if (PyObject_GetOptionalAttrString(module, "__all__", &all) < 0) return false;
  PyRef all_ref = PyRef::steal(all);
  // The lookup succeeded but the module has no `__all__` yet, so an empty list is attached before
  // the first name is appended to it.
  if (!all_ref) {
    all_ref = PyRef::steal(PyList_New(0));
    if (!all_ref || PyModule_AddObjectRef(module, "__all__", all_ref.get()) < 0) return false;
  }
  PyRef key = make_str(name);
  if (!key || PyList_Append(all_ref.get(), key.get()) < 0) return false;
  return PyModule_AddObjectRef(module, name, value) == 0;
}

bool add_functions(PyObject* module, PyMethodDef* defs) {
  PyRef module_name = make_str("korrimel");
  if (!module_name) return false;
  for (PyMethodDef* def = defs; def->ml_name != nullptr; ++def) {
    // Each function is bound to the module as its self, with "korrimel" as its `__module__`, and
    // it keeps a pointer to its record.
    PyRef function = PyRef::steal(PyCFunction_NewEx(def, module, module_name.get()));
    if (!function || !add_to_module(module, def->ml_name, function.get())) return false;
  }
  return true;
}

}  // namespace korrimel::python
