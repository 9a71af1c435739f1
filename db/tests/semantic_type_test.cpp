/*
 * Checks the fixed mapping between SemanticType ordinals, their persisted names and their
 * snake_case labels, and that parsing accepts only the exact persisted spelling. The name and
 * label tables are indexed by the enum's ordinal, so reordering the enum breaks these round trips.
 * Refused text yields an error detail that lists every accepted name in ordinal order.
 */
#include "korrimel/catalog/models/semantic_type.h"

#include <gtest/gtest.h>

#include "catalog_fixtures.h"

namespace korrimel::catalog {
namespace {

// Every refusal detail must end with this full list of persisted names, in ordinal order.
constexpr std::string_view EXPECTED_NAMES =
    "expected one of `EntityName`, `Location`, `Category`, `Code`, `Identifier`, `Numeric`, "
    "`Temporal`, `Boolean`, `LongText`, `Unknown`";

TEST(SemanticTypeTest, PersistedNamesParseToTheirOrdinal) {
  for (std::size_t i = 0; i < SEMANTIC_TYPE_COUNT; ++i) {
    auto parsed = parse_semantic_type_name(SEMANTIC_TYPE_NAMES[i]);
    ASSERT_TRUE(parsed.has_value()) << SEMANTIC_TYPE_NAMES[i];
    EXPECT_EQ(static_cast<std::size_t>(*parsed), i);
    EXPECT_EQ(semantic_type_name(*parsed), SEMANTIC_TYPE_NAMES[i]);
  }
  EXPECT_EQ(parse_semantic_type_name("LongText"), SemanticType::LongText);
  // Pins one ordinal: a variant inserted before LongText would move it off 8 and fail here.
  EXPECT_EQ(static_cast<int>(SemanticType::LongText), 8);
}

TEST(SemanticTypeTest, LabelsFollowTheOrdinal) {
  auto label = [](SemanticType type) {
    return SEMANTIC_TYPE_LABELS[static_cast<std::size_t>(type)];
  };
  EXPECT_EQ(label(SemanticType::EntityName), "entity_name");
  EXPECT_EQ(label(SemanticType::LongText), "long_text");
  EXPECT_EQ(label(SemanticType::Unknown), "unknown");
  EXPECT_EQ(label(SemanticType::Code), "code");
}

TEST(SemanticTypeTest, AnythingButAnExactPersistedNameIsRefused) {
  for (std::string_view text :
       {"entity_name", "longtext", "LONGTEXT", " Code", "Code ", "", "Café"}) {
    auto parsed = parse_semantic_type_name(text);
    ASSERT_FALSE(parsed.has_value()) << text;
    EXPECT_EQ(parsed.error().detail(),
              "unknown variant `" + std::string(text) + "`, " + std::string(EXPECTED_NAMES));
  }
}

}  // namespace
}  // namespace korrimel::catalog
