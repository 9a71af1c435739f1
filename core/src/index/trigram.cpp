#include "index/trigram.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <bit>
#include <type_traits>

#include "index/details/count_lists.h"
#include "index/details/needed_share.h"
#include "index/details/search_scratch.h"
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

std::uint32_t trigram_insert(TrigramIndex& index, std::string_view text) {
  const auto id = static_cast<std::uint32_t>(index.terms.size());
  file_trigram_term(index, text);
  index.terms.push_back(text);
  return id;
}

void file_trigram_term(TrigramIndex& index, std::string_view text) {
  const auto id = static_cast<std::uint32_t>(index.counts.size());
  const std::vector<ByteTrigram> keys = byte_trigrams(text);
  index.counts.push_back(keys.size());
  for (ByteTrigram key : keys) index.postings[key].push_back(id);
}

void TrigramLookup::build(const HashMap<ByteTrigram, std::vector<std::uint32_t>>& postings,
                          const TrigramBitmaps& bitmaps) {
  // The same process-wide factor for every table: only the catalog's texts choose the keys.
  static const std::uint64_t factor = hash_u64(0x7472696772616d73) | 1;
  // Unbuilt until the table is complete: a search meanwhile (or after a failed build) takes the
  // posting map.
  *this = TrigramLookup();
  if (postings.empty()) {  // no block: an empty index takes no room for it
    term_count_ = bitmaps.term_count;
    built_ = true;
    return;
  }
  std::size_t size = 2;
  while (postings.size() * 4 > size * 3) size *= 2;
  std::vector<Slot> slots(size);
  const std::size_t mask = size - 1;
  const auto shift = static_cast<std::uint32_t>(64 - std::countr_zero(size));
  for (const auto& [key, ids] : postings) {
    // A damaged snapshot may file a key past 24 bits; no query trigram is one.
    if (key == FREE) continue;
    std::size_t slot = (key * factor) >> shift;
    while (slots[slot].key != FREE) slot = (slot + 1) & mask;
    const auto bits = bitmaps.lists.find(key);
    slots[slot] = Slot{
        .ids = &ids, .bits = bits != bitmaps.lists.end() ? &bits->second : nullptr, .key = key};
  }
  slots_ = std::move(slots);
  multiplier_ = factor;
  shift_ = shift;
  mask_ = mask;
  term_count_ = bitmaps.term_count;
  built_ = true;
}

void trigram_rebuild_derived(TrigramIndex& index) {
  // The lookup points at the bitmaps dropped here: unbuilt until it is built again below.
  index.lookup = TrigramLookup();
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
  bitmaps.largest_small_count = 0;
  for (std::size_t id = 0; id < bitmaps.term_count; ++id) {
    const std::uint64_t count =
        id < index.counts.size() ? index.counts[id] : byte_trigrams(index.terms[id]).size();
    bitmaps.small_counts[id] = static_cast<std::uint8_t>(std::min<std::uint64_t>(count, 255));
    bitmaps.largest_small_count = std::max(bitmaps.largest_small_count, bitmaps.small_counts[id]);
  }
  index.lookup.build(index.postings, bitmaps);
}

namespace {

using detail::count_list;
using detail::count_list_admitted;
using detail::count_list_qualifying;
using detail::NeededShare;
using detail::ScratchLease;
using detail::SearchScratch;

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

// The least share to reach either the similarity or the sharing list, by small count, for the
// counts below `counts` (those the index's terms have, every one when unknown); 255 stands for
// any larger count too, and admits every id. The entries past `counts` are unset.
struct Admitted {
  std::array<std::uint64_t, 256> shares;
  std::size_t counts;

  const std::uint64_t* data() const { return shares.data(); }
  std::uint64_t largest() const {
    return *std::max_element(shares.begin(), shares.begin() + std::ptrdiff_t(counts));
  }
};

Admitted admitted_shares(const NeededShare& needed, std::uint64_t least_sharing) {
  Admitted admitted;
  admitted.counts = needed.tabled();
  for (std::size_t c = 0; c < admitted.counts; ++c) {
    admitted.shares[c] = std::min(needed.small()[c], least_sharing);
  }
  if (admitted.counts == admitted.shares.size()) admitted.shares[255] = 0;
  return admitted;
}

// A term's trigram count, from the byte-sized counts first: a candidate's size is read at random,
// and the full counts take eight times the room. Copied into the loops that read it: a byte store
// may alias any member read through a reference, which the loops would then read again.
struct TermSizes {
  const std::uint8_t* small;  // null unless every term has a byte-sized count
  const std::uint64_t* full;
  std::size_t full_count;
  const TrigramIndex* index;  // for a term past the full counts, whose trigrams are taken again

  std::uint64_t operator()(std::uint32_t id) const {
    if (small != nullptr && small[id] != 255) [[likely]]
      return small[id];
    if (id < full_count) [[likely]]
      return full[id];
    return byte_trigrams(index->terms[id]).size();
  }
};

// Whether a term with at most `most` shared trigrams may still reach a result: the similarity, or
// the share asked for the sharing list.
struct ResultReach {
  TermSizes size;
  const NeededShare* needed;
  std::uint64_t least_sharing;

  bool operator()(std::uint32_t id, std::uint64_t most) const {
    return most >= least_sharing || most >= (*needed)(size(id));
  }
};

// Counts the first query.counted lists through `count_list(i, can_reach)` or, past the lists
// read while every id would be admitted, `count_admitted(i, can_reach)`.
template <typename CountList, typename CountAdmitted>
void count_first_lists(const QueryLists& query, const Admitted* admitted, CountList count_list,
                       CountAdmitted count_admitted) {
  const std::uint64_t admits_all = admitted != nullptr ? admitted->largest() : 0;
  for (std::size_t i = 0; i < query.counted; ++i) {
    const std::uint64_t can_reach = query.lists.size() - i;
    if (can_reach >= admits_all) {
      count_list(i, can_reach);
    } else {
      count_admitted(i, can_reach);
    }
  }
}

// The first lists counted on byte counters, naming in `touched` only the ids that qualify: those
// whose count and the lists left after the counted ones reach their admitted share.
void count_naming_qualifying(const QueryLists& query, std::size_t term_count,
                             const std::uint8_t* small, const Admitted& admitted,
                             SearchScratch& scratch) {
  const std::uint64_t left = query.lists.size() - query.counted;
  std::array<std::uint16_t, 256> qualify_at;
  for (std::size_t c = 0; c < admitted.counts; ++c) {
    const std::uint64_t share = admitted.shares[c];
    qualify_at[c] = share <= left ? 1 : std::uint16_t(std::min<std::uint64_t>(share - left, 256));
  }
  count_first_lists(
      query, &admitted,
      [&](std::size_t i, std::uint64_t can_reach) {
        count_list_qualifying<false>(*query.lists[i], term_count, small, admitted.data(),
                                     qualify_at.data(), can_reach, scratch);
      },
      [&](std::size_t i, std::uint64_t can_reach) {
        count_list_qualifying<true>(*query.lists[i], term_count, small, admitted.data(),
                                    qualify_at.data(), can_reach, scratch);
      });
}

// The first lists counted, naming in `touched` every id counted; ids that cannot reach their
// admitted share are passed over when `admitted` is given (every term has a small count).
template <typename Count>
void count_naming_all(const QueryLists& query, std::size_t term_count, const std::uint8_t* small,
                      const Admitted* admitted, SearchScratch& scratch) {
  count_first_lists(
      query, admitted,
      [&](std::size_t i, std::uint64_t) {
        count_list<Count>(*query.lists[i], term_count, scratch);
      },
      [&](std::size_t i, std::uint64_t can_reach) {
        count_list_admitted<Count>(*query.lists[i], term_count, small, admitted->data(), can_reach,
                                   scratch);
      });
}

// The ids named in `touched`, as candidates; their counters are left for the lease to clear.
void take_named(SearchScratch& scratch) {
  scratch.candidates.assign(scratch.touched.begin(),
                            scratch.touched.begin() + std::ptrdiff_t(scratch.touched_count));
}

// The ids counted, in id order, as candidates, less those that cannot reach a result with `left`
// lists still to read. In id order the sizes read stream through memory instead of jumping around
// it. The ids are put in order through the bitmap and the hopeless ones dropped on the way, their
// counters cleared there; the lease then clears the candidates kept, named in `touched` again.
template <typename Count>
void take_reaching_in_order(SearchScratch& scratch, std::size_t term_count, std::uint64_t left,
                            const ResultReach reach) {
  Count* const shared = scratch.shared<Count>().data();
  std::uint32_t* const touched = scratch.touched.data();
  std::uint64_t* const words = scratch.id_bits.data();
  const std::size_t counted = scratch.touched_count;
  std::size_t kept = 0;
  auto keep_or_clear = [&](std::uint32_t id) {
    if (reach(id, shared[id] + left)) {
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
  scratch.candidates.assign(touched, touched + kept);
}

// Follows the candidates through the lists searched (not counted, without a bitmap), dropping on
// the way those that can no longer reach a result.
template <typename Count>
void search_remaining_lists(const QueryLists& query, SearchScratch& scratch,
                            const ResultReach reach) {
  Count* const shared = scratch.shared<Count>().data();
  std::vector<std::uint32_t>& candidates = scratch.candidates;
  for (std::size_t i = query.counted; i < query.tested; ++i) {
    const std::vector<std::uint32_t>& ids = *query.lists[i];
    std::size_t at = 0;
    for (std::uint32_t id : candidates) {
      at = detail::gallop_to(ids, at, id);
      if (at == ids.size()) break;
      shared[id] += ids[at] == id;
    }
    const std::uint64_t left = query.lists.size() - i - 1;
    if (left == 0) continue;
    std::size_t kept = 0;
    for (std::uint32_t id : candidates) {
      candidates[kept] = id;
      kept += reach(id, shared[id] + left);
    }
    candidates.resize(kept);
  }
}

// Each candidate's full share (its count plus the bitmaps it is in), kept in the sharing list
// and, with its similarity, in the similar list where it reaches them.
template <typename Count>
TrigramMatches matches_of_candidates(const QueryLists& query, SearchScratch& scratch,
                                     std::uint64_t nq, double minimum, std::uint64_t least_shared,
                                     const TermSizes term_size) {
  TrigramMatches matches;
  const Count* const shared = scratch.shared<Count>().data();
  const double query_count = static_cast<double>(nq);
  for (std::uint32_t id : scratch.candidates) {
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

// Counts the first lists in full, then follows the candidates through the others (see
// trigram_matches), with counters of type Count.
template <typename Count>
TrigramMatches count_and_keep(const TrigramIndex& index, const QueryLists& query, std::uint64_t nq,
                              double minimum, std::uint64_t least_shared) {
  const std::size_t term_count = index.terms.size();
  ScratchLease<Count> lease(term_count);
  SearchScratch& scratch = lease.get();
  const std::vector<std::uint8_t>& small_counts = index.bitmaps.small_counts;
  const bool small_counted =
      index.bitmaps.term_count == term_count && small_counts.size() == term_count;
  // Every small count read is at most the largest: the tables stop there.
  const NeededShare needed(
      nq, minimum,
      small_counted ? std::size_t(index.bitmaps.largest_small_count) + 1 : NeededShare::SMALL);
  const ResultReach reach{.size = {.small = small_counted ? small_counts.data() : nullptr,
                                   .full = index.counts.data(),
                                   .full_count = index.counts.size(),
                                   .index = &index},
                          .needed = &needed,
                          .least_sharing = least_shared != 0 ? least_shared : NeededShare::NEVER};
  const Admitted admitted = admitted_shares(needed, reach.least_sharing);

  std::size_t ids_read = 0;
  for (std::size_t i = 0; i < query.counted; ++i) ids_read += query.lists[i]->size();
  const bool qualifying = std::is_same_v<Count, std::uint8_t> && small_counted &&
                          ids_read * QUALIFYING_SHARE >= term_count;
  scratch.untracked = qualifying;
  const std::uint64_t left = query.lists.size() - query.counted;
  if (qualifying) {
    count_naming_qualifying(query, term_count, small_counts.data(), admitted, scratch);
    // Counters left nonzero are wiped by the lease; `touched` names only the kept ids.
    take_named(scratch);
    scratch.touched_count = 0;
    detail::sort_distinct_ids(scratch.candidates, scratch.id_bits);
  } else {
    count_naming_all<Count>(query, term_count, small_counts.data(),
                            small_counted ? &admitted : nullptr, scratch);
    if (left == 0) {
      take_named(scratch);  // a copy: the lease resets the counters through `touched`
    } else {
      take_reaching_in_order<Count>(scratch, term_count, left, reach);
    }
  }
  search_remaining_lists<Count>(query, scratch, reach);
  return matches_of_candidates<Count>(query, scratch, nq, minimum, least_shared, reach.size);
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
  // The lists of the query's trigrams filed anywhere, through the derived table when it was
  // built for these terms (it gives each list's bitmap too), else through the posting map.
  struct Found {
    ByteTrigram key;
    TrigramLookup::Lists lists;
  };
  std::vector<Found> found;
  found.reserve(query_trigrams.size());
  const bool derived = index.lookup.built_for(index.terms.size());
  for (ByteTrigram key : query_trigrams) {
    if (derived) {
      const TrigramLookup::Lists lists = index.lookup.find(key);
      if (lists.ids != nullptr && !lists.ids->empty()) found.push_back({key, lists});
      continue;
    }
    auto it = index.postings.find(key);
    if (it != index.postings.end() && !it->second.empty()) {
      found.push_back({key, {&it->second, nullptr}});
    }
  }
  const std::uint64_t least_similar = detail::least_similar_share(nq, minimum);
  const std::uint64_t least =
      least_shared == 0 ? least_similar : std::min(least_similar, least_shared);
  if (found.empty() || least > found.size()) return {};
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return a.lists.ids->size() < b.lists.ids->size();
  });
  QueryLists query;
  query.lists.reserve(found.size());
  for (const Found& each : found) query.lists.push_back(each.lists.ids);
  query.counted = found.size() - std::size_t(least) + 1;
  query.tested = found.size();
  // Only long lists have bitmaps, and they sort last: take them from the end.
  const TrigramBitmaps& bitmaps = index.bitmaps;
  if (bitmaps.term_count == index.terms.size()) {
    while (query.tested > query.counted) {
      const Found& last = found[query.tested - 1];
      const std::vector<std::uint64_t>* bits = last.lists.bits;
      if (!derived) {
        auto it = bitmaps.lists.find(last.key);
        if (it != bitmaps.lists.end()) bits = &it->second;
      }
      if (bits == nullptr) break;
      query.bitmaps.push_back(bits->data());
      --query.tested;
    }
  }

  if (found.size() < 256) {
    return count_and_keep<std::uint8_t>(index, query, nq, minimum, least_shared);
  }
  return count_and_keep<std::uint32_t>(index, query, nq, minimum, least_shared);
}

}  // namespace korrimel::core
