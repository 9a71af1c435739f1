/*
 * Checks PriorTable, which files each applicable prior under its fold and keeps one score per
 * fold. It also checks that tables built from the two halves of a context's priors, handed to
 * PriorsInForce, rank candidates as the context itself does. A dated prior applies only when the
 * table has a year window that its years meet. Scores are clamped into 0 to 1 and only positive
 * ones are recorded, so a later zero, negative or NaN prior leaves an earlier one in place.
 */
#include "korrimel/core/pipeline/prior_table.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "korrimel/core/pipeline/priors_in_force.h"
#include "pipeline/ranking.h"

namespace korrimel::core {
namespace {

TEST(PriorTable, KeepsTheLastApplicablePositivePriorPerFold) {
  const std::vector<ValuePrior> priors = {
      {"Acme", 0.4, {}, {}},
      {"ACME", 0.9, {}, {}},  // folds alike: the later wins
      {"Globex", -0.5, {}, {}},
      {"Initech", 1.7, {}, {}},  // clamped to 0 and to 1
      {"Old", 0.8, 2000, 2010},
      {"Umbrella", 0.8, {}, {}},
      {"umbrella", 0.0, {}, {}},  // records nothing
      {"Hooli", std::numeric_limits<double>::quiet_NaN(), {}, {}},
      {"!!", 0.5, {}, {}}};
  const PriorTable no_window(priors, std::nullopt);
  EXPECT_EQ(*no_window.find("acme"), 0.9);
  EXPECT_EQ(no_window.find("globex"), nullptr);
  EXPECT_EQ(*no_window.find("initech"), 1.0);
  EXPECT_EQ(no_window.find("old"), nullptr);  // dated: needs a window
  EXPECT_EQ(*no_window.find("umbrella"), 0.8);
  EXPECT_EQ(no_window.find("hooli"), nullptr);
  // The window 2010 to 2020 shares the year 2010 with the prior's 2000 to 2010, which is enough to
  // apply it; the window 2011 alone shares no year.
  EXPECT_EQ(*PriorTable(priors, YearWindow{2010, 2020}).find("old"), 0.8);
  EXPECT_EQ(PriorTable(priors, YearWindow{2011, 2011}).find("old"), nullptr);
  EXPECT_TRUE(PriorTable({}, std::nullopt).empty());
}

// Tabled priors split a context's list into a leading and a trailing part at every point; the
// ranking must be the one the context itself gives.
TEST(PriorTable, TabledPriorsRankLikeTheirContext) {
  std::mt19937 random(5);
  const std::vector<std::string> names = {"Alpha", "ALPHA", "Beta", "Gamma", "Delta", "beta"};
  // Scores span negative, zero, inside, above one and infinite, so clamping and dropping both
  // happen inside the tabled halves.
  const double scores[] = {0.5, 1.0, 1.7, -0.2, 0.0, 0.3, std::numeric_limits<double>::infinity()};
  for (int round = 0; round < 500; ++round) {
    PriorContext context;
    const int count = 1 + int(random() % 6);
    for (int i = 0; i < count; ++i) {
      const bool dated = random() % 3 == 0;
      context.priors.push_back({names[random() % names.size()], scores[random() % 7],
                                dated ? std::optional(2000 + int(random() % 20)) : std::nullopt,
                                dated ? std::optional(2005 + int(random() % 20)) : std::nullopt});
    }
    // Year settings are set directly, never through build_prior_context, so a reversed range or a
    // year beside a range can reach the ranking.
    if (random() % 2) context.settings.context_year = 2000 + int(random() % 30);
    if (random() % 3 == 0) {
      context.settings.context_start_year = 2000 + int(random() % 30);
      context.settings.context_end_year = 2000 + int(random() % 30);
    }
    // Negative and NaN margins, which build_prior_context refuses, are fed straight in; the two
    // rankings must still agree.
    const double margins[] = {0.5, 0.0, 3.0, -1.0, std::numeric_limits<double>::quiet_NaN()};
    context.settings.raw_score_margin = margins[random() % 5];
    context.settings.max_raw_score_boost = margins[random() % 5] + (random() % 2 ? 0.75 : 0.0);
    std::vector<ScoredCandidate> list;
    std::vector<std::string> all;
    for (int i = 0, n = 1 + int(random() % 5); i < n; ++i) {
      ScoredCandidate c;
      // Candidates take only the first four names, so Delta is a prior that no candidate matches,
      // while beta and ALPHA fold like candidate names.
      c.name = names[random() % 4];
      // Raw scores run from 0 to 1.75 in steps of 0.25.
      c.raw_score = double(random() % 8) / 4.0;
      list.push_back(c);
      all.push_back(c.name);
    }
    const MappingWeights weights;
    auto options = [&](const PriorsInForce& priors) {
      return RankingOptions{
          .top_n = 3, .include_explanations = true, .weights = weights, .priors = priors};
    };
    const PriorsInForce untabled = &context;
    const ResolveResponse expected = rank_candidates("q", list, all, options(untabled));
    // split ranges over 0 to size inclusive, so either half may be empty; an empty half is passed
    // as nullptr instead of a table.
    const std::size_t split = random() % (context.priors.size() + 1);
    const std::vector<ValuePrior> head(context.priors.begin(), context.priors.begin() + split);
    const std::vector<ValuePrior> tail(context.priors.begin() + split, context.priors.end());
    const PriorTable leading(head, year_window(context.settings));
    const PriorTable trailing(tail, year_window(context.settings));
    const PriorsInForce tabled(context.settings,
                               head.empty() ? nullptr : borrowed_prior_table(leading),
                               tail.empty() ? nullptr : borrowed_prior_table(trailing));
    EXPECT_EQ(rank_candidates("q", list, all, options(tabled)), expected) << "round " << round;
  }
}

}  // namespace
}  // namespace korrimel::core
