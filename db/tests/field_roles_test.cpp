/*
 * Checks the role predicates that mark fields as statuses, entity names, web identities or
 * location codes, and that pair a code field with the field it names. field builds a minimal
 * FieldProfile and with_values adds sampled values, so each case sets only the statistics it
 * needs. Every test passes a default CatalogBuildConfig, so the thresholds crossed are the default
 * ones.
 */
#include "profile/field_roles.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

namespace korrimel::catalog {
namespace {

// Only the table, name, semantic type and resolvability are set. All statistics keep their
// defaults until a test raises them.
FieldProfile field(std::string name, SemanticType type, bool resolvable = true) {
  FieldProfile profile;
  profile.table = "t";
  profile.name = std::move(name);
  profile.semantic_type = type;
  profile.eligibility.resolvable = resolvable;
  return profile;
}

// Gives each value a count of 1 and sets sampled_distinct_values to the number of values, empty
// ones included.
FieldProfile with_values(FieldProfile profile, std::initializer_list<const char*> values) {
  for (const char* value : values) profile.value_counts.push_back({value, 1});
  profile.stats.sampled_distinct_values = profile.value_counts.size();
  return profile;
}

// A status field must be a resolvable Category carrying a status word. Run-together workflowstate
// counts, but life_cycle split in two and the plural statuses do not. cust_st counts because st
// expands to state. A Code type or an unresolvable field gives false.
TEST(IsStatusFieldTest, Table) {
  struct Case {
    const char* name;
    SemanticType type;
    bool resolvable;
    bool expected;
  } cases[] = {
      {"order_status", SemanticType::Category, true, true},
      {"workflowstate", SemanticType::Category, true, true},
      {"workflow", SemanticType::Category, true, true},
      {"Ticket-Phase", SemanticType::Category, true, true},
      {"life_cycle", SemanticType::Category, true, false},
      {"lifecycle", SemanticType::Category, true, true},
      {"lifecycle_kind", SemanticType::Category, true, true},
      {"status_date", SemanticType::Category, true, true},  // by its word status
      {"statuses", SemanticType::Category, true, false},
      {"cust_st", SemanticType::Category, true, true},  // st expands to state
      {"status", SemanticType::Code, true, false},
      {"status", SemanticType::Category, false, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(is_status_field(field(c.name, c.type, c.resolvable)), c.expected) << c.name;
}

// The name is checked first. Alias names are refused, and only entity nouns count, so department
// and contact fail while hospital passes even as a Category. Without such a word, the sample
// ratios decide, but one distinct sampled value is not enough.
TEST(IsEntityNameFieldTest, ByNameThenByRatios) {
  CatalogBuildConfig config;
  EXPECT_FALSE(is_entity_name_field(field("aka_name", SemanticType::EntityName), config));
  EXPECT_TRUE(is_entity_name_field(field("vendor_name", SemanticType::EntityName), config));
  EXPECT_TRUE(is_entity_name_field(field("VendorName", SemanticType::EntityName), config));
  EXPECT_TRUE(is_entity_name_field(field("hospital", SemanticType::Category), config));
  // Substrings that only the field-name test lists do not count here.
  EXPECT_FALSE(is_entity_name_field(field("department", SemanticType::EntityName), config));
  EXPECT_TRUE(
      is_entity_name_field(field("org_unit", SemanticType::EntityName), config));  // noun org
  EXPECT_FALSE(is_entity_name_field(field("contact", SemanticType::EntityName), config));

  FieldProfile description = field("description", SemanticType::EntityName);
  description.stats.sampled_distinct_values = 5;
  description.stats.entity_like_ratio = 0.9;
  EXPECT_TRUE(is_entity_name_field(description, config));
  description.stats.sampled_distinct_values = 1;
  EXPECT_FALSE(is_entity_name_field(description, config));

  // Each ratio has its own threshold, and reaching one is enough. person_like 0.8 and
  // named_thing_like 0.75 pass, while 0.79, 0.7 and an entity_like of 0.59 fall short.
  FieldProfile notes = field("notes", SemanticType::LongText);
  notes.stats.sampled_distinct_values = 2;
  notes.stats.person_like_ratio = 0.8;  // reaching the threshold is enough
  EXPECT_TRUE(is_entity_name_field(notes, config));
  notes.stats.person_like_ratio = 0.79;
  notes.stats.named_thing_like_ratio = 0.75;
  EXPECT_TRUE(is_entity_name_field(notes, config));
  notes.stats.named_thing_like_ratio = 0.7;
  notes.stats.entity_like_ratio = 0.59;
  EXPECT_FALSE(is_entity_name_field(notes, config));
}

// Only Identifier fields qualify. A web word in the name is enough, such as homepage, email or
// website. Otherwise one sampled value shaped like an email address is enough, and samples without
// one give false.
TEST(IsWebIdentityFieldTest, ByNameOrBySampledValues) {
  EXPECT_TRUE(is_web_identity_field(field("homepage", SemanticType::Identifier)));
  EXPECT_TRUE(is_web_identity_field(field("Email_Address", SemanticType::Identifier)));
  EXPECT_TRUE(is_web_identity_field(field("company_website", SemanticType::Identifier)));
  EXPECT_FALSE(is_web_identity_field(field("homepage", SemanticType::EntityName)));
  EXPECT_FALSE(is_web_identity_field(field("ref", SemanticType::Identifier)));
  EXPECT_FALSE(is_web_identity_field(
      with_values(field("ref", SemanticType::Identifier), {"A-17", "", "not a domain"})));
  EXPECT_TRUE(is_web_identity_field(
      with_values(field("ref", SemanticType::Identifier), {"A-17", "jo@example.com"})));
  // Resolvability is not asked.
  EXPECT_TRUE(is_web_identity_field(field("url", SemanticType::Identifier, false)));
}

// Only a resolvable Code field gets a mode, and its name needs both a place word and a code word.
// Country or nationality gives CountryCodes, and state, province or st gives StateOrProvinceCodes.
// When both occur, the country word wins. region gives no mode, and countrycode is not split.
TEST(LocationCodeModeTest, Table) {
  struct Case {
    const char* name;
    SemanticType type;
    bool resolvable;
    LocationCodeMode expected;
  } cases[] = {
      {"country_iso", SemanticType::Code, true, LocationCodeMode::CountryCodes},
      {"nationality_code", SemanticType::Code, true, LocationCodeMode::CountryCodes},
      {"state_code", SemanticType::Code, true, LocationCodeMode::StateOrProvinceCodes},
      {"province_abbreviation", SemanticType::Code, true, LocationCodeMode::StateOrProvinceCodes},
      {"st_cd", SemanticType::Code, true, LocationCodeMode::StateOrProvinceCodes},
      {"country_state_code", SemanticType::Code, true, LocationCodeMode::CountryCodes},
      {"region_code", SemanticType::Code, true, LocationCodeMode::None},
      {"country", SemanticType::Code, true, LocationCodeMode::None},
      {"countrycode", SemanticType::Code, true, LocationCodeMode::None},
      {"country_code", SemanticType::Location, true, LocationCodeMode::None},
      {"country_code", SemanticType::Code, false, LocationCodeMode::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(location_code_mode(field(c.name, c.type, c.resolvable)), c.expected) << c.name;
}

// Each side drops its own marker words, expands short forms, merges duplicates, and adds singular
// candidates for a plural. A name made only of marker words gives an empty set.
TEST(FieldNameRoleTokensTest, Table) {
  using Tokens = std::set<std::string>;
  EXPECT_EQ(field_name_role_tokens("country_code", RoleSide::Code), Tokens{"country"});
  EXPECT_EQ(field_name_role_tokens("country_name", RoleSide::Partner), Tokens{"country"});
  EXPECT_EQ(field_name_role_tokens("states_abbr", RoleSide::Code), (Tokens{"state", "states"}));
  EXPECT_EQ(field_name_role_tokens("address", RoleSide::Partner), (Tokens{"addre", "address"}));
  // The word less its trailing 's' and its singular by English endings: the ending alone cannot
  // tell whether an 'e' before the 's' is the singular's own.
  EXPECT_EQ(field_name_role_tokens("cities", RoleSide::Partner),
            (Tokens{"cities", "citie", "city"}));
  EXPECT_EQ(field_name_role_tokens("home_countries", RoleSide::Partner),
            (Tokens{"countries", "countrie", "country", "home"}));
  EXPECT_EQ(field_name_role_tokens("branch_addresses", RoleSide::Partner),
            (Tokens{"address", "addresse", "addresses", "branch"}));
  EXPECT_EQ(field_name_role_tokens("status", RoleSide::Partner), (Tokens{"statu", "status"}));
  EXPECT_EQ(field_name_role_tokens("houses", RoleSide::Partner),
            (Tokens{"hous", "house", "houses"}));
  EXPECT_EQ(field_name_role_tokens("bus", RoleSide::Partner), Tokens{"bus"});
  EXPECT_EQ(field_name_role_tokens("iso_code_no", RoleSide::Code), Tokens{});
  EXPECT_EQ(field_name_role_tokens("display_name", RoleSide::Partner), Tokens{});
  // Each side skips only its own markers.
  EXPECT_EQ(field_name_role_tokens("country_name", RoleSide::Code), (Tokens{"country", "name"}));
  // The single letters x and y give no token, name is a Partner marker, and the repeated region
  // collapses to one entry.
  EXPECT_EQ(field_name_role_tokens("x_y_region_name_region", RoleSide::Partner), Tokens{"region"});
  // cd is a code marker and cust expands to customer, so only customer remains.
  EXPECT_EQ(field_name_role_tokens("cust_cd", RoleSide::Code), Tokens{"customer"});
  EXPECT_EQ(field_name_role_tokens("", RoleSide::Code), Tokens{});
}

// A Location partner pairs through a location word or location-like values. An EntityName partner
// pairs through an entity name word such as company, or through a role it shares with the code. A
// Category partner pairs only through a shared role.
TEST(IsCodeNameFieldPairTest, Table) {
  CatalogBuildConfig config;
  FieldProfile country_code = field("country_code", SemanticType::Code);
  FieldProfile iso_code = field("iso_code", SemanticType::Code);
  FieldProfile iso2 = field("iso2", SemanticType::Code);
  FieldProfile ticker = field("ticker", SemanticType::Code);
  FieldProfile state_code_camel = field("StateCode", SemanticType::Code);
  FieldProfile country = field("country", SemanticType::Location);
  FieldProfile country_name = field("country_name", SemanticType::Location);
  FieldProfile company_name = field("company_name", SemanticType::EntityName);
  FieldProfile segment_type = field("segment_type", SemanticType::Category);
  FieldProfile segment_code = field("segment_code", SemanticType::Code);
  FieldProfile status_code = field("status_code", SemanticType::Code);
  FieldProfile status = field("status", SemanticType::Category);

  EXPECT_TRUE(is_code_name_field_pair(country_code, country_name, config));
  EXPECT_TRUE(is_code_name_field_pair(iso_code, country, config));
  EXPECT_FALSE(is_code_name_field_pair(iso2, country, config));
  EXPECT_TRUE(is_code_name_field_pair(ticker, company_name, config));
  // StateCode fails because the camel-case name is no code field name, as the field-name tests
  // show.
  EXPECT_FALSE(
      is_code_name_field_pair(state_code_camel, field("state", SemanticType::Location), config));
  EXPECT_TRUE(is_code_name_field_pair(segment_code, segment_type, config));  // role segment
  EXPECT_TRUE(is_code_name_field_pair(status_code, status, config));
  EXPECT_FALSE(is_code_name_field_pair(ticker, segment_type, config));  // Category: roles only

  // A code named for one level of place pairs with a place of that level or of none, not with a
  // place of another level: many towns share one state's code.
  const struct {
    std::string_view code, place;
    bool pair;
  } levels[] = {
      {"state_code", "city", false},
      {"region_code", "home_town", false},
      {"state_code", "state_name", true},
      {"state_code", "location", true},
      {"zip", "city", true},
      // A plural name is read in the singular, whatever its ending.
      {"state_code", "cities", false},
      {"zip", "cities", true},
      {"county_code", "home_countries", false},
      {"province_code", "cities", false},
      {"counties_code", "county_name", true},
      {"cities_code", "city", true},
      {"provinces_code", "countries", false},
  };
  for (const auto& c : levels) {
    // Places by their values, as a plural name is no location word of its own.
    FieldProfile place = field(std::string(c.place), SemanticType::Location);
    // A location_like_ratio of 0.8 makes each place qualify by its values, so the result depends
    // only on the place levels that the two names carry. For example, state_code beside cities
    // reads cities as city, a different level, and gives false.
    place.stats.location_like_ratio = 0.8;
    EXPECT_EQ(
        is_code_name_field_pair(field(std::string(c.code), SemanticType::Code), place, config),
        c.pair)
        << c.code << " beside " << c.place;
  }

  // A plural in -es or -ies whose singular ends in 'e' shares its role with that singular.
  for (const auto& [code, place_name] : std::initializer_list<std::pair<std::string, std::string>>{
           {"warehouse_code", "warehouses"},
           {"house_code", "houses"},
           {"premise_code", "premises"},
           {"prairie_code", "prairies"},
           {"warehouses_code", "warehouse"},
       }) {
    // The singular candidates of a plural include the form ending in e, such as house from houses,
    // so these pairs share a role. The warehouses_code row shows the same from the code side.
    FieldProfile place = field(place_name, SemanticType::Location);
    place.stats.location_like_ratio = 0.8;
    EXPECT_TRUE(is_code_name_field_pair(field(code, SemanticType::Code), place, config))
        << code << " beside " << place_name;
  }

  // The code side must be a Code field with a code name; neither side an alias column.
  EXPECT_FALSE(
      is_code_name_field_pair(field("country_code", SemanticType::Category), country_name, config));
  // country carries no code word, so the Code type alone is not enough.
  EXPECT_FALSE(is_code_name_field_pair(field("country", SemanticType::Code), country_name, config));
  EXPECT_FALSE(
      is_code_name_field_pair(field("aka_code", SemanticType::Code), country_name, config));
  EXPECT_FALSE(
      is_code_name_field_pair(country_code, field("country_aka", SemanticType::Location), config));

  // The other field must qualify by its type.
  EXPECT_FALSE(
      is_code_name_field_pair(country_code, field("country_name", SemanticType::Code), config));
  // kind beside kind_code fails although the two names share a word, so a Category partner needs
  // more than the shared word.
  EXPECT_FALSE(is_code_name_field_pair(field("kind_code", SemanticType::Code),
                                       field("kind", SemanticType::Category), config));
  // A Location partner with neither a location word nor location-like values fails. A
  // location_like_ratio of 0.8 is enough for it to pair with zip_code.
  FieldProfile place = field("place", SemanticType::Location);
  EXPECT_FALSE(is_code_name_field_pair(field("zip_code", SemanticType::Code), place, config));
  place.stats.location_like_ratio = 0.8;
  EXPECT_TRUE(is_code_name_field_pair(field("zip_code", SemanticType::Code), place, config));
  FieldProfile holder = field("holder", SemanticType::EntityName);
  // With no samples, the EntityName partner does not qualify at all.
  EXPECT_FALSE(is_code_name_field_pair(ticker, holder, config));
  holder.stats.sampled_distinct_values = 3;
  holder.stats.entity_like_ratio = 0.7;
  // Qualifies by its ratios, but holder carries none of the entity name words.
  EXPECT_FALSE(is_code_name_field_pair(ticker, holder, config));
  // holder_code shares the role holder with its partner, which is enough where the entity name
  // words are missing.
  EXPECT_TRUE(is_code_name_field_pair(field("holder_code", SemanticType::Code), holder, config));
}

}  // namespace
}  // namespace korrimel::catalog
