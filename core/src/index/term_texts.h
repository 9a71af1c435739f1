// TermTexts: the texts of an index by term id, back to back in one TextArena. The BK-tree,
// trigram, phonetic and initialism indexes of a pipeline each number the same texts the same way,
// so once built (or read) they hold one arena between them instead of a copy each: copies of a
// TermTexts share its arena, and a write to a shared arena copies it first, so no holder ever sees
// another's edit. An arena is written only while its owner is built, by one thread; reading it
// from any number of threads is safe. Texts are handed out as views, valid while the list lives
// unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "index/numbered_iterator.h"
#include "storage/text_arena.h"

namespace korrimel::core {

class TermTexts {
 public:
  TermTexts() = default;
  // The texts in order (fixtures and tests).
  explicit TermTexts(std::span<const std::string> texts);

  // The arena, for loops that read many texts (none when the list is empty).
  const TextArena& arena() const { return texts_ ? *texts_ : no_texts(); }

  std::size_t size() const { return texts_ ? texts_->size() : 0; }
  bool empty() const { return size() == 0; }
  std::string_view operator[](std::size_t id) const { return arena()[id]; }
  using Iterator = NumberedIterator < TermTexts, std::string_view, &TermTexts::operator[]>;
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

  // Adds `text` last, copying a shared arena first. Term texts are 32-bit offsets into the arena:
  // past 4 GiB of texts the list is out of room, like an allocation (std::length_error).
  void push_back(std::string_view text);
  // Room for `count` texts of `bytes` bytes in all.
  void reserve(std::size_t count, std::size_t bytes);

  // Cuts the spare room of the arena in place, for every holder: its content stays as it was.
  void shrink_to_fit();

  // Takes `other`'s arena when both hold the same texts, dropping this one's own copy.
  void share_if_equal(const TermTexts& other);
  // Whether both hold one arena.
  bool shares_with(const TermTexts& other) const {
    return texts_ != nullptr && texts_ == other.texts_;
  }

  // The heap bytes of the arena, each block counted by `block` (request -> allocated bytes).
  template <typename Block>
  std::uint64_t heap_bytes(Block block) const {
    return texts_ ? texts_->heap_bytes(block) : 0;
  }

  friend bool operator==(const TermTexts& a, const TermTexts& b);
  friend bool operator==(const TermTexts& a, const std::vector<std::string>& b);
  friend std::ostream& operator<<(std::ostream& out, const TermTexts& texts);

 private:
  static const TextArena& no_texts();
  // The arena to write to, copied first when another holder shares it.
  TextArena& own();

  std::shared_ptr<TextArena> texts_;
};

}  // namespace korrimel::core
