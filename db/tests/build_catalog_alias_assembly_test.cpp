#include "korrimel/catalog/build/catalog_alias_assembly.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_fixtures.h"

namespace korrimel::catalog {
namespace {

FieldProfile field_of(std::string name, SemanticType type, std::vector<ValueCount> values,
                      bool resolvable = true) {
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
  assemble_catalog_aliases(fields, CatalogBuildConfig{});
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
  EXPECT_EQ(stored_aliases(fields[0]), expected);
  EXPECT_TRUE(fields[1].value_aliases.empty());
}

}  // namespace
}  // namespace korrimel::catalog
