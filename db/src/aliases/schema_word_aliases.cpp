/*
 * Removes derived aliases whose fold is a schema word, both from a field's persisted alias lists
 * and from resolver evidence, using one shared test.
 */
#include "aliases/schema_word_aliases.h"

#include "aliases/alias_kinds.h"
#include "korrimel/core/normalize/fold.h"

namespace korrimel::catalog {
namespace {

bool names_the_schema(std::string_view alias, std::string_view source_field,
                      const SchemaWords& words) {
  // Entries the caller supplied are never dropped. Any other alias is folded before the lookup, so
  // differences in capitals or punctuation do not save it.
  return source_field != alias_kind::CALLER_ENTRY && words.holds(core::fold(alias));
}

}  // namespace

void drop_schema_word_aliases(FieldProfile& field, const SchemaWords& words) {
  for (FieldValueAliases& entry : field.value_aliases) {
    std::erase_if(entry.aliases, [&](const FieldAlias& alias) {
      return names_the_schema(alias.alias, alias.source_field, words);
    });
  }
  // This runs after the per-entry pass, so an entry whose aliases were all schema words disappears
  // with them.
  std::erase_if(field.value_aliases,
                [](const FieldValueAliases& entry) { return entry.aliases.empty(); });
}

void drop_schema_word_evidence(std::vector<core::AliasEvidence>& evidence,
                               const SchemaWords& words) {
  std::erase_if(evidence, [&](const core::AliasEvidence& item) {
    return names_the_schema(item.alias, item.source_field, words);
  });
}

}  // namespace korrimel::catalog
