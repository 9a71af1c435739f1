/*
 * Resolves one matched text against the catalog's resolver fields. The fields are chosen by the
 * caller's table, field and type filters, each field's engine runs in the chosen mode, candidates
 * the call text contradicts are dropped, the rest get evidence, and the merged list is ranked.
 * PreparedFields does the work that depends on the options alone once: the top_n check, the field
 * selection and each field's priors in force, so several texts can reuse it. In full mode the
 * fields share one prepared query and run on the worker pool, and their candidates are merged in
 * selection order before ranking.
 */
#include "korrimel/catalog/resolve/catalog_resolve.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/identifier.h"
#include "korrimel/core/parallel/map_in_order.h"
#include "korrimel/core/pipeline/priors_in_force.h"
#include "korrimel/core/pipeline/resolve.h"
#include "resolve/call_priors.h"
#include "resolve/call_text.h"
#include "resolve/catalog_access.h"
#include "resolve/catalog_resolve_steps.h"
#include "resolve/catalog_resolve_text.h"
#include "resolve/evidenced_candidate.h"
#include "resolve/ranking_steps.h"
#include "resolve/ranking_weights.h"

namespace korrimel::catalog {

// Exact and CodeToken go to their own engine entry points; Full leaves the switch for
// resolve_query, as would any mode the switch does not name.
core::ResolveResponse field_answer(const ResolverField& field, std::string_view query,
                                   CatalogResolveMode mode, const CatalogResolveOptions& options,
                                   const core::PriorsInForce& priors,
                                   const core::PreparedQuery* shared, core::FuzzyStage fuzzy) {
  const core::ResolveOptions engine{
      .top_n = static_cast<std::size_t>(options.top_n),
      .min_raw_score = options.min_raw_score,
      .include_explanations = options.explanations == Explanations::Include,
      .priors_in_force = &priors,
      .prepared_query = shared,
      .fuzzy_stage = fuzzy,
  };
  switch (mode) {
    case CatalogResolveMode::Exact:
      return core::resolve_exact(*field.pipeline, query, engine);
    case CatalogResolveMode::CodeToken:
      return core::resolve_code_tokens(*field.pipeline, query, engine);
    case CatalogResolveMode::Full:
      break;
  }
  return core::resolve_query(*field.pipeline, query, engine);
}

std::unique_ptr<const core::PreparedQuery> shared_query_side(
    std::string_view query, CatalogResolveMode mode, std::size_t field_count,
    const core::MappingPipeline& first, std::unique_ptr<core::VariantKeys> variant_keys) {
  // With fewer than two fields, or in a lookup mode, there is nothing to share, and null is passed
  // on to the engine.
  if (mode != CatalogResolveMode::Full || field_count < 2) return nullptr;
  return std::make_unique<const core::PreparedQuery>(query, first.settings().abstention,
                                                     std::move(variant_keys));
}

namespace {

// The candidates of one selected field that pass the agreement checks, with their evidence and
// ranking scores, in the engine's order.
std::vector<CatalogCandidate> resolve_field(const CatalogResolveIndex& index, std::size_t i,
                                            const CallText& text,
                                            const CatalogResolveOptions& options,
                                            const ResolveContext& context,
                                            const core::PriorsInForce& priors,
                                            const core::PreparedQuery* shared) {
  // field_keys holds one entry per resolver field in the same order, so the same position reads
  // both.
  const ResolverField& field = index.catalog().resolver_fields()[i];
  const FieldKeys& keys = index.field_keys()[i];
  core::ResolveResponse answer =
      field_answer(field, text.matched, options.mode, options, priors, shared);
  std::vector<CatalogCandidate> candidates;
  std::optional<FieldEvidence> evidence;
  for (core::ScoredCandidate& scored : answer.candidates) {
    // Folded once for the checks and, when it passes them, its evidence.
    const std::string value_folded = core::fold(scored.name);
    if (contradicts_text(text, field, scored, FoldedValue{value_folded})) continue;
    // The field evidence depends on the field and the text, not on the candidate, so it is made
    // once per field, and only when a first candidate passes the checks; a field whose candidates
    // are all contradicted never builds it.
    if (!evidence) evidence = field_evidence(index, context, keys, text);
    candidates.push_back(evidenced_candidate(field, keys, *evidence, context, text,
                                             std::move(scored), FoldedValue{value_folded}));
  }
  return candidates;
}

}  // namespace

// Fills a candidate from the field's figures. The value's sampled frequency is its count over the
// field's sampled rows, for example 3 of 12 rows gives 0.25. It is left unset when no rows were
// sampled, and both figures stay unset for a value missing from count_by_value.
CatalogCandidate field_candidate(const ResolverField& field, core::ScoredCandidate scored,
                                 std::string_view matched_text) {
  CatalogCandidate c;
  c.coverage = field.coverage;
  c.stats = field.stats;
  c.field_reasons = field.reasons;
  if (const auto it = field.count_by_value.find(scored.name); it != field.count_by_value.end()) {
    c.sampled_value_count = it->second;
    if (field.stats.sampled_value_row_count > 0)
      c.sampled_value_frequency = static_cast<double>(it->second) /
                                  static_cast<double>(field.stats.sampled_value_row_count);
  }
  // scored is moved only after the lookup above has read its name.
  c.scored = std::move(scored);
  c.table = field.table;
  c.field = field.field;
  c.matched_text = matched_text;
  c.resolver_value_count = field.value_count;
  c.semantic_type = field.semantic_type;
  return c;
}

std::vector<std::size_t> select_resolver_fields(const Catalog& catalog,
                                                std::optional<std::string_view> table,
                                                std::optional<std::string_view> field,
                                                std::optional<SemanticType> semantic_type) {
  // A key is built only for a filter that is given; each CallerName keeps both the key and the
  // spelling as written, so picks can prefer an exact spelling over a look-alike.
  const std::string table_key = table ? core::normalize_identifier(*table) : std::string();
  const std::string field_key = field ? core::normalize_identifier(*field) : std::string();
  const std::optional<CallerName> table_name =
      table ? std::optional(CallerName{table_key, *table}) : std::nullopt;
  const std::optional<CallerName> field_name =
      field ? std::optional(CallerName{field_key, *field}) : std::nullopt;
  std::vector<std::size_t> selected;
  const std::vector<FieldKeys>& keys = CatalogAccess::resolve_index(catalog).field_keys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!keys[i].picked_by(table_name, field_name)) continue;
    // The type filter applies after the name filters, and the result stays in ascending resolver
    // order.
    if (semantic_type && keys[i].semantic_type != *semantic_type) continue;
    selected.push_back(i);
  }
  return selected;
}

std::size_t fields_per_task(const Catalog& catalog, std::span<const std::size_t> selected,
                            CatalogResolveMode mode) {
  constexpr std::size_t NO_SPLIT = std::numeric_limits<std::size_t>::max();
  // Lookup modes and an empty selection keep every field in one task; the empty check also keeps
  // the average below from dividing by zero.
  if (mode != CatalogResolveMode::Full || selected.empty()) return NO_SPLIT;
  std::uint64_t values = 0;
  for (std::size_t i : selected)
    values += CatalogAccess::runtime(catalog).resolver_fields()[i].value_count;
  // Sized by the average value count of the selected fields, for example fields of 100, 200 and
  // 600 values give 300.
  return core::items_per_task(values / selected.size());
}

// Sums the values of every resolver field, not a selection, to size tasks that each hold one text.
std::size_t texts_per_task(const Catalog& catalog) {
  std::uint64_t values = 0;
  for (const ResolverField& field : CatalogAccess::runtime(catalog).resolver_fields())
    values += field.value_count;
  return core::items_per_task(values);
}

std::vector<FieldAlias> lookup_alias_evidence(const ResolverField& field, std::string_view value,
                                              std::optional<std::string_view> matched_alias) {
  // No matched alias means a canonical match, which has no alias evidence.
  if (!matched_alias) return {};
  const std::string folded_value = core::fold(value);
  const std::string folded_alias = core::fold(*matched_alias);
  if (folded_value.empty() || folded_alias.empty()) return {};
  std::vector<FieldAlias> evidence;
  for (const AliasEvidenceEntry& entry : field.alias_evidence.find(folded_value, folded_alias))
    evidence.push_back({std::string(entry.alias()), std::string(entry.source_field()),
                        entry.count(), entry.valid_from_year(), entry.valid_to_year()});
  return evidence;
}

double alias_evidence_boost(const std::vector<FieldAlias>& evidence,
                            std::string_view matched_text) {
  if (evidence.empty()) return 0.0;
  const std::string folded = core::fold(matched_text);
  if (folded.empty()) return 0.0;
  std::uint64_t largest = 0;
  for (const FieldAlias& record : evidence)
    if (record.count > largest && core::fold(record.alias) == folded) largest = record.count;
  const AliasEvidenceWeights& w = ALIAS_EVIDENCE_WEIGHTS;
  if (largest < w.least_count) return 0.0;
  // The boost grows with the log of the count and is held at the cap; a count below least_count
  // adds nothing.
  return std::min(w.per_log_count * std::log(static_cast<double>(largest)), w.cap);
}

CatalogResult<void> check_top_n(std::uint64_t top_n) {
  if (top_n == 0) return refuse_argument("top_n must be greater than 0");
  return {};
}

// Errors are stored rather than returned, and the resolve driver checks error() before anything
// else. After a failed top_n check, selected_ stays empty; on success priors_[k] belongs to
// selected_[k].
PreparedFields::PreparedFields(const Catalog& catalog, const CatalogResolveOptions& options) {
  if (auto checked = check_top_n(options.top_n); !checked) {
    error_ = std::move(checked.error());
    return;
  }
  selected_ = select_resolver_fields(catalog, options.table, options.field, options.semantic_type);
  const CatalogResolveIndex& index = CatalogAccess::resolve_index(catalog);
  auto call = call_priors_in_force(options, index, selected_);
  if (!call) {
    error_ = std::move(call.error());
    return;
  }
  call_ = std::move(*call);
  priors_.reserve(selected_.size());
  for (std::size_t i : selected_)
    priors_.push_back(field_priors_in_force(call_, index.stored_priors(i)));
}

CatalogResult<std::vector<CatalogCandidate>> catalog_resolve(const Catalog& catalog,
                                                             const CallText& text,
                                                             const CatalogResolveOptions& options,
                                                             const ResolveContext& context) {
  // This overload prepares the fields on every call; callers that resolve many texts with the same
  // options can build PreparedFields once and pass it in.
  return catalog_resolve(catalog, text, options, context, PreparedFields(catalog, options));
}

CatalogResult<std::vector<CatalogCandidate>> catalog_resolve(const Catalog& catalog,
                                                             const CallText& text,
                                                             const CatalogResolveOptions& options,
                                                             const ResolveContext& context,
                                                             const PreparedFields& fields) {
  // The stored error is copied out, so the prepared fields can still be used again.
  if (fields.error()) return std::unexpected(*fields.error());
  const CatalogResolveIndex& index = CatalogAccess::resolve_index(catalog);
  const std::vector<std::size_t>& selected = fields.selected();
  // The query side shared by the fields, built before they run in parallel and only read there.
  const auto shared =
      selected.empty()
          ? nullptr
          : shared_query_side(text.matched, options.mode, selected.size(),
                              *index.catalog().resolver_fields()[selected[0]].pipeline);
  // The fields are independent: they run on the worker pool and are merged in selection order,
  // so the candidates are those of a field-by-field loop.
  auto by_field = core::map_in_order(
      selected.size(), fields_per_task(catalog, selected, options.mode), [&](std::size_t k) {
        return resolve_field(index, selected[k], text, options, context, fields.priors(k),
                             shared.get());
      });
  std::vector<CatalogCandidate> candidates;
  // Moving each field's candidates in order keeps them in selection order before ranking.
  for (auto& found : by_field) {
    candidates.insert(candidates.end(), std::make_move_iterator(found.begin()),
                      std::make_move_iterator(found.end()));
  }
  // Ranking runs over the candidates of all fields together, so top_n limits the merged list, not
  // each field.
  rank_catalog_candidates(candidates, {.top_n = options.top_n, .penalties = options.penalties});
  return candidates;
}

}  // namespace korrimel::catalog
