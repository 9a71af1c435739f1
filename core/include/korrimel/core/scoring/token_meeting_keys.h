// TokenMeetingKeys: keys of meaningful tokens such that two tokens the abstention gate reads as
// meeting (equal, one of at least 4 bytes beginning the other, or Damerau-Levenshtein similar at
// the threshold: meaningful_token_match) share at least one key. Filed for every token of a set of
// texts, the keys of a query's tokens then prove that none of them meets any token of those texts,
// wherever they share no key: a fuzzy candidate reported under such a text would be refused by the
// gate's token test. Two tokens that do not meet may share a key too (keys are 64-bit hashes, and
// the similarity keys are a coarse filter): the keys then prove less, never something false.
//
// The similarity keys are the token's scalar sequences with up to two scalars deleted: two tokens
// within d edits (a transposition one of them) both reach one sequence by at most d deletions each.
// Where the threshold lets a token of some length meet another more than two edits away, the token
// is filed under one key of such lengths instead, which every query token that could be that close
// to it carries. Immutable once made; any number of threads may read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace korrimel::core {

class TokenMeetingKeys {
 public:
  // At `threshold`, the least Damerau-Levenshtein similarity at which two tokens meet.
  explicit TokenMeetingKeys(double threshold);

  // Whether keys can prove anything at this threshold: false when it lets tokens of any length
  // meet however far apart (a threshold of 0 or less, or not a number).
  bool bounded() const { return bounded_; }

  // Appends the keys of a token of a stored text to `out`. Call only when bounded().
  void stored(std::string_view token, std::vector<std::uint64_t>& out) const;
  // Appends the keys of a query token to `out`: one of them is a key of every stored token it
  // meets. Call only when bounded().
  void query(std::string_view token, std::vector<std::uint64_t>& out) const;

  // The key of a whole text, apart from every token key: equal texts share it.
  static std::uint64_t whole_text(std::string_view text);
  // The key of the first letters of an initialism, apart from every other key: equal letters
  // share it.
  static std::uint64_t initialism_letters(std::string_view letters);

 private:
  // The most edits apart that a token of `length` scalars may meet another of any length.
  std::size_t reach(std::size_t length) const;
  // A token of `length` scalars is filed under the far key rather than its deletions.
  bool far(std::size_t length) const;
  // A query token of `length` scalars may meet a token filed under the far key.
  bool reaches_far(std::size_t length) const;
  // A query token of `length` scalars may meet a token filed under its deletions.
  bool reaches_near(std::size_t length) const;

  double threshold_;
  bool bounded_ = false;
  std::vector<std::size_t> reach_;  // by length, up to LONGEST_NEAR_LENGTH and a margin
};

}  // namespace korrimel::core
