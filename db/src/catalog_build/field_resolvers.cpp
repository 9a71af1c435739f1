/*
 * Runs the resolver stage: for each eligible field with stored values, build_field_resolvers picks
 * the resolver's values (re-sampling a truncated stored sample, then dropping length outliers),
 * copies the field into a working profile over them, may record partner-column aliases into that
 * copy, and builds the resolver from it. A source failure either ends the stage or, under
 * continue_on_sample_error and with a readable source, goes to the diagnostics while the stored
 * data is used instead. Partner indexes are cached per table in one map shared across fields, so
 * each table's index is made at most once per stage.
 */
#include "catalog_build/field_resolvers.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "aliases/alias_text_checks.h"
#include "aliases/generators/web_domain_aliases.h"
#include "aliases/mining/alias_evidence.h"
#include "aliases/mining/alias_partners.h"
#include "aliases/mining/cross_field_mining.h"
#include "aliases/mining/field_aliases.h"
#include "catalog_build/field_resolver_build.h"
#include "profile/field_names.h"
#include "profile/field_roles.h"
#include "profile/long_values.h"

namespace korrimel::catalog {
namespace {

// Clamps a 64-bit count to size_t; where size_t is 64 bits wide this returns n unchanged.
std::size_t saturating_size(std::uint64_t n) {
  constexpr auto LARGEST = static_cast<std::uint64_t>(std::numeric_limits<std::size_t>::max());
  return static_cast<std::size_t>(std::min(n, LARGEST));
}

// One partner's rows as aliases of the working copy, in the order the resolver stage records them.
void record_partner_rows(FieldAliasWriter& writer, const FieldProfile& working,
                         const FieldProfile& partner, std::span<const AliasPairCount> rows) {
  const std::vector<GeneratedAlias> mined = mine_cross_field_aliases(working, partner, rows);
  const std::vector<GeneratedAlias> domains = generate_web_domain_aliases(working, partner, rows);
  // Raw cells of a web or e-mail partner are not recorded, only what is mined or generated from
  // them; each other cell may split into several names, each recorded with the row's count.
  if (!is_web_identity_field(partner)) {
    for (const AliasPairCount& row : rows) {
      for (const std::string& part : split_multi_value(row.alias)) {
        writer.record(row.value, part, partner.name, row.count);
      }
    }
  }
  // Recording order: split raw cells first, then mined names, then web domains.
  for (const auto* items : {&mined, &domains}) {
    for (const GeneratedAlias& item : *items) {
      writer.record(item.value, item.alias, partner.name, item.count);
    }
  }
}

}  // namespace

ResolverSampleLimits resolver_sample_limits(const CatalogBuildConfig& config) {
  // Example: sample_limit 200 and resolver_sample_limit 100000 give values 100000 and alias_pairs
  // 50000; both limits 0 give values 0 and alias_pairs 1.
  const std::uint64_t values = std::max(config.sample_limit, config.resolver_sample_limit);
  ResolverSampleLimits limits;
  limits.values = saturating_size(values);
  limits.alias_pairs =
      values == 0 ? 1 : saturating_size(std::min<std::uint64_t>(values, MAX_RESOLVER_ALIAS_PAIRS));
  return limits;
}

namespace {

// The stored sample, or a larger one where the stored one was cut short.
CatalogResult<std::vector<ValueCount>> sampled_values(const CatalogSource& source,
                                                      const FieldProfile& field,
                                                      const ResolverSampleLimits& limits,
                                                      const CatalogBuildConfig& config,
                                                      CatalogBuildDiagnostics& diagnostics) {
  // No re-read when the stored sample already reaches the limit or was never cut short. Example:
  // limit 100000 with 120 stored values, not truncated, returns those 120.
  if (field.value_counts.size() >= limits.values || !field.coverage.truncated) {
    return field.value_counts;
  }
  auto sample = sample_value_counts(source, field.table, field.name, limits.values);
  if (!sample) {
    // An unreadable source always fails the call; any other error is absorbed only under
    // continue_on_sample_error and is logged as a Resample step with an empty partner column.
    if (!config.continue_on_sample_error || sample.error().is_unreadable_source()) {
      return std::unexpected(std::move(sample.error()));
    }
    diagnostics.dropped_source_failures.push_back({DroppedSourceFailure::Step::Resample,
                                                   field.table, field.name, "",
                                                   std::move(sample.error())});
    return field.value_counts;
  }
  // An empty re-sample falls back to the stored values rather than leaving the field empty.
  if (sample->values.empty()) return field.value_counts;
  return std::move(sample->values);
}

}  // namespace

CatalogResult<std::vector<ValueCount>> resolver_values(const CatalogSource& source,
                                                       const FieldProfile& field,
                                                       const ResolverSampleLimits& limits,
                                                       const CatalogBuildConfig& config,
                                                       CatalogBuildDiagnostics& diagnostics) {
  auto values = sampled_values(source, field, limits, config, diagnostics);
  if (!values) return values;
  // Outliers are judged over the chosen values themselves, then removed from them.
  const LengthOutliers outliers(*values, config);
  return outliers.without(std::move(*values));
}

bool gathers_resolver_partner_aliases(const FieldProfile& working, std::size_t stored_value_count,
                                      const CatalogBuildConfig& config) {
  // When the working copy neither grew beyond the stored count nor is marked truncated, there is
  // nothing new to gather.
  if (working.value_counts.size() <= stored_value_count && !working.stats.truncated) return false;
  if (!working.eligibility.resolvable) return false;
  switch (working.semantic_type) {
    case SemanticType::Code:
      // A Code field qualifies only when its name reads as a code column and not as an alias
      // column.
      return is_code_field_name(working.name) && !is_alias_column_name(working.name);
    case SemanticType::EntityName:
      return is_entity_name_field(working, config);
    default:
      return false;
  }
}

std::vector<const FieldProfile*> resolver_alias_partners(const TableProfile& table,
                                                         const FieldProfile& working,
                                                         const CatalogBuildConfig& config) {
  return resolver_alias_partners(table, AliasPartnerIndex(table.fields, config), working);
}

std::vector<const FieldProfile*> resolver_alias_partners(const TableProfile& table,
                                                         const AliasPartnerIndex& index,
                                                         const FieldProfile& working) {
  std::vector<const FieldProfile*> partners;
  for (const std::size_t p : index.partners_of(working)) {
    // The working field itself is skipped by name should the index list it among its partners.
    if (table.fields[p].name != working.name) partners.push_back(&table.fields[p]);
  }
  return partners;
}

namespace {

// The partner index of each table a field gathered partner aliases from, made on first use.
using PartnerIndexes = std::map<const TableProfile*, AliasPartnerIndex>;

// The first table whose name matches; nullptr when none, and the caller then gathers nothing.
const TableProfile* table_of(const CatalogProfile& catalog, const FieldProfile& working) {
  const auto table = std::find_if(catalog.tables.begin(), catalog.tables.end(),
                                  [&](const TableProfile& t) { return t.name == working.table; });
  return table == catalog.tables.end() ? nullptr : &*table;
}

CatalogResult<void> gather_partner_aliases(const CatalogSource& source,
                                           const CatalogProfile& catalog, FieldProfile& working,
                                           std::size_t stored_value_count,
                                           const ResolverSampleLimits& limits,
                                           CatalogBuildDiagnostics& diagnostics,
                                           PartnerIndexes& indexes) {
  const CatalogBuildConfig& config = catalog.config;
  if (!gathers_resolver_partner_aliases(working, stored_value_count, config)) return {};
  const TableProfile* table = table_of(catalog, working);
  if (table == nullptr) return {};
  // try_emplace builds the index from the table's fields only for the first field of that table;
  // later fields reuse it, and the reference stays valid because std::map never moves its nodes.
  const AliasPartnerIndex& index = indexes.try_emplace(table, table->fields, config).first->second;
  // Every partner is chosen before anything is recorded, so the aliases cannot steer the choice.
  const std::vector<const FieldProfile*> partners = resolver_alias_partners(*table, index, working);
  if (partners.empty()) return {};
  // Its two indexes are those of the working copy's sampled values and alias entries.
  FieldAliasWriter writer(working);
  for (const FieldProfile* partner : partners) {
    // Each partner is queried on its own, capped at the alias_pairs limit.
    auto rows = source.alias_pairs(working.table, working.name, partner->name, limits.alias_pairs);
    if (!rows) {
      // The same policy as re-sampling: an unreadable source or an unabsorbed error ends the call.
      if (!config.continue_on_sample_error || rows.error().is_unreadable_source()) {
        return std::unexpected(std::move(rows.error()));
      }
      diagnostics.dropped_source_failures.push_back({DroppedSourceFailure::Step::PartnerAliases,
                                                     working.table, working.name, partner->name,
                                                     std::move(rows.error())});
      // The failed partner contributes nothing, and the remaining partners are still queried.
      continue;
    }
    // Only the rows that identifying_pair_rows keeps are recorded.
    record_partner_rows(writer, working, *partner,
                        identifying_pair_rows(working, *partner, std::move(*rows)));
  }
  return {};
}

}  // namespace

CatalogResult<void> gather_resolver_partner_aliases(const CatalogSource& source,
                                                    const CatalogProfile& catalog,
                                                    FieldProfile& working,
                                                    std::size_t stored_value_count,
                                                    const ResolverSampleLimits& limits,
                                                    CatalogBuildDiagnostics& diagnostics) {
  // A fresh cache per call, so each call builds its table's index anew.
  PartnerIndexes indexes;
  return gather_partner_aliases(source, catalog, working, stored_value_count, limits, diagnostics,
                                indexes);
}

CatalogResult<std::vector<FieldResolverRecord>> build_field_resolvers(
    const CatalogProfile& catalog, const CatalogSource& source,
    CatalogBuildDiagnostics& diagnostics) {
  // Limits and schema words are computed once for the whole stage.
  const ResolverSampleLimits limits = resolver_sample_limits(catalog.config);
  const SchemaWords words = catalog_schema_words(catalog);
  std::vector<FieldResolverRecord> resolvers;
  PartnerIndexes partner_indexes;
  for (const FieldProfile* field : eligible_field_refs(catalog)) {
    // A field with no stored values gets no resolver and causes no source call.
    if (field->value_counts.empty()) continue;
    auto values = resolver_values(source, *field, limits, catalog.config, diagnostics);
    if (!values) return std::unexpected(std::move(values.error()));

    // The working copy: the stored profile over the resolver's values; never written back.
    FieldProfile working = *field;
    working.value_counts = std::move(*values);
    // The stored value count is passed so the gather step can tell whether the sample grew.
    auto gathered = gather_partner_aliases(source, catalog, working, field->value_counts.size(),
                                           limits, diagnostics, partner_indexes);
    if (!gathered) return std::unexpected(std::move(gathered.error()));

    auto record = build_field_resolver(working, working.value_counts, words);
    if (!record) return std::unexpected(std::move(record.error()));
    resolvers.push_back(std::move(*record));
  }
  return resolvers;
}

}  // namespace korrimel::catalog
