// TrigramIndex: finds stored texts that share byte trigrams with a query and ranks them by the
// Jaccard similarity of the two trigram sets. Trigrams are the three-byte windows of the UTF-8 of
// the lowercased text framed by two spaces on each side; they may cut through a character.
// Filled while its owner is built, read-only afterwards; searches may run concurrently.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "index/term_texts.h"
#include "korrimel/core/hash.h"

namespace korrimel::core {

// Three bytes packed exactly into the low 24 bits, first byte highest.
using ByteTrigram = std::uint32_t;

constexpr ByteTrigram trigram_key(unsigned char b0, unsigned char b1, unsigned char b2) {
  return (ByteTrigram(b0) << 16) | (ByteTrigram(b1) << 8) | ByteTrigram(b2);
}
constexpr std::array<unsigned char, 3> trigram_bytes(ByteTrigram key) {
  return {static_cast<unsigned char>(key >> 16), static_cast<unsigned char>(key >> 8),
          static_cast<unsigned char>(key)};
}

// Search aid derived from `postings`, never stored: every posting list holding at least one id in
// 16 of the terms again as a bitmap over the term ids (bit i of word i / 64 set for id i), which
// takes at most half the room of the list. A search tests a candidate against such a list in one
// step instead of searching the list for it.
// With them, the terms' trigram counts in one byte each (255 for 255 and more): a quarter of
// `counts`, small enough to read at random for every id counted.
// The largest small count bounds the per-count tables a search fills: short terms need few.
struct TrigramBitmaps {
  std::uint64_t term_count = 0;  // the terms they were built for; at any other count, unused
  HashMap<ByteTrigram, std::vector<std::uint64_t>> lists;
  std::vector<std::uint8_t> small_counts;
  std::uint8_t largest_small_count = 255;  // of small_counts; 255 when unknown
};

// Search aid derived from `postings` and the bitmaps, never stored: each trigram's posting list
// and bitmap in one open-addressed table under a multiplicative hash (its odd factor drawn from
// the process seed), so that a query's lookups cost a multiply and a probe or two instead of a
// keyed hash, a division and a walk through nodes. It points at the lists held by the maps' nodes,
// which stay put while the maps are moved or rehashed; a copy is left unbuilt, its owner building
// its own.
class TrigramLookup {
 public:
  struct Lists {
    const std::vector<std::uint32_t>* ids = nullptr;
    const std::vector<std::uint64_t>* bits = nullptr;  // null when the list has no bitmap
  };

  TrigramLookup() = default;
  TrigramLookup(const TrigramLookup&) {}
  TrigramLookup& operator=(const TrigramLookup&) {
    *this = TrigramLookup();
    return *this;
  }
  TrigramLookup(TrigramLookup&&) noexcept = default;
  TrigramLookup& operator=(TrigramLookup&&) noexcept = default;

  void build(const HashMap<ByteTrigram, std::vector<std::uint32_t>>& postings,
             const TrigramBitmaps& bitmaps);
  // Whether it was built for an index of `term_count` terms.
  bool built_for(std::uint64_t term_count) const { return built_ && term_count_ == term_count; }
  // The lists of `key`; a null `ids` when the trigram is filed nowhere.
  Lists find(ByteTrigram key) const {
    if (slots_.empty()) return {};
    for (std::size_t slot = (key * multiplier_) >> shift_;; slot = (slot + 1) & mask_) {
      const Slot& held = slots_[slot];
      if (held.key == key) return {held.ids, held.bits};
      if (held.key == FREE) return {};
    }
  }
  // The bytes of its one block; 0 when unbuilt or built for no trigrams.
  std::uint64_t block_bytes() const { return sizeof(Slot) * slots_.capacity(); }

 private:
  // Keys take 24 bits: this one is never filed.
  static constexpr ByteTrigram FREE = 0xFFFFFFFF;
  struct Slot {
    const std::vector<std::uint32_t>* ids = nullptr;
    const std::vector<std::uint64_t>* bits = nullptr;
    ByteTrigram key = FREE;
  };
  std::vector<Slot> slots_;       // a power of two of them, at most three in four taken
  std::uint64_t multiplier_ = 1;  // odd: the high bits of the product mix every byte of the key
  std::uint32_t shift_ = 63;
  std::size_t mask_ = 0;
  std::uint64_t term_count_ = 0;
  bool built_ = false;
};

struct TrigramIndex {
  TermTexts terms;                    // as inserted (not lowercased); position = term id
  std::vector<std::uint64_t> counts;  // distinct trigrams per term; derived, not stored
  HashMap<ByteTrigram, std::vector<std::uint32_t>> postings;  // ascending term ids
  // Built by trigram_rebuild_derived once the terms are in; without them (or after a later
  // insert) a search finds the same pairs, only more slowly.
  TrigramBitmaps bitmaps;
  TrigramLookup lookup;
};

TrigramIndex new_trigram_index();

// Rebuilds `bitmaps` and `lookup` from `postings` and `counts` for the current terms. Owners call
// it when the inserts are done, after replacing the posting map (the snapshot reader) and on a
// copy of the index.
void trigram_rebuild_derived(TrigramIndex& index);

// The distinct byte trigrams of the framed, lowercased text, ascending. Never empty.
std::vector<ByteTrigram> byte_trigrams(std::string_view text);

std::uint32_t trigram_insert(TrigramIndex& index, std::string_view text);

// trigram_insert without storing the text: files the next term id under the trigrams of `text`,
// for an owner that gives the index its list of texts afterwards.
void file_trigram_term(TrigramIndex& index, std::string_view text);

// (term id, similarity) for every term sharing a trigram with the query whose similarity is at
// least `minimum`, in no defined order. A posting id past the term count (only from a damaged
// snapshot) is skipped. Never throws but for lack of memory.
std::vector<std::pair<std::uint32_t, double>> trigram_search(const TrigramIndex& index,
                                                             std::string_view query,
                                                             double minimum);

// What one query shares with the index: the pairs trigram_search keeps, and the terms sharing at
// least a given number of trigrams with it (for the edit-distance count filter).
struct TrigramMatches {
  std::vector<std::pair<std::uint32_t, double>> similar;  // as trigram_search, in no order
  std::vector<std::uint32_t> sharing;                     // distinct term ids, in no order
};

// trigram_search for the query's trigrams (`byte_trigrams` of it), plus in `sharing` every term
// sharing at least `least_shared` of them (none asked for when 0). Only the query's rarest
// trigrams are counted in full; the common ones are looked up for the terms that can still
// qualify. Relies on the index's invariants: each posting list ascending without repeats, and
// `counts` the sizes of the terms' trigram sets.
TrigramMatches trigram_matches(const TrigramIndex& index,
                               const std::vector<ByteTrigram>& query_trigrams, double minimum,
                               std::uint64_t least_shared);

}  // namespace korrimel::core
