#include "normalize/legal_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "variant_case.h"

namespace korrimel::core {
namespace {

using testing::VariantsCase;
using Strings = std::vector<std::string>;

class LegalFormVariantsTable : public ::testing::TestWithParam<VariantsCase> {};

TEST_P(LegalFormVariantsTable, GivesExactList) {
  EXPECT_EQ(legal_form_variants(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LegalFormVariantsTable,
    ::testing::Values(
        VariantsCase{"Acme Inc", {"acme incorporated"}},
        VariantsCase{"Acme Incorporated", {"acme inc"}}, VariantsCase{"Acme", {}},
        VariantsCase{"Inc", {}}, VariantsCase{"Co Ltd", {}}, VariantsCase{"", {}},
        VariantsCase{"The Acme Co", {"acme co", "acme company", "the acme company"}},
        VariantsCase{"The Co", {"the company"}},
        // The longest trailing form wins.
        VariantsCase{"Foo Public Limited Company", {"foo plc"}},
        VariantsCase{"Foo Pty Ltd", {"foo proprietary limited", "foo pty limited"}},
        VariantsCase{"Foo Julkinen Osakeyhtio", {"foo oyj"}},
        VariantsCase{"Foo Holdings Co Ltd",
                     {"foo holdings co limited", "foo holdings company limited",
                      "foo holdings company ltd"}},
        VariantsCase{
            "Foo S.A.",
            {"foo sa", "foo sociedad anonima", "foo sociedade anonima", "foo societe anonyme"}},
        VariantsCase{"Foo GmbH",
                     {"foo gesellschaft mit beschraenkter haftung",
                      "foo gesellschaft mit beschrankter haftung"}},
        VariantsCase{"Foo S.A. de C.V.",
                     {"foo sa de cv", "foo sociedad anonima de capital variable"}},
        // Punctuated forms are matched on the unfolded name.
        VariantsCase{"Foo A/S", {"foo aktieselskab"}},
        VariantsCase{"Foo a.s.", {"foo akciova spolecnost"}},
        VariantsCase{"Foo A.\u015E.", {"foo anonim sirket", "foo anonim sirketi"}},
        VariantsCase{"Foo S.p.A.", {"foo societa per azioni", "foo spa"}},
        VariantsCase{"The Foo A/S", {"foo aktieselskab", "the foo aktieselskab"}},
        VariantsCase{"Foo A/S  \t", {"foo aktieselskab"}},
        VariantsCase{"Foo\u00A0A/S", {"foo aktieselskab"}},  // non-ASCII white space before
        // Trailing white space of any kind goes before the match; a letter whose last UTF-8 byte
        // is 0xA0 ('\u00E0') is no white space, so the row does not match, only the group of 'sa'.
        VariantsCase{"Foo A/S\u00A0 \u3000", {"foo aktieselskab"}},
        VariantsCase{"Foo A.\u015E\u2003", {"foo anonim sirket", "foo anonim sirketi"}},
        VariantsCase{"Foo A/S\u00E0",
                     {"foo a s a", "foo a sociedad anonima", "foo a sociedade anonima",
                      "foo a societe anonyme"}},
        VariantsCase{"FooA/S", {}}, VariantsCase{"A/S", {}},
        // Variants of the joined and ampersand rewrites, never the rewrites themselves.
        VariantsCase{"Baker\u2019s Bread & Cakes Ltd",
                     {"baker s bread and cakes limited", "baker s bread cakes limited",
                      "bakers bread cakes limited"}}));

TEST(LegalFormVariantsTest, EveryFormIsDistinctAndGroupsAreContiguous) {
  std::set<std::string_view> forms;
  std::size_t previous_group = 0;
  for (const auto& form : LEGAL_FORM_GROUPS) {
    EXPECT_TRUE(forms.insert(form.words).second) << form.words;
    EXPECT_TRUE(form.group == previous_group || form.group == previous_group + 1) << form.words;
    previous_group = form.group;
    EXPECT_EQ(fold(form.words), form.words);
  }
  EXPECT_EQ(previous_group + 1, LEGAL_FORM_GROUP_COUNT);
}

TEST(LegalFormVariantsTest, EachFormGivesTheOtherFormsOfItsGroup) {
  for (const auto& form : LEGAL_FORM_GROUPS) {
    const Strings variants = legal_form_variants("zzyzx " + std::string(form.words));
    Strings expected;
    for (const auto& other : LEGAL_FORM_GROUPS)
      if (other.group == form.group && other.words != form.words)
        expected.push_back("zzyzx " + std::string(other.words));
    std::sort(expected.begin(), expected.end());
    // A few forms end in a form of another group, which then matches as a second legal form;
    // the other forms of the own group must be there in any case.
    for (const auto& e : expected)
      EXPECT_TRUE(std::binary_search(variants.begin(), variants.end(), e))
          << form.words << " -> " << e;
  }
}

TEST(LegalFormVariantsTest, DegenerateNamesStopAtTheCombinationLimit) {
  // Ten trailing 'sa' would give 5^10 combinations without the limit.
  const Strings variants = legal_form_variants("X SA SA SA SA SA SA SA SA SA SA");
  EXPECT_FALSE(variants.empty());
  EXPECT_LE(variants.size(), LEGAL_FORM_COMBINATION_LIMIT);
  EXPECT_TRUE(std::is_sorted(variants.begin(), variants.end()));
  // Four matched groups of five forms still give their full product (less the name itself).
  EXPECT_EQ(legal_form_variants("X SA SA SA SA").size(), 5u * 5u * 5u * 5u - 1u);
}

}  // namespace
}  // namespace korrimel::core
