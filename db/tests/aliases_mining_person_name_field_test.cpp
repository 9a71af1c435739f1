#include "aliases/mining/person_name_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korrimel::catalog {
namespace {

FieldProfile field_of(std::string table, std::string name) {
  FieldProfile field;
  field.table = std::move(table);
  field.name = std::move(name);
  field.semantic_type = SemanticType::EntityName;
  field.eligibility.resolvable = true;
  return field;
}

std::vector<ValueCount> values_of(const std::vector<std::string>& texts) {
  std::vector<ValueCount> out;
  for (const std::string& text : texts) out.push_back({text, 1});
  return out;
}

// Names of people whose surnames are mostly no English word, and whose surnames mostly are.
const std::vector<std::string> PEOPLE = {"Maria Garcia", "Wei Zhang",  "Priya Patel",
                                         "John Baker",   "Ana Okafor", "Garcia, Luis"};
const std::vector<std::string> PEOPLE_WITH_WORD_SURNAMES = {"John Baker", "Linda Young",
                                                            "Mary White", "Paul King"};
// Two capitalised words that read like personal names and are none.
const std::vector<std::string> FARMS = {"Quillon Orchards", "Miller Ranch", "Patel Acres",
                                        "Okafor Dairy", "Lopez Farms"};
const std::vector<std::string> NONE;
const std::vector<std::string> EVENTS = {"Brook Flood", "Ridge Fire", "Harbor Storm",
                                         "Valley Drought"};

TEST(PersonNameField, TheNameDecidesFirstThenTheValues) {
  struct Case {
    const char* table;
    const char* field;
    const std::vector<std::string>& values;
    bool expected;
  };
  const std::vector<Case> cases = {
      // A role or a name's part in the field's name.
      {"books", "author", FARMS, true},
      {"restaurants", "owner", PEOPLE_WITH_WORD_SURNAMES, true},
      {"offers", "buyer_name", PEOPLE_WITH_WORD_SURNAMES, true},
      {"records", "contact_names", PEOPLE_WITH_WORD_SURNAMES, true},  // plural
      {"records", "last_name", PEOPLE_WITH_WORD_SURNAMES, true},
      // A bare name in a table named for people.
      {"employees", "name", PEOPLE_WITH_WORD_SURNAMES, true},
      {"people", "full_name", PEOPLE_WITH_WORD_SURNAMES, true},
      {"teachers", "display_name", PEOPLE_WITH_WORD_SURNAMES, true},
      // Else the values: surnames that are mostly no English word.
      {"records", "name", PEOPLE, true},
      {"records", "name", PEOPLE_WITH_WORD_SURNAMES, false},
      {"farms", "name", FARMS, false},
      {"farms", "farm_name", FARMS, false},
      {"events", "name", EVENTS, false},
      {"employees", "event_name", EVENTS, false},  // the field's own word is no person's
      {"farms", "name", NONE, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(is_person_name_field(field_of(c.table, c.field), values_of(c.values)), c.expected)
        << c.table << "." << c.field;
}

TEST(PersonNameField, HalfTheNamesEndingInNoOrdinaryWordIsEnough) {
  // Two of four personal names end in no English word (nor an English plural): half.
  const FieldProfile field = field_of("records", "name");
  EXPECT_TRUE(is_person_name_field(
      field, values_of({"Ann Okafor", "Ben Tanaka", "Cora Farms", "Dan Acres", "Sales", ""})));
  EXPECT_FALSE(is_person_name_field(
      field, values_of({"Ann Okafor", "Ben Farms", "Cora Orchards", "Dan Acres"})));
  // Values that read as no personal name count neither way.
  EXPECT_FALSE(is_person_name_field(field, values_of({"Sales", "Acme Holdings Inc", "2024"})));
}

TEST(PersonNameField, AFieldNamesAPartOfAPersonalName) {
  struct Case {
    const char* field;
    bool part;
  };
  const Case cases[] = {
      {"last_name", true},
      {"first_name", true},
      {"LastName", true},
      {"surname", true},
      {"owner_surname", true},
      {"forename", true},
      {"given_name", true},
      {"middle_name", true},
      // A part without a name is some other first or last thing.
      {"last_login", false},
      {"first_seen", false},
      // A whole name, or a name of something else.
      {"name", false},
      {"full_name", false},
      {"owner", false},
      {"brand_name", false},
  };
  for (const Case& c : cases) EXPECT_EQ(names_personal_name_part(c.field), c.part) << c.field;
}

}  // namespace
}  // namespace korrimel::catalog
