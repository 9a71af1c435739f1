#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korrimel/catalog/resolve/context_evidence.h"
#include "korrimel/catalog/runtime/runtime_catalog.h"
#include "resolve_evidence_fixture.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;

class ContextEvidence : public ::testing::Test {
 protected:
  ContextEvidence()
      : recognizer_(*catalog_schema_from_tables(testing::indexed_catalog(testing::shop_tables()))),
        joins_(recognizer_) {}

  SchemaRecognizer recognizer_;
  CatalogJoinPaths joins_;
};

struct PreferredCase {
  std::string_view name;
  ResolveContext context;
  double boost;
  bool table_match, join_match, field_match, type_match;
  std::optional<std::uint64_t> hops;
};

TEST_F(ContextEvidence, PreferredTargetBoostsByCase) {
  const FieldKeys field("customers", "customer_name", ST::EntityName);
  const PreferredCase cases[] = {
      {"nothing", {}, 0.0, false, false, false, false, std::nullopt},
      {"field alone", {{}, {}, "customer name", {}}, 12.0, false, false, true, false, {}},
      {"table alone", {{}, "customers", {}, {}}, 4.0, true, false, false, false, {}},
      {"table and other field",
       {{}, "customers", "region", {}},
       0.0,
       true,
       false,
       false,
       false,
       {}},
      {"table and field",
       {{}, "customers", "customer name", {}},
       20.0,
       true,
       false,
       true,
       false,
       {}},
      {"table, field and type",
       {{}, "customers", "customer name", ST::EntityName},
       20.75,
       true,
       false,
       true,
       true,
       {}},
      {"one hop", {{}, "orders", {}, {}}, 2.0, false, true, false, false, 1},
      {"two hops", {{}, "order items", {}, {}}, 1.25, false, true, false, false, 2},
      {"three hops", {{}, "products", {}, {}}, 0.75, false, true, false, false, 3},
      {"join with other field",
       {{}, "order items", "status", {}},
       0.0,
       false,
       true,
       false,
       false,
       2},
      {"no path", {{}, "warehouses", {}, ST::Location}, 0.0, false, false, false, false, {}},
  };
  for (const PreferredCase& c : cases) {
    const PreferredTargetEvidence e = match_preferred_target(c.context, joins_, field);
    EXPECT_DOUBLE_EQ(e.boost, c.boost) << c.name;
    EXPECT_EQ(e.table_match, c.table_match) << c.name;
    EXPECT_EQ(e.join_match, c.join_match) << c.name;
    EXPECT_EQ(e.field_match, c.field_match) << c.name;
    EXPECT_EQ(e.semantic_type_match, c.type_match) << c.name;
    EXPECT_EQ(e.join_hops, c.hops) << c.name;
    EXPECT_EQ(e.join_path.size(), c.hops.value_or(0)) << c.name;
  }
  const PreferredTargetEvidence two =
      match_preferred_target({{}, "order items", {}, {}}, joins_, field);
  EXPECT_EQ(two.join_path, (std::vector<std::string>{"order_items.order_id -> orders.id",
                                                     "orders.customer_id -> customers.id"}));
}

TEST_F(ContextEvidence, ContextValuesCountAndCap) {
  const FieldKeys field("customers", "customer_name", ST::EntityName);
  EXPECT_EQ(match_context_values({}, joins_, field, "acme"), ContextValueEvidence{});

  const ContextValue same_table{"customers", {}, {}, {}};
  const ContextValueEvidence five = match_context_values(
      {same_table, same_table, same_table, same_table, same_table}, joins_, field, "acme");
  EXPECT_EQ(five.count, 5u);
  EXPECT_EQ(five.table_matches, 5u);
  EXPECT_DOUBLE_EQ(five.boost, 2.0);

  const ContextValue joined{"orders", {}, {}, {}};
  const ContextValueEvidence twice = match_context_values({joined, joined}, joins_, field, "acme");
  EXPECT_EQ(twice.table_join_matches, 2u);
  EXPECT_DOUBLE_EQ(twice.boost, 1.3);
  EXPECT_EQ(twice.join_paths, (std::vector<std::string>{"orders.customer_id -> customers.id"}));

  const ContextValueEvidence mixed =
      match_context_values({{"order items", "customer name", "acme", ST::EntityName},
                            {{}, "customer name", "globex", ST::EntityName},
                            {"warehouses", {}, "acme", ST::Code}},
                           joins_, field, "acme");
  EXPECT_EQ(mixed.table_join_matches, 1u);  // warehouses has no path
  EXPECT_EQ(mixed.field_matches, 2u);
  EXPECT_EQ(mixed.semantic_type_matches, 2u);
  EXPECT_EQ(mixed.exact_value_matches, 2u);
  EXPECT_DOUBLE_EQ(mixed.boost, 0.4 + (0.75 + 0.15) + (0.25 + 0.05) + 0.15);
  EXPECT_EQ(mixed.join_paths.size(), 2u);
}

struct CueCase {
  std::string_view text;
  std::string_view table, field;
  ST type;
  double boost;
  std::vector<std::string> cues;
};

TEST_F(ContextEvidence, QueryRoleCues) {
  const CueCase cases[] = {
      {"rovers versus united", "games", "opponent_team", ST::EntityName, 1.25, {"field_role"}},
      {"rovers vs united", "games", "opponent_team", ST::EntityName, 1.25, {"field_role"}},
      {"rovers at home", "games", "home_team", ST::EntityName, 1.15, {"field_role"}},
      // A role word in the table name serves too; plural forms match.
      {"our suppliers", "vendors", "label", ST::Category, 1.05, {"field_role"}},
      {"ticker and a stock code",
       "stocks",
       "symbol",
       ST::Code,
       1.2,
       {"semantic_type", "code_context"}},
      {"ticker and a stock code",
       "stocks",
       "symbol",
       ST::EntityName,
       -0.2,
       {"code_context_mismatch"}},
      {"acme customers customer name",
       "customers",
       "customer_name",
       ST::EntityName,
       0.6 + 1.05 + 0.35 + 1.0,
       {"table_name", "field_name", "field_role", "semantic_type"}},
      {"which city", "places", "town", ST::Location, 0.65, {"semantic_type"}},
      {"-- !!", "customers", "customer_name", ST::EntityName, 0.0, {}},
  };
  for (const CueCase& c : cases) {
    const CallText text(c.text, c.text);
    const QueryContextEvidence e = match_query_role_cues(text, FieldKeys(c.table, c.field, c.type));
    EXPECT_NEAR(e.boost, c.boost, 1e-12) << c.text << " / " << c.field;
    EXPECT_EQ(e.cues, c.cues) << c.text << " / " << c.field;
  }
}

TEST(ContextWords, GenericNounsAndIgnoredWords) {
  EXPECT_TRUE(is_generic_schema_noun("type"));
  EXPECT_TRUE(is_generic_schema_noun("organization"));
  EXPECT_FALSE(is_generic_schema_noun("types"));
  EXPECT_TRUE(is_ignored_query_word("unknown"));
  EXPECT_FALSE(is_ignored_query_word("fake"));
}

}  // namespace
}  // namespace korrimel::catalog
