/*
 * Checks two rules on catalog hits, weaker_part_readings and readings_below_whole_values, each
 * given the hits and the people share and answering with one flag per hit in the hits' order. Each
 * test lists its cases as rows of hits and expected flags, built with in_column and through, and
 * runs them all in one loop. The loop streams each row's name into any failure, so a broken case
 * names itself.
 */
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
  // The fixture's hit builds the base candidate with an empty third argument. The people share and
  // the column are set on it afterwards, so they overwrite whatever hit left there.
  CatalogCandidate c = hit(std::move(value), std::move(matched), {}, confidence);
  c.stats.person_like_ratio = people;
  // The column is split at its first dot: "staff.office_city" gives table "staff" and field
  // "office_city". Without a dot, find gives npos, the table takes the whole string, and npos + 1
  // wraps to 0, so the field does too.
  const std::size_t dot = column.find('.');
  c.table = std::string(column.substr(0, dot));
  c.field = std::string(column.substr(dot + 1));
  return c;
}

// The hit, matched through `alias`.
CatalogCandidate through(CatalogCandidate hit, std::string alias) {
  // The hit is taken by value and returned changed, so through can wrap an in_column call inside a
  // case's list.
  hit.scored.matched_alias = std::move(alias);
  return hit;
}

// Hits, and per hit whether the rule under test flags it.
struct Case {
  std::string_view name;
  // The hits in the order the rule sees them. Several cases reverse the order on purpose to show
  // the flags don't depend on it.
  std::vector<CatalogCandidate> hits;
  // One flag per hit, at the same index. An empty hits list expects an empty vector.
  std::vector<bool> flagged;
};

// By these cases, a hit is flagged when another hit of the same column reads the same single word
// with strictly higher confidence. The word must stand as a whole word of a longer value. Ties,
// other columns, other words, multi-word readings, and letter-changed values all stay. Values the
// word or its alias names whole also stay, as do columns whose people share reaches PEOPLE_SHARE:
// 1.0 is exempt, 0.5 is not.
TEST(PartReadings, AWordSeveralValuesOfAColumnHoldKeepsOnlyItsSurestReadingsThere) {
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
  // EXPECT_EQ compares whole vectors, so a flag list of the wrong length fails as well as a wrong
  // flag.
  for (const Case& c : cases)
    EXPECT_EQ(weaker_part_readings(c.hits, PEOPLE_SHARE), c.flagged) << c.name;
}

// By these cases, a sure hit whose value the words name whole, not through an alias, flags unsure
// readings of the same words in other values of any column. Here 0.95 and 0.96 are sure, 0.8 is
// not, and a 0.92 rival stays. Identical values in other columns count as copies and stay.
// People's names, first names, alias-whole hits, and longer values holding all the words stay too.
// A reading over only some of the words goes at 0.3 but stays at 0.6.
TEST(PartReadings, WordsASureHitNamesWholeLoseTheirUnsureReadingsAsOtherValues) {
  // The case "a sure hit after it decides alike" puts the sure hit last. The weak hit is still
  // flagged, so the rule looks at all hits before flagging any.
  const Case cases[] = {
      {"a changed letter's reading of the same word goes",
       {in_column("sites.city", "Tarvik", "tarvik", 0.96),
        in_column("boats.name", "Tarvin", "tarvik", 0.3)},
       {false, true}},
      {"so does a piece of a longer name of another column",
       {in_column("sites.city", "Tarvik", "tarvik", 0.96),
        in_column("floods.name", "Tarvik River Flood", "tarvik", 0.7)},
       {false, true}},
      {"and one of the same column",
       {in_column("sites.city", "Tarvik", "tarvik", 0.96),
        in_column("sites.city", "Tarvik Heights", "tarvik", 0.4)},
       {false, true}},
      {"the same value in another column is a copy, not a rival",
       {in_column("sites.city", "Tarvik", "tarvik", 0.96),
        in_column("staff.office_city", "Tarvik", "tarvik", 0.6)},
       {false, false}},
      {"a sure rival stays",
       {in_column("sites.city", "Tarvik", "tarvik", 0.96),
        in_column("boats.name", "Tarvin", "tarvik", 0.92)},
       {false, false}},
      {"an unsure hit that writes the value whole is no reason",
       {in_column("sites.city", "Tarvik", "tarvik", 0.8),
        in_column("boats.name", "Tarvin", "tarvik", 0.3)},
       {false, false}},
      {"a sure hit that reads the words otherwise is no reason",
       {in_column("sites.city", "Tarvick", "tarvik", 0.95),
        in_column("boats.name", "Tarvin", "tarvik", 0.3)},
       {false, false}},
      {"a sure hit through an alias is no reason",
       {through(in_column("sites.city", "Tarvik Harbour", "tarvik", 0.95), "Tarvik"),
        in_column("boats.name", "Tarvin", "tarvik", 0.3)},
       {false, false}},
      {"other words are no rivals",
       {in_column("sites.city", "Tarvik", "tarvik", 0.96),
        in_column("staff.name", "Tarvik Olsen", "tarvik olsen", 0.5)},
       {false, false}},
      {"a sure hit after it decides alike",
       {in_column("boats.name", "Tarvin", "tarvik", 0.3),
        in_column("sites.city", "Tarvik", "tarvik", 0.96)},
       {true, false}},
      {"a first name read through a changed letter stays",
       {in_column("sites.city", "Tarvik", "tarvik", 0.96),
        in_column("staff.first_name", "Tarvin", "tarvik", 0.3)},
       {false, false}},
      {"a part of a person's name stays",
       {in_column("sites.county", "Tarvik", "tarvik", 0.96),
        in_column("judges.name", "Ada Tarvik", "tarvik", 0.6, 1.0)},
       {false, false}},
      {"so does a person's name read through a changed letter",
       {in_column("sites.county", "Tarvik", "tarvik", 0.96),
        in_column("judges.name", "Ada Tarvin", "tarvik", 0.6, 1.0)},
       {false, false}},
      {"a hit through an alias the words name whole stays",
       {in_column("teams.nickname", "The Tarviks", "the tarviks", 0.96),
        through(in_column("teams.name", "Drossel Rovers", "the tarviks", 0.6), "The Tarviks")},
       {false, false}},
      {"a guess over some of the words goes",
       {in_column("firms.name", "Vessmark Labs", "vessmark labs", 0.97),
        in_column("firms.name", "Orlen Labs Group", "labs buy", 0.3)},
       {false, true}},
      {"an unsure reading over some of the words that is no guess stays",
       {in_column("firms.name", "Vessmark Labs", "vessmark labs", 0.97),
        in_column("firms.name", "Orlen Labs Group", "labs buy", 0.6)},
       {false, false}},
      {"a guess at a longer name holding all the words stays",
       {in_column("firms.name", "Vessmark Labs", "vessmark labs", 0.97),
        in_column("firms.name", "Vessmark Labs Group North", "vessmark labs group", 0.3)},
       {false, false}},
      {"a guess that writes its own value whole stays",
       {in_column("services.name", "relay-v2", "relay v2", 0.99),
        in_column("services.name", "relay", "relay", 0.2)},
       {false, false}},
      {"no hits", {}, {}},
  };
  // The same PEOPLE_SHARE is passed to both rules. That makes "people" mean the same share in both
  // tests.
  for (const Case& c : cases)
    EXPECT_EQ(readings_below_whole_values(c.hits, PEOPLE_SHARE), c.flagged) << c.name;
}

}  // namespace
}  // namespace korrimel::catalog
