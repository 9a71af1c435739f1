/*
 * Builds one FieldKeys from a table name, a field name and a semantic type, keeping the raw names,
 * their normalized keys and the whitespace words of those keys. picked_by then checks whether
 * optional caller names select this field.
 */
#include "resolve/field_keys.h"

#include "korrimel/core/normalize/identifier.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

// Copies each word out of the text, so the words no longer depend on the text's buffer.
std::vector<std::string> owned_words(std::string_view text) {
  std::vector<std::string> words;
  core::for_each_white_space_word(text, [&](std::string_view w) { words.emplace_back(w); });
  return words;
}

}  // namespace

// table_words and field_words read table_key and field_key, which are declared earlier in the
// struct and so are built first.
FieldKeys::FieldKeys(std::string_view table_name, std::string_view field_name, SemanticType type)
    : table(table_name),
      field(field_name),
      table_key(core::normalize_identifier(table_name)),
      field_key(core::normalize_identifier(field_name)),
      table_words(owned_words(table_key)),
      field_words(owned_words(field_key)),
      semantic_type(type) {}

bool FieldKeys::picked_by(std::optional<CallerName> table_name,
                          std::optional<CallerName> field_name) const {
  // An absent caller name accepts any name. A present one must pick the stored name, given its key
  // and its look-alikes, and both checks must pass.
  return (!table_name || table_name->picks(table, table_key, table_look_alikes)) &&
         (!field_name || field_name->picks(field, field_key, field_look_alikes));
}

}  // namespace korrimel::catalog
