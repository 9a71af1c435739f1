#include "spans/numbered_names.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace korrimel::catalog {
namespace {

CatalogCandidate candidate(std::string value, double confidence) {
  CatalogCandidate c;
  c.scored.name = std::move(value);
  c.scored.confidence = confidence;
  return c;
}

std::vector<std::string> sureness(const std::vector<CatalogCandidate>& candidates) {
  std::vector<std::string> out;
  for (const CatalogCandidate& c : candidates)
    out.push_back(c.value() + " " + std::to_string(c.scored.confidence).substr(0, 4));
  return out;
}

TEST(NumberedNames, ANumberAfterANameNamesTheLongerValueThatHoldsIt) {
  struct Case {
    std::string_view span;
    std::vector<CatalogCandidate> candidates;  // as the span's resolution ranked them
    std::vector<std::string> after;
  };
  const std::vector<CatalogCandidate> series = {candidate("Ironvale", 1.0),
                                                candidate("Ironvale 3: Ash Road", 0.0),
                                                candidate("Ironvale 2", 0.0)};
  const Case cases[] = {
      // The span writes the number the longer value opens with: that value, not the bare name, as
      // sure as a value named by its opening words, however unsure the span's resolution was.
      {"ironvale 3", series, {"Ironvale 3: Ash Road 0.75", "Ironvale 2 0.00"}},
      {"the lantern 12",
       {candidate("The Lantern", 0.5), candidate("The Lantern 12: Night Tide", 0.1)},
       {"The Lantern 12: Night Tide 0.75"}},
      // Also where the bare name was not found at all, and whatever other values stand beside.
      {"ironvale 3",
       {candidate("Ironvale 3: Ash Road", 0.0), candidate("Gale 3", 0.6)},
       {"Ironvale 3: Ash Road 0.75", "Gale 3 0.60"}},
      // A value already surer keeps its confidence.
      {"ironvale 3", {candidate("Ironvale 3: Ash Road", 0.9)}, {"Ironvale 3: Ash Road 0.90"}},
      // A number no longer value holds, one only its later words hold, or no number at all.
      {"ironvale 4", series, {"Ironvale 1.00", "Ironvale 3: Ash Road 0.00", "Ironvale 2 0.00"}},
      {"crown 3",
       {candidate("Crown", 1.0), candidate("Ash Road 3 Deluxe", 0.2)},
       {"Crown 1.00", "Ash Road 3 Deluxe 0.20"}},
      {"ironvale ember",
       {candidate("Ironvale", 1.0), candidate("Ironvale Ash Road", 0.0)},
       {"Ironvale 1.00", "Ironvale Ash Road 0.00"}},
      // The value written whole leaves nothing to prefer.
      {"ironvale 2", series, {"Ironvale 1.00", "Ironvale 3: Ash Road 0.00", "Ironvale 2 0.00"}},
      {"3",
       {candidate("3 Rivers Lodge", 0.5), candidate("3", 1.0)},
       {"3 Rivers Lodge 0.50", "3 1.00"}},
  };
  for (const Case& c : cases) {
    std::vector<CatalogCandidate> candidates = c.candidates;
    name_values_holding_the_number(c.span, candidates);
    EXPECT_EQ(sureness(candidates), c.after) << c.span;
  }
}

}  // namespace
}  // namespace korrimel::catalog
