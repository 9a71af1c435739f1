/*
 * Counts a text's words by sorting views of them and collapsing runs into (word, count) pairs,
 * then totals those counts by character length. Lookups binary-search that sorted list. count_near
 * and the similarity cache keep their results in maps guarded by one mutex, so repeated queries
 * within a call are answered without recounting.
 */
#include "resolve/word_tally.h"

#include <algorithm>

#include "korrimel/core/unicode.h"

namespace korrimel::catalog {

WordTally::WordTally(std::span<const std::string_view> words) : size_(words.size()) {
  std::vector<std::string_view> sorted(words.begin(), words.end());
  std::ranges::sort(sorted);
  for (std::string_view word : sorted) {
    // After sorting, equal words are adjacent, so a new pair starts only where the word changes.
    if (counts_.empty() || counts_.back().first != word) counts_.emplace_back(word, 0);
    ++counts_.back().second;
  }
  for (const auto& [word, n] : counts_) {
    // Lengths are clamped, so a 100-character word adds to the LONG_WORD entry. The vector grows
    // only as far as the longest word, to size 4 when the longest has 3 characters.
    const std::size_t length = std::min(core::scalar_count(word), LONG_WORD);
    if (by_length_.size() <= length) by_length_.resize(length + 1, 0);
    by_length_[length] += n;
  }
}

std::size_t WordTally::count(std::string_view word) const {
  const std::size_t at = index(word);
  // index gives counts_.size() for a word the text lacks, and that maps to zero here.
  return at < counts_.size() ? counts_[at].second : 0;
}

std::size_t WordTally::index(std::string_view word) const {
  const auto at =
      std::ranges::lower_bound(counts_, word, {}, &std::pair<std::string_view, std::size_t>::first);
  return at != counts_.end() && at->first == word ? static_cast<std::size_t>(at - counts_.begin())
                                                  : counts_.size();
}

std::size_t WordTally::count_near(std::string_view key,
                                  bool (*near)(std::string_view word, std::string_view key)) const {
  {
    core::MutexLock lock(lock_);
    if (const auto at = near_counts_.find(std::string(key)); at != near_counts_.end())
      return at->second;
  }
  // Counted outside the lock: two threads that count one key at once count it alike.
  std::size_t n = 0;
  for (const auto& [word, count] : counts_)
    if (near(word, key)) n += count;
  core::MutexLock lock(lock_);
  // If another thread stored this key meanwhile, emplace keeps that count, which equals n under
  // the same test.
  near_counts_.emplace(key, n);
  return n;
}

std::optional<double> WordTally::remembered_similarity(std::string_view value) const {
  core::MutexLock lock(lock_);
  const auto at = similarities_.find(std::string(value));
  return at == similarities_.end() ? std::nullopt : std::optional<double>(at->second);
}

void WordTally::remember_similarity(std::string_view value, double similarity) const {
  core::MutexLock lock(lock_);
  // A value already remembered keeps its first similarity.
  similarities_.emplace(value, similarity);
}

}  // namespace korrimel::catalog
