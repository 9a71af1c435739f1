#include "aliases/mining/alias_partners.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "aliases/alias_text_checks.h"
#include "korrimel/core/normalize/fold.h"
#include "profile/field_names.h"
#include "profile/field_roles.h"
#include "text/singular_form.h"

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

// Role words in either number: 'companies' (and the 'companie' its trailing 's' leaves) meet
// 'company'.
std::set<std::string> singular_role_words(std::string_view name, RoleSide side) {
  std::set<std::string> words;
  for (const std::string& token : field_name_role_tokens(name, side))
    words.insert(singular_form(token).value_or(token));
  return words;
}

bool meet(const std::set<std::string>& a, const std::set<std::string>& b) {
  return std::ranges::any_of(a, [&](const std::string& word) { return b.contains(word); });
}

// The share of `pairs` whose key stands in one pair only, by the key `key_of` picks.
template <typename KeyOf>
double share_alone(const std::set<std::pair<std::string, std::string>>& pairs, KeyOf&& key_of) {
  std::map<std::string_view, std::size_t> pairs_of;
  for (const auto& pair : pairs) ++pairs_of[key_of(pair)];
  const auto alone =
      std::ranges::count_if(pairs, [&](const auto& pair) { return pairs_of[key_of(pair)] == 1; });
  return static_cast<double>(alone) / static_cast<double>(pairs.size());
}

}  // namespace

const FieldProfile* code_subject_column(std::span<const FieldProfile> fields,
                                        const FieldProfile& code,
                                        const CatalogBuildConfig& config) {
  std::vector<const FieldProfile*> names;
  for (const FieldProfile& field : fields)
    if (field.eligibility.resolvable && takes_entity_partners(field, config))
      names.push_back(&field);
  if (names.empty()) return nullptr;
  for (const std::set<std::string>& words : {singular_role_words(code.name, RoleSide::Code),
                                             singular_role_words(code.table, RoleSide::Partner)}) {
    const auto met = std::ranges::find_if(names, [&](const FieldProfile* name) {
      return meet(words, singular_role_words(name->name, RoleSide::Partner));
    });
    if (met != names.end()) return *met;
  }
  return names.front();
}

bool is_alias_partner(std::span<const FieldProfile> fields, const FieldProfile& value_field,
                      const FieldProfile& partner, const CatalogBuildConfig& config) {
  if (!may_lend_aliases(partner)) return false;
  if (takes_entity_partners(value_field, config) && is_entity_partner_kind(partner)) {
    if (partner.semantic_type != SemanticType::Code) return true;
    const FieldProfile* subject = code_subject_column(fields, partner, config);
    if (subject != nullptr && subject->name == value_field.name) return true;
  }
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
  std::set<std::pair<std::string, std::string>> pairs;  // (code, name)
  for (const AliasPairCount& row : rows) {
    const auto [codes, names] = codes_and_names(row);
    for (const std::string& code : codes)
      for (const std::string& name : names) pairs.emplace(code, name);
  }
  if (pairs.empty()) return rows;
  const double codes_alone =
      share_alone(pairs, [](const auto& pair) -> std::string_view { return pair.first; });
  const double names_alone =
      share_alone(pairs, [](const auto& pair) -> std::string_view { return pair.second; });
  if (codes_alone < IDENTIFYING_PAIR_SHARE || names_alone < IDENTIFYING_PAIR_SHARE) return {};
  std::map<std::string_view, std::size_t> names_of_code;
  for (const auto& [code, name] : pairs) ++names_of_code[code];
  std::erase_if(rows, [&](const AliasPairCount& row) {
    return std::ranges::any_of(codes_and_names(row).first, [&](const std::string& code) {
      const auto found = names_of_code.find(code);
      return found != names_of_code.end() && found->second > 1;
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
    if (partner.semantic_type == SemanticType::Code) {
      code_partners_.emplace_back(p, code_subject_column(fields, partner, config));
    } else if (is_entity_partner_kind(partner)) {
      entity_partners_.push_back(p);
    }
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
  if (takes_entity_partners(value_field, config_)) {
    add(entity_partners_);
    for (const auto& [position, subject] : code_partners_)
      if (subject != nullptr && subject->name == value_field.name) partners.push_back(position);
  }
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
