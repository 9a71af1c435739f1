/*
 * Tests join-path resolution: table-key folding, foreign-key edges taken from a SchemaRecognizer,
 * name lookup in CatalogJoinPaths, and shortest-path search with tie-breaks in JoinGraph.
 * literal_join_paths is a reference search: a plain breadth-first walk over simple paths with no
 * pruning. The random-graph test requires JoinGraph::find_paths and first_path to return exactly
 * its results for every start, goal and count. The helpers fk, schema_field and schema_table build
 * the inputs; fk's default column "id" matches the "-> table.id" text in the expected paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "korrimel/core/normalize/identifier.h"
#include "resolve/join_paths.h"

namespace korrimel::catalog {
namespace {

ForeignKeyEdge fk(std::string table, std::string column, std::string ref_table,
                  std::string ref_column = "id") {
  return {std::move(table), std::move(column), std::move(ref_table), std::move(ref_column)};
}

// The plain breadth-first search over simple paths, step by step as the behaviour is defined,
// without reachability or distance pruning.
std::vector<JoinPath> literal_join_paths(std::string_view start, std::string_view goal,
                                         const std::vector<ForeignKeyEdge>& edges,
                                         std::uint64_t wanted) {
  // A zero count, a blank key, or a start equal to the goal after folding gives no path, so a
  // table is never joined to itself.
  if (wanted == 0) return {};
  const std::string s = join_table_key(start), g = join_table_key(goal);
  if (s.empty() || g.empty() || s == g) return {};
  // Each edge is stored under both of its ends, so a path can cross a key in either direction. An
  // edge whose two ends fold to the same key, such as "x" to "X", is dropped.
  std::map<std::string, std::vector<std::pair<std::string, ForeignKeyEdge>>> adjacency;
  for (const ForeignKeyEdge& e : edges) {
    const std::string a = join_table_key(e.table), b = join_table_key(e.referenced_table);
    if (a.empty() || b.empty() || a == b) continue;
    adjacency[a].push_back({b, e});
    adjacency[b].push_back({a, e});
  }
  // Sorting each neighbour list by neighbour key and then by edge fixes the order of expansion,
  // and that order decides every tie. Removing repeats makes a duplicated key count once.
  for (auto& [key, list] : adjacency) {
    std::stable_sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }
  // Each state carries its own visited set. A path never repeats a table, but different paths may
  // pass through the same table, so the number of states can grow exponentially with graph size.
  struct State {
    std::string key;
    JoinPath path;
    std::set<std::string> visited;
  };
  std::deque<State> queue{{s, {}, {s}}};
  std::vector<JoinPath> results;
  // Once any path reaches the goal, best holds its length, and nothing at or beyond that length is
  // expanded again.
  bool found = false;
  std::size_t best = 0;
  auto sort_unique = [&] {
    std::stable_sort(results.begin(), results.end());
    results.erase(std::unique(results.begin(), results.end()), results.end());
  };
  while (!queue.empty()) {
    State state = queue.front();
    queue.pop_front();
    // States leave the queue in order of non-decreasing length, so a popped state already at best
    // can only lead to longer paths.
    if (found && state.path.size() >= best) continue;
    auto it = adjacency.find(state.key);
    if (it == adjacency.end()) continue;
    for (const auto& [n, edge] : it->second) {
      if (state.visited.contains(n)) continue;
      JoinPath p = state.path;
      p.push_back(edge);
      const std::size_t k = p.size();
      // A hit longer than best is dropped and a shorter hit resets the list. Only paths of the
      // shortest length are ever returned.
      if (n == g) {
        if (found && k > best) continue;
        if (found && k < best) results.clear();
        if (!found || k < best) best = k;
        results.push_back(p);
        if (results.size() >= 2) sort_unique();
        found = true;
        // The search stops as soon as it holds `wanted` goal paths. With wanted 1, it returns the
        // first hit in expansion order.
        if (results.size() >= wanted) {
          results.resize(static_cast<std::size_t>(wanted));
          return results;
        }
      } else if (!(found && k >= best)) {
        State next{n, p, state.visited};
        next.visited.insert(n);
        queue.push_back(std::move(next));
      }
    }
  }
  // The queue ran out before `wanted` paths were found, so every shortest path found is returned,
  // sorted and without repeats.
  sort_unique();
  if (results.size() > wanted) results.resize(static_cast<std::size_t>(wanted));
  return results;
}

// Only case and white space change: underscores stay, runs of spaces and tabs become one space,
// the ends are trimmed, and a string of only white space gives the empty key. Σ lowers to σ, not
// to ς.
TEST(JoinTableKey, LowercasesAndCollapsesOnly) {
  EXPECT_EQ(join_table_key("Order_Items"), "order_items");
  EXPECT_EQ(join_table_key("  Order \t Items "), "order items");
  EXPECT_EQ(join_table_key("ΟΔΟΣ"), "οδος");  // final sigma
  EXPECT_EQ(join_table_key("Café"), "café");
  EXPECT_EQ(join_table_key(" \n"), "");
}

SchemaField schema_field(std::string name,
                         std::optional<std::pair<std::string, std::string>> key = std::nullopt) {
  SchemaField field;
  field.name = std::move(name);
  field.foreign_key = std::move(key);
  return field;
}

// normalized_name is computed before name is moved from; the reverse order would normalize an
// emptied string.
SchemaTable schema_table(std::string name, std::vector<SchemaField> fields) {
  SchemaTable table;
  table.normalized_name = core::normalize_identifier(name);
  table.name = std::move(name);
  table.fields = std::move(fields);
  return table;
}

// The field "note" has no key and gives no edge. The repeated customer_id key gives one edge, and
// billing_id sorts ahead of customer_id.
TEST(ForeignKeyEdges, FromTheSchemaSortedWithoutRepeats) {
  const SchemaRecognizer recognizer({schema_table(
      "orders", {schema_field("note"), schema_field("customer_id", {{"customers", "id"}}),
                 schema_field("billing_id", {{"customers", "id"}}),
                 schema_field("customer_id", {{"customers", "id"}})})});
  EXPECT_EQ(foreign_key_edges(recognizer),
            (std::vector<ForeignKeyEdge>{fk("orders", "billing_id", "customers"),
                                         fk("orders", "customer_id", "customers")}));
}

TEST(CatalogJoinPaths, ResolvesNamesThroughTheRecognizer) {
  // 'Customers' references the table by another letter case; 'vendors' is not in the catalog
  // but links the two tables that reference it.
  const SchemaRecognizer recognizer(
      {schema_table("Order Detail", {schema_field("order_id", {{"orders", "id"}}),
                                     schema_field("vendor_id", {{"vendors", "id"}})}),
       schema_table("orders", {schema_field("customer_id", {{"Customers", "id"}})}),
       schema_table("customers", {schema_field("id")}),
       schema_table("parts", {schema_field("vendor_id", {{"vendors", "id"}})})});
  // "ORDER" resolves to "Order Detail". The path text keeps names as they are spelled in the
  // schema, including "Customers" as written in the key. "vendors" cannot be an endpoint because
  // it is not a catalog table, but it still links "parts" and "Order Detail" in the middle of a
  // path.
  const CatalogJoinPaths joins(recognizer);
  EXPECT_EQ(joins.join_path_text("ORDER", "customers"),
            (std::vector<std::string>{"Order Detail.order_id -> orders.id",
                                      "orders.customer_id -> Customers.id"}));
  EXPECT_EQ(joins.join_path_text("parts", "order detail"),
            (std::vector<std::string>{"parts.vendor_id -> vendors.id",
                                      "Order Detail.vendor_id -> vendors.id"}));
  EXPECT_TRUE(joins.join_path_text("vendors", "parts").empty());  // not a catalog table
  EXPECT_TRUE(joins.join_path_text("orders", "ORDERS").empty());
  // Only one table is found between orders and customers here, because this schema has a single
  // key between them.
  EXPECT_EQ(joins.join_paths_between("orders", "customers", 3).size(), 1u);
  EXPECT_EQ(joins.first_join_path("customers", "orders")->size(), 1u);
}

TEST(JoinGraph, ShortestPathsAndTieBreaks) {
  const JoinGraph graph({fk("orders", "customer_id", "customers"),
                         fk("orders", "billing_id", "customers"),
                         fk("order_items", "order_id", "orders"), fk("a", "b1", "b1"),
                         fk("a", "b2", "b2"), fk("b2", "c", "c"), fk("b1", "c", "c"),
                         fk("employees", "manager_id", "Employees"), fk("x", "self", "X")});
  // Two keys to one table: the edge that sorts first, in either direction.
  EXPECT_EQ(graph.first_path_text("orders", "customers"),
            (std::vector<std::string>{"orders.billing_id -> customers.id"}));
  // Walking the key backwards still prints it in its stored direction, from the referencing column
  // to the referenced id.
  EXPECT_EQ(graph.first_path_text("CUSTOMERS", "orders"),
            (std::vector<std::string>{"orders.billing_id -> customers.id"}));
  EXPECT_EQ(graph.first_path_text("order_items", "customers"),
            (std::vector<std::string>{"order_items.order_id -> orders.id",
                                      "orders.billing_id -> customers.id"}));
  // Equal routes: the first hop whose key sorts first.
  EXPECT_EQ(graph.first_path_text("a", "c"),
            (std::vector<std::string>{"a.b1 -> b1.id", "b1.c -> c.id"}));
  // a reaches c in two hops through either b1 or b2; both routes have the same length, so both are
  // returned.
  EXPECT_EQ(graph.find_paths("a", "c", 5).size(), 2u);
  // Self-references, same keys, unknown tables, zero wanted.
  EXPECT_TRUE(graph.first_path_text("employees", "Employees").empty());
  EXPECT_TRUE(graph.first_path_text("x", "X").empty());
  EXPECT_TRUE(graph.first_path_text("orders", "nowhere").empty());
  // orders and a are in separate components, so there is no path between them.
  EXPECT_TRUE(graph.first_path_text("orders", "a").empty());
  EXPECT_TRUE(graph.find_paths("orders", "customers", 0).empty());
  // Both keys are one-hop paths between orders and customers, so asking for three returns two.
  EXPECT_EQ(graph.find_paths("orders", "customers", 3).size(), 2u);
}

// The one-hop key wins over the two-hop route through b, even though b_id sorts before c_id.
TEST(JoinGraph, DirectKeyBeatsLongerRoute) {
  const JoinGraph graph({fk("a", "c_id", "c"), fk("a", "b_id", "b"), fk("b", "c_id", "c")});
  EXPECT_EQ(graph.first_path_text("a", "c"), (std::vector<std::string>{"a.c_id -> c.id"}));
}

// The forty tables t0 to t39 form a complete graph with 1560 keys. An unpruned simple-path search
// from t0 toward the unconnected lonely/island pair would explore a factorial number of paths.
// Here the graph must return nothing for those goals, and one path for t0 to t1.
TEST(JoinGraph, DenseGraphWithoutPathAnswersAtOnce) {
  std::vector<ForeignKeyEdge> edges;
  for (int i = 0; i < 40; ++i)
    for (int j = 0; j < 40; ++j)
      if (i != j)
        edges.push_back(
            fk("t" + std::to_string(i), "c" + std::to_string(j), "t" + std::to_string(j)));
  edges.push_back(fk("lonely", "x", "island"));
  const JoinGraph graph(edges);
  EXPECT_TRUE(graph.find_paths("t0", "island", 1).empty());
  EXPECT_TRUE(graph.first_path_text("t0", "lonely").empty());
  EXPECT_EQ(graph.find_paths("t0", "t1", 1).size(), 1u);
}

TEST(JoinGraph, MatchesTheLiteralSearchOnRandomGraphs) {
  // The fixed seed 22 makes every round reproducible. "A" and "a" fold to the same key, so edges
  // between them are self-references and the pair counts as a start equal to its goal. Edges may
  // repeat, and the referenced column is either "id" or "key".
  std::mt19937 random(22);
  const std::vector<std::string> names{"A", "a", "b", "c", "d", "e", "f", "g", "h", "orders"};
  for (int round = 0; round < 300; ++round) {
    std::vector<ForeignKeyEdge> edges;
    const int count = std::uniform_int_distribution<int>(0, 14)(random);
    std::uniform_int_distribution<std::size_t> pick(0, names.size() - 1);
    for (int i = 0; i < count; ++i)
      edges.push_back(fk(names[pick(random)], "c" + std::to_string(pick(random) % 3),
                         names[pick(random)], pick(random) % 2 ? "id" : "key"));
    const JoinGraph graph(edges);
    for (const std::string& start : names)
      for (const std::string& goal : names) {
        // Counts 1, 2 and 4 exercise the early stop at the requested count as well as the full run
        // to an empty queue.
        for (std::uint64_t wanted : {1u, 2u, 4u})
          ASSERT_EQ(graph.find_paths(start, goal, wanted),
                    literal_join_paths(start, goal, edges, wanted))
              << round << " " << start << " -> " << goal << " x" << wanted;
        const std::vector<JoinPath> one = literal_join_paths(start, goal, edges, 1);
        const auto first = graph.first_path(start, goal);
        // first_path must exist exactly when the reference finds a path, and it must equal the
        // reference's first path.
        ASSERT_EQ(first.has_value(), !one.empty()) << round << " " << start << " -> " << goal;
        if (first) {
          ASSERT_EQ(*first, one.front()) << round << " " << start << " -> " << goal;
        }
      }
  }
}

}  // namespace
}  // namespace korrimel::catalog
