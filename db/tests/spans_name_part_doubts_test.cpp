#include "spans/span_doubts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/unicode.h"
#include "span_hits_fixture.h"
#include "spans/hit_reading.h"

namespace korrimel::catalog {
namespace {

// The made-up hits of span_hits_fixture.h.
using namespace testing;

// A part of a personal name alone in its text may be an ordinary word, or another person.
TEST(SpanDoubts, AnOrdinaryNamePartIsAHitOfOneWordForOneWord) {
  struct Case {
    CatalogCandidate hit;
    bool part;
  };
  const Case cases[] = {
      {of_field("last_name", hit("Baker", "baker")), true},
      {of_field("surname", hit("Baker", "bakers")), true},  // in either number
      {of_field("first_name", hit("Rose", "rose")), true},
      {of_field("last_name", hit("Baker", "bakr")), true},  // through a typo
      // A name that is no English word, a field of no name's part, more words on either side.
      {of_field("last_name", hit("Nkemelu", "nkemelu")), false},
      {of_field("brand", hit("Baker", "baker")), false},
      {of_field("last_name", hit("Baker", "baker street")), false},
      {of_field("last_name", hit("Van Baker", "baker")), false},
  };
  // Alone in its text, such a hit is doubted as an ordinary name part; any other is not.
  for (const Case& c : cases) {
    const std::vector<std::string_view> tokens = core::split_white_space(c.hit.matched_text);
    std::vector<CatalogCandidate> hits{c.hit};
    doubt_lone_ordinary_name_parts(hits, read_hits(hits, tokens), tokens);
    EXPECT_EQ((hits[0].span_read.doubts & span_doubt_bit(SpanDoubt::OrdinaryNamePart)) != 0, c.part)
        << c.hit.value() << " @" << c.hit.matched_text;
  }
}

CatalogCandidate first(std::string value, std::string matched, double confidence = 1.0) {
  return of_field("first_name", hit(std::move(value), std::move(matched), {}, confidence));
}

CatalogCandidate last(std::string value, std::string matched) {
  return of_field("last_name", hit(std::move(value), std::move(matched)));
}

TEST(SpanDoubts, AnOrdinaryNamePartBesideNoOtherPartIsNotSure) {
  const DoubtCase cases[] = {
      // Beside a first name, word for word, the last name is that person's.
      {"cats of mirela frost",
       {first("Mirela", "mirela"), last("Frost", "frost")},
       {"Mirela @mirela 1", "Frost @frost 1"}},
      {"frost mirela",
       {first("Mirela", "mirela"), last("Frost", "frost")},
       {"Mirela @mirela 1", "Frost @frost 1"}},
      // Two ordinary parts beside each other stand for each other.
      {"rose baker",
       {first("Rose", "rose"), last("Baker", "baker")},
       {"Rose @rose 1", "Baker @baker 1"}},
      // Alone, beside a word that names no part, or beside a part matched only in part.
      {"a dog with frost bite", {last("Frost", "frost")}, {"Frost @frost 0.750000"}},
      {"dr frost s cats",
       {of_field("title", hit("Dr", "dr")), last("Frost", "frost")},
       {"Dr @dr 1", "Frost @frost 0.750000"}},
      {"mir frost",
       {first("Miroslava", "mir", 0.75), last("Frost", "frost")},
       {"Miroslava @mir 0.750000", "Frost @frost 0.750000"}},
      // A part beside it elsewhere in the text does not count.
      {"frost and then mirela",
       {first("Mirela", "mirela"), last("Frost", "frost")},
       {"Mirela @mirela 1", "Frost @frost 0.750000"}},
  };
  expect_doubted(cases, doubt_lone_ordinary_name_parts);
}

TEST(SpanDoubts, ALoneNamePartReadThroughAChangedLetterIsNotSure) {
  const DoubtCase cases[] = {
      // Alone, 'katya' may be someone other than the stored 'Katja'.
      {"tickets of katya", {first("Katja", "katya")}, {"Katja @katya 0.750000"}},
      {"katya and then dravic",
       {first("Katja", "katya"), last("Dravic", "dravic")},
       {"Katja @katya 0.750000", "Dravic @dravic 1"}},
      // Beside another part of the name, she is named; both parts may be mistyped.
      {"katya dravic",
       {first("Katja", "katya"), last("Dravic", "dravic")},
       {"Katja @katya 1", "Dravic @dravic 1"}},
      {"katya dravec",
       {first("Katja", "katya"), last("Dravic", "dravec")},
       {"Katja @katya 1", "Dravic @dravec 1"}},
      // Written as stored, or on a field that holds no part of a personal name.
      {"tickets of katja", {first("Katja", "katja")}, {"Katja @katja 1"}},
      {"tickets in bostn", {of_field("city", hit("Boston", "bostn"))}, {"Boston @bostn 1"}},
  };
  expect_doubted(cases, doubt_lone_mistyped_name_parts);
}

}  // namespace
}  // namespace korrimel::catalog
