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
struct TrigramBitmaps {
  std::uint64_t term_count = 0;  // the terms they were built for; at any other count, unused
  HashMap<ByteTrigram, std::vector<std::uint64_t>> lists;
  std::vector<std::uint8_t> small_counts;
};

struct TrigramIndex {
  TermTexts terms;                    // as inserted (not lowercased); position = term id
  std::vector<std::uint64_t> counts;  // distinct trigrams per term; derived, not stored
  HashMap<ByteTrigram, std::vector<std::uint32_t>> postings;  // ascending term ids
  // Built by trigram_rebuild_derived once the terms are in; without them (or after a later
  // insert) a search finds the same pairs, only more slowly.
  TrigramBitmaps bitmaps;
};

TrigramIndex new_trigram_index();

// Rebuilds `bitmaps` from `postings` and `counts` for the current terms. Owners call it when the
// inserts are done and after replacing the posting map (the snapshot reader).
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
