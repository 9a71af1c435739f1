/*
 * Totals a table's or the whole catalog's fields into counts of semantic types, resolvable and
 * resolver-backed fields, and known value coverage. add_field does each field's part for both
 * totals. The catalog pass also fills one KnownCoverage slot per semantic type, which
 * known_coverage_by_type turns into per-type figures.
 */
#include "korrimel/catalog/views/catalog_figures.h"

#include <algorithm>
#include <limits>

namespace korrimel::catalog {
namespace {

std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
  // Caps at the maximum instead of wrapping: with a one below the maximum and b equal to 5, the
  // result is the maximum.
  return a > std::numeric_limits<std::uint64_t>::max() - b
             ? std::numeric_limits<std::uint64_t>::max()
             : a + b;
}

// Which fields count as resolver-backed: every field with R > 0 (in a table's figures), or only
// the resolvable ones among them (in the catalog's).
enum class BackedFields : std::uint8_t { AnyWithValues, ResolvableOnly };

// One field's part in the figures.
void add_field(FieldGroupFigures& figures, const FieldProfile& field,
               const ResolverValueCounts& counts, BackedFields backed,
               std::optional<KnownCoverage>* known_of_type) {
  ++figures.field_count;
  figures.semantic_types.add(field.semantic_type);
  if (field.stats.high_cardinality) ++figures.high_cardinality_field_count;
  if (field.coverage.truncated) ++figures.truncated_field_count;
  const bool resolvable = field.eligibility.resolvable;
  // The counts above apply to every field. In the catalog pass a field that is not resolvable
  // stops here, while in a table's figures it still counts as resolver-backed when it has values.
  if (!resolvable && backed == BackedFields::ResolvableOnly) return;
  const std::uint64_t resolver_values = counts.count_of(field);
  if (resolver_values > 0) ++figures.resolver_backed_field_count;
  if (!resolvable) return;
  ++figures.resolvable_field_count;
  figures.resolvable_semantic_types.add(field.semantic_type);
  if (resolver_values > 0) {
    figures.resolver_backed_semantic_types.add(field.semantic_type);
  } else {
    ++figures.unbacked_resolvable_field_count;
    figures.unbacked_resolvable_semantic_types.add(field.semantic_type);
  }
  const auto& total = field.coverage.total_distinct_values;
  // A field with no known distinct total adds nothing to coverage, though it is already counted
  // above.
  if (!total) return;
  figures.known.add(*total, resolver_values);
  if (known_of_type != nullptr) {
    // known_of_type must hold a slot for every semantic type, indexed by the enum's value; a slot
    // is created when its type first has a known total.
    auto& known = known_of_type[static_cast<std::size_t>(field.semantic_type)];
    if (!known) known.emplace();
    known->add(*total, resolver_values);
  }
}

}  // namespace

void SemanticTypeCounts::add(SemanticType type) {
  auto& count = counts[static_cast<std::size_t>(type)];
  count = saturating_add(count, 1);
}

void KnownCoverage::add(std::uint64_t total, std::uint64_t resolver_values) {
  total_distinct_values = saturating_add(total_distinct_values, total);
  resolver_value_count = saturating_add(resolver_value_count, resolver_values);
}

std::uint64_t KnownCoverage::missing_distinct_values() const {
  // Clamps at zero when more resolver values than distinct values are counted, e.g. a total of 10
  // with 12 resolver values gives 0.
  return total_distinct_values > resolver_value_count ? total_distinct_values - resolver_value_count
                                                      : 0;
}

std::optional<double> KnownCoverage::ratio() const {
  // Capped at 1.0 for the same reason: 12 of 10 gives 1.0, and 3 of 4 gives 0.75.
  if (total_distinct_values == 0) return std::nullopt;
  return std::min(
      static_cast<double>(resolver_value_count) / static_cast<double>(total_distinct_values), 1.0);
}

FieldGroupFigures table_figures(const TableProfile& table, const ResolverValueCounts& counts) {
  FieldGroupFigures figures;
  for (const FieldProfile& field : table.fields)
    add_field(figures, field, counts, BackedFields::AnyWithValues, nullptr);
  return figures;
}

CatalogFigures catalog_figures(const CatalogProfile& catalog, const ResolverValueCounts& counts) {
  CatalogFigures figures;
  for (const TableProfile& table : catalog.tables)
    for (const FieldProfile& field : table.fields)
      add_field(figures.fields, field, counts, BackedFields::ResolvableOnly,
                figures.known_by_type.data());
  return figures;
}

KnownCoverageByType known_coverage_by_type(const CatalogFigures& figures) {
  KnownCoverageByType out;
  for (SemanticType type : SEMANTIC_TYPES_BY_LABEL) {
    const std::optional<KnownCoverage>& known =
        figures.known_by_type[static_cast<std::size_t>(type)];
    // Types that had no known total in the catalog pass are skipped; a type whose known totals sum
    // to zero keeps its counts but gets no ratio.
    if (!known) continue;
    out.total_distinct_values.add(type, known->total_distinct_values);
    out.resolver_value_count.add(type, known->resolver_value_count);
    out.missing_distinct_values.add(type, known->missing_distinct_values());
    if (const std::optional<double> ratio = known->ratio()) out.ratio.add(type, *ratio);
  }
  return out;
}

}  // namespace korrimel::catalog
