#include "spans/span_hit_rules.h"

#include <algorithm>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/similarity/damerau_levenshtein.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "spans/span_groups.h"

namespace korrimel::catalog {
namespace {

// The word, then the word with a final "s", "es" or "ies" (read as "y") cut off.
bool in_with_plural(std::string_view word, const std::unordered_set<std::string>& words) {
  const auto has = [&](std::string_view w) { return words.contains(std::string(w)); };
  if (has(word)) return true;
  if (word.ends_with('s') && has(word.substr(0, word.size() - 1))) return true;
  if (word.ends_with("es") && has(word.substr(0, word.size() - 2))) return true;
  return word.ends_with("ies") && has(std::string(word.substr(0, word.size() - 3)) + "y");
}

// The same word, or the same word mistyped (within one edit in five); a number only as written.
bool same_word_typos_aside(std::string_view a, std::string_view b) {
  if (a == b) return true;
  const auto number = [](std::string_view w) {
    return std::ranges::all_of(w, core::is_ascii_digit);
  };
  return !number(a) && !number(b) && core::damerau_levenshtein_similarity(a, b) >= 0.8;
}

bool all_alike_some(const std::vector<std::string_view>& words,
                    const std::vector<std::string_view>& others) {
  return std::ranges::all_of(words, [&](std::string_view w) {
    return std::ranges::any_of(others,
                               [&](std::string_view o) { return same_word_typos_aside(w, o); });
  });
}

}  // namespace

bool names_exactly(const CatalogCandidate& candidate) {
  if (core::fold(candidate.value()) == candidate.matched_text) return true;
  return candidate.scored.matched_alias &&
         core::fold(*candidate.scored.matched_alias) == candidate.matched_text;
}

std::unordered_set<std::string> schema_words(const CatalogResolveIndex& index) {
  std::unordered_set<std::string> words;
  const auto add = [&](const std::string& word) {
    words.insert(word);
    if (word.ends_with("ies")) words.insert(word.substr(0, word.size() - 3) + "y");
    if (word.ends_with("es")) words.insert(word.substr(0, word.size() - 2));
    if (word.ends_with('s')) words.insert(word.substr(0, word.size() - 1));
  };
  for (const FieldKeys& keys : index.field_keys()) {
    std::ranges::for_each(keys.table_words, add);
    std::ranges::for_each(keys.field_words, add);
  }
  words.erase("");
  return words;
}

bool is_schema_word(std::string_view word, const std::unordered_set<std::string>& schema) {
  return is_generic_edge_token(word) || in_with_plural(word, schema);
}

void drop_touching_hits(std::vector<CatalogCandidate>& hits,
                        std::span<const std::string_view> words, const std::vector<bool>& silent,
                        const std::unordered_set<std::string>& schema) {
  const bool silent_edge = words.size() >= 2 && (silent.front() || silent.back());
  const bool all_schema = std::ranges::all_of(
      words, [&](std::string_view word) { return is_schema_word(word, schema); });
  std::erase_if(hits, [&](const CatalogCandidate& hit) {
    if (names_exactly(hit)) return false;
    if (silent_edge || all_schema) return true;
    const std::string named =
        core::fold(hit.scored.matched_alias ? *hit.scored.matched_alias : hit.value());
    const std::vector<std::string_view> named_words = article_free_tokens(named);
    bool anchored = false, beyond_schema = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (silent[i] && named == words[i]) return true;
      const bool meets = std::ranges::any_of(
          named_words, [&](std::string_view w) { return tokens_near_match(words[i], w); });
      anchored = anchored || meets;
      beyond_schema = beyond_schema || (meets && !is_schema_word(words[i], schema));
    }
    return anchored && !beyond_schema;
  });
}

void drop_hits_on_exactly_named_words(std::vector<CatalogCandidate>& candidates) {
  std::unordered_set<std::string_view> named;
  for (const CatalogCandidate& c : candidates)
    if (names_exactly(c))
      core::for_each_white_space_word(c.matched_text, [&](std::string_view w) { named.insert(w); });
  if (named.empty()) return;
  std::vector<bool> drop(candidates.size(), false);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (names_exactly(candidates[i])) continue;
    bool all_named = true;
    core::for_each_white_space_word(candidates[i].matched_text, [&](std::string_view w) {
      all_named = all_named && named.contains(w);
    });
    drop[i] = all_named;
  }
  // `named` views the matched texts, so decide everything before anything moves.
  std::size_t next = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i)
    if (!drop[i]) {
      if (next != i) candidates[next] = std::move(candidates[i]);
      ++next;
    }
  candidates.resize(next);
}

bool matches_word_for_word(const CatalogCandidate& candidate) {
  const std::vector<std::string_view> matched = article_free_tokens(candidate.matched_text);
  const std::string named = core::fold(
      candidate.scored.matched_alias ? *candidate.scored.matched_alias : candidate.value());
  const std::vector<std::string_view> words = article_free_tokens(named);
  return !matched.empty() && !words.empty() && all_alike_some(matched, words) &&
         all_alike_some(words, matched);
}

bool names_word_for_word(const CatalogCandidate& candidate) {
  return names_exactly(candidate) || matches_word_for_word(candidate);
}

void cap_partial_match_confidence(std::vector<CatalogCandidate>& candidates) {
  for (CatalogCandidate& c : candidates)
    if (!names_word_for_word(c))
      c.scored.confidence = std::min(c.scored.confidence, PARTIAL_SPAN_MATCH_CONFIDENCE);
}

}  // namespace korrimel::catalog
