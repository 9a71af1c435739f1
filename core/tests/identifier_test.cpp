/*
 * Checks `normalize_identifier` against a table of column-style names. Words split at underscores,
 * hyphens, dots and white space, are folded, and listed abbreviations are expanded; unlisted or
 * glued words stay as they are. Further tests check the abbreviation table itself, that every
 * result is already folded, and what `expand_abbreviation` does alone.
 */
#include "korrimel/core/normalize/identifier.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "korrimel/core/normalize/fold.h"

namespace korrimel::core {
namespace {

// One table row: the raw name and the exact text expected from it.
struct IdentifierCase {
  const char* name;
  const char* expected;
};

class NormalizeIdentifierTable : public ::testing::TestWithParam<IdentifierCase> {};

TEST_P(NormalizeIdentifierTable, GivesExpected) {
  EXPECT_EQ(normalize_identifier(GetParam().name), GetParam().expected)
      << "name: " << GetParam().name;
}

// "CustomerID" becomes "customerid": case changes do not split words, and "ln1" expands while
// "ln12" and "cdx" stay because only listed forms match.
INSTANTIATE_TEST_SUITE_P(
    Table, NormalizeIdentifierTable,
    ::testing::Values(
        IdentifierCase{"CUST_NM", "customer name"}, IdentifierCase{"cust nm", "customer name"},
        IdentifierCase{"Customer Name", "customer name"},
        IdentifierCase{"Ship-To Addr", "ship to address"},
        IdentifierCase{"ADDR_LN1", "address line 1"}, IdentifierCase{"LN 1", "line 1"},
        IdentifierCase{"ln1", "line 1"}, IdentifierCase{"cntry_cd", "country code"},
        IdentifierCase{"ctry cd", "country code"}, IdentifierCase{"CustomerID", "customerid"},
        IdentifierCase{"custid", "custid"}, IdentifierCase{"ln12", "ln12"},
        IdentifierCase{"cdx", "cdx"}, IdentifierCase{"Dept.", "department"},
        IdentifierCase{"D\xC3\xA9sc", "description"},  // accent goes before lookup
        IdentifierCase{"", ""}, IdentifierCase{"___", ""},
        IdentifierCase{"  order__dt  ", "order date"},
        IdentifierCase{"ORD QTY PRC", "order quantity price"}));

// Every table word must be unique and expand to its row, and each expansion must come back
// unchanged.
TEST(NormalizeIdentifierTest, EveryRowExpandsAndExpansionsAreFinal) {
  std::set<std::string_view> words;
  for (const auto& row : IDENTIFIER_ABBREVIATIONS) {
    EXPECT_TRUE(words.insert(row.word).second) << "duplicate row " << row.word;
    EXPECT_EQ(normalize_identifier(row.word), row.expansion);
    // An expansion is itself a fixed point: none of its words is listed.
    EXPECT_EQ(normalize_identifier(row.expansion), row.expansion);
  }
  // The table holds exactly 36 rows, so adding or removing a row means updating this count.
  EXPECT_EQ(words.size(), 36u);
}

TEST(NormalizeIdentifierTest, ResultIsAFoldedText) {
  for (const char* name : {"Ünit_PRC", "MSTR  ctlg", "Qty\tTyp", "x.y.z"}) {
    const std::string id = normalize_identifier(name);
    // Folding the result again must change nothing.
    EXPECT_EQ(fold(id), id) << name;
  }
}

TEST(ExpandAbbreviationTest, ReturnsWordWhenUnlisted) {
  EXPECT_EQ(expand_abbreviation("ln2"), "line 2");
  EXPECT_EQ(expand_abbreviation("cntry"), "country");
  // "CD" is not folded here, so it matches no row and comes back unchanged.
  EXPECT_EQ(expand_abbreviation("CD"), "CD");  // matched byte for byte on folded words only
  EXPECT_EQ(expand_abbreviation(""), "");
  EXPECT_EQ(expand_abbreviation("customer"), "customer");
}

}  // namespace
}  // namespace korrimel::core
