#include "index/trigram.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <bit>
#include <type_traits>

#include "index/sorted_ids.h"
#include "korrimel/core/unicode.h"

namespace korrimel::core {
namespace {

// Full Unicode lowercase of the whole text, Final_Sigma included, framed by two spaces.
std::string framed_lowercase(std::string_view text) {
  std::string out = "  ";
  if (is_ascii(text)) {
    out.reserve(text.size() + 4);
    for (char c : text) out.push_back(ascii_lower(c));
  } else {
    icu::UnicodeString work = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    work.toLower(icu::Locale::getRoot());
    work.toUTF8String(out);
  }
  out += "  ";
  return out;
}

// Per-thread dense counters indexed by term id, kept all-zero between searches. A query with
// fewer than 256 posting lists counts in bytes: a quarter of the memory to jump around in.
struct SearchScratch {
  std::vector<std::uint8_t> shared_small;
  std::vector<std::uint32_t> shared_large;
  // The ids counted so far are the first touched_count entries; the buffer has room for every
  // term plus one, so the counting loop appends without a branch.
  std::vector<std::uint32_t> touched;
  std::size_t touched_count = 0;
  std::vector<std::uint64_t> id_bits;  // one bit per term, all clear between uses
  std::vector<std::uint32_t> candidates;
  // While set, `touched` may not name every counter in use nor `id_bits` be clear: a search
  // left in that state (by an exception) has both wiped whole.
  bool unsettled = false;
  // Set when `touched` does not name every counter in use (a count naming only the ids that
  // qualify): the counters of the index's terms are then wiped whole.
  bool untracked = false;

  template <typename Count>
  std::vector<Count>& shared();
};
template <>
std::vector<std::uint8_t>& SearchScratch::shared() {
  return shared_small;
}
template <>
std::vector<std::uint32_t>& SearchScratch::shared() {
  return shared_large;
}

template <typename Count>
class ScratchLease {
 public:
  explicit ScratchLease(std::size_t terms) : scratch_(instance()), terms_(terms) {
    std::vector<Count>& shared = scratch_.shared<Count>();
    if (shared.size() < terms) shared.resize(terms, 0);
    if (scratch_.touched.size() < terms + 1) scratch_.touched.resize(terms + 1);
    if (scratch_.id_bits.size() < terms / 64 + 1) scratch_.id_bits.resize(terms / 64 + 1, 0);
  }
  ~ScratchLease() {
    std::vector<Count>& shared = scratch_.shared<Count>();
    if (scratch_.unsettled) {
      std::fill(scratch_.id_bits.begin(), scratch_.id_bits.end(), 0);
      scratch_.unsettled = false;
      scratch_.touched_count = shared.size();  // the sweep below
    }
    if (scratch_.untracked) {
      // Only the counters of this index's terms are ever counted.
      scratch_.untracked = false;
      std::fill(shared.begin(), shared.begin() + std::ptrdiff_t(terms_), 0);
    } else if (scratch_.touched_count * 8 > shared.size()) {
      // Scattered stores cost more than one sweep once a fair share of all terms was counted.
      std::fill(shared.begin(), shared.end(), 0);
    } else {
      for (std::size_t i = 0; i < scratch_.touched_count; ++i) shared[scratch_.touched[i]] = 0;
    }
    scratch_.touched_count = 0;
  }
  ScratchLease(const ScratchLease&) = delete;
  ScratchLease& operator=(const ScratchLease&) = delete;
  SearchScratch& get() { return scratch_; }

 private:
  static SearchScratch& instance() {
    thread_local SearchScratch scratch;
    return scratch;
  }
  SearchScratch& scratch_;
  std::size_t terms_;
};

}  // namespace

TrigramIndex new_trigram_index() { return {}; }

std::vector<ByteTrigram> byte_trigrams(std::string_view text) {
  const std::string framed = framed_lowercase(text);
  std::vector<ByteTrigram> keys;
  keys.reserve(framed.size() - 2);
  for (std::size_t i = 0; i + 2 < framed.size(); ++i) {
    keys.push_back(trigram_key(static_cast<unsigned char>(framed[i]),
                               static_cast<unsigned char>(framed[i + 1]),
                               static_cast<unsigned char>(framed[i + 2])));
  }
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

std::uint32_t trigram_insert(TrigramIndex& index, std::string text) {
  const auto id = static_cast<std::uint32_t>(index.terms.size());
  file_trigram_term(index, text);
  index.terms.push_back(std::move(text));
  return id;
}

void file_trigram_term(TrigramIndex& index, std::string_view text) {
  const auto id = static_cast<std::uint32_t>(index.counts.size());
  const std::vector<ByteTrigram> keys = byte_trigrams(text);
  index.counts.push_back(keys.size());
  for (ByteTrigram key : keys) index.postings[key].push_back(id);
}

void trigram_rebuild_derived(TrigramIndex& index) {
  TrigramBitmaps& bitmaps = index.bitmaps;
  bitmaps.lists.clear();
  bitmaps.term_count = index.terms.size();
  const std::size_t words = (bitmaps.term_count + 63) / 64;
  for (const auto& [key, ids] : index.postings) {
    // A bitmap of w words takes 8w bytes, the list 4 per id: bitmaps only where they take at
    // most half the room. Down to lists of a 32nd of the terms they saved no further time.
    if (ids.size() < 4 * words) continue;
    std::vector<std::uint64_t>& bits = bitmaps.lists[key];
    bits.assign(words, 0);
    for (std::uint32_t id : ids) {
      if (id < bitmaps.term_count) bits[id / 64] |= std::uint64_t(1) << (id % 64);
    }
  }
  bitmaps.small_counts.resize(bitmaps.term_count);
  for (std::size_t id = 0; id < bitmaps.term_count; ++id) {
    const std::uint64_t count =
        id < index.counts.size() ? index.counts[id] : byte_trigrams(index.terms[id]).size();
    bitmaps.small_counts[id] = static_cast<std::uint8_t>(std::min<std::uint64_t>(count, 255));
  }
}

namespace {

// How many ids ahead the counting loops ask for a posting list: the lists of a large index come
// from main memory, and the processor's own prefetching left the counting waiting on them.
constexpr std::size_t LIST_PREFETCH = 256;

// Calls visit(id) for every id of the list below `term_count` (only a damaged snapshot holds
// another), asking for the id LIST_PREFETCH places ahead of each one read.
template <typename Visit>
inline void for_each_known_id(const std::vector<std::uint32_t>& ids, std::size_t term_count,
                              Visit visit) {
  const std::uint32_t* const data = ids.data();
  const std::size_t size = ids.size();
  const std::size_t ahead = size > LIST_PREFETCH ? size - LIST_PREFETCH : 0;
  std::size_t at = 0;
  for (; at < ahead; ++at) {
    __builtin_prefetch(data + at + LIST_PREFETCH);
    if (data[at] < term_count) visit(data[at]);
  }
  for (; at < size; ++at) {
    if (data[at] < term_count) visit(data[at]);
  }
}

// Adds one to the count of every id of the list.
template <typename Count>
void count_list(const std::vector<std::uint32_t>& ids, std::size_t term_count,
                SearchScratch& scratch) {
  // Plain pointers and a branch-free append keep the hot loop in registers.
  Count* const shared = scratch.shared<Count>().data();
  std::uint32_t* const touched = scratch.touched.data();
  std::size_t count = scratch.touched_count;
  for_each_known_id(ids, term_count, [&](std::uint32_t id) {
    touched[count] = id;
    count += shared[id]++ == 0;
  });
  scratch.touched_count = count;
}

// count_list for the list at position i of the query's P lists, counting an id not counted yet
// only if `can_reach` (P - i: the 1 it gains here and one for each later list) reaches
// `admitted[its small count]`. An id passed over could reach still less from any later list,
// so it is never counted; the others are counted in full. Every id of the list reads its small
// count and both tests are made, so that the loop keeps no branch: the branching form,
// unpredictable, cost more than the ids it passed over.
template <typename Count>
void count_list_admitted(const std::vector<std::uint32_t>& ids, std::size_t term_count,
                         const std::uint8_t* small_counts, const std::uint64_t* admitted,
                         std::uint64_t can_reach, SearchScratch& scratch) {
  Count* const shared = scratch.shared<Count>().data();
  std::uint32_t* const touched = scratch.touched.data();
  std::size_t count = scratch.touched_count;
  for_each_known_id(ids, term_count, [&](std::uint32_t id) {
    const Count before = shared[id];
    const bool counted = (before != 0) | (admitted[small_counts[id]] <= can_reach);
    touched[count] = id;
    count += (before == 0) & counted;
    shared[id] = static_cast<Count>(before + counted);
  });
  scratch.touched_count = count;
}

// count_list_admitted (or, without `Admit`, count_list) on byte counters that names in `touched`
// each id at the moment its count reaches qualify_at[its small count]: the count from which,
// with the lists left after the counted ones, it may still reach a result. A count grows by one
// at a time, so each id that gets there is named once; the others, most of the ids counted,
// are never named.
template <bool Admit>
void count_list_qualifying(const std::vector<std::uint32_t>& ids, std::size_t term_count,
                           const std::uint8_t* small_counts, const std::uint64_t* admitted,
                           const std::uint16_t* qualify_at, std::uint64_t can_reach,
                           SearchScratch& scratch) {
  std::uint8_t* const shared = scratch.shared_small.data();
  std::uint32_t* const touched = scratch.touched.data();
  std::size_t count = scratch.touched_count;
  for_each_known_id(ids, term_count, [&](std::uint32_t id) {
    const std::uint8_t small = small_counts[id];
    const std::uint8_t before = shared[id];
    bool counted = true;
    if constexpr (Admit) counted = (before != 0) | (admitted[small] <= can_reach);
    const auto after = static_cast<std::uint8_t>(before + counted);
    shared[id] = after;
    touched[count] = id;
    count += after == qualify_at[small];  // at least 1: an id not counted stays unnamed
  });
  scratch.touched_count = count;
}

// The least shared count s >= 1 whose similarity can reach `minimum`; past `query_count` when
// none can (a minimum above 1 or not a number).
//
// A term with s shared trigrams and nt trigrams has u = nt + nq - s >= nq, since s <= nt. Exact
// quotients and their correctly rounded doubles keep the order of their values, so the
// computed s / u is at most the computed s / nq. A similarity reaching the minimum therefore
// needs the computed s / nq to reach it; testing that quotient itself, as a double, for each s
// leaves no room for the rounding of m * nq.
std::uint64_t least_similar_share(std::uint64_t query_count, double minimum) {
  const double nq = static_cast<double>(query_count);
  for (std::uint64_t s = 1; s <= query_count; ++s) {
    if (static_cast<double>(s) / nq >= minimum) return s;
  }
  return query_count + 1;
}

// The least share with which a term of a given trigram count reaches the minimum, kept per count
// for the small counts that most terms have. s / (nt + nq - s) grows with s (s <= nt, so the
// union never shrinks below nq), and correct rounding keeps that order, so a term of nt
// trigrams with at most `most` shared ones may still reach the minimum exactly when `most` is
// at least this share, as the search computes the similarity. Before anything is counted
// (most = nq) that is the length filter: min(nt, nq) / max(nt, nq) >= m.
class NeededShare {
 public:
  static constexpr std::uint64_t NEVER = UINT64_MAX;  // no share up to nt reaches the minimum

  // The small counts take one walk: a share reaching the minimum for nt + 1 trigrams reaches it
  // for nt (the union only grows with nt), so the least share never falls as nt grows, and none
  // below nt + 1 reaches it for nt + 1 when none up to nt did for nt.
  NeededShare(std::uint64_t query_count, double minimum)
      : query_count_(static_cast<double>(query_count)), minimum_(minimum) {
    std::uint64_t share = 0;
    for (std::uint64_t nt = 0; nt < small_.size(); ++nt) {
      while (share <= nt && !reaches(share, nt)) ++share;
      small_[nt] = share <= nt ? share : NEVER;
    }
  }

  std::uint64_t operator()(std::uint64_t nt) const {
    return nt < small_.size() ? small_[nt] : search(nt);
  }
  // operator() of every count below 256.
  const std::array<std::uint64_t, 256>& small() const { return small_; }

 private:
  bool reaches(std::uint64_t share, std::uint64_t nt) const {
    const double s = static_cast<double>(share);
    return s / (static_cast<double>(nt) + query_count_ - s) >= minimum_;
  }
  // The least share in [0, nt] that reaches the minimum, by bisection over the growing quotient.
  std::uint64_t search(std::uint64_t nt) const {
    if (!reaches(nt, nt)) return NEVER;
    std::uint64_t low = 0, high = nt;
    while (low < high) {
      const std::uint64_t middle = low + (high - low) / 2;
      if (reaches(middle, nt)) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return low;
  }

  double query_count_;
  double minimum_;
  std::array<std::uint64_t, 256> small_;
};

// The query's posting lists, shortest first, and how the search reads them (see trigram_matches).
struct QueryLists {
  std::vector<const std::vector<std::uint32_t>*> lists;
  std::size_t counted = 0;  // the first `counted` are counted in full
  std::size_t tested = 0;   // lists[counted, tested) are searched, lists[tested, end) tested
  std::vector<const std::uint64_t*> bitmaps;  // of lists[tested, end), in that order
};

// When the lists counted hold at least one id per QUALIFYING_SHARE terms, only the ids that
// qualify are named (see count_list_qualifying) and the counters are wiped whole afterwards.
constexpr std::size_t QUALIFYING_SHARE = 8;

// The least share to reach either the similarity or the sharing list, by small count; 255
// stands for any larger count too, and admits every id.
using Admitted = std::array<std::uint64_t, 256>;

// Counts the first query.counted lists through `count_list(i, can_reach)` or, past the lists
// read while every id would be admitted, `count_admitted(i, can_reach)`.
template <typename CountList, typename CountAdmitted>
void count_first_lists(const QueryLists& query, const Admitted* admitted, CountList count_list,
                       CountAdmitted count_admitted) {
  const std::uint64_t admits_all =
      admitted != nullptr ? *std::max_element(admitted->begin(), admitted->end()) : 0;
  for (std::size_t i = 0; i < query.counted; ++i) {
    const std::uint64_t can_reach = query.lists.size() - i;
    if (can_reach >= admits_all) {
      count_list(i, can_reach);
    } else {
      count_admitted(i, can_reach);
    }
  }
}

// Counts the first lists in full, then follows the candidates through the others (see
// trigram_matches), with counters of type Count.
template <typename Count>
TrigramMatches count_and_keep(const TrigramIndex& index, const QueryLists& query, std::uint64_t nq,
                              double minimum, std::uint64_t least_shared) {
  const std::vector<const std::vector<std::uint32_t>*>& lists = query.lists;
  TrigramMatches matches;
  const std::size_t term_count = index.terms.size();
  ScratchLease<Count> lease(term_count);
  SearchScratch& scratch = lease.get();
  Count* const shared = scratch.shared<Count>().data();
  // Kept with the scratch, so that a search allocates nothing once the buffers have grown.
  std::vector<std::uint32_t>& candidates = scratch.candidates;
  const NeededShare needed(nq, minimum);
  const std::uint64_t least_sharing = least_shared != 0 ? least_shared : NeededShare::NEVER;
  const std::vector<std::uint8_t>& small_counts = index.bitmaps.small_counts;
  const bool small_counted =
      index.bitmaps.term_count == term_count && small_counts.size() == term_count;
  Admitted admitted = needed.small();
  for (std::uint64_t& share : admitted) share = std::min(share, least_sharing);
  admitted[255] = 0;
  const std::uint8_t* const small = small_counts.data();
  std::size_t ids_read = 0;
  for (std::size_t i = 0; i < query.counted; ++i) ids_read += lists[i]->size();
  const bool qualifying = std::is_same_v<Count, std::uint8_t> && small_counted &&
                          ids_read * QUALIFYING_SHARE >= term_count;
  scratch.untracked = qualifying;
  if (qualifying) {
    // Kept once its count and the lists left after the counted ones reach its admitted share.
    const std::uint64_t left = lists.size() - query.counted;
    std::array<std::uint16_t, 256> qualify_at;
    for (std::size_t c = 0; c < qualify_at.size(); ++c) {
      const std::uint64_t share = admitted[c];
      qualify_at[c] = share <= left ? 1 : std::uint16_t(std::min<std::uint64_t>(share - left, 256));
    }
    count_first_lists(
        query, &admitted,
        [&](std::size_t i, std::uint64_t can_reach) {
          count_list_qualifying<false>(*lists[i], term_count, small, admitted.data(),
                                       qualify_at.data(), can_reach, scratch);
        },
        [&](std::size_t i, std::uint64_t can_reach) {
          count_list_qualifying<true>(*lists[i], term_count, small, admitted.data(),
                                      qualify_at.data(), can_reach, scratch);
        });
  } else {
    count_first_lists(
        query, small_counted ? &admitted : nullptr,
        [&](std::size_t i, std::uint64_t) { count_list<Count>(*lists[i], term_count, scratch); },
        [&](std::size_t i, std::uint64_t can_reach) {
          count_list_admitted<Count>(*lists[i], term_count, small, admitted.data(), can_reach,
                                     scratch);
        });
  }
  const std::uint64_t* const sizes = index.counts.data();
  const std::size_t sized = index.counts.size();
  // The byte-sized counts first: a candidate's size is read at random, and the full counts
  // take eight times the room. (Tables are read through locals: a byte store may alias any
  // member, which the loops would then read again.)
  const std::uint8_t* const small_sizes = small_counted ? small_counts.data() : nullptr;
  auto term_size = [&](std::uint32_t id) -> std::uint64_t {
    if (small_sizes != nullptr && small_sizes[id] != 255) [[likely]]
      return small_sizes[id];
    if (id < sized) [[likely]]
      return sizes[id];
    return byte_trigrams(index.terms[id]).size();
  };
  // Keeps the candidates that, with `left` lists still to read, may reach a result: the
  // similarity, or the share asked for the sharing list.
  auto qualifies = [&](std::uint32_t id, std::uint64_t left) {
    const std::uint64_t most = shared[id] + left;
    return most >= least_sharing || most >= needed(term_size(id));
  };
  auto keep_qualified = [&](std::vector<std::uint32_t>& ids, std::uint64_t left) {
    std::size_t kept = 0;
    for (std::uint32_t id : ids) {
      ids[kept] = id;
      kept += qualifies(id, left);
    }
    ids.resize(kept);
  };

  if (qualifying) {
    // Counters left nonzero are wiped by the lease; `touched` names only the kept ids.
    candidates.assign(scratch.touched.begin(),
                      scratch.touched.begin() + std::ptrdiff_t(scratch.touched_count));
    scratch.touched_count = 0;
    detail::sort_distinct_ids(candidates, scratch.id_bits);
  } else if (query.counted == lists.size()) {
    // A copy: the lease resets the counters through `touched`.
    candidates.assign(scratch.touched.begin(),
                      scratch.touched.begin() + std::ptrdiff_t(scratch.touched_count));
  } else {
    // In id order the sizes read below stream through memory instead of jumping around it. The
    // ids counted are put in order through the bitmap and the hopeless ones dropped on the way,
    // their counters cleared there; the lease then clears the candidates kept, named in
    // `touched` again.
    std::uint32_t* const touched = scratch.touched.data();
    std::uint64_t* const words = scratch.id_bits.data();
    const std::size_t counted = scratch.touched_count;
    const std::uint64_t left = lists.size() - query.counted;
    std::size_t kept = 0;
    auto keep_or_clear = [&](std::uint32_t id) {
      if (qualifies(id, left)) {
        touched[kept++] = id;
      } else {
        shared[id] = 0;
      }
    };
    scratch.unsettled = true;
    const std::size_t word_count = (term_count + 63) / 64;
    if (counted * 16 < word_count) {
      // Few ids sort faster than a walk over the whole bitmap.
      std::sort(touched, touched + counted);
      for (std::size_t i = 0; i < counted; ++i) keep_or_clear(touched[i]);
    } else {
      for (std::size_t i = 0; i < counted; ++i) {
        words[touched[i] / 64] |= std::uint64_t(1) << (touched[i] % 64);
      }
      for (std::size_t w = 0; w < word_count; ++w) {
        for (std::uint64_t word = words[w]; word != 0; word &= word - 1) {
          keep_or_clear(std::uint32_t(w * 64 + std::size_t(std::countr_zero(word))));
        }
        words[w] = 0;
      }
    }
    scratch.touched_count = kept;
    scratch.unsettled = false;
    candidates.assign(touched, touched + kept);
  }

  if (query.counted < lists.size()) {
    for (std::size_t i = query.counted; i < query.tested; ++i) {
      const std::vector<std::uint32_t>& ids = *lists[i];
      std::size_t at = 0;
      for (std::uint32_t id : candidates) {
        at = detail::gallop_to(ids, at, id);
        if (at == ids.size()) break;
        shared[id] += ids[at] == id;
      }
      const std::uint64_t left = lists.size() - i - 1;
      if (left > 0) keep_qualified(candidates, left);
    }
  }

  const double query_count = static_cast<double>(nq);
  for (std::uint32_t id : candidates) {
    std::uint64_t s = shared[id];
    for (const std::uint64_t* bits : query.bitmaps) s += (bits[id / 64] >> (id % 64)) & 1;
    if (least_shared != 0 && s >= least_shared) matches.sharing.push_back(id);
    const double union_size = static_cast<double>(term_size(id)) + query_count - double(s);
    if (union_size == 0.0) continue;
    const double similarity = double(s) / union_size;
    if (similarity >= minimum) matches.similar.emplace_back(id, similarity);
  }
  return matches;
}

}  // namespace

std::vector<std::pair<std::uint32_t, double>> trigram_search(const TrigramIndex& index,
                                                             std::string_view query,
                                                             double minimum) {
  return trigram_matches(index, byte_trigrams(query), minimum, 0).similar;
}

// Which terms must be counted. Every result needs a least shared count: `least_similar_share`
// for the similarity, `least_shared` for the sharing list; let t be the smaller. A term in t of
// the query's P posting lists is in at least one of any P - t + 1 of them (the t lists it is in
// cannot all lie among the other t - 1). So the P - t + 1 shortest lists name every candidate;
// each of the t - 1 longest is then searched for the candidates only, or, when it has a bitmap,
// tested for each of them, and a candidate that can no longer reach either count (the lists
// left to search bound what it can still gain) is dropped on the way. What is kept is decided
// by the very computation of the plain count, on the same counts.
TrigramMatches trigram_matches(const TrigramIndex& index,
                               const std::vector<ByteTrigram>& query_trigrams, double minimum,
                               std::uint64_t least_shared) {
  const std::uint64_t nq = query_trigrams.size();
  std::vector<std::pair<ByteTrigram, const std::vector<std::uint32_t>*>> found;
  found.reserve(query_trigrams.size());
  for (ByteTrigram key : query_trigrams) {
    auto it = index.postings.find(key);
    if (it != index.postings.end() && !it->second.empty()) found.emplace_back(key, &it->second);
  }
  const std::uint64_t least_similar = least_similar_share(nq, minimum);
  const std::uint64_t least =
      least_shared == 0 ? least_similar : std::min(least_similar, least_shared);
  if (found.empty() || least > found.size()) return {};
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.second->size() < b.second->size(); });
  QueryLists query;
  query.lists.reserve(found.size());
  for (const auto& [key, ids] : found) query.lists.push_back(ids);
  query.counted = found.size() - std::size_t(least) + 1;
  query.tested = found.size();
  // Only long lists have bitmaps, and they sort last: take them from the end.
  const TrigramBitmaps& bitmaps = index.bitmaps;
  if (bitmaps.term_count == index.terms.size()) {
    while (query.tested > query.counted) {
      auto it = bitmaps.lists.find(found[query.tested - 1].first);
      if (it == bitmaps.lists.end()) break;
      query.bitmaps.push_back(it->second.data());
      --query.tested;
    }
  }

  if (found.size() < 256) {
    return count_and_keep<std::uint8_t>(index, query, nq, minimum, least_shared);
  }
  return count_and_keep<std::uint32_t>(index, query, nq, minimum, least_shared);
}

}  // namespace korrimel::core
