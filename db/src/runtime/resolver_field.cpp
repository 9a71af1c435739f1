#include "korrimel/catalog/runtime/resolver_field.h"

#include <algorithm>
#include <ranges>

#include "korrimel/catalog/input/priors.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/identifier.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

constexpr std::string_view kAliasCollisionsReason = "alias_collisions";

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> out;
  for (std::string_view word : core::split_white_space(text)) out.emplace_back(word);
  return out;
}

const FieldProfile* find_profile(const DatasetCatalog& catalog, std::string_view table,
                                 std::string_view field) {
  auto t = std::ranges::find(catalog.tables, table, &TableProfile::name);
  if (t == catalog.tables.end()) return nullptr;
  auto f = std::ranges::find(t->fields, field, &FieldProfile::name);
  return f == t->fields.end() ? nullptr : &*f;
}

void copy_profile_figures(const FieldProfile& profile, ResolverField& out) {
  out.semantic_type = profile.semantic_type;
  out.coverage = profile.coverage;
  out.stats = profile.stats;
  out.stats.sampled_distinct_values = 0;
  out.stats.total_distinct_values.reset();
  out.stats.truncated = false;
  out.reasons = profile.eligibility.reasons;
  out.count_by_value.reserve(profile.value_counts.size());
  for (const ValueCount& vc : profile.value_counts)
    out.count_by_value.insert_or_assign(vc.value, vc.count);
}

void add_alias(AliasEvidenceMap& map, std::string folded_value, std::string folded_alias,
               FieldAlias alias) {
  map[{std::move(folded_value), std::move(folded_alias)}].push_back(std::move(alias));
}

AliasEvidenceMap alias_evidence_map_of(const FieldResolverRecord& record,
                                       const FieldProfile* profile) {
  AliasEvidenceMap map;
  if (!record.alias_evidence.empty()) {
    for (const core::AliasEvidence& e : record.alias_evidence) {
      std::string fv = core::fold(e.value);
      std::string fa = core::fold(e.alias);
      if (fv.empty() || fa.empty()) continue;
      add_alias(map, std::move(fv), std::move(fa),
                {e.alias, e.source_field, e.count, e.valid_from_year, e.valid_to_year});
    }
  } else if (profile != nullptr) {
    for (const FieldValueAliases& group : profile->value_aliases) {
      std::string fv = core::fold(group.value);
      if (fv.empty()) continue;
      for (const FieldAlias& a : group.aliases) {
        std::string fa = core::fold(a.alias);
        if (!fa.empty()) add_alias(map, fv, std::move(fa), a);
      }
    }
  }
  for (auto& [key, list] : map)
    std::ranges::stable_sort(list, [](const FieldAlias& a, const FieldAlias& b) {
      if (a.count != b.count) return a.count > b.count;
      if (a.source_field != b.source_field) return a.source_field < b.source_field;
      return a.alias < b.alias;
    });
  return map;
}

// A folded alias keyed with two or more folded values is one collision of that many values.
void count_alias_collisions(ResolverField& out) {
  core::HashMap<std::string, std::uint64_t> values_per_alias;
  for (const auto& entry : out.alias_evidence_map) ++values_per_alias[entry.first.second];
  out.stats.alias_collision_count = 0;
  out.stats.alias_collision_value_count = 0;
  out.stats.max_alias_collision_size = 0;
  for (const auto& [alias, size] : values_per_alias) {
    if (size < 2) continue;
    ++out.stats.alias_collision_count;
    out.stats.alias_collision_value_count += size;
    out.stats.max_alias_collision_size = std::max(out.stats.max_alias_collision_size, size);
  }
  if (out.stats.alias_collision_count > 0 &&
      std::ranges::find(out.reasons, kAliasCollisionsReason) == out.reasons.end())
    out.reasons.emplace_back(kAliasCollisionsReason);
}

}  // namespace

std::optional<ResolverField> build_resolver_field(const FieldResolverRecord& record,
                                                  const DatasetCatalog& catalog) {
  if (!record.table || !record.field) return std::nullopt;
  ResolverField out;
  out.table = *record.table;
  out.field = *record.field;
  const FieldProfile* profile = find_profile(catalog, out.table, out.field);
  if (profile != nullptr) copy_profile_figures(*profile, out);
  out.alias_evidence_map = alias_evidence_map_of(record, profile);
  count_alias_collisions(out);
  out.table_tokens = words_of(core::normalize_identifier(out.table));
  out.field_key = core::normalize_identifier(out.field);
  out.field_tokens = words_of(out.field_key);
  out.pipeline = &record.pipeline;
  out.prior_context = prior_context_from_priors(record.priors);
  out.value_count = record.value_count;
  return out;
}

}  // namespace korrimel::catalog
