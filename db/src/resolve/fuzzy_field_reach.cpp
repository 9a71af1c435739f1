#include "resolve/fuzzy_field_reach.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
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
      always_((fields.size() + 63) / 64, 0) {
  const auto set_bit = [](Fields& set, std::size_t i) {
    set[i / 64] |= std::uint64_t(1) << (i % 64);
  };
  std::vector<std::pair<std::uint64_t, std::uint32_t>> filed;  // (key, field)
  std::vector<std::uint64_t> token_keys;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const core::MappingPipeline& pipeline = *fields[i].pipeline;
    const double threshold = meeting_threshold(fields[i]);
    // A threshold the keys cannot bound lets tokens meet however far apart.
    if (threshold != threshold || !keys_.bounded() || !(threshold >= 0.0)) {
      set_bit(always_, i);
      continue;
    }
    const auto field = static_cast<std::uint32_t>(i);
    // A field's values share most of their words: each distinct word is keyed once. The texts
    // stay in the pipeline, so their words can be held as views.
    core::HashSet<std::string_view> keyed;
    pipeline.visit_reported_texts([&](std::string_view text) {
      filed.emplace_back(core::TokenMeetingKeys::whole_text(text), field);
      // Each beginning of the text's initialism letters that an acronym key may be.
      const std::string letters = core::initialism_token_letters(text);
      for (std::size_t n = 2; n <= std::min(letters.size(), core::MAX_ACRONYM_KEY_BYTES); ++n)
        filed.emplace_back(core::TokenMeetingKeys::initialism_letters(letters.substr(0, n)), field);
      for (const std::string_view token : core::meaningful_tokens(text)) {
        if (!keyed.insert(token).second) continue;
        token_keys.clear();
        keys_.stored(token, token_keys);
        for (const std::uint64_t key : token_keys) filed.emplace_back(key, field);
      }
    });
  }
  std::sort(filed.begin(), filed.end());
  filed.erase(std::unique(filed.begin(), filed.end()), filed.end());

  std::size_t distinct = 0;
  for (std::size_t i = 0; i < filed.size(); ++i)
    distinct += i == 0 || filed[i].first != filed[i - 1].first;
  key_count_ = distinct;
  const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(2 * distinct, 16));
  slots_.assign(capacity, 0);
  set_of_slot_.assign(capacity, 0);
  std::map<Fields, std::uint32_t> numbers;
  for (std::size_t i = 0; i < filed.size();) {
    Fields set(always_.size(), 0);
    std::size_t j = i;
    for (; j < filed.size() && filed[j].first == filed[i].first; ++j) set_bit(set, filed[j].second);
    const auto [at, fresh] = numbers.try_emplace(set, static_cast<std::uint32_t>(sets_.size()));
    if (fresh) sets_.push_back(std::move(set));
    const std::uint64_t key = slot_key(filed[i].first);
    std::size_t slot = key & (capacity - 1);
    while (slots_[slot] != 0) slot = (slot + 1) & (capacity - 1);
    slots_[slot] = key;
    set_of_slot_[slot] = at->second;
    i = j;
  }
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
