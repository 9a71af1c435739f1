#include "entity_resolver/entity_resolver.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/dict_builder.h"
#include "common/errors.h"
#include "common/gil.h"
#include "korrimel/catalog/input/resolver_rows.h"
#include "korrimel/core/normalize/fold.h"

namespace korrimel::python {
namespace {

constexpr const char* kClassName = "EntityResolver";

// ---- construction ----

constexpr std::array<Param, 10> ctor_params{{
    {"values", true},
    {"aliases"},
    KORRIMEL_BUILD_SETTING_PARAMS,
}};
constexpr Signature ctor_sig{"EntityResolver.__new__()", ctor_params};

// aliases: None or a dict of str -> list of str, read in its own order.
bool convert_aliases(PyObject* o,
                     std::vector<std::pair<std::string, std::vector<std::string>>>& out) {
  if (is_absent(o)) return true;
  if (!PyDict_Check(o)) {
    raise_type_error(std::string("'") + Py_TYPE(o)->tp_name +
                     "' object cannot be converted to 'PyDict'");
    relabel_argument_error("aliases");
    return false;
  }
  // Converting a value may run Python code that changes the dict, so the pairs are read from a
  // list of their own that keeps every key and value alive.
  PyRef items = PyRef::steal(PyDict_Items(o));
  if (!items) return false;
  for (Py_ssize_t i = 0; i < PyList_GET_SIZE(items.get()); ++i) {
    PyObject* pair = PyList_GET_ITEM(items.get(), i);
    auto key_text = to_text(PyTuple_GET_ITEM(pair, 0), "aliases");
    if (!key_text) return false;
    auto list = to_text_list(PyTuple_GET_ITEM(pair, 1), "aliases");
    if (!list) return false;
    out.emplace_back(std::string(*key_text), std::move(*list));
  }
  return true;
}

PyObject* resolver_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
  return guarded_call([&]() -> PyObject* {
    PyObject* given[ctor_params.size()];
    if (!extract_tuple_dict(ctor_sig, args, kwargs, given)) return nullptr;
    auto values = to_text_list(given[0], "values");
    if (!values) return nullptr;
    std::vector<std::pair<std::string, std::vector<std::string>>> aliases;
    if (!convert_aliases(given[1], aliases)) return nullptr;
    core::PipelineSettingsInput options;
    if (!convert_build_settings(given + 2, options)) return nullptr;

    // Built without the interpreter lock: the input is converted already.
    return wrap_entity_resolver(
        type, without_interpreter_lock([&] {
          return catalog::build_resolver(
              {catalog::pair_values_with_aliases(std::move(*values), std::move(aliases)),
               std::nullopt},
              options);
        }));
  });
}

// ---- inspection ----

PyObject* resolver_len(PyObject* self, PyObject*) {
  return guarded_call([&]() -> PyObject* {
    ResolverBorrow resolver;
    if (!resolver.take(self, entity_resolver_type(), kClassName)) return nullptr;
    return PyLong_FromSize_t(resolver->pipeline.value_count());
  });
}

PyObject* resolver_is_empty(PyObject* self, PyObject*) {
  return guarded_call([&]() -> PyObject* {
    ResolverBorrow resolver;
    if (!resolver.take(self, entity_resolver_type(), kClassName)) return nullptr;
    return PyBool_FromLong(resolver->pipeline.value_count() == 0);
  });
}

Key k_query{"query"}, k_max_edit_distance{"max_edit_distance"},
    k_min_trigram_similarity{"min_trigram_similarity"}, k_max_candidates{"max_candidates"},
    k_min_raw_score{"min_raw_score"}, k_abstention{"abstention"}, k_enabled{"enabled"},
    k_require_meaningful{"require_meaningful_token_evidence"},
    k_reject_numeric{"reject_numeric_mismatch"}, k_min_fuzzy{"min_fuzzy_token_similarity"};

PyObject* resolver_config(PyObject* self, PyObject*) {
  return guarded_call([&]() -> PyObject* {
    ResolverBorrow resolver;
    if (!resolver.take(self, entity_resolver_type(), kClassName)) return nullptr;
    const core::MappingPipeline& p = resolver->pipeline;
    PyRef query = DictBuilder()
                      .set_int(k_max_edit_distance, p.query.max_edit_distance)
                      .set(k_min_trigram_similarity, p.query.min_trigram_similarity)
                      .set_int(k_max_candidates, p.query.max_candidates)
                      .finish();
    PyRef abstention =
        DictBuilder()
            .set(k_enabled, p.abstention.enabled)
            .set(k_require_meaningful, p.abstention.require_meaningful_token_evidence)
            .set(k_reject_numeric, p.abstention.reject_numeric_mismatch)
            .set(k_min_fuzzy, p.abstention.min_fuzzy_token_similarity)
            .finish();
    DictBuilder config;
    config.set(k_query, std::move(query));
    if (p.min_raw_score) {
      config.set(k_min_raw_score, *p.min_raw_score);
    } else {
      config.set_none(k_min_raw_score);
    }
    config.set(k_abstention, std::move(abstention));
    return config.finish().release();
  });
}

// ---- class object ----

constexpr int kFast = METH_FASTCALL | METH_KEYWORDS;

PyMethodDef resolver_methods[] = {
    {"from_records", fastcall<&resolver_from_records>(), kFast | METH_STATIC,
     "from_records(records, value_key=\"value\", aliases_key=\"aliases\", alias_separator=None, "
     "prior_key=None, frequency_key=None, *, max_edit_distance=None, min_trigram_similarity=None, "
     "max_candidates=None, min_raw_score=None, abstention_enabled=True, "
     "require_meaningful_token_evidence=True, reject_numeric_mismatch=True, "
     "min_fuzzy_token_similarity=None)\n--\n\n"},
    {"from_csv", fastcall<&resolver_from_csv>(), kFast | METH_STATIC,
     "from_csv(path, value_column, aliases_column=None, alias_separator=\"|\", delimiter=\",\", "
     "prior_column=None, frequency_column=None, *, has_headers=True, max_edit_distance=None, "
     "min_trigram_similarity=None, max_candidates=None, min_raw_score=None, "
     "abstention_enabled=True, require_meaningful_token_evidence=True, "
     "reject_numeric_mismatch=True, min_fuzzy_token_similarity=None)\n--\n\n"},
    {"from_bytes", fastcall<&resolver_from_bytes>(), kFast | METH_STATIC,
     "from_bytes(data)\n--\n\n"},
    {"load", fastcall<&resolver_load>(), kFast | METH_STATIC, "load(path)\n--\n\n"},
    {"from_file", fastcall<&resolver_from_file>(), kFast | METH_STATIC, "from_file(path)\n--\n\n"},
    {"to_bytes", resolver_to_bytes, METH_NOARGS, "to_bytes($self)\n--\n\n"},
    {"save", fastcall<&resolver_save>(), kFast, "save($self, path)\n--\n\n"},
    {"to_file", fastcall<&resolver_to_file>(), kFast, "to_file($self, path)\n--\n\n"},
    {"len", resolver_len, METH_NOARGS, "len($self)\n--\n\n"},
    {"is_empty", resolver_is_empty, METH_NOARGS, "is_empty($self)\n--\n\n"},
    {"estimated_memory_bytes", resolver_estimated_memory_bytes, METH_NOARGS,
     "estimated_memory_bytes($self)\n--\n\n"},
    {"config", resolver_config, METH_NOARGS, "config($self)\n--\n\n"},
    {"resolve", resolve_method(ResolveMethodName::Resolve), kFast,
     "resolve($self, query, top_n=5)\n--\n\n"},
    {"resolve_many", resolve_method(ResolveMethodName::ResolveMany), kFast,
     "resolve_many($self, queries, top_n=5)\n--\n\n"},
    {"resolve_response", resolve_method(ResolveMethodName::ResolveResponse), kFast,
     "resolve_response($self, query, top_n=5, include_explanations=False, min_raw_score=None)"
     "\n--\n\n"},
    {"resolve_many_response", resolve_method(ResolveMethodName::ResolveManyResponse), kFast,
     "resolve_many_response($self, queries, top_n=5, include_explanations=False, "
     "min_raw_score=None, priors=None, context_year=None, context_start_year=None, "
     "context_end_year=None, raw_score_margin=0.5, max_raw_score_boost=0.75)\n--\n\n"},
    {"resolve_with_priors", resolve_method(ResolveMethodName::ResolveWithPriors), kFast,
     "resolve_with_priors($self, query, priors, top_n=5, context_year=None, "
     "context_start_year=None, context_end_year=None, raw_score_margin=0.5, "
     "max_raw_score_boost=0.75, include_explanations=False, min_raw_score=None)\n--\n\n"},
    {"resolve_anchor_token", resolve_method(ResolveMethodName::ResolveAnchorToken), kFast,
     "resolve_anchor_token($self, query, top_n=5)\n--\n\n"},
    {"resolve_anchor_token_response", resolve_method(ResolveMethodName::ResolveAnchorTokenResponse),
     kFast,
     "resolve_anchor_token_response($self, query, top_n=5, priors=None, context_year=None, "
     "context_start_year=None, context_end_year=None, raw_score_margin=0.5, "
     "max_raw_score_boost=0.75)\n--\n\n"},
    {nullptr, nullptr, 0, nullptr},
};

const char* entity_resolver_class_doc() {
  return "EntityResolver(values, aliases=None, *, max_edit_distance=None, "
         "min_trigram_similarity=None, max_candidates=None, min_raw_score=None, "
         "abstention_enabled=True, require_meaningful_token_evidence=True, "
         "reject_numeric_mismatch=True, min_fuzzy_token_similarity=None)\n--\n\n";
}

}  // namespace

PyTypeObject* entity_resolver_type() {
  static PyTypeObject* type = nullptr;
  if (type != nullptr) return type;
  PyType_Slot slots[] = {
      {Py_tp_new, reinterpret_cast<void*>(&resolver_new)},
      {Py_tp_dealloc, reinterpret_cast<void*>(&native_dealloc<core::ResolverSnapshot>)},
      {Py_tp_methods, resolver_methods},
      {Py_tp_doc, const_cast<char*>(entity_resolver_class_doc())},
      {0, nullptr},
  };
  PyType_Spec type_spec = {"korrimel.EntityResolver", static_cast<int>(sizeof(ResolverObject)), 0,
                           Py_TPFLAGS_DEFAULT | Py_TPFLAGS_IMMUTABLETYPE, slots};
  type = reinterpret_cast<PyTypeObject*>(PyType_FromSpec(&type_spec));
  return type;
}

PyObject* wrap_entity_resolver(PyTypeObject* type,
                               catalog::CatalogResult<core::ResolverSnapshot> built) {
  if (!built) return catalog_error_to_value_error(built.error());
  return wrap_payload(type, std::make_unique<core::ResolverSnapshot>(std::move(*built)));
}

PyObject* wrap_entity_resolver(catalog::CatalogResult<core::ResolverSnapshot> built) {
  PyTypeObject* type = entity_resolver_type();
  if (type == nullptr) return nullptr;
  return wrap_entity_resolver(type, std::move(built));
}

bool convert_build_settings(PyObject* const* given, core::PipelineSettingsInput& out) {
  if (!is_absent(given[0])) {
    auto v = to_u32(given[0], "max_edit_distance");
    if (!v) return false;
    out.max_edit_distance = *v;
  }
  if (!is_absent(given[1])) {
    auto v = to_float(given[1], "min_trigram_similarity");
    if (!v) return false;
    out.min_trigram_similarity = *v;
  }
  if (!is_absent(given[2])) {
    auto v = to_count(given[2], "max_candidates");
    if (!v) return false;
    out.max_candidates = *v;
  }
  if (!is_absent(given[3])) {
    auto v = to_float(given[3], "min_raw_score");
    if (!v) return false;
    out.min_raw_score = *v;
  }
  const char* flag_names[] = {"abstention_enabled", "require_meaningful_token_evidence",
                              "reject_numeric_mismatch"};
  bool* flags[] = {&out.abstention_enabled, &out.require_meaningful_token_evidence,
                   &out.reject_numeric_mismatch};
  for (int i = 0; i < 3; ++i) {
    if (given[4 + i] == nullptr) continue;  // default True; None is refused by conversion
    auto v = to_flag(given[4 + i], flag_names[i]);
    if (!v) return false;
    *flags[i] = *v;
  }
  if (!is_absent(given[7])) {
    auto v = to_float(given[7], "min_fuzzy_token_similarity");
    if (!v) return false;
    out.min_fuzzy_token_similarity = *v;
  }
  return true;
}

}  // namespace korrimel::python
