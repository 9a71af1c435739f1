#include "korrimel/core/scoring/token_meeting_keys.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "korrimel/core/hash.h"
#include "similarity/details/scalars.h"

namespace korrimel::core {
namespace {

// Tokens up to this many scalars are filed under their deletions when their reach allows; longer
// ones under the far key.
constexpr std::size_t LONGEST_NEAR_LENGTH = 64;
// The most deletions a near token is filed under: beyond two, a token's deletions grow too many.
constexpr std::size_t MOST_DELETIONS = 2;
// Below this threshold nearly any two tokens meet, and the keys would prove nothing.
constexpr double LEAST_BOUNDED_THRESHOLD = 0.01;

// What each key is of, so that keys of different kinds never stand for one another.
enum class KeyKind : char {
  Equal = 'e',
  Begins = 'p',
  Deleted = 'd',
  Far = 'f',
  Whole = 'w',
  Initialism = 'i'
};

std::uint64_t key_of(KeyKind kind, std::string_view bytes) {
  return hash_u64(hash_bytes(bytes) ^ static_cast<std::uint64_t>(kind));
}

std::uint64_t key_of_scalars(std::u32string_view scalars) {
  return key_of(KeyKind::Deleted, std::string_view(reinterpret_cast<const char*>(scalars.data()),
                                                   scalars.size() * sizeof(char32_t)));
}

// The similarity the gate gives two tokens `distance` edits apart, the longer of `longer`
// scalars, as it computes it.
bool similar_at(std::size_t distance, std::size_t longer, double threshold) {
  return 1.0 - static_cast<double>(distance) / static_cast<double>(longer) >= threshold;
}

// Appends the keys of every sequence `scalars` reaches by at most `deletions` deletions.
void deletion_keys(std::u32string_view scalars, std::size_t deletions,
                   std::vector<std::uint64_t>& out) {
  out.push_back(key_of_scalars(scalars));
  if (deletions == 0) return;
  std::u32string cut, twice;
  for (std::size_t i = 0; i < scalars.size(); ++i) {
    cut.assign(scalars.substr(0, i));
    cut.append(scalars.substr(i + 1));
    out.push_back(key_of_scalars(cut));
    if (deletions < 2) continue;
    const std::u32string_view once = cut;
    for (std::size_t j = i; j < once.size(); ++j) {
      twice.assign(once.substr(0, j));
      twice.append(once.substr(j + 1));
      out.push_back(key_of_scalars(twice));
    }
  }
}

}  // namespace

TokenMeetingKeys::TokenMeetingKeys(double threshold)
    : threshold_(threshold), bounded_(threshold >= LEAST_BOUNDED_THRESHOLD) {
  if (!bounded_) return;
  // A partner of length m may be as far as the similarity allows over max(length, m) scalars,
  // and at least |m - length| away; past length / threshold no distance reaches the threshold.
  reach_.assign(LONGEST_NEAR_LENGTH + MOST_DELETIONS + 2, 0);
  for (std::size_t length = 1; length < reach_.size(); ++length) {
    const auto last = static_cast<std::size_t>(std::ceil(double(length) / threshold_)) + 2;
    for (std::size_t m = 1; m <= last; ++m) {
      const std::size_t longer = std::max(length, m);
      const std::size_t apart = longer - std::min(length, m);
      // The farthest distance the threshold allows, found from a guess just above it.
      auto d = static_cast<std::size_t>((1.0 - threshold_) * double(longer)) + 2;
      d = std::min(d, longer);
      while (d > 0 && !similar_at(d, longer, threshold_)) --d;
      if (d >= apart && similar_at(d, longer, threshold_))
        reach_[length] = std::max(reach_[length], d);
    }
  }
}

std::size_t TokenMeetingKeys::reach(std::size_t length) const {
  return length < reach_.size() ? reach_[length] : SIZE_MAX;
}

bool TokenMeetingKeys::far(std::size_t length) const {
  return length > LONGEST_NEAR_LENGTH || reach(length) > MOST_DELETIONS;
}

bool TokenMeetingKeys::reaches_far(std::size_t length) const {
  const std::size_t most = reach(length);
  if (most == SIZE_MAX || length + most > LONGEST_NEAR_LENGTH) return true;
  for (std::size_t m = length - std::min(length, most); m <= length + most; ++m)
    if (m > 0 && far(m)) return true;
  return false;
}

bool TokenMeetingKeys::reaches_near(std::size_t length) const {
  for (std::size_t m = 1; m <= LONGEST_NEAR_LENGTH; ++m) {
    const std::size_t apart = std::max(m, length) - std::min(m, length);
    if (!far(m) && apart <= reach(m)) return true;
  }
  return false;
}

void TokenMeetingKeys::stored(std::string_view token, std::vector<std::uint64_t>& out) const {
  out.push_back(key_of(KeyKind::Equal, token));
  // Each of its beginnings of 4 bytes or more, for a query token that begins it.
  for (std::size_t n = 4; n <= token.size(); ++n)
    out.push_back(key_of(KeyKind::Begins, token.substr(0, n)));
  std::u32string scalars;
  detail::decode_scalars(token, scalars);
  if (far(scalars.size())) {
    out.push_back(key_of(KeyKind::Far, {}));
    return;
  }
  deletion_keys(scalars, reach(scalars.size()), out);
}

void TokenMeetingKeys::query(std::string_view token, std::vector<std::uint64_t>& out) const {
  out.push_back(key_of(KeyKind::Equal, token));
  if (token.size() >= 4) out.push_back(key_of(KeyKind::Begins, token));
  // A stored token of 4 bytes or more that begins it.
  for (std::size_t n = 4; n < token.size(); ++n)
    out.push_back(key_of(KeyKind::Equal, token.substr(0, n)));
  std::u32string scalars;
  detail::decode_scalars(token, scalars);
  if (reaches_far(scalars.size())) out.push_back(key_of(KeyKind::Far, {}));
  if (reaches_near(scalars.size()))
    deletion_keys(scalars, std::min(reach(scalars.size()), MOST_DELETIONS), out);
}

std::uint64_t TokenMeetingKeys::whole_text(std::string_view text) {
  return key_of(KeyKind::Whole, text);
}

std::uint64_t TokenMeetingKeys::initialism_letters(std::string_view letters) {
  return key_of(KeyKind::Initialism, letters);
}

}  // namespace korrimel::core
