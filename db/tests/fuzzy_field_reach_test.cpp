#include "resolve/fuzzy_field_reach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/initialism.h"
#include "korrimel/core/pipeline/resolve.h"
#include "korrimel/core/scoring/abstention.h"
#include "random_catalogs.h"
#include "resolve/catalog_access.h"

namespace korrimel::catalog {
namespace {

// The field at position `i` answers the span the same with its fuzzy stage skipped as with it run.
void expect_alike_without_fuzzy_stage(const std::vector<ResolverField>& fields, std::size_t i,
                                      const std::string& span) {
  const core::ResolveResponse run = core::resolve_query(*fields[i].pipeline, span, {.top_n = 20});
  const core::ResolveResponse skip = core::resolve_query(
      *fields[i].pipeline, span, {.top_n = 20, .fuzzy_stage = core::FuzzyStage::Skip});
  EXPECT_EQ(run.candidates, skip.candidates) << span << " / field " << i;
  EXPECT_EQ(run.all_candidates, skip.all_candidates) << span << " / field " << i;
  EXPECT_EQ(run.ambiguous, skip.ambiguous) << span << " / field " << i;
}

// Over the spans that `make_span` draws for random catalogs: a field that a span does not reach
// answers the span the same with its fuzzy stage skipped as with it run. Counts the (span, field)
// pairs skipped and reached.
template <typename MakeSpan>
void expect_unreached_fields_answer_alike(
    std::mt19937& random, int rounds, MakeSpan make_span, std::uint64_t& skipped,
    std::uint64_t& reached, testing::CrowdedField crowded = testing::CrowdedField::No) {
  for (int round = 0; round < rounds; ++round) {
    const Catalog catalog = testing::random_catalog(random, crowded);
    const CatalogResolveIndex& index = CatalogAccess::resolve_index(catalog);
    const FuzzyFieldReach& reach = index.fuzzy_field_reach();
    const std::vector<ResolverField>& fields = index.catalog().resolver_fields();
    const std::vector<std::string> texts = testing::reported_texts(fields);
    for (int s = 0; s < 60; ++s) {
      const std::string span = make_span(texts);
      const std::string folded = core::fold(span);
      FuzzyFieldReach::Fields reached_fields = reach.always();
      reach.add_whole_span(folded, reached_fields);
      for (const std::string_view token : core::meaningful_tokens(folded))
        reach.add_token(token, reached_fields);
      for (std::size_t i = 0; i < fields.size(); ++i) {
        if (FuzzyFieldReach::holds(reached_fields, i)) {
          ++reached;
          continue;
        }
        ++skipped;
        expect_alike_without_fuzzy_stage(fields, i, span);
      }
    }
  }
}

// Random catalogs (values, aliases, gates of several settings) and spans of their words, mistyped
// or not, among other words.
TEST(FuzzyFieldReach, AFieldTheSpanDoesNotReachAnswersTheSameWithoutItsFuzzyStage) {
  std::mt19937 random(20261216);
  std::uint64_t skipped = 0, reached = 0;
  expect_unreached_fields_answer_alike(
      random, 150, [&](const std::vector<std::string>&) { return testing::random_span(random); },
      skipped, reached);
  // Both sides are exercised.
  EXPECT_GT(skipped, 2000u);
  EXPECT_GT(reached, 2000u);
}

// A field of many words of one stem files them under keys that list too many of them to test
// one by one; a span of such words, or of other words, still reaches every field that could
// answer it.
TEST(FuzzyFieldReach, AFieldOfManyLikeWordsIsReachedWhereItCouldAnswer) {
  std::mt19937 random(20261219);
  std::uint64_t skipped = 0, reached = 0;
  expect_unreached_fields_answer_alike(
      random, 60,
      [&](const std::vector<std::string>&) {
        return std::uniform_int_distribution<int>(0, 1)(random) == 0
                   ? testing::crowded_word(random) + " " + testing::random_word(random)
                   : testing::random_span(random);
      },
      skipped, reached, testing::CrowdedField::Yes);
  EXPECT_GT(skipped, 500u);
  EXPECT_GT(reached, 500u);
}

// The fields a span reaches through `reach`.
FuzzyFieldReach::Fields reached_by(const FuzzyFieldReach& reach, const std::string& span) {
  const std::string folded = core::fold(span);
  FuzzyFieldReach::Fields fields = reach.always();
  reach.add_whole_span(folded, fields);
  for (const std::string_view token : core::meaningful_tokens(folded))
    reach.add_token(token, fields);
  return fields;
}

// A reach made of some fields (a call's selection, or one field) reaches none of the others, and
// of its own the fields the catalog's reach reaches: the same ones where every key lists its
// tokens, some fewer where a key of the catalog's names its fields untested, and then a field it
// leaves out answers the span the same without its fuzzy stage.
TEST(FuzzyFieldReach, AReachOfSomeFieldsReachesThemAsTheCatalogsDoes) {
  std::mt19937 random(20261223);
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n)(random); };
  std::uint64_t reached = 0, fewer = 0;
  for (const testing::CrowdedField crowded :
       {testing::CrowdedField::No, testing::CrowdedField::Yes})
    for (int round = 0; round < 60; ++round) {
      const Catalog catalog = testing::random_catalog(random, crowded);
      const CatalogResolveIndex& index = CatalogAccess::resolve_index(catalog);
      const std::vector<ResolverField>& fields = index.catalog().resolver_fields();
      std::vector<std::size_t> selected;
      for (std::size_t i = 0; i < fields.size(); ++i)
        if (pick(1) == 0) selected.push_back(i);
      const FuzzyFieldReach some(fields, selected);
      const std::vector<std::string> texts = testing::reported_texts(fields);
      for (int s = 0; s < 40; ++s) {
        const std::string span =
            pick(1) == 0 ? testing::random_span(random)
            : crowded == testing::CrowdedField::Yes
                ? testing::crowded_word(random)
                : texts[static_cast<std::size_t>(pick(static_cast<int>(texts.size()) - 1))];
        const FuzzyFieldReach::Fields by_all = reached_by(index.fuzzy_field_reach(), span);
        const FuzzyFieldReach::Fields by_some = reached_by(some, span);
        for (std::size_t i = 0; i < fields.size(); ++i) {
          const bool in_selection = std::ranges::find(selected, i) != selected.end();
          const bool all = FuzzyFieldReach::holds(by_all, i);
          const bool own = FuzzyFieldReach::holds(by_some, i);
          if (!in_selection || crowded == testing::CrowdedField::No) {
            EXPECT_EQ(own, in_selection && all) << span << " / field " << i;
            reached += own;
            continue;
          }
          EXPECT_TRUE(all || !own) << span << " / field " << i;
          if (own || !all) continue;
          ++fewer;
          expect_alike_without_fuzzy_stage(fields, i, span);
        }
      }
    }
  EXPECT_GT(reached, 500u);
  EXPECT_GT(fewer, 0u);
}

// A token reaches a field exactly where some token of the field's texts meets it at the field's
// own threshold, as the gate reads them (each key of these small catalogs lists its tokens): not
// wherever the two only share a key.
TEST(FuzzyFieldReach, ATokenReachesExactlyTheFieldsWithATokenItMeets) {
  std::mt19937 random(20261220);
  std::uint64_t met = 0, missed = 0;
  for (int round = 0; round < 100; ++round) {
    const Catalog catalog = testing::random_catalog(random);
    const CatalogResolveIndex& index = CatalogAccess::resolve_index(catalog);
    const FuzzyFieldReach& reach = index.fuzzy_field_reach();
    const std::vector<ResolverField>& fields = index.catalog().resolver_fields();
    for (int t = 0; t < 40; ++t) {
      const std::string folded = core::fold(testing::random_word(random));
      const std::vector<std::string_view> tokens = core::meaningful_tokens(folded);
      if (tokens.size() != 1) continue;
      FuzzyFieldReach::Fields reached(reach.always().size(), 0);
      reach.add_token(tokens[0], reached);
      for (std::size_t i = 0; i < fields.size(); ++i) {
        if (FuzzyFieldReach::holds(reach.always(), i)) continue;
        const double threshold =
            fields[i].pipeline->settings().abstention.min_fuzzy_token_similarity;
        bool meets = false;
        fields[i].pipeline->visit_reported_texts([&](std::string_view text) {
          meets = meets || core::meaningful_token_match(tokens[0], text, threshold);
        });
        EXPECT_EQ(FuzzyFieldReach::holds(reached, i), meets) << folded << " / field " << i;
        (meets ? met : missed) += 1;
      }
    }
  }
  EXPECT_GT(met, 500u);
  EXPECT_GT(missed, 500u);
}

// Spans that spell initialisms and acronyms: the first letters of a value or an alias of the
// catalog, or of a beginning of them, joined ('hvg'), spaced ('h v g') or dotted ('h.v.g.'), and
// pairs of letters of no text. A field is reached only by the texts its letters begin with.
TEST(FuzzyFieldReach, AnInitialismReachesOnlyTheFieldsWhoseLettersItBegins) {
  std::mt19937 random(20261217);
  const auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  std::uint64_t skipped = 0, reached = 0;
  expect_unreached_fields_answer_alike(
      random, 150,
      [&](const std::vector<std::string>& texts) {
        std::string letters = core::initialism_token_letters(texts[pick(texts.size())]);
        if (letters.size() < 2 || pick(4) == 0)
          letters = {static_cast<char>('a' + pick(26)), static_cast<char>('a' + pick(26))};
        letters.resize(2 + pick(letters.size() - 1));
        std::string span;
        const char* between[] = {"", " ", "."};
        const char* joint = between[pick(3)];
        for (const char letter : letters) span.append(1, letter).append(joint);
        return span;
      },
      skipped, reached);
  EXPECT_GT(skipped, 2000u);
  EXPECT_GT(reached, 2000u);
}

}  // namespace
}  // namespace korrimel::catalog
