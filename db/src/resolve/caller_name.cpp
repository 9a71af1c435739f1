/*
 * Decides whether a name the caller gave picks a stored table or field name, and finds, for each
 * of a list of names, the other names that share its normalized key. A spelling that equals one of
 * those look-alikes picks only the stored name it spells exactly, so two names that differ only in
 * form stay apart.
 */
#include "korrimel/catalog/resolve/caller_name.h"

#include <algorithm>
#include <unordered_map>

namespace korrimel::catalog {

bool CallerName::picks(std::string_view stored, std::string_view stored_key,
                       std::span<const std::string> look_alikes) const {
  if (spelling && stored == *spelling) return true;
  if (stored_key != key) return false;
  // With no spelling, any stored name with the same key is picked; a spelling that is itself a
  // look-alike of another name leaves only the exact match above to pick.
  return !spelling || std::ranges::find(look_alikes, *spelling) == look_alikes.end();
}

std::vector<std::vector<std::string>> look_alikes_within(std::span<const std::string_view> names,
                                                         std::span<const std::string> keys) {
  std::vector<std::vector<std::string>> out(names.size());
  std::unordered_map<std::string_view, std::vector<std::size_t>> by_key;
  // Groups name positions by key; keys is read at every position of names, so it needs at least as
  // many entries.
  for (std::size_t i = 0; i < names.size(); ++i) by_key[keys[i]].push_back(i);
  for (const auto& [key, group] : by_key) {
    // A key held by a single name gives that name no look-alikes, so its list stays empty.
    if (group.size() < 2) continue;
    for (std::size_t i : group)
      for (std::size_t other : group)
        if (other != i) out[i].emplace_back(names[other]);
  }
  return out;
}

}  // namespace korrimel::catalog
