// Building result dicts with interned key strings made once per process. Every value handed in is
// a new reference that the builder consumes, on success and on failure alike.
#pragma once

#include "common/py_ref.h"

#include <cstdint>
#include <string_view>

namespace korrimel::python {

// A key string made on first use. Every caller holds the interpreter lock, and that lock is what
// keeps two threads from making one key twice; a Key shared across calls needs nothing more.
class Key {
 public:
  explicit constexpr Key(const char* text) : text_(text) {}
  // Borrowed; null with an exception set when the host cannot make the string.
  PyObject* get() {
    if (object_ == nullptr) object_ = PyUnicode_InternFromString(text_);
    return object_;
  }

 private:
  const char* text_;
  PyObject* object_ = nullptr;  // kept for the life of the process
};

class DictBuilder {
 public:
  DictBuilder() : dict_(PyRef::steal(PyDict_New())) { ok_ = bool(dict_); }
  // Sized for `expected_keys` up front, for dicts with many keys.
  explicit DictBuilder(Py_ssize_t expected_keys)
      : dict_(PyRef::steal(_PyDict_NewPresized(expected_keys))) {
    ok_ = bool(dict_);
  }

  DictBuilder& set(Key& key, PyRef value) {
    if (!ok_) return *this;
    PyObject* k = key.get();
    if (k == nullptr || !value || PyDict_SetItem(dict_.get(), k, value.get()) < 0) ok_ = false;
    return *this;
  }
  DictBuilder& set(Key& key, double v) { return set(key, PyRef::steal(PyFloat_FromDouble(v))); }
  DictBuilder& set(Key& key, bool v) { return set(key, PyRef::borrow(v ? Py_True : Py_False)); }
  DictBuilder& set_int(Key& key, std::uint64_t v) {
    return set(key, PyRef::steal(PyLong_FromUnsignedLongLong(v)));
  }
  DictBuilder& set_str(Key& key, std::string_view v);
  DictBuilder& set_none(Key& key) { return set(key, PyRef::borrow(Py_None)); }

  // The dict, or null with the host's error set.
  PyRef finish() { return ok_ ? std::move(dict_) : PyRef(); }

 private:
  PyRef dict_;
  bool ok_ = false;
};

}  // namespace korrimel::python
