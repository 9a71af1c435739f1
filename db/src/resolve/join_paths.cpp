/*
 * Finds join paths between catalog tables along foreign-key edges. foreign_key_edges collects each
 * field's foreign key as a sorted, deduplicated edge list. JoinGraph gives each table key an id
 * and lists every edge under both of its tables, with each list in a fixed order. A query first
 * measures, by breadth-first search from the goal, how far each table is from it. It then either
 * lists shortest paths up to a count, or walks one shortest path greedily and memoizes it under a
 * fork-aware lock. CatalogJoinPaths resolves caller names to tables through the recognizer before
 * asking the graph.
 */
#include "resolve/join_paths.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

// Marks a table with no path to the goal; a distance is only increased from a reached table, so it
// never becomes this value by adding.
constexpr std::uint32_t UNREACHABLE = std::numeric_limits<std::uint32_t>::max();

}  // namespace

// Folds with diacritic stripping, punctuation-to-space and whitespace collapsing turned off, then
// rejoins the whitespace words with single spaces, dropping leading and trailing space. A blank
// name gives an empty key, which every query treats as no table.
std::string join_table_key(std::string_view table_name) {
  core::FoldOptions lowercase_only;
  lowercase_only.strip_diacritics = false;
  lowercase_only.punctuation_to_space = false;
  lowercase_only.collapse_whitespace = false;
  const std::string lowered = core::fold_text(lowercase_only, table_name);
  std::string key;
  core::for_each_white_space_word(lowered, [&](std::string_view word) {
    if (!key.empty()) key.push_back(' ');
    key.append(word);
  });
  return key;
}

// One edge for each field that has a foreign key, from the field's table and column to the
// referenced table and column. Sorting first puts equal edges side by side, which unique needs in
// order to drop them.
std::vector<ForeignKeyEdge> foreign_key_edges(const SchemaRecognizer& recognizer) {
  std::vector<ForeignKeyEdge> edges;
  for (const SchemaTable& table : recognizer.tables())
    for (const SchemaField& field : table.fields)
      if (field.foreign_key)
        edges.push_back(
            {table.name, field.name, field.foreign_key->first, field.foreign_key->second});
  std::stable_sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  return edges;
}

// Edges stay in edges_ and adjacency entries refer to them by index. An edge from a table to
// itself, or one whose table key is blank, is skipped and never appears in a path.
JoinGraph::JoinGraph(std::vector<ForeignKeyEdge> edges) : edges_(std::move(edges)) {
  std::vector<std::string> keys;  // by id
  // A key gets the next id the first time it is seen, and an adjacency list is opened with it, so
  // ids index both keys and adjacency_.
  auto intern = [&](std::string key) {
    auto [it, added] = key_ids_.try_emplace(key, static_cast<std::uint32_t>(keys.size()));
    if (added) {
      keys.push_back(std::move(key));
      adjacency_.emplace_back();
    }
    return it->second;
  };
  for (std::uint32_t e = 0; e < edges_.size(); ++e) {
    std::string a = join_table_key(edges_[e].table);
    std::string b = join_table_key(edges_[e].referenced_table);
    if (a.empty() || b.empty() || a == b) continue;
    const std::uint32_t ia = intern(std::move(a));
    const std::uint32_t ib = intern(std::move(b));
    // Each edge can be walked in either direction.
    adjacency_[ia].push_back({ib, e});
    adjacency_[ib].push_back({ia, e});
  }
  for (std::vector<Entry>& list : adjacency_) {
    // Ordering by neighbour key, then by edge, makes both searches visit neighbours in the same
    // order whatever order the edges came in.
    std::stable_sort(list.begin(), list.end(), [&](const Entry& x, const Entry& y) {
      if (x.neighbour != y.neighbour) return keys[x.neighbour] < keys[y.neighbour];
      return edges_[x.edge] < edges_[y.edge];
    });
    // Drops repeated entries that reach the same neighbour through equal edges.
    list.erase(std::unique(list.begin(), list.end(),
                           [&](const Entry& x, const Entry& y) {
                             return x.neighbour == y.neighbour && edges_[x.edge] == edges_[y.edge];
                           }),
               list.end());
  }
}

std::optional<std::uint32_t> JoinGraph::key_id(std::string_view key) const {
  const auto it = key_ids_.find(key);
  if (it == key_ids_.end()) return std::nullopt;
  return it->second;
}

// Breadth-first search from the goal gives each table the number of edges on a shortest path to
// it. For example, with edges A–B and B–C, the distances to C are A 2, B 1 and C 0.
std::vector<std::uint32_t> JoinGraph::distances_to(std::uint32_t goal) const {
  std::vector<std::uint32_t> distance(adjacency_.size(), UNREACHABLE);
  std::deque<std::uint32_t> queue{goal};
  distance[goal] = 0;
  while (!queue.empty()) {
    const std::uint32_t at = queue.front();
    queue.pop_front();
    for (const Entry& entry : adjacency_[at]) {
      if (distance[entry.neighbour] != UNREACHABLE) continue;
      distance[entry.neighbour] = distance[at] + 1;
      queue.push_back(entry.neighbour);
    }
  }
  return distance;
}

// Breadth first over paths that visit no table twice, as a plain search would walk them, but
// only along steps that still lie on some shortest path to the goal: every other state could
// never yield a result, and dropping it leaves the order of the others unchanged.
std::vector<JoinPath> JoinGraph::find_paths(std::string_view start_table,
                                            std::string_view goal_table,
                                            std::uint64_t wanted) const {
  // No path is returned for a zero count, a blank or identical pair of names, or a table that no
  // edge touches.
  if (wanted == 0) return {};
  const std::string start_key = join_table_key(start_table);
  const std::string goal_key = join_table_key(goal_table);
  if (start_key.empty() || goal_key.empty() || start_key == goal_key) return {};
  const auto start = key_id(start_key);
  const auto goal = key_id(goal_key);
  if (!start || !goal) return {};
  const std::vector<std::uint32_t> distance = distances_to(*goal);
  const std::uint32_t shortest = distance[*start];
  if (shortest == UNREACHABLE) return {};

  // Each state carries its own copies of its edges and its visited tables, so branches share
  // nothing.
  struct State {
    std::uint32_t at;
    std::vector<std::uint32_t> edges;
    std::vector<std::uint32_t> visited;
  };
  auto to_path = [&](const std::vector<std::uint32_t>& ids) {
    JoinPath path;
    path.reserve(ids.size());
    for (std::uint32_t id : ids) path.push_back(edges_[id]);
    return path;
  };
  // Found paths are sorted and deduplicated before being cut to `wanted`, so they come back in
  // JoinPath order, not in the order they were found.
  auto finish = [&](std::vector<JoinPath>& results) {
    std::stable_sort(results.begin(), results.end());
    results.erase(std::unique(results.begin(), results.end()), results.end());
    if (results.size() > wanted) results.resize(static_cast<std::size_t>(wanted));
    return results;
  };
  std::vector<JoinPath> results;
  std::deque<State> queue;
  queue.push_back({*start, {}, {*start}});
  while (!queue.empty()) {
    State state = std::move(queue.front());
    queue.pop_front();
    const std::size_t length = state.edges.size() + 1;
    for (const Entry& entry : adjacency_[state.at]) {
      // A step is kept only if the path can still end at the shortest length. For example, with
      // shortest 2, the first step (length 1) goes only to tables at distance 1, and the second
      // reaches the goal at distance 0.
      if (distance[entry.neighbour] == UNREACHABLE || length + distance[entry.neighbour] > shortest)
        continue;
      if (std::find(state.visited.begin(), state.visited.end(), entry.neighbour) !=
          state.visited.end())
        continue;
      std::vector<std::uint32_t> edges = state.edges;
      edges.push_back(entry.edge);
      // Reaching the goal ends a path; it is never extended past the goal.
      if (entry.neighbour == *goal) {
        results.push_back(to_path(edges));
        // The search stops as soon as `wanted` paths are found, so the ones returned are the first
        // in breadth-first order.
        if (results.size() >= wanted) return finish(results);
        continue;
      }
      std::vector<std::uint32_t> visited = state.visited;
      visited.push_back(entry.neighbour);
      queue.push_back({entry.neighbour, std::move(edges), std::move(visited)});
    }
  }
  return finish(results);
}

// The first path a breadth-first search meets is the shortest one whose adjacency positions are
// smallest step by step, so it is walked greedily along the distances to the goal.
std::optional<JoinPath> JoinGraph::first_path(std::string_view start_table,
                                              std::string_view goal_table) const {
  const std::string start_key = join_table_key(start_table);
  const std::string goal_key = join_table_key(goal_table);
  if (start_key.empty() || goal_key.empty() || start_key == goal_key) return std::nullopt;
  const auto start = key_id(start_key);
  const auto goal = key_id(goal_key);
  if (!start || !goal) return std::nullopt;
  const std::pair<std::uint32_t, std::uint32_t> pair{*start, *goal};
  {
    // The lock is held only for the lookup, so the search itself runs unlocked, and two threads
    // may compute the same pair.
    core::ForkSafeLock lock(memo_mutex_);
    // A parent's thread may have been adding a path when this process was forked from it.
    if (lock.taken_over()) core::abandon(memo_);
    if (auto it = memo_.find(pair); it != memo_.end()) return it->second;
  }
  std::optional<JoinPath> found;
  const std::vector<std::uint32_t> distance = distances_to(*goal);
  if (distance[*start] != UNREACHABLE) {
    found.emplace();
    // Each step takes the first neighbour in list order that is one closer to the goal. Such a
    // neighbour exists while the start is reachable, so the walk ends after distance[start] steps.
    for (std::uint32_t at = *start; at != *goal;) {
      for (const Entry& entry : adjacency_[at]) {
        if (distance[entry.neighbour] + 1 != distance[at]) continue;
        found->push_back(edges_[entry.edge]);
        at = entry.neighbour;
        break;
      }
    }
  }
  core::ForkSafeLock lock(memo_mutex_);
  if (lock.taken_over()) core::abandon(memo_);
  // If another thread stored this pair meanwhile, try_emplace keeps that result, and it is
  // returned instead of this one.
  return memo_.try_emplace(pair, std::move(found)).first->second;
}

namespace {

// "{table}.{column} -> {referenced_table}.{referenced_column}".
std::string join_edge_text(const ForeignKeyEdge& edge) {
  return edge.table + "." + edge.column + " -> " + edge.referenced_table + "." +
         edge.referenced_column;
}

}  // namespace

// Gives no texts when no path exists, including for blank or identical table names.
std::vector<std::string> JoinGraph::first_path_text(std::string_view start_table,
                                                    std::string_view goal_table) const {
  std::vector<std::string> texts;
  if (const auto path = first_path(start_table, goal_table))
    for (const ForeignKeyEdge& edge : *path) texts.push_back(join_edge_text(edge));
  return texts;
}

// The graph is built once here; table names are resolved through recognizer_ on every query.
CatalogJoinPaths::CatalogJoinPaths(const SchemaRecognizer& recognizer)
    : recognizer_(recognizer), graph_(foreign_key_edges(recognizer)) {}

std::vector<JoinPath> CatalogJoinPaths::join_paths_between(std::string_view start,
                                                           std::string_view goal,
                                                           std::uint64_t wanted) const {
  // A name the recognizer cannot resolve to a table gives no paths.
  const auto start_table = recognizer_.resolve_table_name(start);
  const auto goal_table = recognizer_.resolve_table_name(goal);
  if (!start_table || !goal_table) return {};
  return graph_.find_paths(*start_table, *goal_table, wanted);
}

std::optional<JoinPath> CatalogJoinPaths::first_join_path(std::string_view start,
                                                          std::string_view goal) const {
  const auto start_table = recognizer_.resolve_table_name(start);
  const auto goal_table = recognizer_.resolve_table_name(goal);
  if (!start_table || !goal_table) return std::nullopt;
  return graph_.first_path(*start_table, *goal_table);
}

std::vector<std::string> CatalogJoinPaths::join_path_text(std::string_view start,
                                                          std::string_view goal) const {
  const auto start_table = recognizer_.resolve_table_name(start);
  const auto goal_table = recognizer_.resolve_table_name(goal);
  if (!start_table || !goal_table) return {};
  return graph_.first_path_text(*start_table, *goal_table);
}

}  // namespace korrimel::catalog
