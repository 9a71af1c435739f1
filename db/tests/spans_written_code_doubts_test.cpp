#include "spans/span_doubts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "span_hits_fixture.h"
#include "spans/numbered_names.h"
#include "spans/written_words.h"

namespace korrimel::catalog {
namespace {

// The made-up hits of span_hits_fixture.h.
using namespace testing;

TEST(SpanDoubts, APieceOfACodeTheTextWritesAsOneWordIsNotSure) {
  struct Case {
    std::string_view text;  // as written
    CatalogCandidate hit;
    std::string after;
  };
  const Case cases[] = {
      // A piece of a code of capitals and digits joined into one word names no other value.
      {"TK-5173 is still open", hit("#5173", "5173"), "#5173 @5173 0.750000"},
      {"what came of QR-2031-0077?", hit("QR", "qr"), "QR @qr 0.750000"},
      {"room of 2031FA.GEOL12.003", hit("2031FA", "2031fa"), "2031FA @2031fa 0.750000"},
      // A value that holds the whole code, or the code written in words of its own.
      {"TK-5173 is still open", hit("TK-5173", "tk 5173"), "TK-5173 @tk 5173 1"},
      {"ticket TK 5173 is still open", hit("#5173", "5173"), "#5173 @5173 1"},
      // No code: small letters, no digit, a date, or a decimal.
      {"the Dunnel-led tours of 5173", hit("#5173", "5173"), "#5173 @5173 1"},
      {"Tk-5173 is still open", hit("#5173", "5173"), "#5173 @5173 1"},
      {"the KV-DX track", hit("KV", "kv"), "KV @kv 1"},
      {"filed 2031-04-12", hit("2031", "2031"), "2031 @2031 1"},
      // The code closing the text, or a text of marks alone; a joint closing or doubled is no code.
      {"still open: TK-5173.", hit("#5173", "5173"), "#5173 @5173 0.750000"},
      {"-/-. ..", hit("#5173", "5173"), "#5173 @5173 1"},
      {"still open: TK-5173-", hit("#5173", "5173"), "#5173 @5173 1"},
      {"still open: TK--5173", hit("#5173", "5173"), "#5173 @5173 1"},
      // Like pieces joined by a slash or a hyphen are a list or a range of values, each named.
      {"both Z7/Z8 sheets are due", hit("Z7", "z7"), "Z7 @z7 1"},
      {"rooms K31-K33 are booked", hit("K33", "k33"), "K33 @k33 1"},
      {"works on 6T/7T bands", hit("7T", "7t"), "7T @7t 1"},
  };
  for (const Case& c : cases) {
    const std::string folded = core::fold(c.text);
    const std::vector<std::string_view> tokens = core::split_white_space(folded);
    std::vector<CatalogCandidate> hits{c.hit};
    const std::vector<WrittenDecimal> codes = written_codes(written_words(c.text, tokens));
    doubt_pieces_of_written_codes(hits, read_hits(hits, tokens), tokens, codes);
    EXPECT_EQ(sureness(hits), std::vector<std::string>{c.after}) << c.text;
  }
}

}  // namespace
}  // namespace korrimel::catalog
