#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/catalog/spans/resolve_anywhere_arguments.h"
#include "korrimel/catalog/spans/span_search.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/pipeline/resolve.h"
#include "korrimel/core/unicode.h"
#include "random_catalogs.h"
#include "resolve/call_text.h"
#include "resolve/catalog_access.h"
#include "resolve/ranking_steps.h"
#include "resolve_evidence_fixture.h"
#include "span_search_fixture.h"
#include "span_search_reference.h"
#include "spans/catalog_resolve_anywhere.h"
#include "spans/code_suffix.h"
#include "spans/convincing_match.h"
#include "spans/search_widths.h"
#include "spans/span_call.h"
#include "spans/span_evidence.h"
#include "spans/span_groups.h"
#include "spans/span_search_facts.h"
#include "spans/span_search_figures.h"
#include "text_rules.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;
using Candidates = std::vector<CatalogCandidate>;
using testing::literal_groups;
using testing::literal_search;

std::vector<std::string> targets(const Candidates& list) {
  std::vector<std::string> out;
  for (const CatalogCandidate& c : list)
    out.push_back(c.table + "." + c.field + "=" + c.value() + " @" + c.matched_text);
  return out;
}

// The search and the reference search give the same hits, in the same order, scored alike.
void expect_same_hits(const Candidates& fast, const Candidates& slow, const std::string& about) {
  ASSERT_EQ(targets(fast), targets(slow)) << about;
  for (std::size_t i = 0; i < fast.size(); ++i) {
    const CatalogCandidate& a = fast[i];
    const CatalogCandidate& b = slow[i];
    EXPECT_EQ(a.ranking_score, b.ranking_score) << about;
    EXPECT_EQ(a.scored.raw_score, b.scored.raw_score) << about;
    EXPECT_EQ(a.scored.confidence, b.scored.confidence) << about;
    EXPECT_EQ(a.scored.features, b.scored.features) << about;
    EXPECT_EQ(a.scored.explanation.has_value(), b.scored.explanation.has_value()) << about;
    EXPECT_EQ(a.preferred, b.preferred) << about;
    EXPECT_EQ(a.context, b.context) << about;
    EXPECT_EQ(a.query_context, b.query_context) << about;
    EXPECT_EQ(a.alias_evidence_boost, b.alias_evidence_boost) << about;
    EXPECT_EQ(a.sampled_value_count, b.sampled_value_count) << about;
    EXPECT_EQ(a.span_read.doubts, b.span_read.doubts) << about;
    // The evidence recorded where the hit joined the search is the evidence it is read with now.
    EXPECT_EQ(evidence_of(a), evidence_of(b)) << about;
  }
}

// Tables products (sku, product_name), orders (order_number, status), customers (customer_name,
// with stored priors) and sku_list (sku), each field a resolver in that order, and invoices
// (invoice_number, an identifier column: found only where a text writes a value whole).
class SpanSearch : public ::testing::Test {
 protected:
  static Catalog make_catalog() {
    using testing::typed_field;
    const std::vector<std::string> skus{"SKU-12345", "SKU-777", "AB-100", "SKU-0042"};
    const std::vector<std::string> products{"Acme Corp", "Widget Pro", "Gadget", "Blue Team"};
    const std::vector<std::string> orders{"ORD-12345", "ORD-5000"};
    const std::vector<std::string> statuses{"Open", "Closed", "On Hold"};
    const std::vector<std::string> customers{"Acme", "Globex Corporation", "Initech",
                                             "Acme Corp East"};
    FieldProfile invoice_numbers =
        typed_field("invoices", "invoice_number", {"INV-88421", "ISO 9001"}, ST::Identifier);
    invoice_numbers.eligibility.resolvable = false;
    std::vector<TableProfile> tables{
        testing::table_profile("products",
                               {typed_field("products", "sku", skus, ST::Code),
                                typed_field("products", "product_name", products, ST::EntityName)}),
        testing::table_profile("orders", {typed_field("orders", "order_number", orders, ST::Code),
                                          typed_field("orders", "status", statuses, ST::Category)}),
        testing::table_profile(
            "customers", {typed_field("customers", "customer_name", customers, ST::EntityName)}),
        testing::table_profile("sku_list",
                               {typed_field("sku_list", "sku", {"SKU-12345"}, ST::Code)}),
        testing::table_profile("invoices", {invoice_numbers}),
    };
    FieldResolverRecord customer =
        testing::resolver_record("customers", "customer_name", customers);
    customer.priors = {{"Acme", 0.4, std::nullopt, std::nullopt}};
    std::vector<FieldResolverRecord> resolvers;
    resolvers.push_back(testing::resolver_record("products", "sku", skus));
    resolvers.push_back(testing::resolver_record("products", "product_name", products));
    resolvers.push_back(testing::resolver_record("orders", "order_number", orders));
    resolvers.push_back(testing::resolver_record("orders", "status", statuses));
    resolvers.push_back(std::move(customer));
    resolvers.push_back(testing::resolver_record("sku_list", "sku", {"SKU-12345"}));
    return testing::assembled_catalog(
        testing::indexed_catalog(std::move(tables), std::move(resolvers)));
  }

  SpanSearch() : catalog_(make_catalog()) {}

  static SpanSearchOptions options(
      std::uint64_t top_n = RESOLVE_ANYWHERE_TOP_N,
      std::uint64_t max_span_tokens = RESOLVE_ANYWHERE_MAX_SPAN_TOKENS) {
    SpanSearchOptions o;
    o.resolve.top_n = top_n;
    o.max_span_tokens = max_span_tokens;
    return o;
  }

  Candidates search(std::string_view text, const SpanSearchOptions& o,
                    SpanSearchFigures* figures = nullptr) {
    auto result = testing::search_by_rules(catalog_, text, o, figures);
    EXPECT_TRUE(result) << result.error().message();
    return result ? std::move(*result) : Candidates{};
  }

  // The code-suffix candidates of the numeric span of `text`, gathered field by field as the span
  // search does, ranked without penalties.
  Candidates code_suffix_candidates(std::string_view span, std::string_view text) {
    // The call borrows the text, the options, the context and the fields: each outlives it here.
    const ContextText whole(text);
    const SpanSearchOptions searched = options();
    const ResolveContext context;
    const PreparedFields fields(catalog_, searched.resolve);
    const SpanCall call(catalog_, whole, searched.resolve, context, fields);
    EXPECT_FALSE(call.resolve_error());
    const CallText span_text(span, whole);
    const std::vector<std::string_view> words = call.code_suffix_context(span_text);
    Candidates found;
    for (std::size_t k = 0; !words.empty() && k < call.selected().size(); ++k)
      std::ranges::move(call.code_suffix_field(span_text, k, words), std::back_inserter(found));
    rank_catalog_candidates(found, {.top_n = call.span_width()});
    return found;
  }

  Catalog catalog_;
};

// The fitted confidence reads an id the lookup found in another of its written forms as the id
// itself, not as a span that shares only some of its words.
TEST_F(SpanSearch, AnIdWrittenInAnotherOfItsFormsIsReadAsTheIdItself) {
  const SpanSearchOptions o = options();
  for (const auto& [text, as_stored] :
       {std::pair{"invoice ISO9001 please", false}, {"invoice ISO 9001 please", true}}) {
    auto found = catalog_resolve_anywhere_with_facts(
        catalog_, text, o, {}, PreparedFields(catalog_, o.resolve), SpanConfidenceFit::Skip);
    ASSERT_TRUE(found) << found.error().message();
    const auto id = std::ranges::find_if(
        *found, [](const SpanHitWithFacts& h) { return h.hit.value() == "ISO 9001"; });
    ASSERT_NE(id, found->end()) << text;
    EXPECT_EQ(id->facts.evidence, SpanEvidence::AsItself) << text;
    EXPECT_EQ(id->facts.written_as_stored, as_stored) << text;
  }
}

TEST_F(SpanSearch, CodeSuffixCandidatesRaiseTheNamedFieldsValues) {
  struct Case {
    std::string_view text, span;
    std::vector<std::string> found;
    double bonus;
  };
  const Case cases[] = {
      // 'sku' names the field sku of both tables; the table sku_list earns its extra point.
      {"sku 12345", "12345", {"products.sku=SKU-12345 @12345", "sku_list.sku=SKU-12345 @12345"}, 0},
      {"order number 12345", "12345", {"orders.order_number=ORD-12345 @12345"}, 4.0},
      // A field word without a code word, and a number with no word around it: nothing.
      {"order 12345", "12345", {}, 0},
      {"12345", "12345", {}, 0},
      // Three digits anchor exactly but the anchor-token entry answers no three-digit number.
      {"sku 777", "777", {}, 0},
      // Canonical digits anchor a code of four or more digits.
      {"sku 42 0042", "0042", {"products.sku=SKU-0042 @0042"}, 4.0},
  };
  for (const Case& c : cases) {
    const Candidates got = code_suffix_candidates(c.span, c.text);
    std::vector<std::string> found = targets(got);
    std::ranges::sort(found);
    EXPECT_EQ(found, c.found) << c.text;
    if (c.bonus == 0 || got.empty()) continue;
    // The engine's own score, raised by the bonus.
    const CatalogCandidate& best = got.front();
    for (const ResolverField& field : CatalogAccess::runtime(catalog_).resolver_fields()) {
      if (field.table != best.table || field.field != best.field) continue;
      const auto plain = core::resolve_anchor_token_query(*field.pipeline, c.span, {.top_n = 10});
      ASSERT_FALSE(plain.candidates.empty());
      EXPECT_DOUBLE_EQ(best.scored.raw_score, plain.candidates.front().raw_score + c.bonus);
    }
  }
  // A number names only part of its code: however strong the bonus, the hit is not confident.
  const Candidates sku = code_suffix_candidates("12345", "sku 12345");
  ASSERT_EQ(sku.size(), 2u);
  for (const CatalogCandidate& c : sku)
    EXPECT_EQ(c.scored.confidence, PARTIAL_SPAN_MATCH_CONFIDENCE);
}

TEST_F(SpanSearch, FindsACodeByItsNumberAndTheWordsAroundIt) {
  // The table sku_list earns the code suffix its extra point.
  const Candidates found = search("sku no 12345", options());
  ASSERT_GE(found.size(), 2u);
  EXPECT_EQ(targets(found)[0], "sku_list.sku=SKU-12345 @12345");
  EXPECT_EQ(targets(found)[1], "products.sku=SKU-12345 @12345");
  EXPECT_FALSE(found.front().scored.explanation);
  // Both words name the code word for word, in its order: that hit of each table ranks first,
  // confident. In the other order they name it only in part.
  for (const auto& [text, confidence] :
       {std::pair<std::string_view, double>{"sku 12345", 1.0}, {"12345 sku", 0.75}}) {
    const Candidates named = search(text, options());
    ASSERT_EQ(named.size(), 2u) << text;
    for (const CatalogCandidate& c : named) {
      EXPECT_EQ(c.value(), "SKU-12345") << text;
      EXPECT_EQ(c.scored.confidence, confidence) << text;
    }
  }
  // Ordinary words around the number do not refute the code it names.
  const Candidates asked = search("invoice for sku 12345 please", options());
  ASSERT_EQ(asked.size(), 2u);
  for (const CatalogCandidate& c : asked) EXPECT_EQ(c.value(), "SKU-12345") << c.table;
}

TEST_F(SpanSearch, AConvincingMatchCoversItsWordsOnly) {
  SpanSearchFigures figures;
  // 'customer' is a generic noun: 'acme corp' is tried first and matched exactly; no shorter
  // span inside its words is tried again, 'customer' alone still is, and the longer span
  // 'customer acme corp' is tried only for a value it would name exactly.
  const Candidates found = search("customer acme corp", options(), &figures);
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(targets(found).front(), "products.product_name=Acme Corp @acme corp");
  EXPECT_EQ(figures.spans, 3u);
  for (const CatalogCandidate& c : found)
    EXPECT_TRUE(c.matched_text == "acme corp" || c.matched_text == "customer") << c.matched_text;

  // The other values of the text are still found; the words of the convincing match are not
  // searched alone ('acme' would find the customer Acme).
  for (std::string_view text :
       {"acme corp and initech", "initech sells to acme corp", "gadget for acme corp east"}) {
    const Candidates both = search(text, options());
    std::set<std::string> values;
    for (const CatalogCandidate& c : both) {
      values.insert(c.value());
      EXPECT_NE(c.matched_text, "acme") << text;
      EXPECT_NE(c.matched_text, "corp") << text;
    }
    EXPECT_TRUE(values.contains("Initech") || values.contains("Gadget")) << text;
    EXPECT_TRUE(values.contains("Acme Corp") || values.contains("Acme Corp East")) << text;
  }

  // Without a convincing match every group is tried, down to single words.
  SpanSearchFigures all;
  const Candidates loose = search("gizmo blue thing", options(), &all);
  EXPECT_EQ(all.spans, 6u);  // 3 + 2 + 1 plain spans, no generic edges
  EXPECT_EQ(all.exact_skipped, 1u);
}

// A catalog of two resolver fields: the `names` of one table's name field and the `cities` of
// the city field of schools.
Catalog names_and_cities(const std::string& table, const std::vector<std::string>& names,
                         const std::vector<std::string>& cities) {
  using testing::typed_field;
  std::vector<TableProfile> tables{
      testing::table_profile(table, {typed_field(table, "name", names, ST::EntityName)}),
      testing::table_profile("schools", {typed_field("schools", "city", cities, ST::Location)}),
  };
  std::vector<FieldResolverRecord> resolvers;
  resolvers.push_back(testing::resolver_record(table, "name", names));
  resolvers.push_back(testing::resolver_record("schools", "city", cities));
  return testing::assembled_catalog(
      testing::indexed_catalog(std::move(tables), std::move(resolvers)));
}

TEST(SpanSearchLongerValue, ALongerSpanOverAShorterMatchFindsTheValueItNamesExactly) {
  const Catalog catalog = names_and_cities(
      "districts", {"Verran Kell City Department of Education", "Ardley Public Schools"},
      {"Verran Kell", "Ardley"});
  SpanSearchOptions options;
  options.max_span_tokens = 6;
  // 'city' is a generic noun: 'verran kell' is tried first, trimmed from 'verran kell city', and
  // matched exactly; the longer span still finds the district, which then owns those words.
  for (std::string_view text :
       {"schools in verran kell city department of education",
        "How many teachers does Verran Kell City Department of Education employ?"}) {
    const auto found = catalog_resolve_anywhere(catalog, text, options, {});
    ASSERT_TRUE(found) << found.error().message();
    ASSERT_FALSE(found->empty()) << text;
    EXPECT_EQ(found->front().value(), "Verran Kell City Department of Education") << text;
    for (const CatalogCandidate& c : *found) EXPECT_NE(c.value(), "Verran Kell") << text;
  }
  // Standing apart, the city is still named.
  const auto both = catalog_resolve_anywhere(
      catalog, "verran kell city department of education schools in verran kell", options, {});
  ASSERT_TRUE(both);
  std::set<std::string> values;
  for (const CatalogCandidate& c : *both) values.insert(c.value());
  EXPECT_TRUE(values.contains("Verran Kell"));
  EXPECT_TRUE(values.contains("Verran Kell City Department of Education"));
}

TEST(SpanSearchLongerValue, AValueLongerThanAnySpanIsNamedWholeWhereTheTextWritesItWhole) {
  const std::vector<std::string> schools{"Springfield High School of Science and Technology",
                                         "Springfield High School", "Lincoln Middle School"};
  const Catalog catalog = names_and_cities("high_schools", schools, {"Springfield", "Lincoln"});
  SpanSearchOptions options;
  options.max_span_tokens = 6;
  struct Case {
    std::string_view text;
    std::string matched;  // of the school of seven words
    double confidence;
  };
  const Case cases[] = {
      // Written whole, or mistyped word for word: named whole, as surely as a shorter value.
      {"average gpa at springfield high school of science and technology",
       "springfield high school of science and technology", 1.0},
      {"Average GPA at Springfield High School of Science and Technolgy?",
       "springfield high school of science and technolgy", 1.0},
      // Only a part of it written: a partial hit, as before.
      {"average gpa at springfield high school of science", "springfield high school of science",
       0.75},
  };
  for (const Case& c : cases) {
    const auto found = testing::search_by_rules(catalog, c.text, options);
    ASSERT_TRUE(found) << found.error().message();
    const auto school = std::ranges::find(*found, schools[0], &CatalogCandidate::value);
    ASSERT_NE(school, found->end()) << c.text;
    EXPECT_EQ(school->matched_text, c.matched) << c.text;
    EXPECT_EQ(school->scored.confidence, c.confidence) << c.text;
    // It leads: named whole, and the shorter school inside it goes; named in part, over more of
    // the text's words than the shorter school, which stays, as unsure as it.
    EXPECT_EQ(school, found->begin()) << c.text;
    EXPECT_EQ(std::ranges::count(*found, schools[1], &CatalogCandidate::value),
              c.confidence == 1.0 ? 0 : 1)
        << c.text;
  }
}

TEST(SpanSearchLongerValue, ANumberAfterANameNamesTheLongerValueWhateverWordsFollow) {
  const std::vector<std::string> titles{"Ironvale", "Ironvale 2", "Ironvale 3: Ash Road",
                                        "Tidewater"};
  const Catalog catalog = names_and_cities("games", titles, {"Lowmoor"});
  // A short word after the number, which could read as a unit ("5 kg"), several words, the
  // number at the end, small letters: the third part, as a value named by its opening words, and
  // never the second.
  for (std::string_view text : {"Ironvale 3 good", "is Ironvale 3 any good on the old console",
                                "we played ironvale 3", "ironvale 3 was fun", "Ironvale 3 maps"}) {
    const auto found = testing::search_by_rules(catalog, text, SpanSearchOptions{});
    ASSERT_TRUE(found) << found.error().message();
    ASSERT_FALSE(found->empty()) << text;
    EXPECT_EQ(found->front().value(), titles[2]) << text;
    EXPECT_EQ(found->front().matched_text, "ironvale 3") << text;
    EXPECT_EQ(found->front().scored.confidence,
              span_evidence_rule(SpanEvidence::Partial).confidence_cap)
        << text;
    EXPECT_EQ(std::ranges::count(*found, titles[1], &CatalogCandidate::value), 0) << text;
  }
  // A number no longer value opens with leaves the name alone.
  const auto other = testing::search_by_rules(catalog, "Ironvale 4 good", SpanSearchOptions{});
  ASSERT_TRUE(other);
  ASSERT_FALSE(other->empty());
  EXPECT_EQ(other->front().value(), titles[0]);
}

TEST_F(SpanSearch, ANumberElsewhereInTheTextDropsNoValue) {
  // Each text names the value and a number beside other words; the value stays.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"acme corp over 100k", "Acme Corp"},        {"sales of gadget in the 2nd quarter", "Gadget"},
      {"gadget orders in the last 24h", "Gadget"}, {"initech 100k", "Initech"},
      {"orders on hold since 2024", "On Hold"},
  };
  for (const auto& [text, value] : cases) {
    const Candidates found = search(text, options());
    EXPECT_TRUE(std::ranges::any_of(found, [&](const CatalogCandidate& c) {
      return c.value() == value;
    })) << text;
  }
}

TEST_F(SpanSearch, ConvincingMatch) {
  const auto top = [](std::string matched, std::string value, std::optional<std::string> alias,
                      double exact, double raw) {
    CatalogCandidate c;
    c.matched_text = std::move(matched);
    c.scored.name = std::move(value);
    c.scored.matched_alias = std::move(alias);
    c.scored.features.exact = exact;
    c.scored.raw_score = raw;
    return Candidates{std::move(c)};
  };
  struct Case {
    std::size_t word_count;
    Candidates ranked;
    bool stops;
  };
  const Case cases[] = {
      {3, top("acme corp", "ACME  Corp.", std::nullopt, 0.0, 1.0), true},  // the value's fold
      {2, top("acme corp", "Acme Corp", std::nullopt, 0.0, 1.0), true},
      {2, top("big apple", "New York", "Big Apple", 0.0, 1.0), true},           // the alias's fold
      {2, top("acme corp", "Acme Corporation", std::nullopt, 1.0, 1.0), true},  // exact feature
      // The value's or the alias's fold with the last word in the plural.
      {2, top("acme corps", "Acme Corp", std::nullopt, 0.0, 1.0), true},
      {2, top("big apples", "New York", "Big Apple", 0.0, 1.0), true},
      {2, top("acmes corp", "Acme Corp", std::nullopt, 0.0, 1.0), false},
      {3, top("acme corp", "Acme Co", std::nullopt, 0.0, 12.0), true},   // raw score, 3+ words
      {2, top("acme corp", "Acme Co", std::nullopt, 0.0, 12.0), false},  // never after 2 words
      {3, top("acme corp", "Acme Co", std::nullopt, 0.0, 11.99), false},
      {1, top("acme corp", "Acme Corp", std::nullopt, 1.0, 20.0), false},  // single words never
      {3, top("acme", "Acme", std::nullopt, 1.0, 20.0), false},            // matched on one word
      {3, {}, false},
  };
  const std::vector<std::string_view> tokens{"x", "acme", "corp", "big", "apple", "acme", "corp"};
  for (const Case& c : cases) {
    const bool convincing = !c.ranked.empty() && convinces(c.word_count, c.ranked.front());
    EXPECT_EQ(convincing, c.stops)
        << c.word_count << " " << (c.ranked.empty() ? "-" : c.ranked.front().matched_text);
    // A convincing match covers its words wherever its span stands, and nothing else.
    std::vector<std::size_t> covered(tokens.size(), 0);
    cover_convincing_matches(c.word_count, c.ranked, tokens, covered);
    std::vector<std::size_t> expected(tokens.size(), 0);
    if (convincing && c.ranked.front().matched_text == "acme corp")
      expected = {0, 2, 2, 0, 0, 2, 2};
    if (convincing && c.ranked.front().matched_text == "big apple")
      expected = {0, 0, 0, 2, 2, 0, 0};
    EXPECT_EQ(covered, expected) << c.ranked.front().matched_text;
  }
}

TEST_F(SpanSearch, EmptyTextsCountsAndErrors) {
  for (std::string_view blank : {"", "   \t\n", "!!! ..."})
    EXPECT_TRUE(search(blank, options()).empty()) << blank;
  // Nothing is resolved without a word or without a span length, so no error either.
  EXPECT_TRUE(search("", options(0)).empty());
  EXPECT_TRUE(search("acme", options(0, 0)).empty());
  EXPECT_EQ(catalog_resolve_anywhere(catalog_, "acme", options(0), {}).error().message(),
            "top_n must be greater than 0");

  // The customers field holds priors: a bad margin fails there; filtered out, it is never read.
  SpanSearchOptions margin = options();
  margin.resolve.prior_settings.raw_score_margin = -1.0;
  EXPECT_EQ(catalog_resolve_anywhere(catalog_, "acme corp", margin, {}).error().message(),
            "raw_score_margin must be a finite non-negative number");
  margin.resolve.table = "products";
  EXPECT_TRUE(catalog_resolve_anywhere(catalog_, "acme corp", margin, {}));

  // The largest counts a caller may pass are bounded by the text.
  const Candidates wide = search("acme corp", options(UINT64_MAX, UINT64_MAX));
  EXPECT_FALSE(wide.empty());

  // The call's checks: counts first, then the resolve call's.
  ResolveArguments arguments;
  arguments.top_n = 0;
  arguments.table = "nowhere";
  EXPECT_EQ(prepare_anywhere_call(catalog_, arguments, 6).error().message(),
            "top_n must be greater than 0");
  arguments.top_n = 3;
  EXPECT_EQ(prepare_anywhere_call(catalog_, arguments, 0).error().message(),
            "max_span_tokens must be greater than 0");
  EXPECT_NE(prepare_anywhere_call(catalog_, arguments, 6).error().message().find("nowhere"),
            std::string::npos);
  arguments.table.reset();
  const auto call = prepare_anywhere_call(catalog_, arguments, 2);
  ASSERT_TRUE(call);
  EXPECT_EQ(call->options.max_span_tokens, 2u);
  EXPECT_EQ(call->options.resolve.top_n, 3u);
  EXPECT_LE(resolve_anywhere_prepared_text(catalog_, "acme corp east side", *call)->size(), 3u);
}

TEST_F(SpanSearch, AStopEndsTheSearchWithStopped) {
  std::stop_source stopped;
  stopped.request_stop();
  EXPECT_EQ(
      catalog_resolve_anywhere(catalog_, "acme corp", options(), {}, stopped.get_token()).error(),
      CatalogError::stopped());
  const std::stop_source live;
  const auto answered =
      catalog_resolve_anywhere(catalog_, "acme corp", options(), {}, live.get_token());
  ASSERT_TRUE(answered);
  EXPECT_EQ(targets(*answered), targets(search("acme corp", options())));

  // A text of distinct words, whose search would take minutes: each group holds as many spans as
  // the text has words, so the stop must be seen inside a group, not only between groups.
  std::string text;
  for (std::size_t i = 0; i < 40000; ++i) {
    text += 'q';
    for (std::size_t rest = i; rest > 0; rest /= 26) text += char('a' + rest % 26);
    text += ' ';
  }
  std::stop_source stop;
  const std::jthread requester([stop]() mutable {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stop.request_stop();
  });
  EXPECT_EQ(catalog_resolve_anywhere(catalog_, text, options(), {}, stop.get_token()).error(),
            CatalogError::stopped());
}

TEST_F(SpanSearch, FinalRankingCutsToTopN) {
  // Candidates from many spans: at most top_n survive, each (table, field, value) once.
  for (std::uint64_t top_n : {1, 2, 5}) {
    const Candidates found = search("acme gadget widget globex initech open", options(top_n, 2));
    EXPECT_LE(found.size(), top_n);
    std::vector<std::tuple<std::string, std::string, std::string>> keys;
    for (const CatalogCandidate& c : found) keys.emplace_back(c.table, c.field, c.value());
    std::ranges::sort(keys);
    EXPECT_EQ(std::ranges::adjacent_find(keys), keys.end());
  }
}

TEST_F(SpanSearch, TheFirstHitsNeverDependOnTopN) {
  // Texts whose spans find more values than the smaller top_n keep: the hits of top_n k are the
  // first k of a wider call's, not the best of a search cut sooner, below ten and above.
  for (const std::string_view text :
       {"acme gadget widget globex initech open", "acme corp widget pro on hold",
        "sku 12345 for the blue team", "globex corporation gadget acme"})
    for (const std::size_t span_tokens : {1, 2, 6}) {
      const Candidates wide = search(text, options(200, span_tokens));
      for (const std::uint64_t top_n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 50}) {
        const Candidates narrow = search(text, options(top_n, span_tokens));
        const Candidates first(
            wide.begin(),
            wide.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(top_n, wide.size())));
        EXPECT_EQ(targets(narrow), targets(first)) << text << " top_n " << top_n;
      }
    }
}

// The search skips exact resolutions, and the resolutions of single fields, that cannot find
// anything, keeps the prior contexts and
// evidence of its fields for the whole call and resolves each span once for all its modes; its
// answers must stay those of the search written out from the public operations.
TEST_F(SpanSearch, MatchesTheLiteralSearchOnRandomTexts) {
  // Texts made of a mention or two among filler words, so that many reach an answer.
  const std::vector<std::string_view> mentions{"acme corp",
                                               "Acme Corp East",
                                               "acme",
                                               "widget pro",
                                               "blue team",
                                               "gadget",
                                               "Globex Corp",
                                               "globex corporation",
                                               "initech",
                                               "on hold",
                                               "open",
                                               "sku 12345",
                                               "order number 12345",
                                               "12345",
                                               "0042",
                                               "5000",
                                               "777",
                                               "SKU-12345",
                                               "ord-12345",
                                               "ab100",
                                               "ab-100",
                                               "x9z9 widget",
                                               "inv-88421",
                                               "INV 88421",
                                               "iso9001",
                                               "sku 12345.5",
                                               "Gadget 2.5",
                                               "widget pro 1.2.0",
                                               "/api/ab/100"};
  const std::vector<std::string_view> fillers{
      "the",    "of",   "for",   "customer", "customers",  "teams",     "team",
      "not",    "fake", "id",    "sku",      "order",      "number",    "product",
      "status", "list", "x9z9",  "acme",     "categories", "companies", "codes",
      "and",    "into", "class", "mar",      "usd",        "isn't",     "aren't"};
  std::mt19937 random(20261214);
  const auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n)(random);
  };
  SpanSearchFigures figures;
  int answered = 0, identified = 0;
  for (int round = 0; round < 600; ++round) {
    std::string text;
    const std::size_t pieces = pick(round % 4 == 0 ? 6 : 3);
    for (std::size_t i = 0; i < pieces; ++i) {
      if (i) text += pick(5) == 0 ? "  " : " ";
      text +=
          pick(2) != 0 ? mentions[pick(mentions.size() - 1)] : fillers[pick(fillers.size() - 1)];
    }
    SpanSearchOptions o = options(1 + pick(5), pick(7));
    if (pick(4) == 0) o.resolve.table = pick(1) ? "products" : "Orders";
    if (pick(6) == 0) o.resolve.semantic_type = ST::Code;
    if (pick(5) == 0)
      o.resolve.priors = std::vector<core::ValuePrior>{{"Gadget", 0.9, std::nullopt, std::nullopt}};
    if (pick(8) == 0) o.resolve.explanations = Explanations::Include;
    if (pick(12) == 0) o.resolve.prior_settings.raw_score_margin = -1.0;
    ResolveContext context;
    if (pick(3) == 0) context.preferred_table_key = pick(1) ? "products" : "orders";
    const std::string_view known[] = {"acme", "gadget", "open", "widget pro", "sku 12345"};
    if (pick(1) == 0)
      context.context_values.push_back(new_context_value(
          pick(1) ? "customers" : "products", std::nullopt, known[pick(4)], std::nullopt));
    const std::string folded = core::fold(text);
    const std::vector<std::string_view> tokens = core::split_white_space(folded);
    EXPECT_EQ(span_groups(tokens, o.max_span_tokens), literal_groups(tokens, o.max_span_tokens))
        << text;
    const auto fast = catalog_resolve_anywhere(catalog_, text, o, context, &figures);
    const auto slow = literal_search(catalog_, text, o, context);
    answered += fast && !fast->empty();
    identified += fast && std::ranges::any_of(*fast, [](const CatalogCandidate& c) {
                    return c.field == "invoice_number";
                  });
    ASSERT_EQ(fast.has_value(), slow.has_value()) << text;
    if (!fast) {
      EXPECT_EQ(fast.error(), slow.error()) << text;
      continue;
    }
    expect_same_hits(*fast, *slow, text + " / " + std::to_string(o.max_span_tokens));
  }
  // The texts reach answers, the identifier stage's among them, and the skipped resolutions.
  EXPECT_GT(answered, 50);
  EXPECT_GT(identified, 20) << identified;
  EXPECT_GT(figures.exact_skipped, 100u);
  EXPECT_GT(figures.resolutions_skipped, 1000u);
}

// The search skips the fuzzy stage of every field a span reaches no text of (fuzzy_field_reach.h),
// and the whole resolution where no lookup stage of the field can find the span either
// (lookup_field_reach.h);
// on random catalogs (values, aliases, gates of several settings) and texts of their words,
// mistyped or not, its answers must stay those of the search written out from the public
// operations.
TEST(SpanSearchRandomCatalogs, MatchesTheLiteralSearch) {
  std::mt19937 random(20261217);
  const auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n)(random);
  };
  SpanSearchFigures figures;
  int answered = 0;
  for (int round = 0; round < 30; ++round) {
    const Catalog catalog = testing::random_catalog(random);
    for (int t = 0; t < 8; ++t) {
      const std::string text = testing::random_words_text(random, 1, 14);
      SpanSearchOptions o;
      o.resolve.top_n = 1 + pick(9);
      o.max_span_tokens = 1 + pick(5);
      const auto fast = catalog_resolve_anywhere(catalog, text, o, {}, &figures);
      const auto slow = literal_search(catalog, text, o, {});
      ASSERT_EQ(fast.has_value(), slow.has_value()) << text;
      if (!fast) continue;
      answered += !fast->empty();
      expect_same_hits(*fast, *slow, text + " / " + std::to_string(o.max_span_tokens));
    }
  }
  EXPECT_GT(answered, 60);
  EXPECT_GT(figures.fuzzy_skipped, 500u);
  EXPECT_GT(figures.resolutions_skipped, 500u);
}

// A long text's groups hold many hundreds of spans each. They are resolved a slice at a time, each
// slice's hits ranked into the group's before the next: what the search holds at once does not
// grow with the text, and the answer is the one the reference's ranking of each whole group gives.
TEST_F(SpanSearch, ALongTextIsSearchedASliceOfSpansAtATime) {
  // A capital inside the text: its words in small letters are no guesses.
  const std::vector<std::string_view> pieces{
      "Initech", "acme corp", "widget pro", "on hold", "sku 12345", "gadget",  "blue team",
      "the",     "of",        "orders",     "for",     "customer",  "shipped", "late",
      "again",   "week",      "team",       "notes",   "call",      "back",    "invoice",
      "open",    "we",        "met",        "with",    "globex",    "closed",  "ord-5000"};
  std::mt19937 random(20261215);
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  const auto text_of = [&](std::size_t count) {
    std::string text(pieces[piece(random)]);
    for (std::size_t i = 1; i < count; ++i) (text += ' ') += pieces[piece(random)];
    return text;
  };
  SpanSearchFigures shorter, longer;
  const std::string text = text_of(300);
  const auto fast = catalog_resolve_anywhere(catalog_, text, options(50), {}, &shorter);
  const auto slow = literal_search(catalog_, text, options(50), {});
  ASSERT_TRUE(fast && slow);
  EXPECT_FALSE(fast->empty());
  expect_same_hits(*fast, *slow, text);
  ASSERT_TRUE(catalog_resolve_anywhere(catalog_, text_of(900), options(50), {}, &longer));
  for (const SpanSearchFigures* figures : {&shorter, &longer})
    EXPECT_LE(figures->most_spans_held, SPANS_PER_SLICE);
  // Three times the words: about three times the spans, about the same hits held at once.
  EXPECT_GT(shorter.spans, 4 * SPANS_PER_SLICE);
  EXPECT_GT(longer.spans, 2 * shorter.spans);
  EXPECT_LT(longer.most_hits_held, 2 * shorter.most_hits_held);
}

}  // namespace
}  // namespace korrimel::catalog
