/*
 * Tests four location alias generators: code-to-name aliases in country or state/province mode,
 * the name after a lead-in such as "City of", Saint/Mount/Fort abbreviations, and country
 * demonyms. The small helpers build `ValueCount` inputs with one row each and ordered expected
 * alias lists. Each generator is compared against whole vectors, so expected order matters. The
 * lists run alphabetically by alias, with case and punctuation set aside.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "aliases/generators/location_abbreviation_aliases.h"
#include "aliases/generators/location_code_aliases.h"
#include "aliases/generators/location_demonym_aliases.h"
#include "aliases/generators/location_prefix_aliases.h"
#include "aliases_test_support.h"
#include "korrimel/core/normalize/fold.h"

namespace korrimel::catalog {
namespace {

using Values = std::vector<ValueCount>;
using Aliases = std::vector<GeneratedAlias>;

// Values with one row each.
Values values(std::initializer_list<const char*> texts) {
  Values out;
  for (const char* text : texts) out.push_back({text, 1});
  return out;
}

// The aliases of one value, count 1, in the order given.
Aliases of(const char* value, std::initializer_list<const char*> aliases, std::uint64_t count = 1) {
  Aliases out;
  for (const char* alias : aliases) out.push_back({value, alias, count});
  return out;
}

// Appends b after a copy of a; because the comparison is ordered, callers must join the pieces in
// alias order.
Aliases joined(Aliases a, const Aliases& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Short names for the two code modes used below.
constexpr auto COUNTRY = LocationCodeMode::CountryCodes;
constexpr auto STATE = LocationCodeMode::StateOrProvinceCodes;

TEST(LocationCodeAliasesTest, CountryCodes) {
  // Every German alias carries the value's row count of 5.
  const Aliases germany = of("DE",
                             {"Alemania", "Allemagne", "Deutschland", "Federal Republic of Germany",
                              "FRG", "german", "Germania", "Germany"},
                             5);
  const Aliases uk_all =
      of("GB", {"Britain", "british", "Great Britain", "U.K.", "UK", "United Kingdom",
                "United Kingdom of Great Britain and Northern Ireland"});
  // Copies the UK aliases onto another code, dropping any alias equal to that code's own text.
  // "GBR" keeps all seven because no alias is empty, while "UK" loses "UK".
  auto uk_without = [&](const char* value, std::string_view own) {
    Aliases out;
    for (GeneratedAlias alias : uk_all)
      if (alias.alias != own) alias.value = value, out.push_back(alias);
    return out;
  };
  struct Case {
    Values values;
    Aliases expected;
  } cases[] = {
      {{{"DE", 5}}, germany},
      // Values that fold alike pool their row counts; the first text stays.
      {{{"DE", 5}, {"de", 2}},
       of("DE",
          {"Alemania", "Allemagne", "Deutschland", "Federal Republic of Germany", "FRG", "german",
           "Germania", "Germany"},
          7)},
      // Two codes of one country offer every alias twice: nothing survives.
      {values({"US", "USA"}), {}},
      {values({"GB"}), uk_all},
      {values({"GBR"}), uk_without("GBR", "")},
      {values({"UK"}), uk_without("UK", "UK")},
      {values({"U.K."}), uk_without("U.K.", "U.K.")},
      {values({"CAN"}), of("CAN", {"Canada"})},
      {values({"AUS"}), of("AUS", {"Australia"})},
      {values({"Germany", "DEUX", "ZZ", "ge", "", "  "}), {}},
      // "Germany" is another sampled value; every other alias stays with "DE".
      {values({"DE", "Germany"}),
       of("DE", {"Alemania", "Allemagne", "Deutschland", "Federal Republic of Germany", "FRG",
                 "german", "Germania"})},
      {{{"MX", 0}}, of("MX", {"Estados Unidos Mexicanos", "mexican", "Mexico"}, 1)},
      {{{"MX", UINT64_MAX}, {"mx", 3}},
       of("MX", {"Estados Unidos Mexicanos", "mexican", "Mexico"}, UINT64_MAX)},
      {{}, {}},
  };
  // Further cases show that a count of 0 is raised to 1, and that UINT64_MAX plus 3 stays at
  // UINT64_MAX. Full names, unknown codes and blank values offer nothing. The message guards
  // `c.values[0]` because the last case is empty.
  for (const Case& c : cases)
    EXPECT_EQ(generate_location_code_aliases(c.values, COUNTRY), c.expected)
        << c.values.size() << " " << (c.values.empty() ? "" : c.values[0].value);
}

TEST(LocationCodeAliasesTest, StateAndProvinceCodes) {
  struct Case {
    Values values;
    Aliases expected;
  } cases[] = {
      {values({"CA"}), of("CA", {"California"})},
      {values({"TX"}), of("TX", {"Texas"})},
      {values({"Texas"}), of("Texas", {"Tex."})},
      {values({"QC"}), of("QC", {"Quebec"})},
      {values({"Quebec"}), of("Quebec", {"Que.", "Quebec Province"})},
      {values({"DC"}), of("DC", {"District of Columbia", "Washington DC"})},
      {values({"Washington DC"}), of("Washington DC", {"Washington, D.C."})},
      {values({"PE"}), of("PE", {"Prince Edward Island"})},
      {values({"PEI"}), of("PEI", {"Prince Edward Island"})},
      {values({"Indiana", "Ontario", "ZZ"}), {}},
      // "Calif." and "Calif" fold alike: one alias, the row count added once per offer.
      {{{"California", 3}}, of("California", {"Calif."}, 6)},
      // "California" folds to another sampled value; "Calif." still names one value.
      {values({"CA", "California"}), of("California", {"Calif."}, 2)},
      {values({"CA", "ca"}), of("CA", {"California"}, 2)},
      // Both codes of one place offer its name.
      {values({"PE", "PEI"}), {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(generate_location_code_aliases(c.values, STATE), c.expected) << c.values[0].value;
  // Every mode but country codes reads state and province codes.
  EXPECT_EQ(generate_location_code_aliases(values({"TX"}), LocationCodeMode::None),
            of("TX", {"Texas"}));
}

TEST(LocationCodeAliasesTest, CandidateSetRefusals) {
  std::set<std::string> set;
  // Text is trimmed before insertion. Single letters, empty text, "yes", numbers and dates are
  // refused, and duplicates after trimming collapse into one set entry.
  for (const char* text : {"  Canada ", "A", "", "yes", "12.5", "2024-01-02", "Canada", " UK"})
    add_location_code_alias(set, text);
  EXPECT_EQ(set, (std::set<std::string>{"Canada", "UK"}));
}

TEST(LocationPrefixAliasesTest, NameAfterLeadIn) {
  struct Case {
    const char* value;
    std::optional<std::string> name;
  } cases[] = {
      {"City of Chicago", "Chicago"},
      {"The City of New York", "New York"},
      {"City and County of San Francisco", "San Francisco"},
      {"Metropolitan Municipality of Istanbul", "Istanbul"},
      {"State of Texas", "Texas"},
      {"District of Columbia", "Columbia"},
      {"  City of  Chicago ", "Chicago"},
      {"City of Paris (France)", "Paris (France)"},
      {"City of: Paris", "Paris"},
      {"CITY OF - [Springfield] ,", "Springfield]"},
      {"Region Province County Town of Lima", "Lima"},
      {"Region Province County Town City of Lima", std::nullopt},  // five lead-in words
      {"Metropolitan Area of Lima", std::nullopt},
      {"Republic of Korea", std::nullopt},
      {"Commonwealth of Massachusetts", std::nullopt},
      {"Metropolitan of Lima", std::nullopt},
      {"University of Texas", std::nullopt},
      {"Cities of Lima", std::nullopt},
      {"Town of", std::nullopt},
      {"City of", std::nullopt},
      {"The City of", std::nullopt},
      {"City of -", std::nullopt},
      {"City of Ely", std::nullopt},
      {"Of City of Rome", std::nullopt},
      {"City-of-Chicago", std::nullopt},
      {"City-County of Honolulu", std::nullopt},
      {"Region One of Two of X", std::nullopt},
      {"City of 2024", std::nullopt},
      {"City of Unknown", std::nullopt},
      {"City of City of", "City of"},
  };
  for (const Case& c : cases) {
    const std::string fold = core::fold(c.value);
    // The caller computes the fold and passes it with the raw text. The name is returned in the
    // raw text's own case and spacing. Up to four lead-in words are allowed, and only the listed
    // kinds count: "Area", "Republic", "Commonwealth", "University" and the plural "Cities" do
    // not. A name that is missing, punctuation only, a number, "Unknown" or "Ely" is refused.
    EXPECT_EQ(location_name_after_prefix(c.value, fold), c.name) << c.value;
  }
}

TEST(LocationPrefixAliasesTest, Generator) {
  struct Case {
    Values values;
    Aliases expected;
  } cases[] = {
      {values({"City of Chicago", "City of Boston", "Boston Harbor"}),
       of("City of Chicago", {"Chicago"})},
      // Blocked by another value that begins with the name, by the name itself, and by another
      // value holding the one-word name as a word.
      {values({"City of Springfield", "Springfield Township"}), {}},
      {values({"City of Springfield", "Springfield"}), {}},
      {values({"City of Springfield", "West Springfield"}), {}},
      // A two-word name is never blocked by the word test.
      {values({"City of New York", "Old New York Town"}), of("City of New York", {"New York"})},
      {values({"City of Chicago", "Town of Chicago"}), {}},
      {values({"City of Chicago", "CITY OF CHICAGO"}), of("City of Chicago", {"Chicago"})},
      {{}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(generate_location_prefix_aliases(c.values), c.expected) << c.values.size();
  for (std::string_view word : LOCATION_TYPE_WORDS) EXPECT_TRUE(is_location_type_word(word));
  // The check is case-sensitive and expects lowercase singular words, so "City", plurals,
  // "metropolitan", "area" and empty text are rejected.
  for (const char* word : {"cities", "states", "City", "metropolitan", "area", ""})
    EXPECT_FALSE(is_location_type_word(word)) << word;
}

TEST(LocationAbbreviationAliasesTest, Generator) {
  struct Case {
    Values values;
    Aliases expected;
  } cases[] = {
      {values(
           {"St. Louis", "Saint Paul", "Mt. Hood", "Mount Vernon", "Ft. Lauderdale", "Fort Worth"}),
       joined(joined(of("Ft. Lauderdale", {"fort lauderdale"}), of("Fort Worth", {"ft worth"})),
              joined(joined(of("Mt. Hood", {"mount hood"}), of("Mount Vernon", {"mt vernon"})),
                     joined(of("St. Louis", {"saint louis"}), of("Saint Paul", {"st paul"}))))},
      {values({"Saint-\u00c9tienne"}), of("Saint-\u00c9tienne", {"st etienne"})},
      {values({"St. John's"}), of("St. John's", {"saint john s"})},
      {values({"Sainte-Foy", "Mountain View", "Fortaleza", "Saint", "Mount", "Fort"}), {}},
      {values({"Saint A B C D E F"}), {}},  // seven words
      {values({"Saint Aa Bb Cc Dd Ee"}), of("Saint Aa Bb Cc Dd Ee", {"st aa bb cc dd ee"})},
      {values({"Fort 7", "St. 3rd Avenue", "Port St. Lucie"}), {}},
      {values({"Saint X"}), {}},  // 'st x' has fewer than four letters or digits
      {values({"Fort Ab"}), of("Fort Ab", {"ft ab"})},
      {values({"St. Louis", "Saint Louis"}), {}},
      {values({"St. Louis", "Saint Louis Park"}), of("Saint Louis Park", {"st louis park"})},
      {values({"St. Louis", "ST LOUIS"}), of("St. Louis", {"saint louis"})},
  };
  for (const Case& c : cases)
    EXPECT_EQ(generate_location_name_abbreviation_aliases(c.values), c.expected)
        << c.values[0].value;
}

TEST(LocationDemonymAliasesTest, Generator) {
  struct Case {
    Values values;
    Aliases expected;
  } cases[] = {
      {values({"United States"}), of("United States", {"american"})},
      {values({"USA"}), of("USA", {"american"})},
      {values({"U.S.A."}), of("U.S.A.", {"american"})},
      {values({"America"}), of("America", {"american"})},
      {values({"Deutschland"}), of("Deutschland", {"german"})},
      {values({"Holland"}), of("Holland", {"dutch"})},
      {values({"Canada", "Australia", "Korea", ""}), {}},
      {values({"United States", "USA"}), {}},
      {values({"Germany", "German"}), {}},
      {values({"Mexico", "Mexican Riviera"}), {}},
      {values({"Germany", "East German"}), of("Germany", {"german"})},
      {values({"United Kingdom", "united kingdom"}), of("United Kingdom", {"british"})},
      {values({"united kingdom", "United Kingdom"}), of("united kingdom", {"british"})},
  };
  for (const Case& c : cases)
    EXPECT_EQ(generate_location_demonym_aliases(c.values), c.expected) << c.values[0].value;
}

}  // namespace
}  // namespace korrimel::catalog
