// How failures cross into Python: library errors become ValueError, running out of memory becomes
// MemoryError, other C++ exceptions and broken invariants become the internal-failure exception
// (derived from BaseException), and no C++ exception ever unwinds into the interpreter.
#pragma once

#include "common/py_ref.h"

#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "common/gil.h"
#include "korrimel/catalog/error.h"
#include "korrimel/core/error.h"

namespace korrimel::python {

// Sets a ValueError carrying the error's display text; returns nullptr for tail calls.
PyObject* core_error_to_value_error(const core::CoreError& error);
PyObject* catalog_error_to_value_error(const catalog::CatalogError& error);
// As catalog_error_to_value_error, but MemoryError for an out-of-memory error: for what a build
// returns, as it may lack a connection or a thread.
PyObject* raise_catalog_error(const catalog::CatalogError& error);
PyObject* raise_value_error(std::string_view message);
PyObject* raise_type_error(std::string_view message);

// The binding's internal-failure exception type, created once per process; not exported.
PyObject* internal_failure_type();
void raise_internal_failure(const char* text);

// Counts the interpreter-lock nesting of the calling thread for the length of one entry, and
// makes the thread's runtime state (core/parallel/thread_state.h) before the entry can throw. The
// count is how an entry would learn that its thread is inside a section that must not touch the
// interpreter (a negative count); no section of the binding marks one today, as work done without
// the lock (gil.h) calls no entry, so the check in guarded_call is a guard for such a section, not
// a path any call takes.
class EntryScope {
 public:
  EntryScope();
  ~EntryScope();
  EntryScope(const EntryScope&) = delete;
  EntryScope& operator=(const EntryScope&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

// Runs one entry's body. A failed allocation, a size past what a container can hold, or a thread
// or lock the system has no resources for means the process lacks memory or threads, not that an
// invariant broke: it is MemoryError, which a caller may catch and go on after. Any other C++
// exception becomes the internal-failure exception.
// A foreign exception (one with no exception_ptr) could only be the forced unwind of a thread the
// interpreter ends at finalization; call_python stops that unwind inside the call it comes from,
// and should one get here all the same, the thread is parked as call_python parks it.
template <typename Body>
PyObject* guarded_call(Body&& body) noexcept {
  EntryScope scope;
  if (!scope.ok()) {
    raise_internal_failure("interpreter lock nesting count is negative");
    return nullptr;
  }
  try {
    return body();
  } catch (const std::bad_alloc&) {
    call_python(PyErr_NoMemory);
  } catch (const std::length_error&) {
    call_python(PyErr_NoMemory);
  } catch (const std::system_error& e) {
    if (e.code() == std::errc::resource_unavailable_try_again ||
        e.code() == std::errc::not_enough_memory) {
      call_python(PyErr_NoMemory);
    } else {
      raise_internal_failure(e.what());
    }
  } catch (const std::exception& e) {
    raise_internal_failure(e.what());
  } catch (...) {
    if (!std::current_exception()) hang_thread();
    raise_internal_failure(nullptr);
  }
  return nullptr;
}

}  // namespace korrimel::python
