/*
 * Derives each value's scoring traits once, from the BK-tree terms taken in value-id order. Each
 * term's candidate codes go into a fixed-size entry. Its meaningful token places go into one
 * shared vector, which the entry points into by an offset and a count. of() turns an entry back
 * into a span.
 */
#include "pipeline/value_traits.h"

namespace korrimel::core {

static_assert(sizeof(CandidateCodes) == 26);
static_assert(sizeof(MeaningfulToken) == 6);

ValueTraits::ValueTraits(const BkTree& terms) {
  reserve(terms.terms.size());
  for (std::string_view term : terms.terms) add(term);
  finish();
}

void ValueTraits::add(std::string_view term) {
  Entry entry;
  entry.codes = CandidateCodes::of(term);
  // When no token places come back, token_count stays NO_TOKENS, so of() leaves tokens absent. A
  // term with zero tokens still gets an empty span.
  if (auto tokens = meaningful_token_places(term, MAX_TOKENS)) {
    entry.token_count = static_cast<std::uint8_t>(tokens->size());
    entry.tokens_begin = static_cast<std::uint32_t>(tokens_.size());
    tokens_.insert(tokens_.end(), tokens->begin(), tokens->end());
  }
  entries_.push_back(entry);
}

CandidateTraits ValueTraits::of(std::uint32_t value_id) const {
  // An id past the derived entries gets null codes and no tokens.
  if (value_id >= entries_.size()) return {};
  const Entry& entry = entries_[value_id];
  CandidateTraits traits;
  traits.codes = &entry.codes;
  if (entry.token_count != NO_TOKENS) {
    traits.tokens =
        std::span<const MeaningfulToken>(tokens_).subspan(entry.tokens_begin, entry.token_count);
  }
  return traits;
}

std::uint64_t ValueTraits::memory_bytes() const {
  static_assert(sizeof(Entry) == 32);
  return sizeof(Entry) * entries_.capacity() + sizeof(MeaningfulToken) * tokens_.capacity();
}

}  // namespace korrimel::core
