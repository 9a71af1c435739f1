// The fixed numbers of catalog ranking: the terms of the query-value match score, the boosts of
// context evidence and alias evidence, the penalties the rest of a list can add, and the bonus of a
// code suffix. Plain values, read where each term is computed; there the order of the additions is
// part of the score (floating-point sums round), so a change of order changes answers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace korrimel::catalog {

// The terms of `score_query_against_value` beyond the engine's raw score.
struct MatchScoreWeights {
  // A canonical match.
  double canonical_exact = 0.25;  // the value folds to the matched text as given
  double upper_case_token = 1.5;  // an EntityName value and the text share an upper-case word
  // An alias match: it starts below its raw score; an EntityName or Location alias gains more
  // for a short code than for other text, and loses it again for what makes a code unlikely.
  double alias_discount = 0.1;
  double alias_short_code = 1.15;  // also taken back for an all lower-case text that is the match
  double alias_other_text = 0.7;
  double alias_code_mention = 0.7;     // taken off when the text mentions a code word
  double alias_initials = -14.0;       // the text spells the initials of a longer alias
  double alias_partial_words = -0.45;  // some alias words missing, the text shorter than the alias
  // Length, overlap and fuzzy terms.
  double length_per_word = 0.03;
  std::size_t length_word_cap = 6;
  double overlap_words = 0.25;      // times the share of the value's words found in the text
  double overlap_prefix = 0.12;     // times the shared start of the first words
  double fuzzy_exact_word = 0.999;  // a best word similarity this high is an exact word
  double fuzzy_near_word = 0.78;
  double fuzzy_least_average = 0.75;
  double fuzzy_scale = 0.4;
  // Field terms.
  double name_field_table_token = 0.18;  // an EntityName field named after its table
  double name_field_generic = 0.08;      // an EntityName field named title, label or name
  double alias_field = -0.55;            // an alias-like field the text does not point at
  double category_split_slope = 8.0;     // times the share of context words left out of the match
  double category_split_base = 8.0;
};

// The boosts of `match_preferred_target`, `match_context_values` and `match_query_role_cues`.
struct ContextEvidenceBoosts {
  // The preferred target.
  double preferred_field = 12.0;  // no preferred table
  double preferred_table = 4.0;   // no preferred field
  double preferred_table_and_field = 20.0;
  double preferred_join_one_hop = 2.0;  // a preferred table joined to the candidate's
  double preferred_join_two_hops = 1.25;
  double preferred_join_more_hops = 0.75;
  double preferred_semantic_type = 0.75;
  // The context values: a first match of each kind, then a step for each further one up to a cap.
  double context_join_one_hop = 0.65;  // per context value whose table joins the candidate's
  double context_join_two_hops = 0.4;
  double context_join_more_hops = 0.25;
  double context_table = 1.25;
  double context_table_step = 0.25;
  double context_field = 0.75;
  double context_field_step = 0.15;
  double context_semantic_type = 0.25;
  double context_semantic_type_step = 0.05;
  std::uint64_t context_step_cap = 3;
  double context_exact_value = 0.15;
  // The query's own words.
  double entity_name_type_word = 0.6;
  double location_type_word = 0.65;
  double category_type_word = 0.5;
  double code_type_word = 0.8;
  double code_mention_for_code = 0.4;    // the text mentions a code word: a Code candidate gains
  double code_mention_for_other = -0.2;  // and an EntityName, Location or Category one loses
  double query_table_name = 0.35;
  double query_field_name = 1.0;
};

// `alias_evidence_boost`: the log of how often the field saw the alias, scaled and capped.
struct AliasEvidenceWeights {
  std::uint64_t least_count = 2;
  double per_log_count = 0.12;
  double cap = 0.65;
};

// The penalties of `rank_catalog_candidates`, each added to a candidate's ranking score on its own.
struct RankingPenalties {
  double alias_beside_exact_code = -2.5;
  double short_location_alias_beside_longer_span = -14.0;
  double plain_value_beside_span = -14.0;
  double unevidenced_alias_sharing_words = -0.45;
  double unevidenced_alias = -14.0;  // shares no word with the value
  double shared_value = -0.75;
};

// The bonus `code_suffix_score` gives a value that carries the code, added to its raw score so that
// the value the words around the number point at ranks first. It buys no confidence: the hit keeps
// the engine's, capped by its evidence (a number names only part of most codes).
struct CodeSuffixWeights {
  double ticker = 4.0;          // a ticker word names the field
  double field_and_kind = 3.0;  // a context word names the field and one names a code
  double kind_and_table = 2.0;  // only a code word and the table are named
  double table = 1.0;           // added to the first two when the table is named as well
};

inline constexpr MatchScoreWeights MATCH_SCORE_WEIGHTS{};
inline constexpr ContextEvidenceBoosts CONTEXT_EVIDENCE_BOOSTS{};
inline constexpr AliasEvidenceWeights ALIAS_EVIDENCE_WEIGHTS{};
inline constexpr RankingPenalties RANKING_PENALTIES{};
inline constexpr CodeSuffixWeights CODE_SUFFIX_WEIGHTS{};

}  // namespace korrimel::catalog
