#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "korrimel/catalog/resolve/agreement.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;

struct AgreementCase {
  std::string_view matched;
  std::string_view context;
  std::string_view value;
  bool by_alias;
  ST type;
  std::optional<std::string_view> field;
  bool numbers_drop;
};

TEST(NumbersDisagree, KeepsAndDropsByNumbersCodesAndQualifiers) {
  const AgreementCase cases[] = {
      {"Apollo 13 B", "Apollo 13 B", "Apollo 13", false, ST::EntityName, "name", true},
      {"Apollo 13 B", "Apollo 13 B", "Apollo 13 B", false, ST::EntityName, "name", false},
      {"007", "007", "7", false, ST::Code, "code", true},
      {"7", "7", "7", false, ST::Code, "code", false},
      {"0007", "0007", "007", false, ST::Code, "code", true},
      // Leading zeros only matter in codes.
      {"007", "007", "7", false, ST::EntityName, "name", false},
      {"tier 2", "tier 2", "Tier", false, ST::Category, "status", true},
      {"tier 2", "tier 2", "Tier 2", false, ST::Category, "tier", false},
      // The context pins a qualifier number that a qualifier field's bare value lacks.
      {"tier", "customers in tier 2", "Tier", false, ST::Category, "tier", true},
      {"tier", "customers in tier 2", "Tier", false, ST::Category, "status", false},
      {"type 2", "type 2", "Type 3", false, ST::Category, "kind", true},
      // A short alias match skips the context comparisons, not the matched-text one.
      {"ny", "ny route 9", "New York 10", true, ST::Location, "state", false},
      {"ny", "ny route 9", "New York 10", false, ST::Location, "state", true},
      {"ny 5", "ny 5", "New York 6", true, ST::Location, "state", true},
      {"route 66", "route 66", "Route 66", false, ST::EntityName, "name", false},
      {"route 66", "route 66", "Route 67", false, ST::EntityName, "name", true},
      {"acme", "acme", "Acme", false, ST::EntityName, std::nullopt, false},
  };
  for (const AgreementCase& c : cases) {
    EXPECT_EQ(numbers_disagree(c.matched, c.context, c.value, c.by_alias, c.type, c.field),
              c.numbers_drop)
        << c.matched << " | " << c.context << " | " << c.value;
  }
}

struct TokensCase {
  std::string_view matched;
  std::string_view context;
  std::string_view value;
  ST type;
  std::optional<std::string_view> field;
  std::optional<std::string_view> alias;
  bool drop;
};

TEST(TokensDisagree, EverySignificantContextWordNeedsAMatch) {
  const TokensCase cases[] = {
      {"Acme Corp", "Acme Corp", "Acme", ST::EntityName, "name", std::nullopt, true},
      {"Acme Corp", "Acme Corp", "ACME Corporation", ST::EntityName, "name", std::nullopt, false},
      // One significant word never drops.
      {"zeta", "zeta", "Acme", ST::EntityName, "name", std::nullopt, false},
      {"show the list", "show the list", "Acme", ST::EntityName, "name", std::nullopt, false},
      {"acme customer", "acme customer", "Acme", ST::EntityName, "name", std::nullopt, false},
      {"boston city", "boston city", "Boston", ST::Location, "place", std::nullopt, false},
      {"boston city", "boston city", "Boston", ST::EntityName, "name", std::nullopt, true},
      {"rovers team", "rovers team", "Rovers", ST::Category, "Team Name", std::nullopt, false},
      // Without an anchor in the matched text the check stays silent.
      {"zeta", "zeta omega", "Acme", ST::EntityName, "name", std::nullopt, false},
      // The matched alias accounts for words too.
      {"big blue", "big blue", "IBM", ST::EntityName, "name", "Big Blue", false},
      {"big blue box", "big blue box", "IBM", ST::EntityName, "name", "Big Blue", true},
      {"", "acme corp", "Acme", ST::EntityName, "name", std::nullopt, false},
      {"acme corp", "acme corp", "--", ST::EntityName, "name", std::nullopt, false},
      // Short significant words must match exactly: 'fc' is not near 'fcb'.
      {"rovers fc", "rovers fc", "Rovers FCB", ST::EntityName, "club", std::nullopt, true},
      {"rovers fc", "rovers fc", "Rovers FC", ST::EntityName, "club", std::nullopt, false},
  };
  for (const TokensCase& c : cases) {
    EXPECT_EQ(tokens_disagree(c.matched, c.context, c.value, c.type, c.field, c.alias), c.drop)
        << c.matched << " | " << c.context << " | " << c.value;
  }
}

TEST(TokensNearMatch, PrefixEditAndNumberRules) {
  struct Case {
    std::string_view a, b;
    bool near;
  };
  const Case cases[] = {
      {"route", "routes", true},     {"colour", "color", true},  {"cat", "bat", false},
      {"caper", "paper", true},      {"12345", "22345", false},  {"12345", "12346", true},
      {"corp", "corporation", true}, {"abcd", "abce", true},     {"abcd", "abxd", false},
      {"straße", "strasse", false},  {"zürich", "zurich", true},
  };
  for (const Case& c : cases) EXPECT_EQ(tokens_near_match(c.a, c.b), c.near) << c.a << " ~ " << c.b;
}

TEST(TokenWords, DigitGroupsArticlesAndSignificance) {
  EXPECT_EQ(digit_groups("ab12cd 003 x٣4"), (std::vector<std::string_view>{"12", "003", "4"}));
  EXPECT_EQ(article_free_tokens("the a an apple an"), (std::vector<std::string_view>{"apple"}));
  EXPECT_EQ(significant_tokens("the acme fc of ii customers xy"),
            (std::vector<std::string_view>{"acme", "fc", "ii"}));
  std::vector<std::string_view> primary{"fc"}, secondary{"fcs"};
  EXPECT_TRUE(token_matches_any("fc", primary, secondary));
  EXPECT_FALSE(token_matches_any("fc", secondary, primary));
}

TEST(NegationDisagrees, NegatedContextAgainstPlainValue) {
  const CallText negated("acme", "not a real acme");
  EXPECT_TRUE(negation_disagrees(negated, "Acme"));
  EXPECT_FALSE(negation_disagrees(negated, "Unknown Acme"));
  const CallText plain("acme", "acme");
  EXPECT_FALSE(negation_disagrees(plain, "Acme"));
}

}  // namespace
}  // namespace korrimel::catalog
