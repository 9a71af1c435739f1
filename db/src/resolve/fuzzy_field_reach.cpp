#include "resolve/fuzzy_field_reach.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "korrimel/core/hash.h"
#include "korrimel/core/normalize/initialism.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/scoring/abstention.h"

namespace korrimel::catalog {
namespace {

// The gate asks for a meeting token at this threshold, or never (not a number then).
double meeting_threshold(const ResolverField& field) {
  const core::AbstentionParams params = field.pipeline->settings().abstention;
  if (!params.enabled || !params.require_meaningful_token_evidence) return NAN;
  return params.min_fuzzy_token_similarity;
}

// The lowest threshold of the fields whose gate asks for a meeting token: the keys made at it
// are every other field's keys and more, since a lower threshold lets more tokens meet.
double lowest_threshold(const std::vector<ResolverField>& fields) {
  double lowest = 1.0;
  for (const ResolverField& field : fields) {
    const double threshold = meeting_threshold(field);
    if (threshold == threshold) lowest = std::min(lowest, threshold);
  }
  return lowest;
}

std::uint64_t slot_key(std::uint64_t key) { return key == 0 ? 1 : key; }

}  // namespace

FuzzyFieldReach::FuzzyFieldReach(const std::vector<ResolverField>& fields)
    : field_count_(fields.size()),
      keys_(lowest_threshold(fields)),
      always_((fields.size() + 63) / 64, 0),
      slots_(16, 0),
      set_of_slot_(16, 0) {
  const auto set_bit = [](Fields& set, std::size_t i) {
    set[i / 64] |= std::uint64_t(1) << (i % 64);
  };
  // Keys are filed one at a time into the table, which doubles as it fills past half, so the
  // making holds no list of every (key, field) pair. Each set a key passes through is numbered
  // once: the set with one field more is found from the set it grows from.
  std::map<Fields, std::uint32_t> numbers;
  const auto number_of = [&](Fields set) {
    const auto [at, fresh] = numbers.try_emplace(set, static_cast<std::uint32_t>(sets_.size()));
    if (fresh) sets_.push_back(std::move(set));
    return at->second;
  };
  const auto place = [&](std::uint64_t key) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = key & mask;
    while (slots_[slot] != 0 && slots_[slot] != key) slot = (slot + 1) & mask;
    return slot;
  };
  const auto grow = [&] {
    std::vector<std::uint64_t> keys(slots_.size() * 2, 0);
    std::vector<std::uint32_t> sets(keys.size(), 0);
    std::swap(keys, slots_);
    std::swap(sets, set_of_slot_);
    for (std::size_t old = 0; old < keys.size(); ++old) {
      if (keys[old] == 0) continue;
      const std::size_t slot = place(keys[old]);
      slots_[slot] = keys[old];
      set_of_slot_[slot] = sets[old];
    }
  };
  std::vector<std::uint32_t> with_field;  // per set number, that set with the field being filed
  constexpr std::uint32_t NONE = UINT32_MAX;
  const auto file = [&](std::uint64_t key, std::size_t field) {
    key = slot_key(key);
    std::size_t slot = place(key);
    if (slots_[slot] == 0) {
      if (2 * (key_count_ + 1) > slots_.size()) {
        grow();
        slot = place(key);
      }
      ++key_count_;
      Fields set(always_.size(), 0);
      set_bit(set, field);
      slots_[slot] = key;
      set_of_slot_[slot] = number_of(std::move(set));
      return;
    }
    const std::uint32_t from = set_of_slot_[slot];
    if (holds(sets_[from], field)) return;
    if (with_field.size() <= from) with_field.resize(sets_.size(), NONE);
    if (with_field[from] == NONE) {
      Fields set = sets_[from];
      set_bit(set, field);
      with_field[from] = number_of(std::move(set));
    }
    set_of_slot_[slot] = with_field[from];
  };

  std::vector<std::uint64_t> token_keys;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const core::MappingPipeline& pipeline = *fields[i].pipeline;
    const double threshold = meeting_threshold(fields[i]);
    // A threshold the keys cannot bound lets tokens meet however far apart.
    if (threshold != threshold || !keys_.bounded() || !(threshold >= 0.0)) {
      set_bit(always_, i);
      continue;
    }
    with_field.assign(sets_.size(), NONE);
    // A field's values share most of their words: each distinct word is keyed once. The texts
    // stay in the pipeline, so their words can be held as views.
    core::HashSet<std::string_view> keyed;
    pipeline.visit_reported_texts([&](std::string_view text) {
      file(core::TokenMeetingKeys::whole_text(text), i);
      // Each beginning of the text's initialism letters that an acronym key may be.
      const std::string letters = core::initialism_token_letters(text);
      for (std::size_t n = 2; n <= std::min(letters.size(), core::MAX_ACRONYM_KEY_BYTES); ++n)
        file(core::TokenMeetingKeys::initialism_letters(letters.substr(0, n)), i);
      for (const std::string_view token : core::meaningful_tokens(text)) {
        if (!keyed.insert(token).second) continue;
        token_keys.clear();
        keys_.stored(token, token_keys);
        for (const std::uint64_t key : token_keys) file(key, i);
      }
    });
  }
  // Only the sets some key ends in are kept.
  std::vector<std::uint32_t> kept(sets_.size(), NONE);
  std::vector<Fields> sets;
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    if (slots_[slot] == 0) continue;
    std::uint32_t& number = kept[set_of_slot_[slot]];
    if (number == NONE) {
      number = static_cast<std::uint32_t>(sets.size());
      sets.push_back(std::move(sets_[set_of_slot_[slot]]));
    }
    set_of_slot_[slot] = number;
  }
  sets_ = std::move(sets);
}

const FuzzyFieldReach::Fields* FuzzyFieldReach::find(std::uint64_t key) const {
  key = slot_key(key);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = key & mask; slots_[slot] != 0; slot = (slot + 1) & mask)
    if (slots_[slot] == key) return &sets_[set_of_slot_[slot]];
  return nullptr;
}

void FuzzyFieldReach::add_key(std::uint64_t key, Fields& fields) const {
  if (const Fields* set = find(key))
    for (std::size_t w = 0; w < fields.size(); ++w) fields[w] |= (*set)[w];
}

void FuzzyFieldReach::add_initialism(std::string_view key, Fields& fields) const {
  // Texts are filed under their letters' beginnings up to the longest key only.
  if (key.size() > core::MAX_ACRONYM_KEY_BYTES) {
    for (std::size_t i = 0; i < field_count_; ++i) fields[i / 64] |= std::uint64_t(1) << (i % 64);
    return;
  }
  add_key(core::TokenMeetingKeys::initialism_letters(key), fields);
}

void FuzzyFieldReach::add_whole_span(std::string_view folded, Fields& fields) const {
  // The gate trusts a span that spells an initialism on its initialism feature alone, which a
  // text has where one of the span's acronym keys begins its initialism letters.
  if (core::spells_initialism(folded))
    for (const std::string& key : core::acronym_keys(folded)) add_initialism(key, fields);
  // A candidate reported under an alias passes when the span's acronym begins the alias's
  // initialism letters.
  if (const std::optional<std::string> form = core::acronym_form(folded))
    add_initialism(*form, fields);
  add_key(core::TokenMeetingKeys::whole_text(folded), fields);
}

void FuzzyFieldReach::add_token(std::string_view token, Fields& fields) const {
  if (!keys_.bounded()) return;
  std::vector<std::uint64_t> token_keys;
  keys_.query(token, token_keys);
  for (const std::uint64_t key : token_keys) add_key(key, fields);
}

std::uint64_t FuzzyFieldReach::heap_bytes() const {
  std::uint64_t bytes = slots_.capacity() * sizeof(std::uint64_t) +
                        set_of_slot_.capacity() * sizeof(std::uint32_t) +
                        sets_.capacity() * sizeof(Fields);
  for (const Fields& set : sets_) bytes += set.capacity() * sizeof(std::uint64_t);
  return bytes + always_.capacity() * sizeof(std::uint64_t);
}

}  // namespace korrimel::catalog
