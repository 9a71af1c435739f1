#include "index/edit_and_trigram_search.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <functional>
#include <string>

#include "korrimel/core/similarity/levenshtein.h"
#include "korrimel/core/unicode.h"

namespace korrimel::core {

namespace {

std::size_t lowercase_bytes(const icu::UnicodeString& text) {
  icu::UnicodeString lower = text;
  lower.toLower(icu::Locale::getRoot());
  std::string out;
  lower.toUTF8String(out);
  return out.size();
}

}  // namespace

// Why the floor holds. Let F(x) be the text x lowercased and framed by two spaces on each side,
// and its windows the byte triples starting at each byte but the last two; `byte_trigrams(x)` is
// the set of F(x)'s windows. Take a text t within k edits of q, and an edit script of at most k
// single-scalar insertions, deletions and substitutions turning q into t.
//
// 1. Lowercasing works scalar by scalar: the full lowercase of a text is the concatenation of the
//    lowercase forms of its scalars, except for the capital sigma (final or not by context),
//    which a query holding one does not get a floor for. A scalar that q keeps is not U+FFFD and
//    decodes from the same well-formed bytes in t (an ill-formed byte decodes to U+FFFD), so its
//    bytes and its lowercase form in F(t) are those it has in F(q).
// 2. So every window of F(q) that neither overlaps the lowercase bytes of a deleted or
//    substituted scalar nor spans the gap where a scalar is inserted is, byte for byte, a window
//    of F(t) too: the kept scalars around it stay contiguous, and the frame is the same.
// 3. A scalar whose lowercase form has l bytes is overlapped by l + 2 windows; an insertion gap
//    is spanned by 2 (the frame keeps two bytes on each side of every gap). Each scalar of q is
//    deleted or substituted at most once, so the edits spoil at most D windows: the sum of the
//    min(k, n) largest l + 2 among q's n scalars, plus 2 for each further edit (insertions).
// 4. The windows left hold at least |set of F(q)'s windows| - D distinct trigrams, since
//    dropping one window drops at most one distinct trigram from the set. All of them belong to
//    t's set: t shares at least nq - D of q's nq trigrams. The floor is nq - D when positive.
std::uint64_t shared_trigram_floor(std::string_view query, std::uint64_t query_trigram_count,
                                   std::uint64_t max_edits) {
  if (is_ascii(query)) {
    // Every scalar is one byte: each edit of one spoils 3 windows. Counted without a list, as
    // every index a span is searched in asks again.
    const std::uint64_t edited = std::min<std::uint64_t>(query.size(), max_edits);
    const std::uint64_t insertions = max_edits - edited;
    if (insertions > query_trigram_count) return 0;  // keeps the sum below from overflowing
    const std::uint64_t spoiled_total = 3 * edited + 2 * insertions;
    return query_trigram_count > spoiled_total ? query_trigram_count - spoiled_total : 0;
  }
  std::vector<std::uint64_t> spoiled;  // windows each scalar's edit may spoil: l + 2
  std::uint64_t total_bytes = 0;
  for (std::size_t i = 0; i < query.size();) {
    const char32_t c = next_scalar(query, i);
    if (c == 0xFFFD || c == 0x03A3) return 0;
    const std::size_t bytes = lowercase_bytes(icu::UnicodeString(static_cast<UChar32>(c)));
    total_bytes += bytes;
    spoiled.push_back(bytes + 2);
  }
  // The scalar-by-scalar forms must add up to the text's own lowercase.
  const icu::UnicodeString whole = icu::UnicodeString::fromUTF8(
      icu::StringPiece(query.data(), static_cast<int32_t>(query.size())));
  if (lowercase_bytes(whole) != total_bytes) return 0;
  const std::size_t worst = std::size_t(std::min<std::uint64_t>(spoiled.size(), max_edits));
  std::partial_sort(spoiled.begin(), spoiled.begin() + std::ptrdiff_t(worst), spoiled.end(),
                    std::greater<>());
  spoiled.resize(worst);
  const std::uint64_t insertions = max_edits - spoiled.size();
  if (insertions > query_trigram_count) return 0;  // keeps the sum below from overflowing
  std::uint64_t spoiled_total = 2 * insertions;
  for (std::uint64_t windows : spoiled) spoiled_total += windows;
  return query_trigram_count > spoiled_total ? query_trigram_count - spoiled_total : 0;
}

TextSearchHits search_edits_and_trigrams(const BkTree& tree, const TrigramIndex& trigrams,
                                         std::string_view query, std::uint32_t max_edits,
                                         double min_similarity) {
  return search_edits_and_trigrams(tree, trigrams, QueryKeys(query), max_edits, min_similarity);
}

TextSearchHits search_edits_and_trigrams(const BkTree& tree, const TrigramIndex& trigrams,
                                         const QueryKeys& keys, std::uint32_t max_edits,
                                         double min_similarity) {
  TextSearchHits hits;
  const std::string_view query = keys.text;
  const std::vector<ByteTrigram>& query_trigrams = keys.trigrams;
  const std::uint64_t floor = tree.nodes.size() == trigrams.terms.size()
                                  ? shared_trigram_floor(query, query_trigrams.size(), max_edits)
                                  : 0;
  TrigramMatches matches = trigram_matches(trigrams, query_trigrams, min_similarity, floor);
  hits.similar = std::move(matches.similar);
  if (floor == 0) {
    hits.within_edits = bk_tree_find(tree, query, max_edits);
    return hits;
  }
  // Every text within the limit is among the sharing ones: the distance decides which are.
  const CachedLevenshtein& distance = keys.levenshtein;
  const bool shaped = tree.shapes.size() == tree.nodes.size();
  for (std::uint32_t id : matches.sharing) {
    const std::string_view term = tree.terms[id];
    const std::size_t d = shaped ? distance.distance_within(term, tree.shapes[id].length,
                                                            tree.shapes[id].ascii, max_edits)
                                 : distance.distance(term);
    if (d <= max_edits) hits.within_edits.emplace_back(tree.nodes[id].value_id, std::uint32_t(d));
  }
  return hits;
}

}  // namespace korrimel::core
