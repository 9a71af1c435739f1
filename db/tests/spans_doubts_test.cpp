#include "spans/span_doubts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "aliases/alias_kinds.h"
#include "caseless_doubt_fixture.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "span_hits_fixture.h"
#include "text_rules.h"

namespace korrimel::catalog {
namespace {

// The made-up hits of span_hits_fixture.h.
using namespace testing;

TEST(SpanDoubts, ThePluralOfAnOrdinaryWordIsNotSureOfItsValue) {
  const std::pair<CatalogCandidate, std::string> cases[] = {
      {hit("Premium", "premiums"), "Premium @premiums 0.750000"},
      {hit("Gold Tier", "members", "Member"), "Gold Tier @members 0.750000"},
      // The word as stored, a plural of several words, or of a word that is no English word.
      {hit("Premium", "premium"), "Premium @premium 1"},
      {hit("Noise Complaint", "noise complaints"), "Noise Complaint @noise complaints 1"},
      {hit("Solby", "solbys"), "Solby @solbys 1"},
  };
  for (const auto& [found, after] : cases) {
    std::vector<CatalogCandidate> hits{found};
    doubt_plurals_of_ordinary_words(hits, read_hits(hits, {}));
    EXPECT_EQ(sureness(hits), std::vector<std::string>{after}) << found.matched_text;
  }
}

TEST(SpanDoubts, AnAliasTheScoreFindsUnlikelyIsNotSure) {
  const auto scored = [](CatalogCandidate c, double raw_score) {
    c.scored.raw_score = raw_score;
    return c;
  };
  std::vector<CatalogCandidate> hits{scored(hit("Acme Corp", "acme", "Acme"), -0.4),
                                     scored(hit("Acme Corp", "acme", "Acme"), 0.4),
                                     scored(hit("Acme", "acme"), -0.4)};
  doubt_unlikely_aliases(hits);
  EXPECT_EQ(sureness(hits), (std::vector<std::string>{"Acme Corp @acme 0.750000",
                                                      "Acme Corp @acme 1", "Acme @acme 1"}));
}

TEST(SpanDoubts, AnOrdinaryWordWhoseCaseSaysNothingIsNotSureOfItsValue) {
  // A message long enough to be prose, with names written with capitals; the same message writing
  // the status with a capital.
  const auto prose = [](std::string_view status) {
    return "Hi Ruth, quick update from the Halden depot: the loading bay stays " +
           std::string(status) +
           " until Thursday while the doors are fixed, so please send the vans round to the side "
           "gate. Thanks, Omar";
  };
  const auto repeated = [](double uniqueness, CatalogCandidate c) {
    c.semantic_type = SemanticType::EntityName;
    c.stats.uniqueness_ratio = uniqueness;
    return c;
  };
  const auto surname = [](CatalogCandidate c) {
    c.field = "last_name";
    return c;
  };
  const std::string small = prose("closed"), capital = prose("Closed"), phrase = prose("on hold");
  // A clipped word in the same message, where a team's code spells it; and the team's name
  // matched through the code its code column lends it, or through an alias the caller gave.
  const std::string clipped = prose("closed for the prep crew");
  const auto through = [](CatalogCandidate c, std::string_view source) {
    c.alias_evidence.push_back(FieldAlias{*c.scored.matched_alias, std::string(source), 1, {}, {}});
    return c;
  };
  const CatalogCandidate lent = through(hit("Night Kitchen", "prep", "PREP"), "team_code");
  struct Case {
    std::string_view text;  // as written
    CatalogCandidate hit;
    std::string after;
  };
  const Case cases[] = {
      // Small letters, all capitals, or a capital opening the sentence: the word may be the word.
      {"list the oldest open cases", hit("Open", "open"), "Open @open 0.750000"},
      {"LIST THE OLDEST OPEN CASES", hit("Open", "open"), "Open @open 0.750000"},
      {"Open cases of the week", hit("Open", "open"), "Open @open 0.750000"},
      {"how many trials are set", hit("Trial", "trials"), "Trial @trials 0.750000"},
      // A capital among small letters makes it a name; a text of the word alone is the word asked.
      {"list the oldest Open cases", hit("Open", "open"), "Open @open 1"},
      {"open", hit("Open", "open"), "Open @open 1"},
      // Not an ordinary word, a value of two words, or a word that only names part of the value.
      {"cases in boston", hit("Boston", "boston"), "Boston @boston 1"},
      {"tickets on hold", hit("On Hold", "on hold"), "On Hold @on hold 1"},
      {"open cases", hit("Open Door", "open", {}, 0.75), "Open Door @open 0.750000"},
      // Two ordinary words run together are as ordinary, for a category; a name is made so as
      // often, and stays one.
      {"we carpool to work", of_type(SemanticType::Category, hit("Carpool", "carpool")),
       "Carpool @carpool 0.750000"},
      {"how many dropships this week",
       of_type(SemanticType::Category, hit("Dropship", "dropships")),
       "Dropship @dropships 0.750000"},
      {"we carpool to work Mondays", of_type(SemanticType::Category, hit("Carpool", "carpool")),
       "Carpool @carpool 1"},
      {"stores in fairfield", of_type(SemanticType::Location, hit("Fairfield", "fairfield")),
       "Fairfield @fairfield 1"},
      {"stores in germany", of_type(SemanticType::Category, hit("Germany", "germany")),
       "Germany @germany 1"},
      {"pay with paypal", of_type(SemanticType::Category, hit("PayPal", "paypal")),
       "PayPal @paypal 1"},
      // So is a noun of a doer made from an ordinary word, for a category.
      {"a friendly polisher helped us",
       of_type(SemanticType::Category, hit("Polisher", "polisher")), "Polisher @polisher 0.750000"},
      {"two sprayers were boxed", of_type(SemanticType::Category, hit("Sprayer", "sprayers")),
       "Sprayer @sprayers 0.750000"},
      {"ask the Polisher on duty", of_type(SemanticType::Category, hit("Polisher", "polisher")),
       "Polisher @polisher 1"},
      // Stored as a name that many rows repeat (a job title read so), still a trade; the name of
      // one row, or a person's name, stays a name.
      {"the plasterer came late", repeated(0.25, hit("Plasterer", "plasterer")),
       "Plasterer @plasterer 0.750000"},
      {"the plasterer came late", repeated(1.0, hit("Plasterer", "plasterer")),
       "Plasterer @plasterer 1"},
      {"mail for spooner today", surname(hit("Spooner", "spooner")), "Spooner @spooner 1"},
      {"mail for spooner today", repeated(0.25, surname(hit("Spooner", "spooner"))),
       "Spooner @spooner 1"},
      {"letters from pemberton", of_type(SemanticType::Location, hit("Pemberton", "pemberton")),
       "Pemberton @pemberton 1"},
      // In prose a word in small letters says nothing either; in a question it names the value.
      {small, hit("Closed", "closed"), "Closed @closed 0.750000"},
      {capital, hit("Closed", "closed"), "Closed @closed 1"},
      {"list the closed bays at the Halden depot", hit("Closed", "closed"), "Closed @closed 1"},
      // A stored phrase is no single word: its own doubt reads it (see the next test).
      {phrase, hit("On Hold", "on hold"), "On Hold @on hold 1"},
      // A clipped word is as ordinary as the word it cuts short: not surely the code it spells,
      // nor the name whose row lends that code; written as the code is stored, it names both.
      {clipped, as_code(hit("PREP", "prep")), "PREP @prep 0.750000"},
      {clipped, lent, "Night Kitchen @prep 0.750000"},
      {"interns in PREP since March", as_code(hit("PREP", "prep")), "PREP @prep 1"},
      {"interns in PREP since March", lent, "Night Kitchen @prep 1"},
      // The caller's own alias is a name the caller gave, whatever word it is.
      {clipped, through(hit("Night Kitchen", "prep", "prep"), alias_kind::CALLER_ENTRY),
       "Night Kitchen @prep 1"},
  };
  for (const Case& c : cases) {
    const std::string folded = core::fold(c.text);
    const std::vector<std::string_view> tokens = core::split_white_space(folded);
    std::vector<CatalogCandidate> hits{c.hit};
    doubt_caseless_ordinary_words(hits, read_hits(hits, tokens), tokens,
                                  caseless_words(c.text, tokens), joined_capitals(c.text, tokens));
    EXPECT_EQ(sureness(hits), std::vector<std::string>{c.after}) << c.text;
  }
}

TEST(SpanDoubts, AnOrdinaryWordWhoseCapitalMarksALongerNameIsNotSureOfItsValue) {
  const auto surname = [](std::string value) {
    std::string folded = core::fold(value);
    return of_staff("last_name", SemanticType::EntityName,
                    hit(std::move(value), std::move(folded)));
  };
  struct Case {
    std::string_view text;  // as written
    std::vector<CatalogCandidate> hits;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      // A title before a name the catalog lacks, or holds as a person's: the capital is the
      // name's.
      {"modules taught by Warden Quenby", {warden_rank()}, {"Warden @warden 0.750000"}},
      {"Dear Warden Quenby, may I join",
       {surname("Quenby"), warden_rank()},
       {"Quenby @quenby 1", "Warden @warden 0.750000"}},
      {"Dear Warden Quenby, may I join",
       {staff_person("Ilse Quenby", "quenby"), warden_rank()},
       {"Ilse Quenby @quenby 1", "Warden @warden 0.750000"}},
      // A word that opens a longer name.
      {"reviews of Warden Hall Marrowby", {warden_rank()}, {"Warden @warden 0.750000"}},
      // After a name it is as often a name of its own, the person named or not.
      {"the Dravonel Warden posts", {warden_rank()}, {"Warden @warden 1"}},
      // Alone among small letters, beside a word of its table or field, beside another value, or
      // after a capital that only opens a sentence: a name of its own.
      {"how many Warden posts are open", {warden_rank()}, {"Warden @warden 1"}},
      {"list every Warden Rank held", {warden_rank()}, {"Warden @warden 1"}},
      {"Show Warden posts", {warden_rank()}, {"Warden @warden 1"}},
      {"the Reader Warden gap",
       {of_staff("rank", SemanticType::Category, hit("Reader", "reader")), warden_rank()},
       {"Reader @reader 1", "Warden @warden 1"}},
      // A capital beyond the first letter of a word ties it to the name, Unicode's too.
      {"tours led by Warden Östberg", {warden_rank()}, {"Warden @warden 0.750000"}},
      {"tours led by Warden-Quenby", {warden_rank()}, {"Warden @warden 0.750000"}},
      {"tours led by Warden O'Quenby", {warden_rank()}, {"Warden @warden 0.750000"}},
      // The rest of a word written in small letters, or nothing after it: a name of its own.
      {"the Warden's tours are full", {warden_rank()}, {"Warden @warden 1"}},
      {"the Warden’s tours are full", {warden_rank()}, {"Warden @warden 1"}},
      {"how many Warden-led tours", {warden_rank()}, {"Warden @warden 1"}},
      {"tours led by a Warden", {warden_rank()}, {"Warden @warden 1"}},
      // A word written in capitals is a code or an initialism, its capitals its own.
      {"tickets of the Warden QX-4410 desk", {warden_rank()}, {"Warden @warden 1"}},
      {"parts stored in BOX Dravonel",
       {of_staff("bin", SemanticType::Category, hit("BOX", "box"))},
       {"BOX @box 1"}},
      // A comma, a full stop, other punctuation or a line break ends a name.
      {"ask the Warden, Quenby knows", {warden_rank()}, {"Warden @warden 1"}},
      {"ask the Warden… Quenby knows", {warden_rank()}, {"Warden @warden 1"}},
      {"please send it to the Warden\nThanks, Quenby", {warden_rank()}, {"Warden @warden 1"}},
      {"is Ilse Quenby Warden now",
       {staff_person("Ilse Quenby", "ilse quenby"), warden_rank()},
       {"Ilse Quenby @ilse quenby 1", "Warden @warden 1"}},
      {"is Quenby Warden now",
       {surname("Quenby"), warden_rank()},
       {"Quenby @quenby 1", "Warden @warden 1"}},
      // A part of a personal name beside another is read by the doubts of name parts.
      {"mail for Rose Quenby", {surname("Rose")}, {"Rose @rose 1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(after_caseless_doubt(c.text, c.hits), c.after) << c.text;
}

TEST(SpanDoubts, AnOrdinaryPhraseInProseIsSureOnlyWhereTheTextNamesItsTable) {
  const auto of = [](std::string_view table, std::string_view field, SemanticType type,
                     CatalogCandidate c) {
    c.table = table;
    c.field = field;
    c.semantic_type = type;
    return c;
  };
  const auto status = [&](std::string_view matched) {
    return of("repairs", "status", SemanticType::Category,
              hit("In Progress", std::string(matched)));
  };
  const CatalogCandidate code =
      of("repairs", "number", SemanticType::Code, hit("RP1042", "rp1042"));
  CatalogCandidate lowered_code = code;
  lower_for_doubt(lowered_code, SpanDoubt::BareNumber);
  // A message of some thirty words, with a name in capitals, around `middle`.
  const auto message = [](std::string_view middle) {
    return "Hi Wren, thanks for the note about the parcel. " + std::string(middle) +
           " so I will call the courier again on Monday and let you know what they say.";
  };
  const std::string ordinary = message("The refund is still in progress after two weeks,");
  const std::string by_table = message("The repair is still in progress after two weeks,");
  const std::string by_code = message("Job rp1042 is still in progress after two weeks,");
  const std::string in_capitals = message("The refund is still In Progress after two weeks,");
  struct Case {
    std::string text;  // as written, some made in place
    std::vector<CatalogCandidate> hits;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      // Small letters in prose, nothing else of its table: the phrase may be only a phrase.
      {ordinary, {status("in progress")}, {"In Progress @in progress 0.750000"}},
      // A word of its table, or a code of its table named word for word, says it is the status;
      // a code another doubt lowered, or another phrase of ordinary words, says nothing.
      {by_table, {status("in progress")}, {"In Progress @in progress 1"}},
      {by_code, {code, status("in progress")}, {"RP1042 @rp1042 1", "In Progress @in progress 1"}},
      {by_code,
       {lowered_code, status("in progress")},
       {"RP1042 @rp1042 0.750000", "In Progress @in progress 0.750000"}},
      {ordinary,
       {of("repairs", "issue", SemanticType::Category, hit("Two Weeks", "two weeks")),
        status("in progress")},
       {"Two Weeks @two weeks 0.750000", "In Progress @in progress 0.750000"}},
      // Written with capitals among small letters, the phrase is a name.
      {in_capitals, {status("in progress")}, {"In Progress @in progress 1"}},
      // A question names what it asks for in a few words.
      {"which refunds are still in progress",
       {status("in progress")},
       {"In Progress @in progress 1"}},
      // A name of a place, a phrase holding a word that is no English word, or a value of one
      // word (read as a word of its own) is not read so.
      {message("We walked round the old mill after lunch,"),
       {of("sites", "name", SemanticType::Location, hit("Old Mill", "old mill"))},
       {"Old Mill @old mill 1"}},
      {message("She paid by quickpay transfer last night,"),
       {of("orders", "payment", SemanticType::Category,
           hit("Quickpay Transfer", "quickpay transfer"))},
       {"Quickpay Transfer @quickpay transfer 1"}},
      {message("The shop on the corner is closed today,"),
       {of("stores", "status", SemanticType::Category, hit("Closed", "closed"))},
       {"Closed @closed 1"}},
  };
  for (const Case& c : cases) {
    const std::string folded = core::fold(c.text);
    const std::vector<std::string_view> tokens = core::split_white_space(folded);
    std::vector<CatalogCandidate> hits = c.hits;
    doubt_ordinary_phrases_in_prose(hits, read_hits(hits, tokens), tokens,
                                    caseless_words(c.text, tokens));
    EXPECT_EQ(sureness(hits), c.after) << c.text;
  }
}

TEST(SpanDoubts, AWordNamedExactlyIsNoTypoOfAnotherValue) {
  struct Case {
    std::vector<CatalogCandidate> hits;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      // 'evander' is the value 'Evander', so it is no mistyped 'Evanders'.
      {{hit("Evander", "evander"), hit("Evanders", "evander"), hit("Okolimo", "okolimo")},
       {"Evander @evander 1", "Evanders @evander 0.750000", "Okolimo @okolimo 1"}},
      // Also when an alias names the words exactly.
      {{hit("Mill Road Kennels", "millroad", "Millroad"), hit("Millroads", "millroad")},
       {"Mill Road Kennels @millroad 1", "Millroads @millroad 0.750000"}},
      // A code leaves letters of a name out: the two are no typos of each other.
      {{hit("Tesla", "tesla"), as_code(hit("TSLA", "tesla"))}, {"Tesla @tesla 1", "TSLA @tesla 1"}},
      {{as_code(hit("DODG", "dodg")), hit("Dodge", "dodg")}, {"DODG @dodg 1", "Dodge @dodg 1"}},
      // A longer name that reads through a changed letter a word another hit names exactly.
      {{hit("Nancy Dravic", "nancy dravik"), hit("Nancy", "nancy"), hit("Dravik", "dravik")},
       {"Nancy Dravic @nancy dravik 0.750000", "Nancy @nancy 1", "Dravik @dravik 1"}},
      {{hit("Nancy Dravic", "nancy dravec"), hit("Nancy", "nancy")},
       {"Nancy Dravic @nancy dravec 1", "Nancy @nancy 1"}},
      // Without an exact hit over the same words the typo stands, as does a plural.
      {{hit("Evanders", "evander"), hit("Evander", "evander okolimo")},
       {"Evanders @evander 1", "Evander @evander okolimo 1"}},
      {{hit("Kennel", "kennels"), hit("Kennels", "kennels")},
       {"Kennel @kennels 1", "Kennels @kennels 1"}},
  };
  for (const Case& c : cases) {
    std::vector<CatalogCandidate> hits = c.hits;
    doubt_typos_of_named_words(hits, read_hits(hits, {}));
    EXPECT_EQ(sureness(hits), c.after) << c.hits.front().matched_text;
  }
}

TEST(SpanDoubts, AWordALongerNameWritesIsNoTypoOfAnotherValue) {
  struct Case {
    std::string_view text;
    std::vector<CatalogCandidate> hits;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      // The film, found in part, writes 'stelsundra' beside another word of its name; the
      // remedy reads it through two changed letters, however it is stored (an element of a list
      // cell of a code column, as long as the word).
      {"who directed stelsundra chronicles i",
       {as_code(hit("Stelstodra; STE-38; STE-4", "stelsundra", "Stelstodra")),
        hit("Stelsundra Chronicles 1", "stelsundra chronicles", {}, 0.75)},
       {"Stelstodra; STE-38; STE-4 @stelsundra 0.750000",
        "Stelsundra Chronicles 1 @stelsundra chronicles 0.750000"}},
      {"rooms at tarlow bay",
       {hit("Tarlowe", "tarlow"), hit("Tarlow Bay Inn", "tarlow bay", {}, 0.75)},
       {"Tarlowe @tarlow 0.750000", "Tarlow Bay Inn @tarlow bay 0.750000"}},
      // Where the typo also stands apart from the longer name, it may be meant there.
      {"tarlow or tarlow bay",
       {hit("Tarlowe", "tarlow"), hit("Tarlow Bay Inn", "tarlow bay", {}, 0.75)},
       {"Tarlowe @tarlow 1", "Tarlow Bay Inn @tarlow bay 0.750000"}},
      // One word of a longer name is no name written.
      {"rooms at tarlow",
       {hit("Tarlowe", "tarlow"), hit("Tarlow Bay Inn", "tarlow", {}, 0.75)},
       {"Tarlowe @tarlow 1", "Tarlow Bay Inn @tarlow 0.750000"}},
      // A code shorter than the word leaves letters out: no typo.
      {"branz model q",
       {as_code(hit("BRNZ", "branz")), hit("Branz Model Q", "branz model q")},
       {"BRNZ @branz 1", "Branz Model Q @branz model q 1"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string_view> tokens = core::split_white_space(c.text);
    std::vector<CatalogCandidate> hits = c.hits;
    doubt_typos_of_named_words(hits, read_hits(hits, tokens));
    EXPECT_EQ(sureness(hits), c.after) << c.text;
  }
}

TEST(SpanDoubts, AnAliasSeveralValuesOfAFieldShareIsNotSure) {
  // A hit of `value` in `field` through `alias`, which the rule `kind` made.
  const auto through = [](std::string field, std::string value, std::string alias,
                          std::string_view kind) {
    CatalogCandidate c = hit(std::move(value), "kelp strait", std::move(alias));
    c.table = "sailings";
    c.field = std::move(field);
    c.alias_evidence.push_back(FieldAlias{*c.scored.matched_alias, std::string(kind), 1, {}, {}});
    return c;
  };
  const std::string_view lent = "route";  // a column that lent its value to the names
  struct Case {
    const char* what;
    std::vector<CatalogCandidate> hits;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"a group's name lent to its members",
       {through("name", "Orca Express", "Kelp Strait", lent),
        through("name", "Heron Loop", "KELP STRAIT", lent), hit("Kelp Strait", "kelp strait")},
       {"Orca Express @kelp strait 0.750000", "Heron Loop @kelp strait 0.750000",
        "Kelp Strait @kelp strait 1"}},
      {"an alias of one value",
       {through("name", "Orca Express", "Kelp Strait", lent)},
       {"Orca Express @kelp strait 1"}},
      {"the same alias in two fields",
       {through("name", "Orca Express", "Kelp Strait", lent),
        through("vessel", "Heron Loop", "Kelp Strait", lent)},
       {"Orca Express @kelp strait 1", "Heron Loop @kelp strait 1"}},
      // The caller's own alias is the caller's word, shared or not.
      {"the caller's alias",
       {through("name", "Orca Express", "Kelp Strait", alias_kind::CALLER_ENTRY),
        through("name", "Heron Loop", "Kelp Strait", alias_kind::CALLER_ENTRY)},
       {"Orca Express @kelp strait 1", "Heron Loop @kelp strait 1"}},
  };
  for (const Case& c : cases) {
    std::vector<CatalogCandidate> hits = c.hits;
    doubt_shared_aliases(hits, read_hits(hits, {}));
    EXPECT_EQ(sureness(hits), c.after) << c.what;
  }
}

TEST(SpanDoubts, APartSeveralCodesShareNamesNoneOfThem) {
  // A hit of the code `value` in `field` over `matched`, read as `evidence`, at the partial cap.
  const auto code_hit = [](std::string field, std::string value, std::string matched,
                           SpanEvidence evidence = SpanEvidence::Partial) {
    CatalogCandidate c = as_code(hit(std::move(value), std::move(matched), {}, 0.75));
    c.table = "voyages";
    c.field = std::move(field);
    record_evidence(c, evidence);
    return c;
  };
  // The same, of a column of names.
  const auto name_hit = [&](std::string value, std::string matched) {
    CatalogCandidate c = code_hit("port", std::move(value), std::move(matched));
    c.semantic_type = SemanticType::EntityName;
    return c;
  };
  struct Case {
    const char* what;
    std::vector<CatalogCandidate> lead, behind;
    std::vector<std::string> lead_after, behind_after;
  };
  const Case cases[] = {
      {"a prefix of many codes",
       {code_hit("ref", "VYG-2031-00417", "vyg 2031"),
        code_hit("ref", "VYG-2031-00952", "vyg 2031")},
       {code_hit("ref", "VYG-2031-00033", "vyg 2031")},
       {"VYG-2031-00417 @vyg 2031 0.500000", "VYG-2031-00952 @vyg 2031 0.500000"},
       {"VYG-2031-00033 @vyg 2031 0.500000"}},
      // The lead may hold one of them and leave the others behind.
      {"one code in the lead, another behind it",
       {code_hit("ref", "VYG-2031-00417", "vyg 2031")},
       {code_hit("ref", "VYG-2031-00952", "vyg 2031")},
       {"VYG-2031-00417 @vyg 2031 0.500000"},
       {"VYG-2031-00952 @vyg 2031 0.500000"}},
      {"a part only one code holds",
       {code_hit("ref", "VYG-2031-00417", "vyg 2031")},
       {code_hit("ref", "VYG-2032-00417", "vyg 2032")},
       {"VYG-2031-00417 @vyg 2031 0.750000"},
       {"VYG-2032-00417 @vyg 2032 0.750000"}},
      // Each column reads its own codes: one code of each is one code.
      {"the same part in two columns",
       {code_hit("ref", "VYG-2031-00417", "vyg 2031")},
       {code_hit("return_ref", "VYG-2031-00952", "vyg 2031")},
       {"VYG-2031-00417 @vyg 2031 0.750000"},
       {"VYG-2031-00952 @vyg 2031 0.750000"}},
      // A code the text writes whole is no part of it, and parts of names are left to their rules.
      {"a code written whole beside codes it opens",
       {code_hit("ref", "VYG-2031", "vyg 2031", SpanEvidence::AsItself),
        code_hit("ref", "VYG-2031-00417", "vyg 2031")},
       {},
       {"VYG-2031 @vyg 2031 0.750000", "VYG-2031-00417 @vyg 2031 0.750000"},
       {}},
      {"parts of names",
       {name_hit("Tarrow Quay", "tarrow"), name_hit("Tarrow Sound", "tarrow")},
       {},
       {"Tarrow Quay @tarrow 0.750000", "Tarrow Sound @tarrow 0.750000"},
       {}},
  };
  for (const Case& c : cases) {
    std::vector<CatalogCandidate> lead = c.lead, behind = c.behind;
    doubt_shared_code_parts(lead, behind);
    EXPECT_EQ(sureness(lead), c.lead_after) << c.what;
    EXPECT_EQ(sureness(behind), c.behind_after) << c.what;
    for (const CatalogCandidate& h : lead)
      EXPECT_EQ(h.scored.confidence < 0.75, (h.span_read.doubts != 0)) << c.what;
  }
}

TEST(SpanDoubts, AnInitialismThatIsAnOrdinaryWordIsSureOnlyInCapitals) {
  // A hit of a seller's name through `alias`, which the rule `kind` made.
  const auto through = [](std::string value, std::string matched, std::string alias,
                          std::string_view kind) {
    CatalogCandidate c = hit(std::move(value), std::move(matched), std::move(alias));
    c.table = "sellers";
    c.field = "name";
    c.alias_evidence.push_back(FieldAlias{*c.scored.matched_alias, std::string(kind), 1, {}, {}});
    return c;
  };
  const auto initialism = [&](std::string value, std::string word) {
    std::string alias = word;
    for (char& ch : alias) ch = core::ascii_upper(ch);
    return through(std::move(value), std::move(word), std::move(alias), alias_kind::INITIALISM);
  };
  struct Case {
    std::string_view text;  // as written
    CatalogCandidate hit;
    std::string after;
  };
  const Case cases[] = {
      // The word in small letters, in a text all in capitals, or opening a sentence.
      {"the cat sat on the mat", initialism("Coastal Auto Transport", "cat"),
       "Coastal Auto Transport @cat 0.750000"},
      {"I saw the lot yesterday", initialism("Sam & Ava Walsh", "saw"),
       "Sam & Ava Walsh @saw 0.750000"},
      {"ORDERS FROM CAT", initialism("Coastal Auto Transport", "cat"),
       "Coastal Auto Transport @cat 0.750000"},
      {"Cat orders this week", initialism("Coastal Auto Transport", "cat"),
       "Coastal Auto Transport @cat 0.750000"},
      // Set apart in capitals at some place it stands, or the text is the word alone.
      {"orders from CAT last week", initialism("Coastal Auto Transport", "cat"),
       "Coastal Auto Transport @cat 1"},
      {"the cat knows CAT", initialism("Coastal Auto Transport", "cat"),
       "Coastal Auto Transport @cat 1"},
      {"cat", initialism("Coastal Auto Transport", "cat"), "Coastal Auto Transport @cat 1"},
      // An initialism that is no English word, the caller's alias, another kind of alias.
      {"orders from ktl", initialism("Kelver Transport Lines", "ktl"),
       "Kelver Transport Lines @ktl 1"},
      {"the cat sat", through("Coastal Auto Transport", "cat", "cat", alias_kind::CALLER_ENTRY),
       "Coastal Auto Transport @cat 1"},
      {"coastal orders",
       through("Coastal Auto Transport", "coastal", "Coastal", alias_kind::ORGANIZATION),
       "Coastal Auto Transport @coastal 1"},
  };
  for (const Case& c : cases) {
    const std::string folded = core::fold(c.text);
    const std::vector<std::string_view> tokens = core::split_white_space(folded);
    std::vector<CatalogCandidate> hits{c.hit};
    doubt_ordinary_word_initialisms(hits, read_hits(hits, tokens),
                                    tokens_in_capitals(c.text, tokens));
    EXPECT_EQ(sureness(hits), std::vector<std::string>{c.after}) << c.text;
  }
}

TEST(SpanDoubts, AShortNumberIsSureOnlyBesideAWordOfItsColumnOrTable) {
  const auto in = [](std::string table, std::string field, CatalogCandidate c) {
    c.table = std::move(table);
    c.field = std::move(field);
    return c;
  };
  // A value of a column of numbers.
  const auto numbered = [&](std::string table, std::string field, std::string number) {
    CatalogCandidate c = in(std::move(table), std::move(field), hit(number, number));
    c.stats.numeric_like_ratio = 1.0;
    return c;
  };
  // A name reached through the number another column of its row lent it.
  const auto lent = [&](std::string table, std::string value, std::string number,
                        std::string from) {
    CatalogCandidate c = in(std::move(table), "name", hit(std::move(value), number, number));
    c.alias_evidence.push_back(FieldAlias{number, std::move(from), 1, {}, {}});
    return c;
  };
  // A value of a column that holds numbers and names, and one of names that are rarely numbers.
  const auto mixed = [&](std::string table, std::string field, std::string value,
                         std::string matched, double numbers) {
    CatalogCandidate c = in(std::move(table), std::move(field), hit(std::move(value), matched));
    c.stats.numeric_like_ratio = numbers;
    return c;
  };
  const CatalogCandidate room_418 = mixed("rooms", "name", "418", "418", 0.3);
  const CatalogCandidate course_30 = numbered("courses", "number", "30");
  // The title of the course numbered 30, through the number its row lent it.
  CatalogCandidate climate = in("courses", "title", hit("Climate", "30", "30"));
  climate.alias_evidence.push_back(FieldAlias{"30", "number", 1, {}, {}});
  const CatalogCandidate geo = in("courses", "dept", hit("GEO", "geo"));
  const DoubtCase cases[] = {
      // Nothing beside the number says what it numbers; a name reached through it is as unsure.
      {"it was 30 outside", {course_30, climate}, {"30 @30 0.750000", "Climate @30 0.750000"}},
      {"30 courses on offer", {course_30}, {"30 @30 0.750000"}},
      // 'number' only says a number follows, though the column is called so.
      {"she was number 30 in line", {course_30}, {"30 @30 0.750000"}},
      {"geo and then 30", {geo, course_30}, {"GEO @geo 1", "30 @30 0.750000"}},
      // A word of its table or field, or another value of its table, right before it.
      {"who teaches course 30", {course_30, climate}, {"30 @30 1", "Climate @30 1"}},
      {"geo 30", {geo, course_30}, {"GEO @geo 1", "30 @30 1"}},
      {"route 7 detours", {numbered("buses", "route_no", "7")}, {"7 @7 1"}},
      {"course 30 or else 30", {course_30}, {"30 @30 1"}},
      // A label passes the word to the one before it; the column that lent the number counts.
      {"plant id 6014 output", {numbered("plants", "plant_code", "6014")}, {"6014 @6014 1"}},
      {"what is code 46",
       {lent("plants", "Pellow Point", "46", "plant_code")},
       {"Pellow Point @46 1"}},
      {"what is 46",
       {lent("plants", "Pellow Point", "46", "plant_code")},
       {"Pellow Point @46 0.750000"}},
      // A number among names, as sure as in a column of numbers: a count is no room.
      {"leaflets 418 and banners 61", {room_418}, {"418 @418 0.750000"}},
      {"yoga in room 418", {room_418}, {"418 @418 1"}},
      {"from harbour 418",
       {in("rooms", "name", hit("Harbour", "harbour")), room_418},
       {"Harbour @harbour 1", "418 @418 1"}},
      // Before things it counts, a name that is a number is read as a number too, and the word
      // before it vouches for it as for any number.
      {"we lifted 263 boats this year",
       {mixed("berths", "name", "263", "263", 0.02)},
       {"263 @263 0.750000"}},
      {"unloaded 40 sprayers", {mixed("berths", "name", "40", "40", 0.02)}, {"40 @40 0.750000"}},
      {"from berth 263 boats left", {mixed("berths", "name", "263", "263", 0.02)}, {"263 @263 1"}},
      {"the ketch 263 boats away",
       {in("berths", "kind", hit("Ketch", "ketch")), mixed("berths", "name", "263", "263", 0.02)},
       {"Ketch @ketch 1", "263 @263 1"}},
      // A word of its own table after it, a year, a verb, or no plural: a name that is a number.
      {"the 1977 albums", {mixed("albums", "title", "1977", "1977", 0.02)}, {"1977 @1977 1"}},
      {"the 263 berths", {mixed("berths", "name", "263", "263", 0.02)}, {"263 @263 1"}},
      {"1977 sales figures", {mixed("albums", "title", "1977", "1977", 0.02)}, {"1977 @1977 1"}},
      {"263 has a leak", {mixed("berths", "name", "263", "263", 0.02)}, {"263 @263 1"}},
      {"moored at 263 towards the end",
       {mixed("berths", "name", "263", "263", 0.02)},
       {"263 @263 1"}},
      // Written once as a name, it is a name where it is written before a count too.
      {"263 boats left and 263 stayed",
       {mixed("berths", "name", "263", "263", 0.02)},
       {"263 @263 1"}},
      {"moored at 263 across the bay",
       {mixed("berths", "name", "263", "263", 0.02)},
       {"263 @263 1"}},
      // A value with letters of such a column reads more than a number.
      {"leaflets 4 and banners", {mixed("rooms", "name", "Studio 4", "4", 0.3)}, {"Studio 4 @4 1"}},
      // A name that is a number, among names that hardly ever are, is a name.
      {"songs on 1977", {in("albums", "title", hit("1977", "1977"))}, {"1977 @1977 1"}},
      {"songs on 1977", {mixed("albums", "title", "1977", "1977", 0.02)}, {"1977 @1977 1"}},
      // A value of another table beside it vouches for nothing.
      {"geo 30",
       {in("departments", "code", hit("GEO", "geo")), course_30},
       {"GEO @geo 1", "30 @30 0.750000"}},
      // A longer number, a number with letters, a number among other words, the number alone.
      {"it was 12345 outside", {numbered("orders", "ref", "12345")}, {"12345 @12345 1"}},
      {"it was 30b outside", {in("rooms", "code", hit("30B", "30b"))}, {"30B @30b 1"}},
      {"route 30 west",
       {in("routes", "name", hit("Route 30 West", "route 30 west"))},
       {"Route 30 West @route 30 west 1"}},
      {"30", {course_30}, {"30 @30 1"}},
  };
  expect_doubted(cases, doubt_bare_numbers);
}

TEST(SpanDoubts, AWordOfTheLanguageReadAsATypoIsNotSure) {
  const auto in = [](std::string table, CatalogCandidate c) {
    c.table = std::move(table);
    c.field = "name";
    return c;
  };
  struct Case {
    std::string_view text;  // as written
    CatalogCandidate hit;
    std::string after;
  };
  const Case cases[] = {
      // A place's name, read as a depot one letter off it, whatever its case.
      {"She flew home to Ghana in May", in("depots", hit("Chana", "ghana")),
       "Chana @ghana 0.750000"},
      {"she flew home to ghana", in("depots", hit("Chana", "ghana")), "Chana @ghana 0.750000"},
      // A place of several words, written whole, though it shares a word with the value.
      {"offices in New York", in("depots", hit("New Yorek", "new york")),
       "New Yorek @new york 0.750000"},
      // An English word in small letters among capitals, or where the case says nothing.
      {"the ledge fell on Monday", in("lodges", hit("Lodge", "ledge")), "Lodge @ledge 0.750000"},
      {"the ledge fell", in("lodges", hit("Lodge", "ledge")), "Lodge @ledge 0.750000"},
      // A capital among small letters makes an English word a name; a place's name has one anyway.
      {"rooms at Ledge tonight", in("lodges", hit("Lodge", "ledge")), "Lodge @ledge 1"},
      // A word of its table beside it, or a word of the value written as the value writes it.
      {"the Ghana depot", in("depots", hit("Chana", "ghana")), "Chana @ghana 1"},
      {"depots: ghana", in("depots", hit("Chana", "ghana")), "Chana @ghana 1"},
      {"rooms at the ledge hall", in("halls", hit("Lodge Hall", "ledge hall")),
       "Lodge Hall @ledge hall 1"},
      // Written as the value, a typo that is no word, a code leaving letters out, the word alone.
      {"she flew home to Ghana", in("countries", hit("Ghana", "ghana")), "Ghana @ghana 1"},
      {"she flew home to Chanaa", in("depots", hit("Chana", "chanaa")), "Chana @chanaa 1"},
      {"she flew home to ghana", in("depots", as_code(hit("GHN", "ghana"))), "GHN @ghana 1"},
      // The country's other name, or a place's name with an ending cut off a form of the value's
      // name, names the value.
      {"cities in Brasil", in("countries", hit("Brazil", "brasil")), "Brazil @brasil 1"},
      {"cities in Ghana", in("countries", hit("Ghanaian Republic", "ghana", "ghanaian")),
       "Ghanaian Republic @ghana 1"},
      {"ghana", in("depots", hit("Chana", "ghana")), "Chana @ghana 1"},
  };
  for (const Case& c : cases) {
    const std::string folded = core::fold(c.text);
    const std::vector<std::string_view> tokens = core::split_white_space(folded);
    std::vector<CatalogCandidate> hits{c.hit};
    doubt_language_words_as_typos(hits, read_hits(hits, tokens), tokens,
                                  ordinary_word_reach(c.text, tokens));
    EXPECT_EQ(sureness(hits), std::vector<std::string>{c.after}) << c.text;
  }
}

TEST(SpanDoubts, APieceOfALongerNameTheTextWritesIsNotSure) {
  const SpanSchemaWords schema = schema_of({"clinics", "clinic", "vets", "vet"});
  // A longer name that misreads a word another value names exactly (doubt_typos_of_named_words).
  const auto misreading = [](CatalogCandidate c) {
    lower_for_doubt(c, SpanDoubt::TypoOfNamedWords);
    return c;
  };
  const std::string many_valleys = repeated("harwick valley", 300),
                    many_and_one_alone = repeated("harwick valley", 300, "valley farms");
  struct Case {
    std::string_view text;  // folded
    std::vector<CatalogCandidate> hits;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      // The city is a piece of the clinic's name, however loosely that name is matched.
      {"vaccines at harwick valley animal hosp",
       {hit("Harwick", "harwick"),
        hit("Harwick Valley Animal Hospital", "harwick valley animal hosp", {}, 0.75)},
       {"Harwick @harwick 0.750000",
        "Harwick Valley Animal Hospital @harwick valley animal hosp "
        "0.750000"}},
      {"harwick valley vets",
       {hit("Harwick", "harwick"),
        hit("Harwick Valley Animal Hospital", "harwick valley", {}, 0.75)},
       {"Harwick @harwick 0.750000", "Harwick Valley Animal Hospital @harwick valley 0.750000"}},
      // Where the word also stands alone it is sure.
      {"harwick clinics and harwick valley",
       {hit("Harwick", "harwick"),
        hit("Harwick Valley Animal Hospital", "harwick valley", {}, 0.75)},
       {"Harwick @harwick 1", "Harwick Valley Animal Hospital @harwick valley 0.750000"}},
      // A piece at many places, at the start or the end of the longer hit, or not at the last one.
      {many_valleys,
       {hit("Harwick", "harwick"),
        hit("Harwick Valley Animal Hospital", "harwick valley", {}, 0.75)},
       {"Harwick @harwick 0.750000", "Harwick Valley Animal Hospital @harwick valley 0.750000"}},
      {many_valleys,
       {hit("Valley", "valley"), hit("Harwick Valley Animal Hospital", "harwick valley", {}, 0.75)},
       {"Valley @valley 0.750000", "Harwick Valley Animal Hospital @harwick valley 0.750000"}},
      {many_and_one_alone,
       {hit("Valley", "valley"), hit("Harwick Valley Animal Hospital", "harwick valley", {}, 0.75)},
       {"Valley @valley 1", "Harwick Valley Animal Hospital @harwick valley 0.750000"}},
      // A longer hit that meets its value beside the word only in a schema word is no name.
      {"harwick clinics",
       {hit("Harwick", "harwick"), hit("Harwick Clinic of Surgery", "harwick clinics", {}, 0.75)},
       {"Harwick @harwick 1", "Harwick Clinic of Surgery @harwick clinics 0.750000"}},
      // Nor is a value named exactly, of a longer value that would misspell it; a typo of the
      // longer value's word is still a piece of it.
      {"nancy dravik in finance",
       {hit("Dravik", "dravik"), hit("Nancy Dravic", "nancy dravik")},
       {"Dravik @dravik 1", "Nancy Dravic @nancy dravik 1"}},
      {"nancy dravik in finance",
       {hit("Dravick", "dravik", {}, 0.75), hit("Nancy Dravick", "nancy dravik")},
       {"Dravick @dravik 0.750000", "Nancy Dravick @nancy dravik 1"}},
      // Nor is a longer span whose value does not hold the word, or holds no more than it.
      {"dr okolimo at harwick",
       {hit("Harwick", "harwick"), hit("Okolimo Harwood", "okolimo at harwick", {}, 0.75)},
       {"Harwick @harwick 1", "Okolimo Harwood @okolimo at harwick 0.750000"}},
      // A word of its own that only looks like one of the value's meets it by chance.
      {"harwick visit",
       {hit("Harwick", "harwick"), hit("Harwick site visits", "harwick visit", {}, 0.75)},
       {"Harwick @harwick 1", "Harwick site visits @harwick visit 0.750000"}},
      // A word of its own misspelt, where it is no English word, or clipped to four letters or
      // more, still writes the value's word; another English word, or a shorter beginning, does
      // not.
      {"quenbey fabrics orders",
       {hit("Fabrics", "fabrics"), hit("Quenby Fabrics Ltd", "quenbey fabrics", {}, 0.75)},
       {"Fabrics @fabrics 0.750000", "Quenby Fabrics Ltd @quenbey fabrics 0.750000"}},
      {"oskelby tech open day",
       {hit("Oskelby", "oskelby"), hit("Oskelby Technical Institute", "oskelby tech", {}, 0.75)},
       {"Oskelby @oskelby 0.750000", "Oskelby Technical Institute @oskelby tech 0.750000"}},
      {"oskelby ledge",
       {hit("Oskelby", "oskelby"), hit("Oskelby Lodge Hotel", "oskelby ledge", {}, 0.75)},
       {"Oskelby @oskelby 1", "Oskelby Lodge Hotel @oskelby ledge 0.750000"}},
      {"nancy dravik in finance",
       {hit("Nancy", "nancy"), hit("Dravik", "dravik"),
        misreading(hit("Nancy Dravic", "nancy dravik"))},
       {"Nancy @nancy 1", "Dravik @dravik 1", "Nancy Dravic @nancy dravik 0.750000"}},
      {"oskelby tec open day",
       {hit("Oskelby", "oskelby"), hit("Oskelby Technical Institute", "oskelby tec", {}, 0.75)},
       {"Oskelby @oskelby 1", "Oskelby Technical Institute @oskelby tec 0.750000"}},
      {"harwick valley",
       {hit("Harwick", "harwick"), hit("Harwicke", "harwick valley", {}, 0.75)},
       {"Harwick @harwick 1", "Harwicke @harwick valley 0.750000"}},
      // A number written right after the name that the longer value holds, either way: the
      // longer name wins.
      {"marlin 3 sales",
       {hit("Marlin", "marlin"), hit("Marlin-3 Max", "marlin 3", {}, 0.75)},
       {"Marlin @marlin 0.750000", "Marlin-3 Max @marlin 3 0.750000"}},
      {"marlin iii sales",
       {hit("Marlin", "marlin"), hit("Marlin-3 Max", "marlin iii", {}, 0.75)},
       {"Marlin @marlin 0.750000", "Marlin-3 Max @marlin iii 0.750000"}},
      {"marlin 3 sales",
       {hit("Marlin", "marlin"), hit("Marlin III", "marlin 3")},
       {"Marlin @marlin 0.750000", "Marlin III @marlin 3 1"}},
      // Another number is another name.
      {"marlin 4 sales",
       {hit("Marlin", "marlin"), hit("Marlin III Max", "marlin 4", {}, 0.75)},
       {"Marlin @marlin 1", "Marlin III Max @marlin 4 0.750000"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string_view> tokens = core::split_white_space(c.text);
    std::vector<CatalogCandidate> hits = c.hits;
    doubt_pieces_of_longer_names(hits, read_hits(hits, tokens), schema);
    EXPECT_EQ(sureness(hits), c.after) << c.text;
  }
}

// The hit, of a value of the table's field.
CatalogCandidate of(std::string table, std::string field, CatalogCandidate hit) {
  hit.table = std::move(table);
  hit.field = std::move(field);
  return hit;
}

TEST(SpanDoubts, TheSpellingTheTextWritesIsTheOneItMeans) {
  // Through an alias a rule derived from the value.
  const auto derived = [](CatalogCandidate c) {
    c.alias_evidence.push_back(
        {*c.scored.matched_alias, std::string(alias_kind::ORGANIZATION), 1, {}, {}});
    return c;
  };
  // Each hit's value, column and confidence, in the order given.
  const auto sureness = [](const std::vector<CatalogCandidate>& hits) {
    std::vector<std::string> out;
    for (const CatalogCandidate& c : hits)
      out.push_back(c.value() + " " + c.table + " " + std::to_string(c.scored.confidence));
    return out;
  };
  struct Case {
    std::string_view text;
    std::vector<CatalogCandidate> hits;
    std::vector<std::string> after;
  };
  // The carrier and the phone brand, one name spelt two ways.
  const std::vector<CatalogCandidate> zimo = {of("carriers", "name", hit("Zimo", "zimo")),
                                              of("devices", "brand", hit("zimo", "zimo"))};
  // Two phones of one field whose names fold alike.
  const std::vector<CatalogCandidate> galaxy = {
      of("models", "model", hit("Orlo S24", "orlo s24")),
      of("models", "model", hit("Orlo S24+", "orlo s24"))};
  const Case cases[] = {
      {"zimo phones launched in 2023", zimo, {"Zimo carriers 0.750000", "zimo devices 1.000000"}},
      {"Zimo carrier plans", zimo, {"Zimo carriers 1.000000", "zimo devices 0.750000"}},
      // Marks count as case does.
      {"adjusters handling Workers' Compensation claims",
       {of("policies", "line", hit("Workers Compensation", "workers compensation")),
        of("adjusters", "specialty", hit("Workers' Compensation", "workers compensation"))},
       {"Workers Compensation policies 0.750000", "Workers' Compensation adjusters 1.000000"}},
      // Written in other letter case, the marks still decide; a spelling inside a longer one the
      // text writes is not written.
      {"orlo s24 owners", galaxy, {"Orlo S24 models 1.000000", "Orlo S24+ models 0.750000"}},
      {"ORLO S24+ OWNERS", galaxy, {"Orlo S24 models 0.750000", "Orlo S24+ models 1.000000"}},
      {"Orlo S24+ owners", galaxy, {"Orlo S24 models 0.750000", "Orlo S24+ models 1.000000"}},
      {"orlo s24 and orlo s24+ owners",
       galaxy,
       {"Orlo S24 models 1.000000", "Orlo S24+ models 1.000000"}},
      // Where the text writes neither, or both are written alike, nothing decides.
      {"ZIMO subscribers", zimo, {"Zimo carriers 1.000000", "zimo devices 1.000000"}},
      {"customers in Georgia",
       {of("states", "name", hit("Georgia", "georgia")),
        of("countries", "name", hit("Georgia", "georgia"))},
       {"Georgia states 1.000000", "Georgia countries 1.000000"}},
      // A hit through an alias is another name, not another spelling; other folded names stay.
      {"zimo phones",
       {derived(of("carriers", "name", hit("Zimo Telecom", "zimo", "Zimo"))),
        of("devices", "brand", hit("zimo", "zimo"))},
       {"Zimo Telecom carriers 1.000000", "zimo devices 1.000000"}},
      {"DODG inventory",
       {of("makes", "name", hit("Dodge", "dodg")), of("makes", "code", hit("DODG", "dodg"))},
       {"Dodge makes 1.000000", "DODG makes 1.000000"}},
  };
  for (const Case& c : cases) {
    std::vector<CatalogCandidate> hits = c.hits;
    doubt_other_spellings(hits, c.text);
    EXPECT_EQ(sureness(hits), c.after) << c.text;
  }
}

}  // namespace
}  // namespace korrimel::catalog
