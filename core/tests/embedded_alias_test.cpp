#include "korrimel/core/normalize/embedded_alias.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "variant_case.h"

namespace korrimel::core {
namespace {

using testing::VariantsCase;
using Strings = std::vector<std::string>;

class AliasMarkerVariantsTable : public ::testing::TestWithParam<VariantsCase> {};
TEST_P(AliasMarkerVariantsTable, GivesExactList) {
  EXPECT_EQ(alias_marker_variants(GetParam().text), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(
    Table, AliasMarkerVariantsTable,
    ::testing::Values(
        VariantsCase{"Foo aka Bar", {"bar", "foo"}}, VariantsCase{"aka Bar", {}},
        VariantsCase{"Acme aka", {}}, VariantsCase{"", {}},
        VariantsCase{"dba Foo Bar Baz", {"foo bar baz"}},
        VariantsCase{"Foo aka Bar aka Baz", {"bar aka baz", "baz", "foo", "foo aka bar"}},
        // The three-word marker is tried before "formerly" alone.
        VariantsCase{"Foo Corp formerly known as Bar Co",
                     {"bar co", "bar company", "foo corp", "foo corporation"}},
        VariantsCase{"Bar Ltd d/b/a Baz Shop", {"bar limited", "bar ltd", "baz shop"}},
        VariantsCase{"Foo A.K.A. Bar", {"bar", "foo"}},
        // Sides of filler or marker words only, and their legal-form variants, give nothing.
        VariantsCase{"Inc aka The Company", {}},
        // A one-word side needs three characters, a digit or a non-ASCII character.
        VariantsCase{"xy aka Foo Bar", {"foo bar"}},
        VariantsCase{"3m aka Foo Bar", {"3m", "foo bar"}},
        VariantsCase{"\u00E9x aka Foo Bar", {"foo bar"}},  // folds to two ASCII letters
        VariantsCase{"\u03B1\u03B2 aka Foo Bar", {"foo bar", "\u03B1\u03B2"}},
        VariantsCase{"Foo Bar dba The Widget Shop", {"foo bar", "the widget shop", "widget shop"}},
        VariantsCase{"Foo dba The", {"foo"}},
        // Collapsed leading letters are offered too.
        VariantsCase{"J K L Corp aka Foo",
                     {"foo", "j k l corp", "j k l corporation", "jkl corp", "jkl corporation"}},
        VariantsCase{"Northern Railways (NR)", {}},
        // A side is folded text, and its legal-form variants fold it again: 'ø' becomes 'o'
        // there, because the fold of a fold is not always the same text.
        VariantsCase{"\u01FErsted Inc aka Foo",
                     {"foo", "orsted incorporated", "\u00F8rsted inc"}}));

TEST(ParentheticalPartsTest, SplitsTopLevelParentheses) {
  using Parts = std::optional<Strings>;
  const std::vector<std::pair<const char*, Parts>> cases{
      {"()", std::nullopt},
      {"Foo ( )", std::nullopt},
      {"Foo)", std::nullopt},
      {"Foo (Bar", std::nullopt},
      {"Foo", std::nullopt},
      {"", std::nullopt},
      {"(Bar)", Strings{"Bar"}},
      {"Foo (Bar) (Baz)", Strings{"Foo", "Bar", "Baz"}},
      {"Foo (Bar (Baz))", Strings{"Foo", "Bar (Baz)"}},
      {"Foo(Bar)Baz", Strings{"FooBaz", "Bar"}},
      {"A (B (C) D)", Strings{"A", "B (C) D"}},
      {"Foo (Bar)) x", std::nullopt},  // closes below depth 0 after a part
      {"  Caf\u00E9 ( R\u00E9sum\u00E9 ) ",
       Strings{"Caf\u00E9", "R\u00E9sum\u00E9"}},  // raw, trimmed
      {"Foo () (Bar)", Strings{"Foo", "Bar"}}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(parenthetical_parts(text), expected) << text;
}

class ParentheticalVariantsTable : public ::testing::TestWithParam<VariantsCase> {};
TEST_P(ParentheticalVariantsTable, GivesExactList) {
  EXPECT_EQ(parenthetical_variants(GetParam().text), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(
    Table, ParentheticalVariantsTable,
    ::testing::Values(VariantsCase{"Northern Railways (NR)", {"northern railways"}},
                      VariantsCase{"Acme Holdings, Inc. (formerly Foo Corp)",
                                   {"acme holdings inc", "acme holdings incorporated",
                                    "formerly foo corp", "formerly foo corporation"}},
                      VariantsCase{"Foo", {}},
                      // Each part gets its joined, ampersand and legal-form variants.
                      VariantsCase{
                          "Widgets (Baker's R&D Co)",
                          {"baker s r and d co", "baker s r and d company", "baker s r d co",
                           "baker s r d company", "bakers r d co", "bakers r d company",
                           "bakers rd co", "bakers rd company", "widgets"}},
                      // A part made of filler words only is not a variant.
                      VariantsCase{"Acme (The Company)", {"acme"}}));

TEST(EmbeddedAliasVariantsTest, UnitesParentheticalAndMarkerVariants) {
  EXPECT_EQ(embedded_alias_variants("Acme Holdings, Inc. (formerly Foo Corp)"),
            (Strings{"acme holdings inc", "acme holdings incorporated", "foo corp",
                     "foo corporation", "formerly foo corp", "formerly foo corporation"}));
  EXPECT_EQ(embedded_alias_variants("Northern Railways (NR)"), Strings{"northern railways"});
  EXPECT_EQ(embedded_alias_variants(""), Strings{});
}

TEST(MeaningfulTextTest, MarkerWordsCountOnlyForVariants) {
  EXPECT_FALSE(is_meaningful_alias_side("formerly known"));
  EXPECT_TRUE(is_meaningful_variant("formerly known"));
  EXPECT_FALSE(is_meaningful_variant("the company"));
  EXPECT_FALSE(is_meaningful_alias_side(""));
  EXPECT_TRUE(is_meaningful_alias_side("b also"));  // neither 'b' nor 'also' is a marker word
  EXPECT_FALSE(is_meaningful_variant("ab"));
  EXPECT_TRUE(is_meaningful_variant("ab inc"));
  EXPECT_TRUE(is_company_filler_word("incorporated"));
  EXPECT_FALSE(is_company_filler_word("Inc"));
}

}  // namespace
}  // namespace korrimel::core
