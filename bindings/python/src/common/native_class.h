// Class objects that own a native payload. Instances are created complete (the payload is moved
// in at allocation) and never change; each running method call holds a shared borrow, counted
// atomically, and a strong reference to the object for the length of the call.
#pragma once

#include "common/py_ref.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

#include "common/errors.h"

namespace korrimel::python {

template <typename Payload>
struct NativeObject {
  PyObject_HEAD std::atomic<std::uint64_t> borrows;
  Payload* payload;  // owned; freed with the object
};

template <typename Payload>
void native_dealloc(PyObject* self) {
  auto* object = reinterpret_cast<NativeObject<Payload>*>(self);
  // The borrow count is read here only: a running call also holds a strong reference, so an
  // object freed while borrowed means a reference count went wrong, and the payload would be freed
  // under that call. Stopping the process is better than that.
  if (object->borrows.load(std::memory_order_acquire) != 0)
    Py_FatalError("korrimel: an object was freed while a method call borrowed it");
  delete object->payload;
  object->payload = nullptr;
  PyTypeObject* type = Py_TYPE(self);
  type->tp_free(self);
  Py_DECREF(type);  // heap types are referenced by their instances
}

// Allocates an instance of `type` and moves the payload in; on failure the payload is dropped
// and the host's error is left set.
template <typename Payload>
PyObject* wrap_payload(PyTypeObject* type, std::unique_ptr<Payload> payload) {
  PyObject* self = PyBaseObject_Type.tp_alloc(type, 0);
  if (self == nullptr) return nullptr;
  auto* object = reinterpret_cast<NativeObject<Payload>*>(self);
  new (&object->borrows) std::atomic<std::uint64_t>(0);
  object->payload = payload.release();
  return self;
}

// The shared borrow of one method call.
template <typename Payload>
class Borrow {
 public:
  Borrow() = default;
  Borrow(const Borrow&) = delete;
  Borrow& operator=(const Borrow&) = delete;
  ~Borrow() {
    if (object_ != nullptr) {
      object_->borrows.fetch_sub(1, std::memory_order_acq_rel);
      Py_DECREF(reinterpret_cast<PyObject*>(object_));
    }
  }

  // False with TypeError set when self is not an instance of type.
  bool take(PyObject* self, PyTypeObject* type, const char* class_name) {
    if (self == nullptr || !PyObject_TypeCheck(self, type)) {
      raise_type_error(std::string("expected an instance of ") + class_name);
      return false;
    }
    object_ = reinterpret_cast<NativeObject<Payload>*>(Py_NewRef(self));
    object_->borrows.fetch_add(1, std::memory_order_acq_rel);
    return true;
  }

  const Payload& operator*() const { return *object_->payload; }
  const Payload* operator->() const { return object_->payload; }

 private:
  NativeObject<Payload>* object_ = nullptr;
};

}  // namespace korrimel::python
