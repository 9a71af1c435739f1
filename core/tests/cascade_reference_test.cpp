// The cascade against a step-by-step version built only from the public operations it is made
// of (the free scorers and the gate rather than their prepared forms), over random vocabularies
// whose values carry name variants, codes, years, qualifiers and aliases.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "korrimel/core/normalize/code_key.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/qualifier.h"
#include "korrimel/core/pipeline/resolve.h"
#include "korrimel/core/scoring/abstention.h"
#include "korrimel/core/scoring/code_tokens.h"
#include "korrimel/core/scoring/score.h"
#include "pipeline/candidate_scoring.h"
#include "pipeline/cascade.h"
#include "pipeline/code_lookup.h"
#include "pipeline/fuzzy_search.h"
#include "pipeline/ranking.h"
#include "pipeline/variant_index.h"

namespace korrimel::core {
namespace {

// These wrappers give each key function the same shape, a string_view in and an optional key out,
// so the stage table below can store them side by side.
std::optional<std::string> qualifier_key(std::string_view t) {
  return canonicalize_qualifier_numbers(t);
}
std::optional<std::string> token_key(std::string_view t) { return value_tokens(t); }
std::optional<std::string> alnum_key(std::string_view t) { return alphanumeric_code_key(t); }
std::optional<std::string> code_key_of(std::string_view t) { return code_key(t); }

// One ScoredCandidate per canonical value, each name once in the names list.
void add_names(StageCandidates& s, const CanonicalTexts& names, double score,
               const FeatureVector& features, const std::optional<std::string>& alias) {
  // Each name is added to all_candidates only on first sight, but it goes into candidates on every
  // call, so a name reached twice is scored twice.
  for (const std::string_view name : names) {
    if (std::find(s.all_candidates.begin(), s.all_candidates.end(), name) ==
        s.all_candidates.end()) {
      s.all_candidates.emplace_back(name);
    }
    ScoredCandidate c;
    c.name = name;
    c.raw_score = score;
    c.features = features;
    c.matched_alias = alias;
    s.candidates.push_back(c);
  }
}

// Runs the cascade stage by stage and returns the ranked answer of the first stage that keeps any
// scored candidate. An empty tree, or a query that folds to empty text, gets an empty response
// before any lookup.
ResolveResponse reference_resolve(const PipelineState& p, std::string_view query, std::size_t top_n,
                                  std::optional<double> min_raw_score, const PriorContext* priors) {
  if (p.index.bk_tree.empty()) return empty_response(query);
  const std::string f = fold(query);
  if (f.empty()) return empty_response(query);
  const MappingWeights& w = p.weights;
  const LogisticContext logistic{w, p.calibration};
  // ctx stays null unless the pipeline asks for logistic scoring, and every scorer below receives
  // this same pointer.
  const LogisticContext* ctx = p.use_logistic ? &logistic : nullptr;
  // A per-call minimum overrides the pipeline's. With neither set, the `!minimum` checks below let
  // every score through.
  const std::optional<double> minimum = min_raw_score ? min_raw_score : p.min_raw_score;
  const StageScoring scoring{.minimum = minimum, .weights = w, .context = ctx};
  // The lambda takes the stage by value, so moving its two lists into rank_candidates leaves the
  // caller's data alone.
  auto rank = [&](StageCandidates s) {
    return rank_candidates(query, std::move(s.candidates), std::move(s.all_candidates),
                           {.top_n = top_n,
                            .include_explanations = p.include_explanations,
                            .weights = w,
                            .priors = priors});
  };

  // Exact stage: a folded query that is itself a stored value is scored against itself. If that
  // score misses the minimum, the cascade goes on to the variant stages instead of answering.
  if (const auto found = p.values.find(f)) {
    const FeatureVector features = similarity_features(f, f);
    const double score = linear_score(features, w, ctx);
    if (!minimum || score >= *minimum) {
      StageCandidates s;
      add_names(s, *found, score, features, std::nullopt);
      return rank(std::move(s));
    }
  }

  // Both sides read the same lazily built variant index; it is built on the first call and reused
  // afterwards.
  const VariantIndex& vi = ensure_variant_index(p);
  // A stage whose list is longer than this budget is skipped whole rather than cut short. For
  // example, candidate_budget(5, 100) is 400.
  const std::uint64_t budget = candidate_budget(top_n, p.query.max_candidates);
  // query_key turns the folded query into a lookup key. When scoring_key is set, candidates are
  // scored by comparing keys; when it is null, their full values are scored through the gate.
  struct Stage {
    KeyFunction query_key;
    const VariantMap* map;
    KeyFunction scoring_key;
  };
  // Order decides precedence: the first stage that keeps a scored candidate ends the search, so an
  // earlier map shadows the ones after it.
  const std::vector<Stage> stages = {
      {qualifier_key, &vi.qualifier_map, qualifier_key},
      {non_empty_string, &vi.apostrophe_map, non_empty_string},
      {non_empty_string, &vi.punctuation_map, non_empty_string},
      {non_empty_string, &vi.ampersand_map, non_empty_string},
      {non_empty_string, &vi.legal_form_map, non_empty_string},
      {non_empty_string, &vi.parenthetical_map, non_empty_string},
      {non_empty_string, &vi.alias_marker_map, non_empty_string},
      {non_empty_string, &vi.transliteration_map, non_empty_string},
      {token_key, &vi.token_key_map, nullptr},
      {alnum_key, &vi.alphanumeric_code_map, alnum_key},
  };
  for (const Stage& stage : stages) {
    const auto key = stage.query_key(f);
    // A query with no key for this stage, for example one where qualifier_key gives nullopt, skips
    // it.
    if (!key) continue;
    std::vector<Candidate> list = sorted_variant_candidates(*stage.map, *key);
    // An empty list or an over-budget list falls through to the next stage.
    if (list.empty() || list.size() > budget) continue;
    StageCandidates s = stage.scoring_key
                            ? score_candidate_keys(p, f, list, scoring, stage.scoring_key)
                            : score_candidate_values(p, f, list, scoring, Gating::Gated);
    // The minimum or the gate can drop every candidate; in that case the next stage is tried.
    if (!s.candidates.empty()) return rank(std::move(s));
  }
  // After the variant maps comes the code-key lookup. It gives nullopt when there is no key or the
  // budget is exceeded, for example a budget of 0.
  if (auto list = lookup_code_key(vi, f, budget)) {
    StageCandidates s = score_candidate_keys(p, f, *list, scoring, code_key_of);
    if (!s.candidates.empty()) return rank(std::move(s));
  }
  // Canonical digits are off here. Only a NoMatch outcome can end the search early, and only while
  // abstention rejects numeric mismatches; NoCodeTokens and OverBudget fall through to the fuzzy
  // search.
  const CodeTokenLookup lookup = lookup_code_tokens(vi, f, budget, false);
  if (lookup.outcome == CodeTokenLookup::Outcome::Found) {
    StageCandidates s = score_candidate_values(p, f, lookup.candidates, scoring, Gating::Gated);
    if (!s.candidates.empty()) return rank(std::move(s));
  } else if (lookup.outcome == CodeTokenLookup::Outcome::NoMatch && p.abstention.enabled &&
             p.abstention.reject_numeric_mismatch) {
    return empty_response(query);
  }

  // Last resort: each fuzzy hit is mapped back to its stored names, scored against the value and
  // its alias, and filtered by the minimum and the abstention gate. Whatever survives is ranked,
  // even an empty set.
  StageCandidates s;
  for (const FuzzyCandidate& fc : search_candidates(p.index, f, p.query)) {
    const auto found = p.values.find(fc.term);
    // A fuzzy term with no entry in values adds nothing.
    if (!found) continue;
    std::optional<std::string_view> alias;
    if (fc.alias) alias = *fc.alias;
    const ValueMatch m = score_value_with_aliases(f, fc.term, alias, w, ctx);
    if (minimum && m.score < *minimum) continue;
    // The gate is told whether the best match came through an alias, not through the value's own
    // text.
    if (!passes_abstention(f, m.matched_text, m.features, m.matched_alias.has_value(),
                           p.abstention)) {
      continue;
    }
    add_names(s, *found, m.score, m.features, m.matched_alias);
  }
  return rank(std::move(s));
}

// Seed 11 makes the vocabulary and queries reproducible. Each of the 150 queries is compared at
// top_n 1 and 5 under three settings, giving 900 comparisons.
TEST(CascadeReference, AgreesWithTheStepByStepCascade) {
  std::mt19937 rng(11);
  const std::vector<std::string> words = {"harbor", "o'neil", "acme",  "nordic",  "café",   "green",
                                          "valley", "farms",  "bank",  "america", "müller", "smith",
                                          "jones",  "river",  "stone", "union"};
  const std::vector<std::string> tails = {"inc",     "ltd", "gmbh",  "& co",       "(uk)",
                                          "limited", "llc", "corp.", "a.k.a. big", ""};
  const std::vector<std::string> codes = {"ab-1234",   "x15",   "2024",    "phase 2",
                                          "route 66a", "00420", "k9 unit", "a12b"};
  auto pick = [&](const std::vector<std::string>& v) { return v[rng() % v.size()]; };
  std::vector<PipelineEntry> entries;
  for (int i = 0; i < 400; ++i) {
    // i > 5 ensures entries is non-empty before it is indexed with rng() % size. About one entry
    // in 25 then repeats an earlier one whole, aliases included.
    if (i > 5 && rng() % 25 == 0) {
      entries.push_back(entries[rng() % entries.size()]);
      continue;
    }
    std::string value = pick(words) + " " + pick(words);
    if (rng() % 3 == 0) value += " " + pick(codes);
    const std::string tail = pick(tails);
    if (!tail.empty()) value += " " + tail;
    // The first byte of about half the values is upper-cased, so stored texts differ in case.
    if (rng() % 2 == 0) value[0] = char(std::toupper(static_cast<unsigned char>(value[0])));
    std::vector<std::string> aliases;
    if (rng() % 4 == 0) aliases.push_back(pick(words) + " " + pick(codes));
    // A three-byte prefix of a word serves as a short alias.
    if (rng() % 6 == 0) aliases.push_back(pick(words).substr(0, 3));
    entries.push_back({value, aliases});
  }
  std::vector<std::string> queries;
  for (int q = 0; q < 150; ++q) {
    const PipelineEntry& e = entries[rng() % entries.size()];
    std::string text = e.value;
    // Six query kinds take turns: the exact value, the value with one byte changed to 'q', a word
    // with a code, a bare code, the first alias (or a word when there is none), and two random
    // words.
    switch (q % 6) {
      case 0:
        break;
      case 1:
        text[rng() % text.size()] = 'q';
        break;
      case 2:
        text = pick(words) + " " + pick(codes);
        break;
      case 3:
        text = pick(codes);
        break;
      case 4:
        text = e.aliases.empty() ? pick(words) : e.aliases.front();
        break;
      case 5:
        text = pick(words) + " " + pick(words);
        break;
    }
    queries.push_back(text);
  }
  PriorContext priors;
  // Two stored priors are set: entries[3] with 0.8 and both optional fields empty, and entries[7]
  // with 1.0 and the pair 2000, 2010. The context_year of 2005 lies between that pair.
  priors.priors = {{entries[3].value, 0.8, std::nullopt, std::nullopt},
                   {entries[7].value, 1.0, 2000, 2010}};
  priors.settings.context_year = 2005;
  // Variant 0 uses default settings. Variant 1 raises the minimum raw score to 9.0. Variant 2
  // stops rejecting numeric mismatches and turns on logistic scoring and explanations.
  for (int variant = 0; variant < 3; ++variant) {
    PipelineSettingsInput input;
    if (variant == 1) input.min_raw_score = 9.0;
    if (variant == 2) input.reject_numeric_mismatch = false;
    PipelineState pipeline = build_pipeline_state(entries, *check_pipeline_settings(input));
    if (variant == 2) {
      pipeline.use_logistic = true;
      pipeline.include_explanations = true;
    }
    for (const std::string& query : queries) {
      for (std::size_t top_n : {std::size_t(1), std::size_t(5)}) {
        // ASSERT stops at the first disagreement, and the message names the query, the variant and
        // top_n.
        ASSERT_EQ(resolve_query(pipeline, query, {.top_n = top_n, .stored_priors = &priors}),
                  reference_resolve(pipeline, query, top_n, std::nullopt, &priors))
            << query << " variant " << variant << " top " << top_n;
      }
    }
  }
}

// Short texts from an alphabet of digits, letters, separators, Unicode spaces and broken UTF-8,
// as values, aliases and queries.
TEST(CascadeReference, OddTextsAgreeWithTheStepByStepCascade) {
  std::mt19937 rng(3);
  const std::vector<std::string> pieces = {
      "a",    "b",    "7", "0", "-",   ".",     " ",   "\xC3\xA9", "\xFF", "\xC3", "\xE2\x80\x83",
      "ab12", "2024", "&", "'", "inc", "phase", "(x)", "AB"};
  // Joins between 1 and most pieces; with most 6, a text has 1 to 6 pieces.
  auto text = [&](int most) {
    std::string s;
    for (int n = 1 + int(rng() % most); n > 0; --n) s += pieces[rng() % pieces.size()];
    return s;
  };
  std::vector<PipelineEntry> entries;
  for (int i = 0; i < 150; ++i) {
    std::vector<std::string> aliases;
    if (rng() % 3 == 0) aliases.push_back(text(5));
    entries.push_back({text(6), aliases});
  }
  const PipelineState pipeline = build_pipeline_state(entries, *check_pipeline_settings({}));
  for (int q = 0; q < 300; ++q) {
    // Every fourth query is a stored value, so the exact stage is exercised alongside random
    // texts.
    const std::string query = q % 4 == 0 ? entries[rng() % entries.size()].value : text(6);
    // top_n includes the edge value 0, and default settings with no priors are used throughout.
    for (std::size_t top_n : {std::size_t(0), std::size_t(3)}) {
      ASSERT_EQ(resolve_query(pipeline, query, {.top_n = top_n}),
                reference_resolve(pipeline, query, top_n, std::nullopt, nullptr))
          << query;
    }
  }
}

}  // namespace
}  // namespace korrimel::core
