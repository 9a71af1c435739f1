// Several threads resolving on one catalog: the prior tables of the year windows and the join
// paths its index remembers are filled by whichever thread asks first, and every answer equals the
// one a lone thread gets from a catalog of its own. Likewise the near-word counts that the spans
// of one search keep in the tally of their shared context text, and the fuzzy reaches that span
// searches over some fields or over every field make.
#include <gtest/gtest.h>

#include <barrier>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/catalog/spans/span_search.h"
#include "random_catalogs.h"
#include "resolve/call_text.h"
#include "resolve/catalog_resolve_text.h"
#include "resolve/context_text.h"
#include "resolve/word_tally.h"
#include "resolve_evidence_fixture.h"
#include "spans/catalog_resolve_anywhere.h"

namespace korrimel::catalog {
namespace {

// The shop schema (its tables joined by foreign keys) with dated stored priors on the customer
// names and undated ones on the order statuses.
Catalog shop_catalog() {
  FieldResolverRecord names = testing::resolver_record(
      "customers", "customer_name", {"Acme Corporation", "Acme Holdings", "Globex", "Initech"});
  names.priors = {{"Acme Holdings", 0.9, 1990, 1999},
                  {"Acme Corporation", 0.8, 2000, std::nullopt},
                  {"Globex", 0.3, std::nullopt, 2005}};
  FieldResolverRecord statuses =
      testing::resolver_record("orders", "status", {"Open", "Opened", "Closed"});
  statuses.priors = {{"Opened", 0.7, std::nullopt, std::nullopt}};
  std::vector<FieldResolverRecord> resolvers;
  resolvers.push_back(std::move(names));
  resolvers.push_back(std::move(statuses));
  resolvers.push_back(testing::resolver_record("products", "product_name", {"Widget", "Gadget"}));
  resolvers.push_back(testing::resolver_record("suppliers", "supplier_name", {"Acme", "Umbrella"}));
  return testing::assembled_catalog(
      testing::indexed_catalog(testing::shop_tables(), std::move(resolvers)));
}

constexpr std::size_t THREADS = 4;

// Runs `work(t)` on THREADS threads t at once, started together, and waits for them all.
template <typename Work>
void on_threads(Work work) {
  std::barrier start(THREADS);
  std::vector<std::jthread> threads;
  for (std::size_t t = 0; t < THREADS; ++t)
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      work(t);
    });
}

// One call of the run: a text with its options and context.
struct Call {
  std::string text;
  SpanSearchOptions options;
  ResolveContext context;
  bool anywhere = false;
};

// Resolve and resolve-anywhere calls over more year windows than an index remembers, each
// preferring or giving context from a table that is reached by joins.
std::vector<Call> calls() {
  const std::string texts[] = {"acme", "acme corp", "opned", "globex order", "widget from umbrela"};
  const std::optional<std::string> tables[] = {std::nullopt, "orders", "order items", "products"};
  std::vector<Call> out;
  for (int year = 1985; year < 2015; year += 2) {
    for (std::size_t i = 0; i < std::size(texts); ++i) {
      Call call;
      call.text = texts[i];
      call.anywhere = year % 4 == 1;
      call.options.resolve.top_n = 4;
      if (year % 3 == 0) {
        call.options.resolve.prior_settings.context_start_year = year - 5;
        call.options.resolve.prior_settings.context_end_year = year;
      } else {
        call.options.resolve.prior_settings.context_year = year;
      }
      call.context.preferred_table_key = tables[(year + i) % std::size(tables)];
      call.context.context_values.push_back(
          {tables[(year + i + 1) % std::size(tables)], std::nullopt, "globex", std::nullopt});
      out.push_back(std::move(call));
    }
  }
  return out;
}

std::vector<std::vector<CatalogCandidate>> answers(const Catalog& catalog,
                                                   const std::vector<Call>& run) {
  std::vector<std::vector<CatalogCandidate>> out;
  for (const Call& call : run) {
    auto found = call.anywhere
                     ? catalog_resolve_anywhere(catalog, call.text, call.options, call.context)
                     : catalog_resolve(catalog, CallText(call.text, call.text),
                                       call.options.resolve, call.context);
    EXPECT_TRUE(found) << found.error().message();
    out.push_back(found ? std::move(*found) : std::vector<CatalogCandidate>{});
  }
  return out;
}

TEST(ResolveThreads, ThreadsSharingAnIndexAnswerAsALoneThreadDoes) {
  const std::vector<Call> run = calls();
  const auto expected = [&] {
    const Catalog lone = shop_catalog();
    return answers(lone, run);
  }();
  bool boosted = false;
  for (const auto& list : expected)
    for (const CatalogCandidate& candidate : list)
      boosted |= candidate.scored.prior_boost.has_value();
  EXPECT_TRUE(boosted);  // the stored priors take part

  const Catalog shared = shop_catalog();
  std::vector<std::vector<std::vector<CatalogCandidate>>> got(THREADS);
  on_threads([&](std::size_t t) { got[t] = answers(shared, run); });
  for (const auto& result : got) EXPECT_EQ(result, expected);
}

// Span searches of random catalogs, some over one field of them, some over every field, each
// with the answer it gets from a catalog that no call has used before.
struct FieldCall {
  std::string text;
  SpanSearchOptions options;
  std::vector<CatalogCandidate> fresh;
};

std::vector<FieldCall> field_calls(std::mt19937 random_catalog_seed, std::size_t count,
                                   std::mt19937& random) {
  std::vector<FieldCall> out;
  for (std::size_t n = 0; n < count; ++n) {
    FieldCall call;
    call.text = testing::random_words_text(random, 3, 12);
    if (random() % 2 == 0) call.options.resolve.field = "field" + std::to_string(random() % 3);
    std::mt19937 same = random_catalog_seed;
    const Catalog fresh = testing::random_catalog(same);
    auto found = catalog_resolve_anywhere(fresh, call.text, call.options, {});
    EXPECT_TRUE(found) << found.error().message();
    if (found) call.fresh = std::move(*found);
    out.push_back(std::move(call));
  }
  return out;
}

// A search over some fields reads their own fuzzy reaches until a search over every field has
// made the catalog's, and then the catalog's: in whatever order the calls come, each answers as
// on a catalog fresh for it.
TEST(ResolveThreads, SearchesOverSomeFieldsAndOverEveryFieldAnswerAsOnFreshCatalogs) {
  std::mt19937 random(20261224);
  std::uint64_t found = 0;
  for (int round = 0; round < 12; ++round) {
    const std::mt19937 seed = random;
    const Catalog catalog = testing::random_catalog(random);
    const std::vector<FieldCall> run = field_calls(seed, 12, random);
    for (const FieldCall& call : run) {
      const auto got = catalog_resolve_anywhere(catalog, call.text, call.options, {});
      ASSERT_TRUE(got);
      EXPECT_EQ(*got, call.fresh) << call.text << " / " << call.options.resolve.field.value_or("");
      found += !got->empty();
    }
  }
  EXPECT_GT(found, 20u);
}

TEST(ResolveThreads, ThreadsSearchingSomeFieldsAndEveryFieldAnswerAsOnFreshCatalogs) {
  std::mt19937 random(20261225);
  for (int round = 0; round < 4; ++round) {
    const std::mt19937 seed = random;
    const Catalog shared = testing::random_catalog(random);
    const std::vector<FieldCall> run = field_calls(seed, 16, random);
    on_threads([&](std::size_t t) {
      // Each thread takes the calls in its own order, so that the fields' reaches and the
      // catalog's are made by whichever comes first.
      for (std::size_t n = 0; n < run.size(); ++n) {
        const FieldCall& call = run[(n * (2 * t + 1) + t) % run.size()];
        const auto got = catalog_resolve_anywhere(shared, call.text, call.options, {});
        EXPECT_TRUE(got && *got == call.fresh) << call.text;
      }
    });
  }
}

TEST(ResolveThreads, ThreadsSharingAContextTextCountItsNearWordsAsALoneThreadDoes) {
  std::string raw;
  const std::vector<std::string_view> words = {"river", "rivers", "park", "parkk", "acme", "road"};
  for (std::size_t i = 0; i < 600; ++i) raw += std::string(words[(i * 7) % words.size()]) + " ";
  const auto alike = [](std::string_view word, std::string_view key) {
    return word.substr(0, 3) == key.substr(0, 3);
  };
  const std::vector<std::string_view> keys = {"riverside", "parking", "acme", "roadway", "zzz"};
  const ContextText lone(raw);
  std::vector<std::size_t> expected;
  for (std::string_view key : keys)
    expected.push_back(lone.article_free_tally.count_near(key, alike));

  const ContextText shared(raw);
  std::vector<std::vector<std::size_t>> got(THREADS, std::vector<std::size_t>(keys.size()));
  on_threads([&](std::size_t t) {
    // Each thread asks in its own order, so first counts race with reads.
    for (std::size_t n = 0; n < keys.size(); ++n) {
      const std::size_t k = (n + t) % keys.size();
      got[t][k] = shared.article_free_tally.count_near(keys[k], alike);
    }
  });
  for (const auto& counts : got) EXPECT_EQ(counts, expected);
}

}  // namespace
}  // namespace korrimel::catalog
