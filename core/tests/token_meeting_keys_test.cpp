#include "korrimel/core/scoring/token_meeting_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/scoring/abstention.h"

namespace korrimel::core {
namespace {

bool share_a_key(const TokenMeetingKeys& keys, std::string_view query, std::string_view stored) {
  std::vector<std::uint64_t> a, b;
  keys.query(query, a);
  keys.stored(stored, b);
  std::sort(b.begin(), b.end());
  return std::any_of(a.begin(), a.end(), [&](std::uint64_t key) {
    return std::binary_search(b.begin(), b.end(), key);
  });
}

// Tokens drawn from few letters, so that many pairs meet one way or another; some with a
// two-byte letter, since the distance counts scalars and the beginnings count bytes.
std::string random_token(std::mt19937& random, std::size_t longest) {
  static const std::vector<std::string> letters{"a", "b", "c", "d", "e", "\xc3\xa9"};
  std::string token;
  const std::size_t length = std::uniform_int_distribution<std::size_t>(1, longest)(random);
  for (std::size_t i = 0; i < length; ++i)
    token += letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(random)];
  return token;
}

// Change a few letters of a token: drop, double, swap or replace one.
std::string mistyped(std::string token, std::mt19937& random, int edits) {
  for (int e = 0; e < edits && token.size() > 1; ++e) {
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, token.size() - 2)(random);
    if (static_cast<unsigned char>(token[at]) >= 0x80 ||
        static_cast<unsigned char>(token[at + 1]) >= 0x80)
      continue;
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
      case 0:
        token.erase(at, 1);
        break;
      case 1:
        token.insert(at, 1, token[at]);
        break;
      case 2:
        std::swap(token[at], token[at + 1]);
        break;
      default:
        token[at] = 'f';
    }
  }
  return token;
}

// Whatever the threshold, two tokens the gate reads as meeting share a key, the stored token
// filed whichever side is the query; the keys are no use unless some pairs that do not meet share
// none.
TEST(TokenMeetingKeys, TokensThatMeetShareAKey) {
  std::mt19937 random(20261216);
  for (const double threshold : {0.8, 0.9, 0.75, 0.67, 0.5, 0.3, 1.0}) {
    const TokenMeetingKeys keys(threshold);
    ASSERT_TRUE(keys.bounded()) << threshold;
    int met = 0, kept_apart = 0;
    for (int round = 0; round < 6000; ++round) {
      const std::size_t longest = round % 3 == 0 ? 22 : 10;
      const std::string x = random_token(random, longest);
      const std::string y =
          round % 2 == 0 ? mistyped(x, random, 1 + round % 4) : random_token(random, longest);
      const bool meets = meaningful_token_match(x, y, threshold);
      met += meets;
      if (meets) {
        EXPECT_TRUE(share_a_key(keys, x, y)) << threshold << " " << x << " / " << y;
        EXPECT_TRUE(share_a_key(keys, y, x)) << threshold << " " << y << " / " << x;
      } else {
        kept_apart += !share_a_key(keys, x, y);
      }
    }
    EXPECT_GT(met, 1000) << threshold;
    EXPECT_GT(kept_apart, 100) << threshold;
  }
}

struct MeetingCase {
  const char* query;
  const char* stored;
  bool share;
};

// The ways two tokens meet at the usual threshold, and tokens kept apart.
TEST(TokenMeetingKeys, Table) {
  const TokenMeetingKeys keys(0.8);
  const MeetingCase cases[] = {
      {"harbor", "harbor", true},
      {"harb", "harborview", true},       // the query begins the stored token
      {"harborview", "harb", true},       // the stored token begins the query
      {"har", "harborview", false},       // a beginning under 4 bytes
      {"harbour", "harbor", true},        // one edit in seven
      {"hrabor", "harbor", true},         // a transposition
      {"greenwhich", "greenwich", true},  // one edit in ten
      {"meeting", "mountain", false},
      {"internationally", "internationale", true},  // long tokens, far-key
      {"caf\xc3\xa9s", "cafes", true},
  };
  for (const MeetingCase& c : cases)
    EXPECT_EQ(share_a_key(keys, c.query, c.stored), c.share) << c.query << " / " << c.stored;
}

TEST(TokenMeetingKeys, AThresholdThatBoundsNothingProvesNothing) {
  for (const double threshold : {0.0, -1.0, 0.001, std::nan("")})
    EXPECT_FALSE(TokenMeetingKeys(threshold).bounded()) << threshold;
  EXPECT_EQ(TokenMeetingKeys::whole_text("north gate"), TokenMeetingKeys::whole_text("north gate"));
  EXPECT_NE(TokenMeetingKeys::whole_text("north gate"), TokenMeetingKeys::whole_text("north"));
}

}  // namespace
}  // namespace korrimel::core
