#include "dataset_catalog/catalog_candidate_dicts.h"

#include "common/args.h"
#include "common/dict_builder.h"
#include "common/list_of.h"
#include "common/resolver_results.h"
#include "dataset_catalog/catalog_dicts.h"
#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/catalog/views/candidate_view.h"

namespace korrimel::python {
namespace {

using catalog::CandidateAmbiguity;
using catalog::CandidateView;
using catalog::CatalogCandidate;

Key k_value{"value"}, k_name{"name"}, k_table{"table"}, k_field{"field"}, k_path{"path"},
    k_semantic_type{"semantic_type"}, k_field_reasons{"field_reasons"},
    k_readiness_status{"field_readiness_status"}, k_readiness_reasons{"field_readiness_reasons"};

Key k_sampled_value_count{"sampled_value_count"},
    k_sampled_value_frequency{"sampled_value_frequency"}, k_matched_text{"matched_text"},
    k_ranking_score{"ranking_score"}, k_ranking_score_gap{"ranking_score_gap"},
    k_preferred_table_match{"preferred_table_match"},
    k_preferred_table_join_match{"preferred_table_join_match"},
    k_preferred_table_join_hops{"preferred_table_join_hops"},
    k_preferred_table_join_path{"preferred_table_join_path"},
    k_preferred_field_match{"preferred_field_match"},
    k_preferred_semantic_type_match{"preferred_semantic_type_match"},
    k_context_preference_boost{"context_preference_boost"},
    k_context_value_count{"context_value_count"},
    k_context_value_table_matches{"context_value_table_matches"},
    k_context_value_table_join_matches{"context_value_table_join_matches"},
    k_context_value_table_join_paths{"context_value_table_join_paths"},
    k_context_value_field_matches{"context_value_field_matches"},
    k_context_value_semantic_type_matches{"context_value_semantic_type_matches"},
    k_context_value_exact_value_matches{"context_value_exact_value_matches"},
    k_context_value_boost{"context_value_boost"},
    k_query_context_table_match{"query_context_table_match"},
    k_query_context_field_match{"query_context_field_match"},
    k_query_context_role_match{"query_context_role_match"},
    k_query_context_semantic_type_match{"query_context_semantic_type_match"},
    k_query_context_boost{"query_context_boost"}, k_query_context_cues{"query_context_cues"},
    k_alias_evidence_boost{"alias_evidence_boost"};

Key k_ambiguous{"ambiguous"}, k_ambiguity_kind{"ambiguity_kind"},
    k_ambiguity_kinds{"ambiguity_kinds"}, k_ambiguity_group_size{"ambiguity_group_size"},
    k_ambiguity_rank{"ambiguity_rank"}, k_ambiguity_margin{"ambiguity_margin"},
    k_match_kind{"match_kind"}, k_raw_score{"raw_score"}, k_confidence{"confidence"},
    k_matched_alias_evidence{"matched_alias_evidence"},
    k_matched_alias_source_field{"matched_alias_source_field"},
    k_matched_alias_count{"matched_alias_count"},
    k_matched_alias_valid_from_year{"matched_alias_valid_from_year"},
    k_matched_alias_valid_to_year{"matched_alias_valid_to_year"};

Key k_ambiguity{"ambiguity"}, k_query{"query"}, k_candidates{"candidates"},
    k_candidate_count{"candidate_count"}, k_kind{"kind"}, k_kinds{"kinds"},
    k_top_value{"top_value"}, k_top_path{"top_path"}, k_runner_up_value{"runner_up_value"},
    k_runner_up_path{"runner_up_path"}, k_within_margin{"candidates_within_margin"},
    k_ranking_score_margin{"ranking_score_margin"};

constexpr Py_ssize_t CANDIDATE_KEY_COUNT = 99;

// The source field, count and years of the first stored alias record, each None without one.
void add_first_alias_record(DictBuilder& dict, const std::vector<catalog::FieldAlias>& records) {
  if (records.empty()) {
    dict.set_none(k_matched_alias_source_field)
        .set_none(k_matched_alias_count)
        .set_none(k_matched_alias_valid_from_year)
        .set_none(k_matched_alias_valid_to_year);
    return;
  }
  const catalog::FieldAlias& first = records.front();
  dict.set_str(k_matched_alias_source_field, first.source_field)
      .set_int(k_matched_alias_count, first.count)
      .set(k_matched_alias_valid_from_year, py_optional_year(first.valid_from_year))
      .set(k_matched_alias_valid_to_year, py_optional_year(first.valid_to_year));
}

PyRef catalog_candidate_to_dict(const CatalogCandidate& c, const CandidateView& view,
                                bool include_explanations) {
  const catalog::FieldView& field = view.field;
  DictBuilder dict(CANDIDATE_KEY_COUNT);
  dict.set_str(k_value, c.value())
      .set_str(k_name, c.value())
      .set_str(k_table, c.table)
      .set_str(k_field, c.field)
      .set_str(k_path, view.path)
      .set(k_semantic_type, py_semantic_type_label(c.semantic_type))
      .set(k_field_reasons, py_text_list(c.field_reasons))
      .set_str(k_readiness_status, field.readiness_status)
      .set(k_readiness_reasons, py_text_list(field.readiness_reasons));
  add_sample_coverage(dict, field.coverage, CoverageKeys::FieldPrefixed);
  add_resolver_coverage(dict, field.resolver, CoverageKeys::FieldPrefixed);
  add_prefixed_field_stats(dict, c.stats, c.coverage);

  const auto& preferred = c.preferred;
  const auto& context = c.context;
  const auto& query = c.query_context;
  dict.set(k_sampled_value_count, py_optional_int(c.sampled_value_count))
      .set(k_sampled_value_frequency, py_optional_float(c.sampled_value_frequency))
      .set_str(k_matched_text, c.matched_text)
      .set(k_ranking_score, c.ranking_score)
      .set(k_ranking_score_gap, view.ranking_score_gap)
      .set(k_preferred_table_match, preferred.table_match)
      .set(k_preferred_table_join_match, preferred.join_match)
      .set(k_preferred_table_join_hops, py_optional_int(preferred.join_hops))
      .set(k_preferred_table_join_path, py_text_list(preferred.join_path))
      .set(k_preferred_field_match, preferred.field_match)
      .set(k_preferred_semantic_type_match, preferred.semantic_type_match)
      .set(k_context_preference_boost, preferred.boost)
      .set_int(k_context_value_count, context.count)
      .set_int(k_context_value_table_matches, context.table_matches)
      .set_int(k_context_value_table_join_matches, context.table_join_matches)
      .set(k_context_value_table_join_paths, py_text_list(context.join_paths))
      .set_int(k_context_value_field_matches, context.field_matches)
      .set_int(k_context_value_semantic_type_matches, context.semantic_type_matches)
      .set_int(k_context_value_exact_value_matches, context.exact_value_matches)
      .set(k_context_value_boost, context.boost)
      .set(k_query_context_table_match, query.table_match)
      .set(k_query_context_field_match, query.field_match)
      .set(k_query_context_role_match, query.role_match)
      .set(k_query_context_semantic_type_match, query.semantic_type_match)
      .set(k_query_context_boost, query.boost)
      .set(k_query_context_cues, py_text_list(query.cues))
      .set(k_alias_evidence_boost, c.alias_evidence_boost)
      .set(k_ambiguous, view.ambiguous)
      .set(k_ambiguity_kind, py_optional_text(view.ambiguity_kind))
      .set(k_ambiguity_kinds, py_text_list(view.ambiguity_kinds))
      .set_int(k_ambiguity_group_size, view.ambiguity_group_size)
      .set_int(k_ambiguity_rank, view.ambiguity_rank)
      .set(k_ambiguity_margin, view.ambiguity_margin)
      .set_str(k_match_kind, view.match_kind)
      .set(k_raw_score, c.scored.raw_score)
      .set(k_confidence, c.scored.confidence)
      .set(k_matched_alias_evidence, alias_records_to_list(c.alias_evidence));
  add_first_alias_record(dict, c.alias_evidence);
  add_scored_candidate_tail(dict, c.scored, include_explanations);
  return dict.finish();
}

PyRef candidate_dicts(const std::vector<CatalogCandidate>& candidates,
                      const CandidateAmbiguity& ambiguity, bool include_explanations) {
  return indexed_list(candidates.size(), [&](std::size_t i) {
    return catalog_candidate_to_dict(
        candidates[i], catalog::candidate_view(candidates, i, ambiguity), include_explanations);
  });
}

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

PyRef catalog_candidates_to_list(const std::vector<CatalogCandidate>& candidates,
                                 bool include_explanations) {
  const CandidateAmbiguity ambiguity = catalog::annotate_catalog_ambiguity(candidates);
  return candidate_dicts(candidates, ambiguity, include_explanations);
}

PyRef catalog_response_to_dict(std::string_view query,
                               const std::vector<CatalogCandidate>& candidates,
                               bool include_explanations) {
  const CandidateAmbiguity ambiguity = catalog::annotate_catalog_ambiguity(candidates);
  const std::optional<catalog::AmbiguitySummary> shown =
      catalog::ambiguity_summary(candidates, ambiguity);
  PyRef summary = shown ? ambiguity_to_dict(*shown) : PyRef::borrow(Py_None);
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
