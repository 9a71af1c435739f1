// Foreign-key join paths between catalog tables. Each foreign key is an edge walked in both
// directions; a join path is a shortest list of edges from one table to another that visits no
// table twice, ties broken by the order of the adjacency lists (neighbour key, then edge).
//
// Tables are compared by their join key: the name in full Unicode lowercase with its white-space
// runs collapsed, so 'Order_Items' and 'order_items' are one table but 'order items' is another.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/core/parallel/fork_safe_mutex.h"
#include "korrimel/core/parallel/thread_annotations.h"
#include "runtime/schema_recognizer.h"

namespace korrimel::catalog {

// One foreign key: table.column refers to referenced_table.referenced_column. Ordered member by
// member, bytewise.
struct ForeignKeyEdge {
  std::string table;
  std::string column;
  std::string referenced_table;
  std::string referenced_column;

  friend bool operator==(const ForeignKeyEdge&, const ForeignKeyEdge&) = default;
  friend std::strong_ordering operator<=>(const ForeignKeyEdge&, const ForeignKeyEdge&) = default;
};

// From the start table toward the goal table; each edge keeps its own direction.
using JoinPath = std::vector<ForeignKeyEdge>;

// The name lowercased (full mapping, final sigma included), split on white space, rejoined with
// single spaces.
std::string join_table_key(std::string_view table_name);

// One edge per schema field with a foreign-key reference, tables and fields in stored order, then
// sorted and without repeats.
std::vector<ForeignKeyEdge> foreign_key_edges(const SchemaRecognizer& recognizer);

// The adjacency of a catalog's foreign keys, built once; answers path questions between stored
// table names. The first path of each (start, goal) pair is remembered, so the object is shared
// by reference and may be read from several threads (the memo takes a lock).
class JoinGraph {
 public:
  explicit JoinGraph(std::vector<ForeignKeyEdge> edges);
  JoinGraph(const JoinGraph&) = delete;
  JoinGraph& operator=(const JoinGraph&) = delete;

  // Up to `wanted` shortest paths, in path order; empty when wanted is 0, when either key is
  // empty, when both tables share a key, or when no path exists.
  std::vector<JoinPath> find_paths(std::string_view start_table, std::string_view goal_table,
                                   std::uint64_t wanted) const;

  // The first of find_paths(start, goal, 1), remembered per pair.
  std::optional<JoinPath> first_path(std::string_view start_table,
                                     std::string_view goal_table) const
      KORRIMEL_EXCLUDES(memo_mutex_);

  // The edge texts of first_path; empty when there is none.
  std::vector<std::string> first_path_text(std::string_view start_table,
                                           std::string_view goal_table) const;

 private:
  struct Entry {
    std::uint32_t neighbour;  // key id
    std::uint32_t edge;       // index into edges_
  };
  std::optional<std::uint32_t> key_id(std::string_view key) const;
  // Edge counts of the shortest walks from every key to the goal; unreachable keys get the max.
  std::vector<std::uint32_t> distances_to(std::uint32_t goal) const;

  std::vector<ForeignKeyEdge> edges_;
  std::map<std::string, std::uint32_t, std::less<>> key_ids_;
  std::vector<std::vector<Entry>> adjacency_;  // per key id, in search order

  mutable core::ForkSafeMutex memo_mutex_;
  mutable std::map<std::pair<std::uint32_t, std::uint32_t>, std::optional<JoinPath>> memo_
      KORRIMEL_GUARDED_BY(memo_mutex_);
};

// The join paths of one catalog object between tables named as callers write them: both names go
// through the recognizer's table-name resolution, then the graph of its foreign keys, built once.
// Borrows the recognizer, which must outlive it; read-only afterwards, shareable between threads.
class CatalogJoinPaths {
 public:
  explicit CatalogJoinPaths(const SchemaRecognizer& recognizer);

  // Up to `wanted` paths; empty when either name denotes no table.
  std::vector<JoinPath> join_paths_between(std::string_view start, std::string_view goal,
                                           std::uint64_t wanted) const;
  std::optional<JoinPath> first_join_path(std::string_view start, std::string_view goal) const;
  // One "{}.{} -> {}.{}" text per edge of the first path; its length is the number of hops.
  std::vector<std::string> join_path_text(std::string_view start, std::string_view goal) const;

 private:
  const SchemaRecognizer& recognizer_;
  JoinGraph graph_;
};

}  // namespace korrimel::catalog
