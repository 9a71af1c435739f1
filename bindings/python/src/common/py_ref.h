// RAII holders for CPython references. Every new reference the binding creates lives in a PyRef
// until it is handed to the interpreter with release(), so no error path leaks one. Letting go of
// a reference can run a finalizer, Python code: it goes through call_python.
#pragma once

#include "common/call_python.h"

#include <utility>

namespace korrimel::python {

class PyRef {
 public:
  PyRef() = default;
  // Takes ownership of a new reference (may be null).
  static PyRef steal(PyObject* o) { return PyRef(o); }
  // Adds a reference to a borrowed object.
  static PyRef borrow(PyObject* o) {
    Py_XINCREF(o);
    return PyRef(o);
  }
  PyRef(const PyRef&) = delete;
  PyRef& operator=(const PyRef&) = delete;
  PyRef(PyRef&& other) noexcept : obj_(std::exchange(other.obj_, nullptr)) {}
  PyRef& operator=(PyRef&& other) noexcept {
    if (this != &other) let_go(std::exchange(obj_, std::exchange(other.obj_, nullptr)));
    return *this;
  }
  ~PyRef() { let_go(obj_); }

  PyObject* get() const { return obj_; }
  PyObject* release() { return std::exchange(obj_, nullptr); }
  explicit operator bool() const { return obj_ != nullptr; }

 private:
  explicit PyRef(PyObject* o) : obj_(o) {}
  static void let_go(PyObject* o) {
    if (o != nullptr) call_python([o] { Py_DECREF(o); });
  }
  PyObject* obj_ = nullptr;
};

}  // namespace korrimel::python
