/*
 * Tests STATE_PROVINCE_FORMS, a flat table of name and code rows, and STATE_PROVINCE_PLACES, whose
 * code and name keys index into it. It also tests state_province_forms, which folds its input and
 * returns a span of the table's rows. next_state_province_name walks such a span, consuming rows
 * and yielding only those that are not code-shaped.
 */
#include "aliases/vocabulary/state_province_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "korrimel/core/normalize/fold.h"

namespace korrimel::catalog {
namespace {

using Rows = std::vector<std::string_view>;

// Copies a span into a vector so gtest can compare and print rows.
Rows rows(std::span<const std::string_view> view) { return {view.begin(), view.end()}; }

TEST(StateProvinceFormsTest, TableShape) {
  EXPECT_EQ(STATE_PROVINCE_FORMS.size(), 139u);
  EXPECT_EQ(STATE_PROVINCE_PLACES.size(), 64u);
  std::set<std::string_view> keys;
  std::size_t key_count = 0;
  for (const auto& place : STATE_PROVINCE_PLACES) {
    // Both key arrays may hold null slots, which are skipped rather than counted.
    for (auto slots : {place.code_keys, place.name_keys})
      for (VocabularySlot key : slots)
        if (key != nullptr) {
          ++key_count;
          keys.insert(key);
        }
  }
  EXPECT_EQ(key_count, 129u);
  // Equal total and distinct counts mean no key is shared between places or between a place's code
  // and name slots.
  EXPECT_EQ(keys.size(), 129u);
  // Keys are stored already folded, so a lookup needs to fold only its input.
  for (std::string_view key : keys) EXPECT_EQ(core::fold(key), key);
  auto dc =
      std::find(STATE_PROVINCE_FORMS.begin(), STATE_PROVINCE_FORMS.end(), "District of Columbia");
  ASSERT_NE(dc, STATE_PROVINCE_FORMS.end());
  // "Washington DC" appears twice in these six rows; the lookups below return different windows of
  // them.
  EXPECT_EQ(Rows(dc, dc + 6), (Rows{"District of Columbia", "Washington DC", "DC", "D.C.",
                                    "Washington DC", "Washington, D.C."}));
}

TEST(StateProvinceFormsTest, Lookups) {
  struct Case {
    std::string_view text;
    Rows expected;
  } cases[] = {
      {"ca", {"California"}},
      {"California", {"CA", "Calif.", "Calif"}},
      {"alabama", {"AL"}},
      {"Washington", {"WA"}},
      {"Washington DC", {"DC", "D.C.", "Washington DC", "Washington, D.C."}},
      {"Washington, D.C.", {"DC", "D.C.", "Washington DC", "Washington, D.C."}},
      {"district of COLUMBIA", {"DC", "D.C.", "Washington DC", "Washington, D.C."}},
      {"D.C.", {"District of Columbia", "Washington DC"}},
      {"DC", {"District of Columbia", "Washington DC"}},
      {"Qu\u00e9bec", {"QC", "Que.", "Quebec Province"}},
      {"QC", {"Quebec"}},
      {"Quebec Province", {}},
      {"Que.", {}},
      {"P.E.I.", {"Prince Edward Island"}},
      {"PEI", {"Prince Edward Island"}},
      {"pe", {"Prince Edward Island"}},
      {"Prince Edward Island", {"PE", "P.E.I.", "PEI"}},
      {"Indiana", {}},
      {"Maine", {}},
      {"Oregon", {}},
      {"Ontario", {}},
      {"IN", {"Indiana"}},
      {"me", {"Maine"}},
      {"Or", {"Oregon"}},
      {"ON", {"Ontario"}},
      {"Newfoundland", {}},
      {"Yukon Territory", {}},
      {"N.Y.", {}},
      {"New York", {"NY", "N.Y."}},
      {"Tex", {}},
      {"calif", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(rows(state_province_forms(c.text)), c.expected) << c.text;
}

TEST(StateProvinceFormsTest, LookupsAreViewsOfTheTable) {
  auto view = state_province_forms("texas");
  ASSERT_FALSE(view.empty());
  // The result is a view into the table, not a copy, so its rows must lie inside the table's
  // storage.
  EXPECT_GE(view.data(), STATE_PROVINCE_FORMS.data());
  EXPECT_LE(view.data() + view.size(), STATE_PROVINCE_FORMS.data() + STATE_PROVINCE_FORMS.size());
}

TEST(StateProvinceFormsTest, NamesOfALookupResult) {
  auto names = [](std::string_view text) {
    std::vector<std::string> out;
    auto rest = state_province_forms(text);
    while (auto name = next_state_province_name(rest)) out.push_back(*name);
    // The walk must drain the whole span even when the last rows are code-shaped and yield
    // nothing.
    EXPECT_TRUE(rest.empty());
    return out;
  };
  using Names = std::vector<std::string>;
  // "TX" is skipped as code-shaped, so only "Tex." remains.
  EXPECT_EQ(names("Texas"), Names{"Tex."});
  // All three rows, "PE", "P.E.I." and "PEI", are code-shaped, so no name is yielded.
  EXPECT_EQ(names("Prince Edward Island"), Names{});
  EXPECT_EQ(names("Quebec"), (Names{"Que.", "Quebec Province"}));
  EXPECT_EQ(names("Washington DC"), (Names{"Washington DC", "Washington, D.C."}));
  EXPECT_EQ(names("New York"), Names{});
  EXPECT_EQ(names("California"), (Names{"Calif.", "Calif"}));
  EXPECT_EQ(names("tx"), Names{"Texas"});
  EXPECT_EQ(names("nowhere"), Names{});
}

TEST(StateProvinceFormsTest, CodeShapedRows) {
  // Only the ASCII letters count: two or three of them, all capitals.
  struct Case {
    std::string_view row;
    bool is_name;
  } cases[] = {
      {"DC", false},           {"D.C.", false}, {"PEI", false}, {"P.E.I.", false},
      {"N.Y.", false},         {"Que.", true},  {"Tex.", true}, {"Calif", true},
      {"Washington DC", true}, {"A", true},     {"ABCD", true}, {"\u00c9TA", false},
  };
  // Each row is wrapped in a one-element span, so has_value tells whether that row counts as a
  // name.
  for (const auto& c : cases) {
    std::array<std::string_view, 1> one{c.row};
    std::span<const std::string_view> rest(one);
    EXPECT_EQ(next_state_province_name(rest).has_value(), c.is_name) << c.row;
  }
}

}  // namespace
}  // namespace korrimel::catalog
