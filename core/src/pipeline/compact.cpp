#include "pipeline/compact.h"

#include <string>
#include <vector>

namespace korrimel::core {
namespace {

template <typename T>
void fit_list(std::vector<T>& list) {
  if (list.capacity() > list.size()) list.shrink_to_fit();
}

void fit(TermTexts& texts) { texts.shrink_to_fit(); }

void fit(std::vector<std::uint32_t>& ids) { fit_list(ids); }
void fit(std::vector<std::uint64_t>& words) { fit_list(words); }

// Keys are left as they are: every map copies its keys from views, which allocates them exactly.
template <typename Map>
void fit_map(Map& map) {
  map.rehash(0);  // the fewest buckets that hold the current entries
  for (auto& entry : map) fit(entry.second);
}

void fit(TermIdMap& map) { map.pack(); }

void fit(BkTree& tree) {
  fit_list(tree.nodes);
  fit_list(tree.shapes);
  fit(tree.terms);
  bk_tree_pack(tree);
  // Only inserts read the shortcut, and a missing one just means a walk from the root.
  tree.chain_tails.clear();
}

void fit(TrigramIndex& index) {
  fit(index.terms);
  fit_list(index.counts);
  fit_map(index.postings);
  fit_map(index.bitmaps.lists);
  fit_list(index.bitmaps.small_counts);
}

void fit(InitialismIndex& index) {
  fit(index.variants);
  fit(index.terms);
}

void fit(CompositeIndex& index) {
  fit(index.bk_tree);
  fit(index.trigram);
  fit(index.phonetic.metaphone_primary);
  fit(index.phonetic.metaphone_alternate);
  fit(index.phonetic.soundex);
  fit(index.phonetic.terms);
  fit(index.initialism);
  AliasIndex& aliases = index.aliases;
  fit(aliases.exact);
  fit(aliases.bk_tree);
  fit(aliases.trigram);
  fit(aliases.initialism);
  fit_list(aliases.value_ids);
  fit(aliases.terms);
}

}  // namespace

void compact_pipeline(PipelineState& pipeline) {
  fit(pipeline.index);
  // The BK-tree, trigram, phonetic and initialism indexes number the same texts (the values, or
  // the aliases): one list serves them all.
  CompositeIndex& index = pipeline.index;
  index.trigram.terms.share_if_equal(index.bk_tree.terms);
  index.phonetic.terms.share_if_equal(index.bk_tree.terms);
  index.initialism.terms.share_if_equal(index.bk_tree.terms);
  AliasIndex& aliases = index.aliases;
  aliases.bk_tree.terms.share_if_equal(aliases.terms);
  aliases.trigram.terms.share_if_equal(aliases.terms);
  aliases.initialism.terms.share_if_equal(aliases.terms);
  pipeline.values.share_keys(index.bk_tree.terms);
}

}  // namespace korrimel::core
