// The map shape shared by the phonetic, initialism and alias indexes: a key text to the ids
// (term ids or alias positions) filed under it, in insertion order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/hash.h"

namespace korrimel::core {

using TermIdMap = HashMap<std::string, std::vector<std::uint32_t>>;

// Appends id to the list of key, creating the list when the key is new.
inline void append_term_id(TermIdMap& map, std::string_view key, std::uint32_t id) {
  auto found = map.find(key);
  if (found == map.end()) found = map.emplace(std::string(key), std::vector<std::uint32_t>{}).first;
  found->second.push_back(id);
}

// Appends the ids listed under key, if any, to out.
inline void collect_term_ids(const TermIdMap& map, std::string_view key,
                             std::vector<std::uint32_t>& out) {
  auto found = map.find(key);
  if (found != map.end()) out.insert(out.end(), found->second.begin(), found->second.end());
}

// Sorts ids ascending and removes repeats: the id sets of the searches.
inline void sort_unique_ids(std::vector<std::uint32_t>& ids) {
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

}  // namespace korrimel::core
