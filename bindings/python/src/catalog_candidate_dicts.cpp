/*
 * Turns a ranked list of catalog candidates into Python objects: one dict per candidate, and for
 * responses an outer dict with the query, the candidates and an ambiguity summary. The public
 * functions each run `annotate_catalog_ambiguity` once over the whole list. `candidate_dicts` then
 * builds the candidate dicts in order, passing each candidate's index and the first candidate's
 * ranking score so a dict can report its score gap and its place in the ambiguity group. Dict keys
 * are module-level `Key` objects shared by every dict built here. A failed Python allocation or
 * conversion yields an empty `PyRef`, which each caller returns at once.
 */
#include "catalog_candidate_dicts.h"

#include "args.h"
#include "catalog_dicts.h"
#include "dict_builder.h"
#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/catalog/views/field_readiness.h"
#include "resolver_results.h"

namespace korrimel::python {
namespace {

using catalog::CandidateAmbiguity;
using catalog::CatalogCandidate;

// Keys for a candidate's identity, field readiness and the two coverage shares (sampled values and
// resolver values), each measured against the field's total distinct values.
Key k_value{"value"}, k_name{"name"}, k_table{"table"}, k_field{"field"}, k_path{"path"},
    k_semantic_type{"semantic_type"}, k_field_reasons{"field_reasons"},
    k_readiness_status{"field_readiness_status"}, k_readiness_reasons{"field_readiness_reasons"},
    k_sample_limit{"field_sample_limit"}, k_sampled{"field_sampled_distinct_values"},
    k_total{"field_total_distinct_values"}, k_coverage_ratio{"field_coverage_ratio"},
    k_missing{"field_missing_distinct_values"},
    k_resolver_value_count{"field_resolver_value_count"},
    k_resolver_coverage_status{"field_resolver_coverage_status"},
    k_resolver_coverage_ratio{"field_resolver_coverage_ratio"},
    k_resolver_missing{"field_resolver_missing_distinct_values"};

// Keys for the ranking evidence: sampled frequency, score and gap, and the preferred-target,
// context-value, query-context and alias boosts.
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

// Keys for per-candidate ambiguity, scoring and alias evidence; `k_ambiguous` is also reused as
// the response's top-level flag.
Key k_ambiguous{"ambiguous"}, k_ambiguity_kind{"ambiguity_kind"},
    k_ambiguity_kinds{"ambiguity_kinds"}, k_ambiguity_group_size{"ambiguity_group_size"},
    k_ambiguity_rank{"ambiguity_rank"}, k_ambiguity_margin{"ambiguity_margin"},
    k_match_kind{"match_kind"}, k_raw_score{"raw_score"}, k_confidence{"confidence"},
    k_matched_alias_evidence{"matched_alias_evidence"},
    k_matched_alias_source_field{"matched_alias_source_field"},
    k_matched_alias_count{"matched_alias_count"},
    k_matched_alias_valid_from_year{"matched_alias_valid_from_year"},
    k_matched_alias_valid_to_year{"matched_alias_valid_to_year"}, k_matched_alias{"matched_alias"},
    k_prior_boost{"prior_boost"}, k_features{"features"}, k_explanation{"explanation"};

// Keys for the response dict and its ambiguity summary; `k_ranking_score_gap` from the candidate
// group is reused in the summary.
Key k_ambiguity{"ambiguity"}, k_query{"query"}, k_candidates{"candidates"},
    k_candidate_count{"candidate_count"}, k_kind{"kind"}, k_kinds{"kinds"},
    k_top_value{"top_value"}, k_top_path{"top_path"}, k_runner_up_value{"runner_up_value"},
    k_runner_up_path{"runner_up_path"}, k_within_margin{"candidates_within_margin"},
    k_ranking_score_margin{"ranking_score_margin"};

constexpr Py_ssize_t kCandidateKeyCount = 99;

// Joins table and field with a dot; for example, table "orders" and field "status" give
// "orders.status". The same form is used for a candidate's path and for the summary's top and
// runner-up paths.
PyRef candidate_path(const CatalogCandidate& c) { return make_str(c.table + "." + c.field); }

// The summary's single `kind` key gets the first entry, while the full list goes under `kinds`;
// with no kinds it is None.
PyRef first_kind(const CandidateAmbiguity& ambiguity) {
  return ambiguity.kinds.empty() ? PyRef::borrow(Py_None) : make_str(ambiguity.kinds.front());
}

// The coverage ratio and the missing distinct values of `known` values out of the field's total.
DictBuilder& add_share_of_total(DictBuilder& dict, Key& ratio_key, Key& missing_key,
                                std::optional<std::uint64_t> total, std::uint64_t known) {
  // Called twice per candidate with the same total: once with the sampled distinct count and once
  // with the resolver value count, giving two ratio and missing pairs.
  return dict.set(ratio_key, py_optional_float(catalog::field_coverage_ratio(total, known)))
      .set(missing_key, py_optional_int(catalog::field_missing_distinct_values(total, known)));
}

// The source field, count and years of the first stored alias record, each None without one.
void add_first_alias_record(DictBuilder& dict, const std::vector<catalog::FieldAlias>& records) {
  // Setting the keys to None rather than leaving them out keeps the same alias-record keys in
  // every candidate dict, whether or not it has alias evidence.
  if (records.empty()) {
    dict.set_none(k_matched_alias_source_field)
        .set_none(k_matched_alias_count)
        .set_none(k_matched_alias_valid_from_year)
        .set_none(k_matched_alias_valid_to_year);
    return;
  }
  // Only the first record is flattened into these keys; the whole list is already under
  // `matched_alias_evidence`.
  const catalog::FieldAlias& first = records.front();
  dict.set_str(k_matched_alias_source_field, first.source_field)
      .set_int(k_matched_alias_count, first.count)
      .set(k_matched_alias_valid_from_year, py_optional_year(first.valid_from_year))
      .set(k_matched_alias_valid_to_year, py_optional_year(first.valid_to_year));
}

// `index` is the candidate's position in the annotated list and indexes `ambiguity.within_margin`
// and `ambiguity.ranks`, so both must cover it. `top_score` is the first candidate's ranking
// score, used for the gap.
PyRef catalog_candidate_to_dict(const CatalogCandidate& c, std::size_t index,
                                const CandidateAmbiguity& ambiguity, double top_score,
                                bool include_explanations) {
  const std::uint64_t resolver_values = c.resolver_value_count;
  const auto& total = c.coverage.total_distinct_values;
  const std::uint64_t sampled = c.coverage.sampled_distinct_values;
  // A candidate counts as ambiguous only when the list as a whole is ambiguous and this candidate
  // lies within the margin. Otherwise its kind is None, its kinds are empty and its rank is 0,
  // although the group size and margin are still reported.
  const bool shown_ambiguous = ambiguity.ambiguous && ambiguity.within_margin[index];

  DictBuilder dict(kCandidateKeyCount);
  // `value` and `name` both carry `c.value()`.
  dict.set_str(k_value, c.value())
      .set_str(k_name, c.value())
      .set_str(k_table, c.table)
      .set_str(k_field, c.field)
      .set(k_path, candidate_path(c))
      .set(k_semantic_type, py_semantic_type_label(c.semantic_type))
      .set(k_field_reasons, py_text_list(c.field_reasons))
      .set_str(k_readiness_status, catalog::readiness_status(true, resolver_values))
      .set(k_readiness_reasons,
           py_text_list(catalog::readiness_reasons(
               {true, resolver_values, total, c.coverage.truncated, c.stats.high_cardinality})))
      .set_int(k_sample_limit, c.coverage.sample_limit)
      .set_int(k_sampled, sampled)
      .set(k_total, py_optional_int(total));
  // The sampled share comes first, then the resolver value count, its coverage status against the
  // same total, and the resolver share.
  add_share_of_total(dict, k_coverage_ratio, k_missing, total, sampled)
      .set_int(k_resolver_value_count, resolver_values)
      .set_str(k_resolver_coverage_status,
               catalog::resolver_coverage_status(total, resolver_values));
  add_share_of_total(dict, k_resolver_coverage_ratio, k_resolver_missing, total, resolver_values);
  add_prefixed_field_stats(dict, c.stats, c.coverage);

  const auto& preferred = c.preferred;
  const auto& context = c.context;
  const auto& query = c.query_context;
  dict.set(k_sampled_value_count, py_optional_int(c.sampled_value_count))
      .set(k_sampled_value_frequency, py_optional_float(c.sampled_value_frequency))
      .set_str(k_matched_text, c.matched_text)
      .set(k_ranking_score, c.ranking_score)
      .set(k_ranking_score_gap, index == 0 ? 0.0 : top_score - c.ranking_score)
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
      .set(k_ambiguous, shown_ambiguous)
      .set(k_ambiguity_kind, shown_ambiguous ? first_kind(ambiguity) : PyRef::borrow(Py_None))
      .set(k_ambiguity_kinds,
           py_text_list(shown_ambiguous ? ambiguity.kinds : std::vector<std::string>{}))
      .set_int(k_ambiguity_group_size, ambiguity.group_size)
      .set_int(k_ambiguity_rank, shown_ambiguous ? ambiguity.ranks[index] : 0)
      .set(k_ambiguity_margin, ambiguity.margin)
      .set_str(k_match_kind, c.matched_by_alias() ? "alias" : "canonical")
      .set(k_raw_score, c.scored.raw_score)
      .set(k_confidence, c.scored.confidence)
      .set(k_matched_alias_evidence, alias_records_to_list(c.alias_evidence));
  add_first_alias_record(dict, c.alias_evidence);
  // The next four keys appear only when their values exist, so unlike the alias-record keys they
  // can be missing. `features` depends on `include_explanations`, but `explanation` is added
  // whenever the scorer stored one.
  if (c.scored.matched_alias) dict.set_str(k_matched_alias, *c.scored.matched_alias);
  if (c.scored.prior_boost) dict.set(k_prior_boost, *c.scored.prior_boost);
  if (include_explanations) dict.set(k_features, features_to_dict(c.scored.features));
  if (c.scored.explanation) dict.set(k_explanation, explanation_to_dict(*c.scored.explanation));
  return dict.finish();
}

// The list is allocated at full length and filled slot by slot. On a failed item, returning drops
// the partly filled list through its `PyRef`, and `PyList_SET_ITEM` takes the reference that
// `release()` hands over.
PyRef candidate_dicts(const std::vector<CatalogCandidate>& candidates,
                      const CandidateAmbiguity& ambiguity, bool include_explanations) {
  PyRef list = PyRef::steal(PyList_New(Py_ssize_t(candidates.size())));
  if (!list) return {};
  // With no candidates, the loop never reads `top_score`, so 0.0 is only a placeholder.
  const double top_score = candidates.empty() ? 0.0 : candidates.front().ranking_score;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    PyRef item =
        catalog_candidate_to_dict(candidates[i], i, ambiguity, top_score, include_explanations);
    if (!item) return {};
    PyList_SET_ITEM(list.get(), Py_ssize_t(i), item.release());
  }
  return list;
}

// The top candidate against its challenger: the first later candidate within the margin, else
// the second.
PyRef ambiguity_to_dict(const std::vector<CatalogCandidate>& candidates,
                        const CandidateAmbiguity& ambiguity) {
  // The challenger starts at index 1, so this needs at least two candidates;
  // `catalog_response_to_dict` checks that. For example, `within_margin` of [true, false, true]
  // picks index 2, and no later entry within the margin leaves index 1.
  std::size_t challenger = 1;
  for (std::size_t i = 1; i < candidates.size(); ++i) {
    if (ambiguity.within_margin[i]) {
      challenger = i;
      break;
    }
  }
  const CatalogCandidate& top = candidates.front();
  const CatalogCandidate& other = candidates[challenger];
  return DictBuilder()
      .set(k_kind, first_kind(ambiguity))
      .set(k_kinds, py_text_list(ambiguity.kinds))
      .set_str(k_top_value, top.value())
      .set(k_top_path, candidate_path(top))
      .set_str(k_runner_up_value, other.value())
      .set(k_runner_up_path, candidate_path(other))
      .set(k_ranking_score_gap, top.ranking_score - other.ranking_score)
      .set_int(k_within_margin, ambiguity.group_size)
      .set(k_ranking_score_margin, ambiguity.margin)
      .finish();
}

}  // namespace

PyRef catalog_candidates_to_list(const std::vector<CatalogCandidate>& candidates,
                                 bool include_explanations) {
  // The annotation is computed fresh for each call from the list as given.
  const CandidateAmbiguity ambiguity = catalog::annotate_catalog_ambiguity(candidates);
  return candidate_dicts(candidates, ambiguity, include_explanations);
}

PyRef catalog_response_to_dict(std::string_view query,
                               const std::vector<CatalogCandidate>& candidates,
                               bool include_explanations) {
  const CandidateAmbiguity ambiguity = catalog::annotate_catalog_ambiguity(candidates);
  // The summary is built only for an ambiguous list of at least two candidates; otherwise the
  // `ambiguity` key holds None.
  PyRef summary = candidates.size() >= 2 && ambiguity.ambiguous
                      ? ambiguity_to_dict(candidates, ambiguity)
                      : PyRef::borrow(Py_None);
  if (!summary) return {};
  // The top-level `ambiguous` flag is the list-wide value, whereas each candidate's own flag also
  // needs that candidate to be within the margin.
  return DictBuilder()
      .set(k_ambiguity, std::move(summary))
      .set_str(k_query, query)
      .set(k_candidates, candidate_dicts(candidates, ambiguity, include_explanations))
      .set_int(k_candidate_count, candidates.size())
      .set(k_ambiguous, ambiguity.ambiguous)
      .finish();
}

}  // namespace korrimel::python
