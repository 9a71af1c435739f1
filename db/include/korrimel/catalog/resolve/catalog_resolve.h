// The settings of the catalog resolve driver, which answers one text against the whole catalog:
// it selects the resolver fields that pass the caller's filters, asks each for candidates in the
// chosen mode, drops candidates that contradict the text, attaches context and alias evidence,
// scores the survivors on one scale and ranks the merged list. The driver itself takes the call's
// texts folded once (resolve/catalog_resolve_text.h, the library's own); callers reach it through
// resolve_arguments.h. Errors are InvalidArgument errors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/resolve/candidate.h"
#include "korrimel/catalog/resolve/catalog.h"
#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/catalog/resolve/resolve_context.h"
#include "korrimel/core/pipeline/priors_in_force.h"
#include "korrimel/core/pipeline/request.h"

namespace korrimel::catalog {

// Which engine entry every selected field resolver runs.
enum class CatalogResolveMode : std::uint8_t {
  Exact,      // values whose fold equals the fold of the query
  CodeToken,  // code-like words of a query of two or more words
  Full,       // the whole query cascade
};

// Whether each candidate carries its similarity features and how they add up to its raw score.
enum class Explanations : std::uint8_t { Omit, Include };

// The per-call settings of one resolution, beside its three texts and its resolve context.
struct CatalogResolveOptions {
  // Default absent: each field resolver keeps the minimum raw score it was built with; present,
  // candidates below it are dropped for this call only.
  std::optional<double> min_raw_score;
  // The three filters, as the caller wrote them; default absent: no filter. Only the fields of
  // this table, of this field name, and of this semantic type are resolved.
  std::optional<std::string> table;
  std::optional<std::string> field;
  std::optional<SemanticType> semantic_type;
  // Default 5: the most candidates returned, best first; 0 is refused ("top_n must be greater
  // than 0").
  std::uint64_t top_n = 5;
  // Default Omit: Include adds each candidate's features and score explanation.
  Explanations explanations = Explanations::Omit;
  // Default: PriorSettings' defaults (no context year, the default margins): the years and
  // margins the stored priors and the call's are read under.
  core::PriorSettings prior_settings;
  // Default absent: the call's own priors, added to each field's stored ones.
  std::optional<std::vector<core::ValuePrior>> priors;
  // Default Full: which engine entry each selected field resolver runs.
  CatalogResolveMode mode = CatalogResolveMode::Full;
  // Default Apply: the ranking's penalties lower candidates before the sort and cut.
  Penalties penalties = Penalties::Apply;
};

// What every text of one call reads alike, worked out once from the call's options: the fields
// that pass its filters, each one's priors in force, and the error every resolution of the call
// fails with before any field answers (a top_n of 0, then the prior settings' error when some
// selected field has any prior, stored or the call's). Borrows the catalog's stored prior tables:
// the catalog must outlive it. Read-only once made: threads may share one.
class PreparedFields {
 public:
  PreparedFields(const Catalog& catalog, const CatalogResolveOptions& options);

  // The selected fields, in catalog order, as indexes into the catalog's resolver fields.
  const std::vector<std::size_t>& selected() const { return selected_; }
  const std::optional<CatalogError>& error() const { return error_; }
  // The priors in force of the selected field `k`; none when the call has an error.
  const core::PriorsInForce& priors(std::size_t k) const { return priors_[k]; }

 private:
  std::vector<std::size_t> selected_;
  std::optional<CatalogError> error_;
  core::PriorsInForce call_;  // holds the table of the call's own priors, which the fields borrow
  std::vector<core::PriorsInForce> priors_;
};

// How many texts of a batch one task of the worker pool resolves against the whole catalog.
std::size_t texts_per_task(const Catalog& catalog);

}  // namespace korrimel::catalog
