/*
 * Keeps term texts in a TextArena held through a shared_ptr and copied on write. own() gives a
 * writer an arena that no other TermTexts holds, and share_if_equal lets equal lists share one
 * arena. Total text bytes are kept within 32 bits.
 */
#include "index/term_texts.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace korrimel::core {

TermTexts::TermTexts(std::span<const std::string> texts) {
  for (const std::string& text : texts) push_back(text);
}

TextArena& TermTexts::own() {
  if (!texts_) {
    texts_ = std::make_shared<TextArena>();
  } else if (texts_.use_count() > 1) {
    // Another holder shares this arena, so it is copied before any write, leaving the other
    // holder's texts unchanged.
    texts_ = std::make_shared<TextArena>(*texts_);
  }
  return *texts_;
}

void TermTexts::push_back(std::string_view text) {
  TextArena& arena = own();
  // Subtracting rather than adding keeps the check itself from overflowing.
  if (text.size() > std::numeric_limits<std::uint32_t>::max() - arena.byte_count()) {
    throw std::length_error("term texts: more than 4 GiB of texts");
  }
  arena.add(text);
}

void TermTexts::reserve(std::size_t count, std::size_t bytes) { own().reserve(count, bytes); }

void TermTexts::shrink_to_fit() {
  if (texts_) texts_->shrink_to_fit();
}

void TermTexts::share_if_equal(const TermTexts& other) {
  // After this, both hold one arena, and a later write to either one copies it again through
  // own().
  if (other.texts_ != nullptr && !shares_with(other) && *this == other) texts_ = other.texts_;
}

bool operator==(const TermTexts& a, const TermTexts& b) {
  return a.shares_with(b) || a.arena() == b.arena();
}

bool operator==(const TermTexts& a, const std::vector<std::string>& b) {
  return std::ranges::equal(a, b);
}

std::ostream& operator<<(std::ostream& out, const TermTexts& texts) {
  out << '[';
  for (std::size_t i = 0; i < texts.size(); ++i)
    out << (i == 0 ? "" : ", ") << '"' << texts[i] << '"';
  return out << ']';
}

const TextArena& TermTexts::no_texts() {
  static const TextArena none;
  return none;
}

}  // namespace korrimel::core
