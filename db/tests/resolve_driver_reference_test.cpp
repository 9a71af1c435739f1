// The catalog resolve driver against a step-by-step version built only from the public operations
// it is made of: the merged prior context built afresh for every field of every call, the engine's
// entries given that context (full mode through a one-query batch), and each candidate's evidence
// derived on its own. Random catalogs whose fields share words, with stored priors (some dated,
// some folding alike, some out of range), random call priors, years, margins, filters and modes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/pipeline/prior_context.h"
#include "korrimel/core/pipeline/resolve.h"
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

namespace korrimel::catalog {
namespace {

using Result = CatalogResult<std::vector<CatalogCandidate>>;

// Maps the call's options onto engine options and asks the engine entry for the mode. Exact and
// CodeToken return from their cases. Full breaks out of the switch, so it, and any mode value
// without a case, reaches resolve_query.
core::ResolveResponse reference_answer(const ResolverField& field, std::string_view query,
                                       const CatalogResolveOptions& options,
                                       const std::optional<core::PriorContext>& priors) {
  // stored_priors points into the caller's optional, so that optional must outlive the engine
  // call. It is nullptr when the merge produced no context. Explanations::Include becomes true and
  // Omit becomes false.
  const core::ResolveOptions engine{
      .top_n = static_cast<std::size_t>(options.top_n),
      .min_raw_score = options.min_raw_score,
      .include_explanations = options.explanations == Explanations::Include,
      .stored_priors = priors ? &*priors : nullptr};
  switch (options.mode) {
    case CatalogResolveMode::Exact:
      return core::resolve_exact(*field.pipeline, query, engine);
    case CatalogResolveMode::CodeToken:
      return core::resolve_code_tokens(*field.pipeline, query, engine);
    case CatalogResolveMode::Full:
      break;
  }
  return core::resolve_query(*field.pipeline, query, engine);
}

// Builds the expected answer by hand. It checks top_n first. Then, for each selected field, it
// merges priors afresh, asks the engine, and drops candidates that any agreement check rejects. It
// builds each survivor's evidence and full record, and finally ranks the candidates of all fields
// together.
Result reference_resolve(const Catalog& catalog, std::string_view query,
                         std::string_view context_text, const CatalogResolveOptions& options,
                         const ResolveContext& context) {
  // Runs before any field is selected or any prior is merged, so a top_n of 0 wins over every
  // other error, including an unknown table.
  if (options.top_n == 0) return refuse_argument("top_n must be greater than 0");
  const CallText text(query, context_text);
  std::vector<CatalogCandidate> candidates;
  for (std::size_t i :
       select_resolver_fields(catalog, options.table, options.field, options.semantic_type)) {
    const ResolverField& field = CatalogAccess::runtime(catalog).resolver_fields()[i];
    const FieldKeys& keys = CatalogAccess::resolve_index(catalog).field_keys()[i];
    // Redone for every field because stored priors belong to the field, and an absent call list
    // becomes an empty one. A refused setting ends the whole call at the first selected field, so
    // fields without stored priors still see the setting checked when the call brings priors.
    auto priors = core::merge_prior_context(
        field.prior_context ? &*field.prior_context : nullptr,
        options.priors.value_or(std::vector<core::ValuePrior>{}), options.prior_settings);
    if (!priors) return refuse_argument(core::setting_error_text(priors.error()));
    for (core::ScoredCandidate& scored :
         reference_answer(field, query, options, *priors).candidates) {
      // Copied by value because scored is moved into the candidate further down. The alias view
      // points into scored.matched_alias, so it is read only before that move.
      const std::string value = scored.name;
      const std::optional<std::string_view> alias =
          scored.matched_alias ? std::optional<std::string_view>(*scored.matched_alias)
                               : std::nullopt;
      // A candidate that any of the three checks rejects gets no evidence and no record. The
      // checks read the call text, the value, the matched alias and the field's type and name.
      if (numbers_disagree(text, value, alias, field.semantic_type, field.field) ||
          negation_disagrees(text, value, alias) ||
          tokens_disagree(text, value, field.semantic_type, field.field, alias))
        continue;
      CatalogCandidate c;
      c.preferred =
          match_preferred_target(context, CatalogAccess::resolve_index(catalog).joins(), keys);
      c.context = match_context_targets(context.context_values,
                                        CatalogAccess::resolve_index(catalog).joins(), keys);
      // Value matches are added on top of the join-based context targets. The value is folded
      // first, so the context value 'acme' meets a catalog value such as 'Acme' whatever its case
      // or spacing.
      add_context_value_matches(c.context, context.context_values, core::fold(value));
      c.query_context = match_query_role_cues(text, keys);
      c.alias_evidence = lookup_alias_evidence(field, value, alias);
      c.alias_evidence_boost = alias_evidence_boost(c.alias_evidence, query);
      // The engine's scored candidate and the four boosts, in the order preferred, context, query
      // role and alias, give the score used for ranking.
      c.ranking_score = score_query_against_value(
          scored, keys,
          {c.preferred.boost, c.context.boost, c.query_context.boost, c.alias_evidence_boost},
          text);
      c.coverage = field.coverage;
      c.stats = field.stats;
      c.field_reasons = field.reasons;
      // The count is set only for a value the field sampled. The frequency also needs a positive
      // sampled row count, which keeps the division off zero; for example, 1 of 4 sampled rows
      // gives 0.25.
      if (auto it = field.count_by_value.find(value); it != field.count_by_value.end()) {
        c.sampled_value_count = it->second;
        if (field.stats.sampled_value_row_count > 0)
          c.sampled_value_frequency =
              double(it->second) / double(field.stats.sampled_value_row_count);
      }
      c.scored = std::move(scored);
      c.table = field.table;
      c.field = field.field;
      c.matched_text = query;
      c.resolver_value_count = field.value_count;
      c.semantic_type = field.semantic_type;
      candidates.push_back(std::move(c));
    }
  }
  // The engine already cut each field to top_n. This ranking sorts all fields together, applies
  // penalties when asked, and cuts the merged list to top_n again.
  rank_catalog_candidates(candidates, {.top_n = options.top_n, .penalties = options.penalties});
  return candidates;
}

// The pool pairs near spellings (North and Nord, Acme and Acne, Open and Opens), and adds codes,
// bare numbers, a year and "not", so that fuzzy matches, number checks and negation checks all
// come up.
constexpr const char* WORDS[] = {"North", "Acme", "Globex", "Open",  "Tier",  "Widget", "Dock",
                                 "Nord",  "Acne", "Globe",  "Opens", "Tiers", "Gadget", "AB100",
                                 "7",     "Co",   "Ltd",    "not",   "2019",  "Big",    "Apple"};

// Draws from 1 to max_words words joined by single spaces; with max_words 3, random() % 3 gives 0
// to 2, hence 1 to 3 words. max_words must be positive.
std::string random_text(std::mt19937& random, int max_words) {
  std::string text;
  const int words = 1 + int(random() % unsigned(max_words));
  for (int w = 0; w < words; ++w) {
    if (w) text += ' ';
    text += WORDS[random() % std::size(WORDS)];
  }
  return text;
}

// Besides ordinary scores, the pool holds a negative score, zero, NaN and infinity, so the merge
// also meets scores outside the usual range.
double random_score(std::mt19937& random) {
  constexpr double SCORES[] = {0.5,
                               1.0,
                               0.2,
                               1.7,
                               -0.3,
                               0.0,
                               0.9,
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()};
  return SCORES[random() % std::size(SCORES)];
}

// Absent half the time; otherwise a year from 2000 to 2029.
std::optional<std::int32_t> random_year(std::mt19937& random) {
  if (random() % 2) return std::nullopt;
  return std::int32_t(2000 + random() % 30);
}

// Each prior names one of the given values, and a quarter of the time it uses the folded spelling,
// which meets the value only through folding. A third of the priors are dated, with start and end
// drawn independently, so either may be absent or the pair reversed. A count of 0 gives an empty
// list.
std::vector<core::ValuePrior> random_priors(std::mt19937& random,
                                            const std::vector<std::string>& values, int count) {
  std::vector<core::ValuePrior> priors;
  for (int i = 0; i < count; ++i) {
    std::string value = values[random() % values.size()];
    if (random() % 4 == 0) value = core::fold(value);  // folds alike, other text
    const bool dated = random() % 3 == 0;
    priors.push_back({value, random_score(random), dated ? random_year(random) : std::nullopt,
                      dated ? random_year(random) : std::nullopt});
  }
  return priors;
}

struct RandomCatalog {
  Catalog catalog;
  std::vector<std::string> values;  // of every field
};

// The shop schema, its eight value fields backed by resolvers over random texts.
RandomCatalog random_catalog(std::mt19937& random) {
  const std::pair<const char*, const char*> FIELDS[] = {
      {"customers", "customer_name"}, {"customers", "region"}, {"orders", "status"},
      {"products", "product_name"},   {"products", "sku"},     {"suppliers", "supplier_name"},
      {"warehouses", "site"},
  };
  std::vector<std::string> values;
  std::vector<FieldResolverRecord> resolvers;
  for (const auto& [table, field] : FIELDS) {
    std::vector<core::PipelineEntry> entries;
    std::vector<std::string> names;
    // From 2 to 13 values per field. The texts are random, so a field may hold duplicate values.
    const int count = 2 + int(random() % 12);
    for (int i = 0; i < count; ++i) {
      std::string value = random_text(random, 3);
      std::vector<std::string> aliases;
      // A third of the values get one alias of one or two words.
      if (random() % 3 == 0) aliases.push_back(random_text(random, 2));
      names.push_back(value);
      entries.push_back({std::move(value), std::move(aliases)});
    }
    FieldResolverRecord record;
    record.table = table;
    record.field = field;
    record.pipeline = core::build_mapping_pipeline(std::move(entries), core::PipelineSettings{});
    record.value_count = record.pipeline.value_count();
    // Three fields in four get from 1 to 12 stored priors, drawn from that field's own names only.
    if (random() % 4 != 0) record.priors = random_priors(random, names, 1 + int(random() % 12));
    values.insert(values.end(), names.begin(), names.end());
    resolvers.push_back(std::move(record));
  }
  return {testing::assembled_catalog(
              testing::indexed_catalog(testing::shop_tables(), std::move(resolvers))),
          std::move(values)};
}

CatalogResolveOptions random_options(std::mt19937& random, const std::vector<std::string>& values) {
  CatalogResolveOptions o;
  // Full is listed twice, so it is drawn half the time and Exact and CodeToken a quarter each.
  constexpr CatalogResolveMode MODES[] = {CatalogResolveMode::Full, CatalogResolveMode::Full,
                                          CatalogResolveMode::Exact, CatalogResolveMode::CodeToken};
  o.mode = MODES[random() % std::size(MODES)];
  o.top_n = random() % 12;  // 0 now and then: the first error
  o.explanations = random() % 2 ? Explanations::Include : Explanations::Omit;
  o.penalties = random() % 2 ? Penalties::Apply : Penalties::Skip;
  // A quarter of the calls set a whole-number min_raw_score from 0 to 3.
  if (random() % 4 == 0) o.min_raw_score = double(random() % 4);
  constexpr double MARGINS[] = {0.5, 0.0, 2.0, 5.0, 1.0, 0.25};
  // The margin and the boost cap are drawn from the same small set, which includes 0.
  if (random() % 2 == 0) o.prior_settings.raw_score_margin = MARGINS[random() % std::size(MARGINS)];
  if (random() % 4 == 0)
    o.prior_settings.max_raw_score_boost = MARGINS[random() % std::size(MARGINS)];
  // Now and then a setting the prior context refuses.
  if (random() % 20 == 0) o.prior_settings.raw_score_margin = -1.0;
  if (random() % 20 == 0)
    o.prior_settings.max_raw_score_boost = std::numeric_limits<double>::infinity();
  // The context year and the context range are drawn independently, so a call may carry both,
  // either or neither, and the range ends may be reversed or half absent.
  if (random() % 2) o.prior_settings.context_year = random_year(random);
  if (random() % 3 == 0) {
    o.prior_settings.context_start_year = random_year(random);
    o.prior_settings.context_end_year = random_year(random);
  }
  // Call priors come from the values of every field, so many of them name values that the field
  // being resolved lacks. The count may be zero.
  if (random() % 2 == 0) o.priors = random_priors(random, values, int(random() % 8));
  // "Customers" differs in case from the stored table name, so this also exercises filtering by
  // normalized names.
  if (random() % 6 == 0) o.table = random() % 2 ? "Customers" : "products";
  if (random() % 8 == 0) o.semantic_type = SemanticType::EntityName;
  return o;
}

ResolveContext random_context(std::mt19937& random) {
  ResolveContext context;
  if (random() % 3 == 0) context.preferred_table_key = random() % 2 ? "orders" : "suppliers";
  // A context value that names only the customers table and the folded value 'acme'.
  if (random() % 3 == 0) context.context_values.push_back({"customers", {}, "acme", {}});
  return context;
}

// Renders a result for failure messages only. An absent prior boost is shown as -1.
std::string describe(const Result& result) {
  if (!result) return "error: " + result.error().message();
  std::string out;
  for (const CatalogCandidate& c : result.value())
    out += c.table + "." + c.field + "=" + c.value() + " " + std::to_string(c.ranking_score) +
           " raw " + std::to_string(c.scored.raw_score) + " boost " +
           std::to_string(c.scored.prior_boost.value_or(-1.0)) + "; ";
  return out;
}

TEST(ResolveDriverReference, AgreesWithTheStepByStepDriver) {
  // A fixed seed keeps each failure repeatable under the round and call numbers that the message
  // prints.
  std::mt19937 random(20261214);
  for (int round = 0; round < 100; ++round) {
    const RandomCatalog drawn = random_catalog(random);
    for (int call = 0; call < 30; ++call) {
      // Half the queries are catalog values and half are random texts of up to four words.
      std::string query =
          random() % 2 ? drawn.values[random() % drawn.values.size()] : random_text(random, 4);
      if (random() % 5 == 0 && query.size() > 3) query.erase(query.size() / 2, 1);  // a typo
      // A quarter of the calls give context text with a trailing word, so query and context
      // differ.
      const std::string context_text = random() % 4 == 0 ? query + " order" : query;
      const CatalogResolveOptions options = random_options(random, drawn.values);
      const ResolveContext context = random_context(random);
      // Twice: answers must not depend on what earlier calls left behind.
      for (int repeat = 0; repeat < 2; ++repeat) {
        const Result expected =
            reference_resolve(drawn.catalog, query, context_text, options, context);
        const Result got =
            catalog_resolve(drawn.catalog, CallText(query, context_text), options, context);
        // The whole results are compared, so an error on one side must match the other's message
        // and a list must match candidate by candidate.
        ASSERT_EQ(got, expected) << "round " << round << " call " << call << " query '" << query
                                 << "'\n got:      " << describe(got)
                                 << "\n expected: " << describe(expected);
      }
    }
  }
}

}  // namespace
}  // namespace korrimel::catalog
