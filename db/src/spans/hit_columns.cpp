/*
 * Holds the schema words of one text (the tokens the span schema holds that are not flagged
 * silent) for use with the catalog. named_parts scores how far the text names a hit's table and
 * field. catalog_place gives a hit's table and field position in catalog order.
 */
#include "spans/hit_columns.h"

#include <algorithm>
#include <string>

#include "korrimel/core/unicode.h"
#include "profile/identifier_words.h"
#include "text/plural_readings.h"

namespace korrimel::catalog {

HitColumns::HitColumns(std::span<const std::string_view> tokens, const std::vector<bool>& silent,
                       const SpanSchemaWords& schema, const CatalogProfile& catalog)
    : catalog_(catalog) {
  // `silent` is indexed by token, so it must have at least one flag per token.
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (!silent[i] && schema.holds(tokens[i])) schema_words_.push_back(tokens[i]);
}

int HitColumns::named_parts(const CatalogCandidate& hit) const {
  if (schema_words_.empty()) return 0;
  const std::vector<std::string_view> own = core::split_white_space(hit.matched_text);
  const auto named = [&](std::string_view name) {
    return IdentifierWords(name).any([&](std::string_view name_word) {
      return std::ranges::any_of(schema_words_, [&](std::string_view word) {
        // A word of the hit's own match does not count, so 'city' matched inside the value 'city
        // bank' does not also name a field called 'city'.
        return std::ranges::find(own, word) == own.end() && same_in_either_number(word, name_word);
      });
    });
  };
  return (named(hit.table) ? 1 : 0) + (named(hit.field) ? 1 : 0);
}

std::pair<std::size_t, std::size_t> HitColumns::catalog_place(const CatalogCandidate& hit) const {
  const std::vector<TableProfile>& tables = catalog_.tables;
  const auto table = std::ranges::find(tables, hit.table, &TableProfile::name);
  // A table not found in the catalog places after every table.
  if (table == tables.end()) return {tables.size(), 0};
  const auto field = std::ranges::find(table->fields, hit.field, &FieldProfile::name);
  // A field not found places after every field of its table.
  return {static_cast<std::size_t>(table - tables.begin()),
          static_cast<std::size_t>(field - table->fields.begin())};
}

}  // namespace korrimel::catalog
