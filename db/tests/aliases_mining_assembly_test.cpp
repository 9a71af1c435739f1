/*
 * Tests `assemble_catalog_aliases`, which fills each `FieldProfile`'s `value_aliases` from its
 * semantic type, its field name and its sampled value counts. The first test pins the order and
 * counts of the aliases stored for a location field and shows that a non-resolvable field gets
 * none. The second checks, for several types and names, that only permitted alias kinds appear and
 * that the expected ones do. `stored_aliases` renders entries as "value: alias [kind] count".
 */
#include "aliases/mining/catalog_alias_assembly.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "build_fixtures.h"

namespace korrimel::catalog {
namespace {

FieldProfile field_of(std::string name, SemanticType type, std::vector<ValueCount> values,
                      bool resolvable = true) {
  // All profiles share the table "places". `resolvable` defaults to true, and passing false marks
  // the field as ineligible for aliases.
  FieldProfile field;
  field.table = "places";
  field.name = std::move(name);
  field.semantic_type = type;
  field.eligibility.resolvable = resolvable;
  field.value_counts = std::move(values);
  return field;
}

using testing::stored_aliases;

TEST(CatalogAliasAssemblyTest, LocationListsKeepTheOrderOfFirstRecording) {
  std::vector<FieldProfile> fields = {
      field_of("place", SemanticType::Location,
               {{"Saint Louis", 2}, {"Germany", 0}, {"California", 3}}),
      field_of("old_place", SemanticType::Location, {{"Germany", 4}}, false),
  };
  // Runs with a default config and no schema words, so only the field data decides the output.
  assemble_catalog_aliases(fields, CatalogBuildConfig{}, SchemaWords{});
  // Demonyms are recorded before name abbreviations, so Germany's entry comes first although
  // Saint Louis is sampled first; the exonyms and abbreviations come last, with the value's count
  // (at least 1), and "Calif" merges into "Calif.".
  const std::vector<std::string> expected = {
      "Germany: german [generated_location_demonym_alias] 1",
      "Germany: Deutschland [location_exonym] 1",
      "Germany: Federal Republic of Germany [location_exonym] 1",
      "Germany: FRG [location_exonym] 1",
      "Germany: Allemagne [location_exonym] 1",
      "Germany: Alemania [location_exonym] 1",
      "Germany: Germania [location_exonym] 1",
      "Saint Louis: st louis [generated_location_name_abbreviation_alias] 1",
      "California: CA [location_abbreviation] 3",
      "California: Calif. [location_abbreviation] 6",
  };
  // "Germany" is sampled with count 0 yet its aliases show 1, and "California" has 3 rows while
  // "Calif." shows 6.
  EXPECT_EQ(stored_aliases(fields[0]), expected);
  // The non-resolvable field gets no aliases even though its value "Germany" gets seven in the
  // resolvable field.
  EXPECT_TRUE(fields[1].value_aliases.empty());
}

TEST(CatalogAliasAssemblyTest, EachTypeGetsOnlyItsKinds) {
  struct Case {
    FieldProfile field;
    std::set<std::string> allowed;
    std::set<std::string> required;
  };
  const std::vector<ValueCount> statuses = {
      {"Active", 5}, {"Cancelled", 2}, {"On Hold", 1}, {"Colour Check / Review Board", 1}};
  const std::vector<ValueCount> codes = {{"US", 3}, {"Germany", 1}, {"ALPHA-ONE/BETA-TWO", 1}};
  // `allowed` is an upper bound on the kinds produced and `required` a lower bound. The field name
  // matters: "order_status" gets status aliases but "order_kind" does not, and "country_code" gets
  // location code aliases but "sku_code" does not.
  std::vector<Case> cases = {
      {field_of("order_status", SemanticType::Category, statuses),
       {"generated_delimiter_alias", "generated_spelling_variant_alias", "generated_status_alias"},
       {"generated_status_alias", "generated_spelling_variant_alias", "generated_delimiter_alias"}},
      {field_of("order_kind", SemanticType::Category, statuses),
       {"generated_delimiter_alias", "generated_spelling_variant_alias"},
       {"generated_spelling_variant_alias"}},
      {field_of("sku_code", SemanticType::Code, codes), {"generated_delimiter_alias"}, {}},
      {field_of("country_code", SemanticType::Code, codes),
       {"generated_delimiter_alias", "generated_location_code_alias"},
       {"generated_location_code_alias"}},
      {field_of("company", SemanticType::EntityName, codes),
       {"generated_delimiter_alias", "generated_spelling_variant_alias",
        "generated_qualifier_alias", "generated_organization_alias", "generated_article_alias",
        "generated_inflection_alias", "generated_initialism", "generated_person_alias",
        "generated_person_nickname_alias"},
       {}},
  };
  for (Case& c : cases) {
    // Each case runs on its own one-field vector, because assembly writes its results into the
    // fields it is given.
    std::vector<FieldProfile> fields = {c.field};
    assemble_catalog_aliases(fields, CatalogBuildConfig{}, SchemaWords{});
    std::set<std::string> kinds;
    for (const FieldValueAliases& entry : fields[0].value_aliases) {
      // `source_field` holds the alias kind, so collecting it gives the set of kinds produced for
      // the field.
      for (const FieldAlias& alias : entry.aliases) kinds.insert(alias.source_field);
    }
    for (const std::string& kind : kinds) {
      EXPECT_TRUE(c.allowed.contains(kind)) << c.field.name << ": " << kind;
    }
    for (const std::string& kind : c.required) {
      EXPECT_TRUE(kinds.contains(kind)) << c.field.name << ": " << kind;
    }
  }
}

}  // namespace
}  // namespace korrimel::catalog
