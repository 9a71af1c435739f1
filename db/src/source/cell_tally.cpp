/*
 * Implements the bounded tallies: value and pair counters that stop admitting new keys at their
 * limit, and a distinct-value set that reports when a new value would pass its bound. Each finish
 * consumes the object, moves the counts into a vector, clears the map and sorts by count
 * descending with the text as tie-break, so equal inputs always give the same order.
 */
#include "source/cell_tally.h"

#include <algorithm>
#include <cstring>

namespace korrimel::catalog::source_detail {
namespace {

// A pair key: the value's length in 8 bytes, the value, then the alias. The length keeps
// ("ab", "c") and ("a", "bc") apart whatever bytes the texts hold.
void encode_pair(std::string& key, std::string_view value, std::string_view alias) {
  const std::uint64_t length = value.size();
  key.assign(reinterpret_cast<const char*>(&length), sizeof length);
  key.append(value);
  key.append(alias);
}

std::pair<std::string_view, std::string_view> decode_pair(std::string_view key) {
  std::uint64_t length = 0;
  // Precondition: the key was built by encode_pair, so it holds at least the eight length bytes;
  // memcpy reads them whatever the string's alignment.
  std::memcpy(&length, key.data(), sizeof length);
  key.remove_prefix(sizeof length);
  return {key.substr(0, length), key.substr(length)};
}

}  // namespace

void BoundedValueCounts::add(std::string_view value) {
  if (auto it = counts_.find(value); it != counts_.end()) {
    ++it->second;
  } else if (counts_.size() < limit_) {
    counts_.emplace(std::string(value), 1);
  }
}

std::vector<ValueCount> BoundedValueCounts::finish() && {
  std::vector<ValueCount> out;
  out.reserve(counts_.size());
  for (auto& [value, count] : counts_) out.push_back({value, count});
  counts_.clear();
  std::sort(out.begin(), out.end(), [](const ValueCount& a, const ValueCount& b) {
    return a.count != b.count ? a.count > b.count : a.value < b.value;
  });
  return out;
}

bool BoundedPairCounts::add(std::string_view value, std::string_view alias) {
  encode_pair(key_, value, alias);
  // Only a pair not yet held copies key_ into the map; a repeat just bumps its count.
  if (auto it = counts_.find(std::string_view(key_)); it != counts_.end()) {
    ++it->second;
    return true;
  }
  // A pair already held is still counted after the limit is reached; only a new pair is refused,
  // and the false lets the caller stop reading.
  if (counts_.size() >= limit_) return false;
  counts_.emplace(key_, 1);
  return true;
}

std::vector<AliasPairCount> BoundedPairCounts::finish() && {
  std::vector<AliasPairCount> out;
  out.reserve(counts_.size());
  for (const auto& [key, count] : counts_) {
    const auto [value, alias] = decode_pair(key);
    out.push_back({std::string(value), std::string(alias), count});
  }
  counts_.clear();
  std::sort(out.begin(), out.end(), [](const AliasPairCount& a, const AliasPairCount& b) {
    if (a.count != b.count) return a.count > b.count;
    if (a.value != b.value) return a.value < b.value;
    return a.alias < b.alias;
  });
  return out;
}

bool BoundedDistinctSet::add(std::string_view value) {
  if (values_.find(value) != values_.end()) return true;
  // An absent bound means no limit; with bound 2 holding a and b, a repeat of a returns true but c
  // returns false and is not stored.
  if (bound_ && values_.size() >= *bound_) return false;
  values_.emplace(value);
  return true;
}

}  // namespace korrimel::catalog::source_detail
