// The DatasetCatalog methods that resolve texts and show the catalog as Python values, with their
// method records; the class's method table lists KORRIMEL_CATALOG_VIEW_METHODS.
#pragma once

#include "common/py_ref.h"

#include "common/native_class.h"

namespace korrimel::python {

#define KORRIMEL_FASTCALL_METHOD(name) \
  PyObject* name(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames)
KORRIMEL_FASTCALL_METHOD(catalog_resolve);
KORRIMEL_FASTCALL_METHOD(catalog_resolve_response);
KORRIMEL_FASTCALL_METHOD(catalog_resolve_many);
KORRIMEL_FASTCALL_METHOD(catalog_resolve_many_response);
KORRIMEL_FASTCALL_METHOD(catalog_field);
KORRIMEL_FASTCALL_METHOD(catalog_table);
KORRIMEL_FASTCALL_METHOD(catalog_fields);
KORRIMEL_FASTCALL_METHOD(catalog_tables);
KORRIMEL_FASTCALL_METHOD(catalog_table_fields);
KORRIMEL_FASTCALL_METHOD(catalog_eligible_fields);
KORRIMEL_FASTCALL_METHOD(catalog_to_dict);
KORRIMEL_FASTCALL_METHOD(catalog_field_values);
KORRIMEL_FASTCALL_METHOD(catalog_field_values_response);
#undef KORRIMEL_FASTCALL_METHOD
PyObject* catalog_summary(PyObject* self, PyObject*);

#define KORRIMEL_RESOLVE_TAIL                                                           \
  "top_n=5, include_explanations=False, min_raw_score=None, context_year=None, "        \
  "context_start_year=None, context_end_year=None, priors=None, raw_score_margin=0.5, " \
  "max_raw_score_boost=0.75, preferred_table=None, preferred_field=None, "              \
  "preferred_semantic_type=None, context_values=None, semantic_type=None)\n--\n\n"
#define KORRIMEL_FILTER_TAIL "resolvable=None, semantic_type=None, resolver_backed=None)\n--\n\n"

#define KORRIMEL_CATALOG_VIEW_METHODS                                                            \
  {"resolve", fastcall<&catalog_resolve>(), METH_FASTCALL | METH_KEYWORDS,                       \
   "resolve($self, text, table=None, field=None, " KORRIMEL_RESOLVE_TAIL},                       \
      {"resolve_response", fastcall<&catalog_resolve_response>(), METH_FASTCALL | METH_KEYWORDS, \
       "resolve_response($self, text, table=None, field=None, " KORRIMEL_RESOLVE_TAIL},          \
      {"resolve_many", fastcall<&catalog_resolve_many>(), METH_FASTCALL | METH_KEYWORDS,         \
       "resolve_many($self, texts, table=None, field=None, " KORRIMEL_RESOLVE_TAIL},             \
      {"resolve_many_response", fastcall<&catalog_resolve_many_response>(),                      \
       METH_FASTCALL | METH_KEYWORDS,                                                            \
       "resolve_many_response($self, texts, table=None, field=None, " KORRIMEL_RESOLVE_TAIL},    \
      {"field", fastcall<&catalog_field>(), METH_FASTCALL | METH_KEYWORDS,                       \
       "field($self, table, field, include_values=False)\n--\n\n"},                              \
      {"table", fastcall<&catalog_table>(), METH_FASTCALL | METH_KEYWORDS,                       \
       "table($self, table, include_fields=False, include_values=False)\n--\n\n"},               \
      {"fields", fastcall<&catalog_fields>(), METH_FASTCALL | METH_KEYWORDS,                     \
       "fields($self, include_values=False, " KORRIMEL_FILTER_TAIL},                             \
      {"tables", fastcall<&catalog_tables>(), METH_FASTCALL | METH_KEYWORDS,                     \
       "tables($self, include_fields=False, include_values=False, " KORRIMEL_FILTER_TAIL},       \
      {"table_fields", fastcall<&catalog_table_fields>(), METH_FASTCALL | METH_KEYWORDS,         \
       "table_fields($self, table, include_values=False, " KORRIMEL_FILTER_TAIL},                \
      {"eligible_fields", fastcall<&catalog_eligible_fields>(), METH_FASTCALL | METH_KEYWORDS,   \
       "eligible_fields($self, include_values=False)\n--\n\n"},                                  \
      {"summary", catalog_summary, METH_NOARGS, "summary($self)\n--\n\n"},                       \
      {"to_dict", fastcall<&catalog_to_dict>(), METH_FASTCALL | METH_KEYWORDS,                   \
       "to_dict($self, include_values=False)\n--\n\n"},                                          \
      {"field_values", fastcall<&catalog_field_values>(), METH_FASTCALL | METH_KEYWORDS,         \
       "field_values($self, table, field, include_aliases=False, limit=None)\n--\n\n"},          \
  {                                                                                              \
    "field_values_response", fastcall<&catalog_field_values_response>(),                         \
        METH_FASTCALL | METH_KEYWORDS,                                                           \
        "field_values_response($self, table, field, include_aliases=False, limit=None, "         \
        "include_resolver_values=False, resolver_limit=None)\n--\n\n"                            \
  }

}  // namespace korrimel::python
