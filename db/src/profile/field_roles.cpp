/*
 * Decides the roles of profiled fields from their semantic type, resolvability, name words and
 * sampled statistics. These roles are status fields, entity-name fields, web-identity fields and
 * location-code modes. It also pairs a code field with a field naming the same thing. Both sides
 * must first qualify, through is_pair_code_side and is_pair_name_side. They then pair when their
 * role tokens share a word, or else through location or entity pair words. Role tokens are name
 * words with markers removed, plus plural-stripped and singular forms.
 */
#include "profile/field_roles.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "korrimel/core/unicode.h"
#include "profile/field_names.h"
#include "profile/identifier_words.h"
#include "profile/web_values.h"
#include "text/ascii_case.h"
#include "text/singular_form.h"
#include "text/word_set.h"

namespace korrimel::catalog {
namespace {

constexpr WordSet STATUS_FIELD_WORD_SET{STATUS_FIELD_WORDS};
constexpr WordSet WEB_IDENTITY_COMPACT_NAME_SET{WEB_IDENTITY_COMPACT_NAMES};
constexpr WordSet WEB_IDENTITY_WORD_SET{WEB_IDENTITY_WORDS};
constexpr WordSet CODE_SIDE_MARKER_WORD_SET{CODE_SIDE_MARKER_WORDS};
constexpr WordSet PARTNER_SIDE_MARKER_WORD_SET{PARTNER_SIDE_MARKER_WORDS};
constexpr WordSet LOCATION_CODE_PAIR_WORD_SET{LOCATION_CODE_PAIR_WORDS};
constexpr WordSet PLACE_LEVEL_WORD_SET{PLACE_LEVEL_WORDS};
constexpr WordSet ENTITY_CODE_PAIR_WORD_SET{ENTITY_CODE_PAIR_WORDS};
constexpr WordSet ENTITY_NAME_PAIR_WORD_SET{ENTITY_NAME_PAIR_WORDS};
static_assert(is_checked_word_table(STATUS_FIELD_COMPACT_ENDINGS));
static_assert(is_checked_word_table(ENTITY_NAME_FIELD_PARTS));

template <std::size_t N>
bool any_word_in(const IdentifierWords& words, const WordSet<N>& set) {
  return words.any([&](std::string_view word) { return set.contains(word); });
}

template <std::size_t N>
bool any_word_in(const IdentifierWords& words, const std::array<std::string_view, N>& table) {
  return words.any([&](std::string_view word) { return is_one_of(word, table); });
}

}  // namespace

bool is_status_field(const FieldProfile& field) {
  // Only resolvable Category fields can be status fields.
  if (!field.eligibility.resolvable || field.semantic_type != SemanticType::Category) return false;
  IdentifierWords words(field.name);
  std::string compact = words.compact();
  // The compact name is tested by ending first, then as a whole name, then word by word.
  for (std::string_view ending : STATUS_FIELD_COMPACT_ENDINGS)
    if (std::string_view(compact).ends_with(ending)) return true;
  if (is_one_of(compact, STATUS_FIELD_COMPACT_NAMES)) return true;
  return any_word_in(words, STATUS_FIELD_WORD_SET);
}

bool is_entity_name_field(const FieldProfile& field, const CatalogBuildConfig& config) {
  // Alias columns are ruled out first, even when they contain "name" or an entity noun.
  if (is_alias_column_name(field.name)) return false;
  // The name is lowered before the substring test, so "CustomerName" is read in lower case.
  if (contains_any_of(ascii_lowered(field.name), ENTITY_NAME_FIELD_PARTS) ||
      has_entity_noun(field.name))
    return true;
  const FieldStats& stats = field.stats;
  // Without a naming clue, the sampled values decide. There must be at least two distinct values,
  // and at least one ratio must reach its configured threshold.
  return stats.sampled_distinct_values >= 2 &&
         (stats.entity_like_ratio >= config.entity_like_ratio_threshold ||
          stats.person_like_ratio >= config.person_like_ratio_threshold ||
          stats.named_thing_like_ratio >= config.named_thing_like_ratio_threshold);
}

bool is_web_identity_field(const FieldProfile& field) {
  if (field.semantic_type != SemanticType::Identifier) return false;
  IdentifierWords words(field.name);
  if (WEB_IDENTITY_COMPACT_NAME_SET.contains(words.compact())) return true;
  if (any_word_in(words, WEB_IDENTITY_WORD_SET)) return true;
  // Failing the name tests, any sampled value that domain_of_web_value can give a domain marks the
  // field.
  return std::any_of(field.value_counts.begin(), field.value_counts.end(),
                     [](const ValueCount& v) { return domain_of_web_value(v.value).has_value(); });
}

LocationCodeMode location_code_mode(const FieldProfile& field) {
  if (!field.eligibility.resolvable || field.semantic_type != SemanticType::Code)
    return LocationCodeMode::None;
  IdentifierWords words(field.name);
  // The name must carry a code token. Country words are checked before state words, so a name with
  // both is read as country codes.
  if (!words.any(is_code_token)) return LocationCodeMode::None;
  if (any_word_in(words, COUNTRY_CODE_FIELD_WORDS)) return LocationCodeMode::CountryCodes;
  if (any_word_in(words, STATE_CODE_FIELD_WORDS)) return LocationCodeMode::StateOrProvinceCodes;
  return LocationCodeMode::None;
}

std::set<std::string> field_name_role_tokens(std::string_view name, RoleSide side) {
  std::set<std::string> tokens;
  // The callback always returns false, so any visits every word and only fills the set.
  IdentifierWords(name).any([&](std::string_view word) {
    // Words of fewer than two characters add no tokens.
    if (core::scalar_count(word) < 2) return false;
    bool marker = side == RoleSide::Code ? CODE_SIDE_MARKER_WORD_SET.contains(word)
                                         : PARTNER_SIDE_MARKER_WORD_SET.contains(word);
    if (marker) return false;
    tokens.emplace(word);
    // The word less its trailing 's', which reads most plurals ('states', 'houses', 'movies'),
    // and the singular by the rules of English endings, which reads the others ('cities').
    if (word.size() > 3 && word.back() == 's') {
      std::string_view stripped = word;
      while (!stripped.empty() && stripped.back() == 's') stripped.remove_suffix(1);
      tokens.emplace(stripped);
    }
    if (std::optional<std::string> singular = singular_form(word)) tokens.emplace(*singular);
    return false;
  });
  return tokens;
}

bool is_pair_code_side(const FieldProfile& code_field) {
  return code_field.semantic_type == SemanticType::Code && is_code_field_name(code_field.name) &&
         !is_alias_column_name(code_field.name);
}

bool is_pair_name_side(const FieldProfile& other_field, const CatalogBuildConfig& config) {
  if (is_alias_column_name(other_field.name)) return false;
  switch (other_field.semantic_type) {
    case SemanticType::Category:
      return is_category_field_name(other_field.name);
    case SemanticType::Location:
      return is_location_field_name(other_field.name) ||
             other_field.stats.location_like_ratio >= config.location_like_ratio_threshold;
    case SemanticType::EntityName:
      return is_entity_name_field(other_field, config);
    default:
      return false;
  }
}

CodePairWords code_pair_words(std::string_view code_name) {
  IdentifierWords words(code_name);
  return {any_word_in(words, LOCATION_CODE_PAIR_WORD_SET),
          any_word_in(words, ENTITY_CODE_PAIR_WORD_SET)};
}

bool has_entity_name_pair_word(std::string_view name) {
  return any_word_in(IdentifierWords(name), ENTITY_NAME_PAIR_WORD_SET);
}

bool names_other_place_level(const std::set<std::string>& code_roles,
                             const std::set<std::string>& other_roles) {
  // The result is true when both sides name some place level and no code role appears among the
  // other side's roles. is_code_name_field_pair uses this to reject a location pairing.
  const auto level = [](const std::string& role) { return PLACE_LEVEL_WORD_SET.contains(role); };
  const auto shared = [&](const std::string& role) { return other_roles.contains(role); };
  return std::ranges::any_of(code_roles, level) && std::ranges::any_of(other_roles, level) &&
         !std::ranges::any_of(code_roles, shared);
}

bool is_code_name_field_pair(const FieldProfile& code_field, const FieldProfile& other_field,
                             const CatalogBuildConfig& config) {
  // Both sides must qualify before any token comparison.
  if (!is_pair_code_side(code_field) || !is_pair_name_side(other_field, config)) return false;

  std::set<std::string> code_roles = field_name_role_tokens(code_field.name, RoleSide::Code);
  std::set<std::string> other_roles = field_name_role_tokens(other_field.name, RoleSide::Partner);
  // A single shared role token is enough to pair the fields, whatever their types.
  for (const std::string& role : code_roles)
    if (other_roles.contains(role)) return true;

  // With no shared token, the code name's pair words decide. The rule depends on the other field's
  // semantic type, and Category fields never pair this way.
  const CodePairWords pairs = code_pair_words(code_field.name);
  if (other_field.semantic_type == SemanticType::Location)
    return pairs.any_location && !names_other_place_level(code_roles, other_roles);
  if (other_field.semantic_type == SemanticType::EntityName)
    return pairs.any_entity && has_entity_name_pair_word(other_field.name);
  return false;
}

}  // namespace korrimel::catalog
