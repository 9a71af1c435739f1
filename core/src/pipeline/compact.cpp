#include "pipeline/compact.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "korrimel/core/parallel/worker_pool.h"

namespace korrimel::core {
namespace {

void fit(std::string& text) {
  if (text.capacity() > text.size()) text.shrink_to_fit();
}

template <typename T>
void fit_list(std::vector<T>& list) {
  if (list.capacity() > list.size()) list.shrink_to_fit();
}

void fit(std::vector<std::string>& texts) {
  fit_list(texts);
  for (std::string& text : texts) fit(text);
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

void fit(BkTree& tree) {
  fit_list(tree.nodes);
  fit_list(tree.shapes);
  for (BkTreeNode& node : tree.nodes) {
    fit(node.term);
    fit_list(node.children);
  }
  // Only inserts read the shortcut, and a missing one just means a walk from the root.
  tree.chain_tails = {};
}

// The text lists are fitted apart (see compact_pipeline).
void fit_except_terms(TrigramIndex& index) {
  fit_list(index.counts);
  fit_map(index.postings);
  fit_map(index.bitmaps.lists);
  fit_list(index.bitmaps.small_counts);
}

}  // namespace

void compact_pipeline(MappingPipeline& pipeline) {
  CompositeIndex& index = pipeline.index;
  AliasIndex& aliases = index.aliases;
  // Each part is a task on the worker pool: the walks over large maps are a cache miss per entry.
  // Parts share nothing but the text lists, which may be one list for several indexes: one task
  // fits all of them.
  const std::array<std::function<void()>, 12> parts = {
      [&] { fit_map(pipeline.values); },
      [&] { fit(index.bk_tree); },
      [&] { fit_except_terms(index.trigram); },
      [&] { fit_map(index.phonetic.metaphone_primary); },
      [&] { fit_map(index.phonetic.metaphone_alternate); },
      [&] { fit_map(index.phonetic.soundex); },
      [&] { fit_map(index.initialism.variants); },
      [&] { fit_map(aliases.exact); },
      [&] { fit(aliases.bk_tree); },
      [&] { fit_except_terms(aliases.trigram); },
      [&] {
        fit_map(aliases.initialism.variants);
        fit_list(aliases.value_ids);
      },
      [&] {
        for (TermTexts* texts :
             {&index.trigram.terms, &index.phonetic.terms, &index.initialism.terms,
              &aliases.trigram.terms, &aliases.initialism.terms, &aliases.terms}) {
          fit(*texts);
        }
      },
  };
  WorkerPool::process().for_each_range(parts.size(), 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t part = begin; part < end; ++part) parts[part]();
  });
  // The trigram, phonetic and initialism indexes number the same texts (the values, or the
  // aliases): one list serves them all.
  index.phonetic.terms.share_if_equal(index.trigram.terms);
  index.initialism.terms.share_if_equal(index.trigram.terms);
  aliases.trigram.terms.share_if_equal(aliases.terms);
  aliases.initialism.terms.share_if_equal(aliases.terms);
}

}  // namespace korrimel::core
