// BkTree: finds every stored text within a Levenshtein distance (over Unicode scalar values) of
// a query. Node k is the k-th inserted text and carries value id k, so the tree also hands out the
// value ids of a pipeline. The texts are kept apart from the nodes, in a list by node position
// that the indexes numbering the same texts share. Filled while its owner is built, read-only
// afterwards; any number of searches may then run on one tree at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "index/term_texts.h"
#include "korrimel/core/hash.h"
#include "storage/mapped_allocator.h"
#include "storage/open_index.h"

namespace korrimel::core {

// One child edge: the edit distance from the parent's term, and the child's position.
struct BkTreeChild {
  std::uint32_t distance;
  std::uint32_t child;

  friend bool operator==(const BkTreeChild&, const BkTreeChild&) = default;
};

// A node: its value id, and where its children lie in the tree's child array (see BkTree).
struct BkTreeNode {
  std::uint32_t value_id = 0;
  std::uint32_t first_child = 0;
  std::uint32_t child_count = 0;
};

// Search aid derived from a node, never stored: its term's scalar count (as the distance counts
// them), whether the term is plain ASCII, the largest key among its children (0 without
// children) and the low half of the term's hash_bytes. A search reads these instead of the
// node for the many nodes it can rule out; 16 bytes keep a large vocabulary's shapes in cache.
struct BkTermShape {
  std::uint32_t length = 0;
  std::uint32_t max_child_key = 0;
  std::uint32_t hash = 0;
  bool ascii = false;

  friend bool operator==(const BkTermShape&, const BkTermShape&) = default;
};

// Build-time shortcut of a tree: the hash of a text -> the last node of that text's key-0 chain.
// Flat arrays (an OpenIndex over the filed pairs) rather than a node-based map, so that dropping
// it after a build frees two blocks instead of leaving a small hole per text all over the heap.
class BkChainTails {
 public:
  // The node filed under `hash`, or nullptr.
  std::uint32_t* find(std::uint64_t hash);
  // Files `node` under `hash`, replacing a node filed before unless `keep_first`.
  void set(std::uint64_t hash, std::uint32_t node, bool keep_first = false);
  void clear() { *this = BkChainTails(); }
  // Room for `count` texts without growing: filling it then allocates nothing.
  void reserve(std::size_t count);
  bool empty() const { return tails_.empty(); }
  // The heap bytes of the shortcut, each block counted by `block` (request -> allocated bytes).
  template <typename Block>
  std::uint64_t heap_bytes(Block block) const {
    return index_.heap_bytes(block) +
           (tails_.empty() ? 0 : mapped_block_bytes(sizeof(Tail) * tails_.capacity(), block));
  }

 private:
  struct Tail {
    std::uint64_t hash = 0;
    std::uint32_t node = 0;
  };
  std::uint64_t hash_of(std::size_t number) const { return tails_[number].hash; }

  OpenIndex index_;
  MappedVector<Tail> tails_;  // in the order their hashes were first filed
};

// The children of all nodes share one array, a node's own side by side in insertion order (its
// stretch). While the tree is filled a stretch has room for a power of two of them; a full one
// moves to the end of the array with twice the room, so that filling allocates a few large
// blocks rather than one per node. bk_tree_pack lays the stretches end to end in node order, the
// form a built or read tree keeps; a link added to a packed tree opens it again first.
struct BkTree {
  std::vector<BkTreeNode> nodes;
  std::vector<BkTreeChild> children;
  // Whether `children` holds the stretches end to end with no room between them.
  bool children_packed = false;
  // The text of each node, by position: as many as there are nodes.
  TermTexts terms;
  // One shape per node, kept by bk_tree_insert. Code that fills or edits `nodes` itself (the
  // snapshot reader) calls bk_tree_rebuild_derived afterwards; until then a search that sees
  // fewer shapes than nodes works without them and finds the same pairs, only more slowly.
  std::vector<BkTermShape> shapes;
  // Build-time shortcut, never stored: hash of a text -> last node of that text's key-0 chain.
  // A miss (or a hash that belongs to another text) falls back to the walk from the root, which
  // reaches the same place, so the tree is identical either way.
  BkChainTails chain_tails;

  std::size_t size() const { return nodes.size(); }
  bool empty() const { return nodes.empty(); }
  // The children of node `position`, in the order they were linked.
  std::span<const BkTreeChild> children_of(std::size_t position) const {
    const BkTreeNode& node = nodes[position];
    return {children.data() + node.first_child, node.child_count};
  }
  // The child of node `position` under `distance`, or nullptr.
  const BkTreeChild* child_at(std::size_t position, std::uint32_t distance) const;

  // Same value ids, children (in order) and texts; the layout of `children` and the derived
  // parts do not count.
  friend bool operator==(const BkTree& a, const BkTree& b);
};

// Sizes the tree for `count` nodes whose texts take `text_bytes` bytes in all, so that inserting
// them grows no list (unless their children spread unusually wide). A build that fills the tree on
// a worker calls it on the calling thread first: the blocks then come from that thread's heap, and
// packing later frees nothing the worker allocated, which the allocator could not give back.
void bk_tree_reserve(BkTree& tree, std::size_t count, std::size_t text_bytes);

// Records `child` under `distance` of node `parent`, replacing a child with the same key (the
// snapshot reader lets a later entry win); a new key comes after the node's other children.
void bk_tree_link(BkTree& tree, std::size_t parent, std::uint32_t distance, std::uint32_t child);

// Lays the children out end to end in node order and cuts the spare room; answers stay the same.
void bk_tree_pack(BkTree& tree);

// Appends one node holding `text` and returns its id (the node count before the call).
std::uint32_t bk_tree_insert(BkTree& tree, std::string_view text);

// Recomputes the derived search aids (`shapes`) from `nodes`, after the node list was replaced.
void bk_tree_rebuild_derived(BkTree& tree);

// Whether node `id` holds exactly `text`; `text_hash` is hash_bytes(text). With shapes, most
// other texts are told apart without reading the node's term.
bool bk_tree_term_is(const BkTree& tree, std::uint32_t id, std::string_view text,
                     std::uint64_t text_hash);

// Every node within `limit` of `query`, as (value id, distance) pairs, each id once; the order
// carries no meaning. A child position past the node count, or not after its parent's, can only
// come from a damaged snapshot: that link is not followed. Never throws but for lack of memory.
std::vector<std::pair<std::uint32_t, std::uint32_t>> bk_tree_find(const BkTree& tree,
                                                                  std::string_view query,
                                                                  std::uint32_t limit);

}  // namespace korrimel::core
