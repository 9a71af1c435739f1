/*
 * Checks the alias evidence map. record_alias_candidate inserts or merges records keyed by folded
 * value, folded alias, source and years. record_alias_candidate_once adds a key only if it is
 * absent. alias_evidence_list moves the map into a sorted list. index_sampled_values,
 * index_value_aliases and FoldedValueCursor walk sampled values by their fold. A map is filled
 * first and then moved into alias_evidence_list, so each test builds, drains and compares.
 */
#include "aliases/mining/alias_evidence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korrimel::catalog {
namespace {

using core::AliasEvidence;

// Records every pair under source embedded_alias with count 1 and no years, so each case differs
// only in its texts.
std::vector<AliasEvidence> record_all(
    const std::vector<std::pair<std::string, std::string>>& value_alias_pairs) {
  AliasEvidenceMap map;
  for (const auto& [value, alias] : value_alias_pairs) {
    record_alias_candidate(map, value, alias, "embedded_alias", 1, std::nullopt, std::nullopt);
  }
  return alias_evidence_list(std::move(map));
}

TEST(AliasEvidenceTest, KeepsOnlyAliasesThatSayMoreThanTheirValue) {
  struct Case {
    const char* value;
    const char* alias;
    std::optional<std::string> stored;  // none: dropped
  };
  // An alias is kept only if it still differs from its value after folding and keeps more than one
  // folded character. "QUEBEC" folds like "Québec" and is dropped, while "Zueri" differs from
  // "Zürich" after folding and is kept. Kept aliases are stored trimmed.
  const std::vector<Case> cases = {
      {"Acme Corp", "  ACME  ", "ACME"},
      {"Acme Corp", "acme  CORP.", std::nullopt},  // same fold as the value
      {"Québec", "QUEBEC", std::nullopt},
      {"Acme Corp", "A.", std::nullopt},  // one folded character
      {"Acme Corp", "(x)", std::nullopt},
      {"Acme Corp", "a1", "a1"},
      {"Acme Corp", " -- ", std::nullopt},  // folds to nothing
      {"Acme Corp", "", std::nullopt},
      {"...", "Acme", std::nullopt},  // the value folds to nothing
      {"Zürich", "Zueri", "Zueri"},
  };
  for (const Case& c : cases) {
    const auto list = record_all({{c.value, c.alias}});
    if (!c.stored) {
      EXPECT_TRUE(list.empty()) << c.value << " / " << c.alias;
      continue;
    }
    // ASSERT stops the case before list[0] is read from a list of the wrong size.
    ASSERT_EQ(list.size(), 1u) << c.value << " / " << c.alias;
    EXPECT_EQ(list[0].alias, *c.stored);
    EXPECT_EQ(list[0].value, c.value);
  }
}

TEST(AliasEvidenceTest, MergesByKeyAndKeepsTheFirstTexts) {
  AliasEvidenceMap map;
  // The next call folds like this one in both value and alias, so the two merge into one record
  // with count 2 + 3 = 5, keeping the first spellings "Acme Corp" and "ACME".
  record_alias_candidate(map, "Acme Corp", "ACME", "embedded_alias", 2, std::nullopt, std::nullopt);
  record_alias_candidate(map, "ACME CORP", "acme", "embedded_alias", 3, std::nullopt, std::nullopt);
  // The same texts under a new source, then with a start year, then with an end year, each form a
  // separate key.
  record_alias_candidate(map, "Acme Corp", "Acme", "metadata", 1, std::nullopt, std::nullopt);
  record_alias_candidate(map, "Acme Corp", "Acme", "metadata", 1, 2001, std::nullopt);
  // Merges into the 2001 record: 1 + (UINT64_MAX - 1) reaches exactly UINT64_MAX.
  record_alias_candidate(map, "Acme Corp", "Acme", "metadata", UINT64_MAX - 1, 2001, std::nullopt);
  record_alias_candidate(map, "Acme Corp", "Acme", "metadata", 1, std::nullopt, 1999);

  const auto list = alias_evidence_list(std::move(map));
  // Records with the same fold are ordered by source, so embedded_alias comes before metadata.
  // Within a source, a missing year sorts before a present one, and the start year is compared
  // before the end year.
  const std::vector<AliasEvidence> expected = {
      {"Acme Corp", "ACME", "embedded_alias", 5, std::nullopt, std::nullopt},
      {"Acme Corp", "Acme", "metadata", 1, std::nullopt, std::nullopt},
      {"Acme Corp", "Acme", "metadata", 1, std::nullopt, 1999},
      {"Acme Corp", "Acme", "metadata", UINT64_MAX, 2001, std::nullopt},
  };
  EXPECT_EQ(list, expected);
}

TEST(AliasEvidenceTest, RecordingOnceLeavesARecordedKeyAsItStands) {
  AliasEvidenceMap map;
  record_alias_candidate(map, "Acme Corp", "Acme", "generated_article_alias", 7, std::nullopt,
                         std::nullopt);
  // The lowercase argument is passed as the value's fold, and the next one is the spelling stored
  // in a new record. "ACME" folds like the alias already recorded, so the count stays 7.
  record_alias_candidate_once(map, "acme corp", "ACME CORP", "ACME", "generated_article_alias", 1);
  record_alias_candidate_once(map, "acme corp", "ACME CORP", "AC", "generated_article_alias", 2);
  // Recording the same key a second time adds nothing, so AC keeps 2 rather than 4.
  record_alias_candidate_once(map, "acme corp", "ACME CORP", "AC", "generated_article_alias", 2);
  // "Acme Corp." folds like its value and is dropped, as with record_alias_candidate.
  record_alias_candidate_once(map, "acme corp", "ACME CORP", "Acme Corp.", "k", 1);
  const std::vector<AliasEvidence> expected = {
      {"ACME CORP", "AC", "generated_article_alias", 2, std::nullopt, std::nullopt},
      {"Acme Corp", "Acme", "generated_article_alias", 7, std::nullopt, std::nullopt},
  };
  EXPECT_EQ(alias_evidence_list(std::move(map)), expected);
}

TEST(AliasEvidenceTest, ListIsOrderedByFoldedValueThenAliasThenSourceThenYears) {
  AliasEvidenceMap map;
  record_alias_candidate(map, "beta", "zz top", "k", 1, std::nullopt, std::nullopt);
  // Negative years sort numerically, so -10 comes before -5.
  record_alias_candidate(map, "Alpha Beta", "yy", "k", 1, -5, std::nullopt);
  record_alias_candidate(map, "Alpha Beta", "yy", "k", 1, -10, std::nullopt);
  record_alias_candidate(map, "alpha", "Bb", "k", 1, std::nullopt, std::nullopt);
  record_alias_candidate(map, "Alpha Beta", "xx", "b", 1, std::nullopt, std::nullopt);
  record_alias_candidate(map, "Alpha Beta", "xx", "a", 1, std::nullopt, std::nullopt);

  std::vector<std::string> order;
  for (const AliasEvidence& e : alias_evidence_list(std::move(map))) {
    order.push_back(e.value + "|" + e.alias + "|" + e.source_field + "|" +
                    (e.valid_from_year ? std::to_string(*e.valid_from_year) : "-"));
  }
  const std::vector<std::string> expected = {
      "alpha|Bb|k|-",        "Alpha Beta|xx|a|-",  "Alpha Beta|xx|b|-",
      "Alpha Beta|yy|k|-10", "Alpha Beta|yy|k|-5", "beta|zz top|k|-",
  };
  EXPECT_EQ(order, expected);
}

TEST(AliasEvidenceTest, IndexesMapEachFoldToItsFirstHolder) {
  // "?!" and "" fold to nothing and have no index entry. "ACME" and "beta co." fold like earlier
  // values and map to those earlier spellings.
  const std::vector<ValueCount> values = {{"Acme", 1},    {"ACME", 9}, {"?!", 4},
                                          {"Beta Co", 2}, {"", 3},     {"beta co.", 1}};
  const SampledValueIndex sampled = index_sampled_values(values);
  const SampledValueIndex expected_sampled = {{"acme", "Acme"}, {"beta co", "Beta Co"}};
  EXPECT_EQ(sampled, expected_sampled);

  const std::vector<FieldValueAliases> entries = {
      {"--", {}}, {"beta co", {}}, {"Acme", {}}, {"Beta Co", {}}};
  // Maps each fold to the position of its first entry. "--" at position 0 has no fold, and "Beta
  // Co" at 3 loses to "beta co" at 1.
  const ValueAliasIndex positions = index_value_aliases(entries);
  const ValueAliasIndex expected_positions = {{"acme", 2}, {"beta co", 1}};
  EXPECT_EQ(positions, expected_positions);
}

TEST(AliasEvidenceTest, CursorSkipsValuesThatFoldToNothing) {
  // "--" and " " fold to nothing and are skipped. "b" has count 0 and is still returned, so only
  // the fold decides what the cursor skips.
  const std::vector<ValueCount> values = {{"--", 1}, {"Éte", 2}, {" ", 3}, {"b", 0}};
  FoldedValueCursor cursor(values);
  auto first = cursor.next_folded_value();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->folded, "ete");
  EXPECT_EQ(first->value, "Éte");
  EXPECT_EQ(first->count, 2u);
  auto second = cursor.next_folded_value();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->value, "b");
  EXPECT_FALSE(cursor.next_folded_value());
  // Once exhausted, the cursor keeps returning nothing rather than starting over.
  EXPECT_FALSE(cursor.next_folded_value());

  const std::vector<ValueCount> blanks = {{"", 1}, {"...", 2}};
  FoldedValueCursor empty_cursor(blanks);
  EXPECT_FALSE(empty_cursor.next_folded_value());
}

}  // namespace
}  // namespace korrimel::catalog
