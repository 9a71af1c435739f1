/*
 * Sorts filings and builds VariantMaps from them, either in one call or in separate steps:
 * measure_run sizes each sorted run, with_room allocates the sum, write_run fills each run at the
 * offsets of the runs before it, and fill_directory fills the hash directory. Runs follow one
 * another in hash order, so entries_ ends up sorted by hash; fill_directory's binary search and
 * find's early stop rely on that. Measuring and writing both keep filings through for_each_kept,
 * so their counts agree.
 */
#include "index/variant_map.h"

#include <algorithm>
#include <array>
#include <bit>
#include <compare>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace korrimel::core {

namespace {

std::string_view alias_text(const StoredCandidate& c, std::string_view key,
                            const SourceTexts& texts) {
  // Callers rule out NO_ALIAS first; KEY_ALIAS stands for the key the candidate is filed under, so
  // that text comes from `key`, not the text list.
  return c.alias == StoredCandidate::KEY_ALIAS ? key : texts[c.alias];
}

// Candidate order on stored candidates of one key: value bytes, an absent alias first, then
// alias bytes.
std::strong_ordering compare_candidates(const StoredCandidate& a, const StoredCandidate& b,
                                        std::string_view key, const SourceTexts& texts) {
  // Equal numbers mean equal texts, so the byte comparisons are skipped.
  if (a == b) return std::strong_ordering::equal;
  if (auto order = texts[a.value] <=> texts[b.value]; order != 0) return order;
  const bool a_none = a.alias == StoredCandidate::NO_ALIAS;
  const bool b_none = b.alias == StoredCandidate::NO_ALIAS;
  // b_none <=> a_none puts an absent alias first: a absent and b present gives false <=> true,
  // which is less; both absent give equal.
  if (a_none || b_none) return b_none <=> a_none;
  return alias_text(a, key, texts) <=> alias_text(b, key, texts);
}

}  // namespace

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
  const auto less = [&](const KeyedCandidate& a, const KeyedCandidate& b) {
    if (a.hash != b.hash) return a.hash < b.hash;
    if (a.key != b.key) return a.key < b.key;
    if (auto order = compare_candidates(a.candidate, b.candidate, a.key, texts); order != 0) {
      return order < 0;
    }
    // Equal texts under different numbers: the lower numbers first, so the kept one is fixed.
    return std::pair(a.candidate.value, a.candidate.alias) <
           std::pair(b.candidate.value, b.candidate.alias);
  };
  // Below FEW filings, or when every hash is the same (spread 0), a plain sort is used.
  constexpr std::size_t FEW = 64;
  std::uint64_t low = UINT64_MAX;
  std::uint64_t high = 0;
  for (const KeyedCandidate& filing : filings) {
    low = std::min(low, filing.hash);
    high = std::max(high, filing.hash);
  }
  // Every hash between low and high shares the bits above their highest differing bit, so digits
  // taken from just below that bit order the groups as the hashes order them.
  const int spread = std::bit_width(low ^ high);  // the hash bits that differ among the filings
  if (filings.size() < FEW || spread == 0) {
    std::sort(filings.begin(), filings.end(), less);
    return;
  }
  // Hashes are spread evenly: one pass on their highest differing bits, moving each filing into
  // its group in place, leaves groups of a filing or two, each then sorted in the full order. In
  // place, with the counts on the stack: a worker's heap would keep any room taken here.
  constexpr int MAX_DIGIT_BITS = 11;
  // Up to bit_width(n) bits, about one group per filing, capped for the stack arrays: 100 filings
  // with spread 64 give 7 bits, 128 groups and shift 57.
  const int digit_bits = std::min({spread, int(std::bit_width(filings.size())), MAX_DIGIT_BITS});
  const int shift = spread - digit_bits;
  const std::size_t digits = std::size_t(1) << digit_bits;
  const auto digit = [&](const KeyedCandidate& f) {
    return std::size_t(f.hash >> shift) & (digits - 1);
  };
  std::array<std::uint32_t, (std::size_t(1) << MAX_DIGIT_BITS) + 1> starts{};
  // starts[d + 1] counts group d; after the prefix sum, starts[d] is group d's first slot and
  // starts[digits] the filing count.
  for (const KeyedCandidate& filing : filings) ++starts[digit(filing) + 1];
  for (std::size_t d = 1; d <= digits; ++d) starts[d] += starts[d - 1];
  std::array<std::uint32_t, std::size_t(1) << MAX_DIGIT_BITS> next{};
  std::copy(starts.begin(), starts.begin() + std::ptrdiff_t(digits), next.begin());
  for (std::size_t d = 0; d < digits; ++d) {
    // Takes the filing at group d's next free slot and, while it belongs elsewhere, swaps it into
    // that group's next free slot; the filing that finally belongs to d fills d's slot.
    while (next[d] < starts[d + 1]) {
      KeyedCandidate moving = filings[next[d]];
      for (std::size_t to = digit(moving); to != d; to = digit(moving)) {
        std::swap(moving, filings[next[to]++]);
      }
      filings[next[d]++] = moving;
    }
  }
  // The groups already lie in hash order, so only groups of two or more need the full comparator.
  for (std::size_t d = 0; d < digits; ++d) {
    if (starts[d + 1] - starts[d] > 1) {
      std::sort(filings.begin() + starts[d], filings.begin() + starts[d + 1], less);
    }
  }
}

VariantMap VariantMap::from_sorted_runs(std::span<const std::span<const KeyedCandidate>> runs,
                                        std::shared_ptr<const SourceTexts> texts, KeyHash hash) {
  std::vector<RunShape> shapes;
  RunShape total;
  for (std::span<const KeyedCandidate> run : runs) {
    shapes.push_back(measure_run(run, *texts));
    total += shapes.back();
  }
  VariantMap map = with_room(total, std::move(texts), hash);
  RunShape at;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    // Each run is written at the sum of the shapes before it, so runs land back to back.
    map.write_run(runs[r], at);
    at += shapes[r];
  }
  // One part covering every cell, filled only after every run is written, since it indexes
  // entries_.
  map.fill_directory(0, 1);
  return map;
}

namespace {

// Calls visit(filing, new_key) for each filing of a sorted run that the map keeps: the first
// filing of each key, and each later one whose candidate differs from the one before it.
template <typename Visit>
void for_each_kept(std::span<const KeyedCandidate> run, const SourceTexts& texts, Visit&& visit) {
  const KeyedCandidate* previous = nullptr;
  for (const KeyedCandidate& filing : run) {
    // A sorted run puts equal candidates of a key next to each other, so comparing with the
    // previous filing keeps each once; a different hash or key starts a new entry.
    if (previous != nullptr && previous->hash == filing.hash && previous->key == filing.key) {
      if (compare_candidates(previous->candidate, filing.candidate, filing.key, texts) != 0) {
        visit(filing, false);
      }
    } else {
      visit(filing, true);
    }
    previous = &filing;
  }
}

}  // namespace

RunShape VariantMap::measure_run(std::span<const KeyedCandidate> run, const SourceTexts& texts) {
  RunShape shape;
  for_each_kept(run, texts, [&shape](const KeyedCandidate& filing, bool new_key) {
    ++shape.candidates;
    if (!new_key) return;
    ++shape.entries;
    shape.key_bytes += filing.key.size();
  });
  return shape;
}

VariantMap VariantMap::with_room(RunShape total, std::shared_ptr<const SourceTexts> texts,
                                 KeyHash hash) {
  // Entries name keys and candidates by 32-bit positions.
  if (total.key_bytes > UINT32_MAX || total.candidates > UINT32_MAX) {
    throw std::length_error("variant map too large");
  }
  VariantMap map;
  map.texts_ = std::move(texts);
  map.hash_ = hash;
  // With no entries the arrays and the directory stay empty, directory_cells() is 0 and find
  // returns at once.
  if (total.entries == 0) return map;
  map.keys_.resize(total.key_bytes);
  map.entries_.resize(total.entries);
  map.candidates_.resize(total.candidates);
  // At least two cells keep the shift at 63 or less: 5 entries give 8 cells and shift 61, so a
  // cell is the hash's top 3 bits. The extra cell holds the entry count.
  const std::size_t cells = std::bit_ceil(std::max<std::size_t>(2, total.entries));
  map.directory_.resize(cells + 1);
  map.directory_shift_ = 64 - std::countr_zero(cells);
  return map;
}

void VariantMap::write_run(std::span<const KeyedCandidate> run, RunShape at) {
  // with_room leaves these arrays unfilled; each run writes only its own range, starting at `at`.
  Entry* entry = entries_.data() + at.entries;
  char* key = keys_.data() + at.key_bytes;
  StoredCandidate* candidate = candidates_.data() + at.candidates;
  for_each_kept(run, *texts_, [&](const KeyedCandidate& filing, bool new_key) {
    if (new_key) {
      *entry++ = Entry{filing.hash, std::uint32_t(key - keys_.data()),
                       std::uint32_t(candidate - candidates_.data())};
      // Skipped for an empty key, whose data may be null; that entry's key then begins and ends at
      // the same offset.
      if (!filing.key.empty()) std::memcpy(key, filing.key.data(), filing.key.size());
      key += filing.key.size();
    }
    *candidate++ = filing.candidate;
  });
}

void VariantMap::fill_directory(std::size_t part, std::size_t parts) {
  const std::size_t cells = directory_cells();
  if (cells == 0) return;
  // Cells are split in proportion: 8 cells in 3 parts give [0,2), [2,5) and [5,8), so parts can
  // run at once without overlap.
  const std::size_t begin = part * cells / parts;
  const std::size_t end = (part + 1) * cells / parts;
  // The first entry at or past cell `begin`, then one walk over the part's entries.
  std::size_t i =
      std::size_t(std::partition_point(entries_.begin(), entries_.end(),
                                       [&](const Entry& e) { return cell_of(e.hash) < begin; }) -
                  entries_.begin());
  for (std::size_t cell = begin; cell < end; ++cell) {
    while (i < entries_.size() && cell_of(entries_[i].hash) < cell) ++i;
    directory_[cell] = std::uint32_t(i);
  }
  // Only the part that reaches the last cell writes the count that ends the last cell.
  if (end == cells) directory_[cells] = std::uint32_t(entries_.size());
}

VariantList VariantMap::find(std::string_view key) const {
  if (entries_.empty()) return {};
  const std::uint64_t h = hash_(key);
  const std::size_t cell = cell_of(h);
  // A cell's entries are in hash order, so the scan stops at the first greater hash; equal hashes
  // still compare key bytes, since different keys can share a hash.
  for (std::size_t i = directory_[cell]; i < directory_[cell + 1]; ++i) {
    if (entries_[i].hash > h) break;
    if (entries_[i].hash == h && key_at(i) == key) return list_at(i);
  }
  return {};
}

std::string_view VariantMap::key_at(std::size_t i) const {
  // A key ends where the next entry's key begins, and the last key ends at the end of keys_.
  const std::size_t end = i + 1 < entries_.size() ? entries_[i + 1].key_begin : keys_.size();
  return std::string_view(keys_.data() + entries_[i].key_begin, end - entries_[i].key_begin);
}

VariantList VariantMap::list_at(std::size_t i) const {
  const std::size_t end = i + 1 < entries_.size() ? entries_[i + 1].first : candidates_.size();
  // The key goes along so that KEY_ALIAS candidates can give it as their alias.
  return VariantList(std::span(candidates_).subspan(entries_[i].first, end - entries_[i].first),
                     key_at(i), texts_.get());
}

std::uint64_t VariantMap::memory_bytes() const {
  return keys_.capacity() + sizeof(Entry) * entries_.capacity() +
         sizeof(StoredCandidate) * candidates_.capacity() +
         sizeof(std::uint32_t) * directory_.capacity();
}

bool operator==(const VariantMap& a, const VariantMap& b) {
  if (a.keys_ != b.keys_ || a.entries_ != b.entries_ || a.candidates_ != b.candidates_ ||
      a.directory_ != b.directory_ || a.hash_ != b.hash_) {
    return false;
  }
  // The same text list, or neither having one, counts as equal; otherwise both must exist and hold
  // the same texts.
  if (a.texts_ == b.texts_) return true;
  return a.texts_ != nullptr && b.texts_ != nullptr && *a.texts_ == *b.texts_;
}

}  // namespace korrimel::core
