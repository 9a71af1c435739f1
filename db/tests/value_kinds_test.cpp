/*
 * Checks the value-kind predicates, mostly through a table. kinds_of runs all eight predicates on
 * one value, describe turns the result into a comma list, and each parameterised case compares
 * that list with its expected one. A case therefore fails when an extra kind holds, not only when
 * its own kind is missing. Further tests check that entity, person and named_thing never hold
 * together or beside a simpler kind, that length limits count characters rather than bytes, and
 * the word-list and character helpers one by one.
 */
#include "profile/value_kinds.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace korrimel::catalog {
namespace {

// Which of the eight kinds hold for one value, in the order of FieldStats' ratios.
struct Kinds {
  bool boolean = false, numeric = false, temporal = false, identifier = false, location = false,
       entity = false, person = false, named_thing = false;
  bool operator==(const Kinds&) const = default;
};

// The braced list fills Kinds in declaration order, so each predicate must sit in the same
// position as its field. Swapping two of them would misreport kinds without any compile error.
Kinds kinds_of(std::string_view value) {
  return {is_boolean_like(value),    is_numeric_like(value),    is_temporal_like(value),
          is_identifier_like(value), is_location_like(value),   is_entity_like(value),
          is_person_like(value),     is_named_thing_like(value)};
}

// Joins the names of the kinds that hold, in field order, with commas, or returns "none" when no
// kind holds. For example, numeric and identifier give "numeric,identifier", which is what the
// "1234567" case expects.
std::string describe(const Kinds& k) {
  std::string out;
  auto add = [&](bool on, const char* name) {
    // A comma is written only before the second and later names, because out is still empty when
    // the first kind that holds is added.
    if (on) out += std::string(out.empty() ? "" : ",") + name;
  };
  add(k.boolean, "boolean");
  add(k.numeric, "numeric");
  add(k.temporal, "temporal");
  add(k.identifier, "identifier");
  add(k.location, "location");
  add(k.entity, "entity");
  add(k.person, "person");
  add(k.named_thing, "named_thing");
  return out.empty() ? "none" : out;
}

struct KindCase {
  const char* value;
  const char* kinds;  // as describe() writes them
};

// gtest finds this PrintTo by argument-dependent lookup whenever it prints a KindCase, so a
// failing case shows the value and its expected kinds.
void PrintTo(const KindCase& c, std::ostream* os) { *os << '"' << c.value << "\" -> " << c.kinds; }

class ValueKindsTest : public ::testing::TestWithParam<KindCase> {};

// Comparing the described strings rather than two Kinds values makes a failure show both kind
// lists as text.
TEST_P(ValueKindsTest, ExactlyTheseKindsHold) {
  EXPECT_EQ(describe(kinds_of(GetParam().value)), GetParam().kinds)
      << "value: " << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Blank, ValueKindsTest,
                         ::testing::Values(KindCase{"", "none"}, KindCase{"   ", "none"},
                                           KindCase{"\xE3\x80\x80\t", "none"}));

// "1" and "0" are the only cases here that are both boolean and numeric. The cases also pin that
// surrounding blanks and trailing punctuation are tolerated, while "yess" and "n/a" are not
// boolean.
INSTANTIATE_TEST_SUITE_P(Boolean, ValueKindsTest,
                         ::testing::Values(KindCase{"1", "boolean,numeric"},
                                           KindCase{"0", "boolean,numeric"},
                                           KindCase{"yes!", "boolean"}, KindCase{"Y.", "boolean"},
                                           KindCase{"TRUE", "boolean"},
                                           KindCase{" false ", "boolean"}, KindCase{"n/a", "none"},
                                           KindCase{"yess", "none"}));

// The cases pin these rules: a currency sign is accepted only in front of the number, a sign
// before the currency is rejected, irregular comma grouping such as "1,2,3" passes, and space
// grouping does not. "1e400", "inf", "nan" and hexadecimal all fail.
INSTANTIATE_TEST_SUITE_P(
    Numeric, ValueKindsTest,
    ::testing::Values(KindCase{"$1,234.50", "numeric"}, KindCase{"(12%)", "numeric"},
                      KindCase{"\xE2\x82\xAC 5", "numeric"},
                      KindCase{"\xC2\xA3"
                               "7",
                               "numeric"},
                      KindCase{"\xC2\xA5"
                               "7",
                               "numeric"},
                      KindCase{"1e3", "numeric"}, KindCase{"-7", "numeric"},
                      KindCase{"( 5 % )", "numeric"}, KindCase{"+.5", "numeric"},
                      KindCase{"1,2,3", "numeric"}, KindCase{"5 \xE2\x82\xAC", "none"},
                      KindCase{"-$5", "none"}, KindCase{"12 345", "none"}, KindCase{"inf", "none"},
                      KindCase{"nan", "none"}, KindCase{"1e400", "none"}, KindCase{"$", "none"},
                      KindCase{"()", "none"}, KindCase{"%", "none"}, KindCase{"$$5", "none"},
                      KindCase{"0x1A", "none"}, KindCase{"5%%", "none"}));

// "2/31/2020" passes while "1/32/2020" and "15/03/2020" fail, so slash dates are read month first.
// The expectations also reject a lowercase time separator, a two-digit year and the year 1799.
INSTANTIATE_TEST_SUITE_P(
    Temporal, ValueKindsTest,
    ::testing::Values(KindCase{"2020-01-15", "temporal"}, KindCase{"2020/1/5", "temporal"},
                      KindCase{"2020-01-15T10:30:00", "temporal"},
                      KindCase{"03/15/2020 10:00", "temporal"}, KindCase{"2/31/2020", "temporal"},
                      KindCase{"01/15/2020", "temporal"}, KindCase{"+1/+1/2020", "temporal"},
                      KindCase{"15/03/2020", "none"}, KindCase{"1799-01-01", "none"},
                      KindCase{"2020-01-15t10:30", "none"}, KindCase{"1/1/20", "none"},
                      KindCase{"1/1/+020", "none"}, KindCase{"0/1/2020", "none"},
                      KindCase{"1/32/2020", "none"}));

// The numeric cases show digit length deciding the overlap. "123456" is only numeric, "1234567"
// and "-1234567" are numeric and identifier, and the 17-digit value is only numeric again.
INSTANTIATE_TEST_SUITE_P(
    Identifier, ValueKindsTest,
    ::testing::Values(
        KindCase{"jo@example.com", "identifier"}, KindCase{"jo@ex-ample.co.uk", "identifier"},
        KindCase{"@example.com", "none"}, KindCase{"jo@example", "none"},
        KindCase{"jo@example..com", "none"}, KindCase{"jo@example.com.", "none"},
        KindCase{"jo@exa_mple.com", "none"}, KindCase{"HTTPS://x", "identifier"},
        KindCase{"WWW.Example", "identifier"}, KindCase{"ftp://files", "identifier"},
        KindCase{"555-123-4567", "identifier"}, KindCase{"+1 (555) 123-4567", "identifier"},
        KindCase{"1234567", "numeric,identifier"}, KindCase{"123456", "numeric"},
        KindCase{"40.712776", "numeric,identifier"}, KindCase{"-1234567", "numeric,identifier"},
        KindCase{"12345678901234567", "numeric"}, KindCase{"192.168.1.1", "identifier"},
        KindCase{"300.1.1.1", "none"}, KindCase{"1.2.3.4", "identifier"},
        KindCase{"12:30:45", "identifier"}, KindCase{"00:1A:2b:3C:4d:5E", "identifier"},
        KindCase{"12:30", "none"}, KindCase{"fe80::1:2", "identifier"},
        KindCase{"::1", "boolean"} /* its fold is "1" */,
        KindCase{"123e4567-e89b-12d3-a456-426614174000", "identifier"},
        KindCase{"12345678-1234-1234-1234-12345678901", "none"},
        KindCase{"123e4567-e89b-12d3-a456-42661417400", "identifier"},  // a long token
        KindCase{"a1b2c3d4e5f6g7h8i9j0k1l2", "identifier"},
        KindCase{"abcdefghijklmnopqrstuvwx", "none"}, KindCase{"a1b2c3d4e5f6g7h8i9j0k1l", "none"},
        KindCase{"dGhpcyBpcyBhIHRva2VuIDEyMw==", "identifier"}));

// "New York City" and "Bundesrepublik Deutschland" expect person, not location. Because the kinds
// exclude each other, location does not hold for them.
INSTANTIATE_TEST_SUITE_P(
    Location, ValueKindsTest,
    ::testing::Values(KindCase{"NY", "location"}, KindCase{"New  York", "location"},
                      KindCase{"U.S.A.", "location"}, KindCase{"N.Y", "none"},
                      KindCase{"Viet Nam", "location"}, KindCase{"VIETNAM", "location"},
                      KindCase{"Vi\xC3\xAAt Nam", "location"}, KindCase{"New York City", "person"},
                      KindCase{"in", "location"},
                      KindCase{"Bundesrepublik Deutschland", "person"}));

// A legal form needs a name before it: "Corp" and "Acme" alone fail, and "Acme Corp" passes. "Foo
// V.B." fails, so the letters must come in the listed order.
INSTANTIATE_TEST_SUITE_P(
    Entity, ValueKindsTest,
    ::testing::Values(KindCase{"Acme Corp", "entity"}, KindCase{"Acme Holdings Ltd", "entity"},
                      KindCase{"Foo B.V.", "entity"}, KindCase{"Foo P.L.C.", "entity"},
                      KindCase{"Foo S.A", "entity"}, KindCase{"Acme", "none"},
                      KindCase{"Corp", "none"}, KindCase{"Smith & Sons", "none"},
                      KindCase{"B.V.", "entity"},  // two words, one split legal form
                      KindCase{"Foo V.B.", "none"}));

// The cases pin that up to four name words pass and five fail, even between a title and a suffix.
// A digit or a word like "Sales" rejects the value. An all-lowercase value passes only for some
// first words, as "james quorn" against "xyla quorn" shows.
INSTANTIATE_TEST_SUITE_P(
    Person, ValueKindsTest,
    ::testing::Values(KindCase{"Xyla Quorn", "person"}, KindCase{"Dr. Xyla Quorn Jr.", "person"},
                      KindCase{"xyla quorn", "none"}, KindCase{"james quorn", "person"},
                      KindCase{"Mary-Jo Quorn", "person"}, KindCase{"Xyla-Jo Quorn", "none"},
                      KindCase{"Xyla Bo Cy Dee", "person"}, KindCase{"Xyla Bo Cy Dee Eve", "none"},
                      KindCase{"Dr. Xyla Bo Cy Dee Eve Jr.", "none"},
                      KindCase{"Xyla Quorn 3", "none"}, KindCase{"Xyla Quorn Sales", "none"},
                      KindCase{"Dr. Jr.", "none"}, KindCase{"Xyla", "none"},
                      KindCase{"\xE7\x8E\x8B \xE5\xB0\x8F\xE6\x98\x8E", "person"},
                      KindCase{"Professor Quorn", "none"}));

INSTANTIATE_TEST_SUITE_P(
    NamedThing, ValueKindsTest,
    ::testing::Values(
        KindCase{"Widget Pro 2", "named_thing"}, KindCase{"widget pro 2", "none"},
        KindCase{"Model X Widget Series 3", "named_thing"},  // model word with a number
        KindCase{"cloud backup suite", "named_thing"},       // three product nouns
        KindCase{"cloud service", "named_thing"},            // two product nouns
        KindCase{"Widget 2", "none"},                        // one content word only
        // Capitalised words without a business word or a digit are taken as a name first.
        KindCase{"Acme Widget", "person"}, KindCase{"Annual Diabetes Panel", "person"},
        KindCase{"acme widget", "none"}, KindCase{"diabetes panel screening", "named_thing"},
        KindCase{"Widget and Gadget", "none"},  // a conjunction
        KindCase{"Premium Support Plan", "named_thing"}, KindCase{"CT Scan", "named_thing"},
        KindCase{"Sales Tier 2", "none"}, KindCase{"Abc", "none"}));

// The values are taken from the suites above, so that each rich kind and several simple kinds are
// present.
TEST(ValueKindsInvariantTest, RicherKindsExcludeEachOtherAndTheSimpleKinds) {
  const char* values[] = {"Acme Corp",
                          "Xyla Quorn",
                          "Widget Pro 2",
                          "NY",
                          "1",
                          "2020-01-15",
                          "Foo B.V.",
                          "Smith & Sons",
                          "cloud service",
                          "jo@example.com",
                          "New York City"};
  for (const char* value : values) {
    Kinds k = kinds_of(value);
    // Each bool promotes to 0 or 1, so rich counts how many of the three exclusive kinds hold.
    int rich = k.entity + k.person + k.named_thing;
    bool simple = k.boolean || k.numeric || k.temporal || k.identifier || k.location;
    EXPECT_LE(rich, 1) << value;
    EXPECT_FALSE(rich > 0 && simple) << value;
  }
}

TEST(ValueKindsTest, PersonLengthLimitCountsCharacters) {
  // 64 characters pass the length step, 65 do not.
  std::string name = "Xyla " + std::string(59, 'q');
  // "Xyla " is 5 characters and the 59 letters bring the total to 64. Index 5 is the first letter
  // of the surname, which is capitalised here so that the value is name-like.
  name[5] = 'Q';
  EXPECT_TRUE(is_person_like(name));
  EXPECT_FALSE(is_person_like(name + "q"));
  // The two leading blanks make 66 characters, so this expectation pins that blanks count toward
  // the limit.
  EXPECT_FALSE(is_person_like("  " + name));
}

// Appends piece times times and returns an empty string when times is zero. The length tests use
// it to build long runs of multi-byte letters.
std::string repeated(std::string_view piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(ValueKindsTest, LengthLimitsCountCharactersNotBytes) {
  // Two-byte letters: a byte count would reject these values long before the character limit.
  const std::string person = "Xyla Q" + repeated("\xC3\xA9", 58);  // 64 characters, 122 bytes
  EXPECT_TRUE(is_person_like(person));
  EXPECT_FALSE(is_person_like(person + "\xC3\xA9"));

  // The value is 13 characters of "Cloud Backup ", plus one letter, plus 66 more letters, which
  // makes 80 characters. Each letter after the first 13 takes two bytes, so the value is 147
  // bytes.
  const std::string product = "Cloud Backup \xC3\x84" + repeated("\xC3\xB6", 66);  // 80 characters
  EXPECT_TRUE(is_named_thing_like(product));
  EXPECT_FALSE(is_named_thing_like(product + "\xC3\xB6"));
}

using Words = std::vector<std::string_view>;

TEST(WordSequenceTestsTest, Table) {
  // With no tokens, each all_ test holds vacuously, while a single empty token fails.
  EXPECT_TRUE(all_short_non_ascii_tokens(Words{}));
  EXPECT_TRUE(all_short_non_ascii_tokens(Words{"\xE7\x8E\x8B", "\xE5\xB0\x8F\xE6\x98\x8E"}));
  EXPECT_FALSE(all_short_non_ascii_tokens(Words{"\xE7\x8E\x8B", "a"}));
  EXPECT_FALSE(
      all_short_non_ascii_tokens(Words{"\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E\xE6\x98\x8E"}));
  EXPECT_FALSE(all_short_non_ascii_tokens(Words{"\xC3\xA9x"}));
  EXPECT_FALSE(all_short_non_ascii_tokens(Words{""}));

  EXPECT_TRUE(all_generic_or_numeric_tokens(Words{}));
  EXPECT_TRUE(all_generic_or_numeric_tokens(Words{"tier", "2", "iv"}));
  EXPECT_FALSE(all_generic_or_numeric_tokens(Words{"tier", "old"}));
  EXPECT_TRUE(all_generic_qualifier_or_numeric_tokens(Words{"the", "old", "3rd"}));
  EXPECT_FALSE(all_generic_qualifier_or_numeric_tokens(Words{"old", "acme"}));

  EXPECT_TRUE(any_organization_token(Words{"acme", "inc"}));
  // "Inc" in capitals is not found where "inc" is, so this check is case sensitive on its tokens.
  EXPECT_FALSE(any_organization_token(Words{"acme", "Inc", "holding"}));
  EXPECT_TRUE(any_model_word(Words{"x", "series"}));
  EXPECT_FALSE(any_model_word(Words{"types"}));
  // The product phrase must be an adjacent pair in order. Reversing it, or putting another token
  // between the two words, fails.
  EXPECT_TRUE(has_product_phrase_pair(Words{"a", "add", "on"}));
  EXPECT_FALSE(has_product_phrase_pair(Words{"on", "add"}));
  EXPECT_FALSE(has_product_phrase_pair(Words{"ct", "x", "scan"}));

  // Seven tokens give a count of two, so conjunctions, numbers and the generic tokens of the lines
  // above are not all counted as content.
  EXPECT_EQ(count_content_tokens(Words{"acme", "and", "tier", "2", "x", "iv", "pro"}), 2u);
  EXPECT_EQ(count_content_tokens(Words{"\xC3\xA9x"}), 1u);
  EXPECT_EQ(count_product_nouns(Words{"cloud", "backup", "acme", "cloud"}), 3u);
}

TEST(CharacterTestsTest, Table) {
  // The check holds for a digit or a hyphen too, so it asks whether any character is something
  // other than an ASCII letter. An empty string holds no such character.
  EXPECT_FALSE(has_non_ascii_letter("abcXYZ"));
  EXPECT_TRUE(has_non_ascii_letter("abc1"));
  EXPECT_TRUE(has_non_ascii_letter("ab-c"));
  EXPECT_TRUE(has_non_ascii_letter("\xC3\xA9"));
  EXPECT_FALSE(has_non_ascii_letter(""));
  EXPECT_TRUE(has_ascii_digit("a1"));
  EXPECT_FALSE(has_ascii_digit("\xD9\xA1"));  // a digit of another script
  EXPECT_TRUE(has_alphabetic_char("12\xC3\xA9"));
  EXPECT_FALSE(has_alphabetic_char("12 - 3"));
  EXPECT_FALSE(has_alphabetic_char("\xC2\xA9"));  // copyright sign
  EXPECT_TRUE(has_alphabetic_char("\xC2\xAA"));   // feminine ordinal, the first letter past ASCII
  // The hyphen, the digit and the spaces are not counted, so only letters add to the count.
  EXPECT_EQ(count_letters("Xy-la 2 \xC3\xA9\xE7\x8E\x8B"), 6u);
  EXPECT_EQ(count_letters(""), 0u);
  EXPECT_FALSE(is_value_letter(U'\u00A9'));
  EXPECT_TRUE(is_value_letter(U'\u00B5'));
  EXPECT_FALSE(is_value_letter(U'1'));
}

}  // namespace
}  // namespace korrimel::catalog
