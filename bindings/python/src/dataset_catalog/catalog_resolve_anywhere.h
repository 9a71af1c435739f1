// The resolve_anywhere family of DatasetCatalog, with its method records; the class's method
// table lists KORRIMEL_CATALOG_ANYWHERE_METHODS.
#pragma once

#include "common/native_class.h"
#include "common/py_ref.h"

namespace korrimel::python {

// Declares each of the four resolve_anywhere functions with the fastcall signature CPython passes
// to a METH_FASTCALL | METH_KEYWORDS method. The macro is undefined right after, so its name does
// not leak to the files that include this one.
#define KORRIMEL_FASTCALL_METHOD(name) \
  PyObject* name(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames)
KORRIMEL_FASTCALL_METHOD(catalog_resolve_anywhere);
KORRIMEL_FASTCALL_METHOD(catalog_resolve_anywhere_response);
KORRIMEL_FASTCALL_METHOD(catalog_resolve_anywhere_many);
KORRIMEL_FASTCALL_METHOD(catalog_resolve_anywhere_many_response);
#undef KORRIMEL_FASTCALL_METHOD

// The signature text shared by all four methods. Its parameters follow the order of
// AnywhereFamily::FIRST and then CATALOG_SHARED_PARAMS. The defaults are written out here by hand,
// so a change to either list or to a default must be copied here. The closing "\n--\n\n" is how
// CPython separates a text signature from the docstring.
#define KORRIMEL_ANYWHERE_TAIL                                                              \
  "top_n=10, table=None, field=None, max_span_tokens=6, include_explanations=False, "       \
  "min_raw_score=None, context_year=None, context_start_year=None, context_end_year=None, " \
  "priors=None, raw_score_margin=0.5, max_raw_score_boost=0.75, preferred_table=None, "     \
  "preferred_field=None, preferred_semantic_type=None, context_values=None, "               \
  "semantic_type=None)\n--\n\n"

// The four method-table entries, which differ only in name, function and whether the first
// parameter is "text" or "texts". The macro is spliced into the class's method-table initializer,
// so each entry supplies its own braces.
#define KORRIMEL_CATALOG_ANYWHERE_METHODS                                                    \
  {"resolve_anywhere", fastcall<&catalog_resolve_anywhere>(), METH_FASTCALL | METH_KEYWORDS, \
   "resolve_anywhere($self, text, " KORRIMEL_ANYWHERE_TAIL},                                 \
      {"resolve_anywhere_response", fastcall<&catalog_resolve_anywhere_response>(),          \
       METH_FASTCALL | METH_KEYWORDS,                                                        \
       "resolve_anywhere_response($self, text, " KORRIMEL_ANYWHERE_TAIL},                    \
      {"resolve_anywhere_many", fastcall<&catalog_resolve_anywhere_many>(),                  \
       METH_FASTCALL | METH_KEYWORDS,                                                        \
       "resolve_anywhere_many($self, texts, " KORRIMEL_ANYWHERE_TAIL},                       \
  {                                                                                          \
    "resolve_anywhere_many_response", fastcall<&catalog_resolve_anywhere_many_response>(),   \
        METH_FASTCALL | METH_KEYWORDS,                                                       \
        "resolve_anywhere_many_response($self, texts, " KORRIMEL_ANYWHERE_TAIL               \
  }

}  // namespace korrimel::python
