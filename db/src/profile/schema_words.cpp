/*
 * A set of schema words is filled from table and field names. holds then answers whether one
 * folded word, or its singular, is in the set or is a generic schema noun.
 */
#include "profile/schema_words.h"

#include <optional>

#include "profile/generic_words.h"
#include "profile/identifier_words.h"
#include "text/function_words.h"
#include "text/singular_form.h"

namespace korrimel::catalog {

void SchemaWords::add_name(std::string_view name) {
  IdentifierWords(name).any([&](std::string_view word) {
    if (is_function_word(word)) return false;
    words_.emplace(word);
    // Both the word and its singular are stored, so lookups never need to form a plural.
    if (std::optional<std::string> singular = singular_form(word)) words_.insert(*singular);
    return false;
  });
}

bool SchemaWords::holds(std::string_view folded) const {
  if (folded.empty() || folded.find(' ') != std::string_view::npos) return false;
  const auto named = [&](std::string_view word) {
    return words_.contains(std::string(word)) || is_generic_schema_noun(word);
  };
  if (named(folded)) return true;
  // "albums" matches a stored "album" through its singular when "albums" itself is absent.
  const std::optional<std::string> singular = singular_form(folded);
  return singular && named(*singular);
}

SchemaWords catalog_schema_words(const CatalogProfile& catalog) {
  SchemaWords words;
  for (const TableProfile& table : catalog.tables) {
    words.add_name(table.name);
    for (const FieldProfile& field : table.fields) words.add_name(field.name);
  }
  return words;
}

}  // namespace korrimel::catalog
