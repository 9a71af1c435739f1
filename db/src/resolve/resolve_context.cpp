#include "korrimel/catalog/resolve/resolve_context.h"

#include <algorithm>

#include "korrimel/catalog/resolve/semantic_type_words.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/identifier.h"

namespace korrimel::catalog {
namespace {

std::optional<std::string> non_empty(std::string text) {
  if (text.empty()) return std::nullopt;
  return text;
}

// "context_values[i]", the way messages point at an item.
std::string item_label(std::uint64_t index) {
  return "context_values[" + std::to_string(index) + "]";
}

std::string joined_reasons(const std::vector<std::string>& reasons) {
  std::string out;
  for (const std::string& reason : reasons) {
    if (!out.empty()) out += ", ";
    out += reason;
  }
  return out;
}

}  // namespace

CatalogNames::CatalogNames(const DatasetCatalog& catalog) {
  for (const TableProfile& table : catalog.tables) {
    tables_.push_back({&table, core::normalize_identifier(table.name)});
    for (const FieldProfile& field : table.fields)
      fields_.push_back({&field, core::normalize_identifier(field.table),
                         core::normalize_identifier(field.name)});
  }
}

const TableProfile* CatalogNames::find_table(std::string_view key) const {
  for (const TableNames& table : tables_)
    if (table.key == key) return table.table;
  return nullptr;
}

const FieldProfile* CatalogNames::find_field(std::string_view table_key,
                                             std::string_view field_key) const {
  for (const FieldNames& field : fields_)
    if (field.table_key == table_key && field.name_key == field_key) return field.field;
  return nullptr;
}

std::uint64_t CatalogNames::fields_with_key(std::string_view key, std::uint64_t limit,
                                            const FieldProfile** first) const {
  std::uint64_t count = 0;
  for (const FieldNames& field : fields_) {
    if (count >= limit) break;
    if (field.name_key != key) continue;
    if (count == 0 && first) *first = field.field;
    ++count;
  }
  return count;
}

std::expected<void, std::string> check_resolve_target(const CatalogNames& names,
                                                      std::optional<std::string_view> table,
                                                      std::optional<std::string_view> field) {
  if (table) {
    const std::string table_key = core::normalize_identifier(*table);
    if (!names.find_table(table_key))
      return std::unexpected("table '" + std::string(*table) + "' is not present in the catalog");
    if (!field) return {};
    const FieldProfile* found = names.find_field(table_key, core::normalize_identifier(*field));
    if (!found)
      return std::unexpected("field '" + std::string(*table) + "." + std::string(*field) +
                             "' is not present in the catalog");
    if (found->eligibility.resolvable) return {};
    return std::unexpected(
        "field '" + found->table + "." + found->name +
        "' is not resolver-worthy: " + joined_reasons(found->eligibility.reasons));
  }
  if (field && names.fields_with_key(core::normalize_identifier(*field), 1, nullptr) == 0)
    return std::unexpected("field '" + std::string(*field) + "' is not present in the catalog");
  return {};
}

std::expected<SemanticType, std::string> parse_semantic_type(std::string_view word,
                                                             std::string_view label) {
  std::string key = core::normalize_identifier(word);
  std::replace(key.begin(), key.end(), ' ', '_');
  for (const SemanticTypeWord& entry : SEMANTIC_TYPE_WORDS)
    if (entry.word == key) return entry.type;
  return std::unexpected("unknown " + std::string(label) + " '" + std::string(word) + "'");
}

ContextValue new_context_value(std::optional<std::string_view> table,
                               std::optional<std::string_view> field,
                               std::optional<std::string_view> value,
                               std::optional<SemanticType> semantic_type) {
  ContextValue out;
  if (table) out.table_key = non_empty(core::normalize_identifier(*table));
  if (field) out.field_key = non_empty(core::normalize_identifier(*field));
  if (value) out.value = non_empty(core::fold(*value));
  out.semantic_type = semantic_type;
  return out;
}

std::expected<ContextValue, std::string> context_value_from_item(const CatalogNames& names,
                                                                 std::uint64_t index,
                                                                 const ContextItem& item) {
  std::optional<std::string> table = item.table;
  std::optional<std::string> field = item.field;
  if (item.path && (!table || !field)) {
    const std::size_t dot = item.path->rfind('.');
    if (dot != std::string::npos) {
      std::string table_part = core::normalize_identifier(item.path->substr(0, dot));
      std::string field_part = core::normalize_identifier(item.path->substr(dot + 1));
      if (!table_part.empty() && !field_part.empty()) {
        if (!table) table = std::move(table_part);
        if (!field) field = std::move(field_part);
      }
    }
  }
  std::optional<SemanticType> type;
  if (item.semantic_type) {
    auto parsed = parse_semantic_type(*item.semantic_type, "preferred_semantic_type");
    if (!parsed) return std::unexpected(std::move(parsed.error()));
    type = *parsed;
  }
  ContextValue value = new_context_value(table, field, item.value, type);
  if (auto checked = check_resolve_target(names, value.table_key, value.field_key); !checked)
    return std::unexpected(item_label(index) + " is invalid: ValueError: " + checked.error());
  if (!value.table_key && !value.field_key && !value.semantic_type)
    return std::unexpected(item_label(index) +
                           " must include at least one of table, field, or semantic_type");
  if (!value.semantic_type && value.field_key) {
    const FieldProfile* field_profile = nullptr;
    if (value.table_key) {
      field_profile = names.find_field(core::normalize_identifier(*value.table_key),
                                       core::normalize_identifier(*value.field_key));
    } else if (names.fields_with_key(core::normalize_identifier(*value.field_key), 2,
                                     &field_profile) != 1) {
      field_profile = nullptr;
    }
    if (field_profile) value.semantic_type = field_profile->semantic_type;
  }
  return value;
}

std::expected<ResolveContext, std::string> parse_context_values(
    const CatalogNames& names, std::optional<std::string_view> preferred_table,
    std::optional<std::string_view> preferred_field,
    std::optional<std::string_view> preferred_semantic_type,
    const std::vector<ContextItem>& context_values) {
  if (auto checked = check_resolve_target(names, preferred_table, preferred_field); !checked)
    return std::unexpected(std::move(checked.error()));
  ResolveContext context;
  if (preferred_semantic_type) {
    auto parsed = parse_semantic_type(*preferred_semantic_type, "preferred_semantic_type");
    if (!parsed) return std::unexpected(std::move(parsed.error()));
    context.preferred_semantic_type = *parsed;
  }
  for (std::uint64_t i = 0; i < context_values.size(); ++i) {
    auto value = context_value_from_item(names, i, context_values[i]);
    if (!value) return std::unexpected(std::move(value.error()));
    context.context_values.push_back(std::move(*value));
  }
  if (preferred_table) context.preferred_table_key = core::normalize_identifier(*preferred_table);
  if (preferred_field) context.preferred_field_key = core::normalize_identifier(*preferred_field);
  return context;
}

}  // namespace korrimel::catalog
