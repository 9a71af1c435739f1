/*
 * Defines the module-level `normalize` function and registers it with the module. `normalize`
 * takes one required text argument, folds it with the core fold and returns the result as a new
 * str. `FUNCTIONS` ties the function to its parameter list and documentation.
 * `add_module_functions` builds a method table from it on the first call and adds the table's
 * definitions to the module.
 */
#include "functions.h"

#include <array>

#include "common/args.h"
#include "common/errors.h"
#include "common/method_table.h"
#include "common/module_registration.h"
#include "common/shared_docs.h"
#include "korrimel/core/normalize/fold.h"

namespace korrimel::python {
namespace {

// One parameter, `text`, and it is required.
constexpr auto normalize_params = std::to_array<Param>({{"text", true}});
constexpr ParamDoc normalize_param_docs[] = {{"text", "str", "The text to fold."}};
constexpr DocItem normalize_raises[] = {ARGUMENT_TYPE_ERROR};
constexpr Doc normalize_doc{
    .summary = "Fold a text the way every comparison of the module sees it.",
    .details =
        "The fold decomposes the text, drops accents and other marks, maps letters such as "
        "'ł' and 'ß' to their plain Latin spelling, writes it in lower case, turns "
        "punctuation into spaces and joins runs of white space into one space. Two texts "
        "with the same fold are the same to a resolver's exact match.",
    .params = normalize_param_docs,
    .returns = {"str", "The folded text; empty when nothing but punctuation and spaces remain."},
    .raises = normalize_raises,
    .examples =
        ">>> import korrimel\n"
        ">>> korrimel.normalize(\"Łódź\")\n"
        "'lodz'\n"
        ">>> korrimel.normalize(\"  Café--Crème!  \")\n"
        "'cafe creme'\n",
};
PyObject* normalize(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return guarded_call([&]() -> PyObject* {
    Arguments<normalize_params> given;
    if (!given.extract("normalize()", args, nargs, kwnames)) return nullptr;
    // A value that `to_text` rejects leaves its exception set, and null is returned.
    auto text = convert(given["text"], to_text);
    if (!text) return nullptr;
    // `release` hands the new reference to the caller; if `make_str` failed, the empty reference
    // passes null through.
    return make_str(core::fold(*text)).release();
  });
}

const Method FUNCTIONS[] = {
    {"normalize", fastcall<&normalize>(), FASTCALL, normalize_params, &normalize_doc},
};

}  // namespace

bool add_module_functions(PyObject* module) {
  // Made once, under the interpreter lock, and kept: the functions point into it.
  static MethodTable& table = *new MethodTable(FUNCTIONS, MethodOwner::Module);
  // A later call reuses the table built on the first one.
  return add_functions(module, table.defs());
}

}  // namespace korrimel::python
