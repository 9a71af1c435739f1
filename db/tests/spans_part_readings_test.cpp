#include "spans/part_readings.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "span_hits_fixture.h"

namespace korrimel::catalog {
namespace {

using namespace testing;

// The share of people's names from which a column holds people, as a catalog's build sets it.
constexpr double PEOPLE_SHARE = 0.8;

// A hit of table.field on `matched`, as sure as given, in a column whose values are people's names
// in the share given.
CatalogCandidate in_column(std::string_view column, std::string value, std::string matched,
                           double confidence, double people = 0.0) {
  CatalogCandidate c = hit(std::move(value), std::move(matched), {}, confidence);
  c.stats.person_like_ratio = people;
  const std::size_t dot = column.find('.');
  c.table = std::string(column.substr(0, dot));
  c.field = std::string(column.substr(dot + 1));
  return c;
}

// The hit, matched through `alias`.
CatalogCandidate through(CatalogCandidate hit, std::string alias) {
  hit.scored.matched_alias = std::move(alias);
  return hit;
}

TEST(PartReadings, AWordSeveralValuesOfAColumnHoldKeepsOnlyItsSurestReadingsThere) {
  struct Case {
    std::string_view name;
    std::vector<CatalogCandidate> hits;
    std::vector<bool> weaker;
  };
  const Case cases[] = {
      {"the weaker reading of the shared word goes",
       {in_column("depots.name", "North Harbour Depot", "harbour", 0.7),
        in_column("depots.name", "Harbour Road Depot", "harbour", 0.3)},
       {false, true}},
      {"whatever the order of the hits",
       {in_column("depots.name", "Harbour Road Depot", "harbour", 0.3),
        in_column("depots.name", "Quay Harbour Depot", "harbour", 0.3),
        in_column("depots.name", "North Harbour Depot", "harbour", 0.7)},
       {true, true, false}},
      {"readings as sure all stay",
       {in_column("depots.name", "North Harbour Depot", "harbour", 0.3),
        in_column("depots.name", "Harbour Road Depot", "harbour", 0.3)},
       {false, false}},
      {"another column's reading is no rival",
       {in_column("depots.name", "North Harbour Depot", "harbour", 0.7),
        in_column("routes.name", "Harbour Loop", "harbour", 0.3)},
       {false, false}},
      {"another word of the same values is no rival",
       {in_column("depots.name", "North Harbour Depot", "harbour", 0.7),
        in_column("depots.name", "Harbour Road Depot", "road", 0.3)},
       {false, false}},
      {"a value the word names whole is kept, however unsure",
       {in_column("depots.name", "North Harbour Depot", "harbour", 0.7),
        in_column("depots.name", "Harbour", "harbour", 0.2),
        in_column("depots.name", "The Harbour", "harbour", 0.2)},
       {false, false, false}},
      {"a value its alias names whole is kept, however unsure",
       {in_column("depots.name", "North Harbour Depot", "harbour", 0.7),
        through(in_column("depots.name", "Harbour Road Depot", "harbour", 0.3), "Harbour")},
       {false, false}},
      {"a word read through a longer alias is read as a part of the value",
       {in_column("depots.name", "North Harbour Depot", "harbour", 0.7),
        through(in_column("depots.name", "Harbour Road Depot", "harbour", 0.3), "Harbour Road")},
       {false, true}},
      {"a reading of several words is not a word's part reading",
       {in_column("depots.name", "North Harbour Road Depot", "harbour road", 0.7),
        in_column("depots.name", "Harbour Road Depot", "harbour road", 0.3)},
       {false, false}},
      {"a word read through a changed letter is not a word of the value",
       {in_column("depots.name", "North Harbour Depot", "harbour", 0.7),
        in_column("depots.name", "Harbor Road Depot", "harbour", 0.3)},
       {false, false}},
      {"people sharing a surname all stay",
       {in_column("crew.name", "Ada Harbour", "harbour", 0.7, 1.0),
        in_column("crew.name", "Ivo Harbour", "harbour", 0.3, 1.0)},
       {false, false}},
      {"a column of few people's names is no column of people",
       {in_column("depots.name", "Ada Harbour", "harbour", 0.7, 0.5),
        in_column("depots.name", "Harbour Road Depot", "harbour", 0.3, 0.5)},
       {false, true}},
      {"no hits", {}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(weaker_part_readings(c.hits, PEOPLE_SHARE), c.weaker) << c.name;
}

}  // namespace
}  // namespace korrimel::catalog
