// The resolve_anywhere family of DatasetCatalog: `resolve_anywhere`, `resolve_anywhere_response`,
// `resolve_anywhere_many` and `resolve_anywhere_many_response`. The body is CatalogResolveBody:
// it converts every argument in parameter order, has the library refuse a top_n or
// max_span_tokens of 0 and run the resolve call's checks once (minimum raw score, priors, target,
// type filter, preferred target, context values), then searches each text for catalog values and
// converts its candidates.
#include <array>

#include "dataset_catalog/catalog_methods.h"
#include "dataset_catalog/catalog_resolve_call.h"
#include "korrimel/catalog/spans/resolve_anywhere_arguments.h"

namespace korrimel::python {
namespace {

struct AnywhereFamily {
  static constexpr std::array FIRST{
      defaulted("top_n", shows(catalog::RESOLVE_ANYWHERE_TOP_N)), defaulted("table"),
      defaulted("field"),
      defaulted("max_span_tokens", shows(catalog::RESOLVE_ANYWHERE_MAX_SPAN_TOKENS))};
  using Call = catalog::PreparedAnywhereCall;

  static constexpr CatalogCallArguments defaults() {
    return {.resolve = {.top_n = catalog::RESOLVE_ANYWHERE_TOP_N},
            .max_span_tokens = catalog::RESOLVE_ANYWHERE_MAX_SPAN_TOKENS};
  }
  static bool read_first(const Arguments<FIRST>& given, CatalogCallArguments& out) {
    return read_or_default(given["top_n"], out.resolve.top_n, to_count) &&
           read_optional_text(given["table"], out.resolve.table) &&
           read_optional_text(given["field"], out.resolve.field) &&
           read_or_default(given["max_span_tokens"], out.max_span_tokens, to_count);
  }
  // The counts come first, so an empty batch reports them too.
  static catalog::CatalogResult<Call> prepare(const catalog::Catalog& catalog,
                                              const CatalogCallArguments& arguments,
                                              const catalog::ReadPriors& read_priors) {
    return catalog::prepare_anywhere_call(catalog, arguments.resolve, arguments.max_span_tokens,
                                          read_priors);
  }
  static catalog::CatalogResult<std::vector<catalog::CatalogCandidate>> resolve(
      const catalog::Catalog& catalog, std::string_view text, const Call& call,
      std::stop_token stop) {
    return catalog::resolve_anywhere_prepared_text(catalog, text, call, std::move(stop));
  }
  // The search resolves every span of up to max_span_tokens words, so its time grows with the
  // text, to seconds for a few thousand words. A shorter text takes a small part of a second even
  // on a large catalog, and a thread of its own would cost it a noticeable share of that.
  static bool runs_long(std::string_view text) { return text.size() >= LONG_TEXT_BYTES; }
  static constexpr std::size_t LONG_TEXT_BYTES = 256;
  static bool explain(const Call& call) {
    return call.options.resolve.explanations == catalog::Explanations::Include;
  }
};

using Body = CatalogResolveBody<AnywhereFamily>;

}  // namespace

constexpr std::span<const Param> ANYWHERE_TEXT_PARAMS = Body::TEXT_PARAMS,
                                 ANYWHERE_TEXTS_PARAMS = Body::TEXTS_PARAMS;

PyObject* catalog_resolve_anywhere(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                                   PyObject* kwnames) {
  return guarded_call([&] {
    return Body::one("DatasetCatalog.resolve_anywhere()", ResultShape::CandidateList, self, args,
                     nargs, kwnames);
  });
}

PyObject* catalog_resolve_anywhere_response(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                                            PyObject* kwnames) {
  return guarded_call([&] {
    return Body::one("DatasetCatalog.resolve_anywhere_response()", ResultShape::Response, self,
                     args, nargs, kwnames);
  });
}

PyObject* catalog_resolve_anywhere_many(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                                        PyObject* kwnames) {
  return guarded_call([&] {
    return Body::many("DatasetCatalog.resolve_anywhere_many()", ResultShape::CandidateList, self,
                      args, nargs, kwnames);
  });
}

PyObject* catalog_resolve_anywhere_many_response(PyObject* self, PyObject* const* args,
                                                 Py_ssize_t nargs, PyObject* kwnames) {
  return guarded_call([&] {
    return Body::many("DatasetCatalog.resolve_anywhere_many_response()", ResultShape::Response,
                      self, args, nargs, kwnames);
  });
}

}  // namespace korrimel::python
