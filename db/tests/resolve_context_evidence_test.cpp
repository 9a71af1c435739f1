/*
 * Tests how context and query text raise a catalog field's score: match_preferred_target and
 * match_context_values are checked on a shop schema, and match_query_role_cues on standalone table
 * and field names. Fixed cases pin exact boosts, flags and cue lists. Two randomized tests, seeded
 * so each run repeats, compare the library functions with literal_context_values and literal_cues,
 * which restate the scoring rules step by step. The fixture builds one SchemaRecognizer from the
 * shop tables and the join paths from it, and each ContextEvidence test uses them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/identifier.h"
#include "korrimel/core/unicode.h"
#include "resolve/context_evidence.h"
#include "resolve/query_words.h"
#include "resolve_evidence_fixture.h"
#include "runtime/runtime_catalog.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;

class ContextEvidence : public ::testing::Test {
 protected:
  // Members are built in declaration order, so recognizer_ exists before joins_ is constructed
  // from it; swapping the two declarations below would break that.
  ContextEvidence()
      : recognizer_(*catalog_schema_from_tables(testing::indexed_catalog(testing::shop_tables()))),
        joins_(recognizer_) {}

  SchemaRecognizer recognizer_;
  CatalogJoinPaths joins_;
};

// One expectation for match_preferred_target; hops and the join path length go together.
struct PreferredCase {
  std::string_view name;
  ResolveContext context;
  double boost;
  bool table_match, join_match, field_match, type_match;
  std::optional<std::uint64_t> hops;
};

// Trace: a matching field alone gives 12, the table alone gives 4, and both give 20; with both, a
// matching type adds 0.75. A named field that differs cancels the table's 4. Without the table, a
// join gives 2.0, 1.25 or 0.75 for one, two or three hops, and again 0 if the named field differs.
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
    // One edge of text per hop, and no path when there are no hops.
    EXPECT_EQ(e.join_path.size(), c.hops.value_or(0)) << c.name;
  }
  const PreferredTargetEvidence two =
      match_preferred_target({{}, "order items", {}, {}}, joins_, field);
  // Edges run from the context table toward the field's table.
  EXPECT_EQ(two.join_path, (std::vector<std::string>{"order_items.order_id -> orders.id",
                                                     "orders.customer_id -> customers.id"}));
}

TEST_F(ContextEvidence, ContextValuesCountAndCap) {
  const FieldKeys field("customers", "customer_name", ST::EntityName);
  // No context values give the default evidence: count 0 and boost 0.
  EXPECT_EQ(match_context_values({}, joins_, field, "acme"), ContextValueEvidence{});

  const ContextValue same_table{"customers", {}, {}, {}};
  const ContextValueEvidence five = match_context_values(
      {same_table, same_table, same_table, same_table, same_table}, joins_, field, "acme");
  EXPECT_EQ(five.count, 5u);
  EXPECT_EQ(five.table_matches, 5u);
  // Five same-table matches give 1.25 + 0.25 * min(5 - 1, 3) = 2.0; the cap is already reached at
  // four.
  EXPECT_DOUBLE_EQ(five.boost, 2.0);

  const ContextValue joined{"orders", {}, {}, {}};
  const ContextValueEvidence twice = match_context_values({joined, joined}, joins_, field, "acme");
  EXPECT_EQ(twice.table_join_matches, 2u);
  // Each one-hop join adds 0.65, so two give 1.3, and the shared edge is listed once.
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
  // Terms: 0.4 for the two-hop join from order items, 0.75 + 0.15 * 1 for two field matches, 0.25
  // + 0.05 * 1 for two type matches, and a flat 0.15 for any exact value match.
  EXPECT_DOUBLE_EQ(mixed.boost, 0.4 + (0.75 + 0.15) + (0.25 + 0.05) + 0.15);
  // Two distinct edges: order_items to orders, and orders to customers.
  EXPECT_EQ(mixed.join_paths.size(), 2u);
}

// The context-value evidence as the behaviour is defined: one pass over the values, the join
// boosts added as they are met, then the count terms in their order.
ContextValueEvidence literal_context_values(const std::vector<ContextValue>& values,
                                            const CatalogJoinPaths& joins, std::string_view table,
                                            std::string_view field, ST type,
                                            std::string_view value) {
  ContextValueEvidence out;
  // Empty values leave count at 0 and skip every term.
  if (values.empty()) return out;
  const std::string t = core::normalize_identifier(table), f = core::normalize_identifier(field),
                    v = core::fold(value);
  out.count = values.size();
  for (const ContextValue& c : values) {
    // An exact table key match counts alone; joins are looked up only for other tables.
    if (c.table_key && *c.table_key == t) {
      ++out.table_matches;
    } else if (c.table_key) {
      const std::vector<std::string> path = joins.join_path_text(*c.table_key, table);
      if (!path.empty()) {
        ++out.table_join_matches;
        // Join boost by path length: 0.65 for one edge, 0.4 for two, 0.25 for three or more.
        out.boost += path.size() == 1 ? 0.65 : path.size() == 2 ? 0.4 : 0.25;
        // Each edge is kept once, in the order it is first met across all values.
        for (const std::string& edge : path)
          if (std::find(out.join_paths.begin(), out.join_paths.end(), edge) == out.join_paths.end())
            out.join_paths.push_back(edge);
      }
    }
    if (c.field_key && *c.field_key == f) ++out.field_matches;
    if (c.semantic_type && *c.semantic_type == type) ++out.semantic_type_matches;
    if (c.value && *c.value == v) ++out.exact_value_matches;
  }
  auto capped = [](std::uint64_t n) {
    // capped(n) is min(n - 1, 3) and is called only with n > 0, so n - 1 cannot wrap. One match
    // adds nothing beyond the base term, and four or more add three steps.
    return static_cast<double>(std::min<std::uint64_t>(n - 1, 3));
  };
  if (out.table_matches > 0) out.boost += 1.25 + 0.25 * capped(out.table_matches);
  if (out.field_matches > 0) out.boost += 0.75 + 0.15 * capped(out.field_matches);
  if (out.semantic_type_matches > 0) out.boost += 0.25 + 0.05 * capped(out.semantic_type_matches);
  // Exact value matches add 0.15 once, whatever their count.
  if (out.exact_value_matches > 0) out.boost += 0.15;
  return out;
}

// 500 rounds from seed 107 build 0 to 9 random context values each. Every schema field is then
// checked under two types with a random candidate value, and ASSERT stops at the first mismatch.
TEST_F(ContextEvidence, ContextValuesMatchTheRulesAskedOneByOne) {
  std::mt19937 random(107);
  const std::optional<std::string> tables[] = {
      std::nullopt, "customers", "orders", "order items", "products", "suppliers", "warehouses"};
  const std::optional<std::string> fields[] = {std::nullopt, "customer name", "status", "sku",
                                               "region"};
  const std::optional<ST> types[] = {std::nullopt, ST::EntityName, ST::Category, ST::Code,
                                     ST::Location};
  const std::optional<std::string> values[] = {std::nullopt, "acme", "widget", "open"};
  const std::string_view candidate_values[] = {"Acme", "Widget", "OPEN", "Dock 9"};
  // Returns a reference to a uniformly chosen array element.
  auto pick = [&](auto& items) -> const auto& {
    return items[std::uniform_int_distribution<std::size_t>(0, std::size(items) - 1)(random)];
  };
  const SchemaRecognizer& schema = recognizer_;
  for (int round = 0; round < 500; ++round) {
    std::vector<ContextValue> context(std::uniform_int_distribution<int>(0, 9)(random));
    // Aggregate order is table, field, value, type, as in the mixed case above.
    for (ContextValue& c : context) c = {pick(tables), pick(fields), pick(values), pick(types)};
    for (const SchemaTable& table : schema.tables())
      for (const SchemaField& field : table.fields)
        for (ST type : {ST::EntityName, ST::Category}) {
          const std::string_view value = pick(candidate_values);
          // The library call gets the value already folded, while the literal folds it itself.
          ASSERT_EQ(match_context_values(context, joins_, FieldKeys(table.name, field.name, type),
                                         core::fold(value)),
                    literal_context_values(context, joins_, table.name, field.name, type, value))
              << round << " " << table.name << "." << field.name;
        }
  }
}

struct CueCase {
  std::string_view text;
  std::string_view table, field;
  ST type;
  double boost;
  std::vector<std::string> cues;
};

// Trace: for customers.customer_name, "customer" or "name" is a type word (0.6), "customer" is
// also a role cue (1.05), and the table and field are both mentioned (0.35 and 1.0). For
// stocks.symbol as Code, "ticker" gives 0.8 and the code word gives 0.4; as EntityName, only the
// -0.2 mismatch is left.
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

// The query cues as the behaviour is defined, from the raw text.
QueryContextEvidence literal_cues(std::string_view text, std::string_view table,
                                  std::string_view field, ST type) {
  QueryContextEvidence out;
  // Empty folded text gives default evidence with no cues.
  const std::string q = core::fold(text);
  if (q.empty()) return out;
  const std::string f = core::normalize_identifier(field), t = core::normalize_identifier(table);
  const std::vector<std::string_view> words = core::split_white_space(q);
  out.table_match = mentions_name(q, t);
  out.field_match = mentions_name(q, f);
  struct Group {
    std::vector<std::string_view> cues, roles;
    double value;
  };
  const Group groups[] = {
      {{"opponent", "opponents", "against", "versus", "vs"}, {"opponent", "opp"}, 1.25},
      {{"home", "host", "hosting"}, {"home", "host"}, 1.15},
      {{"away", "road", "visitor", "visiting"}, {"away", "road", "visitor"}, 1.15},
      {{"venue", "arena", "stadium", "facility", "site"}, {}, 1.1},
      {{"vendor", "supplier", "seller", "merchant"}, {}, 1.05},
      {{"customer", "client", "buyer", "account"}, {}, 1.05},
      {{"issuer", "security", "securities", "holding", "holdings"}, {}, 1.05},
      {{"assignee", "owner", "rep", "representative"}, {}, 1.05},
  };
  double role = 0.0;
  for (std::size_t g = 0; g < std::size(groups); ++g) {
    // Groups without their own role words look for their cue words in the names.
    const std::vector<std::string_view>& roles =
        groups[g].roles.empty() ? groups[g].cues : groups[g].roles;
    bool cue = false;
    for (std::string_view w : words) cue = cue || word_matches_list(w, groups[g].cues);
    // A group counts only when a query word is one of its cues and the field or table key holds
    // one of its roles; role ends as the largest value among such groups.
    if (cue && any_word_matches(f, t, roles))
      role = g == 0 ? groups[g].value : std::max(role, groups[g].value);
  }
  out.role_match = role > 0.0;
  std::vector<std::string_view> type_words;
  double type_boost = 0.0, code = 0.0;
  if (type == ST::EntityName) {
    type_words = {"name", "company", "vendor",    "customer", "account", "product",
                  "team", "player",  "fund",      "facility", "venue",   "offering",
                  "item", "service", "procedure", "module",   "package", "plan"};
    type_boost = 0.6;
  } else if (type == ST::Location) {
    type_words = {"location", "loc",    "geo",      "country", "nation",    "city",
                  "town",     "state",  "province", "region",  "territory", "county",
                  "district", "market", "locale",   "address"};
    type_boost = 0.65;
  } else if (type == ST::Category) {
    type_words = {"category", "type", "status", "sector", "industry"};
    type_boost = 0.5;
  } else if (type == ST::Code) {
    type_words = {"code", "ticker", "symbol", "sku", "abbr", "abbrev", "iso"};
    type_boost = 0.8;
  }
  double type_term = 0.0;
  // Only the first type word found counts, and the boost is flat per type, not per word.
  for (std::string_view w : type_words)
    if (std::find(words.begin(), words.end(), w) != words.end()) {
      out.semantic_type_match = true;
      type_term = type_boost;
      break;
    }
  // The code-word check reads the raw text. It adds 0.4 for Code, takes 0.2 off EntityName,
  // Location and Category, and leaves other types such as Boolean at 0.
  if (mentions_code_word(text))
    code = type == ST::Code                                                         ? 0.4
           : type == ST::EntityName || type == ST::Location || type == ST::Category ? -0.2
                                                                                    : 0.0;
  // Terms are added in one fixed grouping, since floating-point addition is not associative and
  // the results are compared with ASSERT_EQ rather than within a tolerance.
  out.boost = (type_term + role) + code;
  if (out.table_match) out.boost = out.boost + 0.35;
  if (out.field_match) out.boost = out.boost + 1.0;
  // Cue names are listed in this fixed order, which is the order the cases above expect.
  const std::pair<bool, std::string_view> cues[] = {
      {out.table_match, "table_name"}, {out.field_match, "field_name"},
      {out.role_match, "field_role"},  {out.semantic_type_match, "semantic_type"},
      {code > 0.0, "code_context"},    {code < 0.0, "code_context_mismatch"}};
  for (const auto& [present, cue] : cues)
    if (present) out.cues.emplace_back(cue);
  return out;
}

// 3000 rounds from seed 1071 build texts of 0 to 5 words, each followed by a space, mixing case,
// plurals, punctuation and a non-ASCII word.
TEST(QueryRoleCues, MatchTheRulesAskedOneByOne) {
  std::mt19937 random(1071);
  const std::string_view words[] = {
      "rovers",  "Versus",   "vs",    "home",   "hosts",  "road",      "arena", "suppliers",
      "clients", "holding",  "owner", "ticker", "SKU",    "code",      "city",  "type",
      "name",    "customer", "games", "-",      "Ünited", "opponents", "team"};
  const std::pair<std::string_view, std::string_view> fields[] = {
      {"games", "opponent_team"},     {"games", "home_team"},
      {"vendors", "label"},           {"stocks", "symbol"},
      {"customers", "customer_name"}, {"places", "town"},
      {"Road Trips", "visitor"},      {"t", "f"}};
  const ST types[] = {ST::EntityName, ST::Location, ST::Category, ST::Code, ST::Boolean};
  auto pick = [&](auto& items) -> const auto& {
    return items[std::uniform_int_distribution<std::size_t>(0, std::size(items) - 1)(random)];
  };
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (int i = std::uniform_int_distribution<int>(0, 5)(random); i > 0; --i)
      text += std::string(pick(words)) + " ";
    const auto& [table, field] = pick(fields);
    const ST type = pick(types);
    // The first argument differs from text, so matching the literal, which reads only text, checks
    // that cues come from the second argument.
    const CallText call("span", text);
    ASSERT_EQ(match_query_role_cues(call, FieldKeys(table, field, type)),
              literal_cues(text, table, field, type))
        << round << ": " << text << " | " << field;
  }
}

TEST(ContextWords, IgnoredWords) {
  EXPECT_TRUE(is_ignored_query_word("unknown"));
  EXPECT_FALSE(is_ignored_query_word("fake"));
}

}  // namespace
}  // namespace korrimel::catalog
