// CatalogCandidate: one answer of a catalog resolution, one canonical value of one resolver-backed
// field with everything the caller is later shown about it, the three evidence records that
// context evidence fills, and what the span search of resolve_anywhere read of it as a hit. Plain
// values that own their texts and lists; a candidate is moved along the resolution, never shared,
// and only its ranking_score changes after creation (lowered by the ranking's penalties), but in
// the span search, which also lowers its confidence and records what it read of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korrimel/catalog/models/records.h"
#include "korrimel/catalog/models/semantic_type.h"
#include "korrimel/core/pipeline/response.h"

namespace korrimel::catalog {

// How the candidate's table, field and type fit the call's preferred target.
struct PreferredTargetEvidence {
  std::optional<std::uint64_t> join_hops;  // edges of the join path, when one was found
  std::vector<std::string> join_path;      // one text per edge
  double boost = 0.0;
  bool table_match = false;
  bool join_match = false;
  bool field_match = false;
  bool semantic_type_match = false;

  friend bool operator==(const PreferredTargetEvidence&, const PreferredTargetEvidence&) = default;
};

// How the candidate fits the tables, fields, types and values the caller already knows.
struct ContextValueEvidence {
  std::vector<std::string> join_paths;  // distinct edge texts, in first-found order
  std::uint64_t count = 0;              // context values of the call
  std::uint64_t table_matches = 0;
  std::uint64_t table_join_matches = 0;
  std::uint64_t field_matches = 0;
  std::uint64_t semantic_type_matches = 0;
  std::uint64_t exact_value_matches = 0;
  double boost = 0.0;

  friend bool operator==(const ContextValueEvidence&, const ContextValueEvidence&) = default;
};

// What the words of the caller's text say about the candidate's table, field and type.
struct QueryContextEvidence {
  // Of "table_name", "field_name", "field_role", "semantic_type", "code_context",
  // "code_context_mismatch", in that order.
  std::vector<std::string> cues;
  double boost = 0.0;
  bool table_match = false;
  bool field_match = false;
  bool role_match = false;
  bool semantic_type_match = false;

  friend bool operator==(const QueryContextEvidence&, const QueryContextEvidence&) = default;
};

// What the span search of resolve_anywhere read of a candidate as one of its hits, carried with
// the hit through the search's rankings. Empty for every other resolution; the caller is not shown
// it.
struct SpanHitRead {
  static constexpr std::uint8_t UNREAD = 0xFF;

  // The row of the search's evidence table the hit names its value by, by its number: read once,
  // where the hit joins the search's hits, and again only where its words change. UNREAD before.
  std::uint8_t evidence = UNREAD;
  // The doubts the search read on the hit, one bit per doubt of the search's table of doubts: each
  // caps its confidence, whether or not the hit was already below that cap.
  std::uint16_t doubts = 0;

  friend bool operator==(const SpanHitRead&, const SpanHitRead&) = default;
};

struct CatalogCandidate {
  // The field summary, as the field's runtime entry holds it. The statistics' own sample figures
  // (sampled_distinct_values, total_distinct_values, truncated) are not read: coverage has them.
  ValueSampleCoverage coverage;
  FieldStats stats;
  std::vector<std::string> field_reasons;
  std::optional<std::uint64_t> sampled_value_count;
  std::optional<double> sampled_value_frequency;
  PreferredTargetEvidence preferred;
  core::ScoredCandidate scored;  // the engine's answer; scored.name is the value
  std::string table;             // as the field's runtime entry holds them
  std::string field;
  std::string matched_text;
  ContextValueEvidence context;
  QueryContextEvidence query_context;
  std::vector<FieldAlias> alias_evidence;  // empty for a canonical match
  std::uint64_t resolver_value_count = 0;
  double ranking_score = 0.0;
  double alias_evidence_boost = 0.0;
  SemanticType semantic_type = SemanticType::Unknown;
  SpanHitRead span_read;  // set by the span search alone

  const std::string& value() const { return scored.name; }
  bool matched_by_alias() const { return scored.matched_alias.has_value(); }

  friend bool operator==(const CatalogCandidate&, const CatalogCandidate&) = default;
};

}  // namespace korrimel::catalog
