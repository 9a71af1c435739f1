/*
 * Checks initials_read_as_words one hit at a time. Each case builds a hit with the fixture's hit
 * helper and says whether a lone letter of the value was read as the opening of a longer text
 * word. Cases pair such readings, like 'okafor runs' for 'r okafor', with forms that must pass:
 * the letter written alone, joined initials, digits, possessives.
 */
#include "spans/initial_letters.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "span_hits_fixture.h"

namespace korrimel::catalog {
namespace {

using namespace testing;

TEST(InitialLetters, ANamesLetterIsWrittenAsItselfNotAsTheStartOfAWord) {
  struct Case {
    std::string_view name;
    CatalogCandidate hit;
    bool flagged;
  };
  // The true cases are the misreadings; every false case is a form the check must let through
  // unflagged.
  const Case cases[] = {
      {"a word after the surname read as the first name's initial",
       hit("Rhea Okafor", "okafor runs", "r okafor"), true},
      {"two letters read as an initial and a surname's start", hit("Dana Velt", "dv", "d velt"),
       true},
      {"a brand's letter read as a longer word", hit("Q Suites", "quiet suites", "q suites"), true},
      {"the initial written", hit("Rhea Okafor", "r okafor", "r okafor"), false},
      {"the initial written after the surname", hit("Rhea Okafor", "okafor r", "r okafor"), false},
      {"a text word that is a word of the alias itself", hit("Ada Rook", "rook", "a rook"), false},
      {"no word of the text opens with the letter", hit("Rhea Okafor", "okafor", "r okafor"),
       false},
      {"a value matched as itself, its letters joined", hit("W A Pelling", "wa pelling"), false},
      {"a digit is no initial", hit("Block 7", "block 70", "7 block"), false},
      {"a possessive's letter written joined to its name",
       hit("Selby's Saddlery Co", "selbys saddlery", "selby's saddlery"), false},
      {"initials written joined", hit("J P Harlow Group", "jp harlow", "j p harlow"), false},
  };
  for (const Case& c : cases) {
    // Each hit goes in alone. The expected vector then holds exactly one flag, so a result of any
    // other length fails the case just as a wrong flag does.
    const std::vector<CatalogCandidate> hits = {c.hit};
    EXPECT_EQ(initials_read_as_words(hits), std::vector<bool>{c.flagged}) << c.name;
  }
}

}  // namespace
}  // namespace korrimel::catalog
