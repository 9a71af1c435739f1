/*
 * Table-driven checks of four text rewrites, each answering the rewritten text, or nullopt when it
 * does not apply. All four share one parameterized test: each case holds its rewrite as a
 * std::function and uses the rewrite's name only to print the case. The expected texts show that
 * the apostrophe, punctuation and ampersand rewrites also lowercase and fold accents, while the
 * leading-letter collapse keeps the case as written.
 */
#include "normalize/punctuation_variants.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korrimel::core {
namespace {

using Rewrite = std::function<std::optional<std::string>(std::string_view)>;

struct RewriteCase {
  const char* name;
  Rewrite rewrite;
  const char* text;
  std::optional<std::string> expected;
};

// gtest prints a failing parameter through this, as the rewrite's name and the input text.
void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.name << "('" << c.text << "')"; }

class SingleVariantTable : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(SingleVariantTable, GivesExpected) {
  EXPECT_EQ(GetParam().rewrite(GetParam().text), GetParam().expected);
}

// Each function is wrapped once in Rewrite so the cases can store it as one field type.
const Rewrite apostrophe = joined_apostrophe_variant;
const Rewrite punctuation = joined_punctuation_variant;
const Rewrite ampersand = ampersand_variant;
const Rewrite collapse = collapse_leading_letters;

// An apostrophe is joined only between two letters, whether it is straight, a right single quote
// or a modifier apostrophe; one at a word's start or end, or beside a space, gives nullopt.
INSTANTIATE_TEST_SUITE_P(
    JoinedApostrophe, SingleVariantTable,
    ::testing::Values(
        RewriteCase{"apostrophe", apostrophe, "Baker's", "bakers"},
        RewriteCase{"apostrophe", apostrophe, "Baker\u2019s", "bakers"},
        RewriteCase{"apostrophe", apostrophe, "l'\u00C9toile", "letoile"},
        RewriteCase{"apostrophe", apostrophe, "O\u02BCNeil", "oneil"},
        RewriteCase{"apostrophe", apostrophe, "Rock 'n' Roll", std::nullopt},
        RewriteCase{"apostrophe", apostrophe, "\u201990s", std::nullopt},
        RewriteCase{"apostrophe", apostrophe, "Jones'", std::nullopt},
        RewriteCase{"apostrophe", apostrophe, "Saint-Denis", std::nullopt},  // not an apostrophe
        RewriteCase{"apostrophe", apostrophe, "Acme", std::nullopt},
        RewriteCase{"apostrophe", apostrophe, "", std::nullopt},
        // U+0345 is alphabetic, so the apostrophe goes, but the fold drops the mark: empty.
        RewriteCase{"apostrophe", apostrophe, "\u0345'\u0345", std::nullopt}));

// Punctuation between two neighbours is dropped, with digits counting as neighbours (5−3 gives
// 53); an ampersand with spaces around it, a mark at either end and a hyphenated code are left
// alone.
INSTANTIATE_TEST_SUITE_P(
    JoinedPunctuation, SingleVariantTable,
    ::testing::Values(
        RewriteCase{"punctuation", punctuation, "Saint-Denis", "saintdenis"},
        RewriteCase{"punctuation", punctuation, "A.B.C. Foods", "abc foods"},
        RewriteCase{"punctuation", punctuation, "R&D", "rd"},
        RewriteCase{"punctuation", punctuation, "Salt & Pepper", std::nullopt},
        RewriteCase{"punctuation", punctuation, "AB-1234", std::nullopt},   // has a code key
        RewriteCase{"punctuation", punctuation, "X-12-345", std::nullopt},  // has a code key
        RewriteCase{"punctuation", punctuation, "a-b-c", "abc"},
        RewriteCase{"punctuation", punctuation, "a--b",
                    std::nullopt},  // neighbours judged unchanged
        RewriteCase{"punctuation", punctuation, "Rhein\u2013Main", "rheinmain"},
        RewriteCase{"punctuation", punctuation, "5\u22123", "53"},
        RewriteCase{"punctuation", punctuation, "Acme Corp", std::nullopt},
        RewriteCase{"punctuation", punctuation, "-Acme-", std::nullopt}));

// Every ampersand becomes a separate word 'and', even with no spaces around it, and a doubled one
// gives two.
INSTANTIATE_TEST_SUITE_P(
    Ampersand, SingleVariantTable,
    ::testing::Values(RewriteCase{"ampersand", ampersand, "R&D", "r and d"},
                      RewriteCase{"ampersand", ampersand, "Salt & Pepper", "salt and pepper"},
                      RewriteCase{"ampersand", ampersand, "Acme", std::nullopt},
                      RewriteCase{"ampersand", ampersand, "&", "and"},
                      RewriteCase{"ampersand", ampersand, "A&&B", "a and and b"}));

// Single letters at the start are joined, two being enough when more text follows; a starting é,
// digits, or a text made only of single letters gives nullopt.
INSTANTIATE_TEST_SUITE_P(
    CollapseLeadingLetters, SingleVariantTable,
    ::testing::Values(RewriteCase{"collapse", collapse, "j k l corp", "jkl corp"},
                      RewriteCase{"collapse", collapse, "p q r s t u", "pqrs t u"},
                      RewriteCase{"collapse", collapse, "i b", std::nullopt},
                      RewriteCase{"collapse", collapse, "x y z", std::nullopt},
                      RewriteCase{"collapse", collapse, "j kl corp", std::nullopt},
                      RewriteCase{"collapse", collapse, "\u00E9 f g h", std::nullopt},
                      RewriteCase{"collapse", collapse, "1 2 3 x", std::nullopt},
                      RewriteCase{"collapse", collapse, "A B Foods", "AB Foods"},  // case kept
                      RewriteCase{"collapse", collapse, "a b c d e",
                                  "abcd e"},  // at most four join
                      RewriteCase{"collapse", collapse, "a b c d", std::nullopt},  // all letters
                      RewriteCase{"collapse", collapse, "", std::nullopt}));

}  // namespace
}  // namespace korrimel::core
