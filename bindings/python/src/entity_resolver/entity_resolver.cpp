/*
 * Defines the EntityResolver Python class over a core ResolverSnapshot. The constructor converts
 * values, aliases and the eight build settings, in that order. It then builds the resolver without
 * the interpreter lock through interruptible_build and hands the result to wrap_resolver_build.
 * The inspection methods borrow the object's snapshot and read its pipeline's value count and
 * settings. The class object is made once from a spec whose method table also lists the builders,
 * snapshot methods and resolve family from the files beside it. convert_build_settings is shared
 * with the builders, which read the same eight keyword settings.
 */
#include "entity_resolver/entity_resolver.h"

#include <array>
#include <memory>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "common/dict_builder.h"
#include "common/errors.h"
#include "common/interruptible.h"
#include "common/snapshot_methods.h"
#include "entity_resolver/resolver_docs.h"
#include "korrimel/catalog/input/resolver_rows.h"
#include "korrimel/core/normalize/fold.h"

namespace korrimel::python {
namespace {

constexpr const char* CLASS_NAME = "EntityResolver";

// ---- construction ----

constexpr auto ctor_params =
    join_params(std::array{Param{"values", true}, defaulted("aliases")}, BUILD_SETTING_PARAMS);

// aliases: None or a dict of str -> list of str, read in its own order.
bool convert_aliases(PyObject* o,
                     std::vector<std::pair<std::string, std::vector<std::string>>>& out) {
  // None or an omitted argument leaves out empty and succeeds.
  if (is_absent(o)) return true;
  // Any other non-dict object is refused with an error naming "dict" and the "aliases" argument.
  if (!PyDict_Check(o)) {
    raise_not_convertible(o, "dict", "aliases");
    return false;
  }
  // Converting a value may run Python code that changes the dict, so the pairs are read from a
  // list of their own that keeps every key and value alive.
  PyRef items = PyRef::steal(PyDict_Items(o));
  if (!items) return false;
  // Each item of the list PyDict_Items returns is a (key, value) tuple, so its two slots are read
  // without checks.
  for (Py_ssize_t i = 0; i < PyList_GET_SIZE(items.get()); ++i) {
    PyObject* pair = PyList_GET_ITEM(items.get(), i);
    // Keys and alias lists both report under "aliases". The first failure returns false and leaves
    // out holding the pairs read before it.
    auto key_text = to_text(PyTuple_GET_ITEM(pair, 0), "aliases");
    if (!key_text) return false;
    auto list = to_text_list(PyTuple_GET_ITEM(pair, 1), "aliases");
    if (!list) return false;
    // The pairs are appended in the dict's own order, so {"A": ["a1"], "B": []} gives two pairs, A
    // first.
    out.emplace_back(std::string(*key_text), std::move(*list));
  }
  return true;
}

// Converts values, then aliases, then the settings; the first failing conversion returns null with
// its exception set. Only then is the resolver built.
PyObject* resolver_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
  return guarded_call([&]() -> PyObject* {
    Arguments<ctor_params> given;
    if (!given.extract("EntityResolver.__new__()", args, kwargs)) return nullptr;
    auto values = convert(given["values"], to_text_list);
    if (!values) return nullptr;
    std::vector<std::pair<std::string, std::vector<std::string>>> aliases;
    if (!convert_aliases(given["aliases"].object, aliases)) return nullptr;
    core::PipelineSettingsInput options;
    // given.part selects the eight arguments named by BUILD_SETTING_PARAMS, which is the shape
    // convert_build_settings reads.
    if (!convert_build_settings(given.part<BUILD_SETTING_PARAMS>(), options)) return nullptr;

    // Built without the interpreter lock, where a signal handler can stop it: the input is
    // converted already.
    return wrap_resolver_build(
        type, interruptible_build([&](std::stop_token stop) {
          // Values and aliases are moved into their pairing, and the second field of the input is
          // left as nullopt. The stop token is passed on so that a signal handler can end the
          // build.
          return catalog::build_resolver(
              {catalog::pair_values_with_aliases(std::move(*values), std::move(aliases)),
               std::nullopt},
              options, std::move(stop));
        }));
  });
}

// ---- inspection ----

PyObject* resolver_len(PyObject* self, PyObject*) {
  return guarded_call([&]() -> PyObject* {
    ResolverBorrow resolver;
    if (!resolver.take(self, entity_resolver_type(), CLASS_NAME)) return nullptr;
    // len reports the pipeline's value count.
    return PyLong_FromSize_t(resolver->pipeline.value_count());
  });
}

PyObject* resolver_is_empty(PyObject* self, PyObject*) {
  return guarded_call([&]() -> PyObject* {
    ResolverBorrow resolver;
    if (!resolver.take(self, entity_resolver_type(), CLASS_NAME)) return nullptr;
    // is_empty derives from the same count that len reports, so it is True exactly when len() is
    // 0.
    return PyBool_FromLong(resolver->pipeline.value_count() == 0);
  });
}

// The dict keys config() writes, defined once at namespace scope and reused by every call.
Key k_query{"query"}, k_max_edit_distance{"max_edit_distance"},
    k_min_trigram_similarity{"min_trigram_similarity"}, k_max_candidates{"max_candidates"},
    k_min_raw_score{"min_raw_score"}, k_abstention{"abstention"}, k_enabled{"enabled"},
    k_require_meaningful{"require_meaningful_token_evidence"},
    k_reject_numeric{"reject_numeric_mismatch"}, k_min_fuzzy{"min_fuzzy_token_similarity"};

PyObject* resolver_config(PyObject* self, PyObject*) {
  return guarded_call([&]() -> PyObject* {
    ResolverBorrow resolver;
    if (!resolver.take(self, entity_resolver_type(), CLASS_NAME)) return nullptr;
    // The settings are copied once, and every value below is read from that copy.
    const core::PipelineSettings p = resolver->pipeline.settings();
    // The 'query' sub-dict holds the three query parameters. The two counts go through set_int and
    // the similarity goes through set.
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
    // min_raw_score is optional: when unset the key is still present, with None as its value.
    if (p.min_raw_score) {
      config.set(k_min_raw_score, *p.min_raw_score);
    } else {
      config.set_none(k_min_raw_score);
    }
    config.set(k_abstention, std::move(abstention));
    // release hands the finished dict's reference to the caller.
    return config.finish().release();
  });
}

// ---- class object ----

constexpr int STATIC = FASTCALL | METH_STATIC;

namespace docs = resolver_docs;

// The class's one method table. from_file reuses the LOAD doc, and save and to_file share
// SNAPSHOT_SAVE. The builders and snapshot readers carry STATIC, so they are called on the class.
// Each entry's parameter list is what its signature is written from.
const Method METHODS[] = {
    {"from_records", fastcall<&resolver_from_records>(), STATIC, FROM_RECORDS_PARAMS,
     &docs::FROM_RECORDS},
    {"from_csv", fastcall<&resolver_from_csv>(), STATIC, FROM_CSV_PARAMS, &docs::FROM_CSV},
    {"from_bytes", fastcall<&resolver_from_bytes>(), STATIC, SNAPSHOT_DATA_PARAMS,
     &docs::FROM_BYTES},
    {"load", fastcall<&resolver_load>(), STATIC, SNAPSHOT_PATH_PARAMS, &docs::LOAD},
    {"from_file", fastcall<&resolver_from_file>(), STATIC, SNAPSHOT_PATH_PARAMS, &docs::LOAD},
    {"to_bytes", resolver_to_bytes, METH_NOARGS, {}, &docs::TO_BYTES},
    {"save", fastcall<&resolver_save>(), FASTCALL, SNAPSHOT_PATH_PARAMS, &SNAPSHOT_SAVE},
    {"to_file", fastcall<&resolver_to_file>(), FASTCALL, SNAPSHOT_PATH_PARAMS, &SNAPSHOT_SAVE},
    {"len", resolver_len, METH_NOARGS, {}, &docs::LEN},
    {"is_empty", resolver_is_empty, METH_NOARGS, {}, &docs::IS_EMPTY},
    {"estimated_memory_bytes",
     resolver_estimated_memory_bytes,
     METH_NOARGS,
     {},
     &docs::ESTIMATED_MEMORY_BYTES},
    {"config", resolver_config, METH_NOARGS, {}, &docs::CONFIG},
    {"resolve", fastcall<&resolver_resolve>(), FASTCALL, RESOLVE_PARAMS, &docs::RESOLVE},
    {"resolve_many", fastcall<&resolver_resolve_many>(), FASTCALL, RESOLVE_MANY_PARAMS,
     &docs::RESOLVE_MANY},
    {"resolve_response", fastcall<&resolver_resolve_response>(), FASTCALL, RESOLVE_RESPONSE_PARAMS,
     &docs::RESOLVE_RESPONSE},
    {"resolve_many_response", fastcall<&resolver_resolve_many_response>(), FASTCALL,
     RESOLVE_MANY_RESPONSE_PARAMS, &docs::RESOLVE_MANY_RESPONSE},
    {"resolve_with_priors", fastcall<&resolver_resolve_with_priors>(), FASTCALL,
     RESOLVE_WITH_PRIORS_PARAMS, &docs::RESOLVE_WITH_PRIORS},
    {"resolve_anchor_token", fastcall<&resolver_resolve_anchor_token>(), FASTCALL,
     RESOLVE_ANCHOR_TOKEN_PARAMS, &docs::RESOLVE_ANCHOR_TOKEN},
    {"resolve_anchor_token_response", fastcall<&resolver_resolve_anchor_token_response>(), FASTCALL,
     RESOLVE_ANCHOR_TOKEN_RESPONSE_PARAMS, &docs::RESOLVE_ANCHOR_TOKEN_RESPONSE},
};

}  // namespace

// The result is cached in a function-local static. If PyType_FromSpec fails it returns null with
// an exception set, the cache stays null, and the next call tries again.
PyTypeObject* entity_resolver_type() {
  // Made once; callers hold the interpreter lock, which keeps two threads from both making it.
  static PyTypeObject* type = nullptr;
  if (type != nullptr) return type;
  // Made once, under the interpreter lock, and kept: the class points into it. The host copies
  // the class doc.
  static MethodTable& methods = *new MethodTable(METHODS, MethodOwner::Class);
  // The class doc is the constructor's text signature followed by the rendered CLASS doc. Only its
  // c_str goes into the slot, which the host copies.
  const std::string doc =
      text_signature("EntityResolver", false, ctor_params) + render_doc(docs::CLASS, ctor_params);
  PyType_Slot slots[] = {
      {Py_tp_new, reinterpret_cast<void*>(&resolver_new)},
      {Py_tp_dealloc, reinterpret_cast<void*>(&native_dealloc<core::ResolverSnapshot>)},
      {Py_tp_methods, methods.defs()},
      {Py_tp_doc, const_cast<char*>(doc.c_str())},
      {0, nullptr},
  };
  // The instance size is that of ResolverObject, which holds the snapshot. The dealloc slot frees
  // a core::ResolverSnapshot, the same type wrap_entity_resolver allocates.
  PyType_Spec type_spec = {"korrimel.EntityResolver", static_cast<int>(sizeof(ResolverObject)), 0,
                           Py_TPFLAGS_DEFAULT | Py_TPFLAGS_IMMUTABLETYPE, slots};
  type = reinterpret_cast<PyTypeObject*>(PyType_FromSpec(&type_spec));
  return type;
}

PyObject* wrap_entity_resolver(PyTypeObject* type,
                               catalog::CatalogResult<core::ResolverSnapshot> built) {
  if (!built) return catalog_error_to_value_error(built.error());
  // On success the snapshot is moved into a heap allocation whose ownership passes to the new
  // object.
  return wrap_payload(type, std::make_unique<core::ResolverSnapshot>(std::move(*built)));
}

// A nullopt build was interrupted and its handler's exception is already set, so null is returned
// without raising another error.
PyObject* wrap_resolver_build(PyTypeObject* type, InterruptibleResolverBuild built) {
  if (!built) return nullptr;
  return wrap_entity_resolver(type, std::move(*built));
}

// These overloads fetch the class themselves; if it cannot be made, its exception propagates as
// null.
PyObject* wrap_entity_resolver(catalog::CatalogResult<core::ResolverSnapshot> built) {
  PyTypeObject* type = entity_resolver_type();
  if (type == nullptr) return nullptr;
  return wrap_entity_resolver(type, std::move(built));
}

PyObject* wrap_resolver_build(InterruptibleResolverBuild built) {
  if (!built) return nullptr;
  return wrap_entity_resolver(std::move(*built));
}

// The && chain stops at the first failing conversion. read_unless_none fills an optional field
// only when the argument is given and not None. read_or_default leaves a flag at its default when
// the argument is omitted.
bool convert_build_settings(const Arguments<BUILD_SETTING_PARAMS>& given,
                            core::PipelineSettingsInput& out) {
  // The flags default to True; None is refused by their conversion.
  return read_unless_none(given["max_edit_distance"], out.max_edit_distance, to_u32) &&
         read_unless_none(given["min_trigram_similarity"], out.min_trigram_similarity, to_float) &&
         read_unless_none(given["max_candidates"], out.max_candidates, to_count) &&
         read_unless_none(given["min_raw_score"], out.min_raw_score, to_float) &&
         read_or_default(given["abstention_enabled"], out.abstention_enabled, to_flag) &&
         read_or_default(given["require_meaningful_token_evidence"],
                         out.require_meaningful_token_evidence, to_flag) &&
         read_or_default(given["reject_numeric_mismatch"], out.reject_numeric_mismatch, to_flag) &&
         read_unless_none(given["min_fuzzy_token_similarity"], out.min_fuzzy_token_similarity,
                          to_float);
}

}  // namespace korrimel::python
