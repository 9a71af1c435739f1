#include "korrimel/catalog/build/alias_partners.h"

#include "korrimel/catalog/profile/field_names.h"
#include "korrimel/catalog/profile/field_roles.h"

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

}  // namespace

bool is_alias_partner(const FieldProfile& value_field, const FieldProfile& partner,
                      const CatalogBuildConfig& config) {
  if (!partner.eligibility.resolvable && !is_web_identity_field(partner)) return false;
  if (value_field.semantic_type == SemanticType::EntityName && is_entity_partner_kind(partner) &&
      is_entity_name_field(value_field, config)) {
    return true;
  }
  return is_code_name_field_pair(value_field, partner, config);
}

}  // namespace korrimel::catalog
