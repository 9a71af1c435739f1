#include "snapshot/pipeline_body.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "index/values_map_builder.h"
#include "korrimel/core/config/settings.h"
#include "korrimel/core/parallel/worker_pool.h"
#include "korrimel/core/similarity/metric_names.h"
#include "pipeline/compact.h"
#include "storage/free_heap.h"

namespace korrimel::core {
namespace {

// The five calibration values in their stored order, with the names the reader's failures give
// them; the weights are stored in the order of MAPPING_WEIGHT_FIELDS.
struct CalibrationField {
  double LogisticCalibration::* field;
  std::string_view name;
};
constexpr CalibrationField CALIBRATION_FIELDS[] = {
    {&LogisticCalibration::slope, "slope"},
    {&LogisticCalibration::center, "center"},
    {&LogisticCalibration::phonetic_edit_weight, "phonetic_edit_weight"},
    {&LogisticCalibration::token_shape_weight, "token_shape_weight"},
    {&LogisticCalibration::trigram_lcs_weight, "trigram_lcs_weight"},
};

// The weight names in the order of MAPPING_WEIGHT_FIELDS: the twelve metrics, then the bonus.
constexpr std::string_view weight_name(std::size_t at) {
  return at < METRIC_NAMES.size() ? METRIC_NAMES[at] : "multi_bonus";
}

// Values read between two looks at the stop: the values map is by far the longest section of a
// large body to read (about a second for a million values), each other index a few tenths.
constexpr std::uint64_t VALUES_PER_STOP_CHECK = 1 << 16;

std::unexpected<CoreError> stopped() { return std::unexpected(CoreError::stopped()); }

// query (20) + mode (4) + weights (104) + use_logistic (1) + calibration (40)
// + include_explanations (1) + min_raw_score tag (1) + abstention (11).
constexpr std::uint64_t FIXED_SETTINGS_SIZE = 182;

// ---- sizes ----

std::uint64_t id_list_size(std::span<const std::uint32_t> ids) { return 8 + 4 * ids.size(); }

std::uint64_t string_list_size(const TermTexts& texts) {
  std::uint64_t size = 8;
  for (const std::string_view text : texts) size += text_encoded_size(text);
  return size;
}

std::uint64_t term_id_map_size(const TermIdMap& map) {
  std::uint64_t size = 8;
  for (const TermIdMap::Entry entry : map) {
    size += text_encoded_size(entry.key) + id_list_size(entry.ids);
  }
  return size;
}

std::uint64_t bk_tree_size(const BkTree& tree) {
  std::uint64_t size = 8;
  for (std::size_t position = 0; position < tree.nodes.size(); ++position) {
    size += text_encoded_size(tree.terms[position]) + 4 + 8 + 12 * tree.nodes[position].child_count;
  }
  return size;
}

std::uint64_t trigram_index_size(const TrigramIndex& index) {
  std::uint64_t size = 8;
  for (const auto& [key, ids] : index.postings) size += 3 + id_list_size(ids);
  return size + string_list_size(index.terms);
}

std::uint64_t initialism_index_size(const InitialismIndex& index) {
  return term_id_map_size(index.variants) + string_list_size(index.terms);
}

std::uint64_t phonetic_index_size(const PhoneticIndex& index) {
  return term_id_map_size(index.metaphone_primary) + term_id_map_size(index.metaphone_alternate) +
         term_id_map_size(index.soundex) + string_list_size(index.terms);
}

std::uint64_t alias_index_size(const AliasIndex& index) {
  return term_id_map_size(index.exact) + bk_tree_size(index.bk_tree) +
         trigram_index_size(index.trigram) + initialism_index_size(index.initialism) +
         id_list_size(index.value_ids) + string_list_size(index.terms);
}

std::uint64_t composite_index_size(const CompositeIndex& index) {
  return bk_tree_size(index.bk_tree) + trigram_index_size(index.trigram) +
         phonetic_index_size(index.phonetic) + initialism_index_size(index.initialism) +
         alias_index_size(index.aliases) + 4;
}

std::uint64_t values_size(const ValuesMap& values) {
  std::uint64_t size = 8;
  for (const auto& [folded, canonicals] : values) {
    size += text_encoded_size(folded) + 8;
    for (const std::string_view canonical : canonicals) size += text_encoded_size(canonical);
  }
  return size;
}

// ---- writers ----

// The folded values in key order, as the writer lays them out.
std::vector<ValuesMap::Entry> entries_by_folded_value(const ValuesMap& values) {
  std::vector<ValuesMap::Entry> entries(values.begin(), values.end());
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.folded < b.folded; });
  return entries;
}

void write_id_list(ByteWriter& writer, const std::vector<std::uint32_t>& ids) {
  writer.u64(ids.size());
  for (std::uint32_t id : ids) writer.u32(id);
}

void write_string_list(ByteWriter& writer, const TermTexts& texts) {
  writer.u64(texts.size());
  for (const std::string_view text : texts) writer.text(text);
}

void write_bk_tree(ByteWriter& writer, const BkTree& tree) {
  writer.u64(tree.nodes.size());
  for (std::size_t position = 0; position < tree.nodes.size(); ++position) {
    const BkTreeNode& node = tree.nodes[position];
    writer.text(tree.terms[position]);
    writer.u32(node.value_id);
    writer.u64(node.child_count);
    for (const BkTreeChild& entry : tree.children_of(position)) {
      writer.u32(entry.distance);
      writer.u64(entry.child);
    }
  }
}

void write_trigram_index(ByteWriter& writer, const TrigramIndex& index) {
  writer.u64(index.postings.size());
  for (const auto* entry : entries_by_key(index.postings)) {
    const auto bytes = trigram_bytes(entry->first);
    writer.raw(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    write_id_list(writer, entry->second);
  }
  write_string_list(writer, index.terms);
}

void write_initialism_index(ByteWriter& writer, const InitialismIndex& index) {
  write_term_id_map(writer, index.variants);
  write_string_list(writer, index.terms);
}

void write_phonetic_index(ByteWriter& writer, const PhoneticIndex& index) {
  write_term_id_map(writer, index.metaphone_primary);
  write_term_id_map(writer, index.metaphone_alternate);
  write_term_id_map(writer, index.soundex);
  write_string_list(writer, index.terms);
}

void write_alias_index(ByteWriter& writer, const AliasIndex& index) {
  write_term_id_map(writer, index.exact);
  write_bk_tree(writer, index.bk_tree);
  write_trigram_index(writer, index.trigram);
  write_initialism_index(writer, index.initialism);
  write_id_list(writer, index.value_ids);
  write_string_list(writer, index.terms);
}

void write_composite_index(ByteWriter& writer, const CompositeIndex& index) {
  write_bk_tree(writer, index.bk_tree);
  write_trigram_index(writer, index.trigram);
  write_phonetic_index(writer, index.phonetic);
  write_initialism_index(writer, index.initialism);
  write_alias_index(writer, index.aliases);
  writer.u32(static_cast<std::uint32_t>(index.mode));
}

// ---- readers ----

CoreResult<std::string> read_text(ByteReader& reader) { return reader.text(); }

CoreResult<ByteTrigram> read_trigram(ByteReader& reader) {
  KORRIMEL_TRY(bytes, reader.raw(3));
  return trigram_key(static_cast<unsigned char>(bytes[0]), static_cast<unsigned char>(bytes[1]),
                     static_cast<unsigned char>(bytes[2]));
}

// Child positions as stored are 64-bit, held in 32 bits: one that does not fit is past any node
// count, held as WIDE_CHILD with its stored value kept by its place in the child array, so that
// the check names it as stored.
constexpr std::uint32_t WIDE_CHILD = std::numeric_limits<std::uint32_t>::max();
using WideChildren = HashMap<std::size_t, std::uint64_t>;

// Appends the children of one node to `children`. A node lists each distance once: a repeated
// one replaces the child read before. Short lists are searched in place; a long (crafted) list
// goes through a lookup so reading stays linear.
CoreResult<void> read_children(ByteReader& reader, std::vector<BkTreeChild>& children,
                               WideChildren& wide) {
  constexpr std::uint64_t LINEAR_LIMIT = 16;
  KORRIMEL_TRY(count, reader.u64());
  const std::size_t first = children.size();
  HashMap<std::uint32_t, std::size_t> slots;
  for (std::uint64_t i = 0; i < count; ++i) {
    KORRIMEL_TRY(distance, reader.u32());
    KORRIMEL_TRY(child, reader.u64());
    std::size_t at = children.size();
    if (count <= LINEAR_LIMIT) {
      for (std::size_t k = first; k < children.size(); ++k) {
        if (children[k].distance == distance) at = k;
      }
    } else {
      at = slots.try_emplace(distance, at).first->second;
    }
    if (at == children.size()) children.push_back({distance, 0});
    // WIDE_CHILD itself goes to the lookup too, so that it always names the last child read.
    const bool fits = child < WIDE_CHILD;
    children[at].child = fits ? static_cast<std::uint32_t>(child) : WIDE_CHILD;
    if (!fits) wide.insert_or_assign(at, child);
  }
  return {};
}

std::unexpected<CoreError> structure_error(std::string_view name, std::string detail) {
  return ByteReader::failure(std::string(name) + " " + std::move(detail));
}

// Every child comes after its parent and has no other parent: a search then visits each node
// at most once and never leaves the node list.
CoreResult<void> check_bk_tree(const BkTree& tree, const WideChildren& wide,
                               std::string_view name) {
  const std::size_t count = tree.nodes.size();
  std::vector<bool> has_parent(count, false);
  for (std::size_t parent = 0; parent < count; ++parent) {
    const BkTreeNode& node = tree.nodes[parent];
    for (std::size_t at = node.first_child; at < node.first_child + node.child_count; ++at) {
      const BkTreeChild& entry = tree.children[at];
      std::uint64_t stored = entry.child;
      if (entry.child == WIDE_CHILD) {
        if (auto found = wide.find(at); found != wide.end()) stored = found->second;
      }
      auto where = [&] {
        return "child position " + std::to_string(stored) + " of node " + std::to_string(parent);
      };
      if (stored >= count) {
        return structure_error(name,
                               where() + " is not below the node count " + std::to_string(count));
      }
      if (entry.child <= parent) {
        return structure_error(
            name, where() + " is not after its parent (node count " + std::to_string(count) + ")");
      }
      if (has_parent[entry.child]) {
        return structure_error(name, "node " + std::to_string(entry.child) +
                                         " has more than one parent (node count " +
                                         std::to_string(count) + ")");
      }
      has_parent[entry.child] = true;
    }
  }
  return {};
}

CoreResult<std::vector<std::string>> read_string_list(ByteReader& reader) {
  return read_list<std::string>(reader, read_text);
}

// A list of texts that mostly repeats `like`, a list read before it (the indexes of a pipeline
// number the same texts): compared while it is read, and shared instead of copied when equal.
CoreResult<TermTexts> read_term_texts(ByteReader& reader, const TermTexts& like) {
  KORRIMEL_TRY(count, reader.u64());
  TermTexts own;  // filled from the first text that differs from `like`
  bool same = true;
  const auto start_own = [&](std::uint64_t copied) {
    own.reserve(ByteReader::bounded_reserve<std::uint32_t>(count), 0);
    for (std::uint64_t i = 0; i < copied; ++i) own.push_back(like[i]);
  };
  for (std::uint64_t i = 0; i < count; ++i) {
    KORRIMEL_TRY(text, reader.text_view());
    if (same && i < like.size() && like[i] == text) continue;
    if (same) {
      same = false;
      start_own(i);
    }
    own.push_back(text);
  }
  if (same && count == like.size()) return like;  // a copy shares the list
  if (same) start_own(count);
  return own;
}

CoreResult<std::vector<std::uint32_t>> read_id_list(ByteReader& reader) {
  KORRIMEL_TRY(count, reader.u64());
  // Every id is 4 bytes: a list longer than the input fails before anything is reserved.
  if (count > reader.remaining() / 4) return ByteReader::eof();
  std::vector<std::uint32_t> ids;
  ids.reserve(static_cast<std::size_t>(count));
  for (std::uint64_t i = 0; i < count; ++i) ids.push_back(*reader.u32());
  return ids;
}

// `name` labels the tree in the failure texts ("bk-tree", "alias bk-tree").
CoreResult<BkTree> read_bk_tree(ByteReader& reader, std::string_view name) {
  BkTree tree;
  WideChildren wide;
  TermTexts terms;
  KORRIMEL_TRY(nodes, read_list<BkTreeNode>(reader, [&](ByteReader& r) -> CoreResult<BkTreeNode> {
                 BkTreeNode node;
                 KORRIMEL_TRY(term, r.text_view());
                 KORRIMEL_TRY(value_id, r.u32());
                 const std::size_t first = tree.children.size();
                 if (auto read = read_children(r, tree.children, wide); !read) {
                   return std::unexpected(read.error());
                 }
                 // Positions in the child array are 32-bit too (so many children take 48 GiB).
                 if (tree.children.size() > WIDE_CHILD) {
                   return structure_error(name, "has more than 4294967295 children");
                 }
                 terms.push_back(term);
                 node.value_id = value_id;
                 node.first_child = static_cast<std::uint32_t>(first);
                 node.child_count = static_cast<std::uint32_t>(tree.children.size() - first);
                 return node;
               }));
  tree.nodes = std::move(nodes);
  tree.children_packed = true;
  tree.terms = std::move(terms);
  if (auto checked = check_bk_tree(tree, wide, name); !checked) {
    return std::unexpected(checked.error());
  }
  return tree;  // its derived shapes come with the pipeline's other derived parts
}

CoreResult<TrigramIndex> read_trigram_index(ByteReader& reader, std::string_view name,
                                            const TermTexts& like) {
  KORRIMEL_TRY(postings, (read_map<ByteTrigram, std::vector<std::uint32_t>>(reader, read_trigram,
                                                                            read_id_list)));
  KORRIMEL_TRY(terms, read_term_texts(reader, like));
  const std::size_t term_count = terms.size();
  for (const auto& [key, ids] : postings) {
    for (std::uint32_t id : ids) {
      if (id >= term_count) {
        return structure_error(name, "posting id " + std::to_string(id) +
                                         " is not below the term count " +
                                         std::to_string(term_count));
      }
    }
  }
  TrigramIndex index;
  index.terms = std::move(terms);
  index.postings = std::move(postings);
  return index;  // counts and bitmaps come with the pipeline's other derived parts
}

CoreResult<InitialismIndex> read_initialism_index(ByteReader& reader, const TermTexts& like) {
  InitialismIndex index;
  KORRIMEL_TRY(variants, read_term_id_map(reader));
  KORRIMEL_TRY(terms, read_term_texts(reader, like));
  index.variants = std::move(variants);
  index.terms = std::move(terms);
  return index;
}

CoreResult<PhoneticIndex> read_phonetic_index(ByteReader& reader, const TermTexts& like) {
  PhoneticIndex index;
  KORRIMEL_TRY(primary, read_term_id_map(reader));
  KORRIMEL_TRY(alternate, read_term_id_map(reader));
  KORRIMEL_TRY(soundex, read_term_id_map(reader));
  KORRIMEL_TRY(terms, read_term_texts(reader, like));
  index.metaphone_primary = std::move(primary);
  index.metaphone_alternate = std::move(alternate);
  index.soundex = std::move(soundex);
  index.terms = std::move(terms);
  return index;
}

CoreResult<AliasIndex> read_alias_index(ByteReader& reader, const std::stop_token& stop) {
  AliasIndex index;
  KORRIMEL_TRY(exact, read_term_id_map(reader));
  if (stop.stop_requested()) return stopped();
  KORRIMEL_TRY(bk_tree, read_bk_tree(reader, "alias bk-tree"));
  if (stop.stop_requested()) return stopped();
  KORRIMEL_TRY(trigram, read_trigram_index(reader, "alias trigram index", bk_tree.terms));
  if (stop.stop_requested()) return stopped();
  KORRIMEL_TRY(initialism, read_initialism_index(reader, trigram.terms));
  KORRIMEL_TRY(value_ids, read_id_list(reader));
  KORRIMEL_TRY(terms, read_term_texts(reader, trigram.terms));
  index.exact = std::move(exact);
  index.bk_tree = std::move(bk_tree);
  index.trigram = std::move(trigram);
  index.initialism = std::move(initialism);
  index.value_ids = std::move(value_ids);
  index.terms = std::move(terms);
  return index;
}

CoreResult<CompositeIndex> read_composite_index(ByteReader& reader, const std::stop_token& stop) {
  CompositeIndex index;
  KORRIMEL_TRY(bk_tree, read_bk_tree(reader, "bk-tree"));
  if (stop.stop_requested()) return stopped();
  KORRIMEL_TRY(trigram, read_trigram_index(reader, "trigram index", bk_tree.terms));
  if (stop.stop_requested()) return stopped();
  KORRIMEL_TRY(phonetic, read_phonetic_index(reader, trigram.terms));
  if (stop.stop_requested()) return stopped();
  KORRIMEL_TRY(initialism, read_initialism_index(reader, trigram.terms));
  if (stop.stop_requested()) return stopped();
  KORRIMEL_TRY(aliases, read_alias_index(reader, stop));
  if (stop.stop_requested()) return stopped();
  KORRIMEL_TRY(mode, reader.mode());
  index.bk_tree = std::move(bk_tree);
  index.trigram = std::move(trigram);
  index.phonetic = std::move(phonetic);
  index.initialism = std::move(initialism);
  index.aliases = std::move(aliases);
  index.mode = static_cast<CandidateSourceMode>(mode);
  return index;
}

// Terms per task when the trigram counts are derived.
constexpr std::size_t COUNT_SLICE = 4096;

// The parts of a pipeline derived from what was read and never stored (BK-tree shapes, trigram
// counts and bitmaps, value traits), computed on the worker pool next to `rest`, the reading of
// the remaining bytes, which needs none of them: neither touches what the other writes.
void derive_while_reading(PipelineState& pipeline, const std::function<void()>& rest) {
  CompositeIndex& index = pipeline.index;
  // The longest tasks first: reading the rest, then the value traits.
  std::vector<std::function<void()>> tasks = {
      rest,
      [&] { pipeline.value_traits = ValueTraits(index.bk_tree); },
      [&] { bk_tree_rebuild_derived(index.bk_tree); },
      [&] { bk_tree_rebuild_derived(index.aliases.bk_tree); },
  };
  for (TrigramIndex* trigram : {&index.trigram, &index.aliases.trigram}) {
    trigram->counts.assign(trigram->terms.size(), 0);
    for (std::size_t first = 0; first < trigram->terms.size(); first += COUNT_SLICE) {
      tasks.emplace_back([trigram, first] {
        const std::size_t last = std::min(trigram->terms.size(), first + COUNT_SLICE);
        for (std::size_t id = first; id < last; ++id) {
          trigram->counts[id] = byte_trigrams(trigram->terms[id]).size();
        }
      });
    }
  }
  WorkerPool::process().for_each_range(tasks.size(), 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t task = begin; task < end; ++task) tasks[task]();
  });
  for (TrigramIndex* trigram : {&index.trigram, &index.aliases.trigram}) {
    trigram_rebuild_derived(*trigram);
  }
}

CoreResult<double> read_f64_element(ByteReader& reader) { return reader.f64(); }

CoreResult<std::optional<double>> read_optional_f64(ByteReader& reader) {
  return reader.optional_f64();
}

CoreResult<AbstentionParams> read_abstention_params(ByteReader& reader) {
  AbstentionParams params;
  KORRIMEL_TRY(enabled, reader.boolean());
  KORRIMEL_TRY(token_evidence, reader.boolean());
  KORRIMEL_TRY(numeric_mismatch, reader.boolean());
  KORRIMEL_TRY(min_similarity, reader.f64());
  params.enabled = enabled;
  params.require_meaningful_token_evidence = token_evidence;
  params.reject_numeric_mismatch = numeric_mismatch;
  params.min_fuzzy_token_similarity = min_similarity;
  return params;
}

std::unexpected<CoreError> not_finite(std::string_view what, std::string_view name) {
  return ByteReader::failure(std::string(what) + " " + std::string(name) +
                             " must be a finite number");
}

// A stored pipeline's settings within the ranges a build accepts, so that no snapshot holds a
// resolver that could not have been built: the four checked settings as the build checks them
// (same order and texts); the weights and the calibration, which no build lets a caller choose,
// finite, since a query would report scores of NaN.
CoreResult<void> check_settings(const PipelineState& pipeline) {
  PipelineSettingsInput stored;
  stored.max_edit_distance = pipeline.query.max_edit_distance;
  stored.min_trigram_similarity = pipeline.query.min_trigram_similarity;
  stored.max_candidates = pipeline.query.max_candidates;
  stored.min_raw_score = pipeline.min_raw_score;
  stored.min_fuzzy_token_similarity = pipeline.abstention.min_fuzzy_token_similarity;
  const auto checked = check_pipeline_settings(stored);
  if (!checked) return ByteReader::failure(setting_error_text(checked.error()));
  for (std::size_t at = 0; at < std::size(MAPPING_WEIGHT_FIELDS); ++at) {
    if (!std::isfinite(pipeline.weights.*MAPPING_WEIGHT_FIELDS[at]))
      return not_finite("weight", weight_name(at));
  }
  for (const CalibrationField& c : CALIBRATION_FIELDS) {
    if (!std::isfinite(pipeline.calibration.*c.field)) return not_finite("calibration", c.name);
  }
  return {};
}

// The values map and the settings after the composite index.
CoreResult<void> read_values_and_settings(ByteReader& reader, PipelineState& pipeline,
                                          const std::stop_token& stop) {
  KORRIMEL_TRY(count, reader.u64());
  ValuesMapBuilder values;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (i % VALUES_PER_STOP_CHECK == 0 && stop.stop_requested()) return stopped();
    KORRIMEL_TRY(folded, reader.text_view());
    KORRIMEL_TRY(canonicals, read_string_list(reader));
    // Every candidate of a folded value is reported under its values: a value without one would
    // be found and then have nothing to rank.
    if (canonicals.empty()) {
      return ByteReader::failure("values map entry " + std::to_string(i) +
                                 " lists no value (entry count " + std::to_string(count) + ")");
    }
    values.assign(folded, canonicals);
  }
  pipeline.values = std::move(values).pack();

  KORRIMEL_TRY(max_edit_distance, reader.u32());
  KORRIMEL_TRY(min_trigram_similarity, reader.f64());
  KORRIMEL_TRY(max_candidates, reader.u64());
  pipeline.query = {max_edit_distance, min_trigram_similarity, max_candidates};
  KORRIMEL_TRY(mode, reader.mode());
  pipeline.mode = mode;
  for (auto field : MAPPING_WEIGHT_FIELDS) {
    KORRIMEL_TRY(weight, read_f64_element(reader));
    pipeline.weights.*field = weight;
  }
  KORRIMEL_TRY(use_logistic, reader.boolean());
  pipeline.use_logistic = use_logistic;
  for (const CalibrationField& c : CALIBRATION_FIELDS) {
    KORRIMEL_TRY(value, read_f64_element(reader));
    pipeline.calibration.*c.field = value;
  }
  KORRIMEL_TRY(include_explanations, reader.boolean());
  pipeline.include_explanations = include_explanations;
  KORRIMEL_TRY(min_raw_score, read_optional_f64(reader));
  pipeline.min_raw_score = min_raw_score;
  KORRIMEL_TRY(abstention, read_abstention_params(reader));
  pipeline.abstention = abstention;
  return check_settings(pipeline);
}

}  // namespace

// ---- shared structure codecs ----

void write_term_id_map(ByteWriter& writer, const TermIdMap& map) {
  writer.u64(map.size());
  std::vector<std::uint32_t> order(map.size());
  for (std::size_t number = 0; number < order.size(); ++number) {
    order[number] = static_cast<std::uint32_t>(number);
  }
  std::sort(order.begin(), order.end(),
            [&](std::uint32_t a, std::uint32_t b) { return map.entry(a).key < map.entry(b).key; });
  for (std::uint32_t number : order) {
    const TermIdMap::Entry entry = map.entry(number);
    writer.text(entry.key);
    writer.u64(entry.ids.size());
    for (std::uint32_t id : entry.ids) writer.u32(id);
  }
}

CoreResult<TermIdMap> read_term_id_map(ByteReader& reader) {
  KORRIMEL_TRY(count, reader.u64());
  TermIdMap map;
  for (std::uint64_t i = 0; i < count; ++i) {
    KORRIMEL_TRY(key, reader.text_view());
    KORRIMEL_TRY(ids, read_id_list(reader));
    map.assign(key, ids);
  }
  map.pack();
  return map;
}

// ---- the body ----

std::uint64_t pipeline_body_encoded_size(const PipelineState& pipeline) {
  return composite_index_size(pipeline.index) + values_size(pipeline.values) + FIXED_SETTINGS_SIZE +
         (pipeline.min_raw_score ? 8 : 0);
}

void encode_pipeline_body(const PipelineState& pipeline, ByteWriter& writer) {
  write_composite_index(writer, pipeline.index);

  writer.u64(pipeline.values.size());
  for (const ValuesMap::Entry& entry : entries_by_folded_value(pipeline.values)) {
    writer.text(entry.folded);
    writer.u64(entry.canonicals.size());
    for (const std::string_view canonical : entry.canonicals) writer.text(canonical);
  }

  writer.u32(pipeline.query.max_edit_distance);
  writer.f64(pipeline.query.min_trigram_similarity);
  writer.u64(pipeline.query.max_candidates);
  writer.u32(pipeline.mode);
  for (auto field : MAPPING_WEIGHT_FIELDS) writer.f64(pipeline.weights.*field);
  writer.boolean(pipeline.use_logistic);
  for (const CalibrationField& c : CALIBRATION_FIELDS) writer.f64(pipeline.calibration.*c.field);
  writer.boolean(pipeline.include_explanations);
  writer.optional_f64(pipeline.min_raw_score);
  writer.boolean(pipeline.abstention.enabled);
  writer.boolean(pipeline.abstention.require_meaningful_token_evidence);
  writer.boolean(pipeline.abstention.reject_numeric_mismatch);
  writer.f64(pipeline.abstention.min_fuzzy_token_similarity);
}

CoreResult<PipelineState> decode_pipeline_body(ByteReader& reader, const std::stop_token& stop) {
  PipelineState pipeline;
  KORRIMEL_TRY(index, read_composite_index(reader, stop));
  pipeline.index = std::move(index);
  CoreResult<void> rest;
  derive_while_reading(pipeline, [&] { rest = read_values_and_settings(reader, pipeline, stop); });
  if (!rest) return std::unexpected(rest.error());
  // Lists past the reader's bounded reserve and maps grew by doubling: give that room back, as a
  // build does.
  compact_pipeline(pipeline);
  // The read's temporaries (the lists as read, the values map's own keys) lie between what the
  // pipeline keeps: a large read hands that room back, as a build does.
  if (pipeline.value_count() >= RELEASE_AFTER_VALUES) release_free_heap();
  return pipeline;
}

}  // namespace korrimel::core
