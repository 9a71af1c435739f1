/*
 * Maps a folded text to its list of canonical texts. The hash table gives each entry a number.
 * Under that number, keys_ holds either a term id into a shared TermTexts or, with the OWN_KEY bit
 * set, an offset into the map's own arena. The entry's canonical list ends at list_ends_[number]
 * and begins where the previous entry's list ended. share_keys turns own keys into term ids
 * wherever the term list holds the same text.
 */
#include "index/values_map.h"

#include <algorithm>
#include <stdexcept>

#include "index/values_map_builder.h"
#include "korrimel/core/hash.h"

namespace korrimel::core {

bool operator==(const CanonicalTexts& a, const CanonicalTexts& b) {
  return std::ranges::equal(a, b);
}

bool operator==(const CanonicalTexts& a, const std::vector<std::string>& b) {
  return std::ranges::equal(a, b);
}

// Builds through ValuesMapBuilder, so a fixture packs exactly as a real build would.
ValuesMap::ValuesMap(
    std::initializer_list<std::pair<std::string_view, std::vector<std::string>>> entries) {
  ValuesMapBuilder builder;
  for (const auto& [folded, canonicals] : entries) builder.assign(folded, canonicals);
  *this = std::move(builder).pack();
}

// Throws std::length_error when value passes limit, so the narrowing cast below never wraps.
std::uint32_t ValuesMap::offset(std::size_t value, std::size_t limit) {
  if (value > limit) throw std::length_error("values map: more than 4 GiB of values");
  return static_cast<std::uint32_t>(value);
}

std::uint32_t ValuesMap::own_key(TextArena& own_keys, std::string_view key) {
  // Checks that the arena's byte count after the add still fits in an offset. The id of the new
  // key must also stay below OWN_KEY, so the flag bit cannot collide with it.
  offset(own_keys.byte_count() + key.size());
  return OWN_KEY | offset(own_keys.add(key), OWN_KEY - 1);
}

std::string_view ValuesMap::key_of(std::size_t number) const {
  const std::uint32_t key = keys_[number];
  // A key without the flag bit is a term id.
  if ((key & OWN_KEY) == 0) return terms_[key];
  return own_keys_[key & ~OWN_KEY];
}

std::size_t ValuesMap::number_of(std::string_view key, std::uint64_t hash) const {
  // The table returns size() when no entry matches.
  return table_.find(hash, size(), [&](std::size_t number) { return key_of(number) == key; });
}

std::size_t ValuesMap::number_of(std::string_view folded) const {
  return number_of(folded, hash_bytes(folded));
}

ValuesMap::Entry ValuesMap::entry(std::size_t number) const {
  // Entry 0 starts at offset 0. Every later entry starts where the previous list ended, so an
  // entry whose end equals its start has no canonicals.
  const std::uint32_t begin = number == 0 ? 0 : list_ends_[number - 1];
  return {key_of(number), CanonicalTexts(*this, begin, list_ends_[number] - begin)};
}

std::optional<CanonicalTexts> ValuesMap::find(std::string_view folded) const {
  return find(folded, hash_bytes(folded));
}

std::optional<CanonicalTexts> ValuesMap::find(std::string_view folded, std::uint64_t hash) const {
  const std::size_t number = number_of(folded, hash);
  if (number == size()) return std::nullopt;
  return entry(number).canonicals;
}

void ValuesMap::share_keys(const TermTexts& terms) {
  // At OWN_KEY terms or more, a term id would overlap the flag bit.
  if (terms_.shares_with(terms) || terms.size() >= OWN_KEY) return;
  // On the calling thread, as compaction runs. The first id of a text names its entry. A build
  // files its folded values in the order they first come among the terms, so the first entry not
  // yet named is tried before a lookup.
  constexpr std::uint32_t NONE = UINT32_MAX;
  MappedVector<std::uint32_t> keys(size(), NONE);
  std::size_t next = 0;
  for (std::size_t id = 0; id < terms.size(); ++id) {
    const std::string_view term = terms[id];
    const std::size_t number = next < size() && key_of(next) == term ? next : number_of(term);
    // Only the first id with a given text names its entry. For example, with entries "a" then "b"
    // and terms "a", "a", "b", entry 0 takes id 0, the second "a" is skipped, and entry 1 takes id
    // 2.
    if (number == size() || keys[number] != NONE) continue;
    keys[number] = static_cast<std::uint32_t>(id);
    while (next < size() && keys[next] != NONE) ++next;
  }
  // The keys the list lacks stay the map's own, numbered afresh.
  TextArena own_keys;
  // This reads the old keys_ and own_keys_, which is why both are replaced only after this loop.
  for (std::size_t number = 0; number < size(); ++number) {
    if (keys[number] == NONE) keys[number] = own_key(own_keys, key_of(number));
  }
  keys_ = std::move(keys);
  // A swap, not a move: a short string moved in would keep the old buffer.
  own_keys_.swap(own_keys);
  own_keys_.shrink_to_fit();
  // The terms are assigned last, because key_of read the old terms_ until now.
  terms_ = terms;
}

bool operator==(const ValuesMap& a, const ValuesMap& b) {
  if (a.size() != b.size()) return false;
  // Entries are matched by key and not by position, so two maps that number their entries
  // differently still compare equal.
  for (const ValuesMap::Entry entry : a) {
    const std::optional<CanonicalTexts> other = b.find(entry.folded);
    if (!other || !(*other == entry.canonicals)) return false;
  }
  return true;
}

std::ostream& operator<<(std::ostream& out, const ValuesMap& map) {
  out << '{';
  for (const ValuesMap::Entry entry : map) {
    out << " \"" << entry.folded << "\": [";
    for (std::size_t i = 0; i < entry.canonicals.size(); ++i) {
      out << (i ? ", " : "") << '"' << entry.canonicals[i] << '"';
    }
    out << ']';
  }
  return out << " }";
}

}  // namespace korrimel::core
