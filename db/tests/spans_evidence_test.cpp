#include "spans/span_evidence.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aliases/alias_kinds.h"
#include "resolve/span_schema_words.h"
#include "span_hits_fixture.h"
#include "spans/hit_columns.h"
#include "spans/span_words.h"

namespace korrimel::catalog {
namespace {

// A hit on `matched`, through `alias` when given, whose alias came from the sources named.
CatalogCandidate hit(std::string value, std::string matched, std::optional<std::string> alias = {},
                     std::vector<std::string_view> sources = {}) {
  CatalogCandidate c;
  c.scored.name = std::move(value);
  c.scored.matched_alias = alias;
  c.scored.confidence = 1.0;
  c.matched_text = std::move(matched);
  for (const std::string_view source : sources)
    c.alias_evidence.push_back({alias.value_or(""), std::string(source), 1, {}, {}});
  return c;
}

// The hit, of a value of the table's field.
CatalogCandidate of(std::string table, std::string field, CatalogCandidate hit) {
  hit.table = std::move(table);
  hit.field = std::move(field);
  return hit;
}

// A catalog of the tables given, each with its fields, in the order given.
CatalogProfile catalog_of(std::vector<std::pair<std::string, std::vector<std::string>>> tables) {
  CatalogProfile catalog;
  for (auto& [name, fields] : tables) {
    TableProfile& table = catalog.tables.emplace_back();
    table.name = name;
    for (std::string& field : fields) {
      FieldProfile& profile = table.fields.emplace_back();
      profile.table = name;
      profile.name = std::move(field);
    }
  }
  return catalog;
}

// Orders the hits over the same words as a search of the text over the catalog does.
void order_over_same_words(std::vector<CatalogCandidate>& hits, std::string_view text,
                           const CatalogProfile& catalog = {}) {
  const SpanSchemaWords schema = testing::schema_of(catalog);
  const SpanWords words(text);
  order_over_same_words(hits, text, HitColumns(words.tokens(), words.silent(), schema, catalog));
}

std::vector<std::string> values(const std::vector<CatalogCandidate>& hits) {
  std::vector<std::string> out;
  for (const CatalogCandidate& c : hits) out.push_back(c.value());
  return out;
}

std::vector<std::string> columns(const std::vector<CatalogCandidate>& hits) {
  std::vector<std::string> out;
  for (const CatalogCandidate& c : hits) out.push_back(c.table + "." + c.field);
  return out;
}

// The hit's evidence, where nothing but that evidence decides its tier and cap: as itself it leads
// and stays sure, otherwise it follows at most at the partial cap.
void expect_evidence_alone(const CatalogCandidate& hit, SpanEvidence evidence) {
  EXPECT_EQ(span_evidence(hit), evidence) << hit.value() << " @" << hit.matched_text;
  EXPECT_EQ(leads_by_evidence(hit), evidence == SpanEvidence::AsItself)
      << hit.value() << " @" << hit.matched_text;
  std::vector<CatalogCandidate> one{hit};
  read_evidence(one);
  EXPECT_EQ(one[0].scored.confidence, evidence == SpanEvidence::AsItself ? 1.0 : 0.75)
      << hit.value() << " @" << hit.matched_text;
}

TEST(SpanEvidence, HowAHitNamedItsValueSetsItsTierAndCap) {
  using E = SpanEvidence;
  namespace kind = alias_kind;
  struct Case {
    CatalogCandidate hit;
    SpanEvidence evidence;
    bool leads;
    double confidence;
  };
  const Case cases[] = {
      {hit("nginx", "nginx"), E::AsItself, true, 1.0},
      {hit("Acme Corporation", "acme", "Acme", {kind::CALLER_ENTRY}), E::CallerAlias, true, 1.0},
      // A derived alias that is the whole value in another form stays word for word.
      {hit("New York City", "nyc", "NYC", {kind::INITIALISM}), E::DerivedAlias, true, 1.0},
      {hit("Ann Smith", "smith", "Smith", {kind::PERSON}), E::OrdinaryWordAlias, false, 0.75},
      // One piece of a compound value, cut at its delimiters.
      {hit("library/nginx", "nginx", "nginx", {kind::DELIMITER}), E::CompoundPart, false, 0.75},
      {hit("Smith v. Jones", "jones", "Jones", {kind::DELIMITER}), E::CompoundPart, false, 0.75},
      // One element of a list cell, written whole: a name of the cell's value.
      {hit("paracetamol; acetaminophen; APAP", "acetaminophen", "acetaminophen",
           {kind::LIST_ELEMENT}),
       E::ListElement, true, 1.0},
      {hit("Big Apple, Gotham", "big apple", "Big Apple", {kind::LIST_ELEMENT}), E::ListElement,
       true, 1.0},
      // An element that is an ordinary English word is as often only the word.
      {hit("travel; budget", "travel", "travel", {kind::LIST_ELEMENT}), E::OrdinaryWordAlias, false,
       0.75},
      // One ordinary English word cut off a longer value.
      {hit("Quillon Orchards", "orchards", "Orchards", {kind::ORGANIZATION}), E::OrdinaryWordAlias,
       false, 0.75},
      {hit("Brook Flood", "flood", "Flood", {kind::ORGANIZATION}), E::OrdinaryWordAlias, false,
       0.75},
      // A word cut off that is no English word names the value as before.
      {hit("Quillon Orchards", "quillon", "Quillon", {kind::ORGANIZATION}), E::DerivedAlias, true,
       1.0},
      // A generated synonym of a status, also when mistyped.
      {hit("Closed", "inactive", "Inactive", {kind::STATUS}), E::GeneratedSynonym, false, 0.75},
      {hit("Closed", "inactve", "Inactive", {kind::STATUS}), E::GeneratedSynonym, false, 0.75},
      // The caller's alias stays the caller's whatever a generator also made of it.
      {hit("Closed", "inactive", "Inactive", {kind::STATUS, kind::CALLER_ENTRY}), E::CallerAlias,
       true, 1.0},
      {hit("Payroll Specialist", "payroll specialists"), E::Plural, true, 1.0},
      {hit("Abidjan", "abidjaan"), E::WordForWord, true, 1.0},
      {hit("SKU-12345", "12345"), E::CodeNumber, false, 0.75},
      {hit("Brecon International Airport", "brecon"), E::Partial, false, 0.75},
      // Only a letter shared, with the alias or the value: no evidence of the name.
      {hit("Niamh Choi", "n", "n choi", {kind::PERSON}), E::LettersOnly, false, 0.75},
      {hit("Natalie Torres", "n out reservations", "n torres", {kind::PERSON}), E::LettersOnly,
       false, 0.75},
      {hit("Vitamin C", "c"), E::LettersOnly, false, 0.75},
      // A longer word shared beside the letter, even nearly, or no word at all: a partial hit.
      {hit("Niamh Choi", "n choi street", "n choi", {kind::PERSON}), E::Partial, false, 0.75},
      {hit("Niamh Choi", "n choy", "n choi", {kind::PERSON}), E::Partial, false, 0.75},
      {hit("Choi Noodle Bar", "n choi"), E::Partial, false, 0.75},
      // A code written apart otherwise shares a longer word in part.
      {hit("P-10405-C", "p10405 c"), E::Partial, false, 0.75},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(span_evidence(c.hit), c.evidence) << c.hit.value() << " @" << c.hit.matched_text;
    EXPECT_EQ(leads_by_evidence(c.hit), c.leads) << c.hit.value() << " @" << c.hit.matched_text;
    std::vector<CatalogCandidate> one{c.hit};
    read_evidence(one);
    EXPECT_EQ(one[0].scored.confidence, c.confidence)
        << c.hit.value() << " @" << c.hit.matched_text;
  }
}

TEST(SpanEvidence, AHitIsReadOnceAndThenByTheEvidenceRecordedOnIt) {
  using E = SpanEvidence;
  // Read where the hits join the search: each records its row, capped by it.
  std::vector<CatalogCandidate> joined{hit("Logan International Airport", "logan"),
                                       hit("nginx", "nginx")};
  read_evidence(joined);
  EXPECT_EQ(evidence_of(joined[0]), E::Partial);
  EXPECT_EQ(joined[0].scored.confidence, 0.75);
  EXPECT_EQ(evidence_of(joined[1]), E::AsItself);
  EXPECT_EQ(joined[1].scored.confidence, 1.0);
  // From then on the record decides, not the words read again: a value written as itself but
  // recorded as a piece of a compound value follows, stands after the value over its words, and
  // is not returned.
  CatalogCandidate piece = hit("nginx", "nginx");
  record_evidence(piece, E::CompoundPart);
  EXPECT_FALSE(leads_by_evidence(piece));
  std::vector<CatalogCandidate> over_nginx{piece, hit("NGINX", "nginx")};
  order_over_same_words(over_nginx, "release of Nginx");
  EXPECT_EQ(values(over_nginx), (std::vector<std::string>{"NGINX", "nginx"}));
  drop_unreturned(over_nginx);
  EXPECT_EQ(values(over_nginx), std::vector<std::string>{"NGINX"});
  // A guess is read by its kind of guess.
  CatalogCandidate guess = hit("Datia", "data");
  read_as_guess(guess);
  EXPECT_EQ(evidence_of(guess), E::LookAlikeGuess);
  EXPECT_EQ(guess.scored.confidence, 0.5);
}

TEST(SpanEvidence, AnIdWrittenInAnotherFormIsTheIdItself) {
  using E = SpanEvidence;
  // The hit, of a value of an identifier column.
  const auto id = [](CatalogCandidate c) {
    c.semantic_type = SemanticType::Identifier;
    return c;
  };
  struct Case {
    CatalogCandidate hit;
    SpanEvidence evidence;
  };
  const Case cases[] = {
      // Split, joined or hyphenated otherwise, the letters and digits are the id's own.
      {id(hit("ABC4410", "abc 4410")), E::AsItself},
      {id(hit("ABC-4410", "abc4410")), E::AsItself},
      {id(hit("B.1998.12", "b1998 12")), E::AsItself},
      // Not the id: other digits, a piece of it, or a name of another kind of column.
      {id(hit("ABC4410", "abc 4411")), E::Partial},
      {id(hit("ABC4410", "abc")), E::Partial},
      {hit("ABC4410", "abc 4410"), E::Partial},
      // Reached through an alias, the alias decides how it was named.
      {id(hit("ABC4410", "abc 4410", "ABC 4410 Standard", {alias_kind::ORGANIZATION})), E::Partial},
  };
  for (const Case& c : cases) expect_evidence_alone(c.hit, c.evidence);
}

TEST(SpanEvidence, AValueThatIsItsOwnSchemaWordDoesNotLead) {
  using E = SpanEvidence;
  struct Case {
    CatalogCandidate hit;
    SpanEvidence evidence;
  };
  const Case cases[] = {
      // The value is its own table's word, in either number, or its field's.
      {of("vets", "rank", hit("Vet", "vet")), E::SchemaWordValue},
      {of("surgeons", "rank", hit("Surgeons", "surgeon")), E::SchemaWordValue},
      {of("vet_staff", "kind", hit("Staff", "staff")), E::SchemaWordValue},
      {of("vets", "rank", hit("Rank", "rank")), E::SchemaWordValue},
      // A value with a word of its own, or another table's word, is a value.
      {of("vets", "rank", hit("Senior Vet", "senior vet")), E::AsItself},
      {of("clinics", "rank", hit("Vet", "vet")), E::AsItself},
      // Only a hit the words alone would lead with is doubted: a partial hit stays partial.
      {of("vets", "rank", hit("Vet", "veterinary")), E::Partial},
  };
  for (const Case& c : cases) expect_evidence_alone(c.hit, c.evidence);
  // The caller's alias is the caller's word, whatever the value.
  EXPECT_EQ(
      span_evidence(of("vets", "rank",
                       hit("Vet", "veterinarian", "Veterinarian", {alias_kind::CALLER_ENTRY}))),
      E::CallerAlias);
}

TEST(SpanEvidence, OverTheSameWordsTheValueAsWrittenAndAsItselfComeFirst) {
  namespace kind = alias_kind;
  struct Case {
    std::string_view text;
    std::vector<CatalogCandidate> ranked;
    std::vector<std::string> ordered;
  };
  const Case cases[] = {
      // The code written exactly as stored, case included, before a value reached by its alias.
      {"FLOOD losses last spring",
       {hit("Brook Flood", "flood", "flood", {kind::ORGANIZATION}), hit("FLOOD", "flood")},
       {"FLOOD", "Brook Flood"}},
      // Case is no evidence where the text does not write it as stored: as itself comes first.
      {"flood losses last spring",
       {hit("Brook Flood", "flood", "flood", {kind::ORGANIZATION}), hit("FLOOD", "flood")},
       {"FLOOD", "Brook Flood"}},
      // A value as itself before one named only through a derived alias.
      {"latest release of nginx",
       {hit("library/nginx", "nginx", "nginx", {kind::DELIMITER}), hit("nginx", "nginx")},
       {"nginx", "library/nginx"}},
      {"trips to NYC",
       {hit("New York City", "nyc", "NYC", {kind::INITIALISM}),
        hit("NYC", "nyc", "Nyc", {kind::CALLER_ENTRY})},
       {"NYC", "New York City"}},
      // Over other words nothing moves.
      {"nginx in Creek",
       {hit("Creek", "creek"), hit("library/nginx", "nginx", "nginx", {kind::DELIMITER}),
        hit("nginx", "nginx")},
       {"Creek", "nginx", "library/nginx"}},
      {"orders of Smith",
       {hit("Ann Smith", "smith", "a smith", {kind::PERSON}), hit("Bob Smith", "smith")},
       {"Ann Smith", "Bob Smith"}},
      // A name written in part is written by its first words: the value they open comes before
      // one that holds them later, however the ranking put them; as itself comes first still.
      {"boxes for harwell",
       {hit("Port of Harwell", "harwell"), hit("Harwell Freight", "harwell")},
       {"Harwell Freight", "Port of Harwell"}},
      {"boxes for the harwell line",
       {hit("Old Harwell Line", "harwell line"), hit("The Harwell Line Co", "harwell line")},
       {"The Harwell Line Co", "Old Harwell Line"}},
      {"boxes for harwell",
       {hit("Harwell Freight", "harwell"), hit("Port of Harwell", "harwell"),
        hit("Harwell", "harwell")},
       {"Harwell", "Harwell Freight", "Port of Harwell"}},
      // Where the words open both, or neither, the ranking's order stands.
      {"boxes for harwell",
       {hit("Harwell Lines", "harwell"), hit("Harwell Freight", "harwell")},
       {"Harwell Lines", "Harwell Freight"}},
      {"boxes for harwell",
       {hit("Port of Harwell", "harwell"), hit("Upper Harwell", "harwell")},
       {"Port of Harwell", "Upper Harwell"}},
  };
  for (const Case& c : cases) {
    std::vector<CatalogCandidate> ranked = c.ranked;
    order_over_same_words(ranked, c.text);
    EXPECT_EQ(values(ranked), c.ordered) << c.text;
  }
}

TEST(SpanEvidence, TheSurerHitsComeFirstAndALongerNameBeforeTheWordsItHolds) {
  const auto sure = [](std::string value, std::string matched, double confidence,
                       std::optional<std::string> alias = {}) {
    CatalogCandidate c = hit(std::move(value), std::move(matched), std::move(alias));
    c.scored.confidence = confidence;
    return c;
  };
  // The hit, its alias from the source given.
  const auto lent = [](CatalogCandidate c, std::string_view source) {
    c.alias_evidence.push_back(
        {c.scored.matched_alias.value_or(""), std::string(source), 1, {}, {}});
    return c;
  };
  struct Case {
    std::vector<CatalogCandidate> ranked;
    std::size_t count;
    std::vector<std::string> ordered;
  };
  const Case cases[] = {
      // Surer first, each keeping its order among hits as sure; the rest left where they are.
      {{sure("Cancelled", "cancelled", 0.75), sure("Nationwide", "nationwde", 1.0),
        sure("Nationwide Mutual", "nationwde", 0.75), sure("Net", "nationwde", 0.5)},
       3,
       {"Nationwide", "Cancelled", "Nationwide Mutual", "Net"}},
      // Equally sure, the longer name over the words of a shorter one goes before it.
      {{sure("The Verdant Saga", "verdant", 0.75), sure("Rivers", "rivers", 0.75),
        sure("The Verdant Saga 3", "verdant 3", 0.75)},
       3,
       {"The Verdant Saga 3", "The Verdant Saga", "Rivers"}},
      // Not when less sure, when its words miss one of the shorter's, or through an alias.
      {{sure("The Verdant Saga", "verdant", 1.0), sure("The Verdant Saga 3", "verdant 3", 0.75)},
       2,
       {"The Verdant Saga", "The Verdant Saga 3"}},
      {{sure("Verdant Rivers", "verdant rivers", 0.75), sure("Saga 3", "saga 3", 0.75)},
       2,
       {"Verdant Rivers", "Saga 3"}},
      {{sure("SKU-7", "7", 0.75), lent(sure("Verdant Lamp", "sku no 7", 0.75, "SKU-7"), "sku")},
       2,
       {"SKU-7", "Verdant Lamp"}},
      // An alias a rule derived from the value is the value's own.
      {{sure("Verdant", "verdant", 0.75),
        lent(sure("The Verdant 3", "verdant 3", 0.75, "verdant 3"), alias_kind::ARTICLE)},
       2,
       {"The Verdant 3", "Verdant"}},
  };
  for (const Case& c : cases) {
    std::vector<CatalogCandidate> ranked = c.ranked;
    order_by_sureness(ranked, c.count);
    EXPECT_EQ(values(ranked), c.ordered) << c.ranked.front().matched_text;
  }
}

TEST(SpanEvidence, EqualHitsInSeveralColumnsComeInOneOrder) {
  // Listed out of name order, so that the catalog's order shows.
  const CatalogProfile catalog =
      catalog_of({{"hives", {"label", "temper", "queen_breed", "status"}},
                  {"apiaries", {"name", "status"}},
                  {"beekeepers", {"first_name", "nickname", "badge_no"}}});
  // The same value over the same words, equally sure, in the columns given, in that order.
  const auto equal_hits = [](std::string value, std::string matched,
                             std::vector<std::pair<std::string, std::string>> at) {
    std::vector<CatalogCandidate> hits;
    for (auto& [table, field] : at) hits.push_back(of(table, field, hit(value, matched)));
    return hits;
  };
  struct Case {
    std::string_view text;
    std::vector<CatalogCandidate> ranked;
    std::vector<std::string> ordered;
  };
  const Case cases[] = {
      // A word naming the table, in either number, decides.
      {"Dormant apiaries in the valley",
       equal_hits("Dormant", "dormant", {{"hives", "status"}, {"apiaries", "status"}}),
       {"apiaries.status", "hives.status"}},
      {"which apiary is Dormant",
       equal_hits("Dormant", "dormant", {{"hives", "status"}, {"apiaries", "status"}}),
       {"apiaries.status", "hives.status"}},
      {"carniolan hives near the river",
       equal_hits("Carniolan", "carniolan", {{"apiaries", "name"}, {"hives", "queen_breed"}}),
       {"hives.queen_breed", "apiaries.name"}},
      // So does a word naming the field.
      {"queens that are Carniolan",
       equal_hits("Carniolan", "carniolan", {{"apiaries", "name"}, {"hives", "queen_breed"}}),
       {"hives.queen_breed", "apiaries.name"}},
      // The table and the field named come before the field alone.
      {"hives whose status is Dormant",
       equal_hits("Dormant", "dormant", {{"apiaries", "status"}, {"hives", "status"}}),
       {"hives.status", "apiaries.status"}},
      // Where nothing decides, the catalog's order: its tables as listed, then column order,
      // whatever order the hits came in.
      {"Dormant since June",
       equal_hits("Dormant", "dormant", {{"apiaries", "status"}, {"hives", "status"}}),
       {"hives.status", "apiaries.status"}},
      {"anything Gentle",
       equal_hits("Gentle", "gentle",
                  {{"beekeepers", "nickname"}, {"hives", "queen_breed"}, {"hives", "temper"}}),
       {"hives.temper", "hives.queen_breed", "beekeepers.nickname"}},
      // The hit's own words name nothing: 'hive' is a word of the value here.
      {"Hive Nine",
       equal_hits("Hive Nine", "hive nine", {{"beekeepers", "nickname"}, {"apiaries", "name"}}),
       {"apiaries.name", "beekeepers.nickname"}},
      // Nor does a word that names nothing where it stands.
      {"no B12 here",
       equal_hits("B12", "b12", {{"beekeepers", "badge_no"}, {"apiaries", "name"}}),
       {"apiaries.name", "beekeepers.badge_no"}},
  };
  for (const Case& c : cases) {
    std::vector<CatalogCandidate> ranked = c.ranked;
    order_over_same_words(ranked, c.text, catalog);
    EXPECT_EQ(columns(ranked), c.ordered) << c.text;
    for (const CatalogCandidate& hit : ranked) EXPECT_EQ(hit.scored.confidence, 1.0) << c.text;
  }

  // Where the text names no column, a higher ranking score comes first.
  std::vector<CatalogCandidate> scored =
      equal_hits("Dormant", "dormant",
                 {{"hives", "status"}, {"apiaries", "status"}, {"beekeepers", "nickname"}});
  scored[2].ranking_score = 1.0;
  order_over_same_words(scored, "Dormant since June", catalog);
  EXPECT_EQ(columns(scored),
            (std::vector<std::string>{"beekeepers.nickname", "hives.status", "apiaries.status"}));
  // ... but a named column before it.
  order_over_same_words(scored, "Dormant apiaries", catalog);
  EXPECT_EQ(columns(scored),
            (std::vector<std::string>{"apiaries.status", "beekeepers.nickname", "hives.status"}));
}

TEST(SpanEvidence, HitsThatAreNotEqualKeepTheirPlacesWhateverTheTextNames) {
  const CatalogProfile catalog =
      catalog_of({{"hives", {"label", "status"}}, {"apiaries", {"name", "status"}}});
  CatalogCandidate less_sure = of("apiaries", "status", hit("Dormant", "dormant"));
  less_sure.scored.confidence = 0.75;
  struct Case {
    std::string_view what;
    std::vector<CatalogCandidate> ranked;
    std::vector<std::string> ordered;
  };
  const Case cases[] = {
      {"less sure",
       {of("hives", "status", hit("Dormant", "dormant")), less_sure},
       {"hives.status", "apiaries.status"}},
      // Another value over the same words, named as surely (through the caller's alias).
      {"another value",
       {of("hives", "label", hit("Sleepy", "dormant", "Dormant", {alias_kind::CALLER_ENTRY})),
        of("apiaries", "status", hit("Dormant", "dormant"))},
       {"hives.label", "apiaries.status"}},
      // Such a value between the equal hits keeps its place.
      {"between equal hits",
       {of("hives", "status", hit("Dormant", "dormant")),
        of("hives", "label", hit("Sleepy", "dormant", "Dormant", {alias_kind::CALLER_ENTRY})),
        of("apiaries", "status", hit("Dormant", "dormant"))},
       {"apiaries.status", "hives.label", "hives.status"}},
  };
  for (const Case& c : cases) {
    std::vector<CatalogCandidate> ranked = c.ranked;
    order_over_same_words(ranked, "dormant apiaries", catalog);
    EXPECT_EQ(columns(ranked), c.ordered) << c.what;
  }
}

TEST(SpanEvidence, WeakHitsAreNotReturned) {
  // A guess on an ordinary word that only looks like a word of its value, one piece of a compound
  // value, and a hit less sure than one in two, are right too seldom; a guess on a word of the
  // value is returned.
  for (const SpanEvidenceRule& rule : SPAN_EVIDENCE_RULES)
    EXPECT_EQ(rule.returned, rule.evidence != SpanEvidence::LookAlikeGuess &&
                                 rule.evidence != SpanEvidence::CompoundPart &&
                                 rule.evidence != SpanEvidence::LettersOnly);
  std::vector<CatalogCandidate> guesses{hit("Southwest Airlines", "southwest"),
                                        hit("Datia", "data"),
                                        hit("Showgirls", "show"),
                                        hit("Salem", "sales"),
                                        hit("The Calloway", "calloway"),
                                        hit("Virgin Atlantic", "virgin", "Virgin"),
                                        hit("Schindler's List", "list")};
  for (CatalogCandidate& guess : guesses) read_as_guess(guess);
  drop_unreturned_guesses(guesses);
  EXPECT_EQ(values(guesses), (std::vector<std::string>{"Southwest Airlines", "The Calloway",
                                                       "Virgin Atlantic", "Schindler's List"}));
  std::vector<CatalogCandidate> hits{hit("Chile", "chile"), hit("Chad", "chile"),
                                     hit("Chille", "chile"), hit("China", "chile")};
  hits[1].scored.confidence = 0.49;
  hits[2].scored.confidence = 0.5;
  hits[3].scored.confidence = 0.1;
  drop_unreturned(hits);
  EXPECT_EQ(values(hits), (std::vector<std::string>{"Chile", "Chille"}));

  // A partial hit is returned only at its cap: below it, its span's resolution was unsure too.
  // Other hits of the same tier keep the common floor.
  std::vector<CatalogCandidate> partial{hit("Brecon International Airport", "brecon"),
                                        hit("Dunmore Brecon Airport", "brecon"),
                                        hit("Brecon Square", "brecon"), hit("SKU-12345", "12345")};
  read_evidence(partial);
  partial[1].scored.confidence = 0.74;
  partial[2].scored.confidence = 0.5;
  partial[3].scored.confidence = 0.6;
  drop_unreturned(partial);
  EXPECT_EQ(values(partial),
            (std::vector<std::string>{"Brecon International Airport", "SKU-12345"}));

  // A hit sharing only a letter with its value goes, however sure.
  std::vector<CatalogCandidate> letters{hit("Niamh Choi", "n", "n choi", {alias_kind::PERSON}),
                                        hit("N", "n"), hit("Niamh Choi", "niamh choi")};
  drop_unreturned(letters);
  EXPECT_EQ(values(letters), (std::vector<std::string>{"N", "Niamh Choi"}));

  // A piece of a compound value goes, however sure; the whole value, the value the piece is, and
  // the piece given by the caller as an alias stay.
  namespace kind = alias_kind;
  std::vector<CatalogCandidate> pieces{
      hit("library/nginx", "nginx", "nginx", {kind::DELIMITER}),
      hit("Smith v. Jones", "jones", "Jones", {kind::DELIMITER}), hit("nginx", "nginx"),
      hit("library/nginx", "library nginx"),
      hit("library/redis", "redis", "redis", {kind::DELIMITER, kind::CALLER_ENTRY})};
  drop_unreturned(pieces);
  EXPECT_EQ(values(pieces), (std::vector<std::string>{"nginx", "library/nginx", "library/redis"}));
}

}  // namespace
}  // namespace korrimel::catalog
