/*
 * Implements the flat key-to-ids map in two forms. While the map is being filled, `open_` gives
 * each entry a stretch of `open_ids_`. Once packed, all lists lie end to end in `ids_`, with
 * `id_ends_` marking where each one ends. Lookups hash the key, ask `table_` for the entry number,
 * and read the list in whichever form is current. Sizes and offsets are kept within 32 bits, and
 * std::length_error is thrown past that.
 */
#include "index/term_id_map.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "korrimel/core/hash.h"

namespace korrimel::core {
namespace {

// Offsets are 32-bit: past that many key bytes or ids the map is out of room, like an allocation.
std::uint32_t offset(std::size_t value) {
  if (value > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("term id map: more than 4 GiB of keys or ids");
  }
  return static_cast<std::uint32_t>(value);
}

}  // namespace

TermIdMap::TermIdMap(
    std::initializer_list<std::pair<std::string_view, std::vector<std::uint32_t>>> entries) {
  for (const auto& [key, ids] : entries) assign(key, ids);
}

TermIdMap::Ids TermIdMap::ids_at(std::size_t number) const {
  if (!packed_) {
    const Stretch& stretch = open_[number];
    return Ids(open_ids_).subspan(stretch.begin, stretch.size);
  }
  // The list of entry n runs from the end of entry n - 1 to its own end: with id_ends_ {2, 5},
  // entry 1 is ids_[2..5).
  const std::size_t begin = number == 0 ? 0 : id_ends_[number - 1];
  return Ids(ids_).subspan(begin, id_ends_[number] - begin);
}

std::size_t TermIdMap::number_of(std::string_view key, std::uint64_t hash) const {
  return table_.find(hash, size(), [&](std::size_t number) { return key_of(number) == key; });
}

std::size_t TermIdMap::number_of(std::string_view key) const {
  return number_of(key, hash_bytes(key));
}

std::optional<TermIdMap::Ids> TermIdMap::find(std::string_view key) const {
  return find(key, hash_bytes(key));
}

std::optional<TermIdMap::Ids> TermIdMap::find(std::string_view key, std::uint64_t hash) const {
  const std::size_t number = number_of(key, hash);
  if (number == size()) return std::nullopt;
  return ids_at(number);
}

void TermIdMap::unpack() {
  if (!packed_) return;
  open_.resize(size());
  for (std::size_t number = 0; number < size(); ++number) {
    const std::uint32_t begin = number == 0 ? 0 : id_ends_[number - 1];
    // Each stretch gets room equal to its size, so the first append to any list moves it to the
    // end of `open_ids_`. The old packed array itself becomes the stretch storage.
    open_[number] = {begin, id_ends_[number] - begin, id_ends_[number] - begin};
  }
  open_ids_ = std::move(ids_);
  ids_ = MappedVector<std::uint32_t>();
  id_ends_ = MappedVector<std::uint32_t>();
  packed_ = false;
}

void TermIdMap::make_room(std::size_t number, std::size_t size) {
  Stretch& stretch = open_[number];
  if (size <= stretch.room) return;
  // Moved to the end with twice the room: a list of n ids moves about log n times, and the
  // stretches left behind hold fewer ids than the list.
  const std::size_t room = std::max<std::size_t>(size, 2 * std::size_t(stretch.room));
  const std::size_t begin = open_ids_.size();
  offset(begin + room);
  open_ids_.resize(begin + room);
  // The resize may move the array, so the copy uses fresh iterators; the old stretch stays behind
  // unused.
  std::copy_n(open_ids_.begin() + stretch.begin, stretch.size, open_ids_.begin() + begin);
  stretch.begin = static_cast<std::uint32_t>(begin);
  stretch.room = static_cast<std::uint32_t>(room);
}

std::size_t TermIdMap::file_key(std::string_view key) {
  unpack();
  const std::uint64_t hash = hash_bytes(key);
  if (const std::size_t number = number_of(key, hash); number != size()) return number;
  add_key(key, hash);
  open_.emplace_back();
  return size() - 1;
}

void TermIdMap::add_key(std::string_view key, std::uint64_t hash) {
  // The number filed is size() before the key is added, and offset(size() + 1) throws once the
  // entry count would not fit in 32 bits. The lambda gives the table the hash of an earlier entry
  // from its number.
  table_.insert(offset(size() + 1) - 1, hash,
                [this](std::size_t number) { return hash_bytes(key_of(number)); });
  offset(keys_.byte_count() + key.size());
  keys_.add(key);
}

void TermIdMap::append(std::string_view key, std::uint32_t id) {
  const std::size_t number = file_key(key);
  // Taken after file_key, whose emplace_back can move `open_` and would leave an earlier reference
  // dangling.
  Stretch& stretch = open_[number];
  make_room(number, std::size_t(stretch.size) + 1);
  // Only the last id of this list is compared, so ascending_ tracks the order within each list,
  // not across lists.
  if (stretch.size != 0 && open_ids_[stretch.begin + stretch.size - 1] > id) ascending_ = false;
  open_ids_[stretch.begin + stretch.size++] = id;
}

void TermIdMap::assign(std::string_view key, Ids ids) {
  const std::vector<std::uint32_t> copy(ids.begin(), ids.end());  // `ids` may be the map's own
  if (!std::is_sorted(copy.begin(), copy.end())) ascending_ = false;
  const std::uint64_t hash = hash_bytes(key);
  // An empty map counts here too, so a map filled only by assigning new keys becomes packed
  // without ever using stretches.
  if ((packed_ || empty()) && number_of(key, hash) == size()) {
    // A new key of a packed map (as a reader fills one) goes straight to the packed lists.
    add_key(key, hash);
    ids_.insert(ids_.end(), copy.begin(), copy.end());
    id_ends_.push_back(offset(ids_.size()));
    packed_ = true;
    return;
  }
  const std::size_t number = file_key(key);
  Stretch& stretch = open_[number];
  // Setting the size to 0 before make_room keeps it from copying the old ids, which would be
  // overwritten anyway.
  stretch.size = 0;
  make_room(number, copy.size());
  std::copy(copy.begin(), copy.end(), open_ids_.begin() + stretch.begin);
  stretch.size = static_cast<std::uint32_t>(copy.size());
}

void TermIdMap::pack() {
  if (!packed_) {
    std::size_t total = 0;
    for (const Stretch& stretch : open_) total += stretch.size;
    ids_.clear();
    ids_.reserve(total);
    id_ends_.clear();
    id_ends_.reserve(open_.size());
    for (const Stretch& stretch : open_) {
      const auto begin = open_ids_.begin() + stretch.begin;
      ids_.insert(ids_.end(), begin, begin + stretch.size);
      id_ends_.push_back(offset(ids_.size()));
    }
    open_ = MappedVector<Stretch>();
    open_ids_ = MappedVector<std::uint32_t>();
    packed_ = true;
  }
  // These shrinks also run on a map that was already packed, trimming the spare room left by
  // assign's direct appends.
  keys_.shrink_to_fit();
  table_.shrink_to_fit();
  id_ends_.shrink_to_fit();
  ids_.shrink_to_fit();
}

bool operator==(const TermIdMap& a, const TermIdMap& b) {
  // With equal sizes, finding every key of `a` in `b` with an equal list means the key sets match,
  // since keys within a map are distinct.
  if (a.size() != b.size()) return false;
  for (const TermIdMap::Entry entry : a) {
    const std::optional<TermIdMap::Ids> other = b.find(entry.key);
    if (!other || !std::ranges::equal(*other, entry.ids)) return false;
  }
  return true;
}

std::ostream& operator<<(std::ostream& out, const TermIdMap& map) {
  out << '{';
  for (const TermIdMap::Entry entry : map) {
    out << " \"" << entry.key << "\": [";
    for (std::size_t i = 0; i < entry.ids.size(); ++i) out << (i ? ", " : "") << entry.ids[i];
    out << ']';
  }
  return out << " }";
}

}  // namespace korrimel::core
