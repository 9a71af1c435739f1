#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korrimel/catalog/snapshot/catalog_snapshot.h"
#include "korrimel/catalog/spans/span_search.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve_evidence_fixture.h"
#include "runtime_fixtures.h"
#include "span_search_fixture.h"
#include "spans/identifier_spans.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;

FieldProfile id_field(std::string table, std::string name, std::vector<std::string> values) {
  FieldProfile field =
      testing::typed_field(std::move(table), std::move(name), std::move(values), ST::Identifier);
  field.eligibility.resolvable = false;
  return field;
}

// Books with ISBNs and titles (a resolver), tickets with numbers and a status (a resolver), and
// loans that repeat a book's ISBN.
Catalog library() {
  const std::vector<std::string> titles{"Faithful", "Jazz", "Song of Embers"};
  const std::vector<std::string> statuses{"Open", "Closed"};
  std::vector<TableProfile> tables{
      testing::table_profile("books",
                             {id_field("books", "isbn", {"9780078508530", "978-0-09-161669-4"}),
                              testing::typed_field("books", "title", titles, ST::EntityName)}),
      testing::table_profile("tickets",
                             {id_field("tickets", "ticket_number", {"TCK-100042", "TCK-100043"}),
                              testing::typed_field("tickets", "status", statuses, ST::Category)}),
      testing::table_profile("loans", {id_field("loans", "isbn", {"9780078508530"})}),
  };
  std::vector<FieldResolverRecord> resolvers;
  resolvers.push_back(testing::resolver_record("books", "title", titles));
  resolvers.push_back(testing::resolver_record("tickets", "status", statuses));
  return testing::assembled_catalog(
      testing::indexed_catalog(std::move(tables), std::move(resolvers)));
}

// "table.field=value @ matched text (confidence)" of every hit, in rank order.
std::vector<std::string> described(const std::vector<CatalogCandidate>& hits) {
  std::vector<std::string> out;
  for (const CatalogCandidate& c : hits)
    out.push_back(c.table + "." + c.field + "=" + c.value() + " @ " + c.matched_text + " (" +
                  std::to_string(c.scored.confidence).substr(0, 4) + ")");
  return out;
}

std::vector<std::string> ids_in(const Catalog& catalog, std::string_view text,
                                const CatalogResolveOptions& options = {}) {
  const std::string folded = core::fold(text);
  const std::vector<std::string_view> words = core::split_white_space(folded);
  return described(identifier_span_hits(catalog, words, options));
}

TEST(IdentifierSpans, AnIdWrittenWholeIsFoundAndNothingElseIs) {
  const Catalog catalog = library();
  struct Case {
    std::string_view text;
    std::vector<std::string> hits;
  };
  const std::vector<Case> cases = {
      {"who borrowed 9780078508530 last week",
       {"books.isbn=9780078508530 @ 9780078508530 (1.00)",
        "loans.isbn=9780078508530 @ 9780078508530 (1.00)"}},
      // Written as stored, the id folds to several words; so does the text.
      {"is TCK-100042 still open?", {"tickets.ticket_number=TCK-100042 @ tck 100042 (1.00)"}},
      {"isbn 978-0-09-161669-4", {"books.isbn=978-0-09-161669-4 @ 978 0 09 161669 4 (1.00)"}},
      // Written again, the id is the same hit: found once, where it is first written.
      {"TCK-100042 and 9780078508530, then TCK-100042 and TCK-100042 again",
       {"tickets.ticket_number=TCK-100042 @ tck 100042 (1.00)",
        "books.isbn=9780078508530 @ 9780078508530 (1.00)",
        "loans.isbn=9780078508530 @ 9780078508530 (1.00)"}},
      // A typo, another written form, a part: nothing.
      {"is TCK-100044 still open?", {}},
      {"who borrowed 9780078508531", {}},
      {"isbn 9780091616694", {}},
      {"ticket 100042", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ids_in(catalog, c.text), c.hits) << c.text;
}

TEST(IdentifierSpans, TheCallsFiltersSelectTheColumns) {
  const Catalog catalog = library();
  const std::string_view text = "loan of 9780078508530";
  CatalogResolveOptions table;
  table.table = "loans";
  EXPECT_EQ(ids_in(catalog, text, table),
            std::vector<std::string>{"loans.isbn=9780078508530 @ 9780078508530 (1.00)"});
  CatalogResolveOptions field;
  field.field = "ISBN";  // by its key, in every table that has it
  EXPECT_EQ(ids_in(catalog, text, field).size(), 2U);
  CatalogResolveOptions other_type;
  other_type.semantic_type = ST::EntityName;
  EXPECT_TRUE(ids_in(catalog, text, other_type).empty());
  CatalogResolveOptions identifiers;
  identifiers.semantic_type = ST::Identifier;
  EXPECT_EQ(ids_in(catalog, text, identifiers).size(), 2U);
  CatalogResolveOptions other_table;
  other_table.table = "tickets";
  EXPECT_TRUE(ids_in(catalog, text, other_table).empty());
}

TEST(IdentifierSpans, TheSearchReturnsTheIdAsAWordForWordHitBesideTheOtherValues) {
  const Catalog catalog = library();
  const std::vector<CatalogCandidate> hits =
      testing::search_anywhere(catalog, "Faithful copy 9780078508530 is open");
  const std::vector<std::string> all = described(hits);
  ASSERT_GE(all.size(), 4U);
  // The two ISBN hits, sure, lead the two values named word for word, which are ordinary words
  // whose case says nothing here (a capital opening the sentence, small letters).
  EXPECT_EQ(all[0], "books.isbn=9780078508530 @ 9780078508530 (1.00)");
  EXPECT_EQ(all[1], "loans.isbn=9780078508530 @ 9780078508530 (1.00)");
  EXPECT_NE(std::ranges::find(all, "books.title=Faithful @ faithful (0.75)"), all.end());
  EXPECT_NE(std::ranges::find(all, "tickets.status=Open @ open (0.75)"), all.end());
  EXPECT_EQ(hits[0].semantic_type, ST::Identifier);
  EXPECT_EQ(hits[0].sampled_value_count, 1U);
}

TEST(IdentifierSpans, AnIdIsFoundInTheFormsPeopleWriteItIn) {
  const Catalog catalog =
      testing::assembled_catalog(testing::indexed_catalog({testing::table_profile(
          "documents",
          {id_field("documents", "doc_id", {"B.1998.12", "7.204.33", "ISO9001", "IEC 62304"})})}));
  struct Case {
    std::string_view text;
    std::vector<std::string> hits;
  };
  const std::vector<Case> cases = {
      {"filed under B.1998.12 in May", {"documents.doc_id=B.1998.12 @ b 1998 12 (1.00)"}},
      {"filed under B1998.12", {"documents.doc_id=B.1998.12 @ b1998 12 (1.00)"}},
      {"what does 7.204.33 say?", {"documents.doc_id=7.204.33 @ 7 204 33 (1.00)"}},
      {"are we ISO 9001 certified", {"documents.doc_id=ISO9001 @ iso 9001 (1.00)"}},
      {"an iso-9001 audit", {"documents.doc_id=ISO9001 @ iso 9001 (1.00)"}},
      {"IEC62304 and ISO9001",
       {"documents.doc_id=IEC 62304 @ iec62304 (1.00)",
        "documents.doc_id=ISO9001 @ iso9001 (1.00)"}},
      // Typos stay unfound.
      {"are we ISO 9002 certified", {}},
      {"filed under B.1998.21", {}},
      {"what does 7.204.3 say?", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ids_in(catalog, c.text), c.hits) << c.text;
  // Written in more words than any stored form holds, the id is still looked up over them.
  const Catalog one_word = testing::assembled_catalog(testing::indexed_catalog(
      {testing::table_profile("documents", {id_field("documents", "doc_id", {"ISO9001"})})}));
  EXPECT_EQ(ids_in(one_word, "are we ISO 9001 certified"),
            std::vector<std::string>{"documents.doc_id=ISO9001 @ iso 9001 (1.00)"});
}

// The joined form reads two words as one id; it is no reading of words that name no value where
// they stand (a function word, a number written as a quantity, a year a date filter names), nor
// of a word that says what kind of number follows (a month, a time zone, a unit, a currency), nor
// of the pieces of one path. And an id the text negates goes, as a name does, with every other hit
// on its words.
TEST(IdentifierSpans, AnIdIsReadByTheRulesOfTheWordsThatWriteIt) {
  const std::vector<std::string> ids{"IN2015",  "TOP10",   "OVER70",   "TK100007", "TK100008",
                                     "ISO9001", "WARD 70", "SEP2025",  "PST1130",  "KG250",
                                     "K2500",   "EUR750",  "ORDERS42", "NOT31337", "JUNE 2022"};
  const std::vector<std::string> desks{"TK", "HD"};
  std::vector<FieldResolverRecord> resolvers;
  resolvers.push_back(testing::resolver_record("tickets", "desk", desks));
  const Catalog catalog = testing::assembled_catalog(testing::indexed_catalog(
      {testing::table_profile("tickets",
                              {id_field("tickets", "ticket_id", ids),
                               testing::typed_field("tickets", "desk", desks, ST::Code)})},
      std::move(resolvers)));
  struct Case {
    std::string_view text;
    std::vector<std::string> ids;
  };
  const Case cases[] = {
      // Joined over a silent word: a date filter, a quantity, a function word.
      {"tickets released in 2015", {}},
      {"top 10 tickets", {}},
      {"patients over 70", {}},
      // Written whole, or joined over words that name something, the id is found.
      {"is IN2015 closed", {"IN2015 @ in2015"}},
      {"what about TOP10", {"TOP10 @ top10"}},
      {"are we ISO 9001 certified", {"ISO9001 @ iso 9001"}},
      {"ticket TK 100007", {"TK100007 @ tk 100007"}},
      // Stored in two words, it is written as stored.
      {"patients in ward 70", {"WARD 70 @ ward 70"}},
      {"the june 2022 audit", {"JUNE 2022 @ june 2022"}},
      // Joined over a month, a time zone, a unit, a currency, in any case, or the negative
      // particle.
      {"delivered in sep 2025", {}},
      {"call at PST 1130", {}},
      {"a sack of kg 250", {}},
      {"an EUR 750 deposit", {}},
      {"not 31337", {}},
      // Written whole, the id is found; a letter alone is as often a code's own.
      {"SEP2025 batch", {"SEP2025 @ sep2025"}},
      {"is NOT31337 closed", {"NOT31337 @ not31337"}},
      {"model k 2500", {"K2500 @ k 2500"}},
      // The pieces of one path are no id; a word after the path, or words apart, may be one.
      {"POST /v1/orders/42 failed", {}},
      {"orders 42 failed", {"ORDERS42 @ orders 42"}},
      {"see /docs/iso 9001", {"ISO9001 @ iso 9001"}},
      // Negated, within its clause, before it or after it.
      {"fake TK100007", {}},
      {"no such ticket as TK100007", {}},
      {"TK100007 is not a real ticket", {}},
      {"TK100007 doesn't exist", {}},
      // Negated elsewhere, or in another clause, it stands.
      {"fake invoices for TK100007", {"TK100007 @ tk100007"}},
      {"TK100008 is fake, TK100007 is real", {"TK100007 @ tk100007"}},
      {"TK100007", {"TK100007 @ tk100007"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found;
    for (const CatalogCandidate& hit : testing::search_anywhere(catalog, c.text))
      if (hit.field == "ticket_id") found.push_back(hit.value() + " @ " + hit.matched_text);
    EXPECT_EQ(found, c.ids) << c.text;
  }
  // The words of a negated id name nothing else: 'tk' is no desk there, where alone it is one.
  for (const CatalogCandidate& hit : testing::search_anywhere(catalog, "TK 100007 is fake"))
    ADD_FAILURE() << hit.value() << " @ " << hit.matched_text;
  EXPECT_FALSE(testing::search_anywhere(catalog, "TK 100008 is fake, TK is real").empty());
}

TEST(IdentifierSpans, AShortIdIsFoundInTheCatalogAsBuiltAndAsReloadedFromItsSnapshot) {
  // One or two ids whose folds differ from their values and are short: the lookup holds them in
  // a block of their own, whatever moves the catalog makes while it is assembled.
  for (const std::vector<std::string>& ids :
       {std::vector<std::string>{"TCK-387"}, std::vector<std::string>{"TCK-387", "TCK-388"}}) {
    const auto stored = [&] {
      return testing::indexed_catalog(
          {testing::table_profile("tickets", {id_field("tickets", "ticket_number", ids)})});
    };
    auto bytes = encode_catalog_snapshot(stored());
    ASSERT_TRUE(bytes) << bytes.error().message();
    auto reloaded = decode_catalog_snapshot(*bytes);
    ASSERT_TRUE(reloaded) << reloaded.error().message();
    const Catalog built = testing::assembled_catalog(stored());
    const Catalog loaded = testing::assembled_catalog(std::move(*reloaded));
    for (const Catalog* catalog : {&built, &loaded})
      EXPECT_EQ(described(testing::search_anywhere(*catalog, "where is TCK-387")),
                std::vector<std::string>{"tickets.ticket_number=TCK-387 @ tck 387 (1.00)"})
          << ids.size() << (catalog == &built ? " built" : " reloaded");
  }
}

}  // namespace
}  // namespace korrimel::catalog
