// The resolve family of DatasetCatalog: `resolve`, `resolve_response`, `resolve_many` and
// `resolve_many_response`. The body is CatalogResolveBody: it converts every argument, has the
// library run the call's checks once in their fixed order (minimum raw score, priors, target, type
// filter, preferred target, context values), then resolves each text and converts its candidates.
#include <array>

#include "dataset_catalog/catalog_methods.h"
#include "dataset_catalog/catalog_resolve_call.h"

namespace korrimel::python {
namespace {

struct ResolveFamily {
  static constexpr std::array FIRST{defaulted("table"), defaulted("field"),
                                    defaulted("top_n", shows(catalog::ResolveArguments{}.top_n))};
  using Call = catalog::PreparedResolveCall;

  static constexpr CatalogCallArguments defaults() { return {}; }
  static bool read_first(const Arguments<FIRST>& given, CatalogCallArguments& out) {
    return read_optional_text(given["table"], out.resolve.table) &&
           read_optional_text(given["field"], out.resolve.field) &&
           read_or_default(given["top_n"], out.resolve.top_n, to_count);
  }
  // top_n is checked when a text is resolved, so an empty batch never reports it.
  static catalog::CatalogResult<Call> prepare(const catalog::Catalog& catalog,
                                              const CatalogCallArguments& arguments,
                                              const catalog::ReadPriors& read_priors) {
    return catalog::prepare_resolve_call(catalog, arguments.resolve, read_priors);
  }
  // One resolution of the whole text per field, a small part of a second even for a text of
  // thousands of words: it runs on the calling thread and is not stopped.
  static catalog::CatalogResult<std::vector<catalog::CatalogCandidate>> resolve(
      const catalog::Catalog& catalog, std::string_view text, const Call& call, std::stop_token) {
    return catalog::resolve_prepared_text(catalog, text, call);
  }
  static bool runs_long(std::string_view) { return false; }
  static bool explain(const Call& call) {
    return call.options.explanations == catalog::Explanations::Include;
  }
};

using Body = CatalogResolveBody<ResolveFamily>;

}  // namespace

constexpr std::span<const Param> RESOLVE_TEXT_PARAMS = Body::TEXT_PARAMS,
                                 RESOLVE_TEXTS_PARAMS = Body::TEXTS_PARAMS;

PyObject* catalog_resolve(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                          PyObject* kwnames) {
  return guarded_call([&] {
    return Body::one("DatasetCatalog.resolve()", ResultShape::CandidateList, self, args, nargs,
                     kwnames);
  });
}

PyObject* catalog_resolve_response(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                                   PyObject* kwnames) {
  return guarded_call([&] {
    return Body::one("DatasetCatalog.resolve_response()", ResultShape::Response, self, args, nargs,
                     kwnames);
  });
}

PyObject* catalog_resolve_many(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                               PyObject* kwnames) {
  return guarded_call([&] {
    return Body::many("DatasetCatalog.resolve_many()", ResultShape::CandidateList, self, args,
                      nargs, kwnames);
  });
}

PyObject* catalog_resolve_many_response(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                                        PyObject* kwnames) {
  return guarded_call([&] {
    return Body::many("DatasetCatalog.resolve_many_response()", ResultShape::Response, self, args,
                      nargs, kwnames);
  });
}

}  // namespace korrimel::python
