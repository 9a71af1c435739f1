#include "spans/span_doubts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "caseless_doubt_fixture.h"

namespace korrimel::catalog {
namespace {

// The made-up hits of span_hits_fixture.h and caseless_doubt_fixture.h.
using namespace testing;

TEST(SpanDoubts, AWordRunTogetherWithADoingIsNotSureWhereItsCaseSaysNothing) {
  struct Case {
    std::string_view text;  // as written
    CatalogCandidate hit;
    std::string after;
  };
  const Case cases[] = {
      // A word run together with a doing names the doing, whatever the column, but a place's
      // or a person's; written with a capital among small letters it is a name.
      {"the yard booked a tankscrubbing crew",
       of_type(SemanticType::EntityName, hit("Tankscrubbing", "tankscrubbing")),
       "Tankscrubbing @tankscrubbing 0.750000"},
      {"the yard booked a Tankscrubbing crew",
       of_type(SemanticType::EntityName, hit("Tankscrubbing", "tankscrubbing")),
       "Tankscrubbing @tankscrubbing 1"},
      {"stores in millwashing", of_type(SemanticType::Location, hit("Millwashing", "millwashing")),
       "Millwashing @millwashing 1"},
      {"mail for roofmopping today", of_field("last_name", hit("Roofmopping", "roofmopping")),
       "Roofmopping @roofmopping 1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(after_caseless_doubt(c.text, {c.hit}), std::vector<std::string>{c.after}) << c.text;
}

}  // namespace
}  // namespace korrimel::catalog
