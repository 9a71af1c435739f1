#include "spans/numbered_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve_evidence_fixture.h"
#include "runtime_fixtures.h"
#include "span_search_fixture.h"
#include "spans/written_words.h"

namespace korrimel::catalog {
namespace {

CatalogCandidate candidate(std::string value, double confidence) {
  CatalogCandidate c;
  c.scored.name = std::move(value);
  c.scored.confidence = confidence;
  return c;
}

std::vector<std::string> sureness(const std::vector<CatalogCandidate>& candidates) {
  std::vector<std::string> out;
  for (const CatalogCandidate& c : candidates)
    out.push_back(c.value() + " " + std::to_string(c.scored.confidence).substr(0, 4));
  return out;
}

TEST(NumberedNames, ANumberAfterANameNamesTheLongerValueThatHoldsIt) {
  struct Case {
    std::string_view span;
    std::vector<CatalogCandidate> candidates;  // as the span's resolution ranked them
    std::vector<std::string> after;
  };
  const std::vector<CatalogCandidate> series = {candidate("Ironvale", 1.0),
                                                candidate("Ironvale 3: Ash Road", 0.0),
                                                candidate("Ironvale 2", 0.0)};
  const Case cases[] = {
      // The span writes the number the longer value opens with: that value, not the bare name, as
      // sure as a value named by its opening words, however unsure the span's resolution was.
      {"ironvale 3", series, {"Ironvale 3: Ash Road 0.75", "Ironvale 2 0.00"}},
      {"the lantern 12",
       {candidate("The Lantern", 0.5), candidate("The Lantern 12: Night Tide", 0.1)},
       {"The Lantern 12: Night Tide 0.75"}},
      // Also where the bare name was not found at all, and whatever other values stand beside.
      {"ironvale 3",
       {candidate("Ironvale 3: Ash Road", 0.0), candidate("Gale 3", 0.6)},
       {"Ironvale 3: Ash Road 0.75", "Gale 3 0.60"}},
      // A value already surer keeps its confidence.
      {"ironvale 3", {candidate("Ironvale 3: Ash Road", 0.9)}, {"Ironvale 3: Ash Road 0.90"}},
      // A number no longer value holds, one only its later words hold, or no number at all.
      {"ironvale 4", series, {"Ironvale 1.00", "Ironvale 3: Ash Road 0.00", "Ironvale 2 0.00"}},
      {"crown 3",
       {candidate("Crown", 1.0), candidate("Ash Road 3 Deluxe", 0.2)},
       {"Crown 1.00", "Ash Road 3 Deluxe 0.20"}},
      {"ironvale ember",
       {candidate("Ironvale", 1.0), candidate("Ironvale Ash Road", 0.0)},
       {"Ironvale 1.00", "Ironvale Ash Road 0.00"}},
      // The value written whole leaves nothing to prefer.
      {"ironvale 2", series, {"Ironvale 1.00", "Ironvale 3: Ash Road 0.00", "Ironvale 2 0.00"}},
      {"3",
       {candidate("3 Rivers Lodge", 0.5), candidate("3", 1.0)},
       {"3 Rivers Lodge 0.50", "3 1.00"}},
  };
  for (const Case& c : cases) {
    std::vector<CatalogCandidate> candidates = c.candidates;
    name_values_holding_the_number(c.span, candidates);
    EXPECT_EQ(sureness(candidates), c.after) << c.span;
  }
}

// The token runs of the decimals a text writes, as "first-end".
std::vector<std::string> decimals_in(std::string_view text) {
  const std::string folded = core::fold(text);
  const std::vector<std::string_view> tokens = core::split_white_space(folded);
  std::vector<std::string> out;
  for (const WrittenDecimal& d : written_decimals(written_words(text, tokens)))
    out.push_back(std::to_string(d.first) + "-" + std::to_string(d.end));
  return out;
}

TEST(NumberedNames, ADecimalIsReadFromTheWordAsWritten) {
  struct Case {
    std::string_view text;
    std::vector<std::string> decimals;
  };
  const Case cases[] = {
      {"Velmor 4.2", {"1-3"}},
      {"the Harth 0.75 driver", {"2-4"}},
      {"velmor 4.2.10 update", {"1-4"}},
      {"priced at (\u20ac12.50).", {"2-4"}},
      {"$9.99 and 3.1, then 6", {"0-2", "3-5"}},
      // No decimal: a date, a sentence's full stop, a thousands comma, letters joined.
      {"due 04.11.2027", {}},
      {"Velmor 4. Then Harth 2.", {}},
      {"1,250 units", {}},
      {"Velmor 4.2b", {}},
      {"build v4.2", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(decimals_in(c.text), c.decimals) << c.text;
}

CatalogCandidate hit(std::string value, std::string matched) {
  CatalogCandidate c = candidate(std::move(value), 1.0);
  c.matched_text = std::move(matched);
  return c;
}

TEST(NumberedNames, APieceOfADecimalNamesNoValueThatDoesNotWriteIt) {
  struct Case {
    std::string_view text;
    CatalogCandidate hit;
    bool kept;
    bool numbering;  // the decimal was read as a stored name's number
  };
  const Case cases[] = {
      // The name and the whole number before the point: a model the text does not write.
      {"Velmor 4.2", hit("Velmor 4", "velmor 4"), false, true},
      {"the Harth 0.75 driver", hit("Harth 0", "harth 0"), false, true},
      {"Velmor 4.2 specs", hit("Velmor 4 Max", "velmor 4"), false, true},
      // A piece alone, or a name the number was left over from.
      {"Velmor 4.2", hit("2", "2"), false, false},
      {"Velmor 4.2", hit("4", "4"), false, false},
      {"Velmor 4.2 specs", hit("Velmor", "velmor 4"), false, false},
      {"Velmor 4.2 specs", hit("Velmor 2 Specs", "2 specs"), false, false},
      // The value writes the decimal, the hit stands apart from it, or somewhere not on it.
      {"Velmor 4.2", hit("Velmor 4.2", "velmor 4 2"), true, false},
      {"Velmor 4.2", hit("Velmor", "velmor"), true, false},
      {"Velmor 4 or 4.2", hit("Velmor 4", "velmor 4"), true, false},
  };
  for (const Case& c : cases) {
    const std::string folded = core::fold(c.text);
    const std::vector<std::string_view> tokens = core::split_white_space(folded);
    const std::vector<WrittenDecimal> decimals = written_decimals(written_words(c.text, tokens));
    std::vector<CatalogCandidate> hits{c.hit};
    std::vector<bool> numbering;
    drop_pieces_of_decimals(hits, tokens, decimals, numbering);
    EXPECT_EQ(hits.size(), c.kept ? 1U : 0U) << c.text << " / " << c.hit.value();
    EXPECT_EQ(numbering == std::vector<bool>(decimals.size(), true) && !decimals.empty(),
              c.numbering)
        << c.text << " / " << c.hit.value();
  }
}

// Models of two makers, and the makers themselves: a decimal after a maker's name names no model
// numbered by its first digits, and the maker only unsurely; a decimal no stored model is numbered
// by leaves the name before it as sure as it is.
TEST(NumberedNames, ADecimalIsNoNumberedNamesNumber) {
  using testing::typed_field;
  const std::vector<std::string> models{"Velmor 4", "Velmor 5", "Harth 2", "Harth 2.5", "Quillon"};
  const std::vector<std::string> makers{"Velmor", "Harth", "Quillon"};
  std::vector<FieldResolverRecord> resolvers;
  resolvers.push_back(testing::resolver_record("devices", "model", models));
  resolvers.push_back(testing::resolver_record("devices", "maker", makers));
  const Catalog catalog = testing::assembled_catalog(testing::indexed_catalog(
      {testing::table_profile("devices",
                              {typed_field("devices", "model", models, SemanticType::EntityName),
                               typed_field("devices", "maker", makers, SemanticType::EntityName)})},
      std::move(resolvers)));
  struct Case {
    std::string_view text;
    std::vector<std::string> hits;  // "field=value", with " sure" at 0.9 or more
  };
  const Case cases[] = {
      {"Velmor 4.2", {"maker=Velmor"}},
      {"is the Velmor 4.2 firmware out", {"maker=Velmor"}},
      {"Velmor 4", {"model=Velmor 4 sure"}},
      // Stored with its decimal, the model is named as written.
      {"Harth 2.5 reviews", {"model=Harth 2.5 sure"}},
      {"Harth 2.8 reviews", {"maker=Harth"}},
      // No model of the name is numbered so: the name is named as surely as before.
      {"Quillon 3.5 stars", {"maker=Quillon sure", "model=Quillon sure"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found;
    for (const CatalogCandidate& h : testing::search_anywhere(catalog, c.text))
      found.push_back(h.field + "=" + h.value() + (h.scored.confidence >= 0.9 ? " sure" : ""));
    std::ranges::sort(found);
    EXPECT_EQ(found, c.hits) << c.text;
  }
}

}  // namespace
}  // namespace korrimel::catalog
