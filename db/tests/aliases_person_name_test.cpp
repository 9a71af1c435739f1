/*
 * Tests person-name parsing and alias forms. The steps are trimming and splitting words, checking
 * parts, the plain and "Surname, Given" parses, and pushing forms with their folds into an
 * AliasFormList. parse_person_name returns the comma parse when one exists and otherwise the plain
 * parse. The forms are the given name with the surname, the surname alone and an initial followed
 * by the surname. Each form is checked by its fold against the value and against the forms already
 * kept.
 */
#include "aliases/generators/person_name.h"

#include <gtest/gtest.h>

#include "aliases/generators/person_aliases.h"

namespace korrimel::catalog {
namespace {

using Parts = std::vector<std::string>;

TEST(PersonNameTest, TrimNonAlphanumeric) {
  struct Case {
    std::string_view text;
    std::optional<std::string> expected;
  } cases[] = {
      {"..Ada..", "Ada"},      {"(O'Brien)", "O'Brien"}, {"  -Zo\u00eb!  ", "Zo\u00eb"},
      {"\u00a1Hola!", "Hola"}, {"\u0663rd", "\u0663rd"},  // an Arabic-Indic digit is a digit
      {"a b", "a b"},          {"...", std::nullopt},    {"", std::nullopt},
  };
  // Only the ends are trimmed, by Unicode class: "ë" and the Arabic-Indic digit count as
  // alphanumeric, while "¡" does not; inner spaces stay, and nothing left gives nullopt.
  for (const auto& c : cases) EXPECT_EQ(trim_non_alphanumeric(c.text), c.expected) << c.text;
  // Words split on whitespace including a no-break space, and each word is trimmed, so "Dr."
  // becomes "Dr" and a lone "," or "-" vanishes.
  EXPECT_EQ(collect_stripped_words("  Dr.  Ada , Lovelace\u00a0Jr. "),
            (Parts{"Dr", "Ada", "Lovelace", "Jr"}));
  EXPECT_EQ(collect_stripped_words(" - , "), Parts{});
}

TEST(PersonNameTest, ValidParts) {
  struct Case {
    Parts parts;
    bool valid;
  } cases[] = {
      {{"Ada", "Lovelace"}, true},
      {{"Ada", "B"}, true},
      {{"Ada", "King", "Noel", "Lovelace"}, true},
      {{"Ada"}, false},
      {{"Ada", "Byron", "King", "Noel", "Lovelace"}, false},
      {{"Mary", "Unknown"}, false},  // a business word
      {{"Acme", "Co"}, false},       // an organization token
      {{"Acme", "Trust Fund"}, false},
      {{"Ada", "S A"}, true},  // one-letter words are never organization tokens here
      {{"Ada", "-"}, false},   // folds to no word
  };
  // Two to four parts pass; a part that is a business word or an organization token, or that folds
  // to no word, fails the whole list.
  for (const auto& c : cases)
    EXPECT_EQ(are_valid_person_name_parts(c.parts), c.valid) << testing::PrintToString(c.parts);
}

TEST(PersonNameTest, BothForms) {
  struct Case {
    std::string_view value;
    std::optional<Parts> plain;
    std::optional<Parts> comma;
  } cases[] = {
      {"Ada Lovelace", Parts{"Ada", "Lovelace"}, std::nullopt},
      {"Dr. Ada Lovelace Jr.", Parts{"Ada", "Lovelace"}, std::nullopt},
      {"DR Ada Lovelace", Parts{"Ada", "Lovelace"}, std::nullopt},
      // Only one honorific goes; the second counts as a name part.
      {"Dr. Prof. Ada Lovelace", Parts{"Prof", "Ada", "Lovelace"}, std::nullopt},
      // Every trailing suffix goes.
      {"Ada Lovelace Jr. PhD", Parts{"Ada", "Lovelace"}, std::nullopt},
      // A degree with inner dots folds to two words and stays a part.
      {"Mary Lovelace Ph.D.", Parts{"Mary", "Lovelace", "Ph.D"}, std::nullopt},
      {"Mary O'Brien-Smith", Parts{"Mary", "O'Brien-Smith"}, std::nullopt},
      {"Ada M. Lovelace", Parts{"Ada", "M", "Lovelace"}, std::nullopt},
      {"Lovelace, Ada", Parts{"Lovelace", "Ada"}, Parts{"Ada", "Lovelace"}},
      {"Lovelace, Dr. Ada King", Parts{"Lovelace", "Dr", "Ada", "King"},
       Parts{"Ada", "King", "Lovelace"}},
      {"De Souza, Maria", Parts{"De", "Souza", "Maria"}, Parts{"Maria", "De Souza"}},
      // Two commas: only the plain form, in the written order.
      {"Lovelace, Ada, Countess", Parts{"Lovelace", "Ada", "Countess"}, std::nullopt},
      // A given side of only an honorific leaves one part.
      {"Lovelace, Dr.", Parts{"Lovelace", "Dr"}, std::nullopt},
      {"Dr. Lovelace", std::nullopt, std::nullopt},
      {"Acme Holdings Inc", std::nullopt, std::nullopt},
      {"Sales Department", std::nullopt, std::nullopt},
      {"Widget 2000", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  // The plain parse drops one leading honorific and every trailing suffix, and it needs two parts
  // left, so "Dr. Lovelace" fails. A comma parse needs exactly one comma and a given side with a
  // real name.
  for (const auto& c : cases) {
    EXPECT_EQ(person_name_parts(c.value), c.plain) << c.value;
    EXPECT_EQ(parse_surname_comma_given(c.value), c.comma) << c.value;
    EXPECT_EQ(parse_person_name(c.value), c.comma ? c.comma : c.plain) << c.value;
  }
}

TEST(PersonNameFormsTest, FormsOfAValue) {
  struct Case {
    std::string_view value;
    Parts forms;
  } cases[] = {
      {"Ada Lovelace", {"Lovelace", "A. Lovelace"}},
      {"Lovelace, Ada", {"Ada Lovelace", "Lovelace", "A. Lovelace"}},
      {"Ada King Lovelace", {"Ada Lovelace", "Lovelace", "A. Lovelace"}},
      {"Dr. Ada King Lovelace", {"Ada King Lovelace", "Ada Lovelace", "Lovelace", "A. Lovelace"}},
      {"Ada Augusta King Lovelace", {"Ada Lovelace", "Lovelace", "A. Lovelace"}},
      {"De Souza, Maria", {"Maria De Souza", "De Souza", "M. De Souza"}},
      {"Ada Li", {"A. Li"}},
      {"Ada B", {}},
      {"Mary Will", {"M. Will"}},
      {"Mary The", {"M. The"}},
      {"Acme Holdings Inc", {}},
  };
  // Middle names are dropped, and a form folding to the value ("Ada Lovelace") is skipped. The
  // surname alone is missing for "Li", "Will" and "The", and "Ada B" yields nothing.
  for (const auto& c : cases) EXPECT_EQ(person_name_forms(c.value), c.forms) << c.value;
}

TEST(PersonNameFormsTest, InitialIsTheFullCapitalOfTheFirstLetter) {
  struct Case {
    Parts parts;
    Parts forms;
  } cases[] = {
      {{"\u00e9lodie", "Durand"}, {"\u00e9lodie Durand", "Durand", "\u00c9. Durand"}},
      {{"\u00dfimon", "Durand"}, {"\u00dfimon Durand", "Durand", "SS. Durand"}},
      {{"-ada", "Durand"}, {"-ada Durand", "Durand", "A. Durand"}},
      {{"42", "Durand"}, {"42 Durand", "Durand"}},
  };
  for (const auto& c : cases) {
    AliasFormList list;
    // An empty value lets the full form through. The initial is the full uppercase of the first
    // letter, skipping leading punctuation: "ß" gives "SS." and "-ada" gives "A.". A digit gives
    // no initial form.
    push_person_name_forms(list, "", c.parts);
    EXPECT_EQ(list.forms, c.forms) << c.parts[0];
    ASSERT_EQ(list.folds.size(), list.forms.size());
  }
}

TEST(PersonNameFormsTest, PushAliasForm) {
  AliasFormList list;
  // Folding lowercases, collapses spaces and drops punctuation, so "A. Lovelace" folds to "a
  // lovelace". A form is skipped when its fold equals the value, equals a kept fold, or has at
  // most one character.
  push_alias_form(list, "ada lovelace", "  Ada  LOVELACE ");  // folds to the value
  push_alias_form(list, "ada lovelace", "  Lovelace ");
  push_alias_form(list, "ada lovelace", "LOVELACE!");  // folds like a form already kept
  push_alias_form(list, "ada lovelace", "A.");         // a single character once folded
  push_alias_form(list, "ada lovelace", " ... ");
  push_alias_form(list, "ada lovelace", "A. Lovelace");
  EXPECT_EQ(list.forms, (Parts{"Lovelace", "A. Lovelace"}));
  EXPECT_EQ(list.folds, (Parts{"lovelace", "a lovelace"}));
}

}  // namespace
}  // namespace korrimel::catalog
