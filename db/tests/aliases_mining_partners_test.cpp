#include "aliases/mining/alias_partners.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "aliases/mining/partner_pair_aliases.h"
#include "catalog_build/field_resolvers.h"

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
      if (p != v && takes_part(fields[p]) && is_alias_partner(fields, fields[v], fields[p], config))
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
        if (is_alias_partner(fields, value_field, fields[p], config)) expected.push_back(p);
      ASSERT_EQ(index.partners_of(value_field), expected) << value_field.name;

      std::vector<const FieldProfile*> resolver_side;
      for (const FieldProfile& partner : table.fields)
        if (partner.name != value_field.name &&
            is_alias_partner(fields, value_field, partner, config))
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

// A resolvable field of table `table`; EntityName fields hold person-like values, so that every
// one of them is an entity-name field whatever its name.
FieldProfile column(std::string table, std::string name, SemanticType type) {
  FieldProfile field = typed(std::move(name), type);
  field.table = std::move(table);
  field.eligibility.resolvable = true;
  field.stats.sampled_distinct_values = 20;
  field.stats.person_like_ratio = 1.0;
  return field;
}

TEST(CodeSubjectColumnTest, ACodeNamesTheEntityTheRowsAreAbout) {
  using ST = SemanticType;
  struct Case {
    std::vector<FieldProfile> fields;  // the code column last
    std::string subject;               // empty: none
  };
  const auto table = [](std::string name, std::vector<std::pair<std::string, ST>> columns) {
    std::vector<FieldProfile> fields;
    for (auto& [field, type] : columns) fields.push_back(column(name, field, type));
    return fields;
  };
  const Case cases[] = {
      // The first name column: the chief executive only stands beside the company.
      {table("companies",
             {{"name", ST::EntityName}, {"ceo", ST::EntityName}, {"ticker", ST::Code}}),
       "name"},
      {table("customers", {{"company_name", ST::EntityName},
                           {"contact_name", ST::EntityName},
                           {"currency_code", ST::Code}}),
       "company_name"},
      // The name column of the code's own role words, then of the table's.
      {table("orders", {{"customer_name", ST::EntityName},
                        {"product_name", ST::EntityName},
                        {"product_sku", ST::Code}}),
       "product_name"},
      {table("airports", {{"city_name", ST::EntityName},
                          {"airport_name", ST::EntityName},
                          {"iata_code", ST::Code}}),
       "airport_name"},
      {table("categories", {{"category_name", ST::Category}, {"code", ST::Code}}), ""},
  };
  const CatalogBuildConfig config;
  for (const Case& c : cases) {
    const FieldProfile& code = c.fields.back();
    const FieldProfile* subject = code_subject_column(c.fields, code, config);
    EXPECT_EQ(subject == nullptr ? "" : subject->name, c.subject) << code.table;
    // The code lends its values to its subject column and to no other name column.
    for (const FieldProfile& field : c.fields) {
      if (field.semantic_type != ST::EntityName) continue;
      EXPECT_EQ(is_alias_partner(c.fields, field, code, config), field.name == c.subject)
          << code.table << "." << field.name;
    }
  }
}

TEST(AliasPartnerTest, APersonTakesNoNameOfTheFirmAtItsDomain) {
  using ST = SemanticType;
  const auto with_values = [](FieldProfile field, std::vector<std::string> values) {
    for (std::string& value : values) field.value_counts.push_back({std::move(value), 1});
    return field;
  };
  // Firms' names that read like people's ('Haulage' is no word of the list) in a column named
  // for firms.
  const FieldProfile firm = with_values(column("suppliers", "company", ST::EntityName),
                                        {"Quarrow Joinery", "Tessel Haulage", "Brandt Joinery"});
  // People by their column's name, or by their values alone (surnames that are no ordinary word).
  const FieldProfile contact = with_values(column("suppliers", "contact", ST::EntityName),
                                           {"Ilse Varkonyi", "Temi Odunsi", "Rauno Kettunen"});
  const FieldProfile named_by_values =
      with_values(column("suppliers", "signed_by", ST::EntityName),
                  {"Ilse Varkonyi", "Temi Odunsi", "Rauno Kettunen"});
  // A person of the firm, by a name that holds the firm's word.
  const FieldProfile firm_contact =
      with_values(column("suppliers", "supplier_contact", ST::EntityName),
                  {"Ilse Varkonyi", "Temi Odunsi", "Rauno Kettunen"});
  const FieldProfile email = column("suppliers", "email", ST::Identifier);
  const std::vector<FieldProfile> fields = {firm, contact, named_by_values, firm_contact, email};
  const CatalogBuildConfig config;
  EXPECT_TRUE(is_alias_partner(fields, firm, email, config));
  EXPECT_FALSE(is_alias_partner(fields, contact, email, config));
  EXPECT_FALSE(is_alias_partner(fields, named_by_values, email, config));
  EXPECT_FALSE(is_alias_partner(fields, firm_contact, email, config));
  const AliasPartnerIndex index(fields, config);
  EXPECT_EQ(index.partners_of(firm), std::vector<std::size_t>{4});
  for (const FieldProfile* people : {&contact, &named_by_values, &firm_contact})
    EXPECT_EQ(index.partners_of(*people), std::vector<std::size_t>{}) << people->name;
}

std::vector<std::string> row_texts(const std::vector<AliasPairCount>& rows) {
  std::vector<std::string> out;
  for (const AliasPairCount& row : rows) out.push_back(row.value + "|" + row.alias);
  return out;
}

// `names` rows of a name beside a code of its own: "Name 0" beside "C0", and so on.
std::vector<AliasPairCount> one_code_each(std::size_t names) {
  std::vector<AliasPairCount> rows;
  for (std::size_t i = 0; i < names; ++i)
    rows.push_back({"Name " + std::to_string(i), "C" + std::to_string(i), 1 + i % 3});
  return rows;
}

std::vector<AliasPairCount> plus(std::vector<AliasPairCount> rows,
                                 const std::vector<AliasPairCount>& more) {
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

// The code column's view of the same rows.
std::vector<AliasPairCount> swapped(const std::vector<AliasPairCount>& rows) {
  std::vector<AliasPairCount> out;
  for (const AliasPairCount& row : rows) out.push_back({row.alias, row.value, row.count});
  return out;
}

// The rows of a value field and its partner, and the rows kept of them.
struct PairRowsCase {
  const char* what;
  const FieldProfile* value_field;
  const FieldProfile* partner;
  std::vector<AliasPairCount> rows;
  std::vector<std::string> kept;
};

void expect_kept(std::span<const PairRowsCase> cases) {
  for (const PairRowsCase& c : cases)
    EXPECT_EQ(row_texts(identifying_pair_rows(*c.value_field, *c.partner, c.rows)), c.kept)
        << c.what;
}

TEST(IdentifyingPairRowsTest, ACodeColumnLendsOnlyWhenItIdentifiesTheNames) {
  using ST = SemanticType;
  const FieldProfile name = typed("customer_name", ST::EntityName);
  const FieldProfile code = typed("ticker", ST::Code);
  const FieldProfile state = typed("state_code", ST::Code);
  const std::vector<AliasPairCount> twenty = one_code_each(20);
  // 2 of 22 pairs share their code: 'in' names two customers, so neither; 'co' names one
  // however written.
  const std::vector<AliasPairCount> shared_code =
      plus(twenty, {{"Hoosier Hardware", "IN", 4}, {"Indy Tools", "IN", 2}});
  const std::vector<AliasPairCount> cased = plus(twenty, {{"Acme", "CO", 3}, {"ACME", "co", 1}});
  // 2 of 22 pairs share their name: a company with two share classes.
  const std::vector<AliasPairCount> two_tickers =
      plus(twenty, {{"Globex", "GLX", 1}, {"Globex", "GBX", 1}});
  // A currency column: 30 customers use a code no other uses (JPY among them), 99 share 5.
  std::vector<AliasPairCount> currencies = one_code_each(30);
  currencies.push_back({"Tanaka Trading", "JPY", 1});
  for (std::size_t i = 0; i < 99; ++i)
    currencies.push_back({"Customer " + std::to_string(i), "S" + std::to_string(i % 5), 1});
  // Airports beside their city: ten cities with one airport, five with two.
  std::vector<AliasPairCount> airports = one_code_each(10);
  for (std::size_t i = 0; i < 5; ++i) {
    airports.push_back({"City " + std::to_string(i), "A" + std::to_string(i), 1});
    airports.push_back({"City " + std::to_string(i), "B" + std::to_string(i), 1});
  }
  const auto texts_but = [](const std::vector<AliasPairCount>& rows, std::size_t last) {
    std::vector<std::string> texts = row_texts(rows);
    texts.resize(texts.size() - last);
    return texts;
  };
  const PairRowsCase cases[] = {
      {"one to one", &name, &code, twenty, row_texts(twenty)},
      {"one to one, code side", &code, &name, swapped(twenty), row_texts(swapped(twenty))},
      {"a shared code names none", &name, &code, shared_code, texts_but(shared_code, 2)},
      {"and none names it", &code, &name, swapped(shared_code), texts_but(swapped(shared_code), 2)},
      {"a code written in two cases", &name, &code, cased, row_texts(cased)},
      {"a name with two codes", &name, &code, two_tickers, row_texts(two_tickers)},
      {"most codes of one customer, the column of many", &name, &code, currencies, {}},
      {"the same, code side", &code, &name, swapped(currencies), {}},
      {"names of several codes", &code, &name, swapped(airports), {}},
      {"a small sample with a shared code",
       &name,
       &state,
       {{"Hoosier Hardware", "IN", 4}, {"Indy Tools", "IN", 2}, {"Acme", "CO", 3}},
       {}},
      {"a cell of two codes", &state, &name,
       swapped(plus(twenty, {{"Boulder Bikes", "CO; UT", 1}})),
       row_texts(swapped(plus(twenty, {{"Boulder Bikes", "CO; UT", 1}})))},
      // Two code columns one-to-one but for a few shared codes keep every row.
      {"two code columns", &state, &code, swapped(shared_code), row_texts(swapped(shared_code))},
  };
  expect_kept(cases);
}

// `names` rows of a name beside a cell of other names of its own.
std::vector<AliasPairCount> other_names_each(std::size_t names, std::string_view cell_of) {
  std::vector<AliasPairCount> rows;
  for (std::size_t i = 0; i < names; ++i) {
    const std::string n = std::to_string(i);
    std::string cell(cell_of);
    for (std::size_t at = cell.find('#'); at != std::string::npos; at = cell.find('#'))
      cell.replace(at, 1, n);
    rows.push_back({"Name " + n, cell, 1});
  }
  return rows;
}

TEST(IdentifyingPairRowsTest, AColumnOfOtherNamesLendsOnlyWhenOneToOne) {
  using ST = SemanticType;
  const FieldProfile name = typed("service_name", ST::EntityName);
  const FieldProfile aka = typed("aka", ST::EntityName);
  const FieldProfile group = typed("trade", ST::Category);
  const std::vector<AliasPairCount> one_each = other_names_each(20, "Other #");
  const std::vector<AliasPairCount> lists = other_names_each(20, "Alt #; Old # | Former #");
  // 43 names in 11 groups, as a shared column of an alliance, a lane or a region stands.
  std::vector<AliasPairCount> grouped;
  for (std::size_t i = 0; i < 43; ++i)
    grouped.push_back({"Name " + std::to_string(i), "Group " + std::to_string(i % 11), 1});
  // 2 of 22 other names stand beside two names: the column is nearly one-to-one still.
  const std::vector<AliasPairCount> shared =
      plus(one_each, {{"Acme", "Ace", 1}, {"Apex", "Ace", 1}});
  // One name beside a second cell of other names: nearly one-to-one still.
  const std::vector<AliasPairCount> second_cell = plus(one_each, {{"Name 3", "Third 3", 1}});
  // Every name beside two cells: the column says something else of the rows.
  const std::vector<AliasPairCount> two_cells = plus(one_each, other_names_each(20, "Else #"));
  const PairRowsCase cases[] = {
      {"one other name each", &name, &aka, one_each, row_texts(one_each)},
      {"a cell listing other names", &name, &aka, lists, row_texts(lists)},
      {"a group column lends nothing", &name, &group, grouped, {}},
      {"nor borrows the names of its rows", &group, &name, swapped(grouped), {}},
      {"a few shared other names", &name, &aka, shared, row_texts(shared)},
      {"a name beside a second cell", &name, &aka, second_cell, row_texts(second_cell)},
      {"names beside several cells", &name, &aka, two_cells, {}},
      {"the same one-to-one pairs lend back", &aka, &name, swapped(one_each),
       row_texts(swapped(one_each))},
  };
  expect_kept(cases);
}

}  // namespace
}  // namespace korrimel::catalog
