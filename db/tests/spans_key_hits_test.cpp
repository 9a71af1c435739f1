#include "spans/key_hits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "runtime_fixtures.h"
#include "spans/span_doubts.h"
#include "spans/span_evidence.h"

namespace korrimel::catalog {
namespace {

FieldProfile key_field(std::string table, std::string name) {
  FieldProfile field = testing::field_profile(std::move(table), std::move(name), {}, false);
  field.is_primary_key = true;
  field.semantic_type = SemanticType::Identifier;
  return field;
}

FieldProfile copy_field(std::string table, std::string name, std::string key_table,
                        std::string key_name) {
  FieldProfile field = testing::field_profile(std::move(table), std::move(name), {});
  field.semantic_type = SemanticType::Code;
  field.is_foreign_key = true;
  field.foreign_key_ref = FieldForeignKeyRef{std::move(key_table), std::move(key_name)};
  return field;
}

// A column whose values are one a row (or not), as its profile counts them.
FieldProfile counted_field(std::string table, std::string name, std::uint64_t distinct,
                           std::uint64_t rows) {
  FieldProfile field = testing::field_profile(std::move(table), std::move(name), {});
  field.semantic_type = SemanticType::Code;
  field.stats.total_distinct_values = distinct;
  field.stats.non_empty_row_count = rows;
  return field;
}

// Orders keyed by their number (a primary key, so unsampled), shipments and invoices that copy it,
// platforms keyed by a code one a row, regions whose code many rows share, and states keyed by
// letter codes.
CatalogProfile shop() {
  CatalogProfile catalog;
  catalog.tables = {
      testing::table_profile("orders", {key_field("orders", "order_no")}),
      testing::table_profile("shipments",
                             {copy_field("shipments", "order_no", "orders", "order_no"),
                              copy_field("shipments", "platform", "platforms", "code"),
                              copy_field("shipments", "region", "regions", "code"),
                              copy_field("shipments", "state", "states", "code"),
                              copy_field("shipments", "lost_ref", "archive", "order_no")}),
      testing::table_profile("invoices",
                             {copy_field("invoices", "order_no", "ORDERS", "Order_No")}),
      testing::table_profile("platforms", {counted_field("platforms", "code", 40, 40)}),
      testing::table_profile("regions", {counted_field("regions", "code", 12, 40)}),
      testing::table_profile("states", {key_field("states", "code")}),
  };
  return catalog;
}

CatalogCandidate hit(std::string table, std::string field, std::string value,
                     std::string matched = "", double confidence = 1.0) {
  CatalogCandidate c;
  c.table = std::move(table);
  c.field = std::move(field);
  c.matched_text = matched.empty() ? core::fold(value) : std::move(matched);
  c.scored.name = std::move(value);
  c.scored.confidence = confidence;
  c.semantic_type = SemanticType::Code;
  return c;
}

// "table.field=value (confidence)" of every hit, in order.
std::vector<std::string> described(const std::vector<CatalogCandidate>& hits) {
  std::vector<std::string> out;
  for (const CatalogCandidate& c : hits)
    out.push_back(c.table + "." + c.field + "=" + c.value() + " (" +
                  std::to_string(c.scored.confidence).substr(0, 4) + ")");
  return out;
}

std::vector<std::string> keyed(std::vector<CatalogCandidate> hits) {
  put_keys_before_copies(shop(), hits);
  return described(hits);
}

TEST(KeyHits, AnIdCopiedFromAKeyNamesTheKeysRowFirst) {
  // The key's column holds no values; its hit is made from the copies, once, before the first.
  EXPECT_EQ(keyed({hit("shipments", "order_no", "SO-2024-0117"),
                   hit("invoices", "order_no", "SO-2024-0117")}),
            (std::vector<std::string>{"orders.order_no=SO-2024-0117 (1.00)",
                                      "shipments.order_no=SO-2024-0117 (1.00)",
                                      "invoices.order_no=SO-2024-0117 (1.00)"}));
  // Its confidence is the copy's; the other hits keep their order around it.
  EXPECT_EQ(keyed({hit("shipments", "region", "Gulf"),
                   hit("invoices", "order_no", "so-2024-0117", "so 2024 0117", 0.75),
                   hit("shipments", "order_no", "SO-2024-0118")}),
            (std::vector<std::string>{
                "shipments.region=Gulf (1.00)", "orders.order_no=so-2024-0117 (0.75)",
                "invoices.order_no=so-2024-0117 (0.75)", "orders.order_no=SO-2024-0118 (1.00)",
                "shipments.order_no=SO-2024-0118 (1.00)"}));
}

TEST(KeyHits, TheKeysOwnHitFoundLaterComesBeforeItsCopies) {
  EXPECT_EQ(
      keyed({hit("shipments", "platform", "PS5"), hit("platforms", "code", "PS5", "", 0.75)}),
      (std::vector<std::string>{"platforms.code=PS5 (1.00)", "shipments.platform=PS5 (1.00)"}));
  // Already before them: left as it is.
  EXPECT_EQ(
      keyed({hit("platforms", "code", "PS5"), hit("shipments", "platform", "PS5")}),
      (std::vector<std::string>{"platforms.code=PS5 (1.00)", "shipments.platform=PS5 (1.00)"}));
}

TEST(KeyHits, TheKeyIsDoubtedAsTheCopyWhoseConfidenceItTakes) {
  const auto doubted = [](CatalogCandidate c, SpanDoubt doubt) {
    lower_for_doubt(c, doubt);
    return c;
  };
  const std::uint16_t bare = span_doubt_bit(SpanDoubt::BareNumber);
  const std::uint16_t shared = span_doubt_bit(SpanDoubt::SharedAlias);
  struct Case {
    std::vector<CatalogCandidate> hits;
    std::uint16_t key_doubts;
  };
  const Case cases[] = {
      // Made from a doubted copy: doubted as it is.
      {{doubted(hit("shipments", "order_no", "SO-2024-0117"), SpanDoubt::BareNumber)}, bare},
      // Found later and less sure: it takes the copy's confidence, and its doubts with it.
      {{hit("shipments", "platform", "PS5", "", 0.8),
        doubted(hit("platforms", "code", "PS5"), SpanDoubt::SharedAlias)},
       0},
      {{doubted(hit("shipments", "platform", "PS5", "", 0.8), SpanDoubt::BareNumber),
        hit("platforms", "code", "PS5", "", 0.6)},
       bare},
      // As sure as the copy or surer: its own doubts stay.
      {{hit("shipments", "platform", "PS5", "", 0.6),
        doubted(hit("platforms", "code", "PS5"), SpanDoubt::SharedAlias)},
       shared},
  };
  for (const Case& c : cases) {
    std::vector<CatalogCandidate> hits = c.hits;
    put_keys_before_copies(shop(), hits);
    ASSERT_EQ(hits.size(), c.hits.size() + (c.hits.size() == 1 ? 1 : 0));
    EXPECT_EQ(hits[0].span_read.doubts, c.key_doubts) << described(hits)[0];
  }
}

TEST(KeyHits, TheKeysHitIsReadAsItsOwn) {
  // The copy went through an alias of its column; the key's hit, of another column and no alias,
  // names the id as itself, written in another of its forms.
  CatalogCandidate copy = hit("invoices", "order_no", "SO-2024-0117", "so2024 0117");
  copy.semantic_type = SemanticType::Identifier;
  copy.scored.matched_alias = "SO2024 0117";
  record_evidence(copy, span_evidence(copy));
  ASSERT_NE(evidence_of(copy), SpanEvidence::AsItself);
  std::vector<CatalogCandidate> hits = {copy};
  put_keys_before_copies(shop(), hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(evidence_of(hits[0]), SpanEvidence::AsItself) << described(hits)[0];
  EXPECT_EQ(evidence_of(hits[1]), evidence_of(copy));
}

TEST(KeyHits, OnlyATextualIdWrittenWholeCopiedFromAColumnThatIdentifiesRows) {
  struct Case {
    const char* why;
    CatalogCandidate copy;
  };
  const std::vector<Case> cases = {
      {"a bare integer", hit("shipments", "order_no", "20240117")},
      {"letters alone, a code many rows share", hit("shipments", "state", "TX")},
      {"not written whole", hit("shipments", "order_no", "SO-2024-0117", "so 2024")},
      {"a key many rows share", hit("shipments", "region", "R12")},
      {"a key the catalog does not hold", hit("shipments", "lost_ref", "SO-2024-0117")},
      {"no foreign key", hit("orders", "order_no", "SO-2024-0117")},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> alone = described({c.copy});
    EXPECT_EQ(keyed({c.copy}), alone) << c.why;
  }
  CatalogCandidate by_alias = hit("shipments", "order_no", "SO-2024-0117", "rush order 117");
  by_alias.scored.matched_alias = "rush order 117";
  EXPECT_EQ(keyed({by_alias}).size(), 1U);
}

}  // namespace
}  // namespace korrimel::catalog
