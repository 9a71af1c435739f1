#include "resolve/lookup_field_reach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/pipeline/resolve.h"
#include "korrimel/core/pipeline/variant_keys.h"
#include "korrimel/core/unicode.h"
#include "random_catalogs.h"
#include "resolve/catalog_access.h"

namespace korrimel::catalog {
namespace {

// A text of the catalog written as people vary it: its words in another order, an 'and' as '&',
// a legal form dropped, words joined by a hyphen or a dot, a code's letters and digits apart;
// or a random span.
std::string varied_span(std::mt19937& random, const std::vector<std::string>& texts) {
  const auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  if (pick(4) == 0) return testing::random_span(random);
  std::vector<std::string> words;
  for (const std::string_view word : core::split_white_space(texts[pick(texts.size())]))
    words.emplace_back(word);
  switch (pick(6)) {
    case 0:
      std::shuffle(words.begin(), words.end(), random);
      break;
    case 1:
      std::ranges::replace(words, std::string("and"), std::string("&"));
      break;
    case 2:
      std::erase_if(words, [](const std::string& w) { return w == "ltd" || w == "co"; });
      break;
    case 3:
      for (std::string& word : words)
        if (word.size() > 2 && word.back() >= '0' && word.back() <= '9')
          word.insert(word.size() - 1, pick(2) ? "-" : " ");
      break;
    default:
      break;
  }
  if (words.empty()) return testing::random_span(random);
  std::string span = words[0];
  const char* joints[] = {" ", " ", "-", ". "};
  for (std::size_t i = 1; i < words.size(); ++i) span += joints[pick(4)] + words[i];
  return span;
}

// On random catalogs, a field the lookup reach leaves out of a span's fields finds nothing for
// it in a full resolution without its fuzzy stage, and one not holding the span's fold as a value
// nothing in an exact resolution (the span search's exact mode asks each field so); the fields
// kept find something often enough that both sides are exercised.
TEST(LookupFieldReach, AFieldTheSpanDoesNotReachFindsNothingByLookup) {
  std::mt19937 random(20261218);
  std::uint64_t skipped = 0, found = 0, listed = 0;
  for (int round = 0; round < 150; ++round) {
    const Catalog catalog = testing::random_catalog(random);
    const CatalogResolveIndex& index = CatalogAccess::resolve_index(catalog);
    const LookupFieldReach& reach = index.lookup_field_reach();
    const std::vector<ResolverField>& fields = index.catalog().resolver_fields();
    const std::vector<std::string> texts = testing::reported_texts(fields);
    for (int s = 0; s < 60; ++s) {
      const std::string span = varied_span(random, texts);
      const std::string folded = core::fold(span);
      const LookupFieldReach::Fields looked_up = reach.fields_of(folded, core::VariantKeys(folded));
      for (std::size_t i = 0; i < fields.size(); ++i) {
        const core::MappingPipeline& pipeline = *fields[i].pipeline;
        const core::ResolveResponse lookup = core::resolve_query(
            pipeline, span, {.top_n = 20, .fuzzy_stage = core::FuzzyStage::Skip});
        const core::ResolveResponse exact = core::resolve_exact(pipeline, span, {.top_n = 20});
        if (!FieldSetTable::holds(looked_up, i)) {
          ++skipped;
          EXPECT_TRUE(lookup.candidates.empty()) << span << " / field " << i;
          EXPECT_TRUE(lookup.all_candidates.empty()) << span << " / field " << i;
        } else {
          found += !lookup.candidates.empty();
        }
        if (!pipeline.lists_folded(folded))
          EXPECT_TRUE(exact.candidates.empty()) << span << " / field " << i;
        else
          listed += !exact.candidates.empty();
      }
    }
  }
  EXPECT_GT(skipped, 10000u);
  EXPECT_GT(found, 1000u);
  EXPECT_GT(listed, 300u);
}

}  // namespace
}  // namespace korrimel::catalog
