/*
 * Tests the resolve cascade over a built pipeline. resolve_query tries exact, variant, qualifier
 * and token stages before the fuzzy search, and the single-stage entries resolve_exact,
 * resolve_code_tokens and resolve_anchor_token_query are tested too. Several tests check whether
 * the variant index has been built, since it stays null until a stage past exact asks for it. One
 * test runs first queries from several threads against one pipeline. The last tests cover
 * ResolveCall, which merges one call's priors once and must answer exactly as the plain entries do
 * with the same options.
 */
#include "korrimel/core/pipeline/resolve.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/scoring/score.h"
#include "pipeline/cascade.h"
#include "pipeline/fuzzy_search.h"
#include "pipeline/variant_index.h"

namespace korrimel::core {
namespace {

using Texts = std::vector<std::string>;

// check_pipeline_settings returns an expected-like result; the helper dereferences it, so the
// input it is given must be valid.
PipelineState build(std::vector<PipelineEntry> entries, PipelineSettingsInput input = {}) {
  return build_pipeline_state(std::move(entries), *check_pipeline_settings(input));
}

Texts names_of(const ResolveResponse& r) {
  Texts out;
  for (const ScoredCandidate& c : r.candidates) out.push_back(c.name);
  return out;
}

// The raw score of a text against itself under default weights, which the exact, variant and
// qualifier stages are checked to give.
double self_score(std::string_view folded) {
  return linear_score(similarity_features(folded, folded), MappingWeights{});
}

TEST(SelfSimilarityFeatures, EqualsTheFeaturesOfATextAgainstItself) {
  // Edge texts: empty, a lone space, digits, one- and two-letter words, repeats, accented and
  // Greek letters.
  for (const char* text : {"", " ", "paris", "green valley farms", "2019", "ab", "a b c",
                           "aaaaaaa aaaaaaa", "müller ünd söhne", "x-15 2024", "αβγ δεζ"}) {
    EXPECT_EQ(self_similarity_features(text), similarity_features(text, text)) << text;
  }
  std::string long_text;
  for (int i = 0; i < 40; ++i) long_text += "abc de" + std::to_string(i % 7) + " ";
  EXPECT_EQ(self_similarity_features(long_text), similarity_features(long_text, long_text));
}

class Cascade : public ::testing::Test {
 protected:
  // Three spellings of Paris, two of them identical; apostrophe and legal-form twins; a
  // Roman-numeral qualifier; two banks one letter apart; a value with a code; and a value with an
  // alias.
  PipelineState pipeline = build({{"Paris", {}},
                                  {"PARIS", {}},
                                  {"Paris", {}},
                                  {"O'Neil Ltd", {}},
                                  {"Oneil Limited", {}},
                                  {"Phase II", {}},
                                  {"Bank of America", {}},
                                  {"Bank of Americas", {}},
                                  {"Acme Widgets 2024", {}},
                                  {"Green Valley Farms Inc", {"Green Valley Farms"}}});
};

TEST_F(Cascade, ExactHitListsEveryTextAndNeverBuildsTheVariantIndex) {
  // Folding trims and lowercases the query, so this hits the exact stage.
  const ResolveResponse r = resolve_query(pipeline, "  PaRiS ", {.top_n = 5});
  EXPECT_EQ(r.query, "  PaRiS ");
  // The scores are equal, so the order goes by name and uppercase bytes come first; all_candidates
  // keeps entry order with the repeat dropped.
  EXPECT_EQ(names_of(r), (Texts{"PARIS", "Paris"}));
  EXPECT_EQ(r.all_candidates, (Texts{"Paris", "PARIS"}));
  EXPECT_EQ(r.candidates[0].raw_score, self_score("paris"));
  EXPECT_EQ(r.candidates[0].features, r.candidates[1].features);
  EXPECT_TRUE(r.ambiguous);
  // The exact stage answered, so the variant index was never built, and resolve_exact must not
  // build it either.
  EXPECT_EQ(pipeline.variant_index.get(), nullptr);
  EXPECT_EQ(resolve_exact(pipeline, "  PaRiS ", {.top_n = 5}), r);
  EXPECT_EQ(pipeline.variant_index.get(), nullptr);
}

TEST_F(Cascade, EarlierVariantStageWins) {
  // 'oneil ltd' is the joined-apostrophe form of one value and a legal form of the other.
  const ResolveResponse r = resolve_query(pipeline, "oneil ltd", {.top_n = 5});
  // Only O'Neil Ltd answers, though Oneil Limited also matches by its legal form: the first stage
  // that finds a match ends the cascade.
  EXPECT_EQ(names_of(r), (Texts{"O'Neil Ltd"}));
  // The matched variant is reported as the alias even though the entry has none.
  EXPECT_EQ(r.candidates[0].matched_alias, "oneil ltd");
  EXPECT_EQ(r.candidates[0].raw_score, self_score("oneil ltd"));
  EXPECT_NE(pipeline.variant_index.get(), nullptr);
}

TEST_F(Cascade, QualifierStageComparesCanonicalForms) {
  // Phase 2 and Phase II share a canonical form. The score is that of the query's own fold, and no
  // alias is reported.
  const ResolveResponse r = resolve_query(pipeline, "Phase 2", {.top_n = 5});
  EXPECT_EQ(names_of(r), (Texts{"Phase II"}));
  EXPECT_FALSE(r.candidates[0].matched_alias);
  EXPECT_EQ(r.candidates[0].raw_score, self_score("phase 2"));
}

TEST_F(Cascade, TokenStageAnswersBeforeTheFuzzySearch) {
  const ResolveResponse r = resolve_query(pipeline, "america bank of", {.top_n = 5});
  EXPECT_EQ(r.all_candidates, (Texts{"Bank of America"}));
  // The features compare the query with the folded value bank of america, not with a reordered
  // form.
  EXPECT_EQ(r.candidates[0].features, similarity_features("america bank of", "bank of america"));
  // The fuzzy search alone would have offered both banks.
  EXPECT_GE(search_candidates(pipeline.index, "america bank of", pipeline.query).size(), 2u);
}

TEST_F(Cascade, MinimumPassesStagesOver) {
  // Above every score: the exact stage is passed over and nothing answers.
  const double above = self_score("paris") + 1.0;
  // No stage can reach this minimum, so the cascade runs past exact and builds the variant index
  // before giving up.
  const ResolveResponse none =
      resolve_query(pipeline, "paris", {.top_n = 5, .min_raw_score = above});
  EXPECT_EQ(none, empty_response("paris"));
  EXPECT_NE(pipeline.variant_index.get(), nullptr);
  EXPECT_EQ(resolve_exact(pipeline, "paris", {.top_n = 5, .min_raw_score = above}),
            empty_response("paris"));
  // The token stage's score is below this minimum; the fuzzy stage's candidates too.
  const ResolveResponse passed =
      resolve_query(pipeline, "america bank of", {.top_n = 5, .min_raw_score = 6.0});
  EXPECT_TRUE(passed.candidates.empty());
  EXPECT_TRUE(passed.all_candidates.empty());
}

TEST_F(Cascade, CodeTokenMismatchAbstainsUnlessSwitchedOff) {
  // The codes 2023 and 2024 differ, so by default no answer is given.
  EXPECT_EQ(resolve_query(pipeline, "acme widgets 2023", {.top_n = 5}),
            empty_response("acme widgets 2023"));
  PipelineSettingsInput lenient;
  lenient.reject_numeric_mismatch = false;
  const PipelineState other = build({{"Acme Widgets 2024", {}}}, lenient);
  EXPECT_EQ(names_of(resolve_query(other, "acme widgets 2023", {.top_n = 5})),
            (Texts{"Acme Widgets 2024"}));
}

TEST_F(Cascade, FuzzyStageReportsAliasAndEmptyResults) {
  // gvf is the initialism of the alias, which is reported folded.
  const ResolveResponse gvf = resolve_query(pipeline, "gvf", {.top_n = 5});
  ASSERT_EQ(names_of(gvf), (Texts{"Green Valley Farms Inc"}));
  EXPECT_EQ(gvf.candidates[0].matched_alias, "green valley farms");
  const ResolveResponse nothing = resolve_query(pipeline, "zzzz qqqq", {.top_n = 5});
  EXPECT_TRUE(nothing.candidates.empty());
  EXPECT_TRUE(nothing.all_candidates.empty());
  // With no candidates there is no ambiguity.
  EXPECT_FALSE(nothing.ambiguous);
}

TEST_F(Cascade, OverridesApplyToOneCallOnly) {
  MappingWeights doubled;
  doubled.exact = 12.0;
  // Raising the exact weight to 12.0 adds 6.0 to the raw score of this exact hit. The weights and
  // the explanation request hold for this call only, as the next call shows.
  const ResolveResponse r = resolve_query(
      pipeline, "paris", {.top_n = 5, .weights = doubled, .include_explanations = true});
  EXPECT_EQ(r.candidates[0].raw_score, self_score("paris") + 6.0);
  ASSERT_TRUE(r.candidates[0].explanation);
  EXPECT_FALSE(resolve_query(pipeline, "paris", {.top_n = 5}).candidates[0].explanation);
  // resolve_exact always scores with the pipeline's weights.
  EXPECT_EQ(resolve_exact(pipeline, "paris", {.top_n = 5}).candidates[0].raw_score,
            self_score("paris"));
}

TEST(ResolveQuery, EmptyFoldOrEmptyPipelineGivesTheEmptyResponse) {
  const PipelineState pipeline = build({{"Paris", {}}});
  // Queries that fold to nothing give the empty response, with the query unchanged.
  for (const char* query : {"", "   ", "!!!"}) {
    EXPECT_EQ(resolve_query(pipeline, query, {.top_n = 5}), empty_response(query));
    EXPECT_EQ(resolve_exact(pipeline, query, {.top_n = 5}), empty_response(query));
  }
  // A value that folds to nothing leaves no usable entry: no entry point answers, and none builds
  // the variant index.
  const PipelineState empty = build({{"...", {}}});
  EXPECT_EQ(resolve_query(empty, "paris", {.top_n = 5}), empty_response("paris"));
  EXPECT_EQ(resolve_code_tokens(empty, "a 2024", {.top_n = 5}), empty_response("a 2024"));
  EXPECT_EQ(resolve_anchor_token_query(empty, "2024", {.top_n = 5}), empty_response("2024"));
  EXPECT_EQ(empty.variant_index.get(), nullptr);
}

TEST(ResolveQuery, VariantBudgetPassesOverLongLists) {
  // 400 values share the token key of their alias: within the budget of top_n 5 and 100
  // candidates, the token stage answers with all of them; one more and the fuzzy search answers
  // with at most 100.
  for (int count : {400, 401}) {
    std::vector<PipelineEntry> entries;
    // Every entry carries the same alias, and the query reverses its words, so only the token
    // stage or the fuzzy search can find it.
    for (int i = 0; i < count; ++i)
      entries.push_back({"firm " + std::to_string(i), {"Shared Name"}});
    const PipelineState pipeline = build(std::move(entries));
    const ResolveResponse r = resolve_query(pipeline, "name shared", {.top_n = 5});
    EXPECT_EQ(r.all_candidates.size(), count == 400 ? 400u : 100u);
    EXPECT_EQ(r.candidates.size(), 5u);
  }
}

TEST(ResolveQuery, ConcurrentFirstQueriesShareOneIndexAndAgree) {
  std::vector<PipelineEntry> entries;
  for (int i = 0; i < 200; ++i) {
    // 200 entries, each with its own alias, so both the variant stages and the fuzzy search have
    // work.
    entries.push_back({"Harbor Trading " + std::to_string(i) + " Ltd", {"ht" + std::to_string(i)}});
  }
  const PipelineState pipeline = build(std::move(entries));
  const Texts queries = {"harbr trading", "harbor tradin 17 ltd", "ht 5", "zzzz"};
  std::vector<ResolveResponse> expected;
  std::vector<std::vector<ResolveResponse>> seen(6);
  std::vector<std::thread> threads;
  // Six threads race on the first queries, while the variant index does not exist yet. Each must
  // see the same answers as a later serial run.
  for (std::size_t t = 0; t < seen.size(); ++t) {
    threads.emplace_back([&, t] {
      for (const std::string& q : queries)
        seen[t].push_back(resolve_query(pipeline, q, {.top_n = 5}));
    });
  }
  for (std::thread& thread : threads) thread.join();
  // The serial answers are taken after the join, from the index the threads built.
  for (const std::string& q : queries) expected.push_back(resolve_query(pipeline, q, {.top_n = 5}));
  for (const auto& responses : seen) EXPECT_EQ(responses, expected);
}

TEST(ResolveCodeTokens, NeedsTwoWordsAndACommonCode) {
  const PipelineState pipeline = build({{"Widget 0420 Blue", {}}, {"Other Thing", {}}});
  // A single word never answers here, and it does not build the variant index.
  EXPECT_EQ(resolve_code_tokens(pipeline, "00420", {.top_n = 5}), empty_response("00420"));
  EXPECT_EQ(pipeline.variant_index.get(), nullptr);
  // 00420 and 0420 match as codes, and widget is a word the value shares.
  EXPECT_EQ(names_of(resolve_code_tokens(pipeline, "widget 00420", {.top_n = 5})),
            (Texts{"Widget 0420 Blue"}));
  // Found, but the guards refuse it: no word of the query meets one of the value.
  EXPECT_EQ(resolve_code_tokens(pipeline, "item 00420", {.top_n = 5}),
            empty_response("item 00420"));
  // No value carries 9999, and other thing has no code at all.
  EXPECT_EQ(resolve_code_tokens(pipeline, "item 9999", {.top_n = 5}), empty_response("item 9999"));
  EXPECT_EQ(resolve_code_tokens(pipeline, "other thing", {.top_n = 5}),
            empty_response("other thing"));
}

TEST(ResolveAnchorTokenQuery, Preconditions) {
  const PipelineState pipeline = build({{"Item 42107", {}}, {"Widget A12B", {}}});
  // None of these forms is taken as an anchor token query, and none builds the variant index.
  for (const char* query : {"", "route 66", "abc", "12"}) {
    EXPECT_EQ(resolve_anchor_token_query(pipeline, query, {.top_n = 5}), empty_response(query))
        << query;
  }
  EXPECT_EQ(pipeline.variant_index.get(), nullptr);
  EXPECT_EQ(names_of(resolve_anchor_token_query(pipeline, "A12B", {.top_n = 5})),
            (Texts{"Widget A12B"}));
  // The token must match as written: the same characters in another order do not answer.
  EXPECT_EQ(resolve_anchor_token_query(pipeline, "b12a", {.top_n = 5}), empty_response("b12a"));
}

TEST(ResolveAnchorTokenQuery, CanonicalDigitsAndNoMinimum) {
  PipelineSettingsInput strict;
  // The pipeline minimum is set above any possible score, yet the anchor stage still answers.
  strict.min_raw_score = 1000.0;
  const PipelineState pipeline = build({{"Item 42107", {}}}, strict);
  // Leading zeros drop when codes compare, so 00042107 finds 42107; the features and query use the
  // text as passed.
  const ResolveResponse r = resolve_anchor_token_query(pipeline, "00042107", {.top_n = 5});
  ASSERT_EQ(names_of(r), (Texts{"Item 42107"}));
  EXPECT_EQ(r.candidates[0].features, similarity_features("00042107", "item 42107"));
  EXPECT_EQ(r.query, "00042107");
}

}  // namespace
}  // namespace korrimel::core

namespace korrimel::core {
namespace {

TEST(ResolveCall, MergesTheCallPriorsOnceAndAnswersAsTheEntries) {
  const MappingPipeline pipeline(
      build({{"Paris Texas", {}}, {"Paris France", {}}, {"Widget A12B", {}}, {"Widget A12C", {}}}));
  const PriorContext stored =
      *prior_context_from_priors({{"Paris Texas", 0.3, std::nullopt, std::nullopt}});
  // The call adds a prior for Paris France whose 1990–2000 window holds the context year 1995, one
  // for Widget A12C, and a margin of 1.0.
  const PriorContext call_priors{
      {{"Paris France", 0.9, 1990, 2000}, {"Widget A12C", 0.5, std::nullopt, std::nullopt}},
      {.context_year = 1995, .raw_score_margin = 1.0}};
  ResolveOptions options{.top_n = 3, .stored_priors = &stored, .call_priors = call_priors};
  // Merging with the stored prior for Paris Texas gives three priors.
  const PriorContext merged =
      **merge_prior_context(&stored, call_priors.priors, call_priors.settings);
  ASSERT_EQ(merged.priors.size(), 3u);

  // prepare merges once; each resolve must then equal the unprepared path, both with the merged
  // context passed as stored and with the original options.
  auto call = ResolveCall::prepare(pipeline, options);
  ASSERT_TRUE(call);
  const ResolveOptions with_merged{.top_n = 3, .stored_priors = &merged};
  const ResolveOptions stored_only{.top_n = 3, .stored_priors = &stored};
  bool boosted = false;
  for (const char* query : {"paris", "paris franc", "a12b", "A12C", "widget", "nothing"}) {
    const ResolveResponse answer = call->resolve(query);
    EXPECT_EQ(answer, resolve_query(pipeline, query, with_merged)) << query;
    EXPECT_EQ(answer, resolve_query(pipeline, query, options)) << query;
    EXPECT_EQ(call->resolve_anchor_token(query),
              resolve_anchor_token_query(pipeline, query, with_merged))
        << query;
    // At least one answer must carry a boost, or the comparisons would hold without testing priors
    // at all.
    for (const ScoredCandidate& c : answer.candidates) boosted |= c.prior_boost.has_value();
  }
  EXPECT_TRUE(boosted);

  // Without call priors the stored ones apply as stored.
  options.call_priors.reset();
  // With the call priors dropped, the stored ones apply alone.
  auto plain = ResolveCall::prepare(pipeline, options);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->resolve("paris"), resolve_query(pipeline, "paris", stored_only));
}

// Priors already in force stand for the stored and call priors: every entry and a prepared call
// answer with them, and the context fields beside them are not merged on top.
TEST(ResolveCall, PriorsGivenInForceStandForTheOthers) {
  const MappingPipeline pipeline(
      build({{"Paris Texas", {}}, {"Paris France", {}}, {"Widget A12B", {}}, {"Widget A12C", {}}}));
  const PriorContext stored =
      *prior_context_from_priors({{"Paris Texas", 0.9, std::nullopt, std::nullopt}});
  // The stored prior would raise Paris Texas and this call prior would lower it; priors in force
  // must override both.
  const PriorContext call_priors{{{"Paris Texas", 0.1, std::nullopt, std::nullopt}}, {}};
  PriorContext tabled;
  tabled.priors = {{"Paris France", 0.9, 1990, 2000}, {"Widget A12C", 0.5, std::nullopt, {}}};
  tabled.settings.context_year = 1995;
  tabled.settings.raw_score_margin = 1.0;
  // The table is built from the tabled priors and their year window, and PriorsInForce pairs it
  // with the tabled settings.
  const PriorTable table(tabled.priors, year_window(tabled.settings));
  const PriorsInForce in_force(tabled.settings, borrowed_prior_table(table), nullptr);
  const ResolveOptions expected{.top_n = 3, .stored_priors = &tabled};
  // Runs once without call priors and once with them; the answers must be the same either way.
  for (const auto& call : {std::optional<PriorContext>(), std::optional(call_priors)}) {
    const ResolveOptions options{
        .top_n = 3, .stored_priors = &stored, .call_priors = call, .priors_in_force = &in_force};
    auto prepared_call = ResolveCall::prepare(pipeline, options);
    ASSERT_TRUE(prepared_call);
    bool boosted = false;
    for (const char* query :
         {"paris", "paris franc", "paris texas", "a12c", "A12C", "widget a12c", "widget 12"}) {
      const ResolveResponse answer = resolve_query(pipeline, query, options);
      // Each entry point must answer as if the tabled context were the stored one.
      EXPECT_EQ(answer, resolve_query(pipeline, query, expected)) << query;
      EXPECT_EQ(prepared_call->resolve(query), answer) << query;
      EXPECT_EQ(resolve_exact(pipeline, query, options), resolve_exact(pipeline, query, expected))
          << query;
      EXPECT_EQ(resolve_code_tokens(pipeline, query, options),
                resolve_code_tokens(pipeline, query, expected))
          << query;
      EXPECT_EQ(prepared_call->resolve_anchor_token(query),
                resolve_anchor_token_query(pipeline, query, expected))
          << query;
      for (const ScoredCandidate& c : answer.candidates) boosted |= c.prior_boost.has_value();
    }
    EXPECT_TRUE(boosted);
  }
}

TEST(ResolveCall, InvalidPriorSettingsFailUnlessThereAreNoPriors) {
  const MappingPipeline pipeline(build({{"Paris", {}}}));
  const PriorContext stored =
      *prior_context_from_priors({{"Paris", 0.3, std::nullopt, std::nullopt}});
  // A negative max boost in the call settings.
  ResolveOptions options{.stored_priors = &stored,
                         .call_priors = PriorContext{{}, {.max_raw_score_boost = -1.0}}};
  auto failed = ResolveCall::prepare(pipeline, options);
  ASSERT_FALSE(failed);
  // The error text names the setting and the rule it breaks.
  EXPECT_EQ(setting_error_text(failed.error()),
            "max_raw_score_boost must be a finite non-negative number");
  // With no stored priors and an empty call list there are no priors at all, and the bad setting
  // no longer fails the call.
  options.stored_priors = nullptr;
  EXPECT_TRUE(ResolveCall::prepare(pipeline, options));
}

}  // namespace
}  // namespace korrimel::core
