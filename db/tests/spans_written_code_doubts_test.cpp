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
      {"TK-4410 is still open", hit("#4410", "4410"), "#4410 @4410 0.750000"},
      {"what came of QR-2031-0077?", hit("QR", "qr"), "QR @qr 0.750000"},
      {"room of 2031FA.GEOL12.003", hit("2031FA", "2031fa"), "2031FA @2031fa 0.750000"},
      // A value that holds the whole code, or the code written in words of its own.
      {"TK-4410 is still open", hit("TK-4410", "tk 4410"), "TK-4410 @tk 4410 1"},
      {"ticket TK 4410 is still open", hit("#4410", "4410"), "#4410 @4410 1"},
      // No code: small letters, no digit, a date, or a decimal.
      {"the Dunnel-led tours of 4410", hit("#4410", "4410"), "#4410 @4410 1"},
      {"Tk-4410 is still open", hit("#4410", "4410"), "#4410 @4410 1"},
      {"the BS-CS major", hit("B.S.", "bs", "bs"), "B.S. @bs 1"},
      {"filed 2031-04-12", hit("2031", "2031"), "2031 @2031 1"},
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
