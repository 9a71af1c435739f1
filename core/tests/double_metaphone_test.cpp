#include "phonetic/double_metaphone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

namespace korrimel::core {
namespace {

struct MetaphoneCase {
  const char* input;
  const char* primary;
  const char* alternate;
};

std::ostream& operator<<(std::ostream& os, const MetaphoneCase& c) { return os << c.input; }

class DoubleMetaphoneTable : public ::testing::TestWithParam<MetaphoneCase> {};

TEST_P(DoubleMetaphoneTable, MatchesExpected) {
  const MetaphoneCase& c = GetParam();
  DoubleMetaphoneCode code = encode_double_metaphone(c.input);
  EXPECT_EQ(code.primary, c.primary) << "input: " << c.input;
  EXPECT_EQ(code.alternate, c.alternate) << "input: " << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    PublishedRules, DoubleMetaphoneTable,
    ::testing::Values(
        MetaphoneCase{"Smith", "SM0", "XMT"}, MetaphoneCase{"Schmidt", "XMT", "SMT"},
        MetaphoneCase{"Thomas", "TMS", "TMS"}, MetaphoneCase{"Caesar", "SSR", "SSR"},
        MetaphoneCase{"Michael", "MKL", "MXL"}, MetaphoneCase{"Chemistry", "KMST", "KMST"},
        MetaphoneCase{"Orchestra", "ARKS", "ARKS"}, MetaphoneCase{"Edge", "AJ", "AJ"},
        MetaphoneCase{"Edgar", "ATKR", "ATKR"}, MetaphoneCase{"Knight", "NT", "NT"},
        MetaphoneCase{"Xavier", "SF", "SFR"}, MetaphoneCase{"Agnes", "AKNS", "ANS"},
        MetaphoneCase{"Gerald", "KRLT", "JRLT"}, MetaphoneCase{"Danger", "TNJR", "TNKR"},
        MetaphoneCase{"Sugar", "XKR", "SKR"}, MetaphoneCase{"Schenker", "XNKR", "SKNK"},
        MetaphoneCase{"Arnow", "ARN", "ARNF"}, MetaphoneCase{"Filipowicz", "FLPT", "FLPF"},
        MetaphoneCase{"Breaux", "PR", "PR"}, MetaphoneCase{"Czerny", "SRN", "XRN"},
        MetaphoneCase{"Accident", "AKST", "AKST"}, MetaphoneCase{"Bajador", "PJTR", "PHTR"},
        MetaphoneCase{"Katherine", "K0RN", "KTRN"}, MetaphoneCase{"Gallegos", "KLKS", "KKS"},
        MetaphoneCase{"Wasserman", "ASRM", "FSRM"}, MetaphoneCase{"Schneider", "XNTR", "SNTR"},
        MetaphoneCase{"Hugh", "H", "H"}, MetaphoneCase{"Laugh", "LF", "LF"},
        MetaphoneCase{"Thumb", "0M", "TM"}, MetaphoneCase{"Island", "ALNT", "ALNT"},
        MetaphoneCase{"Bertucci", "PRTX", "PRTX"}, MetaphoneCase{"Chianti", "KNT", "KNT"},
        MetaphoneCase{"Zhao", "J", "J"}, MetaphoneCase{"McHugh", "MK", "MK"}));

// One or more words per branch of the published rules, codes worked out by hand from the rules.
INSTANTIATE_TEST_SUITE_P(
    RuleBranches, DoubleMetaphoneTable,
    ::testing::Values(
        // C: double C before H U, Italian CIA, CC before I E, CG and CK, Greek and Germanic CH.
        MetaphoneCase{"Bacchus", "PKS", "PKS"}, MetaphoneCase{"focaccia", "FKX", "FKX"},
        MetaphoneCase{"Bellocchio", "PLX", "PLX"}, MetaphoneCase{"Succeed", "SKST", "SKST"},
        MetaphoneCase{"Accede", "AKST", "AKST"}, MetaphoneCase{"McClellan", "MKLL", "MKLL"},
        MetaphoneCase{"Zucchini", "SXN", "SXN"}, MetaphoneCase{"Macher", "MKR", "MKR"},
        MetaphoneCase{"Wachtler", "AKTL", "FKTL"}, MetaphoneCase{"Wechsler", "AKSL", "FKSL"},
        MetaphoneCase{"Tichner", "TXNR", "TKNR"}, MetaphoneCase{"Chore", "XR", "XR"},
        MetaphoneCase{"Character", "KRKT", "KRKT"}, MetaphoneCase{"Charles", "XRLS", "XRLS"},
        MetaphoneCase{"Architect", "ARKT", "ARKT"}, MetaphoneCase{"hochmeier", "HKMR", "HKMR"},
        MetaphoneCase{"Czech", "SX", "XK"},
        // Words run together: the C before the second word's C or G is read as CC or CG.
        MetaphoneCase{"Mac Caffrey", "MKFR", "MKFR"}, MetaphoneCase{"Mac Gregor", "MKRK", "MKRK"},
        // G: GH after U, silent GH, initial GHI, GN, GLI, soft G before Y and after AGG.
        MetaphoneCase{"Gough", "KF", "KF"}, MetaphoneCase{"Tough", "TF", "TF"},
        MetaphoneCase{"Broughton", "PRTN", "PRTN"}, MetaphoneCase{"wright", "RT", "RT"},
        MetaphoneCase{"Ghislane", "JLN", "JLN"}, MetaphoneCase{"Cagney", "KKN", "KKN"},
        MetaphoneCase{"Tagliaro", "TKLR", "TLR"}, MetaphoneCase{"Biaggi", "PJ", "PK"},
        MetaphoneCase{"Biology", "PLJ", "PLK"},
        // J, L, M, P, R, S, T, W, X, Z.
        MetaphoneCase{"San Jacinto", "SNJS", "SNJS"}, MetaphoneCase{"Manjarrez", "MNJR", "MNJR"},
        MetaphoneCase{"Jankelowicz", "JNKL", "ANKL"}, MetaphoneCase{"Villa", "FL", "F"},
        MetaphoneCase{"dumb", "TM", "TM"}, MetaphoneCase{"Campbell", "KMPL", "KMPL"},
        MetaphoneCase{"Raspberry", "RSPR", "RSPR"}, MetaphoneCase{"Carlisle", "KRLL", "KRLL"},
        MetaphoneCase{"school", "SKL", "SKL"}, MetaphoneCase{"Schlesinger", "XLSN", "SLSN"},
        MetaphoneCase{"Schwarz", "XRS", "XFRT"}, MetaphoneCase{"resnais", "RSN", "RSNS"},
        MetaphoneCase{"Artois", "ART", "ARTS"}, MetaphoneCase{"Nation", "NXN", "NXN"},
        MetaphoneCase{"Womo", "AM", "FM"}, MetaphoneCase{"Witz", "ATS", "FTS"},
        MetaphoneCase{"Arnoff", "ARNF", "ARNF"}, MetaphoneCase{"Maxx", "MKS", "MKS"},
        MetaphoneCase{"Loux", "L", "L"}, MetaphoneCase{"Pizza", "PS", "PTS"},
        MetaphoneCase{"Kozak", "KSK", "KTSK"},
        // Y is no vowel: an initial W before it is not coded A.
        MetaphoneCase{"Wyatt", "T", "T"}));

// Behaviour where this encoder departs from the published rules on purpose.
INSTANTIATE_TEST_SUITE_P(
    Deviations, DoubleMetaphoneTable,
    ::testing::Values(MetaphoneCase{"Yates", "TS", "TS"},
                      MetaphoneCase{"Yankelovich", "NKLF", "NKLF"},
                      MetaphoneCase{"Aeneas", "NS", "NS"}, MetaphoneCase{"Psmith", "PSM0", "PSMT"},
                      MetaphoneCase{"Jose", "JS", "HS"}, MetaphoneCase{"Loch", "LX", "LK"},
                      MetaphoneCase{"Ech", "AX", "AK"}, MetaphoneCase{"Rogier", "RJ", "RKR"},
                      MetaphoneCase{"Raj", "RJ", "R"}, MetaphoneCase{"Cabrillo", "KPRL", "KPR"},
                      MetaphoneCase{"Witzel", "ATSL", "FTSL"}));

// Only an empty alternate is replaced by the primary, so the primary alone may stay empty.
INSTANTIATE_TEST_SUITE_P(AlternateOnly, DoubleMetaphoneTable,
                         ::testing::Values(MetaphoneCase{"Aew", "", "F"}));

INSTANTIATE_TEST_SUITE_P(
    Preparation, DoubleMetaphoneTable,
    ::testing::Values(MetaphoneCase{"Mary Ann", "MRN", "MRN"},
                      MetaphoneCase{"O'Brien", "APRN", "APRN"},
                      MetaphoneCase{"M\xC3\xBCller", "MLR", "MLR"},  // Müller: ü dropped
                      MetaphoneCase{"  smith  ", "SM0", "XMT"}, MetaphoneCase{"", "", ""},
                      MetaphoneCase{"123", "", ""}, MetaphoneCase{"H", "", ""},
                      MetaphoneCase{"W", "", ""}, MetaphoneCase{"Y", "", ""},
                      MetaphoneCase{"Hy", "", ""}, MetaphoneCase{"Ch", "X", "X"},
                      // A final J fills only the primary; the empty alternate becomes its copy.
                      MetaphoneCase{"Hj", "J", "J"}));

TEST(DoubleMetaphone, CodesNeverExceedFourCharacters) {
  DoubleMetaphoneCode code = encode_double_metaphone("Constantinopolitanische");
  EXPECT_EQ(code.primary, "KNST");
  EXPECT_EQ(code.alternate, "KNST");
}

// Every rule looks around its position; words built from the letters the rules test for, of every
// short length, must stay inside the word (checked under the sanitizers) and give valid codes.
TEST(DoubleMetaphone, GivesValidCodesForDenseLetterMixes) {
  constexpr std::string_view LETTERS = "ACEGHIJLOSTWXZ";
  constexpr std::string_view CODE_CHARS = "AFHJKLMNPRSTX0";
  std::mt19937 random(20000);
  std::uniform_int_distribution<std::size_t> pick(0, LETTERS.size() - 1);
  std::uniform_int_distribution<std::size_t> length(1, 9);
  for (int n = 0; n < 20000; ++n) {
    std::string word(length(random), ' ');
    for (char& c : word) c = LETTERS[pick(random)];
    DoubleMetaphoneCode code = encode_double_metaphone(word);
    ASSERT_LE(code.primary.size(), 4u) << word;
    ASSERT_LE(code.alternate.size(), 4u) << word;
    ASSERT_TRUE(!code.alternate.empty() || code.primary.empty()) << word;
    for (char c : code.primary + code.alternate) {
      ASSERT_NE(CODE_CHARS.find(c), std::string_view::npos) << word;
    }
  }
}

// Snapshots store these codes, so any change to any rule must show. The digest covers the codes
// of 100000 pseudo-random words (raw mt19937 output, which the standard fixes) and was worked out
// apart from this encoder.
TEST(DoubleMetaphone, CodesOfPseudoRandomWordsKeepTheirDigest) {
  constexpr std::string_view LETTERS = "ACEGHIJLOSTWXZABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::mt19937 random(2000);
  std::uint64_t digest = 0xcbf29ce484222325u;
  const auto add = [&digest](std::string_view bytes) {
    for (unsigned char b : bytes) {
      digest ^= b;
      digest *= 0x100000001b3u;
    }
  };
  for (int n = 0; n < 100000; ++n) {
    std::string word(1 + random() % 10, ' ');
    for (char& c : word) c = LETTERS[random() % LETTERS.size()];
    const DoubleMetaphoneCode code = encode_double_metaphone(word);
    add(word);
    add("\t");
    add(code.primary);
    add("\t");
    add(code.alternate);
    add("\n");
  }
  EXPECT_EQ(digest, 0xe084c00f1c6f445bu);
}

TEST(StringAt, RejectsPositionsOutsideTheWord) {
  EXPECT_TRUE(string_at("SCHMIDT", 0, 3, {"SCH"}));
  EXPECT_TRUE(string_at("SCHMIDT", 5, 2, {"XX", "DT"}));
  EXPECT_FALSE(string_at("SCHMIDT", -1, 3, {"SCH"}));
  EXPECT_FALSE(string_at("SCHMIDT", 6, 2, {"T"}));
  EXPECT_FALSE(string_at("JOSE", 0, 5, {"JOSE "}));
}

}  // namespace
}  // namespace korrimel::core
