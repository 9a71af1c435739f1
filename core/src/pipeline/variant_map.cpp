/*
 * Builds and reads the flat key-to-candidates map. from_sorted_runs walks the sorted filings: it
 * opens an entry, with its key bytes, at each new (hash, key) pair. It appends each candidate that
 * differs from the one filed just before it. fill_slots then builds the linear-probing table over
 * the entries. find hashes a key with the same function the filings carry, probes until an empty
 * slot, and returns a VariantList viewing that entry's candidate range. Lists and comparisons turn
 * candidate numbers into text through the shared SourceTexts.
 */
#include "pipeline/variant_map.h"

#include <algorithm>
#include <bit>
#include <compare>
#include <utility>

namespace korrimel::core {

namespace {

std::string_view alias_text(const StoredCandidate& c, std::string_view key,
                            const SourceTexts& texts) {
  // KEY_ALIAS stores no text number: the alias text is the key the candidate sits under.
  return c.alias == StoredCandidate::KEY_ALIAS ? key : texts[c.alias];
}

// Candidate order on stored candidates of one key: value bytes, an absent alias first, then
// alias bytes.
std::strong_ordering compare_candidates(const StoredCandidate& a, const StoredCandidate& b,
                                        std::string_view key, const SourceTexts& texts) {
  if (a == b) return std::strong_ordering::equal;
  if (auto order = texts[a.value] <=> texts[b.value]; order != 0) return order;
  const bool a_none = a.alias == StoredCandidate::NO_ALIAS;
  const bool b_none = b.alias == StoredCandidate::NO_ALIAS;
  // An absent alias sorts first: if only a has none, false <=> true gives less, so a comes before
  // b.
  if (a_none || b_none) return b_none <=> a_none;
  return alias_text(a, key, texts) <=> alias_text(b, key, texts);
}

}  // namespace

std::uint32_t SourceTexts::add(std::string_view text) {
  bytes_.append(text);
  // ends_ holds cumulative end offsets, so text i spans ends_[i-1] (or 0) to ends_[i], and an
  // empty text still gets its own number.
  ends_.push_back(bytes_.size());
  return std::uint32_t(ends_.size() - 1);
}

void SourceTexts::reserve(std::size_t texts, std::size_t bytes) {
  ends_.reserve(texts);
  bytes_.reserve(bytes);
}

void SourceTexts::shrink_to_fit() {
  bytes_.shrink_to_fit();
  ends_.shrink_to_fit();
}

std::uint64_t SourceTexts::memory_bytes() const {
  // The + 1 counts the string's terminating byte; an empty arena counts nothing.
  return (bytes_.empty() ? 0 : bytes_.capacity() + 1) + sizeof(std::size_t) * ends_.capacity();
}

Candidate VariantList::operator[](std::size_t i) const {
  const StoredCandidate& c = stored_[i];
  Candidate candidate{std::string((*texts_)[c.value]), std::nullopt};
  if (c.alias != StoredCandidate::NO_ALIAS) candidate.alias.emplace(alias_text(c, key_, *texts_));
  return candidate;
}

std::vector<Candidate> VariantList::candidates() const {
  std::vector<Candidate> out;
  out.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) out.push_back((*this)[i]);
  return out;
}

void VariantMap::sort_filings(std::span<KeyedCandidate> filings, const SourceTexts& texts) {
  std::sort(filings.begin(), filings.end(), [&](const KeyedCandidate& a, const KeyedCandidate& b) {
    if (a.hash != b.hash) return a.hash < b.hash;
    if (a.key != b.key) return a.key < b.key;
    // Both filings share one key here, so comparing under a.key serves for both.
    if (auto order = compare_candidates(a.candidate, b.candidate, a.key, texts); order != 0) {
      return order < 0;
    }
    // Equal texts under different numbers: the lower numbers first, so the kept one is fixed.
    return std::pair(a.candidate.value, a.candidate.alias) <
           std::pair(b.candidate.value, b.candidate.alias);
  });
}

VariantMap VariantMap::from_sorted_runs(std::span<const std::span<const KeyedCandidate>> runs,
                                        std::shared_ptr<const SourceTexts> texts, KeyHash hash) {
  VariantMap map;
  std::size_t filings = 0;
  std::size_t key_bytes = 0;
  for (std::span<const KeyedCandidate> run : runs) {
    // A first pass totals filings and key bytes so every array is reserved once.
    filings += run.size();
    for (const KeyedCandidate& filing : run) key_bytes += filing.key.size();
  }
  map.candidates_.reserve(filings);
  map.entries_.reserve(filings);
  map.keys_.reserve(key_bytes);
  for (std::span<const KeyedCandidate> run : runs) {
    const KeyedCandidate* previous = nullptr;
    for (const KeyedCandidate& filing : run) {
      // Only the previous filing is compared, so this relies on sort_filings placing equal
      // candidates of a key side by side. Of texts that are equal under different numbers, the
      // first, with the lowest numbers, is kept.
      if (previous != nullptr && previous->hash == filing.hash && previous->key == filing.key) {
        if (compare_candidates(previous->candidate, filing.candidate, filing.key, *texts) != 0) {
          map.candidates_.push_back(filing.candidate);
        }
      } else {
        // first is taken before the push, so the list starts with this filing and ends where the
        // next entry's first begins.
        map.entries_.push_back(Entry{filing.hash, map.keys_.size(),
                                     std::uint32_t(filing.key.size()),
                                     std::uint32_t(map.candidates_.size())});
        map.keys_.append(filing.key);
        map.candidates_.push_back(filing.candidate);
      }
      previous = &filing;
    }
  }
  map.keys_.shrink_to_fit();
  map.entries_.shrink_to_fit();
  map.candidates_.shrink_to_fit();
  map.texts_ = std::move(texts);
  map.hash_ = hash;
  map.fill_slots();
  return map;
}

// At most half the slots are taken, so a probe for an absent key ends soon.
void VariantMap::fill_slots() {
  if (entries_.empty()) return;
  // Example: 3 entries give bit_ceil(6) = 8 slots and mask 7; the power of two lets & mask wrap
  // the probe.
  slots_.assign(std::bit_ceil(entries_.size() * 2), 0);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    std::size_t slot = entries_[i].hash & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    // Stores i + 1 so that 0 keeps meaning an empty slot.
    slots_[slot] = std::uint32_t(i + 1);
  }
}

VariantList VariantMap::find(std::string_view key) const {
  if (slots_.empty()) return {};
  const std::uint64_t h = hash_(key);
  const std::size_t mask = slots_.size() - 1;
  // The probe always ends, because fill_slots leaves at least half the slots empty.
  for (std::size_t slot = h & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const std::size_t i = slots_[slot] - 1;
    if (entries_[i].hash == h && key_at(i) == key) return list_at(i);
  }
  return {};
}

std::string_view VariantMap::key_at(std::size_t i) const {
  return std::string_view(keys_).substr(entries_[i].key_begin, entries_[i].key_size);
}

VariantList VariantMap::list_at(std::size_t i) const {
  // The last entry's list runs to the end of candidates_.
  const std::size_t end = i + 1 < entries_.size() ? entries_[i + 1].first : candidates_.size();
  return VariantList(std::span(candidates_).subspan(entries_[i].first, end - entries_[i].first),
                     key_at(i), texts_.get());
}

std::uint64_t VariantMap::memory_bytes() const {
  return (keys_.empty() ? 0 : keys_.capacity() + 1) + sizeof(Entry) * entries_.capacity() +
         sizeof(StoredCandidate) * candidates_.capacity() +
         sizeof(std::uint32_t) * slots_.capacity();
}

bool operator==(const VariantMap& a, const VariantMap& b) {
  if (a.keys_ != b.keys_ || a.entries_ != b.entries_ || a.candidates_ != b.candidates_ ||
      a.slots_ != b.slots_ || a.hash_ != b.hash_) {
    return false;
  }
  // The same pointer, both null included, counts as equal; otherwise the texts are compared by
  // content.
  if (a.texts_ == b.texts_) return true;
  return a.texts_ != nullptr && b.texts_ != nullptr && *a.texts_ == *b.texts_;
}

}  // namespace korrimel::core
