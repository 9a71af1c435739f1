/*
 * Parses and checks the names a resolve call gives: its target table and field, its preferred
 * target, its semantic-type words and its context items. CatalogNames lists a catalog's tables and
 * fields with their normalized keys and their look-alikes, and CallerName::picks decides whether a
 * caller's name picks an entry. Each context item goes through context_value_from_item, which
 * splits a path, parses a type word, checks the target and, when no type was given, takes the type
 * of the one field the names point at. context_item_error turns its failures into argument errors
 * that name the item.
 */
#include "korrimel/catalog/resolve/resolve_context.h"

#include <algorithm>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/identifier.h"
#include "resolve/semantic_type_words.h"

namespace korrimel::catalog {
namespace {

std::optional<std::string> non_empty(std::string text) {
  // Normalizing or folding can leave an empty string; such a name or value is kept as absent.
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

std::string stored_name_key(std::string_view table, std::string_view field) {
  // Joins table and field with a NUL byte, so ("a_b", "c") and ("a", "b_c") give different keys.
  std::string key(table);
  key.push_back('\0');
  key += field;
  return key;
}

std::optional<CallerName> caller_name(const std::optional<std::string>& key,
                                      const std::optional<std::string>& spelling) {
  // With no key there is no name, whatever the spelling.
  if (!key) return std::nullopt;
  return CallerName{*key, spelling};
}

// A name of a target to check, with the text its messages quote.
struct TargetName {
  CallerName name;
  std::string_view shown;
};

// With a table, the field is looked up inside it and must be resolvable, else the refusal lists
// its eligibility reasons joined by commas. With only a field, a field of that name in any table
// will do.
CatalogResult<void> check_target(const CatalogNames& names, std::optional<TargetName> table,
                                 std::optional<TargetName> field) {
  if (table) {
    if (!names.find_table(table->name))
      return refuse_argument("table '" + std::string(table->shown) +
                             "' is not present in the catalog");
    if (!field) return {};
    const FieldProfile* found = names.find_field(table->name, field->name);
    if (!found)
      return refuse_argument("field '" + std::string(table->shown) + "." +
                             std::string(field->shown) + "' is not present in the catalog");
    if (found->eligibility.resolvable) return {};
    // This message quotes the catalog's own table and field names, not the caller's.
    return refuse_argument(
        "field '" + found->table + "." + found->name +
        "' is not resolver-worthy: " + joined_reasons(found->eligibility.reasons));
  }
  // A limit of 1 stops at the first match: only whether one exists matters here.
  if (field && names.fields_named(field->name, 1, nullptr) == 0)
    return refuse_argument("field '" + std::string(field->shown) +
                           "' is not present in the catalog");
  return {};
}

}  // namespace

std::optional<CallerName> ContextValue::table() const {
  return caller_name(table_key, table_spelling);
}

std::optional<CallerName> ContextValue::field() const {
  return caller_name(field_key, field_spelling);
}

std::optional<CallerName> ResolveContext::preferred_table() const {
  return caller_name(preferred_table_key, preferred_table_spelling);
}

std::optional<CallerName> ResolveContext::preferred_field() const {
  return caller_name(preferred_field_key, preferred_field_spelling);
}

// Tables and fields keep catalog order; each field holds the position of its table in tables_.
CatalogNames::CatalogNames(const CatalogProfile& catalog) {
  std::vector<std::string_view> table_names;
  std::vector<std::string> table_keys;
  for (const TableProfile& table : catalog.tables) {
    table_names.push_back(table.name);
    table_keys.push_back(core::normalize_identifier(table.name));
  }
  std::vector<std::vector<std::string>> table_look_alikes =
      look_alikes_within(table_names, table_keys);
  bool any_look_alikes = false;
  for (std::size_t t = 0; t < catalog.tables.size(); ++t) {
    const TableProfile& table = catalog.tables[t];
    any_look_alikes = any_look_alikes || !table_look_alikes[t].empty();
    // Keeps a pointer into the catalog, so the CatalogProfile must outlive these names.
    tables_.push_back({&table, std::move(table_keys[t]), std::move(table_look_alikes[t])});
    std::vector<std::string_view> names;
    std::vector<std::string> keys;
    for (const FieldProfile& field : table.fields) {
      names.push_back(field.name);
      keys.push_back(core::normalize_identifier(field.name));
    }
    std::vector<std::vector<std::string>> look_alikes = look_alikes_within(names, keys);
    for (std::size_t f = 0; f < table.fields.size(); ++f) {
      const FieldProfile& field = table.fields[f];
      any_look_alikes = any_look_alikes || !look_alikes[f].empty();
      // The field's table key is normalized from the field's own table name, since table_keys[t]
      // was moved into tables_ above.
      fields_.push_back({&field, core::normalize_identifier(field.table), std::move(keys[f]), t,
                         std::move(look_alikes[f])});
    }
  }
  // The position map is built only when some name has a look-alike; without it look_alikes_of
  // returns empty lists. try_emplace keeps the first position of a repeated table and field pair.
  if (any_look_alikes)
    for (std::size_t i = 0; i < fields_.size(); ++i)
      field_positions_.try_emplace(stored_name_key(fields_[i].field->table, fields_[i].field->name),
                                   i);
}

bool CatalogNames::picks_table(CallerName table, const FieldNames& field) const {
  // Uses the look-alikes of the field's own table, reached through its stored position.
  return table.picks(field.field->table, field.table_key, tables_[field.table].look_alikes);
}

const TableProfile* CatalogNames::find_table(CallerName table) const {
  // Scans in catalog order; the first table picked wins.
  for (const TableNames& entry : tables_)
    if (table.picks(entry.table->name, entry.key, entry.look_alikes)) return entry.table;
  return nullptr;
}

const FieldProfile* CatalogNames::find_field(CallerName table, CallerName field) const {
  for (const FieldNames& entry : fields_)
    if (picks_table(table, entry) &&
        field.picks(entry.field->name, entry.name_key, entry.look_alikes))
      return entry.field;
  return nullptr;
}

std::uint64_t CatalogNames::fields_named(CallerName field, std::uint64_t limit,
                                         const FieldProfile** first) const {
  // Counts picked fields across all tables, stopping at limit: with limit 2 and three matches it
  // returns 2. first gets the earliest match, and only when it is not null.
  std::uint64_t count = 0;
  for (const FieldNames& entry : fields_) {
    if (count >= limit) break;
    if (!field.picks(entry.field->name, entry.name_key, entry.look_alikes)) continue;
    if (count == 0 && first) *first = entry.field;
    ++count;
  }
  return count;
}

const TableProfile* CatalogNames::find_table(std::string_view table) const {
  // The plain overloads normalize the names themselves and keep the text as given as the spelling.
  return find_table(CallerName{core::normalize_identifier(table), table});
}

const FieldProfile* CatalogNames::find_field(std::string_view table, std::string_view field) const {
  return find_field(CallerName{core::normalize_identifier(table), table},
                    CallerName{core::normalize_identifier(field), field});
}

CatalogNames::LookAlikes CatalogNames::look_alikes_of(std::string_view table,
                                                      std::string_view field) const {
  if (field_positions_.empty()) return {};
  // Looked up by the catalog's stored names, not normalized keys.
  const auto found = field_positions_.find(stored_name_key(table, field));
  if (found == field_positions_.end()) return {};
  const FieldNames& entry = fields_[found->second];
  return {tables_[entry.table].look_alikes, entry.look_alikes};
}

CatalogResult<void> check_resolve_target(const CatalogNames& names,
                                         std::optional<std::string_view> table,
                                         std::optional<std::string_view> field) {
  // An absent name gets an empty key, which is never used because its optional stays empty.
  const std::string table_key = table ? core::normalize_identifier(*table) : std::string();
  const std::string field_key = field ? core::normalize_identifier(*field) : std::string();
  auto target = [](const std::string& key, std::string_view spelling) {
    return TargetName{{key, spelling}, spelling};
  };
  return check_target(names, table ? std::optional(target(table_key, *table)) : std::nullopt,
                      field ? std::optional(target(field_key, *field)) : std::nullopt);
}

CatalogResult<SemanticType> parse_semantic_type(std::string_view word, std::string_view label) {
  std::string key = core::normalize_identifier(word);
  // Spaces in the normalized word become underscores before it is compared with the type words.
  std::replace(key.begin(), key.end(), ' ', '_');
  for (const SemanticTypeWord& entry : SEMANTIC_TYPE_WORDS)
    if (entry.word == key) return entry.type;
  // The message quotes the word as given, under the caller's label.
  return refuse_argument("unknown " + std::string(label) + " '" + std::string(word) + "'");
}

ContextValue new_context_value(std::optional<std::string_view> table,
                               std::optional<std::string_view> field,
                               std::optional<std::string_view> value,
                               std::optional<SemanticType> semantic_type) {
  ContextValue out;
  // A spelling is stored only beside a non-empty key, so a name that normalizes to nothing leaves
  // both absent.
  if (table && (out.table_key = non_empty(core::normalize_identifier(*table))))
    out.table_spelling = std::string(*table);
  if (field && (out.field_key = non_empty(core::normalize_identifier(*field))))
    out.field_spelling = std::string(*field);
  // The value is folded; an empty fold leaves no value.
  if (value) out.value = non_empty(core::fold(*value));
  out.semantic_type = semantic_type;
  return out;
}

std::expected<ContextValue, ContextItemError> context_value_from_item(const CatalogNames& names,
                                                                      std::uint64_t index,
                                                                      const ContextItem& item) {
  using enum ContextItemError::Kind;
  const auto refuse = [index](ContextItemError::Kind kind, std::optional<CatalogError> error) {
    return std::unexpected(ContextItemError{kind, index, std::move(error)});
  };
  std::optional<std::string> table = item.table;
  std::optional<std::string> field = item.field;
  // A path fills only what table and field leave missing, split at the last dot: "a.b.c" gives
  // table "a.b" and field "c". When either side normalizes to empty, the path is ignored.
  if (item.path && (!table || !field)) {
    const std::size_t dot = item.path->rfind('.');
    if (dot != std::string::npos) {
      std::string table_part = item.path->substr(0, dot);
      std::string field_part = item.path->substr(dot + 1);
      if (!core::normalize_identifier(table_part).empty() &&
          !core::normalize_identifier(field_part).empty()) {
        if (!table) table = std::move(table_part);
        if (!field) field = std::move(field_part);
      }
    }
  }
  std::optional<SemanticType> type;
  if (item.semantic_type) {
    // The label of every type word a resolve call parses (resolve_arguments.cpp says why).
    auto parsed = parse_semantic_type(*item.semantic_type, "preferred_semantic_type");
    if (!parsed) return refuse(TypeWord, std::move(parsed.error()));
    type = *parsed;
  }
  ContextValue value = new_context_value(table, field, item.value, type);
  // An item's messages quote its keys, however the item spelled its names.
  auto target = [](std::optional<CallerName> name) -> std::optional<TargetName> {
    if (!name) return std::nullopt;
    return TargetName{*name, name->key};
  };
  if (auto checked = check_target(names, target(value.table()), target(value.field())); !checked)
    return refuse(Target, std::move(checked.error()));
  // After normalizing, an item must keep a table, a field or a type; a value alone is refused.
  if (!value.table_key && !value.field_key && !value.semantic_type)
    return refuse(NoTarget, std::nullopt);
  // Only when no type was given: with a table, the named field in it gives the type; without one,
  // a field name that matches exactly one field gives it. A limit of 2 is enough to tell one match
  // from several, and several or none leave the type unset.
  if (!value.semantic_type && value.field_key) {
    const FieldProfile* field_profile = nullptr;
    if (value.table_key) {
      // check_target passed above, so this finds the field.
      field_profile = names.find_field(*value.table(), *value.field());
    } else if (names.fields_named(*value.field(), 2, &field_profile) != 1) {
      field_profile = nullptr;
    }
    if (field_profile) value.semantic_type = field_profile->semantic_type;
  }
  return value;
}

CatalogError context_item_error(ContextItemError refused) {
  // TypeWord passes its parse error through unchanged; Target wraps its error in the item's label;
  // NoTarget carries no error and gets a message of its own.
  switch (refused.kind) {
    case ContextItemError::Kind::TypeWord:
      break;
    case ContextItemError::Kind::Target:
      return CatalogError::invalid_argument(item_label(refused.index) +
                                            " is invalid: " + refused.error->detail());
    case ContextItemError::Kind::NoTarget:
      return CatalogError::invalid_argument(
          item_label(refused.index) +
          " must include at least one of table, field, or semantic_type");
  }
  // Reached only for TypeWord, whose error the parse always sets.
  return std::move(*refused.error);
}

CatalogResult<ResolveContext> parse_context_values(
    const CatalogNames& names, std::optional<std::string_view> preferred_table,
    std::optional<std::string_view> preferred_field,
    std::optional<std::string_view> preferred_semantic_type,
    const std::vector<ContextItem>& context_values) {
  // The preferred names are checked first, so their errors come before any item's.
  if (auto checked = check_resolve_target(names, preferred_table, preferred_field); !checked)
    return std::unexpected(std::move(checked.error()));
  ResolveContext context;
  if (preferred_semantic_type) {
    auto parsed = parse_semantic_type(*preferred_semantic_type, "preferred_semantic_type");
    if (!parsed) return std::unexpected(std::move(parsed.error()));
    context.preferred_semantic_type = *parsed;
  }
  // Items are parsed in order; the first failing one ends the call, and its index is in the
  // message.
  for (std::uint64_t i = 0; i < context_values.size(); ++i) {
    auto value = context_value_from_item(names, i, context_values[i]);
    if (!value) return std::unexpected(context_item_error(std::move(value.error())));
    context.context_values.push_back(std::move(*value));
  }
  // The preferred keys are stored as normalized, without the empty check that context items get.
  if (preferred_table) {
    context.preferred_table_key = core::normalize_identifier(*preferred_table);
    context.preferred_table_spelling = std::string(*preferred_table);
  }
  if (preferred_field) {
    context.preferred_field_key = core::normalize_identifier(*preferred_field);
    context.preferred_field_spelling = std::string(*preferred_field);
  }
  return context;
}

}  // namespace korrimel::catalog
