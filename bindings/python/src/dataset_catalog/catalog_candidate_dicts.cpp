/*
 * Turns a ranked list of catalog candidates into Python values: a list of candidate dicts, or a
 * response dict that wraps that list with the query, a count and an ambiguity summary. Each public
 * entry point runs catalog::annotate_catalog_ambiguity once and hands the result to
 * candidate_dicts, which derives a CandidateView for each index and builds that candidate's dict.
 * A candidate dict is filled in one fixed order: identity and field readiness, then the
 * field-prefixed coverage and statistics runs, then scoring, context, ambiguity and alias keys,
 * then the scored candidate's tail. The namespace-scope key tables are built once and shared by
 * every call.
 */
#include "dataset_catalog/catalog_candidate_dicts.h"

#include <iterator>
#include <string_view>

#include "common/args.h"
#include "common/dict_builder.h"
#include "common/list_of.h"
#include "common/resolver_results.h"
#include "dataset_catalog/catalog_dicts.h"
#include "korrimel/catalog/models/field_stats_members.h"
#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/catalog/views/candidate_view.h"

namespace korrimel::python {
namespace {

using catalog::CandidateAmbiguity;
using catalog::CandidateView;
using catalog::CatalogCandidate;

// The keys the candidate dict sets itself, in the order it shows them; the coverage runs and the
// field statistics come after "field_readiness_reasons", the scored candidate's tail last.
constexpr std::string_view CANDIDATE_KEYS[] = {
    "value",
    "name",
    "table",
    "field",
    "path",
    "semantic_type",
    "field_reasons",
    "field_readiness_status",
    "field_readiness_reasons",
    "sampled_value_count",
    "sampled_value_frequency",
    "matched_text",
    "ranking_score",
    "ranking_score_gap",
    "preferred_table_match",
    "preferred_table_join_match",
    "preferred_table_join_hops",
    "preferred_table_join_path",
    "preferred_field_match",
    "preferred_semantic_type_match",
    "context_preference_boost",
    "context_value_count",
    "context_value_table_matches",
    "context_value_table_join_matches",
    "context_value_table_join_paths",
    "context_value_field_matches",
    "context_value_semantic_type_matches",
    "context_value_exact_value_matches",
    "context_value_boost",
    "query_context_table_match",
    "query_context_field_match",
    "query_context_role_match",
    "query_context_semantic_type_match",
    "query_context_boost",
    "query_context_cues",
    "alias_evidence_boost",
    "ambiguous",
    "ambiguity_kind",
    "ambiguity_kinds",
    "ambiguity_group_size",
    "ambiguity_rank",
    "ambiguity_margin",
    "match_kind",
    "raw_score",
    "confidence",
    "matched_alias_evidence",
    "matched_alias_source_field",
    "matched_alias_count",
    "matched_alias_valid_from_year",
    "matched_alias_valid_to_year",
};
// One Key per text in CANDIDATE_KEYS, shared by every call; any text used as k["..."] below has to
// be listed there.
KeyTable<CANDIDATE_KEYS> candidate_keys;

// Every key a candidate dict may have.
constexpr Py_ssize_t CANDIDATE_DICT_SIZE =
    std::size(CANDIDATE_KEYS) + std::size(SAMPLE_COVERAGE_KEYS) +
    std::size(RESOLVER_COVERAGE_KEYS) + catalog::CANDIDATE_STATS.size() +
    std::size(SCORED_CANDIDATE_TAIL_KEYS);

// The keys of the response dict and of its ambiguity summary.
Key k_ambiguity{"ambiguity"}, k_query{"query"}, k_candidates{"candidates"},
    k_candidate_count{"candidate_count"}, k_ambiguous{"ambiguous"}, k_kind{"kind"},
    k_kinds{"kinds"}, k_top_value{"top_value"}, k_top_path{"top_path"},
    k_runner_up_value{"runner_up_value"}, k_runner_up_path{"runner_up_path"},
    k_ranking_score_gap{"ranking_score_gap"}, k_within_margin{"candidates_within_margin"},
    k_ranking_score_margin{"ranking_score_margin"};

// The source field, count and years of the first stored alias record, each None without one.
void add_first_alias_record(DictBuilder& dict, const std::vector<catalog::FieldAlias>& records) {
  // Short alias for the shared key table, so each key reads k["..."].
  KeyTable<CANDIDATE_KEYS>& k = candidate_keys;
  // Without evidence, all four keys are still set to None, so a candidate's key set does not
  // depend on whether it matched an alias.
  if (records.empty()) {
    dict.set_none(k["matched_alias_source_field"])
        .set_none(k["matched_alias_count"])
        .set_none(k["matched_alias_valid_from_year"])
        .set_none(k["matched_alias_valid_to_year"]);
    return;
  }
  // Only the first record fills these flat keys; the whole list is already under
  // "matched_alias_evidence".
  const catalog::FieldAlias& first = records.front();
  dict.set_str(k["matched_alias_source_field"], first.source_field)
      .set_int(k["matched_alias_count"], first.count)
      .set(k["matched_alias_valid_from_year"], py_optional_year(first.valid_from_year))
      .set(k["matched_alias_valid_to_year"], py_optional_year(first.valid_to_year));
}

// Identity keys come first; "value" and "name" both carry c.value(). The path, ranking gap,
// ambiguity figures and match kind come from the view, which sees the whole list. The candidate
// itself supplies the field, scoring and context figures.
PyRef catalog_candidate_to_dict(const CatalogCandidate& c, const CandidateView& view,
                                bool include_explanations) {
  const catalog::FieldView& field = view.field;
  KeyTable<CANDIDATE_KEYS>& k = candidate_keys;
  // Sized for every key the dict can get, including the runs added by the helpers below.
  DictBuilder dict(CANDIDATE_DICT_SIZE);
  dict.set_str(k["value"], c.value())
      .set_str(k["name"], c.value())
      .set_str(k["table"], c.table)
      .set_str(k["field"], c.field)
      .set_str(k["path"], view.path)
      .set(k["semantic_type"], py_semantic_type_label(c.semantic_type))
      .set(k["field_reasons"], py_text_list(c.field_reasons))
      .set_str(k["field_readiness_status"], field.readiness_status)
      .set(k["field_readiness_reasons"], py_text_list(field.readiness_reasons));
  // The field_ prefix keeps the field's sample figures apart from the candidate's own keys, for
  // example "field_sample_limit".
  add_sample_coverage(dict, field.coverage, CoverageKeys::FieldPrefixed);
  add_resolver_coverage(dict, field.resolver, CoverageKeys::FieldPrefixed);
  // "field_truncated" in this run comes from c.coverage, not from c.stats.
  add_prefixed_field_stats(dict, c.stats, c.coverage);

  const auto& preferred = c.preferred;
  const auto& context = c.context;
  const auto& query = c.query_context;
  // Optional counts and frequencies become None when absent; join hops are None when there is no
  // join.
  dict.set(k["sampled_value_count"], py_optional_int(c.sampled_value_count))
      .set(k["sampled_value_frequency"], py_optional_float(c.sampled_value_frequency))
      .set_str(k["matched_text"], c.matched_text)
      .set(k["ranking_score"], c.ranking_score)
      .set(k["ranking_score_gap"], view.ranking_score_gap)
      .set(k["preferred_table_match"], preferred.table_match)
      .set(k["preferred_table_join_match"], preferred.join_match)
      .set(k["preferred_table_join_hops"], py_optional_int(preferred.join_hops))
      .set(k["preferred_table_join_path"], py_text_list(preferred.join_path))
      .set(k["preferred_field_match"], preferred.field_match)
      .set(k["preferred_semantic_type_match"], preferred.semantic_type_match)
      .set(k["context_preference_boost"], preferred.boost)
      .set_int(k["context_value_count"], context.count)
      .set_int(k["context_value_table_matches"], context.table_matches)
      .set_int(k["context_value_table_join_matches"], context.table_join_matches)
      .set(k["context_value_table_join_paths"], py_text_list(context.join_paths))
      .set_int(k["context_value_field_matches"], context.field_matches)
      .set_int(k["context_value_semantic_type_matches"], context.semantic_type_matches)
      .set_int(k["context_value_exact_value_matches"], context.exact_value_matches)
      .set(k["context_value_boost"], context.boost)
      .set(k["query_context_table_match"], query.table_match)
      .set(k["query_context_field_match"], query.field_match)
      .set(k["query_context_role_match"], query.role_match)
      .set(k["query_context_semantic_type_match"], query.semantic_type_match)
      .set(k["query_context_boost"], query.boost)
      .set(k["query_context_cues"], py_text_list(query.cues))
      .set(k["alias_evidence_boost"], c.alias_evidence_boost)
      .set(k["ambiguous"], view.ambiguous)
      .set(k["ambiguity_kind"], py_optional_text(view.ambiguity_kind))
      .set(k["ambiguity_kinds"], py_text_list(view.ambiguity_kinds))
      .set_int(k["ambiguity_group_size"], view.ambiguity_group_size)
      .set_int(k["ambiguity_rank"], view.ambiguity_rank)
      .set(k["ambiguity_margin"], view.ambiguity_margin)
      .set_str(k["match_kind"], view.match_kind)
      .set(k["raw_score"], c.scored.raw_score)
      .set(k["confidence"], c.scored.confidence)
      .set(k["matched_alias_evidence"], alias_records_to_list(c.alias_evidence));
  // Placed right after "matched_alias_evidence", so the four flat alias keys follow the list in
  // the dict's order.
  add_first_alias_record(dict, c.alias_evidence);
  // Comes last, and passes include_explanations through to decide the tail's content.
  add_scored_candidate_tail(dict, c.scored, include_explanations);
  return dict.finish();
}

// candidate_view gets the whole list and the index, so list-relative values such as
// ranking_score_gap and ambiguity_rank are computed per position. The list keeps rank order.
PyRef candidate_dicts(const std::vector<CatalogCandidate>& candidates,
                      const CandidateAmbiguity& ambiguity, bool include_explanations) {
  return indexed_list(candidates.size(), [&](std::size_t i) {
    return catalog_candidate_to_dict(
        candidates[i], catalog::candidate_view(candidates, i, ambiguity), include_explanations);
  });
}

// Reads summary.top and summary.runner_up through ->, so any summary passed here must have both
// set.
PyRef ambiguity_to_dict(const catalog::AmbiguitySummary& summary) {
  return DictBuilder()
      .set(k_kind, py_optional_text(summary.kind))
      .set(k_kinds, py_text_list(summary.kinds))
      .set_str(k_top_value, summary.top->value())
      .set_str(k_top_path, summary.top_path)
      .set_str(k_runner_up_value, summary.runner_up->value())
      .set_str(k_runner_up_path, summary.runner_up_path)
      .set(k_ranking_score_gap, summary.ranking_score_gap)
      .set_int(k_within_margin, summary.candidates_within_margin)
      .set(k_ranking_score_margin, summary.ranking_score_margin)
      .finish();
}

}  // namespace

// Annotates once for the whole list; each candidate's view reuses that result.
PyRef catalog_candidates_to_list(const std::vector<CatalogCandidate>& candidates,
                                 bool include_explanations) {
  const CandidateAmbiguity ambiguity = catalog::annotate_catalog_ambiguity(candidates);
  return candidate_dicts(candidates, ambiguity, include_explanations);
}

PyRef catalog_response_to_dict(std::string_view query,
                               const std::vector<CatalogCandidate>& candidates,
                               bool include_explanations) {
  // One annotation feeds the summary, every candidate's view and the top-level "ambiguous" flag,
  // so all three agree.
  const CandidateAmbiguity ambiguity = catalog::annotate_catalog_ambiguity(candidates);
  const std::optional<catalog::AmbiguitySummary> shown =
      catalog::ambiguity_summary(candidates, ambiguity);
  // Without a summary, "ambiguity" is None. The summary is built before the response dict, so a
  // failed build ends the call early.
  PyRef summary = shown ? ambiguity_to_dict(*shown) : PyRef::borrow(Py_None);
  // An empty PyRef from ambiguity_to_dict gives an empty result here too.
  if (!summary) return {};
  return DictBuilder()
      .set(k_ambiguity, std::move(summary))
      .set_str(k_query, query)
      .set(k_candidates, candidate_dicts(candidates, ambiguity, include_explanations))
      .set_int(k_candidate_count, candidates.size())
      .set(k_ambiguous, ambiguity.ambiguous)
      .finish();
}

}  // namespace korrimel::python
