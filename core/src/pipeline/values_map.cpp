/*
 * Maps each folded key to a list of canonical texts, and the map is in one of two states. While
 * unpacked, every text carries its entry number in text_entries_, and each entry's list_starts_
 * marks where its current list begins. Once packed, each entry's texts lie together and list_ends_
 * holds their running ends. A key is an index into the shared terms_, or, with the OWN_KEY bit,
 * into own_keys_. table_ finds entry numbers by hash, and mutators unpack before changing
 * anything.
 */
#include "pipeline/values_map.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "korrimel/core/hash.h"

namespace korrimel::core {
namespace {

// Offsets are 32-bit: past that many bytes or values the map is out of room, like an allocation.
std::uint32_t offset(std::size_t value,
                     std::size_t limit = std::numeric_limits<std::uint32_t>::max()) {
  // Throws rather than truncating, so every stored offset, index or count fits in 32 bits.
  if (value > limit) throw std::length_error("values map: more than 4 GiB of values");
  return static_cast<std::uint32_t>(value);
}

}  // namespace

bool operator==(const CanonicalTexts& a, const CanonicalTexts& b) {
  return std::ranges::equal(a, b);
}

bool operator==(const CanonicalTexts& a, const std::vector<std::string>& b) {
  return std::ranges::equal(a, b);
}

ValuesMap::ValuesMap(
    std::initializer_list<std::pair<std::string_view, std::vector<std::string>>> entries) {
  for (const auto& [folded, canonicals] : entries) assign(folded, canonicals);
  pack();
}

std::string_view ValuesMap::key_of(std::size_t number) const {
  const std::uint32_t key = keys_[number];
  // Without the OWN_KEY bit the key indexes the shared term list; with it, the map's own keys.
  if ((key & OWN_KEY) == 0) return terms_[key];
  return own_keys_[key & ~OWN_KEY];
}

std::size_t ValuesMap::number_of(std::string_view key, std::uint64_t hash) const {
  // The table narrows by hash and the callback confirms by comparing texts. An absent key gives
  // size(), which every caller tests for.
  return table_.find(hash, size(), [&](std::size_t number) { return key_of(number) == key; });
}

std::size_t ValuesMap::number_of(std::string_view folded) const {
  return number_of(folded, hash_bytes(folded));
}

ValuesMap::Entry ValuesMap::entry(std::size_t number) const {
  // Reads list_ends_, which only a packed map fills. With ends {2, 5}, entry 0 spans texts 0 and
  // 1, and entry 1 spans texts 2 to 4.
  const std::uint32_t begin = number == 0 ? 0 : list_ends_[number - 1];
  return {key_of(number), CanonicalTexts(*this, begin, list_ends_[number] - begin)};
}

std::optional<CanonicalTexts> ValuesMap::find(std::string_view folded) const {
  const std::size_t number = number_of(folded);
  if (number == size()) return std::nullopt;
  return entry(number).canonicals;
}

void ValuesMap::unpack() {
  if (!packed_) return;
  // Turns the running ends back into per-text entry numbers and list starts. Ends {2, 5} give
  // starts {0, 2} and entries {0, 0, 1, 1, 1}.
  text_entries_.resize(texts_.size());
  list_starts_.resize(size());
  for (std::size_t number = 0; number < size(); ++number) {
    const std::uint32_t begin = number == 0 ? 0 : list_ends_[number - 1];
    list_starts_[number] = begin;
    std::fill(text_entries_.begin() + begin, text_entries_.begin() + list_ends_[number],
              static_cast<std::uint32_t>(number));
  }
  list_ends_ = MappedVector<std::uint32_t>();
  packed_ = false;
}

std::size_t ValuesMap::file_key(std::string_view key) {
  unpack();
  const std::uint64_t hash = hash_bytes(key);
  if (const std::size_t number = number_of(key, hash); number != size()) return number;
  add_key(key, hash);
  // A new entry's list starts at the current end of the texts, so it holds nothing until texts are
  // stored.
  list_starts_.push_back(offset(texts_.size()));
  return size() - 1;
}

void ValuesMap::add_key(std::string_view key, std::uint64_t hash) {
  // offset(size() + 1) - 1 checks that the next number fits in 32 bits before using size() as it.
  // The callback lets the table get any entry's hash back from its key.
  table_.insert(offset(size() + 1) - 1, hash,
                [this](std::size_t number) { return hash_bytes(key_of(number)); });
  offset(own_keys_.byte_count() + key.size());
  keys_.push_back(OWN_KEY | offset(own_keys_.add(key), OWN_KEY - 1));
}

void ValuesMap::store(std::string_view canonical, std::size_t number) {
  offset(texts_.byte_count() + canonical.size());
  texts_.add(canonical);
  text_entries_.push_back(static_cast<std::uint32_t>(number));
}

void ValuesMap::add(std::string_view folded, std::string_view canonical) {
  store(canonical, file_key(folded));
}

void ValuesMap::assign(std::string_view folded, std::span<const std::string> canonicals) {
  const std::uint64_t hash = hash_bytes(folded);
  // Only a key the packed map lacks takes this path; a key already present goes to file_key, which
  // unpacks.
  if (packed_ && number_of(folded, hash) == size()) {
    // A new folded value of a packed map (as a reader fills one) goes straight to the packed
    // lists: no copy of the texts is laid out again.
    add_key(folded, hash);
    for (const std::string& canonical : canonicals) {
      offset(texts_.byte_count() + canonical.size());
      texts_.add(canonical);
    }
    list_ends_.push_back(offset(texts_.size()));
    return;
  }
  const std::size_t number = file_key(folded);
  // Moving the list start to the end of the texts drops what the entry held before. After add("a",
  // "x") then assign("a", {"y"}), x sits at text 0, below the new start 1, so pack() leaves it
  // out.
  list_starts_[number] = offset(texts_.size());
  for (const std::string& canonical : canonicals) store(canonical, number);
}

void ValuesMap::reserve(std::size_t values, std::size_t bytes) {
  texts_.reserve(values, bytes);
  text_entries_.reserve(values);
}

void ValuesMap::pack() {
  if (!packed_) {
    // Each entry's texts together, in the order they came: a stable counting sort by entry.
    auto kept = [&](std::size_t text) { return text >= list_starts_[text_entries_[text]]; };
    list_ends_.assign(size(), 0);
    for (std::size_t text = 0; text < text_entries_.size(); ++text) {
      if (kept(text)) ++list_ends_[text_entries_[text]];
    }
    // Counts become running ends, and next becomes each entry's first slot. Counts {2, 3} give
    // next {0, 2} and list_ends_ {2, 5}.
    std::vector<std::uint32_t> next(size());
    std::uint32_t end = 0;
    for (std::size_t number = 0; number < size(); ++number) {
      next[number] = end;
      end += list_ends_[number];
      list_ends_[number] = end;
    }
    std::vector<std::uint32_t> order(end);
    for (std::size_t text = 0; text < text_entries_.size(); ++text) {
      if (kept(text)) {
        order[next[text_entries_[text]]++] = static_cast<std::uint32_t>(text);
      }
    }
    // The kept texts are copied, in the new order, into a fresh arena sized exactly; dropped texts
    // stay behind.
    TextArena texts;
    std::size_t bytes = 0;
    for (const std::uint32_t text : order) bytes += this->text(text).size();
    texts.reserve(order.size(), bytes);
    for (const std::uint32_t text : order) texts.add(this->text(text));
    texts_ = std::move(texts);
    text_entries_ = MappedVector<std::uint32_t>();
    list_starts_ = MappedVector<std::uint32_t>();
    packed_ = true;
  }
  table_.shrink_to_fit();
  keys_.shrink_to_fit();
  own_keys_.shrink_to_fit();
  texts_.shrink_to_fit();
  list_ends_.shrink_to_fit();
}

void ValuesMap::share_keys(const TermTexts& terms) {
  // Returns early when these terms are already shared, or when the term count would reach the
  // OWN_KEY bit and term indexes could no longer be told apart from own keys.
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
    // Terms the map lacks are skipped, and a later term repeating a key leaves the first id in
    // place.
    if (number == size() || keys[number] != NONE) continue;
    keys[number] = static_cast<std::uint32_t>(id);
    while (next < size() && keys[next] != NONE) ++next;
  }
  // The keys the list lacks stay the map's own, numbered afresh.
  TextArena own_keys;
  for (std::size_t number = 0; number < size(); ++number) {
    if (keys[number] != NONE) continue;
    const std::string_view key = key_of(number);
    offset(own_keys.byte_count() + key.size());
    keys[number] = OWN_KEY | offset(own_keys.add(key), OWN_KEY - 1);
  }
  keys_ = std::move(keys);
  // A swap, not a move: a short string moved in would keep the old buffer.
  own_keys_.swap(own_keys);
  own_keys_.shrink_to_fit();
  terms_ = terms;
}

bool operator==(const ValuesMap& a, const ValuesMap& b) {
  // Equal size, plus every entry of a found in b with equal texts, means equal maps in any order,
  // since each map holds a key once.
  if (a.size() != b.size()) return false;
  for (const ValuesMap::Entry entry : a) {
    const std::optional<CanonicalTexts> other = b.find(entry.folded);
    if (!other || !(*other == entry.canonicals)) return false;
  }
  return true;
}

std::ostream& operator<<(std::ostream& out, const ValuesMap& map) {
  // Prints entries in map order, as { "a": ["x", "y"] }.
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
