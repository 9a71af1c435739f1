// Checks the fast string kernels against their plain references on the fuzzer's texts: the
// bit-parallel and affix-stripping string metrics (Levenshtein, bounded and cached, Damerau-
// Levenshtein, LCS, Jaro-Winkler) against dynamic programmes over decoded scalars, and the trigram
// counting kernel (trigram_matches, with and without bitmaps) against intersecting every term's
// trigram set with the query's. Any difference, bit for bit, is a crash.
//
// Input: a control byte, a repeat byte, then texts separated by line feeds. Bit 0 of the control
// byte picks the metrics (the first two texts) or the trigrams (the first text the query, the
// others terms, each inserted 1 + repeat % 48 times so posting lists grow long); bit 1 maps every
// byte to a small alphabet of ASCII and wider scalars (many matches, transpositions and repeated
// trigrams), or else reads the bytes as UTF-8 with bad bytes replaced; bit 2 builds the trigram
// bitmaps before the searches.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "index/trigram.h"
#include "korrimel/core/similarity/damerau_levenshtein.h"
#include "korrimel/core/similarity/details/pattern_bits.h"
#include "korrimel/core/similarity/levenshtein.h"
#include "korrimel/core/unicode.h"
#include "similarity/details/kernels.h"
#include "similarity/jaro_winkler.h"
#include "similarity/lcs.h"
#include "string_metric_references.h"
#include "trigram_plain_count.h"

namespace {

using namespace korrimel::core;

void require(bool condition) {
  if (!condition) __builtin_trap();
}

// The references take time in the product of the lengths; past two 64-scalar blocks and a partial
// third, longer texts find nothing new.
constexpr std::size_t MOST_SCALARS = 200;
// Terms times repeats: enough for posting lists long enough to get bitmaps.
constexpr std::size_t MOST_TERMS = 6000;

std::string text_of(std::string_view bytes, bool small_alphabet) {
  static constexpr std::u32string_view ALPHABET = U"abcdeA \u00e9\u00c9\u03b1\u4e2d";
  std::string out;
  if (small_alphabet) {
    for (unsigned char byte : bytes) append_utf8(out, ALPHABET[byte % ALPHABET.size()]);
  } else {
    out = to_utf8_lossy(bytes);
  }
  std::u32string scalars = to_scalars(out);
  if (scalars.size() <= MOST_SCALARS) return out;
  scalars.resize(MOST_SCALARS);
  out.clear();
  for (char32_t c : scalars) append_utf8(out, c);
  return out;
}

void check_metrics(const std::string& a8, const std::string& b8) {
  const std::u32string a = to_scalars(a8);
  const std::u32string b = to_scalars(b8);
  const std::size_t lev = reference::levenshtein(a, b);
  require(levenshtein_distance(a8, b8) == lev);
  const CachedLevenshtein cached(a8);
  require(cached.distance(b8) == lev);
  require(CachedLevenshtein(b8).distance(a8) == lev);
  // Bounded: exact up to the bound, and only ever above it past the bound.
  for (std::size_t bound :
       {std::size_t{0}, std::size_t{1}, std::size_t{2}, lev / 2, lev, lev + 1}) {
    const std::size_t within = cached.distance_within(b8, b.size(), is_ascii(b8), bound);
    require(lev <= bound ? within == lev : within > bound);
  }
  const std::size_t lcs = reference::lcs(a, b);
  require(lcs_length(a8, b8) == lcs);
  require(detail::lcs_with(PatternBits(a), b) == lcs);
  require(detail::lcs_with(PatternBits(b), a) == lcs);
  require(damerau_levenshtein_distance(a8, b8) == reference::damerau_levenshtein(a, b));
  require(damerau_levenshtein_distance(b8, a8) == reference::damerau_levenshtein(b, a));
  require(jaro_winkler_similarity(a8, b8) == reference::jaro_winkler(a, b));
}

std::vector<std::pair<std::uint32_t, double>> by_id(
    std::vector<std::pair<std::uint32_t, double>> hits) {
  std::sort(hits.begin(), hits.end());
  return hits;
}

void check_trigrams(const std::vector<std::string>& texts, std::size_t repeats, bool bitmaps) {
  TrigramIndex index = new_trigram_index();
  std::vector<std::vector<ByteTrigram>> term_sets;
  for (std::size_t t = 1; t < texts.size(); ++t) {
    for (std::size_t r = 0; r < repeats && term_sets.size() < MOST_TERMS; ++r) {
      trigram_insert(index, texts[t]);
      term_sets.push_back(byte_trigrams(texts[t]));
    }
  }
  if (bitmaps) trigram_rebuild_derived(index);
  const std::vector<ByteTrigram> query = byte_trigrams(texts[0]);
  const std::vector<reference::PlainShare> shares = reference::plain_shares(term_sets, query);
  const TrigramMatches all = reference::plain_matches(shares, query.size(), -1.0, 0);
  std::vector<double> minimums = {0.0, 1.0 / 3.0, 0.5, 1.0, std::nan("")};
  if (!all.similar.empty()) {
    const double reached = all.similar[all.similar.size() / 2].second;
    minimums.insert(minimums.end(),
                    {reached, std::nextafter(reached, 2.0), std::nextafter(reached, -1.0)});
  }
  for (double minimum : minimums) {
    for (std::uint64_t floor : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{query.size() / 2},
                                std::uint64_t{query.size()}}) {
      const TrigramMatches plain = reference::plain_matches(shares, query.size(), minimum, floor);
      TrigramMatches found = trigram_matches(index, query, minimum, floor);
      std::sort(found.sharing.begin(), found.sharing.end());
      require(by_id(found.similar) == plain.similar);
      require(found.sharing == plain.sharing);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t control = data[0];
  const std::size_t repeats = 1 + data[1] % 48;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::vector<std::string> texts;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(rest.find('\n', start), rest.size());
    texts.push_back(text_of(rest.substr(start, end - start), (control & 2) != 0));
    if (end == rest.size()) break;
    start = end + 1;
  }
  if (control & 1) {
    check_trigrams(texts, repeats, (control & 4) != 0);
  } else {
    check_metrics(texts[0], texts.size() > 1 ? texts[1] : std::string());
  }
  return 0;
}
