#include "aliases/mining/alias_partners.h"

#include <algorithm>
#include <map>
#include <set>

#include "aliases/alias_text_checks.h"
#include "korrimel/core/normalize/fold.h"
#include "profile/field_names.h"
#include "profile/field_roles.h"

namespace korrimel::catalog {
namespace {

// An entity name's partner by kind: its code column, a column of its other names, its web or
// e-mail column.
bool is_entity_partner_kind(const FieldProfile& partner) {
  using enum SemanticType;
  if (partner.semantic_type == Code || is_web_identity_field(partner)) return true;
  const SemanticType type = partner.semantic_type;
  return is_alias_column_name(partner.name) &&
         (type == EntityName || type == Location || type == Category);
}

bool may_lend_aliases(const FieldProfile& partner) {
  return partner.eligibility.resolvable || is_web_identity_field(partner);
}

bool takes_entity_partners(const FieldProfile& value_field, const CatalogBuildConfig& config) {
  return value_field.semantic_type == SemanticType::EntityName &&
         is_entity_name_field(value_field, config);
}

}  // namespace

bool is_alias_partner(const FieldProfile& value_field, const FieldProfile& partner,
                      const CatalogBuildConfig& config) {
  if (!may_lend_aliases(partner)) return false;
  if (takes_entity_partners(value_field, config) && is_entity_partner_kind(partner)) return true;
  return is_code_name_field_pair(value_field, partner, config);
}

std::vector<AliasPairCount> identifying_pair_rows(const FieldProfile& value_field,
                                                  const FieldProfile& partner,
                                                  std::vector<AliasPairCount> rows) {
  const bool value_is_code = value_field.semantic_type == SemanticType::Code;
  const bool alias_is_code = partner.semantic_type == SemanticType::Code;
  if (value_is_code == alias_is_code) return rows;
  // Each row's codes and names, folded; a cell may hold several.
  const auto parts = [](std::string_view cell) {
    std::vector<std::string> folded;
    for (const std::string& part : split_multi_value(cell))
      if (std::string f = core::fold(part); !f.empty()) folded.push_back(std::move(f));
    return folded;
  };
  const auto codes_and_names = [&](const AliasPairCount& row) {
    return value_is_code ? std::pair(parts(row.value), parts(row.alias))
                         : std::pair(parts(row.alias), parts(row.value));
  };
  std::map<std::string, std::set<std::string>> names_of_code;
  for (const AliasPairCount& row : rows) {
    auto [codes, names] = codes_and_names(row);
    for (const std::string& code : codes) names_of_code[code].insert(names.begin(), names.end());
  }
  std::erase_if(rows, [&](const AliasPairCount& row) {
    return std::ranges::any_of(codes_and_names(row).first, [&](const std::string& code) {
      return names_of_code[code].size() > 1;
    });
  });
  return rows;
}

AliasPartnerIndex::AliasPartnerIndex(std::span<const FieldProfile> fields,
                                     const CatalogBuildConfig& config)
    : config_(config) {
  for (std::size_t p = 0; p < fields.size(); ++p) {
    const FieldProfile& partner = fields[p];
    if (!may_lend_aliases(partner)) continue;
    if (is_entity_partner_kind(partner)) entity_partners_.push_back(p);
    if (!is_pair_name_side(partner, config)) continue;
    for (const std::string& role : field_name_role_tokens(partner.name, RoleSide::Partner))
      names_by_role_[role].push_back(p);
    if (partner.semantic_type == SemanticType::Location) location_names_.push_back(p);
    if (partner.semantic_type == SemanticType::EntityName &&
        has_entity_name_pair_word(partner.name))
      entity_pair_names_.push_back(p);
  }
}

std::vector<std::size_t> AliasPartnerIndex::partners_of(const FieldProfile& value_field) const {
  std::vector<std::size_t> partners;
  auto add = [&](const std::vector<std::size_t>& more) {
    partners.insert(partners.end(), more.begin(), more.end());
  };
  if (takes_entity_partners(value_field, config_)) add(entity_partners_);
  if (is_pair_code_side(value_field)) {
    for (const std::string& role : field_name_role_tokens(value_field.name, RoleSide::Code)) {
      if (const auto found = names_by_role_.find(role); found != names_by_role_.end())
        add(found->second);
    }
    const CodePairWords pairs = code_pair_words(value_field.name);
    if (pairs.any_location) add(location_names_);
    if (pairs.any_entity) add(entity_pair_names_);
  }
  std::ranges::sort(partners);
  const auto repeated = std::ranges::unique(partners);
  partners.erase(repeated.begin(), repeated.end());
  return partners;
}

}  // namespace korrimel::catalog
