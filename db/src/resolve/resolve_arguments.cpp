/*
 * Turns a resolve call's arguments into a prepared call and runs that call on a text.
 * prepare_resolve_call checks the raw-score floor and the target, takes the priors from the reader
 * or else from the arguments, parses the semantic-type filter and the context, and fills the
 * options, always in Full mode with penalties applied. resolve_prepared_text then resolves one
 * text with those options, context and prepared fields, so one preparation can serve many texts.
 */
#include "korrimel/catalog/resolve/resolve_arguments.h"

#include "korrimel/core/config/settings.h"
#include "resolve/call_text.h"
#include "resolve/catalog_access.h"
#include "resolve/catalog_resolve_index.h"
#include "resolve/catalog_resolve_text.h"

namespace korrimel::catalog {

CatalogResult<void> check_min_raw_score(std::optional<double> min_raw_score) {
  // A missing floor passes; a present one must be finite and not negative: 0.0 passes, -1 or NaN
  // is refused.
  if (min_raw_score && !core::is_finite_non_negative(*min_raw_score))
    return refuse_argument(core::finite_non_negative_message("min_raw_score"));
  return {};
}

CatalogResult<PreparedResolveCall> prepare_resolve_call(const Catalog& catalog,
                                                        const ResolveArguments& arguments,
                                                        const ReadPriors& read_priors) {
  const CatalogResolveIndex& index = CatalogAccess::resolve_index(catalog);
  // Checked before the priors are read, so a bad floor is refused without calling read_priors.
  if (auto checked = check_min_raw_score(arguments.min_raw_score); !checked)
    return std::unexpected(std::move(checked.error()));
  std::optional<std::vector<core::ValuePrior>> priors;
  // A given reader replaces the arguments' priors, and its failure ends the call with the reader's
  // error.
  if (read_priors) {
    auto read = read_priors();
    if (!read) return std::unexpected(std::move(read.error()));
    priors = std::move(*read);
  } else {
    priors = arguments.priors;
  }
  // An empty prior list is kept as no priors at all.
  if (priors && priors->empty()) priors.reset();
  // Table and field are checked against the catalog names before the context is parsed, and the
  // messages quote them as spelled.
  if (auto checked = check_resolve_target(index.names(), arguments.table, arguments.field);
      !checked)
    return std::unexpected(std::move(checked.error()));
  CatalogResolveOptions options;
  if (arguments.semantic_type) {
    // The resolve calls name every semantic-type word they refuse "preferred_semantic_type",
    // this filter's too: one label for all the type words a call parses (the preferred type and
    // the context items' types). The inspection methods, which take only the filter, name it
    // "semantic_type".
    auto type = parse_semantic_type(*arguments.semantic_type, "preferred_semantic_type");
    if (!type) return std::unexpected(std::move(type.error()));
    options.semantic_type = *type;
  }
  auto context =
      parse_context_values(index.names(), arguments.preferred_table, arguments.preferred_field,
                           arguments.preferred_semantic_type,
                           arguments.context_values.value_or(std::vector<ContextItem>{}));
  if (!context) return std::unexpected(std::move(context.error()));

  options.min_raw_score = arguments.min_raw_score;
  options.table = arguments.table;
  options.field = arguments.field;
  options.top_n = arguments.top_n;
  options.explanations =
      arguments.include_explanations ? Explanations::Include : Explanations::Omit;
  options.prior_settings = arguments.prior_settings;
  options.priors = std::move(priors);
  // The mode and the penalties are fixed here for every prepared call; the arguments do not choose
  // them.
  options.mode = CatalogResolveMode::Full;
  options.penalties = Penalties::Apply;
  // Built from the finished options, so every option must be set before this line.
  PreparedFields fields(catalog, options);
  return PreparedResolveCall{std::move(options), std::move(*context), std::move(fields)};
}

CatalogResult<std::vector<CatalogCandidate>> resolve_prepared_text(
    const Catalog& catalog, std::string_view text, const PreparedResolveCall& call) {
  // The same text goes in as both parts of the CallText.
  return catalog_resolve(catalog, CallText(text, text), call.options, call.context, call.fields);
}

}  // namespace korrimel::catalog
