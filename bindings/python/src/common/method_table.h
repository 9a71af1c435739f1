// A class's or the module's method table written as rows of entry points, parameter tables and
// docstrings; each record's doc is the text signature written from its parameters, which the host
// reads back as `__text_signature__`, followed by the docstring, which it shows as `__doc__`.
#pragma once

#include "common/py_ref.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/args.h"
#include "common/docstring.h"

namespace korrimel::python {

// The entry points of METH_FASTCALL | METH_KEYWORDS records and of METH_NOARGS records, for
// declaring methods defined in one file and listed in another.
using FastcallMethod = PyObject*(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                                 PyObject* kwnames);
using NoArgsMethod = PyObject*(PyObject* self, PyObject*);

// A METH_FASTCALL | METH_KEYWORDS entry point as the host stores it.
template <auto Fn>
PyCFunction fastcall() {
  return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(Fn));
}

inline constexpr int FASTCALL = METH_FASTCALL | METH_KEYWORDS;

struct Method {
  const char* name;
  PyCFunction function;
  int flags;
  std::span<const Param> params = {};
  const Doc* doc = nullptr;
};

// Whether the table's methods are bound to an instance: a class's methods other than its static
// ones show `$self` first; module functions never do.
enum class MethodOwner { Class, Module };

// "name(a, b=5, *, c=None)\n--\n\n", with `$self` first when bound.
std::string text_signature(std::string_view name, bool bound, std::span<const Param> params);

// The host's method records of a table, ending with the empty record. The host keeps pointers
// into them for the life of the process, so a table is created once (under the interpreter lock,
// when its class or module is made) and never freed.
class MethodTable {
 public:
  MethodTable(std::span<const Method> methods, MethodOwner owner);
  MethodTable(const MethodTable&) = delete;
  MethodTable& operator=(const MethodTable&) = delete;

  PyMethodDef* defs() { return defs_.data(); }

 private:
  std::vector<std::string> docs_;
  std::vector<PyMethodDef> defs_;
};

}  // namespace korrimel::python
