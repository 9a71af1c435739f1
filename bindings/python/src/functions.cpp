#include "functions.h"

#include <array>

#include "common/args.h"
#include "common/errors.h"
#include "common/method_table.h"
#include "common/module_registration.h"
#include "korrimel/core/normalize/fold.h"

namespace korrimel::python {
namespace {

constexpr std::array<Param, 1> normalize_params{{{"text", true}}};
constexpr Signature normalize_sig{"normalize()", normalize_params};

PyObject* normalize(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return guarded_call([&]() -> PyObject* {
    PyObject* given[1];
    if (!extract_fastcall(normalize_sig, args, nargs, kwnames, given)) return nullptr;
    auto text = to_text(given[0], "text");
    if (!text) return nullptr;
    return make_str(core::fold(*text)).release();
  });
}

const Method FUNCTIONS[] = {
    {"normalize", fastcall<&normalize>(), FASTCALL, normalize_params},
};

}  // namespace

bool add_module_functions(PyObject* module) {
  // Made once, under the interpreter lock, and kept: the functions point into it.
  static MethodTable& table = *new MethodTable(FUNCTIONS, MethodOwner::Module);
  return add_functions(module, table.defs());
}

}  // namespace korrimel::python
