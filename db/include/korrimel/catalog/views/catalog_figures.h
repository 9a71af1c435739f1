// The figures of a table dict and of the catalog summary: field counts, counts by semantic type and
// the known coverage sums (what the stored resolvers cover of the distinct totals the profiler
// knew). Computed afresh from the records per call; plain values owned by the caller.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "korrimel/catalog/models/records.h"
#include "korrimel/catalog/models/semantic_type.h"
#include "korrimel/catalog/views/resolver_value_counts.h"

namespace korrimel::catalog {

// Every type, in ascending byte order of its Python label: the order of every dict keyed by label.
inline constexpr std::array<SemanticType, SEMANTIC_TYPE_COUNT> SEMANTIC_TYPES_BY_LABEL = {
    SemanticType::Boolean,    SemanticType::Category,   SemanticType::Code,
    SemanticType::EntityName, SemanticType::Identifier, SemanticType::Location,
    SemanticType::LongText,   SemanticType::Numeric,    SemanticType::Temporal,
    SemanticType::Unknown,
};

// A count per semantic type; only types that were counted at least once are shown.
struct SemanticTypeCounts {
  std::array<std::uint64_t, SEMANTIC_TYPE_COUNT> counts{};

  void add(SemanticType type);
  std::uint64_t operator[](SemanticType type) const {
    return counts[static_cast<std::size_t>(type)];
  }
};

// Sums over resolvable fields whose distinct total T is known: T and R, both saturating.
struct KnownCoverage {
  std::uint64_t total_distinct_values = 0;
  std::uint64_t resolver_value_count = 0;

  void add(std::uint64_t total, std::uint64_t resolver_values);
  // Total minus resolver values, never below 0: one field's surplus offsets another's shortfall.
  std::uint64_t missing_distinct_values() const;
  // Resolver values / total, at most 1.0; absent when the total is 0.
  std::optional<double> ratio() const;
};

struct FieldGroupFigures {
  std::uint64_t field_count = 0;
  std::uint64_t resolvable_field_count = 0;
  // Of a table: every field with R > 0. Of the catalog: resolvable fields with R > 0.
  std::uint64_t resolver_backed_field_count = 0;
  std::uint64_t unbacked_resolvable_field_count = 0;
  std::uint64_t high_cardinality_field_count = 0;
  std::uint64_t truncated_field_count = 0;
  SemanticTypeCounts semantic_types;
  SemanticTypeCounts resolvable_semantic_types;
  SemanticTypeCounts resolver_backed_semantic_types;  // resolvable fields with R > 0
  SemanticTypeCounts unbacked_resolvable_semantic_types;
  KnownCoverage known;

  // What a table shows as its resolver field count: its resolvable fields, backed or not. The
  // catalog shows the count of its stored resolvers instead (RuntimeCatalog).
  std::uint64_t table_resolver_field_count() const { return resolvable_field_count; }
  std::uint64_t skipped_field_count() const {
    return field_count > resolvable_field_count ? field_count - resolvable_field_count : 0;
  }
};

FieldGroupFigures table_figures(const TableProfile& table, const ResolverValueCounts& counts);

struct CatalogFigures {
  FieldGroupFigures fields;
  // Per type, present once a resolvable field of that type has a known total (even of 0).
  std::array<std::optional<KnownCoverage>, SEMANTIC_TYPE_COUNT> known_by_type{};
};

// Over every field of every table.
CatalogFigures catalog_figures(const CatalogProfile& catalog, const ResolverValueCounts& counts);

// A figure per semantic type as the views list it: in label order, only the types that have it.
// Held in place (at most one entry per type), so listing one allocates nothing.
template <typename Figure>
class FigureByType {
 public:
  using Entry = std::pair<SemanticType, Figure>;

  void add(SemanticType type, Figure figure) { entries_[size_++] = {type, figure}; }
  const Entry* begin() const { return entries_.data(); }
  const Entry* end() const { return entries_.data() + size_; }

 private:
  std::array<Entry, SEMANTIC_TYPE_COUNT> entries_{};
  std::size_t size_ = 0;
};

// The types counted at least once. Inline: every table dict lists four of these, and the caller's
// loop over the entries then folds into this one.
inline FigureByType<std::uint64_t> shown_type_counts(const SemanticTypeCounts& counts) {
  FigureByType<std::uint64_t> shown;
  for (SemanticType type : SEMANTIC_TYPES_BY_LABEL)
    if (counts[type] != 0) shown.add(type, counts[type]);
  return shown;
}

// The known coverage of each type that has some; the ratio only where its known total is not 0.
struct KnownCoverageByType {
  FigureByType<std::uint64_t> total_distinct_values;
  FigureByType<std::uint64_t> resolver_value_count;
  FigureByType<std::uint64_t> missing_distinct_values;
  FigureByType<double> ratio;
};

KnownCoverageByType known_coverage_by_type(const CatalogFigures& figures);

}  // namespace korrimel::catalog
