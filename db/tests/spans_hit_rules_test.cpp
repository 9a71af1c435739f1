#include "spans/span_hit_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "span_hits_fixture.h"
#include "text_rules.h"

namespace korrimel::catalog {
namespace {

// The made-up hits of span_hits_fixture.h.
using namespace testing;

std::vector<std::string> values(const std::vector<CatalogCandidate>& hits) {
  std::vector<std::string> out;
  for (const CatalogCandidate& c : hits) out.push_back(c.value() + " @" + c.matched_text);
  return out;
}

TEST(SpanHitRules, ANameInThePluralTakesItOnItsLastWordAlone) {
  struct Case {
    CatalogCandidate hit;
    bool plural;
  };
  const Case cases[] = {
      {hit("Drama", "dramas"), true},
      {hit("City", "cities"), true},
      {hit("Lease", "leases"), true},  // only the "s" added to a word ending in "e"
      {hit("Parking Permit", "parking permits"), true},
      {hit("Tax Case", "tax cases"), true},
      {hit("Express Box", "express boxes"), true},
      {hit("Internal Revenue Service", "tax offices", "Tax Office"), true},  // the alias
      {hit("Parking Permit", "parking permit"), false},  // named exactly, not in the plural
      {hit("Parking Permit", "parkings permit"), false},
      {hit("Parking Permit", "permits"), false},
      {hit("Permit", "parking permits"), false},
      {hit("Parking Permit", "parking permits office"), false},
      {hit("Leas", "lease"), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(names_in_the_plural(c.hit), c.plural) << c.hit.value() << " @" << c.hit.matched_text;
}

TEST(SpanHitRules, ASpanKeepsWhatItNamesNotWhatItTouches) {
  // Words of the catalog's tables and fields (airports.city, orders.payment_method ...).
  const SpanSchemaWords schema =
      schema_of({"airports", "airport", "city", "orders", "order", "payment", "method"});
  struct Case {
    std::string_view span;
    std::vector<bool> silent;  // per word: a function word that names no value here
    std::vector<CatalogCandidate> hits;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      // A function word at an edge: only exact hits stay.
      {"of new",
       {true, false},
       {hit("Papua New Guinea", "of new"), hit("Of New", "of new")},
       {"Of New @of new"}},
      {"in san",
       {true, false},
       {hit("San Jose", "in san"), hit("California", "in san", "In San")},
       {"California @in san"}},
      // ... and a value matched word for word whose own word the silent edge is.
      {"off for the winter",
       {true, true, true, false},
       {hit("Off for Winter", "off for the winter"), hit("Winter Pass", "off for the winter")},
       {"Off for Winter @off for the winter"}},
      {"in the cloud",
       {true, true, false},
       {hit("In Cloud", "in the cloud"), hit("In Clouds Inc", "in the cloud"),
        hit("Cloud", "in the cloud")},
       {"In Cloud @in the cloud"}},
      // ... or a run of the value's words that the silent edge opens or closes as the value does.
      {"out n about",
       {true, false, false},
       {hit("Out-N-About Tours", "out n about"), hit("Tour Barn", "out n about")},
       {"Out-N-About Tours @out n about"}},
      {"on relay",
       {true, false},
       {hit("queue stuck on relay", "on relay"), hit("Relay Digest", "on relay")},
       {}},
      {"of ember", {true, false}, {hit("Children of Ember", "of ember")}, {}},
      {"ember of", {false, true}, {hit("Ember of Korrin", "ember of")}, {}},
      // ... not when written as a code, nor in the middle.
      {"in san", {false, false}, {hit("San Jose", "in san")}, {"San Jose @in san"}},
      {"new of york",
       {false, true, false},
       {hit("New York", "new of york")},
       {"New York @new of york"}},
      // A value (or alias) that is one of the span's silent words.
      {"country is kazan",
       {false, true, false},
       {hit("IS", "country is kazan"), hit("Iceland", "country is kazan", "is"),
        hit("Kazan", "country is kazan")},
       {"Kazan @country is kazan"}},
      // Only schema words, plurals included, or generic schema nouns.
      {"airports", {false}, {hit("Munich Airport", "airports")}, {}},
      {"city", {false}, {hit("Mexico City", "city"), hit("City", "city")}, {"City @city"}},
      {"customers", {false}, {hit("Customer Zero", "customers")}, {}},
      // A hit that meets the span only in schema words.
      {"total order",
       {false, false},
       {hit("Purchase Order", "total order"), hit("Totally Ordered", "total order")},
       {"Totally Ordered @total order"}},
      {"list airports", {false, false}, {hit("Carrick Airport", "list airports")}, {}},
      {"brecon airport",
       {false, false},
       {hit("Brecon International Airport", "brecon airport")},
       {"Brecon International Airport @brecon airport"}},
      // Typos, initialisms and aliases of ordinary spans stay.
      {"abidjaan", {false}, {hit("Abidjan", "abidjaan")}, {"Abidjan @abidjaan"}},
      {"hr", {false}, {hit("Human Resources", "hr")}, {"Human Resources @hr"}},
      {"holland", {false}, {hit("NL", "holland", "Holland")}, {"NL @holland"}},
  };
  for (const Case& c : cases) {
    std::vector<CatalogCandidate> hits = c.hits;
    const std::vector<std::string_view> words = core::split_white_space(c.span);
    drop_touching_hits(hits, words, c.silent, schema);
    EXPECT_EQ(values(hits), c.kept) << c.span;
  }
}

TEST(SpanHitRules, WordsNamedWordForWordAreNotNamedAgainByOtherHits) {
  const SpanSchemaWords schema = schema_of({"orders", "order", "schools", "school"});
  const std::string many_schools = repeated("quenferd high school", 300),
                    many_and_one_alone = repeated("quenferd high school", 300, "high marks");
  struct Case {
    std::string_view text;  // folded
    std::vector<std::size_t> silent;
    std::vector<CatalogCandidate> hits;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      // Inexact hits on words exact hits name.
      {"tarrow tunisia holland tarrow airways calgery",
       {},
       {hit("Tarrow", "tarrow"), hit("Tarrow Airlines", "tarrow"), hit("Tunis", "tunisia"),
        hit("Tunisia", "tunisia"), hit("NL", "holland", "Holland"),
        hit("Netherlands Antilles", "holland"), hit("Tarrow Airlines", "tarrow airways"),
        hit("Calgary", "calgery")},
       {"Tarrow @tarrow", "Tunisia @tunisia", "NL @holland", "Tarrow Airlines @tarrow airways",
        "Calgary @calgery"}},
      // Without a word-for-word hit nothing goes.
      {"tunisia calgery",
       {},
       {hit("Tunis", "tunisia"), hit("Calgary Tower", "calgery")},
       {"Tunis @tunisia", "Calgary Tower @calgery"}},
      // A shorter hit inside a longer word-for-word hit, typos and all, wherever it stands.
      {"head of quenferd high school",
       {1},
       {hit("High", "high"), hit("Quenford High School", "quenferd high school")},
       {"Quenford High School @quenferd high school"}},
      {"verran kell city department of education",
       {4},
       {hit("Verran Kell", "verran kell"), hit("VK", "verran kell", "Verran Kell"),
        hit("Verran Kell City Department of Education",
            "verran kell city department of education")},
       {"Verran Kell City Department of Education @verran kell city department of education"}},
      // An exact hit stays inside a longer one that misreads a word some hit names exactly.
      {"books by nancy dravik",
       {},
       {hit("Nancy", "nancy"), hit("Dravik", "dravik"), hit("Nancy Dravic", "nancy dravik")},
       {"Nancy @nancy", "Dravik @dravik", "Nancy Dravic @nancy dravik"}},
      {"books by nancy dravec",
       {},
       {hit("Nancy", "nancy"), hit("Nancy Dravic", "nancy dravec")},
       {"Nancy Dravic @nancy dravec"}},
      // ... but not where it also stands alone.
      {"high scores at quenferd high school",
       {2},
       {hit("High", "high"), hit("Quenford High School", "quenferd high school")},
       {"High @high", "Quenford High School @quenferd high school"}},
      // Inside at each of many places, at the start or the end of the longer hit, or not at the
      // last one.
      {many_schools,
       {},
       {hit("High School", "high school"), hit("Quenford High School", "quenferd high school")},
       {"Quenford High School @quenferd high school"}},
      {many_schools,
       {},
       {hit("Quenford", "quenferd"), hit("Quenford High School", "quenferd high school")},
       {"Quenford High School @quenferd high school"}},
      {many_and_one_alone,
       {},
       {hit("High", "high"), hit("Quenford High School", "quenferd high school")},
       {"High @high", "Quenford High School @quenferd high school"}},
      // A partial hit whose other words name nothing: function words and schema words.
      {"orders from sierra consulting",
       {1},
       {hit("Sierra Consulting", "sierra consulting"), hit("Sierra Supply", "orders from sierra")},
       {"Sierra Consulting @sierra consulting"}},
      {"golden gate mdical group",
       {},
       {hit("Golden Gate Medical Group", "golden gate mdical group"),
        hit("Golden Gate Tools Inc", "golden gate")},
       {"Golden Gate Medical Group @golden gate mdical group"}},
      // Distinctive words of one value, in its order, that separate hits name: the partial hit
      // joining them stays beside them.
      {"judges on the dunmore municipal",
       {2},
       {hit("Dunmore", "dunmore"), hit("Municipal", "municipal"),
        hit("Dunmore Municipal Court", "dunmore municipal"),
        hit("DMC", "dunmore municipal", "Dunmore Municipal Court")},
       {"Dunmore @dunmore", "Municipal @municipal", "Dunmore Municipal Court @dunmore municipal",
        "DMC @dunmore municipal"}},
      {"grade 10 at calloway science",
       {2},
       {hit("Calloway", "calloway"), hit("Science", "science"),
        hit("Calloway High School of Science", "calloway science")},
       {"Calloway @calloway", "Science @science",
        "Calloway High School of Science @calloway science"}},
      // ... but not out of the value's order, nor ordinary English words alone, nor a word the
      // value holds only as a typo, nor words one word-for-word hit names together.
      {"municipal dunmore",
       {},
       {hit("Dunmore", "dunmore"), hit("Municipal", "municipal"),
        hit("Dunmore Municipal Court", "municipal dunmore")},
       {"Dunmore @dunmore", "Municipal @municipal"}},
      {"golden gate",
       {},
       {hit("Golden", "golden"), hit("Gate", "gate"), hit("Golden Gate Park", "golden gate")},
       {"Golden @golden", "Gate @gate"}},
      {"dunmore municpal",
       {},
       {hit("Dunmore", "dunmore"), hit("Municipal", "municpal"),
        hit("Dunmore Municipal Court", "dunmore municpal")},
       {"Dunmore @dunmore", "Municipal @municpal"}},
      {"dunmore municipal bonds",
       {},
       {hit("Dunmore", "dunmore"), hit("Municipal", "municipal"),
        hit("Dunmore Municipal Bonds", "dunmore municipal bonds"),
        hit("Dunmore Municipal Court", "dunmore municipal")},
       {"Dunmore Municipal Bonds @dunmore municipal bonds"}},
      // A word a partial hit's value holds as written, another hit only as a typo.
      {"ethiopian departures",
       {},
       {hit("Ethiopia", "ethiopian"), hit("Ethiopian Airlines", "ethiopian")},
       {"Ethiopia @ethiopian", "Ethiopian Airlines @ethiopian"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string_view> tokens = core::split_white_space(c.text);
    std::vector<bool> silent(tokens.size(), false);
    for (const std::size_t at : c.silent) silent[at] = true;
    std::vector<CatalogCandidate> hits = c.hits, guesses;
    drop_hits_on_named_words(hits, guesses, tokens, silent, schema);
    EXPECT_EQ(values(hits), c.kept) << c.text;
  }
}

TEST(SpanHitRules, WordsOfOneValueJoinedStayWhenTheyNameFewValues) {
  // Over 'calloway science', beside the hits on 'calloway' and 'science': the values joining them.
  const auto at = [](std::string value, std::string_view table, std::string_view field) {
    CatalogCandidate c = hit(std::move(value), "calloway science");
    c.table = table;
    c.field = field;
    return c;
  };
  struct Case {
    std::vector<CatalogCandidate> joining;
    bool kept;
  };
  const Case cases[] = {
      // One value, in one field or several.
      {{at("Calloway High School of Science", "schools", "name"),
        at("Calloway High School of Science", "teachers", "school_name")},
       true},
      // A few of one field.
      {{at("Calloway High School of Science", "schools", "name"),
        at("Calloway Academy of Science", "schools", "name"),
        at("Calloway Center for Science", "schools", "name")},
       true},
      // Too many of one field, or values of several fields: the words are not one value's.
      {{at("Calloway High School of Science", "schools", "name"),
        at("Calloway Academy of Science", "schools", "name"),
        at("Calloway Center for Science", "schools", "name"),
        at("Calloway Institute of Science", "schools", "name")},
       false},
      {{at("Calloway High School of Science", "schools", "name"),
        at("Calloway Science Fair", "events", "title")},
       false},
  };
  const std::vector<std::string_view> tokens = core::split_white_space("calloway science");
  for (const Case& c : cases) {
    std::vector<CatalogCandidate> hits{hit("Calloway", "calloway"), hit("Science", "science")},
        guesses;
    hits.insert(hits.end(), c.joining.begin(), c.joining.end());
    drop_hits_on_named_words(hits, guesses, tokens, {false, false}, schema_of({}));
    EXPECT_EQ(hits.size(), c.kept ? 2 + c.joining.size() : 2) << c.joining.back().value();
  }
}

TEST(SpanHitRules, GuessesLoseWordsHitsNameAndNameNone) {
  const SpanSchemaWords schema = schema_of({"orders", "order"});
  const std::vector<std::string_view> tokens =
      core::split_white_space("orders from sierra consulting quenferd high");
  const std::vector<bool> silent{false, true, false, false, false, false};
  std::vector<CatalogCandidate> hits{hit("Sierra Consulting", "sierra consulting"),
                                     hit("High", "high")};
  // The guess on 'quenferd high' matches it word for word, yet 'high' stays.
  std::vector<CatalogCandidate> guesses{hit("Sierra Supply", "orders from sierra"),
                                        hit("Quenferd High", "quenferd high"),
                                        hit("Consulting Group", "consulting")};
  drop_hits_on_named_words(hits, guesses, tokens, silent, schema);
  EXPECT_EQ(values(hits),
            (std::vector<std::string>{"Sierra Consulting @sierra consulting", "High @high"}));
  EXPECT_EQ(values(guesses), (std::vector<std::string>{"Quenferd High @quenferd high"}));
}

TEST(SpanHitRules, AWordNamesTheValueWithTheMarksItWrites) {
  struct Case {
    std::string_view text;
    std::vector<CatalogCandidate> hits;
    std::vector<std::string> kept;
  };
  const auto grades = [](std::string_view matched) {
    const std::string m(matched);
    return std::vector<CatalogCandidate>{hit("B", m), hit("B+", m), hit("B-", m),
                                         hit("Grade B", m, "b")};
  };
  const Case cases[] = {
      {"schools rated B", grades("b"), {"B @b", "Grade B @b"}},
      {"students with a B+ in Chemistry", grades("b"), {"B+ @b", "Grade B @b"}},
      {"rated B-.", grades("b"), {"B- @b", "Grade B @b"}},
      {"grade b, please", grades("b"), {"B @b", "Grade B @b"}},
      // No value written so: each stays.
      {"rated B", {hit("B+", "b"), hit("B-", "b")}, {"B+ @b", "B- @b"}},
      {"rated B#", grades("b"), {"B @b", "B+ @b", "B- @b", "Grade B @b"}},
      // Words of several tokens are not read.
      {"C-Suite", {hit("C", "c"), hit("C+", "c")}, {"C @c", "C+ @c"}},
  };
  for (const Case& c : cases) {
    const std::string folded = core::fold(c.text);
    const std::vector<std::string_view> tokens = core::split_white_space(folded);
    std::vector<CatalogCandidate> hits = c.hits;
    drop_unwritten_marks(hits, c.text, tokens);
    EXPECT_EQ(values(hits), c.kept) << c.text;
  }
}

TEST(SpanHitRules, ConfidenceAboveThePartialCapNeedsAWordForWordMatch) {
  struct Case {
    CatalogCandidate hit;
    double confidence;
  };
  const Case cases[] = {
      {hit("Chile", "chile"), 1.0},                             // exact
      {hit("Czech Republic", "cz", "CZ"), 1.0},                 // exact through its alias
      {hit("Abidjan", "abidjaan"), 1.0},                        // a typo, word for word
      {hit("North America", "nrth america"), 1.0},              // both words
      {hit("Payroll Specialists", "payroll specialist"), 1.0},  // a plural
      {hit("Port Moresby", "more"), 0.75},                      // part of the value
      {hit("Brecon International Airport", "brecon"), 0.75},    // part of the value
      {hit("Purchase Order", "total order"), 0.75},             // part of the span
      {hit("South Korea", "southwest", "Sud Korea"), 0.75},     // an alias it does not spell
      {hit("Human Resources", "hr"), 0.75},                     // an initialism
      {hit("Moreau", "moore", std::nullopt, 0.4), 0.4},         // never raised
      // A word that only starts the value's word is no typo of it.
      {hit("Country", "count"), 0.75},
      {hit("Showgirls", "show"), 0.75},
      {hit("Liverpool", "live"), 0.75},
      {hit("Manchester United", "man united"), 0.75},
      // Numbers only as written.
      {hit("Route 66", "route 67"), 0.75},
      {hit("INV-2023-2994", "2023"), 0.75},
      // An initial is never an article: 'a smith' of 'Ann Smith' does not name 'smith' alone.
      {hit("Ann Smith", "smith", "a smith"), 0.75},
      {hit("Ann Smith", "a smith", "a smith"), 1.0},
      {hit("The Calloway", "calloway"), 1.0},  // an article is
      {hit("The Calloway", "the"), 0.75},      // and alone names nothing
      {hit("A Tribe Called Quest", "tribe called quest"), 1.0},
      // A value holds its words in their order, each once.
      {hit("Kelrapra Kelsun 2049", "2049 kelrapra kelsun"), 0.75},
      {hit("Kelrapra Kelsun 2049", "kelrapra kelsun 2049"), 1.0},
      {hit("North America", "america north"), 0.75},
      {hit("North America", "north america america"), 0.75},
  };
  for (const Case& c : cases) {
    std::vector<CatalogCandidate> one{c.hit};
    read_evidence(one);
    EXPECT_EQ(one[0].scored.confidence, c.confidence)
        << c.hit.value() << " @" << c.hit.matched_text;
  }
}

TEST(SpanHitRules, TheWordsAValueSharesWithItsSpanKeepTheirOrder) {
  struct Case {
    CatalogCandidate hit;
    bool kept;
  };
  const Case cases[] = {
      {hit("Kelrapra Kelsun 2049", "kelrapra kelsun 2049"), true},
      {hit("Kelrapra Kelsun 2049", "2049 kelrapra kelsun"), false},
      {hit("Fenden Verber 2049", "fenden verber 2049 kelrapra"), true},  // other words aside
      {hit("Washington Dulles International Airport", "dulles airport"), true},
      {hit("Washington Dulles International Airport", "airport dulles"), false},
      {hit("Drais Moncalzon 3", "drais moncqlzon 3"), true},  // a typo meets no word
  };
  for (const Case& c : cases)
    EXPECT_EQ(keeps_word_order(c.hit), c.kept) << c.hit.value() << " @" << c.hit.matched_text;
}

}  // namespace
}  // namespace korrimel::catalog
