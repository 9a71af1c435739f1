// The resolve call as a catalog object's `resolve` method receives it, once its Python arguments
// are converted: the checks of the call in their order (minimum raw score, priors, target,
// semantic-type filter, preferred target and context values), then the resolution of the text in
// full mode with penalties on. Errors are InvalidArgument errors.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/catalog/resolve/resolve_context.h"
#include "korrimel/core/pipeline/request.h"

namespace korrimel::catalog {

// The parameters of `resolve` after `text`, in their order, with their defaults; the three context
// years and the two margins are together in `prior_settings`.
struct ResolveArguments {
  std::optional<std::string> table{};
  std::optional<std::string> field{};
  std::uint64_t top_n = 5;
  bool include_explanations = false;
  std::optional<double> min_raw_score{};
  core::PriorSettings prior_settings{};
  std::optional<std::vector<core::ValuePrior>> priors{};  // an empty list counts as none
  std::optional<std::string> preferred_table{};
  std::optional<std::string> preferred_field{};
  std::optional<std::string> preferred_semantic_type{};
  std::optional<std::vector<ContextItem>> context_values{};
  std::optional<std::string> semantic_type{};
};

// The call's minimum raw score: absent, or finite and not negative. The first check of a call.
CatalogResult<void> check_min_raw_score(std::optional<double> min_raw_score);

// Reads the caller's priors in their place among the checks, after the minimum raw score and
// before the target: reading them may run the caller's code, which must not run for a call that an
// earlier check refuses. What it returns stands for ResolveArguments::priors.
using ReadPriors = std::function<CatalogResult<std::optional<std::vector<core::ValuePrior>>>()>;

// Everything one call hands the driver for each of its texts.
struct PreparedResolveCall {
  CatalogResolveOptions options;
  ResolveContext context;
  PreparedFields fields;  // from `options`
};

// The checks shared by every text of a call, in their order, each run once, and the call's fields
// prepared; nothing runs the resolvers yet. The error the fields hold (top_n, prior settings) is
// not returned here but by each text's resolution, so a call of no text reports none. Without
// `read_priors` the priors are those of `arguments`.
CatalogResult<PreparedResolveCall> prepare_resolve_call(const Catalog& catalog,
                                                        const ResolveArguments& arguments,
                                                        const ReadPriors& read_priors = {});

// One text in full mode with penalties on: the text is both the matched text and the context text.
CatalogResult<std::vector<CatalogCandidate>> resolve_prepared_text(const Catalog& catalog,
                                                                   std::string_view text,
                                                                   const PreparedResolveCall& call);

}  // namespace korrimel::catalog
