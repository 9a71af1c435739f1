/*
 * Converts the parameters that both resolve families take after their own first ones, and supplies
 * the two readers that run Python code while a call is being prepared.
 * read_shared_catalog_arguments fills CatalogCallArguments in parameter order but only keeps
 * priors and context values as the caller's objects. priors_reader then hands the library a parser
 * that it calls when its checks reach the priors. After those checks pass,
 * read_catalog_context_values appends each context item to the prepared call's context.
 */
#include "dataset_catalog/catalog_resolve_call.h"

#include "common/priors_arg.h"
#include "dataset_catalog/context_values_arg.h"

namespace korrimel::python {
namespace {

// Priors and context values are kept as the caller's objects; None is absent.
bool keep(Arg arg, PyObject*& out) {
  // None and a missing argument both become nullptr, which the body reads as no priors or no
  // context values.
  out = is_absent(arg.object) ? nullptr : arg.object;
  return true;
}

// A refused target is shown as the ValueError its check raises, inside the item's message.
catalog::CatalogError shown_item_error(catalog::ContextItemError refused) {
  if (refused.kind != catalog::ContextItemError::Kind::Target)
    return catalog::context_item_error(std::move(refused));
  // For example, a refused target at index 2 reads "context_values[2] is invalid: ValueError: "
  // followed by the check's own detail.
  return catalog::CatalogError::invalid_argument(
      "context_values[" + std::to_string(refused.index) +
      "] is invalid: ValueError: " + refused.error->detail());
}

}  // namespace

bool read_shared_catalog_arguments(const Arguments<CATALOG_SHARED_PARAMS>& given,
                                   CatalogCallArguments& out) {
  catalog::ResolveArguments& a = out.resolve;
  // The && chain stops at the first failing conversion with its exception set, and leaves the
  // later fields at their defaults.
  return read_or_default(given["include_explanations"], a.include_explanations, to_flag) &&
         read_unless_none(given["min_raw_score"], a.min_raw_score, to_float) &&
         read_optional_year(given["context_year"], a.prior_settings.context_year) &&
         read_optional_year(given["context_start_year"], a.prior_settings.context_start_year) &&
         read_optional_year(given["context_end_year"], a.prior_settings.context_end_year) &&
         keep(given["priors"], out.priors) &&
         read_float_or_default(given["raw_score_margin"], a.prior_settings.raw_score_margin) &&
         read_float_or_default(given["max_raw_score_boost"],
                               a.prior_settings.max_raw_score_boost) &&
         read_optional_text(given["preferred_table"], a.preferred_table) &&
         read_optional_text(given["preferred_field"], a.preferred_field) &&
         read_optional_text(given["preferred_semantic_type"], a.preferred_semantic_type) &&
         keep(given["context_values"], out.context_values) &&
         read_optional_text(given["semantic_type"], a.semantic_type);
}

// An empty reader tells the library that there are no priors to read.
catalog::ReadPriors priors_reader(PyObject* priors, bool& raised) {
  if (priors == nullptr) return {};
  // The lambda holds a reference to `raised`, so the flag must outlive the library's prepare step.
  return [priors, &raised]() -> catalog::ReadPriors::result_type {
    auto parsed = parse_priors(priors);
    if (parsed) return std::move(*parsed);
    // This flag stops prepare from replacing the exception that parse_priors set with a
    // ValueError.
    raised = true;
    // Never shown: the caller's exception stands for it.
    return std::unexpected(catalog::CatalogError::invalid_argument("priors"));
  };
}

bool read_catalog_context_values(PyObject* values, const catalog::Catalog& catalog,
                                 catalog::ResolveContext& context) {
  return read_context_values(
      values, [&](std::uint64_t i, catalog::ContextItem item) -> catalog::CatalogResult<void> {
        auto value = catalog::context_value_from_item(catalog.names(), i, item);
        // The first refused item ends the reading, and the caller then abandons the whole call.
        if (!value) return std::unexpected(shown_item_error(std::move(value.error())));
        context.context_values.push_back(std::move(*value));
        return {};
      });
}

}  // namespace korrimel::python
