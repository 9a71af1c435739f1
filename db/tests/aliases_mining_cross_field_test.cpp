/*
 * Checks mine_cross_field_aliases, which takes a code field, a partner field and counted (code,
 * partner text) rows, and returns generated aliases for the codes. field_of builds resolvable
 * profiles whose listed values become value_counts of 1, and mined flattens the result to "value:
 * alias (count)" in returned order. The tests cover place-name vocabulary for country codes, the
 * dropping of forms that two codes claim, and which pairings of field kinds mine at all.
 */
#include "aliases/mining/cross_field_mining.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korrimel::catalog {
namespace {

// Each listed value is sampled with count 1; the counts the tests check come from the rows
// instead.
FieldProfile field_of(std::string name, SemanticType type, std::vector<std::string> values = {}) {
  FieldProfile field;
  field.table = "t";
  field.name = std::move(name);
  field.semantic_type = type;
  field.eligibility.resolvable = true;
  for (std::string& value : values) field.value_counts.push_back({std::move(value), 1});
  return field;
}

std::vector<std::string> mined(const FieldProfile& codes, const FieldProfile& partner,
                               const std::vector<AliasPairCount>& rows) {
  std::vector<std::string> out;
  for (const GeneratedAlias& item : mine_cross_field_aliases(codes, partner, rows)) {
    out.push_back(item.value + ": " + item.alias + " (" + std::to_string(item.count) + ")");
  }
  return out;
}

TEST(CrossFieldMiningTest, CodesGainTheVocabularyFormsOfTheirPlaceNames) {
  // "USA" is listed as a sampled code of this field, which is why the alias "USA" is not kept for
  // US.
  const FieldProfile codes = field_of("country_code", SemanticType::Code, {"US", "USA", "DE"});
  const FieldProfile countries = field_of("country_name", SemanticType::Location);
  // US gets 5 from its own row and 2 from the "us" row, giving the 7 on every United States form.
  const std::vector<AliasPairCount> rows = {
      {"US", "United States", 5},
      {"us", "USA", 2},  // the same code in other capitals: counts add
      {"DE", "Germany", 3},
      {"--", "France", 4},  // a code folding to nothing gives nothing
  };
  // Sorted by folded alias; "US" is the row's own code and "USA" another code, so neither is kept.
  const std::vector<std::string> expected = {
      "DE: Alemania (3)",
      "DE: Allemagne (3)",
      "US: America (7)",
      "US: american (7)",
      "DE: Deutschland (3)",
      "US: Estados Unidos (7)",
      "DE: Federal Republic of Germany (3)",
      "DE: FRG (3)",
      "DE: german (3)",
      "DE: Germania (3)",
      "US: U.S. (7)",
      "US: U.S.A. (7)",
      "US: United States of America (7)",
  };
  EXPECT_EQ(mined(codes, countries, rows), expected);
}

// Germany appears beside both DE and AT, so none of its forms survive. FR's cell is split at the
// bar into two names.
TEST(CrossFieldMiningTest, FormsClaimedByTwoCodesAreDropped) {
  const FieldProfile codes = field_of("country_code", SemanticType::Code, {"AT", "DE", "FR"});
  const FieldProfile countries = field_of("country_name", SemanticType::Location);
  const std::vector<AliasPairCount> rows = {
      {"DE", "Germany", 3}, {"AT", "Germany", 1}, {"FR", "France | Francia", 2}};
  // Both names of the French cell give the demonym, so its count is taken twice.
  const std::vector<std::string> expected = {
      "FR: Francia (2)",         "FR: Frankreich (2)",           "FR: french (4)",
      "FR: French Republic (2)", "FR: Republique Francaise (2)",
  };
  EXPECT_EQ(mined(codes, countries, rows), expected);
}

// The code field must be of type Code, and the partner must be a name, location or status-like
// category; every other pairing returns nothing.
TEST(CrossFieldMiningTest, OnlyCodeFieldsWithNamedPartnersMine) {
  const FieldProfile codes = field_of("ticker_code", SemanticType::Code, {"ACME"});
  const FieldProfile companies = field_of("company_name", SemanticType::EntityName);
  const std::vector<AliasPairCount> rows = {{"ACME", "Acme Holdings Inc", 2}};
  // "Acme" folds to the row's own code.
  EXPECT_EQ(mined(codes, companies, rows), std::vector<std::string>{"ACME: Acme Holdings (2)"});

  // A status column's labels give their synonyms; any other category column gives nothing.
  const FieldProfile status_codes = field_of("status_code", SemanticType::Code, {"A", "X"});
  const std::vector<AliasPairCount> status_rows = {{"A", "Active", 4}, {"X", "Cancelled", 1}};
  // The synonyms of both codes are interleaved because the result is sorted by folded alias, not
  // grouped by code.
  const std::vector<std::string> synonyms = {"X: canceled (1)", "A: current (4)", "A: enabled (4)",
                                             "A: live (4)",     "A: open (4)",    "X: voided (1)"};
  EXPECT_EQ(mined(status_codes, field_of("order_status", SemanticType::Category), status_rows),
            synonyms);
  // The same labels under a category column whose name is not about status give no synonyms.
  EXPECT_TRUE(
      mined(status_codes, field_of("order_kind", SemanticType::Category), status_rows).empty());

  const FieldProfile names = field_of("company_name", SemanticType::EntityName);
  // A name field as the code side mines nothing, even with a matching partner and rows.
  EXPECT_TRUE(mined(names, companies, rows).empty());
  for (SemanticType other :
       {SemanticType::Numeric, SemanticType::Identifier, SemanticType::Category}) {
    EXPECT_TRUE(mined(codes, field_of("kind", other), rows).empty());
  }
  // With no rows there is nothing to mine, even for a valid code and partner pairing.
  EXPECT_TRUE(mined(codes, companies, {}).empty());
}

}  // namespace
}  // namespace korrimel::catalog
