#include "aliases/mining/alias_partners.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "aliases/mining/partner_pair_aliases.h"
#include "build/field_resolvers.h"

namespace korrimel::catalog {
namespace {

// Words that the role, code, alias, web and entity name tests look for, and some they ignore.
constexpr std::array<std::string_view, 30> NAME_WORDS = {
    "country", "code",  "iso",     "name",   "company", "ticker",   "aka",    "alias",
    "website", "email", "url",     "state",  "segment", "type",     "status", "holder",
    "zip",     "place", "city",    "org",    "title",   "label",    "symbol", "id",
    "region",  "other", "persons", "amount", "x",       "category",
};

constexpr std::array<std::string_view, 5> VALUES = {
    "Acme Holdings", "acme.com", "https://www.globex.io", "US-CA", "Paris",
};

// A field of random name, type, eligibility, ratios and values, each drawn from a small set so
// that the partner tests both hold and fail often.
FieldProfile random_field(std::mt19937& rng) {
  auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
  };
  FieldProfile field;
  field.table = "t";
  const std::size_t words = 1 + pick(3);
  const std::string_view separator = pick(2) == 0 ? "_" : " ";
  for (std::size_t w = 0; w < words; ++w) {
    if (w != 0) field.name += separator;
    field.name += NAME_WORDS[pick(NAME_WORDS.size())];
  }
  field.semantic_type = static_cast<SemanticType>(pick(SEMANTIC_TYPE_COUNT));
  field.eligibility.resolvable = pick(4) != 0;
  field.stats.sampled_distinct_values = pick(4);
  field.stats.truncated = pick(5) == 0;
  field.stats.entity_like_ratio = pick(3) * 0.45;
  field.stats.person_like_ratio = pick(3) * 0.45;
  field.stats.named_thing_like_ratio = pick(3) * 0.45;
  field.stats.location_like_ratio = pick(3) * 0.45;
  for (std::size_t v = pick(3); v > 0; --v)
    field.value_counts.push_back({std::string(VALUES[pick(VALUES.size())]), 1});
  return field;
}

// The partner choice as every ordered pair of columns, tested one at a time.
std::vector<PartnerPair> pairs_by_every_pair(const std::vector<FieldProfile>& fields,
                                             const CatalogBuildConfig& config) {
  const auto takes_part = [&](const FieldProfile& f) {
    return !f.stats.truncated &&
           f.stats.sampled_distinct_values <= config.alias_mining_distinct_threshold;
  };
  std::vector<PartnerPair> pairs;
  for (std::size_t v = 0; v < fields.size(); ++v) {
    if (!fields[v].eligibility.resolvable || !takes_part(fields[v])) continue;
    for (std::size_t p = 0; p < fields.size(); ++p) {
      if (p != v && takes_part(fields[p]) && is_alias_partner(fields[v], fields[p], config))
        pairs.push_back({v, p});
    }
  }
  return pairs;
}

TEST(AliasPartnerIndexTest, FindsExactlyThePartnersThatTestingEveryPairFinds) {
  std::mt19937 rng(20240528);
  CatalogBuildConfig config;
  config.alias_mining_distinct_threshold = 2;
  std::size_t pairs_seen = 0;
  for (int round = 0; round < 300; ++round) {
    TableProfile table{"t", std::vector<FieldProfile>(1 + round % 40)};
    for (FieldProfile& field : table.fields) field = random_field(rng);
    const std::vector<FieldProfile>& fields = table.fields;
    const AliasPartnerIndex index(fields, config);
    for (const FieldProfile& value_field : fields) {
      std::vector<std::size_t> expected;
      for (std::size_t p = 0; p < fields.size(); ++p)
        if (is_alias_partner(value_field, fields[p], config)) expected.push_back(p);
      ASSERT_EQ(index.partners_of(value_field), expected) << value_field.name;

      std::vector<const FieldProfile*> resolver_side;
      for (const FieldProfile& partner : table.fields)
        if (partner.name != value_field.name && is_alias_partner(value_field, partner, config))
          resolver_side.push_back(&partner);
      ASSERT_EQ(resolver_alias_partners(table, value_field, config), resolver_side);
    }
    const std::vector<PartnerPair> pairs = pairs_by_every_pair(fields, config);
    ASSERT_EQ(choose_partner_pairs(fields, config), pairs) << "round " << round;
    pairs_seen += pairs.size();
  }
  EXPECT_GT(pairs_seen, 100u);  // the draws do make pairs of every kind often enough to matter
}

FieldProfile typed(std::string name, SemanticType type) {
  FieldProfile field;
  field.name = std::move(name);
  field.semantic_type = type;
  return field;
}

std::vector<std::string> row_texts(const std::vector<AliasPairCount>& rows) {
  std::vector<std::string> out;
  for (const AliasPairCount& row : rows) out.push_back(row.value + "|" + row.alias);
  return out;
}

TEST(IdentifyingPairRowsTest, ACodeSharedBySeveralNamesLendsAndTakesNoAlias) {
  using ST = SemanticType;
  const FieldProfile name = typed("customer_name", ST::EntityName);
  const FieldProfile state = typed("state_code", ST::Code);
  const FieldProfile ticker = typed("ticker", ST::Code);
  const FieldProfile aka = typed("aka_name", ST::EntityName);
  // Customers beside their state: IN holds two names (one written twice, in two cases), CO one.
  const std::vector<AliasPairCount> by_name = {{"Hoosier Hardware", "IN", 4},
                                               {"Indy Tools", "IN", 2},
                                               {"Acme", "CO", 3},
                                               {"ACME", "co", 1},
                                               {"Boulder Bikes", "CO; UT", 1}};
  // The state column's view of the same rows.
  std::vector<AliasPairCount> by_code;
  for (const AliasPairCount& row : by_name) by_code.push_back({row.alias, row.value, row.count});
  struct Case {
    const FieldProfile* value_field;
    const FieldProfile* partner;
    std::vector<AliasPairCount> rows;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      // 'in' names two customers, so neither; 'co' and 'ut' each name one, however written,
      // until Boulder Bikes shares 'co' too.
      {&name, &state, by_name, {}},
      {&name,
       &state,
       {by_name[0], by_name[2], by_name[3]},
       {"Hoosier Hardware|IN", "Acme|CO", "ACME|co"}},
      {&state, &name, by_code, {}},
      {&state, &name, {by_code[1], by_code[2], by_code[4]}, {"IN|Indy Tools"}},
      {&state, &name, {by_code[0], by_code[1]}, {}},
      // A ticker and its company name each other, one name with two tickers too.
      {&name,
       &ticker,
       {{"Acme", "ACM", 2}, {"Globex", "GLX", 1}, {"Globex", "GBX", 1}},
       {"Acme|ACM", "Globex|GLX", "Globex|GBX"}},
      // Pairs without a code column, or of two code columns, keep every row.
      {&name,
       &aka,
       {{"Acme", "Acme Co", 1}, {"Globex", "Acme Co", 1}},
       {"Acme|Acme Co", "Globex|Acme Co"}},
      {&state, &ticker, by_code, row_texts(by_code)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(row_texts(identifying_pair_rows(*c.value_field, *c.partner, c.rows)), c.kept)
        << c.value_field->name << " <- " << c.partner->name << " " << c.rows.size();
}

}  // namespace
}  // namespace korrimel::catalog
