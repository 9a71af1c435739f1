#include "pipeline/compact.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "korrimel/core/pipeline/memory_estimate.h"
#include "korrimel/core/snapshot/pipeline_snapshot.h"
#include "pipeline/clone.h"
#include "pipeline/index_memory.h"
#include "pipeline_answers.h"

namespace korrimel::core {
namespace {

// Names every list, text and map that holds more room than its content needs: a heap text or a
// list whose capacity exceeds its size, a map with more buckets than the fewest that hold it.
class SpareRoom {
 public:
  std::set<std::string> found;

  template <typename T>
  void list(const std::vector<T>& l, const std::string& what) {
    if (l.capacity() > l.size()) found.insert(what + " (list)");
  }
  void texts(const TermTexts& l, const std::string& what) {
    const TextArena& arena = l.arena();
    // Bytes inside the string object have no heap room to give back.
    const std::size_t room = arena.bytes().capacity();
    if (room > 15 && room > arena.byte_count()) found.insert(what + " (bytes)");
    if (arena.ends().capacity() > arena.size()) found.insert(what + " (list)");
  }
  template <typename Map, typename Entry>
  void map(const Map& m, const std::string& what, Entry entry) {
    Map fitted = m;  // a copy keeps the bucket count
    fitted.rehash(0);
    if (fitted.bucket_count() != m.bucket_count()) found.insert(what + " (buckets)");
    for (const auto& [key, value] : m) entry(key, value);
  }
  static std::uint64_t room_of(std::uint64_t bytes) { return bytes; }
  void id_map(const TermIdMap& m, const std::string& what) {
    TermIdMap packed = m;  // a copy holds no spare room, a packed one no list per key
    packed.pack();
    if (m.heap_bytes(room_of) != packed.heap_bytes(room_of)) found.insert(what);
  }
  void bk_tree(const BkTree& tree, const std::string& what) {
    list(tree.nodes, what + " nodes");
    list(tree.shapes, what + " shapes");
    texts(tree.terms, what + " terms");
    list(tree.children, what + " children");
    std::size_t linked = 0;
    for (const BkTreeNode& node : tree.nodes) linked += node.child_count;
    if (linked != tree.children.size()) found.insert(what + " children (room between nodes)");
    if (!tree.chain_tails.empty()) found.insert(what + " build shortcut");
  }
  void trigram(const TrigramIndex& index, const std::string& what) {
    texts(index.terms, what + " terms");
    list(index.counts, what + " counts");
    map(index.postings, what + " postings",
        [&](ByteTrigram, const std::vector<std::uint32_t>& ids) { list(ids, what + " ids"); });
  }
  void initialism(const InitialismIndex& index, const std::string& what) {
    id_map(index.variants, what + " variants");
    texts(index.terms, what + " terms");
  }

  void pipeline(const PipelineState& p) {
    const CompositeIndex& x = p.index;
    bk_tree(x.bk_tree, "bk-tree");
    trigram(x.trigram, "trigram");
    id_map(x.phonetic.metaphone_primary, "metaphone primary");
    id_map(x.phonetic.metaphone_alternate, "metaphone alternate");
    id_map(x.phonetic.soundex, "soundex");
    texts(x.phonetic.terms, "phonetic terms");
    initialism(x.initialism, "initialism");
    const AliasIndex& a = x.aliases;
    id_map(a.exact, "alias exact");
    bk_tree(a.bk_tree, "alias bk-tree");
    trigram(a.trigram, "alias trigram");
    initialism(a.initialism, "alias initialism");
    list(a.value_ids, "alias value ids");
    texts(a.terms, "alias terms");
    const ValuesMap copy = p.values;  // a copy holds no spare room
    if (p.values.heap_bytes(room_of) != copy.heap_bytes(room_of)) found.insert("values");
  }
};

// Enough values, words, shared keys and aliases that every list and map grows a few times.
std::vector<PipelineEntry> grown_entries() {
  const char* words[] = {"northern", "valley",   "consolidated", "harbour",
                         "pacific",  "mining",   "orchard",      "crescent",
                         "meridian", "atlantic", "logistics",    "granite"};
  const char* suffixes[] = {"Inc", "Ltd", "GmbH", "Corporation", "& Sons", "(Holdings)"};
  std::vector<PipelineEntry> entries;
  for (int i = 0; i < 600; ++i) {
    std::string value = std::string(words[i % 12]) + " " + words[(i / 12) % 12] + " " +
                        words[(i / 7) % 12] + " " + std::to_string(1900 + i % 130) + " " +
                        suffixes[i % 6];
    value[0] = char(value[0] - 32);
    std::vector<std::string> aliases;
    if (i % 3 == 0)
      aliases.push_back(std::string(words[(i + 5) % 12]) + " " + words[i % 12] + " AB-" +
                        std::to_string(i));
    entries.push_back({value, std::move(aliases)});
    if (i % 50 == 0) entries.push_back({value, {}});  // a repeated text
  }
  return entries;
}

TEST(Compact, BuiltPipelineHoldsNoSpareRoom) {
  PipelineState pipeline = build_pipeline_state(grown_entries(), PipelineSettings{});
  ASSERT_GT(pipeline.index.trigram.postings.size(), 13u);  // past the smallest bucket counts
  SpareRoom room;
  room.pipeline(pipeline);
  EXPECT_EQ(room.found, std::set<std::string>{});
}

TEST(Compact, GivesBackRoomWithoutChangingContentOrAnswers) {
  PipelineState built = testing::sample_pipeline();
  PipelineState grown = clone_mapping_pipeline(built);
  // Spare room as a build leaves it; the larger bucket arrays also change the iteration order.
  grown.index.bk_tree.nodes.reserve(64);
  // Trees filled again hold their children in stretches with room, as a build leaves them.
  for (BkTree* tree : {&grown.index.bk_tree, &grown.index.aliases.bk_tree}) {
    BkTree open;
    for (const std::string_view term : tree->terms) bk_tree_insert(open, term);
    ASSERT_GT(open.children.size(), open.nodes.size());
    *tree = std::move(open);
  }
  grown.index.trigram.postings.reserve(500);
  // Filed again, an entry puts its map back in the form it is filled in, a list per key.
  for (TermIdMap* map : {&grown.index.aliases.exact, &grown.index.initialism.variants}) {
    const TermIdMap::Entry first = *map->begin();
    map->assign(std::string(first.key),
                std::vector<std::uint32_t>(first.ids.begin(), first.ids.end()));
  }
  grown.index.phonetic.terms.reserve(grown.index.phonetic.terms.size() + 64, 4096);
  const std::uint64_t before = estimate_pipeline_memory(grown);
  compact_pipeline(grown);
  EXPECT_LT(estimate_pipeline_memory(grown), before);
  EXPECT_EQ(estimate_pipeline_memory(grown), estimate_pipeline_memory(built));
  testing::expect_same_pipeline(grown, built);
  testing::expect_same_answers(grown, built, testing::sample_queries());
}

TEST(Compact, PipelineReadFromSnapshotHoldsNoSpareRoom) {
  // More values than the reader reserves ahead for a list, so the lists grow while it reads.
  std::vector<PipelineEntry> entries;
  for (int i = 0; i < 20000; ++i) entries.push_back({"value " + std::to_string(i), {}});
  MappingPipelineSnapshot record;
  record.pipeline = build_mapping_pipeline(std::move(entries), PipelineSettings{});
  auto bytes = encode_pipeline_snapshot(record);
  ASSERT_TRUE(bytes.has_value());
  auto read = decode_pipeline_snapshot(*bytes);
  ASSERT_TRUE(read.has_value());
  SpareRoom room;
  room.pipeline(PipelineStateAccess::state(read->pipeline));
  EXPECT_EQ(room.found, std::set<std::string>{});
  EXPECT_EQ(estimate_pipeline_memory(read->pipeline), estimate_pipeline_memory(record.pipeline));
}

}  // namespace
}  // namespace korrimel::core
