// VariantMap: a read-only map from a key text to the lookup candidates filed under it, laid out
// flat: the distinct keys back to back in one byte array, one entry per key (its hash, where its
// key starts, where its candidates start) in hash order, one contiguous candidate array, and a
// directory that gives, for each value of the hash's top bits, the first entry whose hash has them
// or higher ones. A candidate is two numbers into the text list the maps of one index share
// (`SourceTexts`), so a key's list costs 8 bytes per candidate instead of two owned strings.
//
// Lists are never empty, hold no two equal candidates and come in candidate order. A map never
// changes once made; it may be copied (copies share the text list, which is read-only) and read
// from any number of threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "index/candidate.h"
#include "storage/mapped_allocator.h"
#include "storage/text_arena.h"

namespace korrimel::core {

// The texts candidates name: folded values and alias texts, numbered from 0, in one arena that
// several threads fill at once.
using SourceTexts = WideTextArena;

// The bytes of the arrays of `texts`, as requested.
inline std::uint64_t source_texts_bytes(const SourceTexts& texts) {
  return texts.bytes().capacity() + sizeof(std::size_t) * texts.ends().capacity();
}

// A candidate as stored: its folded value and the text it was filed under, by number.
struct StoredCandidate {
  static constexpr std::uint32_t NO_ALIAS = 0xffffffffU;   // filed under the value's own key
  static constexpr std::uint32_t KEY_ALIAS = 0xfffffffeU;  // filed under a variant: the key itself
  std::uint32_t value;
  std::uint32_t alias;

  friend bool operator==(const StoredCandidate&, const StoredCandidate&) = default;
};

// One filing a map is made from: a key and a candidate, with the key's hash.
struct KeyedCandidate {
  std::uint64_t hash;
  std::string_view key;
  StoredCandidate candidate;
};

using KeyHash = std::uint64_t (*)(std::string_view);

// What a sorted run of filings adds to a map (distinct keys, kept candidates, key bytes); summed
// over the runs before one, where that run's part of the map starts.
struct RunShape {
  std::size_t entries = 0;
  std::size_t candidates = 0;
  std::size_t key_bytes = 0;

  RunShape& operator+=(const RunShape& other) {
    entries += other.entries;
    candidates += other.candidates;
    key_bytes += other.key_bytes;
    return *this;
  }
};

// The candidates of one key, read in place. Empty for an absent key.
class VariantList {
 public:
  VariantList() = default;
  VariantList(std::span<const StoredCandidate> stored, std::string_view key,
              const SourceTexts* texts)
      : stored_(stored), key_(key), texts_(texts) {}

  std::size_t size() const { return stored_.size(); }
  bool empty() const { return stored_.empty(); }
  Candidate operator[](std::size_t i) const;
  // A copy of every candidate, in candidate order.
  std::vector<Candidate> candidates() const;

 private:
  std::span<const StoredCandidate> stored_;
  std::string_view key_;
  const SourceTexts* texts_ = nullptr;
};

class VariantMap {
 public:
  VariantMap() = default;

  // Makes a map of the filings; repeated (key, candidate) pairs are kept once. The filings are
  // given as runs, each sorted by `sort_filings`, with every key's filings in one run and the
  // runs in hash order (as a partition of the hash range makes them): the runs are then laid out
  // one after another. `hash` is the hash the filings carry.
  static VariantMap from_sorted_runs(std::span<const std::span<const KeyedCandidate>> runs,
                                     std::shared_ptr<const SourceTexts> texts, KeyHash hash);
  // Sorts filings by hash, then key, then candidate order.
  static void sort_filings(std::span<KeyedCandidate> filings, const SourceTexts& texts);

  // The same map made in parts, which may run on several threads at once: each run measured,
  // a map with room for their sum, each run written at the sum of the runs before it, then each
  // part of the directory filled once every run is written.
  static RunShape measure_run(std::span<const KeyedCandidate> run, const SourceTexts& texts);
  static VariantMap with_room(RunShape total, std::shared_ptr<const SourceTexts> texts,
                              KeyHash hash);
  void write_run(std::span<const KeyedCandidate> run, RunShape at);
  // Fills part `part` of `parts` (at most directory_cells()) of the directory.
  void fill_directory(std::size_t part, std::size_t parts);
  std::size_t directory_cells() const { return directory_.empty() ? 0 : directory_.size() - 1; }

  VariantList find(std::string_view key) const;
  bool contains(std::string_view key) const { return !find(key).empty(); }

  // The keys in storage order, for passes over the whole map.
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::string_view key_at(std::size_t i) const;
  VariantList list_at(std::size_t i) const;

  std::uint64_t memory_bytes() const;  // the map's own arrays; the shared texts not counted

  friend bool operator==(const VariantMap& a, const VariantMap& b);

 private:
  // A key ends where the next begins, and so does a list.
  struct Entry {
    std::uint64_t hash;
    std::uint32_t key_begin;  // in keys_
    std::uint32_t first;      // in candidates_

    friend bool operator==(const Entry&, const Entry&) = default;
  };

  std::size_t cell_of(std::uint64_t hash) const { return std::size_t(hash >> directory_shift_); }

  UninitializedVector<char> keys_;
  UninitializedVector<Entry> entries_;
  UninitializedVector<StoredCandidate> candidates_;
  // Per value of the hash's top bits (a power of two of them, about one per entry), the first
  // entry whose hash has them or higher; one more cell holds the entry count.
  UninitializedVector<std::uint32_t> directory_;
  int directory_shift_ = 63;
  std::shared_ptr<const SourceTexts> texts_;
  KeyHash hash_ = nullptr;
};

}  // namespace korrimel::core
