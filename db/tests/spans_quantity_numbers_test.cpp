#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/spans/span_search.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve_evidence_fixture.h"
#include "span_search_fixture.h"
#include "spans/quantity_numbers.h"
#include "spans/written_words.h"
#include "text_rules.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;

std::vector<std::string_view> flagged(std::string_view text, std::string& folded) {
  folded = core::fold(text);
  const std::vector<std::string_view> tokens = core::split_white_space(folded);
  const std::vector<bool> flags = quantity_numbers(text, tokens);
  EXPECT_EQ(flags.size(), tokens.size()) << text;
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < tokens.size() && i < flags.size(); ++i)
    if (flags[i]) out.push_back(tokens[i]);
  return out;
}

TEST(QuantityNumbers, ANumberAfterABoundOrBeforeAUnitIsAQuantity) {
  struct Case {
    std::string_view text;
    std::vector<std::string_view> quantities;  // the tokens flagged, in order
  };
  const Case cases[] = {
      {"patients on metformin over 70", {"70"}},
      {"top 10 stocks", {"10"}},
      {"Top 5 Hip Hop albums by revenue", {"5"}},
      {"orders of more than 250 units", {"250"}},
      {"at least 3 stops", {"3"}},
      {"under 18 or above 65", {"18", "65"}},
      {"a rise of 10 % in 5 years", {"10", "5", "years"}},
      {"players with 30 points", {"30", "points"}},
      // The unit written after the number goes with it.
      {"plans with more than 100 GB a month", {"100", "gb"}},
      {"stores 20 km away", {"20", "km"}},
      {"a 5GB plan", {"5gb"}},
      // A time of the clock, a measure: the unit goes with the number.
      {"the shop closes at 9 pm", {"9", "pm"}},
      {"it was 30 degrees outside", {"30", "degrees"}},
      {"a 12 mile loop", {"12", "mile"}},
      // A noun of things counted: the number counts them, the noun stays a word of its own.
      {"a 3 credit class", {"3"}},
      {"a table for 4 people", {"4"}},
      {"sold 250 copies", {"250"}},
      // The unit or the currency joined to the number; every token of a number with a point.
      {"10% of sales", {"10"}},
      {"sales over 100k", {"100k"}},
      {"in the last 24h", {"24h"}},
      {"deals above $5", {"5"}},
      {"rates below 2.5 in Q3", {"2", "5"}},
      {"(over 70)", {"70"}},
      // A year after a word that makes it a date filter.
      {"invoices in 2023", {"2023"}},
      {"albums released since 1980", {"1980"}},
      {"bands formed after 2000 and before 2010", {"2000", "2010"}},
      {"orders from 2019 onwards", {"2019"}},
      // Numbers that name things: a code, a year, a title, an ordinal, a decade.
      {"physician 70", {}},
      {"the 2023 season", {}},
      {"season 2019 results", {}},
      {"guests in 1204", {}},
      {"in 2023q1", {}},
      {"in 20234", {}},
      {"Toy Story 3 revenue worldwide", {}},
      {"Apollo 13 by year", {}},
      {"in the 2nd quarter", {}},
      {"movies from the 90s", {}},
      {"sku 12345", {}},
      {"she was number 12 in line", {}},
      {"route 7 detours", {}},
      // 'over' must stand right before the number.
      {"over the 70 limit", {}},
      // One word alone is taken as it stands.
      {"10%", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::string folded;
    EXPECT_EQ(flagged(c.text, folded), c.quantities) << c.text;
  }
}

TEST(WrittenWords, EachWordWithTheTokensItFoldsTo) {
  const std::string_view text = "Deals  over $5, 10 % more-than-ever";
  const std::string folded = core::fold(text);
  const std::vector<std::string_view> tokens = core::split_white_space(folded);
  const auto words = written_words(text, tokens);
  ASSERT_TRUE(words);
  std::vector<std::string> traced;
  for (const WrittenWord& w : *words) {
    std::string joined(w.text);
    joined += ":";
    for (std::size_t k = 0; k < w.token_count; ++k)
      joined += std::string(k ? " " : "") + std::string(tokens[w.first_token + k]);
    traced.push_back(joined);
  }
  EXPECT_EQ(traced, (std::vector<std::string>{"Deals:deals", "over:over", "$5,:5", "10:10",
                                              "%:", "more-than-ever:more than ever"}));
  // Tokens that are not the text's: no word can be traced.
  const std::vector<std::string_view> other{"deals", "under"};
  EXPECT_FALSE(written_words("deals over", other));
}

// Admissions with a physician code and a drug, stocks with a sector code and name, and age bands.
class QuantitySpans : public ::testing::Test {
 protected:
  static Catalog make_catalog() {
    using testing::typed_field;
    const std::vector<std::string> physicians{"70", "12", "105", "7"};
    const std::vector<std::string> drugs{"Metformin", "Insulin", "Aspirin"};
    const std::vector<std::string> sectors{"10", "20", "45"};
    const std::vector<std::string> sector_names{"Energy", "Materials", "Information Technology"};
    const std::vector<std::string> bands{"Under 18", "18 to 64", "Over 70"};
    const std::vector<std::string> periods{"2019", "2020", "2021", "2020 Q2"};
    std::vector<TableProfile> tables{
        testing::table_profile("admissions",
                               {typed_field("admissions", "physician_id", physicians, ST::Code),
                                typed_field("admissions", "drug", drugs, ST::EntityName),
                                typed_field("admissions", "age_band", bands, ST::Category),
                                typed_field("admissions", "period", periods, ST::Category)}),
        testing::table_profile(
            "sectors", {typed_field("sectors", "sector_code", sectors, ST::Code),
                        typed_field("sectors", "sector_name", sector_names, ST::EntityName)}),
    };
    std::vector<FieldResolverRecord> resolvers;
    resolvers.push_back(testing::resolver_record("admissions", "physician_id", physicians));
    resolvers.push_back(testing::resolver_record("admissions", "drug", drugs));
    resolvers.push_back(testing::resolver_record("admissions", "age_band", bands));
    resolvers.push_back(testing::resolver_record("admissions", "period", periods));
    resolvers.push_back(testing::resolver_record("sectors", "sector_code", sectors));
    resolvers.push_back(testing::resolver_record("sectors", "sector_name", sector_names));
    return testing::assembled_catalog(
        testing::indexed_catalog(std::move(tables), std::move(resolvers)));
  }

  QuantitySpans() : catalog_(make_catalog()) {}

  std::vector<std::string> search(std::string_view text) {
    std::vector<std::string> values;
    for (const CatalogCandidate& c : testing::search_anywhere(catalog_, text))
      values.push_back(c.field + "=" + c.value());
    return values;
  }

  static bool has(const std::vector<std::string>& values, std::string_view value) {
    return std::ranges::find(values, value) != values.end();
  }

  Catalog catalog_;
};

TEST_F(QuantitySpans, AQuantityNamesNoCodeWhileANumberThatNamesOneStillDoes) {
  struct Case {
    std::string_view text;
    std::vector<std::string_view> named;
    std::vector<std::string_view> not_named;
  };
  const Case cases[] = {
      {"patients on metformin over 70", {"drug=Metformin"}, {"physician_id=70"}},
      {"top 10 stocks", {}, {"sector_code=10"}},
      {"energy stocks up more than 20 %", {"sector_name=Energy"}, {"sector_code=20"}},
      {"insulin for patients under 12 years", {"drug=Insulin"}, {"physician_id=12"}},
      // Not written as quantities, the numbers name their codes.
      {"admissions by physician 70", {"physician_id=70"}, {}},
      {"stocks of sector 10", {"sector_code=10"}, {}},
      // A value that holds the bound word is still named exactly.
      {"patients over 70 on aspirin", {"age_band=Over 70", "drug=Aspirin"}, {"physician_id=70"}},
      // A year after a date filter's word is the filter, not the column of years; written
      // otherwise, or as a longer value, it names the value.
      {"insulin admissions in 2020", {"drug=Insulin"}, {"period=2020"}},
      {"aspirin since 2019", {"drug=Aspirin"}, {"period=2019"}},
      {"admissions of period 2021", {"period=2021"}, {}},
      {"admissions from 2020 Q2", {"period=2020 Q2"}, {"period=2020"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> found = search(c.text);
    for (std::string_view value : c.named)
      EXPECT_TRUE(has(found, value)) << c.text << ": " << value;
    for (std::string_view value : c.not_named)
      EXPECT_FALSE(has(found, value)) << c.text << ": " << value;
  }
}

}  // namespace
}  // namespace korrimel::catalog
