/*
 * Tests how a resolve context is read against a small catalog. `check_resolve_target` answers
 * whether a table and field pair can be resolved. `parse_semantic_type` reads a type word.
 * `context_value_from_item` turns one context item into keys, a folded value and a type.
 * `parse_context_values` runs these steps in a fixed order and stops at the first error. Each test
 * builds the same catalog from `sales_catalog` and compares the exact error messages, because
 * those messages are what a caller sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korrimel/catalog/resolve/resolve_context.h"
#include "runtime_fixtures.h"

namespace korrimel::catalog {
namespace {

using testing::field_profile;
using testing::table_profile;

// Table and field names are spelled in mixed case so that the tests show lookups ignore case. The
// false argument to `field_profile` makes a field not resolver-worthy, as the cases below expect.
CatalogProfile sales_catalog() {
  FieldProfile region = field_profile("orders", "region", {"North"}, false);
  // These reasons appear in the refusal message joined by ", " in this order.
  region.eligibility.reasons = {"too_few_values", "numeric_like"};
  region.semantic_type = SemanticType::Location;
  FieldProfile customer = field_profile("orders", "Customer", {"Acme"});
  customer.semantic_type = SemanticType::EntityName;
  // `customer` also lives in `invoices`, so a bare field `customer` matches two tables and no
  // single table or type can be inferred for it.
  FieldProfile customer2 = field_profile("invoices", "customer", {"Acme"});
  customer2.semantic_type = SemanticType::Code;
  FieldProfile status = field_profile("orders", "status", {"open"});
  status.semantic_type = SemanticType::Category;
  CatalogProfile catalog;
  // `sales.amount` is refused with no reasons, so its message ends at ": " with nothing after it.
  catalog.tables = {table_profile("sales", {field_profile("sales", "amount", {"1"}, false)}),
                    table_profile("Orders", {region, customer, status}),
                    table_profile("invoices", {customer2})};
  return catalog;
}

// Table names match in any case, and message keys come out lowercased, as in 'orders.region'. A
// field given without a table only has to exist in some table: an unworthy field still passes.
TEST(CheckResolveTarget, MessagesInOrder) {
  const CatalogProfile catalog = sales_catalog();
  const CatalogNames names(catalog);
  struct Case {
    std::optional<std::string_view> table, field;
    std::string_view error;  // empty: passes
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, ""},
      {"ORDERS", std::nullopt, ""},
      {"Orders", "customer", ""},
      {"nowhere", "customer", "table 'nowhere' is not present in the catalog"},
      {"sales", "region", "field 'sales.region' is not present in the catalog"},
      {"ORDERS", "Region",
       "field 'orders.region' is not resolver-worthy: too_few_values, numeric_like"},
      {"sales", "amount", "field 'sales.amount' is not resolver-worthy: "},
      {std::nullopt, "REGION", ""},  // exists somewhere, resolvable or not
      {std::nullopt, "colour", "field 'colour' is not present in the catalog"},
  };
  // A passing check is compared as the empty message.
  for (const Case& c : cases) {
    const auto checked = check_resolve_target(names, c.table, c.field);
    EXPECT_EQ(checked ? "" : checked.error().message(), c.error)
        << c.table.value_or("-") << "." << c.field.value_or("-");
  }
}

// Spaces, hyphens, underscores and case are all treated the same. An unbroken word such as
// `EntityName` is not split, so it is unknown, and so is the empty word. Short forms like `cd` and
// `dt` are also accepted.
TEST(ParseSemanticType, WordsAfterNormalization) {
  struct Case {
    std::string_view word;
    std::optional<SemanticType> type;
  };
  const Case cases[] = {{"Entity Name", SemanticType::EntityName},
                        {"entity-name", SemanticType::EntityName},
                        {"ENTITY_NAME", SemanticType::EntityName},
                        {"cat", SemanticType::Category},
                        {"cd", SemanticType::Code},
                        {"dt", SemanticType::Temporal},
                        {"Geography", SemanticType::Location},
                        {"long text", SemanticType::LongText},
                        {"ID", SemanticType::Identifier},
                        {"EntityName", std::nullopt},
                        {"", std::nullopt}};
  for (const Case& c : cases) {
    // The second argument only names the setting in the error message: "unknown semantic_type
    // '...'".
    const auto parsed = parse_semantic_type(c.word, "semantic_type");
    if (c.type) {
      ASSERT_TRUE(parsed) << c.word;
      EXPECT_EQ(*parsed, *c.type) << c.word;
    } else {
      ASSERT_FALSE(parsed) << c.word;
      EXPECT_EQ(parsed.error().message(), "unknown semantic_type '" + std::string(c.word) + "'");
    }
  }
  // Candidate dicts show a type by its label and are accepted back as context values.
  for (std::size_t i = 0; i < SEMANTIC_TYPE_COUNT; ++i)
    EXPECT_EQ(parse_semantic_type(SEMANTIC_TYPE_LABELS[i], "semantic_type"),
              static_cast<SemanticType>(i))
        << SEMANTIC_TYPE_LABELS[i];
}

// Expected values are listed in the order of `ContextValue`'s members. The value is folded, so
// "Acme" becomes "acme". The type comes from the catalog field only when the field resolves to one
// table.
TEST(ContextValueFromItem, PathsKeysAndInferredTypes) {
  const CatalogProfile catalog = sales_catalog();
  const CatalogNames names(catalog);
  struct Case {
    std::string_view name;
    ContextItem item;
    ContextValue expected;
  };
  // An explicit table overrides the table part of the path. The item's own type word overrides the
  // catalog's type. A path with no dot gives no target. A value that folds to nothing, such as "
  // !! ", is absent.
  const Case cases[] = {
      {"path and value",
       {.path = "orders.customer", .value = "Acme"},
       {"orders", "customer", "acme", SemanticType::EntityName, "orders", "customer"}},
      {"explicit table wins",
       {.table = "invoices", .path = "orders.customer"},
       {"invoices", "customer", std::nullopt, SemanticType::Code, "invoices", "customer"}},
      {"field in two tables",
       {.field = "customer"},
       {std::nullopt, "customer", {}, {}, {}, "customer"}},
      {"field in one table",
       {.field = "status"},
       {std::nullopt, "status", std::nullopt, SemanticType::Category, {}, "status"}},
      {"own type kept",
       {.table = "orders", .field = "customer", .semantic_type = "code"},
       {"orders", "customer", std::nullopt, SemanticType::Code, "orders", "customer"}},
      {"table only", {.table = "invoices"}, {"invoices", {}, {}, {}, "invoices"}},
      {"type only", {.semantic_type = "loc"}, {{}, {}, {}, SemanticType::Location}},
      {"path without dot ignored",
       {.path = "orders", .semantic_type = "code"},
       {{}, {}, {}, SemanticType::Code}},
      {"empty value absent",
       {.value = " !! ", .semantic_type = "code"},
       {{}, {}, {}, SemanticType::Code}},
  };
  for (const Case& c : cases) {
    // The index is used only in error messages, so any value works for items that parse.
    const auto value = context_value_from_item(names, 0, c.item);
    ASSERT_TRUE(value) << c.name << ": " << context_item_error(value.error()).message();
    EXPECT_EQ(*value, c.expected) << c.name;
  }
  // The last dot splits: the table part is 'a.b'.
  const auto dotted = context_value_from_item(names, 3, {.path = "a.b.c"});
  ASSERT_FALSE(dotted);
  EXPECT_EQ(dotted.error().kind, ContextItemError::Kind::Target);
  EXPECT_EQ(dotted.error().error->message(), "table 'a b' is not present in the catalog");
}

// Each error kind carries a different inner error and is shown in its own way.
TEST(ContextValueFromItem, Errors) {
  const CatalogProfile catalog = sales_catalog();
  const CatalogNames names(catalog);
  using enum ContextItemError::Kind;
  struct Case {
    ContextItem item;
    ContextItemError::Kind kind;
    std::string_view error;
    std::string_view shown;
  };
  // The error each kind carries, and the error shown for it.
  const Case cases[] = {
      {{.value = "Acme"},
       NoTarget,
       "",
       "context_values[2] must include at least one of table, field, or semantic_type"},
      {{.table = "orders", .field = "region"},
       Target,
       "field 'orders.region' is not resolver-worthy: too_few_values, numeric_like",
       "context_values[2] is invalid: field 'orders.region' is not resolver-worthy: "
       "too_few_values, numeric_like"},
      {{.field = "colour"},
       Target,
       "field 'colour' is not present in the catalog",
       "context_values[2] is invalid: field 'colour' is not present in the catalog"},
      {{.table = "orders", .semantic_type = "colour"},
       TypeWord,
       "unknown preferred_semantic_type 'colour'",
       "unknown preferred_semantic_type 'colour'"},
  };
  for (const Case& c : cases) {
    const auto value = context_value_from_item(names, 2, c.item);
    ASSERT_FALSE(value) << c.shown;
    EXPECT_EQ(value.error().kind, c.kind) << c.shown;
    EXPECT_EQ(value.error().index, 2u) << c.shown;
    // A missing inner error is compared as the empty message.
    EXPECT_EQ(value.error().error ? value.error().error->message() : "", c.error) << c.shown;
    EXPECT_EQ(context_item_error(value.error()).message(), c.shown);
  }
  // In the whole parse, a refused target names its item.
  EXPECT_EQ(parse_context_values(names, {}, {}, {}, {{.table = "orders"}, {.field = "colour"}})
                .error()
                .message(),
            "context_values[1] is invalid: field 'colour' is not present in the catalog");
}

// Preferred keys are lowercased, while their spellings are kept exactly as given. The items are
// kept and counted in the order they were given.
TEST(ParseContextValues, PreferredTargetThenItemsInOrder) {
  const CatalogProfile catalog = sales_catalog();
  const CatalogNames names(catalog);
  const auto context = parse_context_values(names, "Orders", "CUSTOMER", "Entity Name",
                                            {{.table = "invoices"}, {.semantic_type = "code"}});
  ASSERT_TRUE(context) << context.error().message();
  EXPECT_EQ(context->preferred_table_key, "orders");
  EXPECT_EQ(context->preferred_field_key, "customer");
  EXPECT_EQ(context->preferred_table_spelling, "Orders");
  EXPECT_EQ(context->preferred_field_spelling, "CUSTOMER");
  EXPECT_EQ(context->preferred_semantic_type, SemanticType::EntityName);
  EXPECT_EQ(context->context_values.size(), 2u);

  // The target check comes before the type word, the type word before the items.
  EXPECT_EQ(parse_context_values(names, "nowhere", std::nullopt, "colour", {{}}).error().message(),
            "table 'nowhere' is not present in the catalog");
  // The table is absent here, so the bad type word is the first error reported.
  EXPECT_EQ(
      parse_context_values(names, std::nullopt, std::nullopt, "colour", {{}}).error().message(),
      "unknown preferred_semantic_type 'colour'");
  // Items are checked in order. The empty item 1 is refused before item 2's unknown field is
  // reached.
  EXPECT_EQ(parse_context_values(names, std::nullopt, std::nullopt, std::nullopt,
                                 {{.table = "orders"}, {}, {.field = "colour"}})
                .error()
                .message(),
            "context_values[1] must include at least one of table, field, or semantic_type");
  // When every input is absent, the result is a default-constructed context rather than an error.
  const auto empty = parse_context_values(names, std::nullopt, std::nullopt, std::nullopt, {});
  ASSERT_TRUE(empty);
  EXPECT_EQ(*empty, ResolveContext{});
}

}  // namespace
}  // namespace korrimel::catalog
