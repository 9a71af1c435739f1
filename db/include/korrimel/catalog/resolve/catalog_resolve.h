// The catalog resolve driver: answers one text against the whole catalog. It selects the
// resolver fields that pass the caller's filters, asks each for candidates in the chosen mode,
// drops candidates that contradict the text, attaches context and alias evidence, scores the
// survivors on one scale and ranks the merged list. Errors are InvalidArgument errors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/resolve/candidate.h"
#include "korrimel/catalog/resolve/catalog.h"
#include "korrimel/catalog/resolve/resolve_context.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/pipeline/prepared_query.h"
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

// Whether the ranking's penalties lower candidates before the sort and cut
// (rank_catalog_candidates), or the candidates keep the scores their fields gave.
enum class Penalties : std::uint8_t { Skip, Apply };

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

// The matched text and the context text of one resolution, derived once (resolve/call_text.h).
class CallText;

// "top_n must be greater than 0": the check of every call that ranks candidates.
CatalogResult<void> check_top_n(std::uint64_t top_n);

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

// The ranked candidates for the matched text of `text`, at most top_n: each selected field
// resolves the matched text, and its candidates are checked against both texts. InvalidArgument
// errors: check_top_n first, then the prior settings' error when some selected field has any
// prior (stored or the call's).
CatalogResult<std::vector<CatalogCandidate>> catalog_resolve(const Catalog& catalog,
                                                             const CallText& text,
                                                             const CatalogResolveOptions& options,
                                                             const ResolveContext& context);

// As above with the fields the call prepared from `options` beforehand, for a call of many texts.
CatalogResult<std::vector<CatalogCandidate>> catalog_resolve(const Catalog& catalog,
                                                             const CallText& text,
                                                             const CatalogResolveOptions& options,
                                                             const ResolveContext& context,
                                                             const PreparedFields& fields);

// What the field's resolver answers for the query in the mode, under the call's settings and the
// field's priors in force (none when empty), with the query side
// `shared` by the fields of the call when there is one.
core::ResolveResponse field_answer(const ResolverField& field, std::string_view query,
                                   CatalogResolveMode mode, const CatalogResolveOptions& options,
                                   const core::PriorsInForce& priors,
                                   const core::PreparedQuery* shared = nullptr);

// The query side that the full-mode resolutions of `query` by `field_count` fields share, made
// under the abstention settings of `first` (the first field's resolver); none in the other modes
// or for fewer than two fields. Read-only: the fields may use it from several threads.
std::unique_ptr<const core::PreparedQuery> shared_query_side(std::string_view query,
                                                             CatalogResolveMode mode,
                                                             std::size_t field_count,
                                                             const core::MappingPipeline& first);

// A candidate of the field: the engine's scored value with the field's names, type, figures and
// the value's sampled count and frequency; evidence and ranking score are the caller's to add.
CatalogCandidate field_candidate(const ResolverField& field, core::ScoredCandidate scored,
                                 std::string_view matched_text);

// The resolver fields that pass every given filter (table and field names as CallerName picks
// them, type), in resolver order, as indexes into the catalog's resolver fields.
std::vector<std::size_t> select_resolver_fields(const Catalog& catalog,
                                                std::optional<std::string_view> table,
                                                std::optional<std::string_view> field,
                                                std::optional<SemanticType> semantic_type);

// How many of the selected fields one task of the worker pool answers in the mode: enough values
// for the task to pay for its hand-off to another thread. Exact and code-token answers are
// lookups, never worth one; the result is then larger than any count.
std::size_t fields_per_task(const Catalog& catalog, std::span<const std::size_t> selected,
                            CatalogResolveMode mode);

// How many texts of a batch one task of the worker pool resolves against the whole catalog.
std::size_t texts_per_task(const Catalog& catalog);

// The field's stored alias evidence for (fold of value, fold of alias); empty for a canonical
// match or when either fold is empty.
std::vector<FieldAlias> lookup_alias_evidence(const ResolverField& field, std::string_view value,
                                              std::optional<std::string_view> matched_alias);

// min(0.12 ln K, 0.65) for the largest count K (at least 2) among the records whose alias folds
// to the fold of the matched text; 0.0 otherwise.
double alias_evidence_boost(const std::vector<FieldAlias>& evidence, std::string_view matched_text);

}  // namespace korrimel::catalog
