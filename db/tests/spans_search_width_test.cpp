#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/catalog/spans/span_search.h"
#include "resolve/call_text.h"
#include "resolve/catalog_resolve_text.h"
#include "resolve_evidence_fixture.h"
#include "span_search_fixture.h"
#include "spans/span_evidence.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;
using Candidates = std::vector<CatalogCandidate>;

// Thirty customers who share the last name Smith, their cities, and towns one of which only
// starts like a city: one word of a text names many values at once, more than ten.
class SpanSearchWidth : public ::testing::Test {
 protected:
  static Catalog make_catalog() {
    using testing::typed_field;
    std::vector<std::string> names;
    for (const char* first :
         {"Adam", "Bella", "Carl", "Dana", "Emil", "Fay", "Gus",   "Hana", "Ivan", "Jill",
          "Karl", "Lena",  "Milo", "Nina", "Otto", "Pia", "Quinn", "Rosa", "Sven", "Tina",
          "Umar", "Vera",  "Walt", "Xena", "Yuri", "Zoe", "Abel",  "Bea",  "Cyd",  "Dot"})
      names.push_back(std::string(first) + " Smith");
    const std::vector<std::string> cities{"Springfield", "Riverton", "Smithville", "Lakeside"};
    const std::vector<std::string> towns{"Smithfield", "Smyrna", "Riverton", "Lakeside"};
    std::vector<TableProfile> tables{
        testing::table_profile("customers",
                               {typed_field("customers", "name", names, ST::EntityName),
                                typed_field("customers", "city", cities, ST::Location)}),
        testing::table_profile("towns", {typed_field("towns", "town", towns, ST::Location)}),
    };
    std::vector<FieldResolverRecord> resolvers;
    resolvers.push_back(testing::resolver_record("customers", "name", names));
    resolvers.push_back(testing::resolver_record("customers", "city", cities));
    resolvers.push_back(testing::resolver_record("towns", "town", towns));
    return testing::assembled_catalog(
        testing::indexed_catalog(std::move(tables), std::move(resolvers)));
  }

  SpanSearchWidth() : catalog_(make_catalog()) {}

  Candidates search(std::string_view text, std::uint64_t top_n) {
    SpanSearchOptions options;
    options.resolve.top_n = top_n;
    auto found = testing::search_by_rules(catalog_, text, options);
    EXPECT_TRUE(found) << found.error().message();
    return found ? std::move(*found) : Candidates{};
  }

  Catalog catalog_;
};

TEST_F(SpanSearchWidth, TheFirstHitsNeverDependOnTopNAtAnyWidth) {
  // Texts whose spans find more values than ten: a top_n above ten once widened the search, so
  // that its first hits differed from those of a smaller top_n. Every top_n now returns the
  // first hits of the widest call, scores and all.
  for (const std::string_view text : {"smith", "smith customers in smithville",
                                      "smith in riverton or lakeside", "Smith and Smyrna"}) {
    const Candidates wide = search(text, 200);
    ASSERT_GT(wide.size(), 10u) << text;
    EXPECT_LE(wide.size(), 50u) << text;
    for (const std::uint64_t top_n : {1, 2, 3, 5, 8, 9, 10, 11, 12, 15, 20, 30, 50}) {
      const Candidates narrow = search(text, top_n);
      ASSERT_EQ(narrow.size(), std::min<std::size_t>(top_n, wide.size())) << text << " " << top_n;
      for (std::size_t i = 0; i < narrow.size(); ++i) {
        const CatalogCandidate& a = narrow[i];
        const CatalogCandidate& b = wide[i];
        EXPECT_EQ(std::tie(a.table, a.field, a.matched_text),
                  std::tie(b.table, b.field, b.matched_text))
            << text << " top_n " << top_n << " hit " << i;
        EXPECT_EQ(a.value(), b.value()) << text << " top_n " << top_n << " hit " << i;
        EXPECT_EQ(a.ranking_score, b.ranking_score) << text << " top_n " << top_n << " hit " << i;
        EXPECT_EQ(a.scored.confidence, b.scored.confidence) << text << " top_n " << top_n;
      }
    }
  }
}

TEST_F(SpanSearchWidth, AWordThatNamesManyValuesReturnsThemAllToAWideCall) {
  // 'smith' alone: every value its own resolution finds that the search returns (its evidence and
  // confidence allow it), however many more than ten.
  CatalogResolveOptions options;
  options.top_n = 50;
  options.penalties = Penalties::Skip;
  const auto resolved = catalog_resolve(catalog_, CallText("smith", "smith"), options, {});
  ASSERT_TRUE(resolved) << resolved.error().message();
  Candidates returned = *resolved;
  read_evidence(returned);
  drop_unreturned(returned);
  std::set<std::string> expected;
  for (const CatalogCandidate& c : returned) expected.insert(c.value());
  ASSERT_GT(expected.size(), 10u);
  std::set<std::string> found;
  for (const CatalogCandidate& c : search("smith", 50)) found.insert(c.value());
  EXPECT_EQ(found, expected);
  // A narrow call gets the first of them.
  EXPECT_EQ(search("smith", 3).size(), 3u);
}

}  // namespace
}  // namespace korrimel::catalog
