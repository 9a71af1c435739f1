/*
 * Tests that aliases matching a word of the schema's column names are removed, both from a field
 * profile's stored value aliases and from a flat alias evidence list. Derived sources such as
 * generated, embedded and ticker aliases are expected to be dropped. Metadata aliases are kept
 * even when their text equals a schema word.
 */
#include "aliases/schema_word_aliases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_fixtures.h"

namespace korrimel::catalog {
namespace {

// Builds the schema word set from raw column names; "album_title" is passed whole.
SchemaWords words_of(std::initializer_list<const char*> names) {
  SchemaWords words;
  for (const char* name : names) words.add_name(name);
  return words;
}

TEST(SchemaWordAliasesTest, DerivedAliasesThatAreSchemaWordsGoAndTheCallersStay) {
  const SchemaWords words = words_of({"companies", "album_title"});
  FieldProfile field;
  field.value_aliases = {
      {"Vellam's Companies, Inc.",
       {{"Companies", "generated_organization_alias", 2, std::nullopt, std::nullopt},
        {"Vellam's", "generated_organization_alias", 2, std::nullopt, std::nullopt},
        {"companies", "metadata", 1, 2001, std::nullopt},
        {"COMPANY", "ticker", 1, std::nullopt, std::nullopt}}},
      {"The Album", {{"Album", "generated_article_alias", 1, std::nullopt, std::nullopt}}},
      {"Acme Teams", {{"Teams", "embedded_alias", 1, std::nullopt, std::nullopt}}},
  };
  // Edits the field in place; "Companies" goes while the metadata row "companies" under the same
  // value stays.
  drop_schema_word_aliases(field, words);
  EXPECT_EQ(testing::stored_aliases(field),
            (std::vector<std::string>{
                "Vellam's Companies, Inc.: Vellam's [generated_organization_alias] 2",
                "Vellam's Companies, Inc.: companies [metadata] 1",
            }));

  std::vector<core::AliasEvidence> evidence = {
      {"Vellam's Companies, Inc.", "Companies", "ticker", 1, std::nullopt, std::nullopt},
      {"Vellam's Companies, Inc.", "companies", "metadata", 1, std::nullopt, std::nullopt},
      {"The Album", "albums", "generated_inflection_alias", 1, std::nullopt, std::nullopt},
      {"The Album", "the album", "embedded_alias", 1, std::nullopt, std::nullopt},
  };
  // Removes evidence entries in place; the two survivors keep their original relative order, as
  // the index checks below rely on.
  drop_schema_word_evidence(evidence, words);
  ASSERT_EQ(evidence.size(), 2u);
  EXPECT_EQ(evidence[0].source_field, "metadata");
  EXPECT_EQ(evidence[1].alias, "the album");
}

}  // namespace
}  // namespace korrimel::catalog
