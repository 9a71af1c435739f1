// The module entry point. Single-phase initialisation: the module is created once per process and
// a later import (even after removal from sys.modules) gets the same object back.
#include <cstdlib>

#include "common/args.h"
#include "common/errors.h"
#include "common/module_registration.h"
#include "dataset_catalog/dataset_catalog.h"
#include "entity_resolver/entity_resolver.h"
#include "functions.h"
#include "korrimel/core/parallel/worker_pool.h"

namespace korrimel::python {
namespace {

// No per-module state; m_size 0 (not -1) makes the host call the entry point again on re-import
// instead of copying the module dict, so the cached object can be returned.
PyModuleDef module_def = {
    PyModuleDef_HEAD_INIT, "korrimel", "", 0, nullptr, nullptr, nullptr, nullptr, nullptr,
};

PyObject* the_module = nullptr;  // one reference kept for the life of the process

// The pool ignores a KORRIMEL_NUM_THREADS that sets no cap; say so once, when the module is made.
bool warn_of_ignored_thread_cap() {
  const char* cap = std::getenv("KORRIMEL_NUM_THREADS");
  if (cap == nullptr || core::parse_thread_cap(cap)) return true;
  PyRef text = PyRef::steal(PyUnicode_DecodeFSDefault(cap));
  if (!text) return false;
  // Warning runs Python code: the filters and showwarning.
  return call_python([&] {
           return PyErr_WarnFormat(PyExc_RuntimeWarning, 1,
                                   "KORRIMEL_NUM_THREADS=%R is not a positive whole number; "
                                   "korrimel uses all CPUs",
                                   text.get());
         }) == 0;
}

bool module_init(PyObject* module) {
  if (!warn_of_ignored_thread_cap()) return false;
  PyRef version = make_str(KORRIMEL_VERSION);
  if (!version || !add_to_module(module, "__version__", version.get())) return false;
  PyTypeObject* resolver_class = entity_resolver_type();
  if (resolver_class == nullptr ||
      !add_to_module(module, "EntityResolver", reinterpret_cast<PyObject*>(resolver_class)))
    return false;
  PyTypeObject* catalog_class = dataset_catalog_type();
  if (catalog_class == nullptr ||
      !add_to_module(module, "DatasetCatalog", reinterpret_cast<PyObject*>(catalog_class)))
    return false;
  return add_catalog_functions(module) && add_module_functions(module);
}

PyObject* init_module() {
  // The module's objects live once per process, so only one interpreter may hold them: the main
  // one. The host runs a sub-interpreter's first import of the module in the main interpreter
  // before this refusal, whichever imported it first.
  if (PyInterpreterState_Get() != PyInterpreterState_Main()) {
    PyErr_SetString(PyExc_ImportError, "korrimel runs in the main interpreter only");
    return nullptr;
  }
  if (the_module != nullptr) return Py_NewRef(the_module);
  PyRef module = PyRef::steal(PyModule_Create2(&module_def, 1013));
  if (!module || !module_init(module.get())) return nullptr;
  the_module = Py_NewRef(module.get());
  return module.release();
}

}  // namespace

}  // namespace korrimel::python

PyMODINIT_FUNC PyInit_korrimel(void) {
  return korrimel::python::guarded_call([] { return korrimel::python::init_module(); });
}
