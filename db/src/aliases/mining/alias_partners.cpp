#include "aliases/mining/alias_partners.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "aliases/alias_text_checks.h"
#include "aliases/mining/person_name_field.h"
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

// A person's e-mail or web address lies at the domain of the firm the person is with: that name
// is of another kind, no name of the person ("kim@harlow.com" names Harlow, not Kim Ode).
bool takes_web_partners(const FieldProfile& value_field) {
  return !is_column_of_people(value_field, value_field.value_counts);
}

// Role words in either number: 'companies' meets 'company'.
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

// The share of the distinct first members of `pairs` that stand in one pair only.
double share_of_keys_alone(const std::set<std::pair<std::string, std::string>>& pairs) {
  std::map<std::string_view, std::size_t> pairs_of;
  for (const auto& pair : pairs) ++pairs_of[pair.first];
  const auto alone =
      std::ranges::count_if(pairs_of, [](const auto& key) { return key.second == 1; });
  return static_cast<double>(alone) / static_cast<double>(pairs_of.size());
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
    if (partner.semantic_type != SemanticType::Code) {
      if (!is_web_identity_field(partner) || takes_web_partners(value_field)) return true;
    } else {
      const FieldProfile* subject = code_subject_column(fields, partner, config);
      if (subject != nullptr && subject->name == value_field.name) return true;
    }
  }
  return is_code_name_field_pair(value_field, partner, config);
}

std::vector<AliasPairCount> identifying_pair_rows(const FieldProfile& value_field,
                                                  const FieldProfile& partner,
                                                  std::vector<AliasPairCount> rows) {
  const bool value_is_code = value_field.semantic_type == SemanticType::Code;
  const bool alias_is_code = partner.semantic_type == SemanticType::Code;
  // A web or e-mail column lends the domains of its addresses, decided where they are mined.
  if (value_is_code == alias_is_code &&
      (is_web_identity_field(value_field) || is_web_identity_field(partner)))
    return rows;
  // Each row's codes and names, folded; a cell may hold several.
  const auto parts = [](std::string_view cell) {
    std::vector<std::string> folded;
    for (const std::string& part : split_multi_value(cell))
      if (std::string f = core::fold(part); !f.empty()) folded.push_back(std::move(f));
    return folded;
  };
  // Between a code and a name, both sides are cut into their parts. Between two name columns the
  // value side is the row's name, whole, and the partner's cell lists its other names: a name
  // stands beside one cell, each of whose names stands beside that one name.
  const auto keys_and_names = [&](const AliasPairCount& row) {
    if (value_is_code == alias_is_code)
      return std::pair(parts(row.alias), std::vector<std::string>{core::fold(row.value)});
    return value_is_code ? std::pair(parts(row.value), parts(row.alias))
                         : std::pair(parts(row.alias), parts(row.value));
  };
  std::set<std::pair<std::string, std::string>> pairs;  // (code or other name, name)
  for (const AliasPairCount& row : rows) {
    const auto [keys, names] = keys_and_names(row);
    for (const std::string& key : keys)
      for (const std::string& name : names) pairs.emplace(key, name);
  }
  if (pairs.empty()) return rows;
  double keys_alone = 0.0;
  double names_alone = 1.0;
  if (value_is_code != alias_is_code) {
    keys_alone =
        share_alone(pairs, [](const auto& pair) -> std::string_view { return pair.first; });
    names_alone =
        share_alone(pairs, [](const auto& pair) -> std::string_view { return pair.second; });
  } else {
    // Of the other names, not of the pairs: a few nicknames two teams share stand in twice as
    // many pairs, and should weigh as the few names they are.
    keys_alone = share_of_keys_alone(pairs);
    std::set<std::pair<std::string, std::string>> cells;  // (whole cell, name)
    for (const AliasPairCount& row : rows)
      if (std::string name = core::fold(row.value); !name.empty())
        cells.emplace(core::fold(row.alias), std::move(name));
    if (!cells.empty())
      names_alone =
          share_alone(cells, [](const auto& pair) -> std::string_view { return pair.second; });
  }
  if (keys_alone < IDENTIFYING_PAIR_SHARE || names_alone < IDENTIFYING_PAIR_SHARE) return {};
  // A few other names two rows share (two teams' nickname) stay the alias of both, which the span
  // search never takes as sure; a code shared by several names is an alias of none.
  if (value_is_code == alias_is_code) return rows;
  std::map<std::string_view, std::size_t> names_of_key;
  for (const auto& [key, name] : pairs) ++names_of_key[key];
  std::erase_if(rows, [&](const AliasPairCount& row) {
    return std::ranges::any_of(keys_and_names(row).first, [&](const std::string& key) {
      const auto found = names_of_key.find(key);
      return found != names_of_key.end() && found->second > 1;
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
    } else if (is_web_identity_field(partner)) {
      web_partners_.push_back(p);
    } else if (is_entity_partner_kind(partner)) {
      entity_partners_.push_back(p);
    }
    if (!is_pair_name_side(partner, config)) continue;
    std::set<std::string> roles = field_name_role_tokens(partner.name, RoleSide::Partner);
    for (const std::string& role : roles) names_by_role_[role].push_back(p);
    if (partner.semantic_type == SemanticType::Location)
      location_names_.emplace_back(p, std::move(roles));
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
    // Reading the values costs a pass over them: only where a web column could lend.
    if (!web_partners_.empty() && takes_web_partners(value_field)) add(web_partners_);
    for (const auto& [position, subject] : code_partners_)
      if (subject != nullptr && subject->name == value_field.name) partners.push_back(position);
  }
  if (is_pair_code_side(value_field)) {
    const std::set<std::string> roles = field_name_role_tokens(value_field.name, RoleSide::Code);
    for (const std::string& role : roles) {
      if (const auto found = names_by_role_.find(role); found != names_by_role_.end())
        add(found->second);
    }
    const CodePairWords pairs = code_pair_words(value_field.name);
    if (pairs.any_location)
      for (const auto& [position, name_roles] : location_names_)
        if (!names_other_place_level(roles, name_roles)) partners.push_back(position);
    if (pairs.any_entity) add(entity_pair_names_);
  }
  std::ranges::sort(partners);
  const auto repeated = std::ranges::unique(partners);
  partners.erase(repeated.begin(), repeated.end());
  return partners;
}

}  // namespace korrimel::catalog
