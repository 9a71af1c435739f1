// Look-alike table and field names: a name spelled exactly as one stored name picks that one,
// any other spelling picks every name with its normalized key, in every lookup by a caller's name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "korrimel/catalog/resolve/caller_name.h"
#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/catalog/resolve/resolve_context.h"
#include "korrimel/core/normalize/identifier.h"
#include "resolve/call_text.h"
#include "resolve/catalog_access.h"
#include "resolve/catalog_resolve_index.h"
#include "resolve/catalog_resolve_steps.h"
#include "resolve/catalog_resolve_text.h"
#include "resolve/context_evidence.h"
#include "resolve_evidence_fixture.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;
using testing::typed_field;

// Each case asks whether a caller's name picks one stored name, given the other stored names that
// share its key. Trace: "FOO-BAR" against "foo_bar" is false because it spells a look-alike
// exactly and so picks that one alone. "foo bar" spells none of the three, so the shared key
// decides and "foo_bar" is picked. With no look-alikes, "FOO-BAR" picks on the key, and "foo_baz"
// fails because its key differs.
TEST(CallerName, AnExactSpellingPicksItsNameAloneOtherwiseTheKeyDecides) {
  const std::vector<std::string> foo_bar_look_alikes = {"Foo Bar", "FOO-BAR"};
  const std::vector<std::string> none;
  struct Case {
    std::optional<std::string_view> spelling;
    std::string_view stored;
    // Held by reference, so the two vectors above must outlive the cases array, as they do in this
    // scope.
    const std::vector<std::string>& look_alikes;
    bool picked;
  };
  const Case cases[] = {
      {"foo_bar", "foo_bar", foo_bar_look_alikes, true},
      {"FOO-BAR", "foo_bar", foo_bar_look_alikes, false},  // spells a look-alike
      {"foo bar", "foo_bar", foo_bar_look_alikes, true},   // spells none of them
      {std::nullopt, "foo_bar", foo_bar_look_alikes, true},
      {"FOO-BAR", "foo_bar", none, true},  // no look-alikes: the key alone, as always
      {"foo_baz", "foo_bar", none, false},
  };
  for (const Case& c : cases) {
    // A missing spelling still needs a key, taken here from "foo bar", so the key-only case is
    // expected to pick "foo_bar".
    const std::string key = core::normalize_identifier(c.spelling.value_or("foo bar"));
    const CallerName name{key, c.spelling};
    // The stored name is passed with its own normalized key; the failure message prints "(key
    // only)" when no spelling was given.
    EXPECT_EQ(name.picks(c.stored, core::normalize_identifier(c.stored), c.look_alikes), c.picked)
        << c.spelling.value_or("(key only)") << " -> " << c.stored;
  }
}

// Trace: "Foo Bar" gets "foo_bar" and "FOO-BAR", skipping itself and "other". "other" shares its
// key with no name, so its entry is an empty list rather than a missing one.
TEST(CallerName, LookAlikesAreTheOtherNamesWithTheSameKeyInScopeOrder) {
  const std::vector<std::string_view> names = {"Foo Bar", "other", "foo_bar", "FOO-BAR"};
  std::vector<std::string> keys;
  // keys is built in the same order as names, so index i of each describes the same name.
  for (std::string_view name : names) keys.push_back(core::normalize_identifier(name));
  const std::vector<std::vector<std::string>> expected = {
      {"foo_bar", "FOO-BAR"}, {}, {"Foo Bar", "FOO-BAR"}, {"Foo Bar", "foo_bar"}};
  EXPECT_EQ(look_alikes_within(names, keys), expected);
}

// Three tables whose names normalize alike, the middle one with two look-alike fields, and one
// table without look-alikes. Every value field has its own resolver.
class LookAlikeNames : public ::testing::Test {
 protected:
  // Builds the fixture from four table profiles: Foo Bar, foo_bar and FOO-BAR share a key, foo_bar
  // holds both "name" and "Name", and plain has a foreign key to foo_bar. Field types differ from
  // table to table, so later checks can tell by type which field was chosen.
  static Catalog make_catalog() {
    FieldProfile foo_bar_code = typed_field("FOO-BAR", "Code", {"Z9"}, ST::Code);
    // Marked not resolvable with a reason, so the loop below gives it no resolver and
    // check_resolve_target later reports "too_few_values" for it.
    foo_bar_code.eligibility.resolvable = false;
    foo_bar_code.eligibility.reasons = {"too_few_values"};
    std::vector<TableProfile> tables = {
        testing::table_profile("Foo Bar",
                               {typed_field("Foo Bar", "name", {"Alpha"}, ST::EntityName),
                                typed_field("Foo Bar", "code", {"A1"}, ST::Code)}),
        testing::table_profile("foo_bar",
                               {typed_field("foo_bar", "name", {"Beta"}, ST::Category),
                                typed_field("foo_bar", "Name", {"Gamma"}, ST::Location)}),
        testing::table_profile("FOO-BAR",
                               {typed_field("FOO-BAR", "name", {"Delta"}, ST::Code), foo_bar_code}),
        testing::table_profile("plain", {typed_field("plain", "label", {"Alpha"}, ST::Category),
                                         testing::foreign_key_field("plain", "ref", "foo_bar")}),
    };
    // One resolver per resolvable field, seeded with its first counted value; value_counts[0]
    // needs at least one value in every resolvable field.
    std::vector<FieldResolverRecord> resolvers;
    for (const TableProfile& table : tables)
      for (const FieldProfile& field : table.fields)
        if (field.eligibility.resolvable)
          resolvers.push_back(
              testing::resolver_record(table.name, field.name, {field.value_counts[0].value}));
    return testing::assembled_catalog(
        testing::indexed_catalog(std::move(tables), std::move(resolvers)));
  }

  LookAlikeNames() : catalog_(make_catalog()) {}

  // "table.field" of each selected resolver field.
  std::vector<std::string> selected(std::optional<std::string_view> table,
                                    std::optional<std::string_view> field) const {
    std::vector<std::string> out;
    // The indices point into the resolve index's field_keys, so the order the cases compare
    // exactly is the index order.
    for (std::size_t i : select_resolver_fields(catalog_, table, field, std::nullopt)) {
      const FieldKeys& keys = CatalogAccess::resolve_index(catalog_).field_keys()[i];
      out.push_back(keys.table + "." + keys.field);
    }
    return out;
  }

  Catalog catalog_;
};

// Trace: "FOO-BAR" alone selects only FOO-BAR.name, since its Code field has no resolver. "NAME"
// spells neither foo_bar field, so both match by key. "foo bar" spells no table, so every
// look-alike table is searched. With no table, "Name" picks foo_bar.Name alone inside foo_bar, but
// the key still picks "name" in the other two tables.
TEST_F(LookAlikeNames, TargetFiltersPickTheExactNameElseEveryLookAlike) {
  using Names = std::vector<std::string>;
  struct Case {
    std::optional<std::string_view> table, field;
    Names fields;
  };
  const Case cases[] = {
      {"FOO-BAR", std::nullopt, {"FOO-BAR.name"}},
      {"foo_bar", std::nullopt, {"foo_bar.name", "foo_bar.Name"}},
      {"Foo Bar", "name", {"Foo Bar.name"}},
      {"foo_bar", "Name", {"foo_bar.Name"}},
      {"foo_bar", "NAME", {"foo_bar.name", "foo_bar.Name"}},
      {"foo bar", "name", {"Foo Bar.name", "foo_bar.name", "FOO-BAR.name"}},
      {"foo bar",
       std::nullopt,
       {"Foo Bar.name", "Foo Bar.code", "foo_bar.name", "foo_bar.Name", "FOO-BAR.name"}},
      // A field's look-alikes are those of its own table: elsewhere the key still decides.
      {std::nullopt, "Name", {"Foo Bar.name", "foo_bar.Name", "FOO-BAR.name"}},
      {"PLAIN", "Label", {"plain.label"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(selected(c.table, c.field), c.fields)
        << c.table.value_or("-") << "." << c.field.value_or("-");

  // A resolution within the exact table answers only from it.
  CatalogResolveOptions options;
  // The search is restricted to the exact table. "Alpha" lives in Foo Bar and plain, and "Beta" in
  // foo_bar, so both come back empty, while "Delta" finds its one FOO-BAR candidate.
  options.table = "FOO-BAR";
  for (std::string_view text : {"Alpha", "Beta", "Delta"}) {
    auto answer = catalog_resolve(catalog_, CallText(text, text), options, {});
    ASSERT_TRUE(answer) << answer.error().message();
    for (const CatalogCandidate& candidate : *answer) EXPECT_EQ(candidate.table, "FOO-BAR") << text;
    EXPECT_EQ(answer->size(), text == "Delta" ? 1u : 0u) << text;
  }
}

TEST_F(LookAlikeNames, LookupsAndChecksPickTheExactName) {
  const CatalogNames& names = catalog_.names();
  for (std::string_view table : {"Foo Bar", "foo_bar", "FOO-BAR"})
    EXPECT_EQ(names.find_table(table)->name, table);
  // "FOO_BAR" spells none of the three, so the key decides and the first table in catalog order,
  // "Foo Bar", is returned.
  EXPECT_EQ(names.find_table("FOO_BAR")->name, "Foo Bar");  // first by key
  // "NAME" spells no FOO-BAR field exactly, so the key picks the field "name", which holds
  // "Delta".
  EXPECT_EQ(names.find_field("FOO-BAR", "NAME")->value_counts[0].value, "Delta");
  EXPECT_EQ(names.find_field("foo_bar", "Name")->value_counts[0].value, "Gamma");
  EXPECT_EQ(names.find_field("foo_bar", "name")->value_counts[0].value, "Beta");

  // FOO-BAR's own code field is not resolvable, though that of Foo Bar is.
  EXPECT_TRUE(check_resolve_target(names, "Foo Bar", "code"));
  // The message names the stored spelling "Code", not the caller's "code", and gives the
  // eligibility reason set in make_catalog.
  EXPECT_EQ(check_resolve_target(names, "FOO-BAR", "code").error().message(),
            "field 'FOO-BAR.Code' is not resolver-worthy: too_few_values");

  // Context values take the type of the field they name exactly.
  struct Case {
    ContextItem item;
    std::optional<ST> type;
  };
  // Among the name fields, each expected type marks one: Code for FOO-BAR.name, Location for
  // foo_bar.Name, Category for foo_bar.name, and EntityName for Foo Bar.name, which "FOO BAR"
  // reaches as the first table by key.
  const Case cases[] = {
      {{.table = "FOO-BAR", .field = "name"}, ST::Code},
      {{.table = "foo_bar", .field = "Name"}, ST::Location},
      {{.path = "foo_bar.name"}, ST::Category},
      {{.table = "FOO BAR", .field = "name"}, ST::EntityName},  // first by key
  };
  for (const Case& c : cases) {
    auto value = context_value_from_item(names, 0, c.item);
    ASSERT_TRUE(value) << context_item_error(value.error()).message();
    EXPECT_EQ(value->semantic_type, c.type) << c.item.table.value_or(c.item.path.value_or(""));
  }
}

TEST_F(LookAlikeNames, PreferredTargetAndContextValuesMatchTheExactName) {
  // The preferred table is "FOO-BAR", and one context item names foo_bar.Name exactly.
  auto context = parse_context_values(catalog_.names(), "FOO-BAR", std::nullopt, std::nullopt,
                                      {{.table = "foo_bar", .field = "Name"}});
  ASSERT_TRUE(context) << context.error().message();
  std::vector<std::string> preferred, table_matched, field_matched;
  for (const FieldKeys& keys : CatalogAccess::resolve_index(catalog_).field_keys()) {
    const std::string name = keys.table + "." + keys.field;
    if (match_preferred_target(*context, CatalogAccess::resolve_index(catalog_).joins(), keys)
            .table_match)
      preferred.push_back(name);
    const ContextValueEvidence evidence = match_context_targets(
        context->context_values, CatalogAccess::resolve_index(catalog_).joins(), keys);
    if (evidence.table_matches > 0) table_matched.push_back(name);
    if (evidence.field_matches > 0) field_matched.push_back(name);
  }
  // Only FOO-BAR.name matches, because the Code field has no resolver and so no entry in
  // field_keys.
  EXPECT_EQ(preferred, std::vector<std::string>{"FOO-BAR.name"});
  // The context item's table "foo_bar" is spelled exactly, so neither Foo Bar nor FOO-BAR counts
  // as a table match.
  EXPECT_EQ(table_matched, (std::vector<std::string>{"foo_bar.name", "foo_bar.Name"}));
  // Beside foo_bar, where Name is spelled exactly, the key picks the other tables' name fields.
  EXPECT_EQ(field_matched,
            (std::vector<std::string>{"Foo Bar.name", "foo_bar.Name", "FOO-BAR.name"}));

  // Joins too start and end at the table of the exact name: plain refers to foo_bar alone.
  for (std::string_view table : {"Foo Bar", "foo_bar", "FOO-BAR"}) {
    auto preferring = parse_context_values(catalog_.names(), table, std::nullopt, std::nullopt, {});
    ASSERT_TRUE(preferring) << preferring.error().message();
    // back() relies on plain being the last table built and label being its last indexed field.
    const FieldKeys& plain_label = CatalogAccess::resolve_index(catalog_).field_keys().back();
    // Only foo_bar, the table the foreign key names exactly, joins to plain; its look-alikes do
    // not.
    EXPECT_EQ(match_preferred_target(*preferring, CatalogAccess::resolve_index(catalog_).joins(),
                                     plain_label)
                  .join_match,
              table == "foo_bar")
        << table;
  }
  // A context value that carries only the table plain, so only join evidence can count for it.
  const std::vector<ContextValue> from_plain = {
      new_context_value("plain", std::nullopt, std::nullopt, std::nullopt)};
  std::vector<std::string> joined;
  for (const FieldKeys& keys : CatalogAccess::resolve_index(catalog_).field_keys())
    if (match_context_targets(from_plain, CatalogAccess::resolve_index(catalog_).joins(), keys)
            .table_join_matches > 0)
      joined.push_back(keys.table + "." + keys.field);
  EXPECT_EQ(joined, (std::vector<std::string>{"foo_bar.name", "foo_bar.Name"}));
}

}  // namespace
}  // namespace korrimel::catalog
