/*
 * Tests the catalog resolve driver on a fixed shop catalog. The ResolveDriver fixture builds eight
 * resolver fields in a fixed order that several tests index into, and its resolve helper passes
 * one text as both query and context and expects success. The tests cover engine choice per mode,
 * field filters, the order in which errors come, call priors overriding stored ones, agreement
 * checks, candidate records, alias evidence and context evidence. literal_resolve recomputes full
 * mode one step at a time for comparison on random calls. prepare_and_resolve chains call
 * preparation and text resolution the way a resolve method handles one text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/catalog/resolve/resolve_arguments.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/pipeline/prior_context.h"
#include "korrimel/core/pipeline/resolve.h"
#include "korrimel/core/scoring/mismatch_guards.h"
#include "resolve/agreement.h"
#include "resolve/call_text.h"
#include "resolve/catalog_access.h"
#include "resolve/catalog_resolve_index.h"
#include "resolve/catalog_resolve_steps.h"
#include "resolve/catalog_resolve_text.h"
#include "resolve/context_evidence.h"
#include "resolve/match_score.h"
#include "resolve/ranking_steps.h"
#include "resolve_evidence_fixture.h"
#include "text_rules.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;

// A stored resolver whose values carry aliases, with alias evidence for them.
FieldResolverRecord aliased_record(std::string table, std::string field,
                                   std::vector<core::PipelineEntry> entries,
                                   std::vector<core::AliasEvidence> evidence) {
  // The pipeline is built from the entries, value_count is read back from it, and the evidence is
  // stored as given. No priors are set.
  FieldResolverRecord record;
  record.table = std::move(table);
  record.field = std::move(field);
  record.pipeline = core::build_mapping_pipeline(std::move(entries), core::PipelineSettings{});
  record.value_count = record.pipeline.value_count();
  record.alias_evidence = std::move(evidence);
  return record;
}

// The shop schema with a resolver for each of its value fields, in this order:
// customers.customer_name, customers.region, orders.status, products.product_name,
// products.sku, suppliers.supplier_name, warehouses.site, places.city.
class ResolveDriver : public ::testing::Test {
 protected:
  static Catalog make_catalog() {
    std::vector<TableProfile> tables = testing::shop_tables();
    // Gives the first shop field a sampled row count of 4; CandidateRecordFromTheField expects
    // Globex's frequency of 1 of 4, that is 0.25.
    tables[0].fields[0].stats.sampled_value_row_count = 4;
    tables.push_back(testing::table_profile(
        "places", {testing::typed_field("places", "city", {"New York", "Boston"}, ST::Location)}));
    FieldResolverRecord region =
        testing::resolver_record("customers", "region", {"North", "South"});
    // The only stored prior in the catalog: North with score 0.5, undated. It gives ErrorsInOrder
    // a field that has priors and gives the override test its baseline.
    region.priors = {{"North", 0.5, std::nullopt, std::nullopt}};
    std::vector<FieldResolverRecord> resolvers;
    resolvers.push_back(testing::resolver_record("customers", "customer_name",
                                                 {"Acme Corporation", "Globex", "Initech"}));
    resolvers.push_back(std::move(region));
    resolvers.push_back(testing::resolver_record("orders", "status", {"Open", "Closed", "Tier"}));
    resolvers.push_back(testing::resolver_record("products", "product_name", {"Widget", "Gadget"}));
    resolvers.push_back(testing::resolver_record("products", "sku", {"AB100", "007"}));
    resolvers.push_back(
        testing::resolver_record("suppliers", "supplier_name", {"Acme", "Umbrella"}));
    resolvers.push_back(testing::resolver_record("warehouses", "site", {"Dock 9"}));
    // New York carries the aliases NYC and Big Apple. Its two evidence rows spell the alias
    // differently but fold alike, with counts 40 and 3.
    resolvers.push_back(aliased_record("places", "city",
                                       {{"New York", {"NYC", "Big Apple"}}, {"Boston", {}}},
                                       {{"New York", "NYC", "abbreviation", 40, {}, {}},
                                        {"New York", "nyc", "metadata", 3, {}, {}}}));
    return testing::assembled_catalog(
        testing::indexed_catalog(std::move(tables), std::move(resolvers)));
  }

  ResolveDriver() : catalog_(make_catalog()) {}

  // Failure records a test failure and returns an empty list, so the calling test goes on to its
  // later checks.
  std::vector<CatalogCandidate> resolve(std::string_view text, CatalogResolveOptions options = {},
                                        const ResolveContext& context = {}) {
    auto result = catalog_resolve(catalog_, CallText(text, text), options, context);
    EXPECT_TRUE(result) << result.error().message();
    return result ? std::move(*result) : std::vector<CatalogCandidate>{};
  }

  // One "table.field=value" string per candidate, in ranked order, so whole lists compare in one
  // assertion.
  static std::vector<std::string> targets(const std::vector<CatalogCandidate>& list) {
    std::vector<std::string> out;
    for (const CatalogCandidate& c : list) out.push_back(c.table + "." + c.field + "=" + c.value());
    return out;
  }

  Catalog catalog_;
};

TEST_F(ResolveDriver, ModesAskTheRightEngineEntry) {
  // Full mode also finds the typo Globx, while Exact accepts only a change of case.
  EXPECT_EQ(targets(resolve("Globex")).front(), "customers.customer_name=Globex");
  EXPECT_EQ(targets(resolve("Globx")).front(), "customers.customer_name=Globex");
  CatalogResolveOptions exact;
  exact.mode = CatalogResolveMode::Exact;
  EXPECT_EQ(targets(resolve("GLOBEX", exact)),
            (std::vector<std::string>{"customers.customer_name=Globex"}));
  EXPECT_TRUE(resolve("Globx", exact).empty());
  CatalogResolveOptions code = exact;
  code.mode = CatalogResolveMode::CodeToken;
  EXPECT_EQ(targets(resolve("AB100 of", code)), (std::vector<std::string>{"products.sku=AB100"}));
  // CodeToken finds AB100 only within the two-word text.
  EXPECT_TRUE(resolve("AB100", code).empty());  // one word: no code tokens
}

TEST_F(ResolveDriver, FiltersSelectFieldsByNormalizedNames) {
  struct Case {
    std::optional<std::string_view> table, field;
    std::optional<ST> type;
    std::vector<std::size_t> fields;
  };
  // Expected lists are indices in the fixture's field order. The table matches whatever its case,
  // and the field name matches across spaces and hyphens. The type alone picks the three
  // EntityName fields. An unknown table, or a type the table lacks, selects nothing.
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"CUSTOMERS", std::nullopt, std::nullopt, {0, 1}},
      {"Customers", "Customer Name", std::nullopt, {0}},
      {std::nullopt, "customer-name", std::nullopt, {0}},
      {std::nullopt, std::nullopt, ST::EntityName, {0, 3, 5}},
      {"products", std::nullopt, ST::Code, {4}},
      {"products", std::nullopt, ST::Location, {}},
      {"nowhere", std::nullopt, std::nullopt, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(select_resolver_fields(catalog_, c.table, c.field, c.type), c.fields)
        << c.table.value_or("-") << "." << c.field.value_or("-");
  CatalogResolveOptions none;
  none.table = "nowhere";
  // Selecting no field yields an empty list rather than an error, which the resolve helper
  // confirms by expecting success.
  EXPECT_TRUE(resolve("Globex", none).empty());
}

TEST_F(ResolveDriver, ErrorsInOrder) {
  CatalogResolveOptions zero;
  zero.top_n = 0;
  zero.table = "nowhere";
  // top_n is checked even though the table is unknown, so it comes first.
  EXPECT_EQ(catalog_resolve(catalog_, CallText("x", "x"), zero, {}).error().message(),
            "top_n must be greater than 0");
  // The region field holds stored priors: a selected field has a prior, so the margin is checked.
  CatalogResolveOptions margin;
  margin.prior_settings.raw_score_margin = -1.0;
  EXPECT_EQ(catalog_resolve(catalog_, CallText("Globex", "Globex"), margin, {}).error().message(),
            "raw_score_margin must be a finite non-negative number");
  margin.table = "orders";  // no priors anywhere selected: the margin goes untested
  // With orders selected and no call priors, no prior context is merged, so the negative margin
  // passes unnoticed.
  EXPECT_TRUE(catalog_resolve(catalog_, CallText("Open", "Open"), margin, {}));
  margin.priors = std::vector<core::ValuePrior>{{"Open", 1.0, std::nullopt, std::nullopt}};
  margin.prior_settings.max_raw_score_boost = std::nan("");
  // Call priors make the settings checked. The margin is reported before the NaN boost cap.
  EXPECT_EQ(catalog_resolve(catalog_, CallText("Open", "Open"), margin, {}).error().message(),
            "raw_score_margin must be a finite non-negative number");
  margin.prior_settings.raw_score_margin = 0.0;
  // Once the margin is valid, the boost cap's error shows.
  EXPECT_EQ(catalog_resolve(catalog_, CallText("Open", "Open"), margin, {}).error().message(),
            "max_raw_score_boost must be a finite non-negative number");
}

// The region field stores a prior for North; the call's own prior for the same value counts
// instead, as the later of one list, unless its score adds nothing: then the stored one stays.
TEST_F(ResolveDriver, TheCallsPriorOverridesTheStoredOneForItsValue) {
  const struct {
    std::optional<double> call_score;
    double boost;
  } cases[] = {{std::nullopt, 0.5 * 0.75}, {1.0, 0.75}, {0.2, 0.2 * 0.75}, {0.0, 0.5 * 0.75}};
  for (const auto& c : cases) {
    CatalogResolveOptions options;
    options.field = "region";
    options.prior_settings.raw_score_margin = 2.0;  // South, the best, lies 0.93 above North
    if (c.call_score)
      options.priors = std::vector<core::ValuePrior>{{"NORTH", *c.call_score, std::nullopt, {}}};
    // The typo Nouth is near both North and South, so the region field returns both.
    const std::vector<CatalogCandidate> found = resolve("Nouth", options);
    ASSERT_EQ(targets(found).size(), 2u);
    const auto north = std::ranges::find(found, "North", &CatalogCandidate::value);
    ASSERT_NE(north, found.end());
    EXPECT_DOUBLE_EQ(north->scored.prior_boost.value_or(0.0), c.boost) << c.call_score.value_or(-1);
  }
}

TEST_F(ResolveDriver, AgreementChecksDropCandidates) {
  // Acme Corporation survives "Acme Corp", while the agreement checks drop the supplier value
  // Acme.
  const std::vector<std::string> found = targets(resolve("Acme Corp"));
  EXPECT_NE(std::find(found.begin(), found.end(), "customers.customer_name=Acme Corporation"),
            found.end());
  EXPECT_EQ(std::find(found.begin(), found.end(), "suppliers.supplier_name=Acme"), found.end());
  // The negation in the text removes every Acme value.
  for (const std::string& t : targets(resolve("not a real acme")))
    EXPECT_EQ(t.find("Acme"), std::string::npos) << t;
  CatalogResolveOptions sku;
  sku.table = "products";
  sku.field = "sku";
  EXPECT_TRUE(resolve("0007", sku).empty());  // leading zeros differ from '007'
}

TEST_F(ResolveDriver, CandidateRecordFromTheField) {
  // Globex is one of the three customer names, and its frequency is 1 of the 4 sampled rows set up
  // in make_catalog.
  const std::vector<CatalogCandidate> list = resolve("Globex");
  ASSERT_FALSE(list.empty());
  const CatalogCandidate& c = list.front();
  EXPECT_EQ(c.semantic_type, ST::EntityName);
  EXPECT_EQ(c.matched_text, "Globex");
  EXPECT_EQ(c.resolver_value_count, 3u);
  EXPECT_EQ(c.sampled_value_count, 1u);
  EXPECT_EQ(c.sampled_value_frequency, 0.25);
  EXPECT_EQ(c.coverage.sample_limit, 1000u);
  EXPECT_FALSE(c.matched_by_alias());
  EXPECT_TRUE(c.alias_evidence.empty());
  EXPECT_GT(c.ranking_score, c.scored.raw_score);  // length and overlap terms at least
  // A field with no sampled row count leaves the frequency absent.
  CatalogResolveOptions status;
  status.table = "orders";
  const std::vector<CatalogCandidate> open = resolve("Open", status);
  ASSERT_FALSE(open.empty());
  EXPECT_EQ(open.front().sampled_value_count, 1u);
  EXPECT_FALSE(open.front().sampled_value_frequency);
}

TEST_F(ResolveDriver, AliasEvidenceBoost) {
  CatalogResolveOptions city;
  city.table = "places";
  // The lowercase query meets New York through its NYC alias, and both evidence rows, counts 40
  // and 3, are found for it.
  const std::vector<CatalogCandidate> list = resolve("nyc", city);
  ASSERT_FALSE(list.empty());
  const CatalogCandidate& c = list.front();
  EXPECT_EQ(c.value(), "New York");
  ASSERT_TRUE(c.matched_by_alias());
  ASSERT_EQ(c.alias_evidence.size(), 2u);  // both spellings fold to 'nyc'
  EXPECT_EQ(c.alias_evidence[0].count, 40u);
  // The expected boost is 0.12 times the natural log of 40, about 0.443.
  EXPECT_NEAR(c.alias_evidence_boost, 0.12 * std::log(40.0), 1e-12);

  struct Case {
    std::vector<std::uint64_t> counts;
    std::string_view matched;
    double boost;
  };
  // A count of 1 gives 0 because ln 1 is 0. For 500, 0.12 times ln 500 is about 0.746, and the
  // case expects 0.65 instead. With counts 3 and 12, the boost follows 12. The texts "--" and "ny"
  // get no boost from the NYC evidence.
  const Case cases[] = {
      {{40}, "NYC", 0.12 * std::log(40.0)},    {{1}, "nyc", 0.0}, {{500}, "nyc", 0.65},
      {{3, 12}, "nyc", 0.12 * std::log(12.0)}, {{40}, "--", 0.0}, {{40}, "ny", 0.0}};
  for (const Case& k : cases) {
    std::vector<FieldAlias> evidence;
    for (std::uint64_t count : k.counts) evidence.push_back({"NYC", "x", count, {}, {}});
    EXPECT_NEAR(alias_evidence_boost(evidence, k.matched), k.boost, 1e-12) << k.matched;
  }
  // Index 7 is places.city in the fixture's order. There is no evidence without an alias or for
  // "--". The doubled space with "N Y C" finds nothing, while a change of case in both value and
  // alias finds both rows.
  const ResolverField& places = CatalogAccess::runtime(catalog_).resolver_fields()[7];
  EXPECT_TRUE(lookup_alias_evidence(places, "New York", std::nullopt).empty());
  EXPECT_TRUE(lookup_alias_evidence(places, "New York", "--").empty());
  EXPECT_EQ(lookup_alias_evidence(places, "new  york", "N Y C").size(), 0u);
  EXPECT_EQ(lookup_alias_evidence(places, "NEW YORK", "Nyc").size(), 2u);
}

TEST_F(ResolveDriver, ContextEvidenceReordersFields) {
  // 'Acme' is a supplier exactly and the start of a customer; the preferred target decides.
  ResolveContext suppliers;
  suppliers.preferred_table_key = "suppliers";
  // With no preferred target, the fixture list could put either Acme first; the suppliers
  // preference puts the exact supplier value on top.
  EXPECT_EQ(targets(resolve("Acme", {}, suppliers)).front(), "suppliers.supplier_name=Acme");
  ResolveContext customers;
  customers.preferred_table_key = "customers";
  customers.preferred_field_key = "customer name";
  const std::vector<CatalogCandidate> list = resolve("Acme", {}, customers);
  ASSERT_FALSE(list.empty());
  // Preferring the customers table and the customer name field lifts the prefix match Acme
  // Corporation above the exact supplier value.
  EXPECT_EQ(targets(list).front(), "customers.customer_name=Acme Corporation");
  EXPECT_TRUE(list.front().preferred.table_match);
  // A match on the preferred table gives a boost of 20 here.
  EXPECT_EQ(list.front().preferred.boost, 20.0);
  // A context value two joins away from the candidate's table.
  ResolveContext joined;
  joined.context_values.push_back({"order items", {}, {}, {}});
  for (const CatalogCandidate& c : resolve("Globex", {}, joined))
    if (c.table == "customers") {
      EXPECT_EQ(c.context.table_join_matches, 1u);
      EXPECT_EQ(c.context.join_paths.size(), 2u);
    }
}

// The resolution in full mode as the behaviour is defined: every step asked afresh for each
// candidate, from the texts as given.
std::vector<CatalogCandidate> literal_resolve(const Catalog& catalog, std::string_view query,
                                              std::string_view matched, std::string_view context,
                                              const CatalogResolveOptions& options,
                                              const ResolveContext& resolve_context) {
  std::vector<CatalogCandidate> list;
  for (std::size_t i :
       select_resolver_fields(catalog, options.table, options.field, options.semantic_type)) {
    const ResolverField& field = CatalogAccess::runtime(catalog).resolver_fields()[i];
    // The random calls below carry valid settings only, so the merge is expected to succeed.
    auto prior = core::merge_prior_context(field.prior_context ? &*field.prior_context : nullptr,
                                           options.priors.value_or(std::vector<core::ValuePrior>{}),
                                           options.prior_settings);
    EXPECT_TRUE(prior);
    // Always full mode with explanations left at the engine default. The merge result holds an
    // optional context, and an empty one gives nullptr.
    core::ResolveResponse answer =
        core::resolve_query(*field.pipeline, query,
                            {.top_n = options.top_n,
                             .min_raw_score = options.min_raw_score,
                             .stored_priors = *prior ? &**prior : nullptr});
    for (core::ScoredCandidate& scored : answer.candidates) {
      const std::string value = scored.name;
      const std::optional<std::string_view> alias =
          scored.matched_alias ? std::optional<std::string_view>(*scored.matched_alias)
                               : std::nullopt;
      // The checks are given the raw matched and context strings, and the negation check runs on
      // the context text directly, rather than through a CallText.
      if (numbers_disagree(matched, context, value, alias, field.semantic_type, field.field) ||
          core::negation_guard(context, value) ||
          tokens_disagree(matched, value, field.semantic_type, field.field, alias))
        continue;
      // The keys are built afresh from the field rather than taken from the resolve index, so the
      // comparison also checks the index's keys.
      const FieldKeys keys(field.table, field.field, field.semantic_type);
      const CallText text(matched, context);
      CatalogCandidate c;
      c.preferred = match_preferred_target(resolve_context,
                                           CatalogAccess::resolve_index(catalog).joins(), keys);
      // Join targets and value matches come from one call here, whereas the driver adds value
      // matches separately.
      c.context = match_context_values(resolve_context.context_values,
                                       CatalogAccess::resolve_index(catalog).joins(), keys,
                                       core::fold(value));
      c.query_context = match_query_role_cues(text, keys);
      c.alias_evidence = lookup_alias_evidence(field, value, alias);
      c.alias_evidence_boost = alias_evidence_boost(c.alias_evidence, matched);
      c.ranking_score = score_query_against_value(
          scored, keys,
          {c.preferred.boost, c.context.boost, c.query_context.boost, c.alias_evidence_boost},
          text);
      // Coverage, stats and sample counts are left unset, so the test compares only the ranked
      // targets and the evidence fields.
      c.scored = std::move(scored);
      c.table = field.table;
      c.field = field.field;
      c.matched_text = matched;
      c.semantic_type = field.semantic_type;
      list.push_back(std::move(c));
    }
  }
  rank_catalog_candidates(list, {.top_n = options.top_n, .penalties = options.penalties});
  return list;
}

TEST_F(ResolveDriver, MatchesTheStepsAskedOneByOne) {
  std::mt19937 random(105);
  const std::string_view spans[] = {"Acme",   "acme corp", "Globx",    "nyc",    "NYC",
                                    "007",    "tier",      "Open",     "Widget", "AB100",
                                    "Dock 9", "big apple", "Umbrella", "North"};
  // Words before the span: stop, type and short words, ordinary words, and a negation and a
  // qualifier number that make the agreement checks drop candidates.
  const std::string_view around[] = {"",          "",        "show ", "find customer ",
                                     "the code ", "city ",   "name ", "vs ",
                                     "not a ",    "tier 2 ", "ii ",   "company "};
  const std::optional<std::string> tables[] = {std::nullopt,  "customers", "orders",
                                               "order items", "suppliers", "places"};
  const std::optional<std::string> fields[] = {std::nullopt, "customer name", "sku", "city"};
  const std::optional<ST> types[] = {std::nullopt, ST::EntityName, ST::Code, ST::Location};
  // Picks a uniform element of any of the arrays above. The draw shares the test's seeded
  // generator.
  auto pick = [&](auto& items) -> const auto& {
    return items[std::uniform_int_distribution<std::size_t>(0, std::size(items) - 1)(random)];
  };
  std::size_t compared = 0;
  for (int round = 0; round < 400; ++round) {
    const std::string span(pick(spans));
    // The context text is a prefix from around followed by the span. The span alone is what gets
    // resolved.
    const std::string context = std::string(pick(around)) + span;
    ResolveContext resolve_context;
    resolve_context.preferred_table_key = pick(tables);
    resolve_context.preferred_field_key = pick(fields);
    resolve_context.preferred_semantic_type = pick(types);
    // From zero to three context values, each with a random table, field and type and a folded
    // span as its value.
    for (int i = std::uniform_int_distribution<int>(0, 3)(random); i > 0; --i)
      resolve_context.context_values.push_back(
          {pick(tables), pick(fields), core::fold(pick(spans)), pick(types)});
    CatalogResolveOptions options;
    // top_n runs from 1 to 6, so the call never hits the top_n error.
    options.top_n = std::uniform_int_distribution<std::uint64_t>(1, 6)(random);
    options.penalties = random() % 2 ? Penalties::Apply : Penalties::Skip;
    const auto found = catalog_resolve(catalog_, CallText(span, context), options, resolve_context);
    ASSERT_TRUE(found) << found.error().message();
    const std::vector<CatalogCandidate> expected =
        literal_resolve(catalog_, span, span, context, options, resolve_context);
    // First the same targets in the same order, then, at each index, exactly equal scores, texts
    // and evidence.
    ASSERT_EQ(targets(*found), targets(expected)) << round << " " << context;
    compared += expected.size();
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const CatalogCandidate& a = (*found)[i];
      const CatalogCandidate& b = expected[i];
      ASSERT_EQ(a.ranking_score, b.ranking_score) << round << " " << context << " at " << i;
      ASSERT_EQ(a.matched_text, b.matched_text);
      ASSERT_EQ(a.preferred, b.preferred) << round;
      ASSERT_EQ(a.context, b.context) << round;
      ASSERT_EQ(a.query_context, b.query_context) << round;
      ASSERT_EQ(a.alias_evidence, b.alias_evidence) << round;
      ASSERT_EQ(a.alias_evidence_boost, b.alias_evidence_boost) << round;
    }
  }
  EXPECT_GT(compared, 100u);  // the texts do find candidates
}

// The prepared call, then the text resolved with it: what a resolve method does with one text.
CatalogResult<std::vector<CatalogCandidate>> prepare_and_resolve(const Catalog& catalog,
                                                                 std::string_view text,
                                                                 const ResolveArguments& arguments,
                                                                 const ReadPriors& read_priors) {
  // A preparation error is passed on unchanged, and the text is resolved only after preparation
  // succeeds.
  auto call = prepare_resolve_call(catalog, arguments, read_priors);
  if (!call) return std::unexpected(std::move(call.error()));
  return resolve_prepared_text(catalog, text, *call);
}

TEST_F(ResolveDriver, PreparedCallChecksArgumentsInOrder) {
  using Priors = std::optional<std::vector<core::ValuePrior>>;
  // A reader that always fails, used to show where in the order the priors are read.
  const ReadPriors refused = [] -> CatalogResult<Priors> {
    return refuse_argument("priors refused");
  };
  struct Case {
    std::string_view name;
    ResolveArguments arguments;
    ReadPriors read_priors;
    std::string_view error;
  };
  // Each case breaks two arguments at once, so the error it gets shows which check comes first.
  // The checks run in this order: min_raw_score, reading priors, table target, semantic type,
  // preferred context, and top_n last.
  const Case cases[] = {
      {"min_raw_score before the priors are read",
       {.table = "nowhere", .min_raw_score = -1.0},
       refused,
       "min_raw_score must be a finite non-negative number"},
      {"priors before the target", {.table = "nowhere"}, refused, "priors refused"},
      {"target",
       {.table = "nowhere", .semantic_type = "colour"},
       {},
       "table 'nowhere' is not present in the catalog"},
      {"type filter",
       {.preferred_table = "nowhere", .semantic_type = "colour"},
       {},
       "unknown preferred_semantic_type 'colour'"},
      {"context",
       {.top_n = 0, .preferred_table = "nowhere"},
       {},
       "table 'nowhere' is not present in the catalog"},
      {"top_n", {.top_n = 0}, {}, "top_n must be greater than 0"},
  };
  for (const Case& c : cases) {
    const auto result = prepare_and_resolve(catalog_, "Globex", c.arguments, c.read_priors);
    ASSERT_FALSE(result) << c.name;
    EXPECT_EQ(result.error().message(), c.error) << c.name;
  }
  // "name" is accepted as a type filter and an empty priors list passes. top_n 1 then leaves
  // Globex alone.
  const auto found = prepare_and_resolve(
      catalog_, "Globex",
      {.top_n = 1, .priors = std::vector<core::ValuePrior>{}, .semantic_type = "name"}, {});
  ASSERT_TRUE(found) << found.error().message();
  EXPECT_EQ(targets(*found), (std::vector<std::string>{"customers.customer_name=Globex"}));
}

TEST_F(ResolveDriver, ReadPriorsStandForTheArgumentsAndAnEmptyListIsNone) {
  // No stored priors under "orders": a bad margin is tested only when the call has priors.
  const ResolveArguments margin{.table = "orders", .prior_settings = {.raw_score_margin = -1.0}};
  const std::vector<core::ValuePrior> open{{"Open", 1.0, std::nullopt, std::nullopt}};
  // Builds a reader that returns the given list as the call's priors.
  const auto read = [](std::vector<core::ValuePrior> priors) -> ReadPriors {
    return [priors] { return CatalogResult<std::optional<std::vector<core::ValuePrior>>>(priors); };
  };
  const std::string refused = "raw_score_margin must be a finite non-negative number";
  ResolveArguments given = margin;
  given.priors = open;
  // Priors in the arguments get the settings checked, and so do priors from a reader.
  EXPECT_EQ(prepare_and_resolve(catalog_, "Open", given, {}).error().message(), refused);
  EXPECT_EQ(prepare_and_resolve(catalog_, "Open", margin, read(open)).error().message(), refused);
  // What the reader returns replaces the arguments' priors, and an empty list counts as none.
  EXPECT_TRUE(prepare_and_resolve(catalog_, "Open", given, read({})));
  given.priors = std::vector<core::ValuePrior>{};
  EXPECT_TRUE(prepare_and_resolve(catalog_, "Open", given, {}));
}

// A prepared call is moved to its caller and read by every text: each text answers as it would
// alone, with the stored prior of North and the call's own priors.
TEST_F(ResolveDriver, APreparedCallAnswersEachTextAsAlone) {
  const ResolveArguments arguments{
      .prior_settings = {.raw_score_margin = 2.0},
      .priors = std::vector<core::ValuePrior>{{"South", 0.4, std::nullopt, std::nullopt},
                                              {"Globex", 0.9, std::nullopt, std::nullopt}}};
  // The call outlives the result it was prepared in.
  const PreparedResolveCall call = prepare_resolve_call(catalog_, arguments).value();
  std::size_t boosted = 0;
  // Nouth appears twice and the empty text is included, which checks that earlier texts leave the
  // shared call unchanged.
  for (const char* text : {"Nouth", "South", "Globx", "Acme", "", "Open", "Nouth"}) {
    const auto alone = catalog_resolve(catalog_, CallText(text, text), call.options, call.context);
    const auto shared = resolve_prepared_text(catalog_, text, call);
    ASSERT_TRUE(alone && shared) << text;
    ASSERT_EQ(targets(*shared), targets(*alone)) << text;
    for (std::size_t i = 0; i < alone->size(); ++i) {
      EXPECT_EQ((*shared)[i].scored.raw_score, (*alone)[i].scored.raw_score) << text;
      EXPECT_EQ((*shared)[i].scored.prior_boost, (*alone)[i].scored.prior_boost) << text;
      boosted += (*shared)[i].scored.prior_boost.has_value();
    }
  }
  // At least one candidate carries a prior boost, so the priors did reach the compared answers.
  EXPECT_GT(boosted, 0u);
}

TEST(CheckMinRawScore, AbsentOrFiniteAndNotNegative) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // An absent score, zero and a positive score pass.
  for (std::optional<double> accepted :
       {std::optional<double>(), std::optional(0.0), std::optional(2.5)})
    EXPECT_TRUE(check_min_raw_score(accepted)) << accepted.value_or(-99);
  // A negative score, NaN and either infinity are each refused with the same message.
  for (double refused : {-0.01, nan, inf, -inf}) {
    const auto checked = check_min_raw_score(refused);
    ASSERT_FALSE(checked) << refused;
    EXPECT_EQ(checked.error().message(), "min_raw_score must be a finite non-negative number");
  }
}

TEST_F(ResolveDriver, TopNCutsEachFieldAndTheList) {
  CatalogResolveOptions one;
  one.top_n = 1;
  // A top_n of 1 holds the merged list of all fields to at most one candidate.
  EXPECT_LE(resolve("Acme", one).size(), 1u);
  CatalogResolveOptions huge;
  // The largest uint64 top_n is still accepted and still returns Globex.
  huge.top_n = std::numeric_limits<std::uint64_t>::max();
  EXPECT_FALSE(resolve("Globex", huge).empty());
}

}  // namespace
}  // namespace korrimel::catalog
