#include "spans/span_confidence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "spans/span_confidence_table.h"
#include "spans/span_doubts.h"
#include "spans/span_evidence.h"
#include "spans/span_hit_facts.h"

namespace korrimel::catalog {
namespace {

// Facts no cell of the made-up table below holds, so that a hit of them keeps its confidence.
SpanHitFacts unfitted_facts() {
  SpanHitFacts facts;
  facts.evidence = SpanEvidence::Plural;
  return facts;
}

CatalogCandidate hit(std::string value, std::string matched, double confidence) {
  CatalogCandidate c;
  c.scored.name = std::move(value);
  c.scored.confidence = confidence;
  c.matched_text = std::move(matched);
  return c;
}

// The value as stored, written word for word in a column of names.
SpanHitFacts as_itself() {
  SpanHitFacts facts;
  facts.evidence = SpanEvidence::AsItself;
  facts.written_as_stored = true;
  facts.words_as_written = true;
  facts.role = SpanColumnRole::Name;
  return facts;
}

// A made-up table of two levels: the evidence row with whether the text writes the value as
// stored, then the evidence row alone.
constexpr std::uint32_t EVIDENCE = span_fact_mask("evidence"),
                        STORED = span_fact_mask("written_as_stored");
constexpr std::array<std::uint32_t, 2> LEVELS = {EVIDENCE | STORED, EVIDENCE};
constexpr std::uint32_t AS_ITSELF = static_cast<std::uint32_t>(SpanEvidence::AsItself);
constexpr std::uint32_t WORD_FOR_WORD = static_cast<std::uint32_t>(SpanEvidence::WordForWord);
constexpr std::array<SpanConfidenceCell, 3> CELLS = {{
    {0, AS_ITSELF | STORED, 0.98, 100},
    {1, AS_ITSELF, 0.9, 120},
    {1, WORD_FOR_WORD, 0.6, 40},
}};
constexpr SpanConfidenceTable MADE_UP{LEVELS, CELLS, 0.1};

TEST(SpanConfidence, TheFinestCellThatHoldsTheFactsCapsTheConfidence) {
  SpanHitFacts facts = as_itself();
  EXPECT_EQ(fitted_confidence(facts, 1.0, MADE_UP), 0.98);
  facts.written_as_stored = false;  // no finer cell: the evidence row's
  EXPECT_EQ(fitted_confidence(facts, 1.0, MADE_UP), 0.9);
  facts.evidence = SpanEvidence::WordForWord;
  EXPECT_EQ(fitted_confidence(facts, 1.0, MADE_UP), 0.6);
  // The share caps the row's confidence and never raises it.
  EXPECT_EQ(fitted_confidence(facts, 0.5, MADE_UP), 0.5);
  // A row the table holds no cell for, as a row added since the last fit, keeps its confidence.
  facts.evidence = SpanEvidence::Plural;
  EXPECT_EQ(fitted_confidence(facts, 0.75, MADE_UP), 0.75);
}

TEST(SpanConfidence, AListElementWithoutACellOfItsOwnIsReadAsADerivedAlias) {
  SpanHitFacts element = as_itself();
  element.evidence = SpanEvidence::ListElement;
  element.alias = true;
  constexpr std::uint32_t DERIVED = static_cast<std::uint32_t>(SpanEvidence::DerivedAlias);
  constexpr std::uint32_t ELEMENT = static_cast<std::uint32_t>(SpanEvidence::ListElement);
  constexpr std::array<SpanConfidenceCell, 1> derived_only = {{{1, DERIVED, 0.93, 50}}};
  EXPECT_EQ(fitted_confidence(element, 1.0, {LEVELS, derived_only, 0.0}), 0.93);
  // A cell of its own, once a fit holds one, comes first.
  constexpr std::array<SpanConfidenceCell, 2> both = {
      {{1, DERIVED, 0.93, 50}, {1, ELEMENT, 0.8, 9}}};
  EXPECT_EQ(fitted_confidence(element, 1.0, {LEVELS, both, 0.0}), 0.8);
  // No other row is read as another's.
  SpanHitFacts plural = element;
  plural.evidence = SpanEvidence::Plural;
  EXPECT_EQ(fitted_confidence(plural, 1.0, {LEVELS, derived_only, 0.0}), 1.0);
}

TEST(SpanConfidence, ATableWithoutCellsChangesNothing) {
  std::vector<CatalogCandidate> hits = {hit("Acme", "acme", 0.5), hit("ACME", "acme", 1.0)};
  std::vector<SpanHitFacts> facts(hits.size(), as_itself());
  apply_fitted_confidence(hits, facts, SpanConfidenceTable{});
  EXPECT_EQ(hits[0].value(), "Acme");
  EXPECT_EQ(hits[0].scored.confidence, 0.5);
}

TEST(SpanConfidenceTable, EveryCellIsAShareOfItsLevelsFacts) {
  for (std::size_t level = 0; level + 1 < SPAN_CONFIDENCE_LEVELS.size(); ++level)
    EXPECT_EQ(SPAN_CONFIDENCE_LEVELS[level] & SPAN_CONFIDENCE_LEVELS[level + 1],
              SPAN_CONFIDENCE_LEVELS[level + 1])
        << "level " << level << " holds the facts of the coarser level";
  for (const SpanConfidenceCell& cell : SPAN_CONFIDENCE_CELLS) {
    ASSERT_LT(cell.level, SPAN_CONFIDENCE_LEVELS.size());
    EXPECT_EQ(cell.key & ~SPAN_CONFIDENCE_LEVELS[cell.level], 0U) << cell.key;
    EXPECT_GT(cell.share, 0.0);
    EXPECT_LT(cell.share, 1.0) << "a share measured on hits is never certain";
    EXPECT_GT(cell.hits, 0U);
  }
}

TEST(SpanConfidenceTable, TheValueWrittenAsStoredIsConfident) {
  if (SPAN_CONFIDENCE_CELLS.empty()) GTEST_SKIP() << "the table is not fitted";
  EXPECT_GE(fitted_confidence(as_itself(), 1.0), 0.9);
}

TEST(SpanConfidenceTable, AReadingThatIsNotWordForWordIsLessSureThanTheValueAsStored) {
  if (SPAN_CONFIDENCE_CELLS.empty()) GTEST_SKIP() << "the table is not fitted";
  const double stored = fitted_confidence(as_itself(), 1.0);
  // 'Katya' for the first name 'Katja': word for word through one changed letter.
  SpanHitFacts changed_letter = as_itself();
  changed_letter.evidence = SpanEvidence::WordForWord;
  changed_letter.written_as_stored = false;
  changed_letter.words_as_written = false;
  // 'premiums' for the tier 'Premium': the plural of an ordinary word.
  SpanHitFacts plural = as_itself();
  plural.evidence = SpanEvidence::Plural;
  plural.written_as_stored = false;
  plural.words_as_written = false;
  plural.plural_of_ordinary = true;
  plural.ordinary_words = true;
  plural.role = SpanColumnRole::Category;
  // Through an alias a generator derived, scored below zero.
  SpanHitFacts alias_below_zero = as_itself();
  alias_below_zero.evidence = SpanEvidence::DerivedAlias;
  alias_below_zero.written_as_stored = false;
  alias_below_zero.alias = true;
  alias_below_zero.below_zero = true;
  for (const auto& [name, facts] : {std::pair{"changed letter", changed_letter},
                                    {"plural of an ordinary word", plural},
                                    {"alias below zero", alias_below_zero}}) {
    const double fitted = fitted_confidence(facts, 1.0);
    EXPECT_LT(fitted, stored) << name;
    EXPECT_LT(fitted, 1.0) << name;
  }
}

TEST(SpanConfidenceTable, EveryKindOfHitReturnedConfidentIsMeasured) {
  if (SPAN_CONFIDENCE_CELLS.empty()) GTEST_SKIP() << "the table is not fitted";
  // Each row that may be returned at 1.0 is capped by a share measured on hits, which is never
  // certain: none is left at exactly 1.0.
  for (const SpanEvidenceRule& rule : SPAN_EVIDENCE_RULES) {
    if (!rule.returned || rule.confidence_cap < 1.0) continue;
    SpanHitFacts facts = as_itself();
    facts.evidence = rule.evidence;
    facts.alias = rule.evidence != SpanEvidence::AsItself;
    EXPECT_LT(fitted_confidence(facts, 1.0), 1.0) << static_cast<int>(rule.evidence);
  }
}

std::vector<std::string> values(const std::vector<CatalogCandidate>& hits) {
  std::vector<std::string> out;
  for (const CatalogCandidate& c : hits) out.push_back(c.value());
  return out;
}

TEST(SpanConfidence, TheHitsFollowTheirFittedConfidenceAndAsSureTheRanking) {
  std::vector<CatalogCandidate> hits = {
      hit("Acme", "acme", 1.0),      // capped to 0.6 by its cell
      hit("Boston", "boston", 0.8),  // no cell: keeps its confidence, as 'Dover'
      hit("Acme Labs", "acme labs", 0.7), hit("Dover", "dover", 0.8),
      hit("Crane", "crane", 0.6),   // as sure as 'Acme' once fitted, ranked after it
      hit("Acme Co", "acme", 1.0),  // capped to 0.98
  };
  std::vector<SpanHitFacts> facts(hits.size(), unfitted_facts());
  facts[0].evidence = SpanEvidence::WordForWord;
  facts[5] = as_itself();
  facts[1].rivals = 2;  // kept in step with its hit
  apply_fitted_confidence(hits, facts, MADE_UP);
  EXPECT_EQ(values(hits),
            (std::vector<std::string>{"Acme Co", "Boston", "Dover", "Acme Labs", "Acme", "Crane"}));
  std::vector<double> confidences;
  for (const CatalogCandidate& c : hits) confidences.push_back(c.scored.confidence);
  EXPECT_EQ(confidences, (std::vector<double>{0.98, 0.8, 0.8, 0.7, 0.6, 0.6}));
  EXPECT_EQ(facts[1].rivals, 2);
  EXPECT_EQ(facts[0].rivals, 0);
}

TEST(SpanConfidence, ACopyOfAReadingFollowsTheOtherReadingsOfItsBand) {
  // A hit of `value` in `table`.`field` over `matched`, at the confidence its facts were fitted to.
  const auto in = [](std::string table, std::string field, std::string value, std::string matched,
                     double confidence) {
    CatalogCandidate c = hit(std::move(value), std::move(matched), confidence);
    c.table = std::move(table);
    c.field = std::move(field);
    return c;
  };
  struct Case {
    const char* what;
    std::vector<CatalogCandidate> hits;  // in the order of their confidence
    std::vector<std::string> order;      // table.field:value
  };
  const Case cases[] = {
      {"a city in two tables beside a person a little less sure",
       {in("clients", "city", "Tavira", "tavira", 0.98),
        in("staff", "office_city", "Tavira", "tavira", 0.98),
        in("clients", "contact", "Lena P. Orvik", "lena p orvik", 0.97)},
       {"clients.city:Tavira", "clients.contact:Lena P. Orvik", "staff.office_city:Tavira"}},
      // A copy stays in its band: an unsure reading does not go before it.
      {"bands of trust",
       {in("clients", "city", "Tavira", "tavira", 0.98),
        in("staff", "office_city", "Tavira", "tavira", 0.98),
        in("clients", "contact", "Lena P. Orvik", "lena orvik", 0.7),
        in("staff", "name", "Lena P. Orvik", "lena orvik", 0.7),
        in("clients", "segment", "Retail", "retail", 0.55)},
       {"clients.city:Tavira", "staff.office_city:Tavira", "clients.contact:Lena P. Orvik",
        "clients.segment:Retail", "staff.name:Lena P. Orvik"}},
      // Spelt otherwise, the value folds alike: the same reading of the words.
      {"another spelling of the value",
       {in("brands", "name", "ZENTO", "zento", 0.98),
        in("carriers", "name", "Zento", "zento", 0.95),
        in("brands", "country", "Norway", "norway", 0.95)},
       {"brands.name:ZENTO", "brands.country:Norway", "carriers.name:Zento"}},
      // Over other words the same value is another reading, and keeps its place.
      {"the same value over other words",
       {in("clients", "city", "Tavira", "tavira", 0.98),
        in("staff", "office_city", "Tavira", "tavira town", 0.98),
        in("clients", "contact", "Lena P. Orvik", "lena p orvik", 0.97)},
       {"clients.city:Tavira", "staff.office_city:Tavira", "clients.contact:Lena P. Orvik"}},
  };
  for (const Case& c : cases) {
    std::vector<CatalogCandidate> hits = c.hits;
    std::vector<SpanHitFacts> facts(hits.size(), unfitted_facts());
    for (std::size_t i = 0; i < facts.size(); ++i)
      facts[i].rivals = static_cast<std::uint8_t>(i % 3);
    apply_fitted_confidence(hits, facts, MADE_UP);
    std::vector<std::string> order;
    for (std::size_t i = 0; i < hits.size(); ++i) {
      order.push_back(hits[i].table + "." + hits[i].field + ":" + hits[i].value());
      // The facts move with their hits.
      const auto at = std::ranges::find_if(c.hits, [&](const CatalogCandidate& h) {
        return h.table == hits[i].table && h.field == hits[i].field;
      });
      EXPECT_EQ(facts[i].rivals, (at - c.hits.begin()) % 3) << c.what;
    }
    EXPECT_EQ(order, c.order) << c.what;
  }
}

TEST(SpanConfidence, TheRankingsFirstHitKeepsItsLeadWhereItsCellIsSurer) {
  // Hits of one kind over different words: the table measured the ranking's first hit of the
  // kind right more often than the others, so the fitted order keeps it first.
  constexpr std::uint32_t PLACE = span_fact_mask("ranked_place");
  constexpr std::array<std::uint32_t, 2> by_place = {EVIDENCE | PLACE, EVIDENCE};
  constexpr std::uint32_t SECOND = PLACE & (0u - PLACE);  // place 1: the fact's lowest bit
  constexpr std::array<SpanConfidenceCell, 3> cells = {{
      {0, WORD_FOR_WORD, 0.95, 60},
      {0, WORD_FOR_WORD | SECOND, 0.7, 60},
      {1, WORD_FOR_WORD, 0.8, 200},
  }};
  std::vector<CatalogCandidate> hits = {hit("Acme", "acme", 1.0), hit("Acme", "acme", 1.0),
                                        hit("Boston", "boston", 1.0), hit("Crane", "crane", 1.0)};
  // The same value in another column is the same reading: it shares the first hit's place.
  hits[0].field = "name";
  hits[1].field = "brand";
  std::vector<SpanHitFacts> facts = span_hit_facts(hits, hits.size(), "acme boston crane",
                                                   std::vector<std::string_view>{}, PLACE);
  for (SpanHitFacts& f : facts) f.evidence = SpanEvidence::WordForWord;
  apply_fitted_confidence(hits, facts, {by_place, cells, 0.0});
  EXPECT_EQ(values(hits), (std::vector<std::string>{"Acme", "Acme", "Crane", "Boston"}));
  EXPECT_EQ(hits[0].scored.confidence, 0.95);
  EXPECT_EQ(hits[1].scored.confidence, 0.95);
  EXPECT_EQ(hits[1].field, "brand");
  // Later than second: no cell at the finer level, the evidence row's share.
  EXPECT_EQ(hits[2].scored.confidence, 0.8);
  EXPECT_EQ(hits[3].scored.confidence, 0.7);
}

TEST(SpanHitFacts, AFactIsComputedWhereItIsReadAndTheSameReadAloneOrWithEveryOther) {
  std::vector<CatalogCandidate> hits = {hit("Acme", "acme", 1.0), hit("Acme Co", "acme", 0.75),
                                        hit("Orchard Road", "orchard road", 0.75),
                                        hit("Road", "road", 0.75)};
  for (CatalogCandidate& c : hits) {
    c.table = "customers";
    c.field = "name";
    c.semantic_type = SemanticType::EntityName;
  }
  const std::string_view text = "orders of acme customers on orchard road";
  const std::vector<std::string_view> tokens = {"orders", "of",      "acme", "customers",
                                                "on",     "orchard", "road"};
  const std::vector<SpanHitFacts> every = span_hit_facts(hits, hits.size(), text, tokens);
  ASSERT_EQ(every.size(), hits.size());
  EXPECT_EQ(every[0].role, SpanColumnRole::Name);
  EXPECT_TRUE(every[0].schema_word_written);
  EXPECT_EQ(every[0].rivals, 1);
  EXPECT_EQ(every[2].words, 2);
  EXPECT_TRUE(every[0].leads_over_its_words);
  EXPECT_FALSE(every[1].leads_over_its_words);
  EXPECT_EQ(every[0].text_case, SpanTextCase::NoCapital);
  EXPECT_EQ(every[0].ranked_place, 0);
  EXPECT_EQ(every[1].ranked_place, 1);
  EXPECT_EQ(every[2].ranked_place, 2);
  EXPECT_EQ(every[3].ranked_place, 2);
  // 'road' reads a piece of the earlier 'orchard road'; the second 'acme' no more than the first.
  EXPECT_TRUE(every[3].inside_an_earlier_span);
  EXPECT_FALSE(every[1].inside_an_earlier_span);
  EXPECT_FALSE(every[2].inside_an_earlier_span);
  EXPECT_TRUE(every[2].holds_a_shorter_span);
  EXPECT_FALSE(every[0].holds_a_shorter_span);
  EXPECT_FALSE(every[3].holds_a_shorter_span);
  for (const std::uint32_t read : {span_facts_read(FITTED_SPAN_CONFIDENCE), EVIDENCE | STORED,
                                   span_fact_mask("role") | span_fact_mask("rivals")}) {
    const std::vector<SpanHitFacts> some = span_hit_facts(hits, hits.size(), text, tokens, read);
    for (std::size_t i = 0; i < hits.size(); ++i)
      EXPECT_EQ(span_fact_key(some[i]) & read, span_fact_key(every[i]) & read) << read;
  }
  // Not read, not computed: the facts only a refit asks for keep their defaults.
  const std::vector<SpanHitFacts> evidence_only =
      span_hit_facts(hits, hits.size(), text, tokens, EVIDENCE);
  EXPECT_EQ(evidence_only[0].role, SpanColumnRole::Other);
  EXPECT_FALSE(evidence_only[0].schema_word_written);
  EXPECT_EQ(evidence_only[0].rivals, 0);
}

TEST(SpanHitFacts, AHitIsDoubtedWhereADoubtLoweredItNotWhereItIsLessSureThanItsRow) {
  const std::string_view text = "acme orders";
  const std::vector<std::string_view> tokens = {"acme", "orders"};
  struct Case {
    double confidence;  // as the span's resolution left it
    std::vector<SpanDoubt> doubts;
    bool doubted;
  };
  const Case cases[] = {
      {1.0, {}, false},
      // Below its row's cap by the engine's own score: no doubt lowered it.
      {0.6, {}, false},
      {1.0, {SpanDoubt::CaselessOrdinaryWord}, true},
      // A doubt that finds the hit already below its cap still doubts it.
      {0.6, {SpanDoubt::UnlikelyAlias}, true},
      {1.0, {SpanDoubt::SharedAlias, SpanDoubt::BareNumber}, true},
  };
  for (const Case& c : cases) {
    std::vector<CatalogCandidate> hits = {hit("Acme", "acme", c.confidence)};
    std::uint16_t bits = 0;
    for (const SpanDoubt doubt : c.doubts) {
      lower_for_doubt(hits[0], doubt);
      bits |= span_doubt_bit(doubt);
    }
    EXPECT_EQ(hits[0].span_read.doubts, bits);
    EXPECT_EQ(span_hit_facts(hits, hits.size(), text, tokens)[0].doubted, c.doubted)
        << c.confidence << " with " << c.doubts.size() << " doubts";
  }
}

// The layout of today's facts and rows as a fit would record it.
std::vector<SpanFittedFact> fitted_facts() {
  std::vector<SpanFittedFact> out;
  for (const SpanFactField& field : SPAN_FACT_FIELDS)
    out.push_back({field.name, field.shift, field.width});
  return out;
}

std::vector<std::string_view> fitted_rows() {
  std::vector<std::string_view> out;
  for (const SpanEvidenceRule& rule : SPAN_EVIDENCE_RULES) out.push_back(rule.name);
  return out;
}

TEST(SpanConfidenceLayout, ATableReadsTheLayoutItWasFittedOnOrOneAppendedTo) {
  struct Case {
    std::string_view about;
    std::vector<SpanFittedFact> facts;
    std::vector<std::string_view> rows;
    bool holds;
  };
  std::vector<Case> cases;
  cases.push_back({"the same layout", fitted_facts(), fitted_rows(), true});
  {
    // Fitted before the last row was appended: the new row has no cell and keeps its confidence.
    std::vector<std::string_view> rows = fitted_rows();
    rows.pop_back();
    cases.push_back({"a row appended since", fitted_facts(), rows, true});
  }
  {
    std::vector<SpanFittedFact> facts = fitted_facts();
    facts.pop_back();
    cases.push_back({"a fact appended since", facts, fitted_rows(), true});
  }
  {
    // Fitted before the third row was inserted: every later row now has another's number.
    std::vector<std::string_view> rows = fitted_rows();
    rows.erase(rows.begin() + 2);
    cases.push_back({"a row inserted since", fitted_facts(), rows, false});
  }
  {
    std::vector<std::string_view> rows = fitted_rows();
    std::swap(rows[0], rows[1]);
    cases.push_back({"two rows swapped", fitted_facts(), rows, false});
  }
  {
    std::vector<std::string_view> rows = fitted_rows();
    rows.push_back("RowRemovedSince");
    cases.push_back({"a row removed since", fitted_facts(), rows, false});
  }
  {
    // Fitted before a one-bit fact was inserted after the first: every later fact moved.
    std::vector<SpanFittedFact> facts = fitted_facts();
    for (std::size_t i = 1; i < facts.size(); ++i) --facts[i].shift;
    facts.erase(facts.begin() + 1);
    cases.push_back({"a fact inserted since", facts, fitted_rows(), false});
  }
  {
    std::vector<SpanFittedFact> facts = fitted_facts();
    facts.back().name = "fact_renamed_since";
    cases.push_back({"a fact renamed since", facts, fitted_rows(), false});
  }
  {
    std::vector<SpanFittedFact> facts = fitted_facts();
    ++facts.front().width;
    cases.push_back({"a fact widened since", facts, fitted_rows(), false});
  }
  for (const Case& c : cases) EXPECT_EQ(fitted_on_this_layout(c.facts, c.rows), c.holds) << c.about;
}

// Today's rows as they would read with an enumerator inserted before the third: the compiler
// numbers every later one a place on, and the new row stands where `at` says.
std::vector<SpanEvidenceRule> rows_with_inserted(std::size_t at) {
  std::vector<SpanEvidenceRule> rows(SPAN_EVIDENCE_RULES.begin(), SPAN_EVIDENCE_RULES.end());
  for (std::size_t i = 2; i < rows.size(); ++i) rows[i].evidence = static_cast<SpanEvidence>(i + 1);
  rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at),
              {static_cast<SpanEvidence>(2), "MadeUpRow", 1, 2, 0.75});
  return rows;
}

TEST(SpanConfidenceLayout, AnEnumeratorInsertedBeforeOthersIsCaught) {
  // Its row appended at the end leaves the rows out of the enum's order; put in its place, it
  // moves every later row's name, which a table fitted before reads as another layout.
  const std::vector<SpanEvidenceRule> appended = rows_with_inserted(SPAN_EVIDENCE_RULES.size());
  EXPECT_FALSE(in_evidence_order(appended));
  const std::vector<SpanEvidenceRule> in_place = rows_with_inserted(2);
  EXPECT_TRUE(in_evidence_order(in_place));
  EXPECT_FALSE(fitted_on_this_layout(fitted_facts(), fitted_rows(), in_place));
}

TEST(SpanConfidence, AHitFittedBelowTheFloorIsNotReturned) {
  std::vector<CatalogCandidate> hits = {hit("Acme", "acme", 0.95),
                                        hit("Dell", "dell", MADE_UP.floor / 2),
                                        hit("Boston", "boston", MADE_UP.floor)};
  std::vector<SpanHitFacts> facts(hits.size(), unfitted_facts());
  apply_fitted_confidence(hits, facts, MADE_UP);
  ASSERT_EQ(hits.size(), 2U);
  EXPECT_EQ(facts.size(), 2U);
  EXPECT_EQ(hits[0].value(), "Acme");
  EXPECT_EQ(hits[1].value(), "Boston");
}

}  // namespace
}  // namespace korrimel::catalog
