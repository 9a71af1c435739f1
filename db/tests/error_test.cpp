/*
 * Checks the text that CatalogError::message gives for each kind of error. Most kinds put their
 * kind name and a colon before the detail. invalid_argument and out_of_memory show their detail
 * unchanged.
 */
#include "korrimel/catalog/error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace korrimel::catalog {
namespace {

// A core error wrapped by from_core shows as a schema error that holds the core error's own
// prefixed text. An empty detail, as in the serialization row, still keeps its prefix.
TEST(CatalogErrorTest, DisplayTexts) {
  struct Case {
    CatalogError error;
    const char* text;
  } cases[] = {
      {CatalogError::connection("timed out waiting for connection"),
       "connection error: timed out waiting for connection"},
      {CatalogError::query("no such table: t"), "query error: no such table: t"},
      {CatalogError::schema("table 'x' not found in records catalog"),
       "schema error: table 'x' not found in records catalog"},
      {CatalogError(CatalogError::Kind::Migration, "m"), "migration error: m"},
      {CatalogError(CatalogError::Kind::InvalidIdentifier, "i"), "invalid identifier: i"},
      {CatalogError::serialization("io error: "), "serialization error: io error: "},
      {CatalogError::json("EOF while parsing a value at line 1 column 0"),
       "json error: EOF while parsing a value at line 1 column 0"},
      {CatalogError::csv("bad"), "csv error: bad"},
      {CatalogError::from_core(
           core::CoreError::pipeline("unsupported mapping pipeline snapshot version 9")),
       "schema error: pipeline error: unsupported mapping pipeline snapshot version 9"},
      {CatalogError::invalid_argument("top_n must be greater than 0"),
       "top_n must be greater than 0"},
      {CatalogError::out_of_memory("cannot open SQLite database 'a.db': out of memory"),
       "cannot open SQLite database 'a.db': out of memory"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.error.message(), c.text);
}

// from_errno adds the system's text for the number and then the number itself. The expected text
// assumes the platform's wording for ENOENT.
TEST(CatalogErrorTest, OsErrorCarriesNumber) {
  EXPECT_EQ(CatalogError::from_errno(ENOENT).message(),
            "io error: No such file or directory (os error 2)");
}

}  // namespace
}  // namespace korrimel::catalog
