// Reading a context dict: key synonyms, the first present key deciding, trimming, and the path
// read only when the table or field is missing.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "korrimel/catalog/resolve/context_dict.h"

namespace korrimel::catalog {
namespace {

constexpr auto NONE = std::nullopt;

// A dict: key to text, nullopt standing for a null value.
using Dict = std::map<std::string, std::optional<std::string>, std::less<>>;

// Result of one read: the filled item, every key the reader asked for in order, and whether the
// read succeeded.
struct Read {
  ContextItem item;
  std::vector<std::string> keys_asked;
  bool ok = false;
};

// The lambda answers each key from dict. Asking failing_key returns nullopt, which the reader
// takes as a failure. An absent key gives a default entry, a null value gives a Null entry, and
// anything else gives its text untrimmed.
Read read(const Dict& dict, std::string_view failing_key = {}) {
  Read out;
  out.ok = read_context_dict(
      [&](std::string_view key, ContextDictPart) -> std::optional<ContextDictEntry> {
        out.keys_asked.emplace_back(key);
        if (key == failing_key) return std::nullopt;
        const auto found = dict.find(key);
        if (found == dict.end()) return ContextDictEntry{};
        if (!found->second) return ContextDictEntry{ContextDictEntry::Kind::Null, {}};
        return ContextDictEntry{ContextDictEntry::Kind::Text, *found->second};
      },
      out.item);
  return out;
}

// Trace of the last two cases: a null "table" and a blank "column" decide, so table_name and
// column_name are never used, and the path is read and trimmed. In the last case, path "" is
// blank, and a null "value" keeps "name" from being read.
TEST(ContextDict, TheFirstPresentSynonymDecidesAndTextsAreTrimmed) {
  struct Case {
    Dict dict;
    std::optional<std::string> table, field, path, value, semantic_type;
  };
  const Case cases[] = {
      {{{"table", " firms "}, {"field", "name"}, {"value", "\tAcme\n"}, {"semantic_type", "code"}},
       "firms",
       "name",
       NONE,
       "Acme",
       "code"},
      {{{"table_name", "firms"}, {"column_name", "city"}, {"name", "Lyon"}},
       "firms",
       "city",
       NONE,
       "Lyon",
       NONE},
      {{{"table", "firms"}, {"field", "name"}, {"path", "other.x"}},
       "firms",
       "name",
       NONE,
       NONE,
       NONE},
      // A null or blank first key decides: its synonyms are not read.
      {{{"table", NONE},
        {"table_name", "firms"},
        {"column", "  "},
        {"column_name", "city"},
        {"path", " firms.city "}},
       NONE,
       NONE,
       "firms.city",
       NONE,
       NONE},
      {{{"field", "city"}, {"path", ""}, {"value", NONE}, {"name", "Lyon"}},
       NONE,
       "city",
       NONE,
       NONE,
       NONE},
  };
  for (const Case& c : cases) {
    const Read r = read(c.dict);
    ASSERT_TRUE(r.ok);
    // Prints the number of keys asked beside any failure.
    SCOPED_TRACE(r.keys_asked.size());
    EXPECT_EQ(r.item.table, c.table);
    EXPECT_EQ(r.item.field, c.field);
    EXPECT_EQ(r.item.path, c.path);
    EXPECT_EQ(r.item.value, c.value);
    EXPECT_EQ(r.item.semantic_type, c.semantic_type);
  }
}

TEST(ContextDict, KeysAreReadInOrderUntilOneDecidesAndAFailureStops) {
  const Dict dict = {{"table", "firms"}, {"column", "city"}, {"name", "Lyon"}};
  // Found keys skip their synonyms: "table" skips "table_name" and "column" skips "column_name".
  // With table and field both set, "path" is never asked.
  EXPECT_EQ(read(dict).keys_asked, (std::vector<std::string>{"table", "field", "column", "value",
                                                             "name", "semantic_type"}));
  // An empty dict asks all nine keys, every synonym in turn.
  EXPECT_EQ(read({}).keys_asked,
            (std::vector<std::string>{"table", "table_name", "field", "column", "column_name",
                                      "path", "value", "name", "semantic_type"}));
  const Read failed = read(dict, "column");
  EXPECT_FALSE(failed.ok);
  // The failing lookup at "column" ends the read, so "column_name" and every later key is never
  // asked.
  EXPECT_EQ(failed.keys_asked, (std::vector<std::string>{"table", "field", "column"}));
  EXPECT_EQ(context_dict_part_name(ContextDictPart::SemanticType), "semantic_type");
}

}  // namespace
}  // namespace korrimel::catalog
