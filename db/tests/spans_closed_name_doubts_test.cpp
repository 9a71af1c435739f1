#include "spans/span_doubts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "caseless_doubt_fixture.h"

namespace korrimel::catalog {
namespace {

// The made-up hits of span_hits_fixture.h and caseless_doubt_fixture.h.
using namespace testing;

TEST(SpanDoubts, AnOrdinaryWordClosingALongerNameWrittenWithCapitalsIsNotSure) {
  struct Case {
    std::string_view text;  // as written
    std::vector<CatalogCandidate> hits;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      // An ordinary word written before it with a capital marks the name, where no value names
      // that word and it is no word of the table or field.
      {"the tour of Dunnel's Famous Warden was long", {warden_rank()}, {"Warden @warden 0.750000"}},
      {"reviews of the Famous Warden",
       {of_staff("rank", SemanticType::Category, hit("Famous", "famous")), warden_rank()},
       {"Famous @famous 1", "Warden @warden 1"}},
      {"every Staff Warden post", {warden_rank()}, {"Warden @warden 1"}},
      // Nor where that word only opens the sentence, or a comma parts it from the value.
      {"Famous Warden posts are open", {warden_rank()}, {"Warden @warden 1"}},
      {"the Famous, Warden posts are open", {warden_rank()}, {"Warden @warden 1"}},
      // Nor where that word is read as a name, a person's too: the value follows the name.
      {"is Ilse Banks Warden now",
       {staff_person("Ilse Banks", "ilse banks"), warden_rank()},
       {"Ilse Banks @ilse banks 1", "Warden @warden 1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(after_caseless_doubt(c.text, c.hits), c.after) << c.text;
}

}  // namespace
}  // namespace korrimel::catalog
