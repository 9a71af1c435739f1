// A small shop schema with foreign keys, for the context evidence and driver tests:
// order_items -> orders -> customers, order_items -> products, and products -> suppliers;
// warehouses stands alone.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "korrimel/catalog/models/indexed_catalog.h"
#include "runtime_fixtures.h"

namespace korrimel::catalog::testing {

// Builds a key column with no sample values that points at ref_table's "id" column. Every key in
// shop_tables is made here, so every join edge in this schema ends at an "id" column.
inline FieldProfile foreign_key_field(std::string table, std::string name, std::string ref_table) {
  FieldProfile field = field_profile(std::move(table), std::move(name), {}, false);
  field.is_foreign_key = true;
  field.foreign_key_ref = FieldForeignKeyRef{std::move(ref_table), "id"};
  return field;
}

// Takes the fourth field_profile argument at its default, unlike foreign_key_field, and only then
// sets semantic_type. The type set here is the one the field keeps.
inline FieldProfile typed_field(std::string table, std::string name,
                                std::vector<std::string> values, SemanticType type) {
  FieldProfile field = field_profile(std::move(table), std::move(name), std::move(values));
  field.semantic_type = type;
  return field;
}

// The keys give four edges: orders to customers, order_items to orders, order_items to products,
// and products to suppliers. Warehouses has no key, so no join path reaches it. Some values
// overlap across tables: the supplier "Acme" is a word of the customer "Acme Corporation", and
// those two tables are linked only through orders, order_items and products. The status "Tier" is
// a Category value, and the sku "007" is a Code made only of digits.
inline std::vector<TableProfile> shop_tables() {
  return {
      table_profile(
          "customers",
          {typed_field("customers", "customer_name", {"Acme Corporation", "Globex", "Initech"},
                       SemanticType::EntityName),
           typed_field("customers", "region", {"North", "South"}, SemanticType::Location)}),
      table_profile("orders", {foreign_key_field("orders", "customer_id", "customers"),
                               typed_field("orders", "status", {"Open", "Closed", "Tier"},
                                           SemanticType::Category)}),
      table_profile("order_items", {foreign_key_field("order_items", "order_id", "orders"),
                                    foreign_key_field("order_items", "product_id", "products")}),
      table_profile(
          "products",
          {foreign_key_field("products", "supplier_id", "suppliers"),
           typed_field("products", "product_name", {"Widget", "Gadget"}, SemanticType::EntityName),
           typed_field("products", "sku", {"AB-100", "007"}, SemanticType::Code)}),
      table_profile("suppliers", {typed_field("suppliers", "supplier_name", {"Acme", "Umbrella"},
                                              SemanticType::EntityName)}),
      table_profile("warehouses",
                    {typed_field("warehouses", "site", {"Dock 9"}, SemanticType::Location)}),
  };
}

}  // namespace korrimel::catalog::testing
