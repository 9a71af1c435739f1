/*
 * Checks the field-name predicates of the profiler against tables of names and expected answers.
 * The names are split on underscores, spaces and dashes, and some short forms are expanded, such
 * as cust to customer and st to state. Some predicates refuse capitalised or camel-case names
 * while others accept them, so each table pins down how its predicate treats case, plurals and
 * run-together words. expect_table runs one table through one predicate.
 */
#include "profile/field_names.h"

#include <gtest/gtest.h>

namespace korrimel::catalog {
namespace {

struct NameCase {
  const char* name;
  bool expected;
};

// Adds the input name to every failure message, so a failing row can be found in the table.
void expect_table(bool (*test)(std::string_view), std::initializer_list<NameCase> cases) {
  for (const auto& c : cases) EXPECT_EQ(test(c.name), c.expected) << c.name;
}

// Pins the length of each name-word list, so adding or dropping an entry fails here until the
// count is updated.
TEST(FieldNamesTest, ListSizes) {
  EXPECT_EQ(CODE_FIELD_NAME_PARTS.size(), 20u);
  EXPECT_EQ(ENTITY_FIELD_NAME_PARTS.size(), 23u);
  EXPECT_EQ(ENTITY_NOUNS.size(), 42u);
  EXPECT_EQ(LOCATION_FIELD_NAME_WORDS.size(), 17u);
  EXPECT_EQ(IDENTIFIER_NAME_WORDS.size(), 20u);
  EXPECT_EQ(ALIAS_COLUMN_COMPACT_NAMES.size(), 19u);
  EXPECT_EQ(ALIAS_COLUMN_WORDS.size(), 20u);
  EXPECT_EQ(PERSON_NAME_SUFFIXES.size(), 8u);
}

// The marked rows show parts found inside longer words: sic in basic, ean in boolean and iso in
// supervisor. The short form cd, phone_numbers, the camel-case StateCode and capital ZIP are all
// refused.
TEST(FieldNamesTest, CodeFieldName) {
  expect_table(is_code_field_name, {
                                       {"zip_code", true},
                                       {"iso2", true},
                                       {"basic_rate", true},  // "sic"
                                       {"is_boolean", true},  // "ean"
                                       {"supervisor", true},  // "iso"
                                       {"order_number", true},
                                       {"Order Number", true},
                                       {"phone_numbers", false},
                                       {"item_cd", false},
                                       {"ZIP", false},
                                       {"StateCode", false},
                                       {"name", false},
                                       {"", false},
                                   });
}

// has_entity_noun needs a noun as a separate word, after expansion. site_id and Manufacturer
// match, and cust expands to customer. Run-together customerid and websites are refused.
TEST(FieldNamesTest, EntityFieldNameAndNouns) {
  expect_table(is_entity_field_name, {
                                         {"player_name", true},
                                         {"org_unit", true},
                                         {"planet", true},
                                         {"site_id", true},  // the noun site
                                         {"Site_ID", true},
                                         {"payload", false},
                                         {"amount", false},
                                     });
  expect_table(has_entity_noun, {
                                    {"site_id", true},
                                    {"Manufacturer", true},
                                    {"cust_id", true},  // cust expands to customer
                                    {"customerid", false},
                                    {"websites", false},
                                    {"", false},
                                });
}

// The location test reads whole words, so statement and countries are refused.
// is_long_text_field_name decides by the last word, ignoring a trailing underscore. So
// short_description and email_body_ count, while body_style and message_type do not. Capitalised
// Status and Description are refused.
TEST(FieldNamesTest, LocationCategoryAndLongTextNames) {
  expect_table(is_location_field_name, {
                                           {"billing_state", true},
                                           {"cust_st", true},  // st expands to state
                                           {"statement", false},
                                           {"geo", true},
                                           {"Country", true},
                                           {"countries", false},
                                       });
  expect_table(is_category_field_name, {
                                           {"product_type", true},
                                           {"subclass", true},
                                           {"Status", false},
                                           {"kind", false},
                                       });
  expect_table(is_long_text_field_name, {
                                            {"notes", true},
                                            {"biography", true},
                                            {"Description", false},
                                            {"title", false},
                                            {"short_description", true},
                                            {"email_body_", true},
                                            // by its last word only
                                            {"body_style", false},
                                            {"message_type", false},
                                            {"content-rating", false},
                                        });
}

// Identifier words are matched whole. CustomerID and customerid are not split, phones is refused,
// and mail_e does not read as e_mail. serial_id is refused because a code field name wins first. A
// name made only of underscores yields no word and is refused.
TEST(FieldNamesTest, IdentifierFieldName) {
  expect_table(is_identifier_field_name,
               {
                   {"e_mail", true},       {"email", true},       {"social_security_no", true},
                   {"zip_code", false},    {"customer_id", true}, {"CustomerID", false},
                   {"customerid", false},  {"order_pk", true},    {"_id", true},
                   {"id", true},           {"ID", true},          // by its last word
                   {"session_uuid", true}, {"serial_id", false},  // a code field name first
                   {"ip", true},           {"home_phone", true},  {"phones", false},
                   {"mail_e", false},      {"", false},           {"__", false},
               });
  // Both token tests take a single lower-case token and match it exactly, so ID, ids, Code, codes
  // and the empty token are refused.
  for (const char* token : {"id", "pk", "uuid", "guid"}) EXPECT_TRUE(is_identifier_token(token));
  for (const char* token : {"ID", "ids", "", "key"}) EXPECT_FALSE(is_identifier_token(token));
  for (const char* token : {"iso", "code", "abbr", "fips", "abbrev", "abbreviation"})
    EXPECT_TRUE(is_code_token(token));
  for (const char* token : {"cd", "Code", "codes", ""}) EXPECT_FALSE(is_code_token(token));
}

// Alias markers are found as separate words (alt_name, Also-Known-As) and also run together
// (formername) or in capitals (AKA). Plain name and alternatives are not alias names.
TEST(FieldNamesTest, AliasColumnName) {
  expect_table(is_alias_column_name, {
                                         {"doing_business_as", true},
                                         {"alt_name", true},
                                         {"Also-Known-As", true},
                                         {"former_name", true},
                                         {"formername", true},
                                         {"AKA", true},
                                         {"name", false},
                                         {"alternatives", false},
                                         {"", false},
                                     });
}

// A boolean column has the lower-case boolean type or a flag-shaped name such as is_open,
// has_children or active. A temporal column has a date or time type, or a name such as created_at,
// year or birth_date. isolated shows that is needs a word break, and format and quarters do not
// count as temporal names.
TEST(FieldNamesTest, BooleanTemporalAndNumericColumns) {
  struct Case {
    const char* data_type;
    const char* name;
    bool boolean, temporal;
  } cases[] = {
      {"boolean", "flag", true, false},
      {"BOOLEAN", "flag", false, false},  // callers lower the type first
      {"", "is_open", true, false},
      {"", "has_children", true, false},
      {"", "isolated", false, false},
      {"", "active", true, false},
      {"", "Active", false, false},
      {"text", "created_at", false, true},
      {"text", "format", false, false},
      {"", "year", false, true},
      {"timestamp with time zone", "x", false, true},
      {"datetime", "x", false, true},
      {"", "birth_date", false, true},
      {"", "start_time", false, true},
      {"", "quarters", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_boolean_column(c.data_type, c.name), c.boolean) << c.data_type << " " << c.name;
    EXPECT_EQ(is_temporal_column(c.data_type, c.name), c.temporal) << c.data_type << " " << c.name;
  }
  // Type names match only in lower case, so INTEGER is refused. Types such as money, point and
  // interval count as numeric.
  expect_table(is_numeric_data_type, {
                                         {"bigint", true},
                                         {"integer", true},
                                         {"double precision", true},
                                         {"money", true},
                                         {"point", true},
                                         {"interval", true},
                                         {"text", false},
                                         {"INTEGER", false},
                                         {"", false},
                                     });
}

// The year must be 1800 to 2199, the month 1 to 12 and the day 1 to 31. Day and month are checked
// apart from each other, so 2024-02-31 passes. Month and day may carry a plus sign or leading
// zeros. A signed year, a two-digit year, an empty or extra part, a space, a wrong separator and
// non-ASCII bytes are refused.
TEST(FieldNamesTest, YmdDate) {
  struct Case {
    const char* text;
    char separator;
    bool expected;
  } cases[] = {
      {"2024-02-31", '-', true},
      {"1799-12-31", '-', false},
      {"2200-01-01", '-', false},
      {"1800-01-01", '-', true},
      {"2199-12-31", '-', true},
      {"2024-13-01", '-', false},
      {"2024-00-01", '-', false},
      {"2024-01-00", '-', false},
      {"2024-01-32", '-', false},
      {"2024-1-5", '-', true},
      {"24-01-05", '-', false},
      {"2024-01-05-x", '-', false},
      {"2024--05", '-', false},
      {"2024-01-", '-', false},
      {"2024/01/05", '/', true},
      {"2024/01/05", '-', false},
      {"+202-01-05", '-', false},
      {"2024-+1-+5", '-', true},
      {"2024-0000001-05", '-', true},
      {"2024-256-05", '-', false},
      {"2024-1 -05", '-', false},
      {"\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x92\xEF\xBC\x94-01-05", '-', false},
      {"", '-', false},
      {"2024-01-05T", '-', false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_ymd_date(c.text, c.separator), c.expected) << c.text;
}

// Suffixes match exactly, in lower case and without a point. has_min_normalized_chars needs at
// least two characters left after folding, with spaces and punctuation ignored. A. keeps one and
// fails, a b keeps two, and one character that folds to two letters is enough alone.
TEST(FieldNamesTest, PersonNameSuffixAndMinNormalizedChars) {
  for (const char* word : {"jr", "sr", "ii", "iii", "iv", "md", "phd", "esq"})
    EXPECT_TRUE(is_person_name_suffix(word)) << word;
  for (const char* word : {"Jr", "jr.", "v", "", "esquire"})
    EXPECT_FALSE(is_person_name_suffix(word)) << word;
  expect_table(has_min_normalized_chars, {
                                             {"A.", false},
                                             {"\xC3\x86", true},  // folds to "ae"
                                             {"ab", true},
                                             {"a b", true},
                                             {"  ", false},
                                             {"", false},
                                             {"\xE7\x8E\x8B", false},
                                         });
}

}  // namespace
}  // namespace korrimel::catalog
