#include "index/term_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pipeline/compact.h"
#include "pipeline_answers.h"
#include "snapshot/pipeline_body.h"

namespace korrimel::core {
namespace {

using Texts = std::vector<std::string>;

TEST(TermTexts, AWriteToASharedListLeavesTheOtherHoldersAlone) {
  TermTexts first(Texts{"alpha", "beta"});
  TermTexts second = first;
  ASSERT_TRUE(second.shares_with(first));
  second.push_back("gamma");
  EXPECT_FALSE(second.shares_with(first));
  EXPECT_EQ(first, (Texts{"alpha", "beta"}));
  EXPECT_EQ(second, (Texts{"alpha", "beta", "gamma"}));

  TermTexts third(Texts{"alpha", "beta"});
  third.share_if_equal(first);
  EXPECT_TRUE(third.shares_with(first));
  third.push_back("omega");
  EXPECT_EQ(first, (Texts{"alpha", "beta"}));
  EXPECT_EQ(third, (Texts{"alpha", "beta", "omega"}));
  second.share_if_equal(first);  // different texts: each keeps its own
  EXPECT_FALSE(second.shares_with(first));
  EXPECT_FALSE(TermTexts().shares_with(TermTexts()));
}

PipelineState decoded(const PipelineState& pipeline) {
  ByteWriter writer(pipeline_body_encoded_size(pipeline));
  encode_pipeline_body(pipeline, writer);
  const std::string bytes = writer.take();
  ByteReader reader(bytes);
  auto read = decode_pipeline_body(reader);
  EXPECT_TRUE(read.has_value());
  return read ? std::move(*read) : PipelineState{};
}

void expect_one_list_per_text_set(const CompositeIndex& x) {
  EXPECT_TRUE(x.trigram.terms.shares_with(x.bk_tree.terms));
  EXPECT_TRUE(x.aliases.bk_tree.terms.shares_with(x.aliases.terms));
  EXPECT_TRUE(x.phonetic.terms.shares_with(x.trigram.terms));
  EXPECT_TRUE(x.initialism.terms.shares_with(x.trigram.terms));
  EXPECT_TRUE(x.aliases.trigram.terms.shares_with(x.aliases.terms));
  EXPECT_TRUE(x.aliases.initialism.terms.shares_with(x.aliases.terms));
}

// Built and read pipelines hold one list of values and one of aliases; a read pipeline whose
// lists differ (only a damaged or hand-made snapshot has them) keeps each, so the bytes it writes
// back and its answers are those of the lists it read.
TEST(TermTexts, PipelinesHoldOneListOfEachTextSet) {
  const PipelineState built = testing::sample_pipeline();
  ASSERT_FALSE(built.index.aliases.terms.empty());
  expect_one_list_per_text_set(built.index);
  const PipelineState read = decoded(built);
  expect_one_list_per_text_set(read.index);
  testing::expect_same_answers(built, read, testing::sample_queries());
}

// A list that differs from the one it would share anywhere (first text, last text, one more, one
// fewer) is read as it was written and keeps its own texts; the others still share.
TEST(TermTexts, ListsThatDifferAreReadAsWritten) {
  const PipelineState built = testing::sample_pipeline();
  std::vector<std::string> values;
  for (const std::string_view text : built.index.trigram.terms) values.emplace_back(text);
  struct Case {
    const char* name;
    void (*edit)(std::vector<std::string>&);
  };
  const Case cases[] = {
      {"first text", [](std::vector<std::string>& texts) { texts.front() = "changed"; }},
      {"last text", [](std::vector<std::string>& texts) { texts.back() += "!"; }},
      {"one more", [](std::vector<std::string>& texts) { texts.push_back("extra"); }},
      {"one fewer", [](std::vector<std::string>& texts) { texts.pop_back(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PipelineState edited = decoded(built);
    std::vector<std::string> expected = values;
    c.edit(expected);
    edited.index.phonetic.terms = TermTexts(expected);
    const PipelineState read = decoded(edited);
    EXPECT_EQ(read.index.phonetic.terms, expected);
    EXPECT_FALSE(read.index.phonetic.terms.shares_with(read.index.trigram.terms));
    EXPECT_EQ(read.index.trigram.terms, values);
    EXPECT_TRUE(read.index.initialism.terms.shares_with(read.index.trigram.terms));
    EXPECT_TRUE(read.index.trigram.terms.shares_with(read.index.bk_tree.terms));
  }
  // The trigram list follows the tree's: one that differs from it is kept as read, and the lists
  // after it share the trigram one.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("trigram, ") + c.name);
    PipelineState edited = decoded(built);
    std::vector<std::string> expected = values;
    c.edit(expected);
    edited.index.trigram.terms = TermTexts(expected);
    const std::string bytes = [&] {
      ByteWriter writer(pipeline_body_encoded_size(edited));
      encode_pipeline_body(edited, writer);
      return writer.take();
    }();
    ByteReader reader(bytes);
    auto read = decode_pipeline_body(reader);
    // A list shorter than its postings name is a damaged index, which the reader refuses.
    const bool fewer = std::string_view(c.name) == "one fewer";
    ASSERT_EQ(read.has_value(), !fewer);
    if (fewer) continue;
    EXPECT_EQ(read->index.trigram.terms, expected);
    EXPECT_EQ(read->index.bk_tree.terms, values);
    EXPECT_FALSE(read->index.trigram.terms.shares_with(read->index.bk_tree.terms));
  }
}

}  // namespace
}  // namespace korrimel::core
