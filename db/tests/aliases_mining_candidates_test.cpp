/*
 * Checks build_alias_candidates, which turns a field profile and a list of sampled value counts
 * into alias evidence records. Each test builds a resolvable profile with resolvable_field and
 * then adjusts its type, name, table, reasons or stored value_aliases. It flattens the result with
 * evidence_of and compares it with an exact list, so both the content and the order of the records
 * are fixed. The cases cover inputs that give nothing, location exonyms and abbreviations, country
 * codes, stored aliases merged with generated ones, and person-name forms that depend on the
 * field's table and name.
 */
#include "aliases/mining/alias_candidates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korrimel::catalog {
namespace {

using core::AliasEvidence;

// Builds the smallest profile the tests need: table "t", resolvable eligibility, and the given
// name, semantic type and eligibility reasons. value_counts stays empty because each test passes
// its values to build_alias_candidates as a separate argument.
FieldProfile resolvable_field(std::string name, SemanticType type,
                              std::vector<std::string> reasons = {}) {
  FieldProfile field;
  field.table = "t";
  field.name = std::move(name);
  field.semantic_type = type;
  // Every test starts from a resolvable field; the first test clears this flag on a copy to show
  // that the same input then gives no evidence.
  field.eligibility.resolvable = true;
  field.eligibility.reasons = std::move(reasons);
  return field;
}

// "value: alias [source] count" per record, in list order.
std::vector<std::string> evidence_of(const FieldProfile& field,
                                     const std::vector<ValueCount>& values) {
  std::vector<std::string> out;
  // Records are kept in the order build_alias_candidates returns them, so each expected list below
  // also checks ordering.
  for (const AliasEvidence& e : build_alias_candidates(field, values)) {
    std::string line =
        e.value + ": " + e.alias + " [" + e.source_field + "] " + std::to_string(e.count);
    // Only the start year is printed, and only when present; the record's second year is never
    // shown, so the tests cannot tell records apart by it.
    if (e.valid_from_year) line += " from " + std::to_string(*e.valid_from_year);
    out.push_back(std::move(line));
  }
  return out;
}

// The first call proves this field and value do produce evidence. Each later call removes one
// condition and expects nothing: the resolvable flag, all values, or any value with text left
// after folding.
TEST(ResolverAliasCandidatesTest, UnresolvableFieldsAndValuesFoldingToNothingGiveNoEvidence) {
  FieldProfile field = resolvable_field("country", SemanticType::Location);
  // The stored entry is alias, source, count and two empty years, the same brace order FieldAlias
  // uses in the field alias tests.
  field.value_aliases = {{"Germany", {{"Deutschland", "partner", 1, {}, {}}}}};
  const std::vector<ValueCount> germany = {{"Germany", 4}};
  EXPECT_FALSE(evidence_of(field, germany).empty());

  FieldProfile unresolvable = field;
  unresolvable.eligibility.resolvable = false;
  EXPECT_TRUE(evidence_of(unresolvable, germany).empty());
  EXPECT_TRUE(evidence_of(field, {}).empty());
  // Both values carry counts, but "--" and the empty string fold to nothing, so no value is left
  // to take an alias.
  EXPECT_TRUE(evidence_of(field, {{"--", 3}, {"", 1}}).empty());
  // The stored alias of a value the resolver does not hold is not carried over.
  EXPECT_TRUE(evidence_of(field, {{"Atlantis", 2}}).empty());
}

// Expected records run by folded value and then by folded alias. That is why California comes
// before Germany, "CA" before "Calif.", and "german" before "Germania".
TEST(ResolverAliasCandidatesTest, LocationValuesGainGeneratedFormsExonymsAndAbbreviations) {
  const FieldProfile field = resolvable_field("country", SemanticType::Location);
  // California's count is 0, yet its records still carry at least 1. Germany's exonyms carry its
  // 10, while its generated demonym stays at 1.
  const std::vector<ValueCount> values = {
      {"Germany", 10}, {"California", 0}, {"Saint Louis", 2}, {"Republic of Korea", 1}};
  // Exonyms and abbreviations take the value's count (at least 1), generated kinds their own;
  // "Calif." and "Calif" fold alike and so add up in one record.
  const std::vector<std::string> expected = {
      "California: CA [location_abbreviation] 1",
      "California: Calif. [location_abbreviation] 2",
      "Germany: Alemania [location_exonym] 10",
      "Germany: Allemagne [location_exonym] 10",
      "Germany: Deutschland [location_exonym] 10",
      "Germany: Federal Republic of Germany [location_exonym] 10",
      "Germany: FRG [location_exonym] 10",
      "Germany: german [generated_location_demonym_alias] 1",
      "Germany: Germania [location_exonym] 10",
      "Republic of Korea: ROK [location_exonym] 1",
      "Republic of Korea: south korean [generated_location_demonym_alias] 1",
      "Saint Louis: st louis [generated_location_name_abbreviation_alias] 1",
  };
  EXPECT_EQ(evidence_of(field, values), expected);
}

TEST(ResolverAliasCandidatesTest, CountryCodesGainTheirCountryNamesOnTheLastSpellingOfTheCode) {
  const FieldProfile field = resolvable_field("country_code", SemanticType::Code);
  // "US" and "us" fold alike: the later one names the value.
  const std::vector<ValueCount> values = {{"US", 3}, {"DE", 0}, {"us", 1}};
  // Here the value is a code, so the country's plain name "Germany" is itself one of DE's aliases.
  const std::vector<std::string> expected = {
      "DE: Alemania [generated_location_code_alias] 1",
      "DE: Allemagne [generated_location_code_alias] 1",
      "DE: Deutschland [generated_location_code_alias] 1",
      "DE: Federal Republic of Germany [generated_location_code_alias] 1",
      "DE: FRG [generated_location_code_alias] 1",
      "DE: german [generated_location_code_alias] 1",
      "DE: Germania [generated_location_code_alias] 1",
      "DE: Germany [generated_location_code_alias] 1",
      "us: America [generated_location_code_alias] 4",
      "us: american [generated_location_code_alias] 4",
      "us: Estados Unidos [generated_location_code_alias] 4",
      "us: U.S. [generated_location_code_alias] 4",
      "us: U.S.A. [generated_location_code_alias] 4",
      "us: United States [generated_location_code_alias] 4",
      "us: United States of America [generated_location_code_alias] 4",
      "us: USA [generated_location_code_alias] 4",
  };
  EXPECT_EQ(evidence_of(field, values), expected);
  // A code field named for neither countries nor states gets no place names.
  EXPECT_TRUE(evidence_of(resolvable_field("sku_code", SemanticType::Code), values).empty());
}

TEST(ResolverAliasCandidatesTest, StoredAliasesComeFirstAndGeneratedOnesAreNotCountedTwice) {
  // The field is named for companies rather than people or places, so its records come from the
  // stored aliases and from organization and initialism forms.
  FieldProfile field = resolvable_field("company", SemanticType::EntityName, {"entity_value_like"});
  // "Gone Corp" has a stored alias but is absent from the sampled values, so, like Atlantis above,
  // it produces no record.
  field.value_aliases = {
      {"Acme Holdings Inc",
       {{"Acme Holdings", "generated_organization_alias", 7, {}, {}},
        {"AHI", "ticker", 3, 2001, {}}}},
      {"Northern Railways (NR)", {{"northern railways", "embedded_alias", 3, {}, {}}}},
      {"Gone Corp", {{"Gone", "metadata", 1, {}, {}}}},
  };
  // The two Acme spellings fold alike; the stored and generated aliases attach to one record under
  // the later spelling.
  const std::vector<ValueCount> values = {
      {"Northern Railways (NR)", 3}, {"acme holdings inc", 5}, {"Acme Holdings Inc", 2}};
  // The generated "Acme Holdings" keeps the stored count alone; the embedded alias adds the
  // value's count to the stored one; the later spelling of a value names it.
  const std::vector<std::string> expected = {
      "Acme Holdings Inc: acme [generated_organization_alias] 1",
      "Acme Holdings Inc: Acme Holdings [generated_organization_alias] 7",
      "Acme Holdings Inc: AHI [ticker] 3 from 2001",
      "Northern Railways (NR): northern railways [embedded_alias] 6",
      "Northern Railways (NR): NRN [generated_initialism] 1",
  };
  // AHI keeps its stored source, count 3 and start year 2001 untouched, because no generated alias
  // folds like it.
  EXPECT_EQ(evidence_of(field, values), expected);
}

TEST(ResolverAliasCandidatesTest, PersonNamesGainTheirFormsAndNicknames) {
  const FieldProfile field = resolvable_field("contact_name", SemanticType::EntityName);
  // "Sales" is the one value that is not a person's name, and it gets no forms at all.
  const std::vector<ValueCount> values = {{"Robert Smith", 4},
                                          {"Garcia, Maria", 2},
                                          {"Mary Jones", 1},
                                          {"Sales", 9},
                                          {"William Brown", 1}};
  // Four person names of five non-blank values pass the person gate (0.8).
  const std::vector<std::string> expected = {
      "Garcia, Maria: Garcia [generated_person_alias] 1",
      "Garcia, Maria: M. Garcia [generated_person_alias] 1",
      "Garcia, Maria: Maria Garcia [generated_person_alias] 1",
      "Mary Jones: Jones [generated_person_alias] 1",
      "Mary Jones: M. Jones [generated_person_alias] 1",
      "Robert Smith: bob smith [generated_person_nickname_alias] 1",
      "Robert Smith: bobby smith [generated_person_nickname_alias] 1",
      "Robert Smith: R. Smith [generated_person_alias] 1",
      "Robert Smith: rob smith [generated_person_nickname_alias] 1",
      "Robert Smith: Smith [generated_person_alias] 1",
      "William Brown: bill brown [generated_person_nickname_alias] 1",
      "William Brown: billy brown [generated_person_nickname_alias] 1",
      "William Brown: Brown [generated_person_alias] 1",
      "William Brown: W. Brown [generated_person_alias] 1",
      "William Brown: will brown [generated_person_nickname_alias] 1",
  };
  // "Garcia, Maria" is read surname-first, giving "Maria Garcia", "M. Garcia" and "Garcia". "Mary
  // Jones" gets no nickname records here.
  EXPECT_EQ(evidence_of(field, values), expected);
}

TEST(ResolverAliasCandidatesTest, NamesShapedLikePeopleGainNoPersonFormsOutsideAFieldOfPeople) {
  // Farms and events written as two capitalised words pass the person value gate; their last
  // words are ordinary words, not surnames, and neither field's name is about people.
  const std::vector<ValueCount> farms = {
      {"Quillon Orchards", 1}, {"Miller Ranch", 1}, {"Patel Acres", 1}, {"Okafor Dairy", 1}};
  // Neither the table "farms" nor the field "name" points at people, so the farm names, though
  // shaped like people, get nothing.
  FieldProfile farm = resolvable_field("name", SemanticType::EntityName);
  farm.table = "farms";
  EXPECT_EQ(evidence_of(farm, farms), std::vector<std::string>{});
  const std::vector<ValueCount> events = {
      {"Brook Flood", 1}, {"Ridge Fire", 1}, {"Harbor Storm", 1}};
  // The person_value_like reason alone does not unlock person forms when the table "events" is not
  // about people.
  FieldProfile event = resolvable_field("name", SemanticType::EntityName, {"person_value_like"});
  event.table = "events";
  EXPECT_EQ(evidence_of(event, events), std::vector<std::string>{});
  // The same names of people, surnames that are English words, in a table of people.
  const std::vector<ValueCount> people = {{"John Baker", 1}, {"Linda Young", 1}};
  // Only the table name differs from the farm case, and "employees" is enough to let person forms
  // through even for surnames such as Baker and Young.
  FieldProfile staff = resolvable_field("name", SemanticType::EntityName);
  staff.table = "employees";
  const std::vector<std::string> expected = {
      "John Baker: Baker [generated_person_alias] 1",
      "John Baker: J. Baker [generated_person_alias] 1",
      "John Baker: jack baker [generated_person_nickname_alias] 1",
      "John Baker: johnny baker [generated_person_nickname_alias] 1",
      "Linda Young: L. Young [generated_person_alias] 1",
      "Linda Young: Young [generated_person_alias] 1",
  };
  EXPECT_EQ(evidence_of(staff, people), expected);
}

}  // namespace
}  // namespace korrimel::catalog
