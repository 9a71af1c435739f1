#include "pipeline/fuzzy_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <span>

#include "index/edit_and_trigram_search.h"
#include "index/sorted_ids.h"
#include "korrimel/core/normalize/initialism.h"
#include "korrimel/core/similarity/levenshtein.h"
#include "similarity/details/kernels.h"
#include "similarity/details/scalars.h"

namespace korrimel::core {

namespace {

enum SourceFlag : std::uint8_t {
  BK_TREE = 1,
  TRIGRAM = 2,
  PHONETIC = 4,
  INITIALISM = 8,
  ALIAS = 16,
};

// Whether `a` should go first on a "greater first" key; NaN on either side does not decide.
int compare_greater_first(double a, double b) {
  if (a != a || b != b || a == b) return 0;
  return a > b ? -1 : 1;
}

// candidate_order on the keys before the hit count: -1 when a goes first, 1 when b does, 0 when
// they leave it to the hit count and the id.
int compare_before_hits(const FuzzyOrderKey& a, const FuzzyOrderKey& b) {
  if (a.term_is_query != b.term_is_query) return a.term_is_query ? -1 : 1;
  if (a.alias_is_query != b.alias_is_query) return a.alias_is_query ? -1 : 1;
  if (a.alias_hit != b.alias_hit) return a.alias_hit ? -1 : 1;
  if (int c = compare_greater_first(a.alias_similarity, b.alias_similarity)) return c;
  if (int c = compare_greater_first(a.trigram_similarity, b.trigram_similarity)) return c;
  if (a.edit_distance != b.edit_distance) return a.edit_distance < b.edit_distance ? -1 : 1;
  return 0;
}

// Per-id tables of one search, in arrays indexed by value id. Kept per thread and reused, so a
// search costs what its hits cost, not what the vocabulary's size costs; only the touched slots
// are reset.
struct SearchScratch {
  std::vector<std::uint8_t> flags;
  std::vector<std::uint32_t> distance;
  std::vector<double> trigram;
  std::vector<std::uint32_t> best_alias;  // 1 + index into the alias hits; 0 = none
  // The ids marked so far are the first touched_count entries. Room for every id plus one lets
  // mark() append without a branch: a common word's codes mark a large share of all ids.
  std::vector<std::uint32_t> touched;
  std::size_t touched_count = 0;
  std::vector<std::uint32_t> found;    // the ids found by text, ascending, when looked up
  std::vector<std::uint64_t> id_bits;  // one bit per id, all clear between uses

  void reserve(std::size_t count) {
    if (touched.size() < count + 1) touched.resize(count + 1);
    if (id_bits.size() < count / 64 + 1) id_bits.resize(count / 64 + 1, 0);
    if (flags.size() >= count) return;
    flags.resize(count, 0);
    distance.resize(count, UINT32_MAX);
    trigram.resize(count, 0.0);
    best_alias.resize(count, 0);
  }
  std::span<const std::uint32_t> marked() const { return {touched.data(), touched_count}; }
  // Each table holds an entry only where its source marked the id. The tables are reached
  // through locals: a byte store may alias any member, which the loop would then read again.
  void reset() {
    std::uint8_t* const flag_of = flags.data();
    std::uint32_t* const distance_of = distance.data();
    double* const trigram_of = trigram.data();
    std::uint32_t* const alias_of = best_alias.data();
    for (std::uint32_t id : marked()) {
      const std::uint8_t flag = flag_of[id];
      flag_of[id] = 0;
      if (flag & BK_TREE) distance_of[id] = UINT32_MAX;
      if (flag & TRIGRAM) trigram_of[id] = 0.0;
      if (flag & ALIAS) alias_of[id] = 0;
    }
    touched_count = 0;
  }
};

// Resets the scratch also when a search throws (for lack of memory).
struct ScratchLease {
  SearchScratch& scratch;
  ~ScratchLease() { scratch.reset(); }
};

SearchScratch& search_scratch() {
  thread_local SearchScratch scratch;
  return scratch;
}

// Marks ids in the scratch through plain pointers held in locals: the hot loops then neither
// look up the thread's scratch again nor reload the tables' addresses after each byte store.
class Marker {
 public:
  explicit Marker(SearchScratch& scratch)
      : scratch_(scratch),
        flags_(scratch.flags.data()),
        touched_(scratch.touched.data()),
        count_(scratch.touched_count) {}
  ~Marker() { scratch_.touched_count = count_; }
  Marker(const Marker&) = delete;
  Marker& operator=(const Marker&) = delete;

  void mark(std::uint32_t id, std::uint8_t flag) {
    touched_[count_] = id;
    count_ += flags_[id] == 0;
    flags_[id] |= flag;
  }
  // Adds the flag to an id already marked, and leaves any other id alone (most are: no store).
  void mark_if_marked(std::uint32_t id, std::uint8_t flag) {
    if (flags_[id] != 0) flags_[id] |= flag;
  }
  // mark() of every known id of a list. The loop keeps the count and the tables in locals:
  // through the members, each byte store would make it read them again.
  void mark_list(std::span<const std::uint32_t> ids, std::size_t term_count, std::uint8_t flag) {
    std::uint8_t* const flags = flags_;
    std::uint32_t* const touched = touched_;
    std::size_t count = count_;
    for (std::uint32_t id : ids) {
      if (id >= term_count) continue;
      touched[count] = id;
      count += flags[id] == 0;
      flags[id] |= flag;
    }
    count_ = count;
  }
  // mark_if_marked() of every known id of a list.
  void mark_list_if_marked(std::span<const std::uint32_t> ids, std::size_t term_count,
                           std::uint8_t flag) {
    std::uint8_t* const flags = flags_;
    for (std::uint32_t id : ids) {
      if (id < term_count && flags[id] != 0) flags[id] |= flag;
    }
  }
  std::size_t count() const { return count_; }

 private:
  SearchScratch& scratch_;
  std::uint8_t* const flags_;
  std::uint32_t* const touched_;
  std::size_t count_;
};

// The number of sources among the five flags. A table: without a popcount instruction in the
// target, std::popcount is a library call.
int source_count(std::uint8_t flags) {
  static constexpr std::array<std::uint8_t, 32> COUNTS = [] {
    std::array<std::uint8_t, 32> counts{};
    for (unsigned i = 0; i < 32; ++i) counts[i] = std::uint8_t(std::popcount(i));
    return counts;
  }();
  return COUNTS[flags & 31];
}

bool merged(std::uint8_t flags, CandidateSourceMode mode) {
  if (flags & ALIAS) return true;
  switch (mode) {
    case CandidateSourceMode::Union:
      return flags != 0;
    case CandidateSourceMode::Intersection:
      return (flags & (BK_TREE | TRIGRAM | PHONETIC | INITIALISM)) ==
             (BK_TREE | TRIGRAM | PHONETIC | INITIALISM);
    case CandidateSourceMode::EditDistanceGate:
      return (flags & BK_TREE) && (flags & (TRIGRAM | PHONETIC | INITIALISM));
  }
  return false;
}

// Whether `key` goes before every key of the plain pattern: no exact term or alias, no alias
// hit, similarities 0.0 and the largest distance (keys 1 to 6), whatever its hit count and id.
bool before_plain(const FuzzyOrderKey& key) {
  if (key.term_is_query || key.alias_is_query || key.alias_hit) return true;
  if (int c = compare_greater_first(key.alias_similarity, 0.0)) return c < 0;
  if (int c = compare_greater_first(key.trigram_similarity, 0.0)) return c < 0;
  return key.edit_distance < UINT32_MAX;
}

struct AliasChoice {
  std::size_t hit;
  double similarity;
};

// damerau_levenshtein_similarity(query, text) for one query and many alias texts: the query is
// decoded and its Levenshtein bit-vectors built once.
class AliasSimilarity {
 public:
  explicit AliasSimilarity(std::string_view query)
      : query_(decoded(query)), levenshtein_(std::u32string_view(query_)) {}
  double operator()(std::string_view text) {
    detail::decode_scalars(text, text_);
    const std::size_t distance = detail::damerau_with_levenshtein(
        query_, text_, levenshtein_.distance(std::u32string_view(text_)));
    const std::size_t longer = std::max(query_.size(), text_.size());
    if (longer == 0) return 1.0;
    return 1.0 - static_cast<double>(distance) / static_cast<double>(longer);
  }

 private:
  static std::u32string decoded(std::string_view text) {
    std::u32string scalars;
    detail::decode_scalars(text, scalars);
    return scalars;
  }
  std::u32string query_;
  CachedLevenshtein levenshtein_;
  std::u32string text_;
};

// Ids past the term count would be skipped when the candidates are built; every stage drops them.
struct KnownIds {
  std::size_t term_count;
  bool operator()(std::uint32_t id) const { return id < term_count; }
};

// Marks the BK-tree and trigram hits of the query. Returns how many of the ids found go before
// every "plain" id (see collect_keys): all of them but a BK-tree hit at the largest distance,
// which no real text reaches.
std::size_t mark_text_hits(const CompositeIndex& index, const QueryKeys& query,
                           const QueryParams& params, KnownIds known, SearchScratch& scratch) {
  Marker marker(scratch);
  TextSearchHits hits = search_edits_and_trigrams(
      index.bk_tree, index.trigram, query, params.max_edit_distance, params.min_trigram_similarity);
  std::uint32_t* const distances = scratch.distance.data();
  for (auto [id, distance] : hits.within_edits) {
    if (!known(id)) continue;
    marker.mark(id, BK_TREE);
    distances[id] = distance;
  }
  double* const similarities = scratch.trigram.data();
  for (auto [id, similarity] : hits.similar) {
    if (!known(id)) continue;
    marker.mark(id, TRIGRAM);
    similarities[id] = similarity;
  }
  std::size_t found_by_text = marker.count();
  for (auto [id, distance] : hits.within_edits) {
    found_by_text -= known(id) && distance == UINT32_MAX && similarities[id] == 0.0;
  }
  return found_by_text;
}

// The alias hits of the query and, per value, the alias kept for it (`best`, indexed by the
// value's best_alias slot less one).
struct AliasChoices {
  std::vector<AliasHit> hits;
  std::vector<AliasChoice> best;
};

// Marks the alias hits and keeps one alias per value. Returns how many ids they added.
std::size_t mark_alias_hits(const CompositeIndex& index, const QueryKeys& keys,
                            const QueryParams& params, KnownIds known, SearchScratch& scratch,
                            AliasChoices& aliases) {
  const std::string_view query = keys.text;
  // Alias hits come ordered by value id, then alias text: each value's hits are one run, and on
  // a full tie the earlier (first-sorting) alias stays.
  aliases.hits = search_alias_index(index.aliases, keys, params.max_edit_distance,
                                    params.min_trigram_similarity);
  const std::vector<AliasHit>& alias_hits = aliases.hits;
  std::vector<AliasChoice>& choices = aliases.best;
  std::optional<AliasSimilarity> alias_similarity;
  Marker marker(scratch);
  const std::size_t before = marker.count();
  for (std::size_t i = 0; i < alias_hits.size(); ++i) {
    const AliasHit& hit = alias_hits[i];
    if (!known(hit.value_id)) continue;
    if (!alias_similarity) alias_similarity.emplace(query);
    const double similarity = (*alias_similarity)(hit.alias);
    marker.mark(hit.value_id, ALIAS);
    std::uint32_t& slot = scratch.best_alias[hit.value_id];
    if (slot == 0) {
      choices.push_back(AliasChoice{i, similarity});
      slot = std::uint32_t(choices.size());
      continue;
    }
    AliasChoice& kept = choices[slot - 1];
    const std::uint8_t r_new = initialism_relation(query, hit.alias);
    const std::uint8_t r_old = initialism_relation(query, alias_hits[kept.hit].alias);
    if (r_new > r_old || (r_new == r_old && similarity > kept.similarity)) {
      kept = AliasChoice{i, similarity};
    }
  }
  return marker.count() - before;
}

// Whether every phonetic posting list holds its ids in ascending order, as filing in id order
// leaves them (a snapshot could carry them otherwise).
bool phonetic_ascending(const PhoneticIndex& phonetic) {
  return phonetic.metaphone_primary.ascending() && phonetic.metaphone_alternate.ascending() &&
         phonetic.soundex.ascending();
}

// Marks the phonetic and initialism hits; with `only_found`, only on ids already marked.
void mark_code_hits(const CompositeIndex& index, const QueryKeys& query, KnownIds known,
                    bool only_found, SearchScratch& scratch) {
  if (only_found) {
    scratch.found.assign(scratch.touched.begin(),
                         scratch.touched.begin() + std::ptrdiff_t(scratch.touched_count));
    detail::sort_distinct_ids(scratch.found, scratch.id_bits);
  }
  Marker marker(scratch);
  const std::vector<std::uint32_t>& found = scratch.found;
  const PhoneticIndex& phonetic = index.phonetic;
  const bool ascending = phonetic_ascending(phonetic);
  // A common word's code can file most of the vocabulary: merge the posting lists straight
  // into the per-id table instead of sorting their union first.
  visit_phonetic_postings(phonetic, query, [&](TermIdMap::Ids ids) {
    if (only_found) {
      // A long list in ascending order (as inserts file ids) is searched for the few ids
      // found; any other list is read through.
      if (ids.size() > 2 * found.size() && ascending) {
        std::size_t at = 0;
        for (std::uint32_t id : found) {
          at = detail::gallop_to(ids, at, id);
          if (at == ids.size()) break;
          if (ids[at] == id) marker.mark_if_marked(id, PHONETIC);
        }
        return;
      }
      marker.mark_list_if_marked(ids, known.term_count, PHONETIC);
    } else {
      marker.mark_list(ids, known.term_count, PHONETIC);
    }
  });
  for (std::uint32_t id : search_initialism_index(index.initialism, query)) {
    if (!known(id)) continue;
    if (only_found) {
      marker.mark_if_marked(id, INITIALISM);
    } else {
      marker.mark(id, INITIALISM);
    }
  }
}

// The merged ids to order: full keys, and the "plain" ids packed as
// (5 - hit count) << 32 | id, whose ascending order is the candidate order.
struct OrderKeys {
  std::vector<FuzzyOrderKey> keys;
  std::vector<std::uint64_t> plain;
  bool others_first = true;  // every key goes before the plain pattern
};

// A common word's codes make most candidates "plain": found only by the phonetic or
// initialism search, term other than the query. Plain keys agree on the first six keys, so
// they differ only in the hit count and the id and pack into one integer; when every other
// key goes before the plain pattern, the plain ids follow all others and only as many of them
// as the cut leaves room for need ordering. Otherwise every key takes part in one sort.
OrderKeys collect_keys(const CompositeIndex& index, std::string_view query,
                       const SearchScratch& scratch, const AliasChoices& aliases) {
  const BkTree& tree = index.bk_tree;
  const std::uint64_t query_hash = hash_bytes(query);
  auto key_of = [&](std::uint32_t id) {
    const std::uint8_t flags = scratch.flags[id];
    FuzzyOrderKey key;
    key.value_id = id;
    // A term equal to the query is within every limit of it: a BK-tree hit at distance 0.
    key.term_is_query = (flags & BK_TREE) && scratch.distance[id] == 0 &&
                        bk_tree_term_is(tree, id, query, query_hash);
    if (const std::uint32_t slot = scratch.best_alias[id]) {
      const AliasChoice& choice = aliases.best[slot - 1];
      key.alias_is_query = aliases.hits[choice.hit].alias == query;
      key.alias_similarity = choice.similarity;
    }
    key.alias_hit = (flags & ALIAS) != 0;
    key.trigram_similarity = scratch.trigram[id];
    key.edit_distance = scratch.distance[id];
    key.hit_count = std::uint8_t(source_count(flags));
    return key;
  };

  OrderKeys order;
  std::vector<FuzzyOrderKey>& keys = order.keys;
  std::vector<std::uint64_t>& plain = order.plain;
  bool& others_first = order.others_first;
  // Read through locals: the pushes store bytes, which may alias the scratch and the index.
  const std::uint8_t* const flag_of = scratch.flags.data();
  const CandidateSourceMode mode = index.mode;
  for (std::uint32_t id : scratch.marked()) {
    const std::uint8_t flags = flag_of[id];
    if (!merged(flags, mode)) continue;
    // Not found by text, so its term is not the query (that would be a BK-tree hit).
    if ((flags & (BK_TREE | TRIGRAM | ALIAS)) == 0) {
      plain.push_back((std::uint64_t(5 - source_count(flags)) << 32) | id);
      continue;
    }
    keys.push_back(key_of(id));
    others_first = others_first && before_plain(keys.back());
  }
  if (!others_first) {
    for (std::uint64_t packed : plain) keys.push_back(key_of(std::uint32_t(packed)));
    plain.clear();
  }
  return order;
}

// The phonetic posting lists of the query, when every list of the index is in ascending order.
std::optional<std::vector<TermIdMap::Ids>> ascending_phonetic_lists(const PhoneticIndex& phonetic,
                                                                    const QueryKeys& query) {
  if (!phonetic_ascending(phonetic)) return std::nullopt;
  std::vector<TermIdMap::Ids> lists;
  visit_phonetic_postings(phonetic, query, [&](TermIdMap::Ids ids) {
    if (!ids.empty()) lists.push_back(ids);
  });
  return lists;
}

// Calls found(i) for each position i of the ascending distinct `ids` whose id is in one of the
// ascending `lists`, galloping through each list.
template <typename Found>
void find_in_lists(std::span<const std::uint32_t> ids, std::span<const TermIdMap::Ids> lists,
                   Found found) {
  for (const TermIdMap::Ids list : lists) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      at = detail::gallop_to(list, at, ids[i]);
      if (at == list.size()) break;
      if (list[at] == ids[i]) found(i);
    }
  }
}

// Adds the phonetic flag to the marked ids among `ids` (ascending, distinct) that the ascending
// `lists` hold, and the initialism flag to every marked id among `initialisms`.
void add_code_flags(std::span<const std::uint32_t> ids, std::span<const TermIdMap::Ids> lists,
                    std::span<const std::uint32_t> initialisms, KnownIds known, Marker& marker) {
  find_in_lists(ids, lists, [&](std::size_t i) { marker.mark_if_marked(ids[i], PHONETIC); });
  for (std::uint32_t id : initialisms) {
    if (known(id)) marker.mark_if_marked(id, INITIALISM);
  }
}

// The plain ids (see collect_keys) come after every other candidate, more sources first, then
// by id: both the phonetic and the initialism search before one of them. So when the ids found
// by text fall short of the cut, only the first `need` plain ids are wanted, and ascending
// phonetic lists give them by a merge of their starts: a common word's code files much of the
// vocabulary, and marking all of it cost more than the rest of the search.
//
// Adds the code flags to the ids already marked, marks the first `need` plain ids and returns
// them packed as collect_keys packs them, in candidate order. `lists` are the phonetic lists
// (ascending), `initialisms` the initialism hits (ascending, distinct).
std::vector<std::uint64_t> mark_first_code_hits(std::span<const TermIdMap::Ids> lists,
                                                std::span<const std::uint32_t> initialisms,
                                                KnownIds known, std::size_t need,
                                                SearchScratch& scratch) {
  scratch.found.assign(scratch.touched.begin(),
                       scratch.touched.begin() + std::ptrdiff_t(scratch.touched_count));
  detail::sort_distinct_ids(scratch.found, scratch.id_bits);
  Marker marker(scratch);
  add_code_flags(scratch.found, lists, initialisms, known, marker);

  std::vector<std::uint64_t> plain;
  if (need == 0) return plain;
  const std::uint8_t* const flags = scratch.flags.data();
  // Found by both searches: hit count 2.
  std::vector<std::uint8_t> in_phonetic(initialisms.size(), 0);
  find_in_lists(initialisms, lists, [&](std::size_t i) { in_phonetic[i] = 1; });
  for (std::size_t i = 0; i < initialisms.size() && plain.size() < need; ++i) {
    const std::uint32_t id = initialisms[i];
    if (!in_phonetic[i] || !known(id) || flags[id] != 0) continue;
    marker.mark(id, PHONETIC | INITIALISM);
    plain.push_back((std::uint64_t(5 - 2) << 32) | id);
  }
  // Found by one: the least ids of all the lists, those marked by now passed over.
  std::vector<std::size_t> at(lists.size(), 0);
  std::size_t initialism_at = 0;
  while (plain.size() < need) {
    bool any = false;
    std::uint32_t next = UINT32_MAX;
    for (std::size_t i = 0; i < lists.size(); ++i) {
      if (at[i] == lists[i].size()) continue;
      any = true;
      next = std::min(next, lists[i][at[i]]);
    }
    if (initialism_at < initialisms.size()) {
      any = true;
      next = std::min(next, initialisms[initialism_at]);
    }
    if (!any) break;
    bool phonetic = false;
    for (std::size_t i = 0; i < lists.size(); ++i) {
      while (at[i] < lists[i].size() && lists[i][at[i]] == next) {
        ++at[i];
        phonetic = true;
      }
    }
    if (initialism_at < initialisms.size() && initialisms[initialism_at] == next) ++initialism_at;
    if (!known(next) || flags[next] != 0) continue;
    marker.mark(next, phonetic ? PHONETIC : INITIALISM);
    plain.push_back((std::uint64_t(5 - 1) << 32) | next);
  }
  return plain;
}

// How many of the keys and how many of the plain ids make the cut, the keyed ones first.
struct Cut {
  std::size_t keyed;
  std::size_t plain;
};

// Brings the first `max_candidates` ids in candidate order to the front of the keys and the
// plain ids.
Cut select_first(OrderKeys& order, std::uint64_t max_candidates) {
  std::vector<FuzzyOrderKey>& keys = order.keys;
  std::vector<std::uint64_t>& plain = order.plain;
  // The order is total (ids are distinct), so selecting the first candidates with a partial sort
  // gives the same list as sorting all of them.
  const std::size_t keep =
      std::size_t(std::min<std::uint64_t>(max_candidates, keys.size() + plain.size()));
  const std::size_t keyed = std::min(keep, keys.size());
  std::partial_sort(keys.begin(), keys.begin() + std::ptrdiff_t(keyed), keys.end(),
                    candidate_order);
  const std::size_t plain_kept = keep - keyed;
  std::partial_sort(plain.begin(), plain.begin() + std::ptrdiff_t(plain_kept), plain.end());
  return Cut{keyed, plain_kept};
}

// The candidates of the ids that made the cut, with the sources that found each.
std::vector<FuzzyCandidate> build_candidates(const CompositeIndex& index,
                                             const SearchScratch& scratch,
                                             const AliasChoices& aliases, const OrderKeys& order,
                                             Cut cut) {
  const std::size_t keep = cut.keyed + cut.plain;
  std::vector<FuzzyCandidate> candidates;
  candidates.reserve(keep);
  for (std::size_t i = 0; i < keep; ++i) {
    const std::uint32_t id =
        i < cut.keyed ? order.keys[i].value_id : std::uint32_t(order.plain[i - cut.keyed]);
    const std::uint8_t flags = scratch.flags[id];
    FuzzyCandidate candidate;
    candidate.term = index.bk_tree.terms[id];
    if (const std::uint32_t slot = scratch.best_alias[id]) {
      candidate.alias = aliases.hits[aliases.best[slot - 1].hit].alias;
    }
    candidate.value_id = id;
    candidate.bk_tree_hit = flags & BK_TREE;
    candidate.trigram_hit = flags & TRIGRAM;
    candidate.phonetic_hit = flags & PHONETIC;
    candidate.initialism_hit = flags & INITIALISM;
    candidate.alias_hit = flags & ALIAS;
    candidates.push_back(std::move(candidate));
  }
  return candidates;
}

// Drops the keys that cannot make a cut of `cut` whatever their hit counts: those going after
// the cut's last on the keys before the hit count have at least `cut` keys before them.
void keep_contending(std::vector<FuzzyOrderKey>& keys, std::uint64_t cut) {
  // A similarity that is not a number orders nothing consistently: every key then stays.
  const bool ordered = std::none_of(keys.begin(), keys.end(), [](const FuzzyOrderKey& key) {
    return std::isnan(key.alias_similarity) || std::isnan(key.trigram_similarity);
  });
  if (cut == 0 || keys.size() <= cut || !ordered) return;
  const auto before = [](const FuzzyOrderKey& a, const FuzzyOrderKey& b) {
    return compare_before_hits(a, b) < 0;
  };
  const auto last = keys.begin() + std::ptrdiff_t(cut - 1);
  std::nth_element(keys.begin(), last, keys.end(), before);
  const FuzzyOrderKey cut_last = *last;
  std::erase_if(keys, [&](const FuzzyOrderKey& key) { return before(cut_last, key); });
}

// The keys and plain ids of a Union search that can make the cut, with their code flags, the
// code hits read only as far as they can matter. Every id marked so far was found by text and
// has a key; the code flags only add to hit counts. When those ids fill the cut (`only_found`),
// only the keys that can make it are given code flags; otherwise each key is, and the plain ids
// that can make it are taken from the starts of the code lists. Nothing, with no code hits
// marked, when the phonetic lists are not all ascending or some key does not go before the
// plain pattern (then every plain id takes part in one sort).
std::optional<OrderKeys> union_keys(const CompositeIndex& index, const QueryKeys& query,
                                    const QueryParams& params, KnownIds known, bool only_found,
                                    SearchScratch& scratch, const AliasChoices& aliases) {
  const std::optional<std::vector<TermIdMap::Ids>> lists =
      ascending_phonetic_lists(index.phonetic, query);
  if (!lists) return std::nullopt;
  OrderKeys order = collect_keys(index, query.text, scratch, aliases);
  if (!order.others_first) return std::nullopt;
  const std::vector<std::uint32_t> initialisms = search_initialism_index(index.initialism, query);
  std::vector<FuzzyOrderKey>& keys = order.keys;
  if (only_found) {
    keep_contending(keys, params.max_candidates);
    std::vector<std::uint32_t>& ids = scratch.found;
    ids.clear();
    for (const FuzzyOrderKey& key : keys) ids.push_back(key.value_id);
    detail::sort_distinct_ids(ids, scratch.id_bits);
    Marker marker(scratch);
    add_code_flags(ids, *lists, initialisms, known, marker);
  } else {
    const std::size_t need = std::size_t(
        params.max_candidates - std::min<std::uint64_t>(params.max_candidates, keys.size()));
    order.plain = mark_first_code_hits(*lists, initialisms, known, need, scratch);
  }
  for (FuzzyOrderKey& key : keys) {
    key.hit_count = std::uint8_t(source_count(scratch.flags[key.value_id]));
  }
  return order;
}

}  // namespace

bool candidate_order(const FuzzyOrderKey& a, const FuzzyOrderKey& b) {
  if (int c = compare_before_hits(a, b)) return c < 0;
  if (a.hit_count != b.hit_count) return a.hit_count > b.hit_count;
  return a.value_id < b.value_id;
}

std::vector<FuzzyCandidate> search_candidates(const CompositeIndex& index, std::string_view query,
                                              const QueryParams& params) {
  return search_candidates(index, QueryKeys(query), params);
}

std::vector<FuzzyCandidate> search_candidates(const CompositeIndex& index, const QueryKeys& query,
                                              const QueryParams& params) {
  const KnownIds known{index.bk_tree.nodes.size()};
  SearchScratch& scratch = search_scratch();
  scratch.reserve(known.term_count);
  ScratchLease lease{scratch};

  std::size_t found_by_text = mark_text_hits(index, query, params, known, scratch);
  AliasChoices aliases;
  found_by_text += mark_alias_hits(index, query, params, known, scratch, aliases);
  // An id that no text search found becomes a candidate only in Union mode (the other modes
  // merge only BK-tree hits and alias hits), and there it sorts after every id found by text.
  // When those fill the cut, the phonetic and initialism searches only add their flags to ids
  // already found: the ids they alone find could not make the list.
  const bool only_found =
      index.mode != CandidateSourceMode::Union || found_by_text >= params.max_candidates;
  std::optional<OrderKeys> read_ahead;
  if (index.mode == CandidateSourceMode::Union) {
    read_ahead = union_keys(index, query, params, known, only_found, scratch, aliases);
  }
  if (!read_ahead) mark_code_hits(index, query, known, only_found, scratch);

  OrderKeys order =
      read_ahead ? std::move(*read_ahead) : collect_keys(index, query.text, scratch, aliases);
  const Cut cut = select_first(order, params.max_candidates);
  return build_candidates(index, scratch, aliases, order, cut);
}

}  // namespace korrimel::core
