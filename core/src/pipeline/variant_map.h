// VariantMap: a read-only map from a key text to the lookup candidates filed under it, laid out
// flat: the distinct keys in one byte arena, one entry per key holding its hash and the range of
// its candidates in one contiguous array, and an open-addressing table of entry numbers. A
// candidate is two numbers into the text list the maps of one index share (`SourceTexts`), so a
// key's list costs 8 bytes per candidate instead of two owned strings.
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

#include "korrimel/core/pipeline/candidate.h"

namespace korrimel::core {

// The texts candidates name: folded values and alias texts, numbered from 0, in one arena.
class SourceTexts {
 public:
  std::uint32_t add(std::string_view text);
  std::string_view operator[](std::uint32_t id) const {
    return std::string_view(bytes_).substr(ends_[id] - length(id), length(id));
  }
  std::size_t size() const { return ends_.size(); }
  void reserve(std::size_t texts, std::size_t bytes);
  void shrink_to_fit();
  std::uint64_t memory_bytes() const;

  friend bool operator==(const SourceTexts&, const SourceTexts&) = default;

 private:
  std::size_t length(std::uint32_t id) const { return ends_[id] - (id == 0 ? 0 : ends_[id - 1]); }

  std::string bytes_;
  std::vector<std::size_t> ends_;  // text i ends at ends_[i]
};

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
  struct Entry {
    std::uint64_t hash;
    std::size_t key_begin;  // in keys_
    std::uint32_t key_size;
    std::uint32_t first;  // in candidates_; a key's list ends where the next begins

    friend bool operator==(const Entry&, const Entry&) = default;
  };

  void fill_slots();

  std::string keys_;
  std::vector<Entry> entries_;
  std::vector<StoredCandidate> candidates_;
  std::vector<std::uint32_t> slots_;  // entry number + 1; 0 is an empty slot
  std::shared_ptr<const SourceTexts> texts_;
  KeyHash hash_ = nullptr;
};

}  // namespace korrimel::core
