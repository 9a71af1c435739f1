/*
 * Turns library and internal failures into Python exceptions set on the host, each raiser
 * returning nullptr. It also keeps the per-thread entry count that EntryScope checks. Messages are
 * decoded as UTF-8 with bad bytes replaced, so malformed bytes do not keep a message from becoming
 * a str.
 */
#include "common/errors.h"

#include <cstdlib>

#include "korrimel/core/parallel/thread_state.h"

namespace korrimel::python {
namespace {
// Counts nested entries on this thread: it starts at zero, and each EntryScope adds one for as
// long as it lives.
thread_local long lock_nesting = 0;
}

// The count is checked before this entry adds to it.
EntryScope::EntryScope() : ok_(lock_nesting >= 0) {
  core::prepare_thread_state();
  ++lock_nesting;
}
EntryScope::~EntryScope() { --lock_nesting; }

PyObject* raise_value_error(std::string_view message) {
  PyRef text =
      PyRef::steal(PyUnicode_DecodeUTF8(message.data(), Py_ssize_t(message.size()), "replace"));
  // When decoding fails, the decoder's own error stays set in place of the ValueError.
  if (text) call_python(PyErr_SetObject, PyExc_ValueError, text.get());
  return nullptr;
}

PyObject* raise_type_error(std::string_view message) {
  PyRef text =
      PyRef::steal(PyUnicode_DecodeUTF8(message.data(), Py_ssize_t(message.size()), "replace"));
  if (text) call_python(PyErr_SetObject, PyExc_TypeError, text.get());
  return nullptr;
}

PyObject* core_error_to_value_error(const core::CoreError& error) {
  return raise_value_error(core::core_error_message(error));
}

PyObject* catalog_error_to_value_error(const catalog::CatalogError& error) {
  return raise_value_error(error.message());
}

PyObject* raise_catalog_error(const catalog::CatalogError& error) {
  if (error.kind() != catalog::CatalogError::Kind::OutOfMemory) {
    return catalog_error_to_value_error(error);
  }
  call_python(PyErr_SetString, PyExc_MemoryError, error.message().c_str());
  return nullptr;
}

PyObject* internal_failure_type() {
  // Made by the first caller, which holds the interpreter lock like every caller.
  static PyObject* type = [] {
    PyObject* t = PyErr_NewExceptionWithDoc("korrimel.InternalFailure",
                                            "An internal invariant of korrimel failed.",
                                            PyExc_BaseException, nullptr);
    if (t == nullptr) {
      // Without the type there is no way to report the failure: this is fatal.
      PyErr_Print();
      std::abort();
    }
    return t;
  }();
  return type;
}

void raise_internal_failure(const char* text) {
  call_python(PyErr_SetString, internal_failure_type(),
              text != nullptr && *text != '\0' ? text : "korrimel: internal failure");
}

}  // namespace korrimel::python
