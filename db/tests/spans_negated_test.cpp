#include "spans/negated_spans.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/catalog/builders/catalog_builders.h"
#include "korrimel/core/normalize/fold.h"
#include "span_search_fixture.h"

namespace korrimel::catalog {
namespace {

// A catalog of one table built as a caller builds it, column types and derived aliases included.
Catalog catalog_of(std::string table,
                   std::vector<std::vector<std::pair<std::string, std::string>>> rows) {
  RecordsTableBuilder records(NameForm::AsWritten);
  for (const auto& row : rows) {
    records.begin_record();
    for (const auto& [column, cell] : row) records.set_cell(*records.add_column(column), cell);
  }
  auto built = build_catalog_from_records(std::move(records).finish().value(), std::move(table), 0,
                                          CatalogBuildConfig{});
  EXPECT_TRUE(built) << built.error().message();
  return std::move(built).value();
}

// "field=value" of every hit of the search, in rank order.
std::vector<std::string> hits_in(const Catalog& catalog, std::string_view text) {
  std::vector<std::string> out;
  for (const CatalogCandidate& c : testing::search_anywhere(catalog, text))
    out.push_back(c.field + "=" + c.value());
  return out;
}

TEST(NegatedSpans, ASpanIsNegatedWithinItsClauseAndNotWhereItHoldsTheMarker) {
  struct Case {
    std::string_view text;
    std::string_view span;
    std::vector<std::size_t> places;
  };
  const Case cases[] = {
      {"Orlenby Corp is fake", "orlenby corp", {0}},
      {"fake Orlenby Corp", "orlenby corp", {1}},
      {"Orlenby Corp is not a real company", "orlenby corp", {0}},
      {"no such clinic as Dunmarra Clinic", "dunmarra clinic", {4}},
      // Only where it stands negated: the second 'orlenby' is a name of its own clause.
      {"Orlenby is fake, but Orlenby Labs is real", "orlenby", {0}},
      // A part of a negated name is not negated where the marker stands beside the whole.
      {"Orlenby Corp is fake", "orlenby", {}},
      // A break among the span's own words is the value's: it splits no clause of them.
      {"Orlenby, Halvik and Sons is fake", "orlenby halvik and sons", {0}},
      {"fake Tarn and Weld Works", "tarn and weld works", {1}},
      {"Corvane 4: Salt Road does not exist", "corvane 4 salt road", {0}},
      // A span that holds the marker is no value negated.
      {"Fake Harbour Lights is on tour", "fake harbour lights", {}},
      {"Orlenby never existed", "orlenby never existed", {}},
      // No marker, no negation.
      {"Orlenby Corp is real", "orlenby corp", {}},
  };
  for (const Case& c : cases) {
    const ContextText whole(c.text);
    EXPECT_EQ(negated_places(whole, c.span), c.places) << c.text << " / " << c.span;
  }
}

// A negated value is dropped; so is every other hit standing only on its words: a shorter value,
// a sibling, a mistyped value, a longer span reaching past them. What the text names elsewhere,
// or a value that holds the marker itself, stays.
TEST(NegatedSpans, TheWordsOfANegatedValueNameNothingElse) {
  const Catalog companies =
      catalog_of("companies", {{{"company", "Orlenby Corp"}, {"brand", "Orlenby"}},
                               {{"company", "Halvik Inc"}, {"brand", "Halvik"}},
                               {{"company", "Tremmel Ltd"}, {"brand", "Tremmel"}}});
  const Catalog schools =
      catalog_of("schools", {{{"school", "Dunmarra High School"}, {"city", "Dunmarra"}},
                             {{"school", "Kestrovar Academy"}, {"city", "Kestrovar"}},
                             {{"school", "Pellham Middle School"}, {"city", "Pellham"}}});
  const Catalog barzon =
      catalog_of("firms", {{{"company", "Barzon Holdings"}, {"product", "Barzon Pro 2"}},
                           {{"company", "Barzon Labs"}, {"product", "Barzon Max 4"}},
                           {{"company", "Barzon Group"}, {"product", "Barzon Mini 3"}},
                           {{"company", "Telvane Ltd"}, {"product", "Telvane Air 1"}}});
  // A drug, and list cells of which one holds a sibling of its name.
  const Catalog drugs =
      catalog_of("drugs", {{{"drug", "Quorvex"}, {"remedies", "Quorvexin; QRV-12; QRV-3"}},
                           {{"drug", "Maltidane"}, {"remedies", "Maltidane; MLT-40; MLT-7"}},
                           {{"drug", "Zentropil"}, {"remedies", "Zentropil; ZNT-5; ZNT-81"}},
                           {{"drug", "Ferrovast"}, {"remedies", "Ferrovast; FRV-2; FRV-19"}}});
  struct Case {
    const Catalog* catalog;
    std::string_view text;
    std::vector<std::string> kept;  // none: nothing is found
    std::vector<std::string> negated = {};
  };
  using V = std::vector<std::string>;
  const Case cases[] = {
      {&companies, "Orlenby Corp is fake", {}},
      {&companies, "Orlenby Corp is not a real company", {}},
      {&companies, "fake Orlenby Corp", {}},
      {&companies, "Orlenby Corp doesn't exist", {}},
      {&schools, "Dunmarra High School does not exist", {}},
      {&barzon, "Barzon Holdings is fake", {}},
      {&drugs, "Quorvex is not a real drug", {}},
      // Named again in a clause of its own, the shorter value stands; the negated one still goes.
      {&companies, "Orlenby Corp is fake, but Orlenby is real", V{"brand=Orlenby"},
       V{"company=Orlenby Corp"}},
      {&companies, "Orlenby Corp is fake but Halvik is real",
       V{"brand=Halvik", "company=Halvik Inc"}, V{"company=Orlenby Corp", "brand=Orlenby"}},
      // Not negated, the value and its pieces are found as before.
      {&companies, "Orlenby Corp", V{"company=Orlenby Corp"}},
      {&schools, "Dunmarra High School", V{"school=Dunmarra High School"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> found = hits_in(*c.catalog, c.text);
    if (c.kept.empty()) {
      EXPECT_EQ(found, V{}) << c.text;
    }
    for (const std::string& hit : c.kept)
      EXPECT_NE(std::ranges::find(found, hit), found.end()) << c.text << ": " << hit;
    for (const std::string& hit : c.negated)
      EXPECT_EQ(std::ranges::find(found, hit), found.end()) << c.text << ": " << hit;
  }
}

// A denied value whose own words hold a clause break (a conjunction, a comma, a colon, a title's
// period) gives none of its pieces back: a shorter value or a person's surname on those words goes
// with it, whichever way the text denies it.
TEST(NegatedSpans, APieceOfADeniedValueIsDeniedWhateverBreaksItsWordsHold) {
  const Catalog venues =
      catalog_of("venues", {{{"venue", "Fennel and Sage Canteen"}, {"short", "Sage Canteen"}},
                            {{"venue", "Kiln or Quarry Works"}, {"short", "Quarry"}},
                            {{"venue", "Harrow, Pike and Daughters"}, {"short", "Pike"}},
                            {{"venue", "Dunlin 5: Brine Way"}, {"short", "Dunlin"}},
                            {{"venue", "Dr. Ashgrove"}, {"short", "Ashgrove"}}});
  const char* const denied[] = {
      "fake Fennel and Sage Canteen",
      "Kiln or Quarry Works is not a real workshop",
      "Harrow, Pike and Daughters is fake",
      "Dunlin 5: Brine Way does not exist",
      "fake Dr. Ashgrove",
      "Dr. Ashgrove (fake)",
      "there is no Fennel and Sage Canteen",
  };
  for (const char* text : denied)
    EXPECT_EQ(hits_in(venues, text), std::vector<std::string>{}) << text;
  // Written without the denial, the value and its pieces are there to be denied.
  EXPECT_EQ(hits_in(venues, "Harrow, Pike and Daughters").front(),
            "venue=Harrow, Pike and Daughters");
  EXPECT_EQ(hits_in(venues, "Fennel and Sage Canteen").front(), "venue=Fennel and Sage Canteen");
}

// What the clause says of the value after it denies it as the README's forms do; where the denial
// may be a filter the value stays.
TEST(NegatedSpans, DenialsAfterTheValueOrOfItsBeingThereDropIt) {
  const Catalog shops =
      catalog_of("shops", {{{"shop", "Brackwater Mill"}, {"owner", "Ilsa Corran"}},
                           {{"shop", "Tollgate Smithy"}, {"owner", "Ned Parrow"}},
                           {{"shop", "Linden Cooperage"}, {"owner", "Oda Fenn"}}});
  struct Case {
    std::string_view text;
    bool found;
  };
  const Case cases[] = {
      {"Brackwater Mill fake", false},
      {"Brackwater Mill (fake)", false},
      {"Brackwater Mill doesnt exist", false},
      {"Brackwater Mill isnt real", false},
      {"Brackwater Mill is not genuine", false},
      {"Brackwater Mill never existed", false},
      {"there is no Brackwater Mill", false},
      {"there's no Brackwater Mill.", false},
      // A filter names the value.
      {"orders with no Brackwater Mill items", true},
      {"customers without Brackwater Mill", true},
      {"there is no Brackwater Mill invoice for May", true},
      {"Brackwater Mill fake receipts", true},
      {"invoices of Brackwater Mill unmatched", true},
      // The denial of another clause.
      {"Brackwater Mill, Tollgate Smithy is fake", true},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> found = hits_in(shops, c.text);
    EXPECT_EQ(std::ranges::find(found, "shop=Brackwater Mill") != found.end(), c.found) << c.text;
  }
}

// A value that holds a marker itself says what it is: its words are not negated.
TEST(NegatedSpans, AValueHoldingAMarkerIsNoNegation) {
  const Catalog bands = catalog_of("bands", {{{"band", "Fake Harbour Lights"}, {"city", "Harbour"}},
                                             {{"band", "Quiet Orchard"}, {"city", "Pellham"}}});
  const std::vector<std::string> found = hits_in(bands, "tickets for Fake Harbour Lights");
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front(), "band=Fake Harbour Lights");
}

}  // namespace
}  // namespace korrimel::catalog
