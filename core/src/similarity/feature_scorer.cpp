// The twelve similarity features. FeatureScorer prepares everything that depends on the query
// alone, once, and then scores each candidate against it.
#include "korrimel/core/similarity/feature_scorer.h"
#include "similarity/jaro_winkler.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "korrimel/core/normalize/initialism.h"
#include "korrimel/core/phonetic/soundex.h"
#include "korrimel/core/unicode.h"
#include "phonetic/double_metaphone.h"
#include "similarity/details/kernels.h"
#include "similarity/details/last_token.h"
#include "similarity/details/normalized_similarity.h"
#include "similarity/details/scalars.h"
#include "similarity/details/trigram_windows.h"

namespace korrimel::core {
namespace {

using detail::last_token;
using detail::normalized_similarity;
using detail::trigram_windows;

// Sorted (trigram, count) pairs of a text.
void count_trigrams(std::u32string_view s, std::vector<CharTrigram>& windows,
                    std::vector<std::pair<CharTrigram, std::uint32_t>>& counts) {
  trigram_windows(s, windows);
  std::sort(windows.begin(), windows.end());
  counts.clear();
  for (CharTrigram g : windows) {
    if (!counts.empty() && counts.back().first == g) {
      // Sorting has made equal trigrams adjacent, so each run becomes one pair whose count is the
      // run's length. For example, windows {x, x, y} give (x, 2) and (y, 1). The output vector is
      // cleared first so the caller can reuse it.
      ++counts.back().second;
    } else {
      counts.emplace_back(g, 1);
    }
  }
}

// Counts of a candidate's trigrams in an open-addressed table (no sort per candidate). All counts
// are 0 between uses; `used` lists the slots to clear.
struct TrigramTable {
  // The trigram held in each slot. It means something only where that slot's count is nonzero, so
  // stale keys from earlier candidates do no harm.
  std::vector<CharTrigram> keys;
  // A count of 0 marks a free slot. This is why a slot can be emptied by zeroing its count alone.
  std::vector<std::uint32_t> counts;
  // The indices of the slots filled since the last clear, so clear touches only those slots and
  // not the whole table.
  std::vector<std::uint32_t> used;
  // size - 1 for a power-of-two size, so `& mask` wraps a probe around the table.
  std::size_t mask = 0;

  // Room for `windows` distinct trigrams at most half full.
  void prepare(std::size_t windows) {
    // Rounds up to a power of two at least twice the window count, and at least 64. For example,
    // 40 windows give bit_ceil(80) = 128 slots. The vectors only grow, and a smaller later request
    // uses the first `size` slots through the mask.
    const std::size_t size = std::max<std::size_t>(64, std::bit_ceil(2 * windows));
    if (counts.size() < size) {
      keys.resize(size);
      counts.resize(size, 0);
    }
    mask = size - 1;
  }
  std::size_t slot_of(CharTrigram gram) const {
    // Multiplies, then folds the high bits down, because the mask keeps only low bits. Linear
    // probing stops at a free slot or at the slot already holding the trigram. The half-full
    // sizing guarantees a free slot exists, so the loop ends.
    const std::uint64_t h = gram * 0x9e3779b97f4a7c15ULL;
    std::size_t slot = std::size_t(h ^ (h >> 29)) & mask;
    while (counts[slot] != 0 && keys[slot] != gram) slot = (slot + 1) & mask;
    return slot;
  }
  void clear() {
    // Zeroing the recorded slots restores the all-zero state in time proportional to the distinct
    // trigrams, not to the table size.
    for (std::uint32_t slot : used) counts[slot] = 0;
    used.clear();
  }
};

// At most this many words on each side, token_overlap_of compares words pair by pair.
constexpr std::size_t FEW_TOKENS = 12;

// Per-thread buffers reused across candidates. decode overwrites `scalars`, so an Other's scalar
// view is valid only until the next decode on the same thread.
struct CandidateScratch {
  std::u32string scalars;
  std::vector<std::string_view> tokens;
  TrigramTable trigrams;
};

// Not inlined: the caller then holds a plain reference, where an inlined thread-local access in a
// shared library may be looked up again (a call each time) inside every loop that reads it.
[[gnu::noinline]] CandidateScratch& candidate_scratch() {
  // thread_local gives each thread its own buffers, so scorers running on different threads never
  // write into each other's scratch.
  thread_local CandidateScratch scratch;
  return scratch;
}

}  // namespace

// Derives the acronym keys from the query itself.
FeatureScorer::FeatureScorer(std::string_view query)
    : FeatureScorer(query, core::acronym_keys(query)) {}

FeatureScorer::FeatureScorer(std::string_view query, std::vector<std::string> acronym_keys)
    : query_(query), acronym_keys_(std::move(acronym_keys)) {
  // The query's scalars and PatternBits are built once here and reused by the Levenshtein and LCS
  // kernels for every candidate.
  detail::decode_scalars(query_, scalars_);
  bits_ = PatternBits(scalars_);

  const std::vector<std::string_view> tokens = split_white_space(query_);
  auto to_span = [&](std::string_view token) {
    // A token is kept as an offset and length relative to query_.data(), read back through span(),
    // instead of as a view.
    return Span{static_cast<std::uint32_t>(token.data() - query_.data()),
                static_cast<std::uint32_t>(token.size())};
  };
  // With no words, the token fields and metaphone codes keep their defaults, and token_overlap and
  // phonetic return 0.
  has_tokens_ = !tokens.empty();
  if (has_tokens_) {
    first_token_ = to_span(tokens.front());
    last_token_ = to_span(tokens.back());
    // Sorted and deduplicated by byte order, which the merge in token_overlap_of's long path
    // relies on.
    std::vector<std::string_view> sorted = tokens;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (std::string_view token : sorted) distinct_tokens_.push_back(to_span(token));
    // Only the last word is encoded, matching phonetic(), which encodes the candidate's last
    // token.
    const DoubleMetaphoneCode code = encode_double_metaphone(tokens.back());
    metaphone_primary_ = code.primary;
    metaphone_alternate_ = code.alternate;
  }

  std::vector<CharTrigram> windows;
  count_trigrams(scalars_, windows, trigram_counts_);
  // The query's squared trigram norm for the cosine. For example, counts 2 and 1 give 5.
  for (const auto& [gram, count] : trigram_counts_)
    trigram_square_sum_ += std::uint64_t(count) * count;

  // Computed on the whole query. An empty code makes both soundex overloads return 0.
  soundex_ = soundex_code(query_);
}

FeatureScorer::Other FeatureScorer::decode(std::string_view candidate) const {
  std::u32string& scalars = candidate_scratch().scalars;
  // The Other returned refers to this thread's scratch scalars.
  detail::decode_scalars(candidate, scalars);
  return {candidate, scalars};
}

double FeatureScorer::token_overlap_of(Other b) const {
  std::vector<std::string_view>& tokens = candidate_scratch().tokens;
  tokens.clear();
  for_each_white_space_word(b.text, [&](std::string_view token) { tokens.push_back(token); });
  // The candidate's words are collected before this test, so the scratch list is refilled on every
  // call.
  if (!has_tokens_ || tokens.empty()) return 0.0;
  double position = 0.0;
  // A shared first word adds 0.3 and a shared last word adds 0.7. A one-word text equal to a
  // one-word query matches both and scores 1.0.
  if (span(first_token_) == tokens.front()) position += 0.3;
  if (span(last_token_) == tokens.back()) position += 0.7;
  // Dice coefficient over distinct words. For example, 3 distinct query words and 2 distinct
  // candidate words sharing 2 give 4/5 = 0.8.
  const auto dice = [&](std::size_t shared, std::size_t distinct) {
    return static_cast<double>(2 * shared) /
           static_cast<double>(distinct_tokens_.size() + distinct);
  };
  // A name's few words are told apart and looked up pair by pair: an equality test rejects most
  // pairs by their lengths, where a sort compares bytes. Longer lists are sorted and merged.
  if (tokens.size() <= FEW_TOKENS && distinct_tokens_.size() <= FEW_TOKENS) {
    std::size_t distinct = 0;
    std::size_t shared = 0;
    // tokens[0, distinct) holds the distinct words seen so far. Writing tokens[distinct] never
    // overwrites an unread word, because distinct never passes the loop index. For example, "a b
    // a" leaves distinct = 2.
    for (const std::string_view token : tokens) {
      if (std::find(tokens.begin(), tokens.begin() + std::ptrdiff_t(distinct), token) !=
          tokens.begin() + std::ptrdiff_t(distinct))
        continue;
      tokens[distinct++] = token;
      for (const Span s : distinct_tokens_) {
        if (span(s) == token) {
          ++shared;
          break;
        }
      }
    }
    // Whichever is higher, word position or Dice, is the feature.
    return std::max(position, dice(shared, distinct));
  }
  // Sorts and deduplicates the candidate's words, then merges them with the sorted query words.
  // Every equal pair counts once.
  std::sort(tokens.begin(), tokens.end());
  tokens.erase(std::unique(tokens.begin(), tokens.end()), tokens.end());
  std::size_t shared = 0;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < distinct_tokens_.size() && j < tokens.size()) {
    const std::string_view x = span(distinct_tokens_[i]);
    if (x < tokens[j]) {
      ++i;
    } else if (tokens[j] < x) {
      ++j;
    } else {
      ++shared;
      ++i;
      ++j;
    }
  }
  // After unique, tokens.size() is the candidate's distinct word count.
  return std::max(position, dice(shared, tokens.size()));
}

FeatureScorer::TrigramAgreement FeatureScorer::trigrams_of(Other b) const {
  const auto& ca = trigram_counts_;
  const std::u32string_view bs = b.scalars;
  // A text of n scalars has n - 2 windows when n >= 3, and none otherwise.
  const std::size_t windows = bs.size() < 3 ? 0 : bs.size() - 2;
  if (ca.empty() && windows == 0) {
    // Without trigrams on either side, only byte-equal texts score 1.0.
    const double same = query_ == b.text ? 1.0 : 0.0;
    return {same, same};
  }
  // Only one side has trigrams, so nothing can be shared.
  if (ca.empty() || windows == 0) return {0.0, 0.0};
  // The candidate's distinct trigrams and the sum of their squared counts (each window adds
  // 2c + 1, c being how often it was seen before), then the query's trigrams looked up in them.
  TrigramTable& table = candidate_scratch().trigrams;
  table.clear();  // after a use that threw (for lack of memory)
  table.prepare(windows);
  std::size_t distinct = 0;
  std::uint64_t square_b = 0;
  for (std::size_t i = 0; i < windows; ++i) {
    const CharTrigram gram = pack_char_trigram(bs[i], bs[i + 1], bs[i + 2]);
    const std::size_t slot = table.slot_of(gram);
    if (table.counts[slot] == 0) {
      table.keys[slot] = gram;
      table.used.push_back(std::uint32_t(slot));
      ++distinct;
    }
    square_b += 2 * std::uint64_t(table.counts[slot]) + 1;
    ++table.counts[slot];
  }
  std::size_t shared = 0;
  std::uint64_t dot = 0;
  for (const auto& [gram, count] : ca) {
    // A count of 0 means the query trigram is absent from the candidate. Otherwise it adds one
    // shared trigram and the product of both counts to the dot product.
    const std::uint32_t other = table.counts[table.slot_of(gram)];
    if (other == 0) continue;
    ++shared;
    dot += std::uint64_t(count) * other;
  }
  // Restores the all-zero counts that the next candidate's slot_of relies on.
  table.clear();
  TrigramAgreement result;
  // Shared distinct trigrams over the union. For example, 4 and 5 distinct sharing 3 give 3/6 =
  // 0.5. The union is nonzero because both sides have trigrams here.
  result.jaccard = static_cast<double>(shared) / static_cast<double>(ca.size() + distinct - shared);
  // Counts are whole numbers, so every sum is exact and their order cannot matter; the root
  // product is taken as is, which leaves some equal texts at 0.9999999999999998.
  const double denominator = std::sqrt(static_cast<double>(square_b)) *
                             std::sqrt(static_cast<double>(trigram_square_sum_));
  result.cosine =
      denominator == 0.0 ? 0.0 : std::clamp(static_cast<double>(dot) / denominator, 0.0, 1.0);
  return result;
}

double FeatureScorer::prefix_suffix_of(Other b) const {
  // Equal texts return early. This also covers two empty texts, where 2 * longer would be 0.
  if (query_ == b.text) return 1.0;
  const std::u32string_view as = scalars_;
  const std::u32string_view bs = b.scalars;
  const std::size_t shorter = std::min(as.size(), bs.size());
  const std::size_t longer = std::max(as.size(), bs.size());
  std::size_t p = 0;
  while (p < shorter && as[p] == bs[p]) ++p;
  std::size_t s = 0;
  while (s < shorter - p && as[as.size() - 1 - s] == bs[bs.size() - 1 - s]) ++s;
  return static_cast<double>(p + s) / static_cast<double>(2 * longer);
}

double FeatureScorer::phonetic_of(std::string_view primary, std::string_view alternate) const {
  // Equal primary codes give 1.0. A primary matching the other side's alternate gives 0.5. Two
  // matching alternates alone give 0.
  if (metaphone_primary_ == primary) return 1.0;
  if (metaphone_primary_ == alternate || metaphone_alternate_ == primary) return 0.5;
  return 0.0;
}

double FeatureScorer::phonetic(std::string_view b) const {
  if (!has_tokens_) return 0.0;
  const std::string_view token = last_token(b);
  // A candidate without a last token cannot match.
  if (token.empty()) return 0.0;
  const DoubleMetaphoneCode code = encode_double_metaphone(token);
  return phonetic_of(code.primary, code.alternate);
}

double FeatureScorer::phonetic(const CandidateCodes& codes) const {
  if (!has_tokens_ || !codes.has_token) return 0.0;
  // Scores precomputed candidate codes the same way, without encoding per call.
  return phonetic_of(codes.primary(), codes.alternate());
}

double FeatureScorer::soundex(std::string_view b) const {
  if (soundex_.empty()) return 0.0;
  const std::string code = soundex_code(b);
  // An empty code on either side gives 0, so two texts without codes never match.
  return !code.empty() && code == soundex_ ? 1.0 : 0.0;
}

double FeatureScorer::soundex(const CandidateCodes& codes) const {
  const std::string_view code = codes.soundex_code();
  return !soundex_.empty() && !code.empty() && code == soundex_ ? 1.0 : 0.0;
}

double FeatureScorer::initialism(std::string_view b) const {
  return has_initialism_variant(acronym_keys_, b) ? 1.0 : 0.0;
}

double FeatureScorer::initialism(const CandidateCodes& codes) const {
  // Checks the candidate's precomputed letters against the same acronym keys.
  return letters_have_initialism_variant(acronym_keys_, codes.letters()) ? 1.0 : 0.0;
}

// Every feature except damerau_levenshtein and lcs_ratio. Keeps both lengths and the raw distance
// so that complete_of or partial_feature_bounds can finish the vector. A null `codes` encodes the
// candidate text instead.
PartialFeatures FeatureScorer::partial_of(Other b, const CandidateCodes* codes) const {
  const std::u32string_view as = scalars_;
  const std::u32string_view bs = b.scalars;
  PartialFeatures partial;
  partial.query_length = as.size();
  partial.candidate_length = bs.size();
  // Computed once with the query's bits. It gives f.levenshtein and later seeds the Damerau
  // distance in complete_of.
  partial.levenshtein = detail::levenshtein_with(bits_, bs);
  const std::size_t longer = std::max(as.size(), bs.size());

  FeatureVector& f = partial.features;
  f.exact = query_ == b.text ? 1.0 : 0.0;
  f.levenshtein = normalized_similarity(partial.levenshtein, longer);
  f.jaro_winkler = jaro_winkler_similarity(as, bs);
  // token_overlap_of and trigrams_of use other scratch members, so b.scalars stays intact across
  // these calls.
  f.token_overlap = token_overlap_of(b);
  const TrigramAgreement trigrams = trigrams_of(b);
  f.trigram = trigrams.jaccard;
  f.phonetic = codes ? phonetic(*codes) : phonetic(b.text);
  f.soundex = codes ? soundex(*codes) : soundex(b.text);
  f.initialism = codes ? initialism(*codes) : initialism(b.text);
  f.ngram_cosine = trigrams.cosine;
  f.prefix_suffix = prefix_suffix_of(b);
  return partial;
}

// `partial` must come from the same candidate, because its Levenshtein distance seeds
// damerau_with_levenshtein.
FeatureVector FeatureScorer::complete_of(Other b, const PartialFeatures& partial) const {
  const std::u32string_view as = scalars_;
  const std::u32string_view bs = b.scalars;
  const std::size_t longer = std::max(as.size(), bs.size());
  FeatureVector f = partial.features;
  f.damerau_levenshtein =
      normalized_similarity(detail::damerau_with_levenshtein(as, bs, partial.levenshtein), longer);
  f.lcs_ratio =
      longer == 0 ? 1.0
                  : static_cast<double>(detail::lcs_with(bits_, bs)) / static_cast<double>(longer);
  return f;
}

PartialFeatures FeatureScorer::partial_features(std::string_view candidate) const {
  return partial_of(decode(candidate), nullptr);
}

PartialFeatures FeatureScorer::partial_features(std::string_view candidate,
                                                const CandidateCodes& codes) const {
  return partial_of(decode(candidate), &codes);
}

FeatureVector FeatureScorer::complete(std::string_view candidate,
                                      const PartialFeatures& partial) const {
  // Decodes the candidate again, so `candidate` must be the text the partial was built from.
  return complete_of(decode(candidate), partial);
}

FeatureVector FeatureScorer::features(std::string_view candidate) const {
  const Other b = decode(candidate);
  // Decodes once and reuses the same Other for both stages.
  return complete_of(b, partial_of(b, nullptr));
}

// Bounds the two features that complete_of adds, from the Levenshtein distance and lengths alone.
// All other features are equal in both bounds.
FeatureBounds partial_feature_bounds(const PartialFeatures& partial) {
  const std::size_t n = partial.query_length;
  const std::size_t m = partial.candidate_length;
  const std::size_t longer = std::max(n, m);
  const std::size_t distance = partial.levenshtein;
  FeatureBounds bounds{partial.features, partial.features};
  if (longer == 0) {
    bounds.lower.damerau_levenshtein = bounds.upper.damerau_levenshtein = 1.0;
    bounds.lower.lcs_ratio = bounds.upper.lcs_ratio = 1.0;
    return bounds;
  }
  const std::size_t gap = longer - std::min(n, m);
  // Damerau distance is at least the length gap. Since one transposition stands for at most two
  // Levenshtein edits, it is also at least ceil(d/2), and it equals d when d <= 1. For example, n
  // = m = 5 and d = 4 give at least 2.
  const std::size_t least_damerau = distance <= 1 ? distance : std::max((distance + 1) / 2, gap);
  // Damerau never exceeds d, so d gives the lowest similarity.
  bounds.lower.damerau_levenshtein = normalized_similarity(distance, longer);
  bounds.upper.damerau_levenshtein = normalized_similarity(least_damerau, longer);
  const double length = static_cast<double>(longer);
  // At most d scalars of the longer text go unmatched, so LCS >= longer - d. Since d <= n + m - 2
  // * LCS, LCS <= (n + m - d) / 2. For example, n = m = 4 and d = 2 bound the ratio between 2/4
  // and 3/4.
  bounds.lower.lcs_ratio = static_cast<double>(longer - std::min(distance, longer)) / length;
  bounds.upper.lcs_ratio = static_cast<double>((n + m - std::min(distance, n + m)) / 2) / length;
  return bounds;
}

FeatureVector similarity_features(std::string_view a, std::string_view b) {
  // Prepares the query anew on every call.
  return FeatureScorer(a).features(b);
}

}  // namespace korrimel::core
