#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korrimel/core/scoring/abstention.h"

namespace korrimel::core {
namespace {

// The prepared gate must answer exactly as passes_abstention over queries and texts with and
// without numbers, qualifier numbers, codes, initialisms, filler and weak words.
TEST(AbstentionGate, AgreesWithPassesAbstention) {
  const std::vector<std::string> texts = {
      "acme widgets 2024", "acme widgets 2023", "acme widget", "phase ii", "phase 2",
      "phase 3 tower", "unit 5", "unit five", "ab12cd", "ab12ce", "big red box 5 kg",
      "big red box 6 kg", "ibm", "i b m", "international business machines", "gvf",
      "green valley farms", "the company", "xxxx", "zelpavin ltd", "zelpavinn ltd",
      "zelpa ltd", "kalomervin", "kalomer", "new york", "york new", "a", "ltd", "",
      "mürren bahn", "murren bahn", "route 66", "route 066 diner"};
  std::vector<AbstentionParams> settings(5);
  settings[1].enabled = false;
  settings[2].reject_numeric_mismatch = false;
  settings[3].require_meaningful_token_evidence = false;
  settings[4].min_fuzzy_token_similarity = 0.5;
  for (const AbstentionParams& params : settings) {
    for (const std::string& query : texts) {
      const AbstentionGate gate(query, params);
      for (const std::string& text : texts) {
        const FeatureVector features = similarity_features(query, text);
        for (bool alias : {false, true}) {
          EXPECT_EQ(gate.passes(text, features, alias),
                    passes_abstention(query, text, features, alias, params))
              << "'" << query << "' / '" << text << "' alias " << alias;
        }
      }
    }
  }
}

}  // namespace
}  // namespace korrimel::core
