/*
 * Tests the function-word rules: the word table, which tokens of a text are flagged silent
 * depending on how the text writes them, and whether search honours those flags. The search check
 * runs over a small catalog of country codes, country names and cities. The fixture builds that
 * catalog in its constructor, so each test starts from a fresh one, and every query goes through
 * search_anywhere.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/spans/span_search.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve_evidence_fixture.h"
#include "span_search_fixture.h"
#include "spans/function_word_spans.h"
#include "text/function_words.h"
#include "text_rules.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;

TEST(FunctionWords, TheTableHoldsGrammarNotContent) {
  for (std::string_view word :
       {"in", "me", "is", "all", "do",    "have", "and",     "are",    "the", "can",
        "it", "to", "us", "of",  "would", "must", "between", "versus", "vs",  "not"})
    EXPECT_TRUE(is_function_word(word)) << word;
  // The lookup is case-sensitive, so "In" is rejected while "in" is accepted, and the empty string
  // is no word. "may" and "will" are also absent, so a grammar-like word is not always in the
  // table.
  for (std::string_view word : {"paris", "usd", "lax", "people", "data", "may", "will", "In", ""})
    EXPECT_FALSE(is_function_word(word)) << word;
}

TEST(FunctionWords, SilentUnlessWrittenInCapitalsInAMixedCaseText) {
  struct Case {
    std::string_view text;
    std::vector<std::string_view> silent;  // the tokens flagged, in order
  };
  const Case cases[] = {
      {"I can hear the guests who are in Paris", {"i", "can", "the", "who", "are", "in"}},
      {"employees in IT", {"in"}},
      {"flights from LAX to SEA", {"from", "to"}},
      {"Orders In USD", {"in"}},  // a capital first letter is how a title is written
      {"show me orders in usd", {"me", "in"}},
      // A text all in capitals says nothing by its case.
      {"FLIGHTS FROM LAX TO SEA", {"from", "to"}},
      // A lone capital is how 'I' and 'A' are always written.
      {"A list of customers I own", {"a", "of", "i"}},
      // Punctuation splits a written word into several tokens; each keeps the word's case.
      {"rock-n-roll IN,OR and", {"and"}},
      {"IN", {}},  // one word alone is answered as it stands
      {"in", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    // Tokens come from the folded text while the flags judge case on the original text, so both
    // are passed. The flags must line up with the tokens index for index, as the ASSERT below
    // requires.
    const std::string folded = core::fold(c.text);
    const std::vector<std::string_view> tokens = core::split_white_space(folded);
    const std::vector<bool> flags = silent_function_words(c.text, tokens);
    ASSERT_EQ(flags.size(), tokens.size()) << c.text;
    std::vector<std::string_view> silent;
    for (std::size_t i = 0; i < tokens.size(); ++i)
      if (flags[i]) silent.push_back(tokens[i]);
    // Example: "employees in IT" gives the tokens in, it, flagged {true, false}. "IT" is written
    // in capitals inside a mixed-case text, so only "in" is collected.
    EXPECT_EQ(silent, c.silent) << c.text;
  }
}

// Countries with ISO codes (some of them English function words) and cities.
class FunctionWordSpans : public ::testing::Test {
 protected:
  static Catalog make_catalog() {
    using testing::typed_field;
    // IN, IT, US, TO, CAN, ARE and AND fold to function words. These are the codes the silent rule
    // has to hide unless the text writes them in capitals.
    const std::vector<std::string> codes{"IN", "CA", "IT",  "AE",  "US",
                                         "AD", "TO", "CAN", "ARE", "AND"};
    const std::vector<std::string> names{
        "India", "Canada", "Italy", "United Arab Emirates", "Andorra", "United States", "Tonga"};
    const std::vector<std::string> cities{"Paris", "Osaka", "Lima"};
    std::vector<TableProfile> tables{
        testing::table_profile("countries",
                               {typed_field("countries", "iso_code", codes, ST::Code),
                                typed_field("countries", "country_name", names, ST::Location)}),
        testing::table_profile("cities", {typed_field("cities", "city", cities, ST::Location)}),
    };
    std::vector<FieldResolverRecord> resolvers;
    resolvers.push_back(testing::resolver_record("countries", "iso_code", codes));
    resolvers.push_back(testing::resolver_record("countries", "country_name", names));
    resolvers.push_back(testing::resolver_record("cities", "city", cities));
    return testing::assembled_catalog(
        testing::indexed_catalog(std::move(tables), std::move(resolvers)));
  }

  FunctionWordSpans() : catalog_(make_catalog()) {}

  std::vector<CatalogCandidate> search(std::string_view text) {
    return testing::search_anywhere(catalog_, text);
  }

  Catalog catalog_;
};

// Each case checks both sides: the named values must appear among the candidates, and no candidate
// may be matched on a silent span.
TEST_F(FunctionWordSpans, AFunctionWordNamesNoCodeUnlessWrittenAsOne) {
  struct Case {
    std::string_view text;
    std::vector<std::string_view> named;   // values that must be found
    std::vector<std::string_view> silent;  // spans that must match nothing
  };
  const Case cases[] = {
      {"I can hear the guests who are in Paris", {"Paris"}, {"i", "can", "the", "are", "in"}},
      {"we sent it to Osaka last month", {"Osaka"}, {"it", "to", "we"}},
      {"send me invoices from Paris and Lima", {"Paris", "Lima"}, {"me", "from", "and"}},
      {"employees in IT", {"IT"}, {"in"}},
      {"flights from LAX to the US", {"US"}, {"from", "to", "the"}},
      {"in", {"IN"}, {}},
      {"CAN", {"CAN"}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<CatalogCandidate> found = search(c.text);
    for (std::string_view value : c.named)
      EXPECT_TRUE(
          std::ranges::any_of(found, [&](const CatalogCandidate& x) { return x.value() == value; }))
          << c.text << " lacks " << value;
    // This fails if any candidate's matched_text is one of the silent spans. For example, IN
    // matched on "in" within "employees in IT" would be reported here with its value and span.
    for (const CatalogCandidate& x : found)
      EXPECT_EQ(std::ranges::find(c.silent, x.matched_text), c.silent.end())
          << c.text << ": " << x.value() << " @" << x.matched_text;
  }
}

}  // namespace
}  // namespace korrimel::catalog
