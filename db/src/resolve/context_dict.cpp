/*
 * Reads one context item from a caller's dict, part by part (table, field, path, value, semantic
 * type), through a look-up callback. Each part has a list of accepted keys, tried in order, and
 * the first key the dict holds decides the part. The path is read only when the table or the field
 * is still unset. A failed look-up stops the read at once and returns false; parts already read
 * stay in the item.
 */
#include "korrimel/catalog/resolve/context_dict.h"

#include <array>
#include <span>

#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

constexpr std::array<std::string_view, 2> TABLE_KEYS = {"table", "table_name"};
constexpr std::array<std::string_view, 3> FIELD_KEYS = {"field", "column", "column_name"};
constexpr std::array<std::string_view, 1> PATH_KEYS = {"path"};
constexpr std::array<std::string_view, 2> VALUE_KEYS = {"value", "name"};
constexpr std::array<std::string_view, 1> SEMANTIC_TYPE_KEYS = {"semantic_type"};

// The part from the first of `keys` the dict holds; false when a look-up failed.
bool read_part(const ContextDictLookUp& look_up, ContextDictPart part,
               std::span<const std::string_view> keys, std::optional<std::string>& out) {
  for (std::string_view key : keys) {
    std::optional<ContextDictEntry> entry = look_up(key, part);
    if (!entry) return false;
    // A missing key passes to the next alias: "column" is asked only when "field" is missing.
    if (entry->kind == ContextDictEntry::Kind::Missing) continue;
    // A held entry that is not text, or is only white space, still ends the search but leaves
    // `out` unset.
    if (entry->kind == ContextDictEntry::Kind::Text) {
      const std::string_view trimmed = core::trim_white_space(entry->text);
      if (!trimmed.empty()) out = std::string(trimmed);
    }
    return true;
  }
  return true;
}

}  // namespace

std::string_view context_dict_part_name(ContextDictPart part) {
  constexpr std::array<std::string_view, 5> NAMES = {"table", "field", "path", "value",
                                                     "semantic_type"};
  // The index is the enumerator's value, so this order must follow ContextDictPart's.
  return NAMES[static_cast<std::size_t>(part)];
}

bool read_context_dict(const ContextDictLookUp& look_up, ContextItem& item) {
  using P = ContextDictPart;
  if (!read_part(look_up, P::Table, TABLE_KEYS, item.table) ||
      !read_part(look_up, P::Field, FIELD_KEYS, item.field))
    return false;
  // Short-circuit: the path is looked up only when table or field came back empty.
  if ((!item.table || !item.field) && !read_part(look_up, P::Path, PATH_KEYS, item.path))
    return false;
  return read_part(look_up, P::Value, VALUE_KEYS, item.value) &&
         read_part(look_up, P::SemanticType, SEMANTIC_TYPE_KEYS, item.semantic_type);
}

}  // namespace korrimel::catalog
