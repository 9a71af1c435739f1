// WordTally: the words of one text counted once: how often each word stands in it, and how many
// of its words have each length. A long context text is compared with every candidate of every
// span of a search; what a candidate's words can share with the whole text is bounded from the
// tally without reading the text again.
//
// Holds views of the words it was built from, which must outlive it. Lives within one call: any
// thread of the call may use it; the counts of count_near and the similarities remembered are
// kept behind a lock.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "korrimel/core/parallel/mutex.h"
#include "korrimel/core/parallel/thread_annotations.h"

namespace korrimel::catalog {

class WordTally {
 public:
  // Lengths from this many characters on share one count.
  static constexpr std::size_t LONG_WORD = 64;

  explicit WordTally(std::span<const std::string_view> words);

  std::size_t size() const { return size_; }
  // How often the word stands in the text.
  std::size_t count(std::string_view word) const;
  // How many words have `length` characters; the last entry counts every word of LONG_WORD
  // characters or more.
  std::span<const std::size_t> by_length() const { return by_length_; }
  // The distinct words with how often each stands, sorted by word.
  std::span<const std::pair<std::string_view, std::size_t>> distinct() const { return counts_; }
  // The position of the word in distinct(); distinct().size() for a word the text lacks.
  std::size_t index(std::string_view word) const;

  // How many words of the text pass `near(word, key)`, counted at the first call for the key and
  // read back at later ones: every call on one tally must pass the same test.
  std::size_t count_near(std::string_view key,
                         bool (*near)(std::string_view word, std::string_view key)) const;

  // The text's word similarity to a value, kept by remember_similarity: a search compares its
  // text with the same values span after span, and a long value costs as many comparisons as the
  // text has distinct words times the value's words.
  std::optional<double> remembered_similarity(std::string_view value) const;
  void remember_similarity(std::string_view value, double similarity) const;

 private:
  std::size_t size_ = 0;
  std::vector<std::pair<std::string_view, std::size_t>> counts_;  // sorted by word
  std::vector<std::size_t> by_length_;
  mutable core::Mutex lock_;
  mutable std::unordered_map<std::string, std::size_t> near_counts_  // by key
      KORRIMEL_GUARDED_BY(lock_);
  mutable std::unordered_map<std::string, double> similarities_  // by value
      KORRIMEL_GUARDED_BY(lock_);
};

}  // namespace korrimel::catalog
