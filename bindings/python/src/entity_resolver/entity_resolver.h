// The EntityResolver class: the core's resolver (a MappingPipeline with optional stored priors),
// complete when created and never changed afterwards.
#pragma once

#include "common/py_ref.h"

#include <cstddef>

#include "common/args.h"
#include "common/native_class.h"
#include "korrimel/catalog/error.h"
#include "korrimel/core/pipeline/resolve_method.h"
#include "korrimel/core/pipeline/settings.h"
#include "korrimel/core/snapshot/resolver_snapshot.h"

namespace korrimel::python {

using ResolverObject = NativeObject<core::ResolverSnapshot>;
using ResolverBorrow = Borrow<core::ResolverSnapshot>;

// The class object, created once per process; null with an exception set on failure.
PyTypeObject* entity_resolver_type();
// A new object of `type` holding the built resolver, or the library's error raised as ValueError.
PyObject* wrap_entity_resolver(PyTypeObject* type,
                               catalog::CatalogResult<core::ResolverSnapshot> built);
PyObject* wrap_entity_resolver(catalog::CatalogResult<core::ResolverSnapshot> built);

// The eight keyword-only build settings, in signature order, shared by the constructor and the
// builders. `given` points at the first of the eight extracted arguments.
inline constexpr int kBuildSettingCount = 8;
#define KORRIMEL_BUILD_SETTING_PARAMS                                                    \
  Param{"max_edit_distance", false, true}, Param{"min_trigram_similarity", false, true}, \
      Param{"max_candidates", false, true}, Param{"min_raw_score", false, true},         \
      Param{"abstention_enabled", false, true},                                          \
      Param{"require_meaningful_token_evidence", false, true},                           \
      Param{"reject_numeric_mismatch", false, true}, Param {                             \
    "min_fuzzy_token_similarity", false, true                                            \
  }
bool convert_build_settings(PyObject* const* given, core::PipelineSettingsInput& out);

// The resolve family (resolver_resolve.cpp): one body, told apart by the method's name.
using ResolveMethodName = core::ResolveMethod;
using core::kResolveMethodCount;
PyCFunction resolve_method(ResolveMethodName name);

// Method bodies defined in the files beside this one.
PyObject* resolver_from_records(PyObject*, PyObject* const* args, Py_ssize_t nargs,
                                PyObject* kwnames);
PyObject* resolver_from_csv(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames);
#define KORRIMEL_FASTCALL_METHOD(name) \
  PyObject* name(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames)
KORRIMEL_FASTCALL_METHOD(resolver_save);
KORRIMEL_FASTCALL_METHOD(resolver_to_file);
#undef KORRIMEL_FASTCALL_METHOD
PyObject* resolver_from_bytes(PyObject*, PyObject* const* args, Py_ssize_t nargs,
                              PyObject* kwnames);
PyObject* resolver_load(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames);
PyObject* resolver_from_file(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames);
PyObject* resolver_to_bytes(PyObject* self, PyObject*);
PyObject* resolver_estimated_memory_bytes(PyObject* self, PyObject*);

}  // namespace korrimel::python
