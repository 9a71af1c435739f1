#include "index/values_map.h"

#include "index/values_map_builder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace korrimel::core {
namespace {

using Texts = std::vector<std::string>;

// The map's content as a model of it: folded values in filing order with their lists.
using Model = std::vector<std::pair<std::string, Texts>>;

Model content(const ValuesMap& map) {
  Model model;
  for (const ValuesMap::Entry entry : map) {
    model.emplace_back(std::string(entry.folded),
                       Texts(entry.canonicals.begin(), entry.canonicals.end()));
  }
  return model;
}

Texts* listed(Model& model, const std::string& folded) {
  for (auto& [key, texts] : model) {
    if (key == folded) return &texts;
  }
  return nullptr;
}

// Adds and assigns over earlier lists in random order, against a model: each list keeps its texts
// in the order they came, an assign drops only its own folded value's texts (others filed between
// stay), and every folded value keeps the place it was first filed at. Some rounds first file
// whole lists, each folded value once, as a snapshot reader does, so that packing finds the texts
// entry after entry before and after the first add.
TEST(ValuesMap, FillsAndPacksAsAListPerFoldedValue) {
  std::mt19937 rng(37);
  for (int round = 0; round < 20; ++round) {
    ValuesMapBuilder builder;
    Model model;
    const int whole_lists = round % 2 == 0 ? int(rng() % 30) : 0;
    for (int step = 0; step < whole_lists; ++step) {
      const std::string folded = "whole " + std::to_string(step);
      const Texts given(rng() % 3, "Whole " + std::to_string(step));
      builder.assign(folded, given);
      model.emplace_back(folded, given);
    }
    for (int step = 0; step < 300; ++step) {
      // Keys sharing prefixes, and the empty key, so that probes pass over similar keys.
      const std::string folded = std::string(rng() % 3, 'k') + std::to_string(rng() % 40);
      const std::string text = "Text " + std::to_string(step);
      Texts* texts = listed(model, folded);
      if (texts == nullptr) texts = &model.emplace_back(folded, Texts{}).second;
      if (rng() % 5 == 0) {
        const Texts given(rng() % 3, text);
        builder.assign(folded, given);
        *texts = given;
      } else {
        builder.add(folded, text);
        texts->push_back(text);
      }
    }
    const ValuesMap map = std::move(builder).pack();
    ASSERT_EQ(content(map), model) << round;
    for (const auto& [folded, texts] : model) {
      const std::optional<CanonicalTexts> found = map.find(folded);
      ASSERT_TRUE(found.has_value()) << folded;
      EXPECT_EQ(*found, texts);
      EXPECT_EQ(map.entry(map.number_of(folded)).folded, folded);
    }
    EXPECT_FALSE(map.find("absent").has_value());
    EXPECT_EQ(map.number_of("absent"), map.size());
  }
}

// Shared keys name the list's texts by id; a folded value the list lacks keeps its own text. The
// content and the lookups stay as they were, also once the list's holder edits its copy, and the
// map then holds none of the shared keys' bytes.
TEST(ValuesMap, SharedKeysAnswerAsOwnKeysDid) {
  ValuesMap map{{"acme corp", {"ACME Corp", "Acme Corp"}},
                {"only in the snapshot map", {"Only"}},
                {"beta industries", {"Beta Industries"}},
                {"empty list", {}}};
  const Model before = content(map);
  const auto bytes = [](std::uint64_t request) { return request; };
  const std::uint64_t own_bytes = map.heap_bytes(bytes);
  TermTexts terms(Texts{"beta industries", "acme corp", "empty list", "acme corp", "other"});
  map.share_keys(terms);
  EXPECT_TRUE(map.key_texts().shares_with(terms));
  EXPECT_EQ(content(map), before);
  EXPECT_LT(map.heap_bytes(bytes), own_bytes);

  terms.push_back("changed");  // the holder's copy; the map keeps the list it shared
  EXPECT_EQ(content(map), before);
  EXPECT_EQ(*map.find("acme corp"), (Texts{"ACME Corp", "Acme Corp"}));
  EXPECT_FALSE(map.find("changed").has_value());

  // Shared again with another list and copied, it answers alike.
  map.share_keys(TermTexts(Texts{"only in the snapshot map"}));
  EXPECT_EQ(content(map), before);
  const ValuesMap copy = map;
  EXPECT_EQ(content(copy), before);
  EXPECT_EQ(*copy.find("acme corp"), (Texts{"ACME Corp", "Acme Corp"}));
  EXPECT_EQ(*copy.find("only in the snapshot map"), Texts{"Only"});
  EXPECT_TRUE(copy.find("empty list")->empty());
}

}  // namespace
}  // namespace korrimel::core
