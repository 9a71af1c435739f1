#include "spans/copies_across_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/fold.h"

#include "resolve/shared_value_columns.h"
#include "resolve_evidence_fixture.h"
#include "runtime_fixtures.h"
#include "span_hits_fixture.h"
#include "span_search_fixture.h"
#include "spans/span_doubts.h"
#include "spans/span_words.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;

// Sites named after places, clients and staff in towns, the staff's office towns mostly the
// clients' towns, and orders whose numbers shipments copy.
CatalogProfile bookings() {
  using testing::field_profile;
  FieldProfile order_no = field_profile("orders", "order_no", {});
  order_no.is_primary_key = true;
  FieldProfile shipped = field_profile("shipments", "order_no", {"KX-2031-7", "KX-2031-8"});
  shipped.is_foreign_key = true;
  shipped.foreign_key_ref = FieldForeignKeyRef{"orders", "order_no"};
  CatalogProfile catalog;
  catalog.tables = {
      testing::table_profile(
          "sites",
          {field_profile("sites", "name", {"Carrow", "Pellmere", "Dunholt", "Wren Quay"})}),
      testing::table_profile("clients", {field_profile("clients", "city",
                                                       {"Carrow", "Ashby", "Kembrow", "Brisk",
                                                        "Marrin", "Oskey", "Fenwold"})}),
      testing::table_profile("staff", {field_profile("staff", "office_city",
                                                     {"carrow", "Ashby", "Kembrow", "Brisk"})}),
      testing::table_profile("orders", {order_no}),
      testing::table_profile("shipments", {shipped}),
  };
  return catalog;
}

TEST(SharedValueColumns, TheShareOfTheSmallerColumnTheOtherHolds) {
  const SharedValueColumns shared(bookings());
  struct Case {
    std::string_view table_a, field_a, table_b, field_b;
    double share;
  };
  const Case cases[] = {
      // Every office town is a client's town, folded ('carrow' is 'Carrow'), in either order.
      {"staff", "office_city", "clients", "city", 1.0},
      {"clients", "city", "staff", "office_city", 1.0},
      // One site of four shares its name with a town.
      {"sites", "name", "clients", "city", 0.25},
      {"sites", "name", "sites", "name", 1.0},
      // A key that sampled nothing, and columns the catalog lacks, share nothing.
      {"orders", "order_no", "shipments", "order_no", 0.0},
      {"sites", "name", "depots", "name", 0.0},
      {"sites", "title", "clients", "city", 0.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(shared.shared_share(c.table_a, c.field_a, c.table_b, c.field_b), c.share)
        << c.table_a << "." << c.field_a << " ~ " << c.table_b << "." << c.field_b;
}

// The share counted plainly: the folded values of each column as a set, and the values both hold.
double counted_share(const FieldProfile& a, const FieldProfile& b) {
  const auto folds = [](const FieldProfile& field) {
    std::set<std::string> out;
    for (const ValueCount& value : field.value_counts) out.insert(core::fold(value.value));
    return out;
  };
  const std::set<std::string> in_a = folds(a), in_b = folds(b);
  std::vector<std::string> both;
  std::ranges::set_intersection(in_a, in_b, std::back_inserter(both));
  const std::size_t fewer = std::min(in_a.size(), in_b.size());
  return fewer == 0 ? 0.0 : static_cast<double>(both.size()) / static_cast<double>(fewer);
}

TEST(SharedValueColumns, EveryPairSharesWhatAPlainCountFinds) {
  // Few words, some alike once folded and some folding to nothing, so columns share many values,
  // hold repeats, or hold nothing.
  constexpr std::string_view words[] = {"Quenby", "quenby", "QUENBY ", "Ostrel", "o-strel",
                                        "Vimsy",  "yes",    "Yes",     "",       "--",
                                        "0",      "n/a",    "N/A",     "Brask"};
  std::mt19937 random(20261217);
  CatalogProfile catalog;
  for (int t = 0; t < 3; ++t) {
    std::vector<FieldProfile> fields;
    for (int f = 0; f < 6; ++f) {
      std::vector<std::string> values;
      for (std::size_t n = random() % 7; n > 0; --n)
        values.emplace_back(words[random() % std::size(words)]);
      fields.push_back(
          testing::field_profile("t" + std::to_string(t), "f" + std::to_string(f), values));
    }
    catalog.tables.push_back(testing::table_profile("t" + std::to_string(t), std::move(fields)));
  }
  const SharedValueColumns shared(catalog);
  for (const TableProfile& table_a : catalog.tables)
    for (const FieldProfile& a : table_a.fields)
      for (const TableProfile& table_b : catalog.tables)
        for (const FieldProfile& b : table_b.fields) {
          const bool same = table_a.name == table_b.name && a.name == b.name;
          EXPECT_EQ(shared.shared_share(table_a.name, a.name, table_b.name, b.name),
                    same ? 1.0 : counted_share(a, b))
              << table_a.name << "." << a.name << " ~ " << table_b.name << "." << b.name;
        }
}

CatalogCandidate hit(std::string table, std::string field, std::string value, std::string matched,
                     double confidence = 1.0) {
  CatalogCandidate c;
  c.table = std::move(table);
  c.field = std::move(field);
  c.scored.name = std::move(value);
  c.scored.confidence = confidence;
  c.matched_text = std::move(matched);
  return c;
}

// Each hit's column and confidence, in order.
std::vector<std::string> sureness(const std::vector<CatalogCandidate>& hits) {
  std::vector<std::string> out;
  for (const CatalogCandidate& c : hits) {
    std::string sure = c.scored.confidence >= 0.9 ? "sure" : "doubted";
    if (c.span_read.doubts != 0 && c.span_read.doubts != span_doubt_bit(SpanDoubt::UnpickedColumn))
      sure = "other doubt";
    out.push_back(c.table + "." + c.field + " " + sure);
  }
  return out;
}

// Reads the copies as a search of the text over the catalog does.
void doubt_unpicked(std::vector<CatalogCandidate>& hits, std::string_view text,
                    const CatalogProfile& catalog) {
  const SpanSchemaWords schema = testing::schema_of(catalog);
  const SpanWords words(text);
  const SharedValueColumns shared(catalog);
  doubt_unpicked_columns(hits, hits.size(),
                         HitColumns(words.tokens(), words.silent(), schema, catalog), catalog,
                         [&]() -> const SharedValueColumns& { return shared; });
}

TEST(CopiesAcrossColumns, AColumnTheTextDoesNotPickIsNotSure) {
  const CatalogProfile catalog = bookings();
  const CatalogCandidate site = hit("sites", "name", "Carrow", "carrow");
  const CatalogCandidate client = hit("clients", "city", "Carrow", "carrow");
  const CatalogCandidate office = hit("staff", "office_city", "carrow", "carrow");
  const CatalogCandidate order = hit("orders", "order_no", "KX-2031-7", "kx 2031 7");
  const CatalogCandidate shipment = hit("shipments", "order_no", "KX-2031-7", "kx 2031 7");
  struct Case {
    std::string_view text;
    std::vector<CatalogCandidate> hits;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      // A word of the table picks its column, wherever the list put it.
      {"the Carrow site floods in spring",
       {client, site},
       {"clients.city doubted", "sites.name sure"}},
      {"our Carrow clients", {site, client}, {"sites.name doubted", "clients.city sure"}},
      // Nothing picks one: the first stays sure, the others are not.
      {"the van left for Carrow at noon",
       {site, client},
       {"sites.name sure", "clients.city doubted"}},
      // Columns of the same things (the office towns are the clients' towns) name one town: a
      // pick of one keeps the other too, and nothing doubts them where none is picked.
      {"the van left for Carrow at noon",
       {client, office},
       {"clients.city sure", "staff.office_city sure"}},
      {"our Carrow clients",
       {site, office, client},
       {"sites.name doubted", "staff.office_city sure", "clients.city sure"}},
      // A key's own column over its copies, even where the text names the copy's table.
      {"where is KX-2031-7 now",
       {order, shipment},
       {"orders.order_no sure", "shipments.order_no doubted"}},
      {"shipments of KX-2031-7",
       {order, shipment},
       {"orders.order_no sure", "shipments.order_no doubted"}},
      // Only sure hits over the same words are copies.
      {"the van left for Carrow at noon",
       {site, hit("clients", "city", "Carrow", "carrow", 0.75)},
       {"sites.name sure", "clients.city doubted"}},
      {"the van left for Carrow Wharf",
       {site, hit("clients", "city", "Carrow", "carrow wharf")},
       {"sites.name sure", "clients.city sure"}},
  };
  for (const Case& c : cases) {
    std::vector<CatalogCandidate> hits = c.hits;
    doubt_unpicked(hits, c.text, catalog);
    EXPECT_EQ(sureness(hits), c.after) << c.text;
  }
}

// Films and bands that share a few names, and venues in towns.
Catalog gigs() {
  const std::vector<std::string> films{"Harbour", "Tin Lanterns", "The Quiet Ferry", "Moss Road"};
  const std::vector<std::string> bands{"Harbour", "Velvet Anvil", "Gorse", "Static Owls"};
  std::vector<TableProfile> tables{
      testing::table_profile("films",
                             {testing::typed_field("films", "title", films, ST::EntityName)}),
      testing::table_profile("bands",
                             {testing::typed_field("bands", "name", bands, ST::EntityName)}),
  };
  std::vector<FieldResolverRecord> resolvers;
  resolvers.push_back(testing::resolver_record("films", "title", films));
  resolvers.push_back(testing::resolver_record("bands", "name", bands));
  return testing::assembled_catalog(
      testing::indexed_catalog(std::move(tables), std::move(resolvers)));
}

TEST(CopiesAcrossColumns, TheSearchKeepsSureOnlyTheReadingTheTextPicks) {
  const Catalog catalog = gigs();
  struct Case {
    std::string_view text;
    std::vector<std::string> sure;  // the sure hits, in order
    std::vector<std::string> all;   // every hit, in order
  };
  const Case cases[] = {
      {"tickets for the film Harbour", {"films.title"}, {"films.title", "bands.name"}},
      {"who saw the band Harbour live", {"bands.name"}, {"bands.name", "films.title"}},
      // Nothing picks one: one reading stays sure, the other follows it, unsure.
      {"tickets for Harbour on Friday", {"films.title"}, {"films.title", "bands.name"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> sure, all;
    for (const CatalogCandidate& hit : testing::search_anywhere(catalog, c.text)) {
      if (hit.value() != "Harbour") continue;
      all.push_back(hit.table + "." + hit.field);
      if (hit.scored.confidence >= 0.9) sure.push_back(hit.table + "." + hit.field);
    }
    EXPECT_EQ(sure, c.sure) << c.text;
    EXPECT_EQ(all, c.all) << c.text;
  }
}

}  // namespace
}  // namespace korrimel::catalog
