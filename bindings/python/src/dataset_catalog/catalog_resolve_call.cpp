#include "dataset_catalog/catalog_resolve_call.h"

#include "common/priors_arg.h"
#include "dataset_catalog/context_values_arg.h"

namespace korrimel::python {
namespace {

// Each converter leaves `out` as it is when the argument is absent (or None, where None means
// absent) and returns false with the exception set when the conversion fails.
bool convert(PyObject* o, const char* name, std::optional<std::string>& out) {
  return read_optional_text(o, name, out);
}
bool convert(PyObject* o, const char* name, std::optional<std::int32_t>& out) {
  return read_optional_year(o, name, out);
}
bool convert(PyObject* o, const char* name, std::optional<double>& out) {
  return read_unless_none(o, name, out, to_float);
}
bool convert(PyObject* o, const char* name, double& out) {
  return read_float_or_default(o, name, out);
}
bool convert(PyObject* o, const char* name, std::uint64_t& out) {
  return read_or_default(o, name, out, to_count);
}
bool convert(PyObject* o, const char* name, bool& out) {
  return read_or_default(o, name, out, to_flag);
}
// Priors and context values are kept as the caller's objects; None is absent.
bool keep(PyObject* o, PyObject*& out) {
  out = is_absent(o) ? nullptr : o;
  return true;
}

bool convert_one(PyObject* o, CatalogParam param, CatalogCallArguments& out) {
  catalog::ResolveArguments& a = out.resolve;
  const char* name = catalog_param_name(param);
  switch (param) {
    case CatalogParam::Table:
      return convert(o, name, a.table);
    case CatalogParam::Field:
      return convert(o, name, a.field);
    case CatalogParam::TopN:
      return convert(o, name, a.top_n);
    case CatalogParam::MaxSpanTokens:
      return convert(o, name, out.max_span_tokens);
    case CatalogParam::IncludeExplanations:
      return convert(o, name, a.include_explanations);
    case CatalogParam::MinRawScore:
      return convert(o, name, a.min_raw_score);
    case CatalogParam::ContextYear:
      return convert(o, name, a.context_year);
    case CatalogParam::ContextStartYear:
      return convert(o, name, a.context_start_year);
    case CatalogParam::ContextEndYear:
      return convert(o, name, a.context_end_year);
    case CatalogParam::Priors:
      return keep(o, out.priors);
    case CatalogParam::RawScoreMargin:
      return convert(o, name, a.raw_score_margin);
    case CatalogParam::MaxRawScoreBoost:
      return convert(o, name, a.max_raw_score_boost);
    case CatalogParam::PreferredTable:
      return convert(o, name, a.preferred_table);
    case CatalogParam::PreferredField:
      return convert(o, name, a.preferred_field);
    case CatalogParam::PreferredSemanticType:
      return convert(o, name, a.preferred_semantic_type);
    case CatalogParam::ContextValues:
      return keep(o, out.context_values);
    case CatalogParam::SemanticType:
      return convert(o, name, a.semantic_type);
  }
  return true;
}

// A refused target is shown as the ValueError its check raises, inside the item's message.
catalog::CatalogError shown_item_error(std::uint64_t index, catalog::ContextItemError refused) {
  if (refused.kind != catalog::ContextItemError::Kind::Target) return std::move(refused.error);
  return catalog::CatalogError::invalid_argument(
      "context_values[" + std::to_string(index) +
      "] is invalid: ValueError: " + refused.error.detail());
}

}  // namespace

bool convert_catalog_arguments(PyObject* const* given, std::span<const CatalogParam> order,
                               CatalogCallArguments& out) {
  for (std::size_t i = 0; i < order.size(); ++i)
    if (!convert_one(given[i + 1], order[i], out)) return false;
  return true;
}

catalog::ReadPriors priors_reader(PyObject* priors, bool& raised) {
  if (priors == nullptr) return {};
  return [priors, &raised]() -> catalog::ReadPriors::result_type {
    auto parsed = parse_priors(priors);
    if (parsed) return std::move(*parsed);
    raised = true;
    // Never shown: the caller's exception stands for it.
    return std::unexpected(catalog::CatalogError::invalid_argument("priors"));
  };
}

bool read_catalog_context_values(PyObject* values, const catalog::Catalog& catalog,
                                 catalog::ResolveContext& context) {
  return read_context_values(
      values, [&](std::uint64_t i, catalog::ContextItem item) -> catalog::CatalogResult<void> {
        auto value = catalog::context_value_from_item(catalog.resolve_index().names(), i, item);
        if (!value) return std::unexpected(shown_item_error(i, std::move(value.error())));
        context.context_values.push_back(std::move(*value));
        return {};
      });
}

}  // namespace korrimel::python
