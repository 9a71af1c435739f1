/*
 * Checks transliteration_variants against a table of input texts and the exact lists of romanized
 * spellings they should give, and checks that the Cyrillic and Greek letter tables are kept in
 * strictly ascending order. Each table case is compared as a whole vector, so both the order and
 * the count of variants matter, and an empty list means no variant at all.
 */
#include "normalize/transliteration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "variant_case.h"

namespace korrimel::core {
namespace {

using testing::VariantsCase;

// Each parameter is one VariantsCase: the input text and the full expected list.
class TransliterationVariantsTable : public ::testing::TestWithParam<VariantsCase> {};
TEST_P(TransliterationVariantsTable, GivesExactList) {
  EXPECT_EQ(transliteration_variants(GetParam().text), GetParam().expected);
}
// Inputs that are Latin only, empty, or lone letters such as "Я" or "А Б" expect an empty list.
INSTANTIATE_TEST_SUITE_P(
    Table, TransliterationVariantsTable,
    ::testing::Values(
        VariantsCase{"Москва", {"moskva"}}, VariantsCase{"Хабаровск", {"habarovsk", "khabarovsk"}},
        // Respellings do not combine.
        VariantsCase{"Экспресс Ёж", {"ekspress ezh", "ekspress yozh", "express yozh"}},
        VariantsCase{"Αθήνα", {"athina"}}, VariantsCase{"Ουρανός", {"ouranos", "oyranos"}},
        VariantsCase{"Κύπρος", {"kypros"}}, VariantsCase{"ΣΟΦΊΑ", {"sofia"}},
        VariantsCase{"Books Москва", {"books moskva", "boox moskva"}},
        VariantsCase{"Москва (Moscow)", {"moskva"}}, VariantsCase{"Ћуприја", {"ћupriјa"}},
        VariantsCase{"Я", {}}, VariantsCase{"Ъ", {}}, VariantsCase{"Юг", {"yug"}},
        VariantsCase{"А Б", {}}, VariantsCase{"Я 2", {"ya 2"}}, VariantsCase{"Щи", {"shchi"}},
        VariantsCase{"Київ", {"kiyiv"}}, VariantsCase{"  Москва  ", {"moskva"}},
        VariantsCase{"Moscow", {}}, VariantsCase{"", {}},
        // Greek and Cyrillic letters outside the tables give no hit.
        VariantsCase{"ϴϑ", {}}, VariantsCase{"ђ", {}},
        // Latin letters beside table letters pass unchanged.
        VariantsCase{"aΆb", {"aab"}}));

// Strict less-than also rules out a letter listed twice in either table.
TEST(TransliterationTablesTest, RowsAreAscendingAndMapCapitalsLikeSmallLetters) {
  for (std::size_t i = 1; i < CYRILLIC_TRANSLITERATION.size(); ++i)
    EXPECT_LT(CYRILLIC_TRANSLITERATION[i - 1].letter, CYRILLIC_TRANSLITERATION[i].letter);
  for (std::size_t i = 1; i < GREEK_TRANSLITERATION.size(); ++i)
    EXPECT_LT(GREEK_TRANSLITERATION[i - 1].letter, GREEK_TRANSLITERATION[i].letter);
  // All-capital and all-small spellings of one word must give identical lists.
  EXPECT_EQ(transliteration_variants("ЩЁЛКОВО"), transliteration_variants("щёлково"));
}

}  // namespace
}  // namespace korrimel::core
