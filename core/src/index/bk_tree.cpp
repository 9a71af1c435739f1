#include "index/bk_tree.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

#include "korrimel/core/similarity/levenshtein.h"
#include "korrimel/core/unicode.h"
#include "similarity/details/scalars.h"

namespace korrimel::core {
namespace {

// Inserts only ever link a node to a later one, below the node count. A node list from a damaged
// snapshot may break either rule; following such a link would read outside the list or loop
// forever, so the call stops instead.
void check_child(std::uint64_t child, std::uint64_t parent, std::size_t count) {
  if (child >= count) {
    throw std::logic_error("bk-tree child position " + std::to_string(child) +
                           " is not below the node count " + std::to_string(count));
  }
  if (child <= parent) {
    throw std::logic_error("bk-tree child position " + std::to_string(child) +
                           " does not come after its parent position " + std::to_string(parent));
  }
}

BkTermShape shape_of(std::string_view term, std::uint64_t hash,
                     std::span<const BkTreeChild> children) {
  BkTermShape shape;
  shape.length = static_cast<std::uint32_t>(detail::decoded_length(term));
  shape.ascii = is_ascii(term);
  shape.hash = static_cast<std::uint32_t>(hash);
  for (const BkTreeChild& entry : children) {
    shape.max_child_key = std::max(shape.max_child_key, entry.distance);
  }
  return shape;
}

// The slots bk_tree_reserve sets aside per node for the open stretches. With rooms doubling from
// one, the n - 1 children of a tree, their rooms and the stretches they left behind fill at most
// about 4n slots; company names fill 2.1n from 20 thousand to a million values.
constexpr std::size_t ROOM_PER_NODE = 3;

// The room of a stretch of `count` children while the tree is open.
std::size_t room_for(std::size_t count) { return count == 0 ? 0 : std::bit_ceil(count); }

// Lays every stretch of `tree` out anew in node order, each with room for `room(child count)`.
template <typename Room>
void lay_out(BkTree& tree, Room room) {
  std::size_t total = 0;
  for (const BkTreeNode& node : tree.nodes) total += room(node.child_count);
  if (total > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("bk-tree children");
  std::vector<BkTreeChild> laid;
  laid.reserve(total);
  for (BkTreeNode& node : tree.nodes) {
    const auto first = static_cast<std::uint32_t>(laid.size());
    const auto stretch = tree.children.begin() + node.first_child;
    laid.insert(laid.end(), stretch, stretch + node.child_count);
    laid.resize(first + room(node.child_count));
    node.first_child = first;
  }
  tree.children = std::move(laid);
}

// Appends `edge` to the stretch of `parent`, which holds no child under its key.
void append_child(BkTree& tree, std::size_t parent, BkTreeChild edge) {
  if (tree.children_packed) {
    lay_out(tree, room_for);
    tree.children_packed = false;
  }
  BkTreeNode& node = tree.nodes[parent];
  std::vector<BkTreeChild>& slots = tree.children;
  const std::uint32_t size = node.child_count;
  // A stretch is full when its size reaches its room, a power of two.
  if (size == 0 || std::has_single_bit(size)) {
    const std::size_t end = std::size_t(node.first_child) + size;
    const bool last = size != 0 && end == slots.size();
    const std::size_t first = last ? node.first_child : slots.size();
    const std::size_t room = size == 0 ? 1 : 2 * std::size_t(size);
    if (first + room > std::numeric_limits<std::uint32_t>::max()) {
      throw std::length_error("bk-tree children");
    }
    slots.resize(first + room);
    if (!last) {
      std::copy_n(slots.begin() + node.first_child, size, slots.begin() + std::ptrdiff_t(first));
      node.first_child = static_cast<std::uint32_t>(first);
    }
  }
  slots[std::size_t(node.first_child) + size] = edge;
  ++node.child_count;
}

}  // namespace

void BkChainTails::reserve(std::size_t count) {
  tails_.reserve(count);
  index_.reserve(count, tails_.size(), [this](std::size_t number) { return hash_of(number); });
}

std::uint32_t* BkChainTails::find(std::uint64_t hash) {
  const std::size_t number = index_.find(
      hash, tails_.size(), [&](std::size_t filed) { return tails_[filed].hash == hash; });
  return number == tails_.size() ? nullptr : &tails_[number].node;
}

void BkChainTails::set(std::uint64_t hash, std::uint32_t node, bool keep_first) {
  if (std::uint32_t* filed = find(hash)) {
    if (!keep_first) *filed = node;
    return;
  }
  index_.insert(static_cast<std::uint32_t>(tails_.size()), hash,
                [this](std::size_t number) { return hash_of(number); });
  tails_.push_back({hash, node});
}

void bk_tree_rebuild_derived(BkTree& tree) {
  tree.shapes.clear();
  tree.shapes.reserve(tree.nodes.size());
  for (std::size_t position = 0; position < tree.nodes.size(); ++position) {
    const std::string_view term = tree.terms[position];
    tree.shapes.push_back(shape_of(term, hash_bytes(term), tree.children_of(position)));
  }
}

bool bk_tree_term_is(const BkTree& tree, std::uint32_t id, std::string_view text,
                     std::uint64_t text_hash) {
  if (tree.shapes.size() == tree.nodes.size() &&
      tree.shapes[id].hash != static_cast<std::uint32_t>(text_hash)) {
    return false;
  }
  return tree.terms[id] == text;
}

const BkTreeChild* BkTree::child_at(std::size_t position, std::uint32_t distance) const {
  for (const BkTreeChild& entry : children_of(position)) {
    if (entry.distance == distance) return &entry;
  }
  return nullptr;
}

bool operator==(const BkTree& a, const BkTree& b) {
  if (a.nodes.size() != b.nodes.size() || a.terms != b.terms) return false;
  for (std::size_t position = 0; position < a.nodes.size(); ++position) {
    if (a.nodes[position].value_id != b.nodes[position].value_id) return false;
    if (!std::ranges::equal(a.children_of(position), b.children_of(position))) return false;
  }
  return true;
}

void bk_tree_reserve(BkTree& tree, std::size_t count, std::size_t text_bytes) {
  tree.nodes.reserve(count);
  tree.terms.reserve(count, text_bytes);
  tree.shapes.reserve(count);
  tree.children.reserve(count * ROOM_PER_NODE);
  tree.chain_tails.reserve(count);
}

void bk_tree_link(BkTree& tree, std::size_t parent, std::uint32_t distance, std::uint32_t child) {
  if (const BkTreeChild* entry = tree.child_at(parent, distance)) {
    tree.children[std::size_t(entry - tree.children.data())].child = child;
    return;
  }
  append_child(tree, parent, {distance, child});
}

void bk_tree_pack(BkTree& tree) {
  if (!tree.children_packed || tree.children.capacity() != tree.children.size()) {
    lay_out(tree, [](std::size_t count) { return count; });
    tree.children_packed = true;
  }
}

std::uint32_t bk_tree_insert(BkTree& tree, std::string_view text) {
  const auto id = static_cast<std::uint32_t>(tree.nodes.size());
  const std::uint64_t key = hash_bytes(text);
  // Shapes are appended only to a list that covers every node, so a tree whose nodes were filled
  // by hand never looks covered.
  auto append = [&](std::string_view term) {
    if (tree.shapes.size() == tree.nodes.size()) tree.shapes.push_back(shape_of(term, key, {}));
    tree.nodes.push_back({.value_id = id});
    tree.terms.push_back(term);
  };
  // Records the new node under the edge key `edge` of `parent`.
  auto link = [&](std::size_t parent, std::uint32_t edge) {
    append_child(tree, parent, {edge, id});
    if (tree.shapes.size() == tree.nodes.size()) {
      std::uint32_t& max_key = tree.shapes[parent].max_child_key;
      max_key = std::max(max_key, edge);
    }
  };
  if (tree.nodes.empty()) {
    append(text);
    tree.chain_tails.set(key, id);
    return id;
  }

  // A repeated text hangs under key 0 at the end of its chain: jump there directly.
  if (std::uint32_t* tail_id = tree.chain_tails.find(key)) {
    if (tree.terms[*tail_id] == text && tree.child_at(*tail_id, 0) == nullptr) {
      link(*tail_id, 0);
      *tail_id = id;
      append(text);
      return id;
    }
  }

  const CachedLevenshtein distance(text);
  std::size_t current = 0;
  std::uint32_t d = 0;
  for (;;) {
    // The walk goes on to one of the children, known once the distance is: start loading where
    // their texts are held while it runs.
    for (const BkTreeChild& entry : tree.children_of(current)) {
      if (entry.child < tree.nodes.size()) {
        __builtin_prefetch(tree.terms.arena().ends().data() + entry.child);
        __builtin_prefetch(&tree.nodes[entry.child]);
      }
    }
    d = static_cast<std::uint32_t>(distance.distance(tree.terms[current]));
    const BkTreeChild* next = tree.child_at(current, d);
    if (next == nullptr) {
      link(current, d);
      break;
    }
    check_child(next->child, current, tree.nodes.size());
    current = static_cast<std::size_t>(next->child);
  }
  append(text);
  // A walk that ended a chain of this very text makes the new node its tail.
  tree.chain_tails.set(key, id, d != 0);
  return id;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> bk_tree_find(const BkTree& tree,
                                                                  std::string_view query,
                                                                  std::uint32_t limit) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
  const TextArena& terms = tree.terms.arena();
  // A tree is built with one text per node; one filled by hand with fewer is searched as far as
  // its texts go.
  const std::size_t count = std::min(tree.nodes.size(), terms.size());
  if (count == 0) return found;
  const CachedLevenshtein distance(query);
  const std::uint64_t k = limit;
  const bool shaped = tree.shapes.size() == count;
  const std::uint64_t query_length = distance.query_length();
  const BkTreeChild* children = tree.children.data();
  std::vector<std::uint64_t> stack{0};
  while (!stack.empty()) {
    const std::uint64_t position = stack.back();
    stack.pop_back();
    const BkTreeNode& node = tree.nodes[position];
    std::uint64_t d;
    if (shaped) {
      // The distance matters only up to `reach`: beyond it the node is no hit and every child
      // key lies below d - k. Past it the computation may stop early, and a length gap past it
      // rules the node out before its term is read.
      const BkTermShape shape = tree.shapes[position];
      const std::uint64_t reach = std::uint64_t(shape.max_child_key) + k;
      const std::uint64_t gap =
          shape.length > query_length ? shape.length - query_length : query_length - shape.length;
      if (gap > reach) continue;
      // Read below unless the distance rules the node out: load it while the distance runs.
      if (node.child_count != 0) __builtin_prefetch(children + node.first_child);
      d = distance.distance_within(terms[position], shape.length, shape.ascii, reach);
      if (d > reach) continue;
    } else {
      d = distance.distance(terms[position]);
    }
    if (d <= k) found.emplace_back(node.value_id, static_cast<std::uint32_t>(d));
    const std::uint64_t low = d > k ? d - k : 0;
    const std::uint64_t high = d + k;  // 64-bit: no wrap-around for any 32-bit limit
    for (const BkTreeChild& entry : std::span(children + node.first_child, node.child_count)) {
      if (entry.distance < low || entry.distance > high) continue;
      // Inserts only link a node to a later one below the node count. A damaged snapshot may
      // break either rule; following such a link would read outside the list or loop forever.
      if (entry.child >= count || entry.child <= position) continue;
      // The walk jumps around the node list: start loading what the visit will read first.
      if (shaped) __builtin_prefetch(&tree.shapes[entry.child]);
      __builtin_prefetch(&tree.nodes[entry.child]);
      __builtin_prefetch(terms.ends().data() + entry.child);
      stack.push_back(entry.child);
    }
  }
  return found;
}

}  // namespace korrimel::core
