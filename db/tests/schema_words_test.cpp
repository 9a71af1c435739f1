#include "profile/schema_words.h"

#include <gtest/gtest.h>

namespace korrimel::catalog {
namespace {

TEST(SchemaWordsTest, HoldsOneWordOfTheNamesInEitherNumberAndTheGenericNouns) {
  SchemaWords words;
  for (const char* name :
       {"companies", "album", "cust_nm", "OrderLines", "hire_date", "is_capital", "created_at"})
    words.add_name(name);
  struct Case {
    const char* folded;
    bool held;
  };
  const Case cases[] = {
      {"companies", true},   // a table word
      {"company", true},     // its singular
      {"album", true},       // a table word
      {"albums", true},      // its plural
      {"customer", true},    // cust written out
      {"cust", false},       // the abbreviation itself is not a word of the name
      {"name", true},        // nm written out
      {"orderlines", true},  // camel case stays one word
      {"order", false},       {"hire", true},    {"date", true},
      {"dates", true},        {"team", true},     // a generic schema noun
      {"teams", true},                            // and its plural
      {"categories", true},   {"lowe s", false},  // several words never are one word
      {"album title", false}, {"", false},       {"basel", false},
      {"capital", true},      {"is", false},  // the function words of a name name nothing
      {"at", false},
  };
  for (const Case& c : cases) EXPECT_EQ(words.holds(c.folded), c.held) << c.folded;
}

TEST(SchemaWordsTest, ACatalogsWordsAreThoseOfItsTablesAndFields) {
  CatalogProfile catalog;
  FieldProfile field;
  field.name = "ceo_name";
  catalog.tables.push_back({"tickers", {field}});
  const SchemaWords words = catalog_schema_words(catalog);
  for (const char* held : {"ticker", "tickers", "ceo", "name"}) EXPECT_TRUE(words.holds(held));
  EXPECT_FALSE(words.holds("apple"));
  EXPECT_FALSE(SchemaWords().holds("album"));
}

}  // namespace
}  // namespace korrimel::catalog
