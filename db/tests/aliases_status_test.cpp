/*
 * Tests the status synonym table, the check that a text looks like a status word, the per-value
 * lookup, and generate_status_aliases. The generator offers the other words of a value's group.
 * Values that fold alike share synonyms, and the first text is reported. Synonyms that are
 * themselves sampled or offered by two values are expected to be dropped.
 */
#include "aliases/generators/status_synonyms.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "aliases_test_support.h"

namespace korrimel::catalog {
namespace {

TEST(StatusSynonymsTest, TableShape) {
  std::size_t words = 0;
  std::set<std::string_view> distinct;
  for (auto group : STATUS_SYNONYM_GROUPS) {
    words += group.size();
    distinct.insert(group.begin(), group.end());
  }
  EXPECT_EQ(STATUS_SYNONYM_GROUPS.size(), 14u);
  EXPECT_EQ(words, 48u);
  // Equal word and distinct counts mean each status word sits in exactly one group, so a lookup
  // finds at most one group.
  EXPECT_EQ(distinct.size(), 48u);
}

TEST(StatusSynonymsTest, StatusWordShape) {
  struct Case {
    const char* text;
    bool status;
  } cases[] = {
      {"done", true},    {"in progress", true}, {"a b cd", true},
      {"new", false},    {"a b c", false},      {"in progress now x", false},
      {"phase2", false}, {"true", false},       {"déjà", false},
      {"", false},       {"ab cd", true},       {"αβγδ", false},
  };
  // The cases reject "new", digits, non-ASCII letters and "true", and accept up to three short
  // words such as "a b cd".
  for (const Case& c : cases) EXPECT_EQ(is_status_word_shape(c.text), c.status) << c.text;
}

TEST(StatusSynonymsTest, Lookup) {
  using Words = std::vector<std::string_view>;
  struct Case {
    const char* value;
    Words synonyms;
  } cases[] = {
      {"COMPLETED", {"closed", "resolved", "complete", "done", "finished"}},
      {"In-Progress", {"processing", "underway", "ongoing"}},
      {"in_progress", {"processing", "underway", "ongoing"}},
      {"Canceled", {"cancelled", "voided"}},
      {"Held", {"blocked", "stalled"}},
      {"new", {}},
      {"Open Now", {}},
      {"Stage 2", {}},
      {"Ωpen", {}},
      {"in progress now again", {}},
  };
  // Hyphens and underscores fold to spaces, so "In-Progress" matches "in progress". The value's
  // own group word is left out of its synonyms.
  for (const Case& c : cases) EXPECT_EQ(status_synonyms(c.value), c.synonyms) << c.value;
}

TEST(StatusSynonymsTest, Generator) {
  GeneratorCase cases[] = {
      {"synonyms of one value",
       {"Shipped"},
       {{"Shipped", "dispatched", 1}, {"Shipped", "sent", 1}}},
      {"two members of one group block each other and their shared synonyms",
       {"Complete", "COMPLETED"},
       {}},
      {"open and active", {"open", "Active", "draft"}, {{"draft", "unpublished", 1}}},
      {"either spelling of cancelled offers the other",
       {"Cancelled"},
       {{"Cancelled", "canceled", 1}, {"Cancelled", "voided", 1}}},
      {"both spellings sampled", {"Cancelled", "canceled"}, {}},
      {"values of one fold share synonyms",
       {"Sent", "SENT"},
       {{"Sent", "dispatched", 1}, {"Sent", "shipped", 1}}},
  };
  // In the "open and active" case, only "draft" gets an alias.
  for (const GeneratorCase& c : cases)
    EXPECT_EQ(generate_status_aliases(sampled(c.values)), c.expected) << c.name;
}

}  // namespace
}  // namespace korrimel::catalog
