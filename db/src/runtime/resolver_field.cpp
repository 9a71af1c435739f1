/*
 * Builds the runtime entry of one stored field resolver by joining the record with the catalog
 * profile of the field it names. build_resolver_field rejects a record without both names. It then
 * looks the profile up through an ExactFieldIndex and copies its figures. Next it picks one source
 * of alias evidence and recounts the collision figures from it. Last it derives the name tokens
 * and borrows the record's pipeline. catalog_field_index makes that index; the two-argument
 * overload rebuilds it on every call, so a caller with many records makes it once and passes it.
 */
#include "runtime/resolver_field.h"

#include <algorithm>
#include <ranges>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/identifier.h"
#include "korrimel/core/pipeline/prior_context.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

// Appended to reasons at most once, after any reasons the profile already gives.
constexpr std::string_view ALIAS_COLLISIONS_REASON = "alias_collisions";

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> out;
  for (std::string_view word : core::split_white_space(text)) out.emplace_back(word);
  return out;
}

const FieldProfile* find_profile(const CatalogProfile& catalog, const ExactFieldIndex& fields,
                                 std::string_view table, std::string_view field) {
  const auto found = fields.find(table, field);
  if (!found) return nullptr;
  // found holds a table position and a field position within that table, both used directly as
  // indexes into the catalog.
  return &catalog.tables[found->first].fields[found->second];
}

void copy_profile_figures(const FieldProfile& profile, ResolverField& out) {
  out.semantic_type = profile.semantic_type;
  out.coverage = profile.coverage;
  out.stats = profile.stats;
  out.stats.sampled_distinct_values = 0;
  out.stats.total_distinct_values.reset();
  out.stats.truncated = false;
  out.reasons = profile.eligibility.reasons;
  // When value_counts holds a value twice, insert_or_assign leaves the later count.
  out.count_by_value.reserve(profile.value_counts.size());
  for (const ValueCount& vc : profile.value_counts)
    out.count_by_value.insert_or_assign(vc.value, vc.count);
}

// A folded alias keyed with two or more folded values is one collision of that many values.
void count_alias_collisions(ResolverField& out) {
  const FieldAliasEvidence::Collisions collisions = out.alias_evidence.alias_collisions();
  out.stats.alias_collision_count = collisions.count;
  out.stats.alias_collision_value_count = collisions.value_count;
  out.stats.max_alias_collision_size = collisions.max_size;
  // Searched first so a profile that already lists the reason does not get it twice.
  if (collisions.count > 0 &&
      std::ranges::find(out.reasons, ALIAS_COLLISIONS_REASON) == out.reasons.end())
    out.reasons.emplace_back(ALIAS_COLLISIONS_REASON);
}

}  // namespace

ExactFieldIndex catalog_field_index(const CatalogProfile& catalog) {
  ExactFieldIndex index;
  for (const TableProfile& table : catalog.tables) {
    // Each table's fields are added right after it, in catalog order, which is what lets
    // find_profile use the positions from find as indexes.
    index.add_table(table.name);
    for (const FieldProfile& field : table.fields) index.add_field(field.name);
  }
  return index;
}

std::optional<ResolverField> build_resolver_field(const FieldResolverRecord& record,
                                                  const CatalogProfile& catalog) {
  // Builds the whole index for this one record.
  return build_resolver_field(record, catalog, catalog_field_index(catalog));
}

std::optional<ResolverField> build_resolver_field(const FieldResolverRecord& record,
                                                  const CatalogProfile& catalog,
                                                  const ExactFieldIndex& fields) {
  // A record naming no table or no field gives no entry; callers skip it.
  if (!record.table || !record.field) return std::nullopt;
  ResolverField out;
  out.table = *record.table;
  out.field = *record.field;
  const FieldProfile* profile = find_profile(catalog, fields, out.table, out.field);
  // Without a profile, semantic_type stays Unknown and the figures stay zero.
  if (profile != nullptr) copy_profile_figures(*profile, out);
  // Stored evidence, when there is any, replaces the profile's value aliases.
  if (!record.alias_evidence.empty()) {
    out.alias_evidence = FieldAliasEvidence::from_evidence(record.alias_evidence);
  } else if (profile != nullptr) {
    out.alias_evidence = FieldAliasEvidence::from_value_aliases(profile->value_aliases);
  }
  // Runs even when no evidence was found, which sets all three figures to zero.
  count_alias_collisions(out);
  out.table_tokens = words_of(core::normalize_identifier(out.table));
  out.field_key = core::normalize_identifier(out.field);
  out.field_tokens = words_of(out.field_key);
  // Points into the record, so the record must stay in place while the field lives.
  out.pipeline = &record.pipeline;
  out.prior_context = core::prior_context_from_priors(record.priors);
  out.value_count = record.value_count;
  return out;
}

}  // namespace korrimel::catalog
