/*
 * Packs a field's alias evidence into one folded string plus sorted keys that point into it, so a
 * folded value and alias can be looked up by binary search. Both builders fold value and alias
 * texts onto the shared buffer as offset-length references, dropping any pair whose fold is empty.
 * from_rows sorts the rows and groups rows with equal folded value and alias under one key, which
 * covers a contiguous run of entries. find returns that run, and alias_collisions counts folded
 * aliases shared by several values.
 */
#include "runtime/field_alias_evidence.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "korrimel/core/normalize/fold.h"

namespace korrimel::catalog {

// One row before grouping: references into the folded buffer, plus the entry that find later
// returns.
struct FieldAliasEvidence::Row {
  TextRef value;
  TextRef alias;
  AliasEvidenceEntry entry;
};

namespace {

// Offsets and lengths are 32-bit, so the buffer may not grow past this many bytes.
constexpr std::uint64_t MAX_OFFSET = std::numeric_limits<std::uint32_t>::max();

// Folds `text` onto the end of `folded`; nullopt for an empty fold.
template <typename Ref>
std::optional<Ref> append_fold(std::string& folded, std::string_view text) {
  std::string f = core::fold(text);
  if (f.empty()) return std::nullopt;
  // Checked before appending so that the casts below never truncate an offset or length.
  if (folded.size() + f.size() > MAX_OFFSET)
    throw std::length_error("folded alias evidence of one field passes 4 GiB");
  Ref ref{static_cast<std::uint32_t>(folded.size()), static_cast<std::uint32_t>(f.size())};
  folded += f;
  return ref;
}

}  // namespace

FieldAliasEvidence FieldAliasEvidence::from_evidence(
    std::span<const core::AliasEvidence> evidence) {
  std::string folded;
  std::vector<Row> rows;
  rows.reserve(evidence.size());
  // Stored evidence lists a value's aliases together, so each value is folded once per run.
  const std::string* last_value = nullptr;
  std::optional<TextRef> value;
  for (const core::AliasEvidence& e : evidence) {
    if (last_value == nullptr || *last_value != e.value) {
      value = append_fold<TextRef>(folded, e.value);
      last_value = &e.value;
    }
    // An empty fold of the value skips every alias in its run.
    if (!value) continue;
    auto alias = append_fold<TextRef>(folded, e.alias);
    if (!alias) continue;
    rows.push_back(
        {*value, *alias, {e.alias, e.source_field, e.count, e.valid_from_year, e.valid_to_year}});
  }
  return from_rows(std::move(folded), std::move(rows));
}

FieldAliasEvidence FieldAliasEvidence::from_value_aliases(
    std::span<const FieldValueAliases> groups) {
  std::string folded;
  std::vector<Row> rows;
  for (const FieldValueAliases& group : groups) {
    auto value = append_fold<TextRef>(folded, group.value);
    if (!value) continue;
    for (const FieldAlias& a : group.aliases) {
      auto alias = append_fold<TextRef>(folded, a.alias);
      if (!alias) continue;
      rows.push_back(
          {*value, *alias, {a.alias, a.source_field, a.count, a.valid_from_year, a.valid_to_year}});
    }
  }
  return from_rows(std::move(folded), std::move(rows));
}

FieldAliasEvidence FieldAliasEvidence::from_rows(std::string folded, std::vector<Row> rows) {
  FieldAliasEvidence out;
  out.folded_ = std::move(folded);
  out.folded_.shrink_to_fit();
  auto text = [&](TextRef ref) { return out.text(ref); };
  // Orders rows by folded value, then folded alias, then higher count first, then source field and
  // raw alias. Rows of one key end up adjacent with their entries in a fixed order, and stability
  // keeps input order for full ties.
  std::ranges::stable_sort(rows, [&](const Row& a, const Row& b) {
    if (auto c = text(a.value) <=> text(b.value); c != 0) return c < 0;
    if (auto c = text(a.alias) <=> text(b.alias); c != 0) return c < 0;
    if (a.entry.count() != b.entry.count()) return a.entry.count() > b.entry.count();
    if (a.entry.source_field() != b.entry.source_field())
      return a.entry.source_field() < b.entry.source_field();
    return a.entry.alias() < b.entry.alias();
  });
  out.entries_.reserve(rows.size());
  for (const Row& row : rows) {
    // The rows are sorted, so comparing with the last key is enough to group them.
    const bool same_key = !out.keys_.empty() && text(out.keys_.back().value) == text(row.value) &&
                          text(out.keys_.back().alias) == text(row.alias);
    if (same_key) {
      ++out.keys_.back().count;
    } else {
      // A new key starts at the current entry position with a run of one.
      out.keys_.push_back(
          {row.value, row.alias, static_cast<std::uint32_t>(out.entries_.size()), 1});
    }
    out.entries_.push_back(row.entry);
  }
  out.keys_.shrink_to_fit();
  return out;
}

std::span<const AliasEvidenceEntry> FieldAliasEvidence::find(std::string_view folded_value,
                                                             std::string_view folded_alias) const {
  // keys_ is ascending by (folded value, folded alias), the same pair this projection yields, so
  // lower_bound lands on the matching key if there is one.
  auto it = std::ranges::lower_bound(
      keys_, std::pair(folded_value, folded_alias), {},
      [&](const Key& k) { return std::pair(text(k.value), text(k.alias)); });
  if (it == keys_.end() || text(it->value) != folded_value || text(it->alias) != folded_alias)
    return {};
  // first is the key's offset in entries_ and count is its run length.
  return std::span<const AliasEvidenceEntry>(entries_).subspan(it->first, it->count);
}

FieldAliasEvidence::Collisions FieldAliasEvidence::alias_collisions() const {
  // Keys are distinct, so the keys sharing a folded alias name that many distinct values.
  std::vector<std::uint32_t> by_alias(keys_.size());
  for (std::uint32_t i = 0; i < by_alias.size(); ++i) by_alias[i] = i;
  // Sorting indices by alias text groups equal aliases without reordering keys_.
  std::ranges::sort(by_alias, {}, [&](std::uint32_t i) { return text(keys_[i].alias); });
  Collisions out;
  for (std::size_t start = 0; start < by_alias.size();) {
    std::size_t end = start + 1;
    while (end < by_alias.size() &&
           text(keys_[by_alias[end]].alias) == text(keys_[by_alias[start]].alias))
      ++end;
    // Aliases folding to x under values a, b and c form one group of size 3, giving count 1,
    // value_count 3 and max_size 3.
    const std::uint64_t size = end - start;
    if (size >= 2) {
      ++out.count;
      out.value_count += size;
      out.max_size = std::max(out.max_size, size);
    }
    start = end;
  }
  return out;
}

}  // namespace korrimel::catalog
