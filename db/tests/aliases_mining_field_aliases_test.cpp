/*
 * Checks how aliases are written into a FieldProfile's value_aliases. add_field_alias and
 * record_catalog_alias attach an alias to the sampled value whose fold matches, merge_field_alias
 * merges into one existing entry, and FieldAliasWriter offers both paths over one profile.
 * ReferenceAdder restates both adders as plain scans of value_counts and value_aliases, and two
 * tests drive it beside the writer and require identical results.
 */
#include "aliases/mining/field_aliases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/field_names.h"

namespace korrimel::catalog {
namespace {

using Year = std::optional<std::int32_t>;

// A profile holding only the given sampled values; type and eligibility are left at their
// defaults.
FieldProfile field_with(std::vector<ValueCount> values) {
  FieldProfile field;
  field.table = "t";
  field.name = "name";
  field.value_counts = std::move(values);
  return field;
}

FieldProfile sample_field() {
  // "Acme Corp" and "ACME CORP" fold alike, so the first spelling names their entry. "--" and ""
  // fold to nothing, and Globex is sampled with count 0.
  return field_with({{"Acme Corp", 5}, {"ACME CORP", 2}, {"Globex", 0}, {"--", 1}, {"", 2}});
}

TEST(FieldAliasesTest, AddFieldAliasKeepsOnlyUsableAliasesOfSampledValues) {
  struct Case {
    const char* value;
    const char* alias;
    std::optional<FieldValueAliases> stored;  // none: dropped
  };
  // "acme corp." reaches the entry named by the sample "Acme Corp", and the stored alias is
  // trimmed to "Acme".
  const std::vector<Case> cases = {
      {"acme corp.", "  Acme  ", FieldValueAliases{"Acme Corp", {{"Acme", "p", 1, {}, {}}}}},
      {"Initech", "Initrode", std::nullopt},  // not sampled
      {"Globex", " \t ", std::nullopt},
      {"Globex", "GLOBEX!", std::nullopt},  // folds like its value
      {"Globex", "G.", std::nullopt},       // one folded character
      {"Globex", "G1", FieldValueAliases{"Globex", {{"G1", "p", 1, {}, {}}}}},
      // A value folding to nothing matches the first sampled value folding to nothing.
      {"!!", "Dash", FieldValueAliases{"--", {{"Dash", "p", 1, {}, {}}}}},
  };
  for (const Case& c : cases) {
    FieldProfile field = sample_field();
    add_field_alias(field, c.value, c.alias, "p", 1, std::nullopt, std::nullopt);
    if (!c.stored) {
      EXPECT_TRUE(field.value_aliases.empty()) << c.value << " / " << c.alias;
      continue;
    }
    ASSERT_EQ(field.value_aliases.size(), 1u) << c.value << " / " << c.alias;
    EXPECT_EQ(field.value_aliases[0], *c.stored);
  }
}

// Unlike add_field_alias in the "!!" case, record_catalog_alias drops values that fold to nothing,
// so neither "--" nor "" gains an entry.
TEST(FieldAliasesTest, RecordCatalogAliasNeverServesValuesFoldingToNothing) {
  FieldProfile field = sample_field();
  const SampledValueIndex sampled = index_sampled_values(field.value_counts);
  ValueAliasIndex entries = index_value_aliases(field.value_aliases);
  record_catalog_alias(field, sampled, entries, "--", "Dash", "embedded_alias", 1);
  record_catalog_alias(field, sampled, entries, "", "Blank", "embedded_alias", 1);
  EXPECT_TRUE(field.value_aliases.empty());

  // A count of 0 is stored as given rather than raised to 1.
  record_catalog_alias(field, sampled, entries, "ACME corp", "Acme", "embedded_alias", 0);
  record_catalog_alias(field, sampled, entries, "Acme Corp", "AC", "embedded_alias", 2);
  ASSERT_EQ(field.value_aliases.size(), 1u);
  EXPECT_EQ(field.value_aliases[0].value, "Acme Corp");
  const std::vector<FieldAlias> expected = {{"Acme", "embedded_alias", 0, {}, {}},
                                            {"AC", "embedded_alias", 2, {}, {}}};
  EXPECT_EQ(field.value_aliases[0].aliases, expected);
  // The caller's index is updated with the new entry's position, which later calls need in order
  // to merge into that entry rather than add a second one.
  EXPECT_EQ(entries.at("acme corp"), 0u);
}

// Aliases merge when their fold, source and both years all match. Otherwise they become separate
// records in the order they first arrive.
TEST(FieldAliasesTest, RepeatsMergeByFoldSourceAndYears) {
  FieldProfile field = sample_field();
  const auto add = [&](const char* alias, const char* source, std::uint64_t count, Year from,
                       Year to) {
    add_field_alias(field, "Globex", alias, source, count, from, to);
  };
  add("Globex Corporation", "partner", 2, {}, {});
  // This call merges into the first record. The saturating add later leaves that record at
  // UINT64_MAX instead of wrapping past it.
  add("GLOBEX  corporation.", "partner", 3, {}, {});  // merges, keeps the first spelling
  add("Globex Corporation", "metadata", 1, {}, {});
  add("Globex Corporation", "metadata", 1, 2001, {});
  add("Globex Corporation", "metadata", 1, 2001, 2005);
  // Repeats the 2001–2005 record exactly, so it merges and its count becomes 2.
  add("Globex Corporation", "metadata", 1, 2001, 2005);
  add("Globex Corporation", "metadata", 1, {}, 2005);
  add("Globex Corporation", "partner", UINT64_MAX, {}, {});  // saturates

  ASSERT_EQ(field.value_aliases.size(), 1u);
  const std::vector<FieldAlias> expected = {
      {"Globex Corporation", "partner", UINT64_MAX, {}, {}},
      {"Globex Corporation", "metadata", 1, {}, {}},
      {"Globex Corporation", "metadata", 1, 2001, {}},
      {"Globex Corporation", "metadata", 2, 2001, 2005},
      {"Globex Corporation", "metadata", 1, {}, 2005},
  };
  EXPECT_EQ(field.value_aliases[0].aliases, expected);

  // (UINT64_MAX - 1) + 5 would overflow, so the count stops at UINT64_MAX. "y-z" folds like "Y Z",
  // and the first spelling stays.
  FieldValueAliases entry{"x", {{"Y Z", "k", UINT64_MAX - 1, {}, {}}}};
  merge_field_alias(entry, "y-z", "k", 5, std::nullopt, std::nullopt);
  ASSERT_EQ(entry.aliases.size(), 1u);
  EXPECT_EQ(entry.aliases[0].count, UINT64_MAX);
  EXPECT_EQ(entry.aliases[0].alias, "Y Z");
}

TEST(FieldAliasesTest, EntriesStandInTheOrderTheirValuesFirstGotAnAlias) {
  FieldProfile field = sample_field();
  add_field_alias(field, "Globex", "Globex Inc", "p", 1, std::nullopt, std::nullopt);
  const SampledValueIndex sampled = index_sampled_values(field.value_counts);
  ValueAliasIndex entries = index_value_aliases(field.value_aliases);
  // The index was built after the Globex entry existed, so "globex" below merges into entry 0, and
  // "acme corp" opens entry 1.
  record_catalog_alias(field, sampled, entries, "acme corp", "Acme", "k", 1);
  record_catalog_alias(field, sampled, entries, "globex", "GX Group", "k", 1);
  // add_field_alias finds the entry record_catalog_alias created, so Acme keeps one entry with two
  // aliases.
  add_field_alias(field, "ACME CORP", "Acme Co", "p", 1, std::nullopt, std::nullopt);

  ASSERT_EQ(field.value_aliases.size(), 2u);
  EXPECT_EQ(field.value_aliases[0].value, "Globex");
  EXPECT_EQ(field.value_aliases[0].aliases.size(), 2u);
  EXPECT_EQ(field.value_aliases[1].value, "Acme Corp");
  EXPECT_EQ(field.value_aliases[1].aliases.size(), 2u);
}

// The step-by-step form of the two adders: scans of value_counts and value_aliases.
struct ReferenceAdder {
  FieldProfile& field;

  // by_kind true mirrors record: it rejects values that fold to nothing and matches entries by
  // fold. false mirrors add: it matches entries by the exact sampled spelling. Every alias is
  // counted 1 because the tests always pass 1.
  void add(std::string_view value, std::string_view alias, std::string_view source, Year from,
           Year to, bool by_kind) {
    const std::string folded_value = core::fold(value);
    if (by_kind && folded_value.empty()) return;
    const ValueCount* sampled = nullptr;
    // Takes the first sampled value with the same fold, as index_sampled_values does. On the add
    // path, a value folding to nothing can therefore match a sampled value that also folds to
    // nothing.
    for (const ValueCount& v : field.value_counts) {
      if (core::fold(v.value) == folded_value) {
        sampled = &v;
        break;
      }
    }
    if (sampled == nullptr) return;
    const std::string_view trimmed = core::trim_white_space(alias);
    // An alias that is blank after trimming, or that folds like its value, is dropped before the
    // length check.
    if (trimmed.empty() || core::fold(trimmed) == folded_value) return;
    if (!has_min_normalized_chars(trimmed)) return;
    for (FieldValueAliases& entry : field.value_aliases) {
      const bool same =
          by_kind ? core::fold(entry.value) == folded_value : entry.value == sampled->value;
      if (same) {
        merge_field_alias(entry, trimmed, source, 1, from, to);
        return;
      }
    }
    // New entries are named by the sampled spelling and appended, so entries keep the order in
    // which their values first got an alias.
    field.value_aliases.push_back(
        {sampled->value, {{std::string(trimmed), std::string(source), 1, from, to}}});
  }
};

TEST(FieldAliasesTest, WriterMatchesTheStepByStepAdders) {
  // "béta co" and ".." probe accent folding and values that fold to nothing. The empty and
  // one-letter aliases probe the rejections.
  const std::vector<std::string> values = {"Acme", "ACME", "Beta Co", "béta co", "..", "Gamma"};
  const std::vector<std::string> aliases = {"Acme",       " AC ", "Beta", "B",      "Gamma Ltd",
                                            "gamma ltd.", "x y",  "",     "Beta Co"};
  const std::vector<std::string> sources = {"p", "q"};

  FieldProfile fast = field_with(
      {{"Acme", 1}, {"Beta Co", 1}, {"...", 1}, {"Gamma", 1}, {"BETA CO", 1}, {"..", 1}});
  FieldProfile slow = fast;
  FieldAliasWriter writer(fast);
  ReferenceAdder reference{slow};
  // A fixed walk through every combination, mixing both adders and some years.
  std::size_t step = 0;
  for (const auto& value : values) {
    for (const auto& alias : aliases) {
      for (const auto& source : sources) {
        // Every third step uses the record path, which takes no years. Every fifth step gives the
        // add path a start year of 2000.
        const bool by_kind = step % 3 == 0;
        const Year from = step % 5 == 0 ? Year{2000} : std::nullopt;
        if (by_kind) {
          writer.record(value, alias, source, 1);
          reference.add(value, alias, source, std::nullopt, std::nullopt, true);
        } else {
          writer.add(value, alias, source, 1, from, std::nullopt);
          reference.add(value, alias, source, from, std::nullopt, false);
        }
        ++step;
      }
    }
  }
  EXPECT_EQ(fast.value_aliases, slow.value_aliases);
  // The comparison is only meaningful if something was written.
  EXPECT_FALSE(fast.value_aliases.empty());
}

TEST(FieldAliasesTest, WriterMatchesTheStepByStepAddersOnLongAliasLists) {
  // Many aliases of one value, repeated in other spellings, under two sources and with years, so
  // that the list outgrows a scan well before the repeats arrive.
  FieldProfile fast = field_with({{"Acme", 1}, {"Globex", 1}});
  FieldProfile slow = fast;
  FieldAliasWriter writer(fast);
  ReferenceAdder reference{slow};
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 40; ++i) {
      // Round 1 changes only the case, so its aliases fold like round 0's and must merge instead
      // of being added again.
      const std::string alias = (round == 1 ? "ALIAS " : "alias ") + std::to_string(i);
      const char* source = i % 4 == 0 ? "q" : "p";
      // Rounds 0 and 2 use 2000 and round 1 uses 2001, so aliases carrying a year split into two
      // records. That is why the list ends up longer than 40.
      const Year from = i % 3 == 0 ? Year{2000 + round % 2} : std::nullopt;
      if (i % 5 == 0) {
        writer.record("acme", alias, source, 1);
        reference.add("acme", alias, source, std::nullopt, std::nullopt, true);
      } else {
        writer.add("ACME", alias, source, 1, from, std::nullopt);
        reference.add("ACME", alias, source, from, std::nullopt, false);
      }
    }
  }
  EXPECT_EQ(fast.value_aliases, slow.value_aliases);
  ASSERT_EQ(fast.value_aliases.size(), 1u);
  EXPECT_GT(fast.value_aliases[0].aliases.size(), 40u);
}

}  // namespace
}  // namespace korrimel::catalog
