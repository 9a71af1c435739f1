/*
 * Tests the country vocabulary tables and the three lookups built on them: `country_exonyms`,
 * `country_demonyms` and `country_code_name`. TableShapes pins the row counts and checks that
 * every stored key and demonym is already folded. The other tests feed raw text to each lookup and
 * compare the result with fixed expectations. `country_exonyms` returns a span into
 * `COUNTRY_OTHER_NAMES`, `country_demonyms` returns owned strings, and `country_code_name` is
 * always handed text that the test has already folded.
 */
#include "aliases/vocabulary/country_vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "aliases/vocabulary/country_code_names.h"
#include "aliases/vocabulary/country_demonyms.h"
#include "aliases/vocabulary/country_other_names.h"
#include "korrimel/core/normalize/fold.h"

namespace korrimel::catalog {
namespace {

using Rows = std::vector<std::string_view>;

// Copies a span into a vector so that `EXPECT_EQ` can compare it element by element and print it
// on failure.
Rows rows(std::span<const std::string_view> view) { return {view.begin(), view.end()}; }

// The used slots of a group's keys.
template <std::size_t N>
Rows used(const std::array<VocabularySlot, N>& slots) {
  Rows out;
  // A nullptr slot marks an unused place in the fixed-size key array, so groups with fewer than N
  // keys are padded with nulls; only the non-null slots are kept, in array order.
  for (VocabularySlot slot : slots)
    if (slot != nullptr) out.push_back(slot);
  return out;
}

TEST(CountryVocabularyTest, TableShapes) {
  // These counts pin the table sizes, so any edit to the vocabulary tables must update these
  // numbers too.
  EXPECT_EQ(COUNTRY_OTHER_NAMES.size(), 57u);
  // Every key is stored as its own fold, or no text could ever reach it.
  Rows other_name_keys, demonym_keys, codes;
  for (const auto& group : COUNTRY_OTHER_NAME_GROUPS)
    std::ranges::copy(used(group.keys), std::back_inserter(other_name_keys));
  for (const auto& group : COUNTRY_DEMONYM_KEYS)
    std::ranges::copy(used(group.keys), std::back_inserter(demonym_keys));
  for (const auto& country : COUNTRY_CODE_NAMES)
    std::ranges::copy(used(country.codes), std::back_inserter(codes));
  // Taking pointers lets one loop walk all three key lists without copying them.
  for (const Rows* keys : {&other_name_keys, &demonym_keys, &codes})
    for (std::string_view key : *keys) EXPECT_EQ(core::fold(key), key);
  // These are counts of used key slots, not of groups or countries.
  EXPECT_EQ(other_name_keys.size(), 48u);
  EXPECT_EQ(demonym_keys.size(), 77u);
  EXPECT_EQ(codes.size(), 51u);
  // Demonyms are stored folded as well, which is why `country_demonyms` yields lowercase results
  // such as "american".
  for (std::string_view demonym : COUNTRY_DEMONYMS) EXPECT_EQ(core::fold(demonym), demonym);
}

TEST(CountryVocabularyTest, EveryCodeNameButCanadaAndAustraliaHasOtherNamesAndADemonym) {
  for (const auto& country : COUNTRY_CODE_NAMES) {
    // Canada and Australia are code-name rows with neither exonyms nor a demonym; every other
    // code-name country must have at least one exonym and exactly one demonym.
    const bool known = country.name != "Canada" && country.name != "Australia";
    EXPECT_EQ(!country_exonyms(country.name).empty(), known) << country.name;
    EXPECT_EQ(country_demonyms(country.name).size(), known ? 1u : 0u) << country.name;
  }
}

TEST(CountryVocabularyTest, Exonyms) {
  struct Case {
    std::string_view text;
    Rows expected;
  } cases[] = {
      {"Turkey", {"Turkiye", "Turkey"}},
      {"  FRANCE!! ", {"French Republic", "Republique Francaise", "Francia", "Frankreich"}},
      {"People's Republic of China", {"People's Republic of China", "PRC", "Mainland China"}},
      {"republic of korea", {"Republic of Korea", "ROK"}},
      {"U.S.A.", {}},
      {"US", {}},
      {"USA",
       {"United States of America", "USA", "US", "U.S.", "U.S.A.", "America", "Estados Unidos"}},
      {"Korea", {}},
      {"Holland", {}},
      {"America", {}},
      {"Britain", {}},
      {"Nippon", {}},
      {"Mainland China", {}},
      {"GB", {}},
      {"Deutschland", {}},
      {"Allemagne", {}},
      {"Germany's", {}},
      {"", {}},
      {"  ", {}},
  };
  // Input is folded before lookup, so "  FRANCE!! " still finds France. Only some spellings are
  // keys: "USA" returns the American names, while "US", "U.S.A." and "America" return nothing,
  // even though they appear among those names. Possessives such as "Germany's" are not reduced.
  for (const auto& c : cases) EXPECT_EQ(rows(country_exonyms(c.text)), c.expected) << c.text;
}

TEST(CountryVocabularyTest, ExonymsAreViewsOfTheTable) {
  auto view = country_exonyms("germany");
  ASSERT_EQ(view.size(), 6u);
  // The returned span must lie inside `COUNTRY_OTHER_NAMES`, so callers receive a view into the
  // static table rather than a copy.
  EXPECT_GE(view.data(), COUNTRY_OTHER_NAMES.data());
  EXPECT_LE(view.data() + view.size(), COUNTRY_OTHER_NAMES.data() + COUNTRY_OTHER_NAMES.size());
}

TEST(CountryVocabularyTest, Demonyms) {
  using Names = std::vector<std::string>;
  struct Case {
    std::string_view text;
    Names expected;
  } cases[] = {
      {"U.S.A.", {"american"}},
      {"US", {"american"}},
      {"U.S.", {"american"}},
      {"U.K.", {"british"}},
      {"Holland", {"dutch"}},
      {"Nippon", {"japanese"}},
      {"Deutschland", {"german"}},
      {"Mainland China", {"chinese"}},
      {"Allemagne", {}},
      {"Korea", {}},
      {"Canada", {}},
      {"", {}},
      {"uae", {"emirati"}},
      {"  Czech Republic ", {"czech"}},
  };
  // Demonyms accept more spellings than exonyms do: "U.S.A.", "Nippon", "Deutschland" and
  // "Mainland China" all find a demonym, although their exonym lookups above are empty.
  // "Allemagne" finds none.
  for (const auto& c : cases) EXPECT_EQ(country_demonyms(c.text), c.expected) << c.text;
}

TEST(CountryVocabularyTest, CodeNames) {
  struct Case {
    std::string_view text;
    std::optional<std::string_view> expected;
  } cases[] = {
      {"GBR", "United Kingdom"},  {"GB", "United Kingdom"}, {"UK", "United Kingdom"},
      {"U.K.", "United Kingdom"}, {"CAN", "Canada"},        {"aus", "Australia"},
      {"ger", "Germany"},         {"DEU", "Germany"},       {"ge", std::nullopt},
      {"U.S.", std::nullopt},     {"Korea", std::nullopt},  {"usa", "United States"},
      {"u", std::nullopt},        {"", std::nullopt},       {"deux", std::nullopt},
  };
  // Each case is folded before the call, so `country_code_name` expects folded input. Three-letter
  // and two-letter codes both map, as do "UK" and "U.K.", but "U.S.", "ge" and "deux" do not.
  for (const auto& c : cases)
    EXPECT_EQ(country_code_name(core::fold(c.text)), c.expected) << c.text;
}

}  // namespace
}  // namespace korrimel::catalog
