#include "korrimel/catalog/resolve/ranking.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/identifier.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "resolve/query_words.h"
#include "resolve/ranking_steps.h"
#include "resolve/ranking_weights.h"
#include "resolve/ranking_words.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;

bool contains_any(std::string_view text, std::span<const std::string_view> parts) {
  return std::any_of(parts.begin(), parts.end(),
                     [&](std::string_view p) { return text.find(p) != std::string_view::npos; });
}

bool has_word_in(std::string_view text, std::span<const std::string_view> list) {
  bool found = false;
  core::for_each_white_space_word(text, [&](std::string_view w) {
    found = found || std::find(list.begin(), list.end(), w) != list.end();
  });
  return found;
}

bool attribute_key(std::string_view field_key) {
  bool found = false;
  core::for_each_white_space_word(field_key, [&](std::string_view w) {
    found = found || ATTRIBUTE_FIELD_WORD_SET.contains(w);
  });
  return found;
}

bool named_entity_keys(ST type, std::string_view table_key, std::string_view field_key) {
  if (type != ST::EntityName || attribute_key(field_key)) return false;
  const std::vector<std::string_view> table_tokens = meaningful_tokens(table_key);
  bool found = false;
  core::for_each_white_space_word(field_key, [&](std::string_view w) {
    found = found || ENTITY_FIELD_WORD_SET.contains(w) ||
            std::find(table_tokens.begin(), table_tokens.end(), w) != table_tokens.end();
  });
  return found;
}

// The kind test over a folded text and one or two normalized names (table first).
bool names_kind(std::string_view q, std::optional<std::string_view> table_key,
                std::string_view field_key) {
  if ((table_key && mentions_name(q, *table_key)) || mentions_name(q, field_key)) return true;
  for (const EntityKindGroup& group : ENTITY_KIND_GROUPS) {
    const bool applies = contains_any(field_key, group.triggers) ||
                         (table_key && contains_any(*table_key, group.triggers));
    if (applies && has_word_in(q, group.words)) return true;
  }
  return false;
}

bool shares_a_word(std::string_view a_folded, std::string_view b_folded) {
  const std::vector<std::string_view> a = article_free_tokens(a_folded);
  return std::ranges::any_of(article_free_tokens(b_folded), [&](std::string_view wb) {
    return std::ranges::find(a, wb) != a.end();
  });
}

std::uint64_t overlapping_folded(std::string_view a_folded, std::string_view b_folded) {
  const std::vector<std::string_view> a = article_free_tokens(a_folded);
  if (a.empty()) return 0;
  std::uint64_t count = 0;
  for (std::string_view wb : article_free_tokens(b_folded)) {
    const bool met = std::any_of(a.begin(), a.end(), [&](std::string_view wa) {
      if (wa == wb) return true;
      const std::string_view shorter = wa.size() < wb.size() ? wa : wb;
      const std::string_view longer = wa.size() < wb.size() ? wb : wa;
      return shorter.size() >= 4 && longer.starts_with(shorter);
    });
    if (met) ++count;
  }
  return count;
}

// Every alphabetic character is a Latin letter (ASCII, Latin-1 to Latin Extended-B, or Latin
// Extended Additional).
bool latin_script(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const char32_t c = core::next_scalar(text, i);
    if (c < 0x80) continue;
    if (!core::is_alphabetic(c)) continue;
    const bool latin = (c >= 0xC0 && c <= 0x24F) || (c >= 0x1E00 && c <= 0x1EFF);
    if (!latin || c == 0xAA || c == 0xB5 || c == 0xBA) return false;
  }
  return true;
}

// Two matched texts over the same words: equal, or every article-free word of one is a word of
// the other ('rovers' and 'boston rovers'; not 'new york' and 'new delhi').
bool over_same_words(std::string_view a_folded, const std::vector<std::string_view>& a_words,
                     std::string_view b_folded, const std::vector<std::string_view>& b_words) {
  if (a_folded == b_folded) return true;
  if (a_words.empty() || b_words.empty()) return false;
  const auto all_in = [](const std::vector<std::string_view>& some,
                         const std::vector<std::string_view>& all) {
    return std::ranges::all_of(
        some, [&](std::string_view w) { return std::ranges::find(all, w) != all.end(); });
  };
  return all_in(a_words, b_words) || all_in(b_words, a_words);
}

// The candidates of `by` under `key` that the visit is asked about, `i` itself left out.
using IndexesBy = std::map<std::string_view, std::vector<std::size_t>>;

template <typename Visit>
void visit_under(const IndexesBy& by, std::string_view key, std::size_t i, Visit&& visit) {
  const auto it = by.find(key);
  if (it == by.end()) return;
  for (const std::size_t j : it->second)
    if (j != i) visit(j);
}

std::size_t word_count(std::string_view text) {
  std::size_t n = 0;
  core::for_each_white_space_word(text, [&](std::string_view) { ++n; });
  return n;
}

struct FieldFacts {
  std::string table_key;
  std::string field_key;
  bool named_entity = false;
  bool attribute = false;
};

// What the penalties read of one candidate, derived once per ranking.
struct CandidateFacts {
  const FieldFacts* field = nullptr;
  std::string value_folded;
  std::string matched_folded;
  std::size_t matched_words = 0;                  // of the unfolded matched text
  std::size_t value_words = 0;                    // of the unfolded value
  std::vector<std::string_view> matched_content;  // article-free words of matched_folded
  bool names_field_kind = false;
  bool names_target_kind = false;
  bool entity_span = false;
  bool exact_code = false;
};

// What the penalties of one candidate ask of all the others, gathered once per list so that a
// long list costs no more than a pass over it.
struct ListFacts {
  std::map<std::string_view, std::size_t> named_entity_values;  // folded value -> candidates
  std::map<std::pair<std::string_view, std::string_view>, std::size_t> exact_codes;  // (table,
                                                                                     // matched)
  // The entity-span candidates by their folded matched text and by each of its article-free
  // words: a candidate is weighed only against the entity spans over its own words (every
  // candidate of one resolution has the same text; in a span search, other spans name other
  // things).
  IndexesBy entity_spans_by_text;
  IndexesBy entity_spans_by_word;
};

// Keyed by table, field and type: the type decides whether a field names things.
using FieldFactsByField = std::map<std::tuple<std::string_view, std::string_view, ST>, FieldFacts>;

std::vector<CandidateFacts> candidate_facts(const std::vector<CatalogCandidate>& candidates,
                                            FieldFactsByField& fields) {
  std::vector<CandidateFacts> facts(candidates.size());
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const CatalogCandidate& c = candidates[i];
    auto [it, added] = fields.try_emplace({c.table, c.field, c.semantic_type});
    FieldFacts& field = it->second;
    if (added) {
      field.table_key = core::normalize_identifier(c.table);
      field.field_key = core::normalize_identifier(c.field);
      field.attribute = attribute_key(field.field_key);
      field.named_entity = named_entity_keys(c.semantic_type, field.table_key, field.field_key);
    }
    CandidateFacts& f = facts[i];
    f.field = &field;
    f.value_folded = core::fold(c.value());
    f.matched_folded = core::fold(c.matched_text);
    f.matched_words = word_count(c.matched_text);
    f.matched_content = article_free_tokens(f.matched_folded);
    f.value_words = word_count(c.value());
    f.names_field_kind = names_kind(f.matched_folded, std::nullopt, field.field_key);
    f.names_target_kind = names_kind(f.matched_folded, field.table_key, field.field_key);
    // The matched text must hold a word of the longer name as a word: 'indiana' only starts a
    // word of 'Indian Rupee', so that value is no longer name of which 'Indiana' is part.
    f.entity_span = field.named_entity && latin_script(c.value()) &&
                    word_count(f.value_folded) > f.matched_words &&
                    shares_a_word(f.matched_folded, f.value_folded);
    f.exact_code = c.semantic_type == ST::Code && !c.matched_by_alias() &&
                   f.value_folded == f.matched_folded && f.names_target_kind;
  }
  return facts;
}

ListFacts list_facts(const std::vector<CatalogCandidate>& candidates,
                     const std::vector<CandidateFacts>& facts) {
  ListFacts list;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const CandidateFacts& f = facts[i];
    if (f.field->named_entity) ++list.named_entity_values[f.value_folded];
    if (f.exact_code) ++list.exact_codes[{candidates[i].table, f.matched_folded}];
    if (f.entity_span) {
      list.entity_spans_by_text[f.matched_folded].push_back(i);
      for (std::string_view word : f.matched_content) list.entity_spans_by_word[word].push_back(i);
    }
  }
  return list;
}

// The entity spans beside candidate `i`: whether there is one besides itself over its words, and
// the largest matched-text word count among them.
struct SpansBeside {
  bool any = false;
  std::size_t most_words = 0;
};

SpansBeside spans_beside(std::size_t i, const std::vector<CandidateFacts>& facts,
                         const ListFacts& list) {
  SpansBeside beside;
  const CandidateFacts& f = facts[i];
  const auto add = [&](std::size_t j) {
    if (!over_same_words(f.matched_folded, f.matched_content, facts[j].matched_folded,
                         facts[j].matched_content))
      return;
    beside.any = true;
    beside.most_words = std::max(beside.most_words, facts[j].matched_words);
  };
  visit_under(list.entity_spans_by_text, f.matched_folded, i, add);
  for (std::string_view word : f.matched_content)
    visit_under(list.entity_spans_by_word, word, i, add);
  return beside;
}

template <typename Map, typename Key>
std::size_t count_in(const Map& map, const Key& key) {
  const auto it = map.find(key);
  return it == map.end() ? 0 : it->second;
}

// The candidate's score with each of its penalties added in turn: one sum of the penalties added
// at once could round differently.
double penalized_score(const CatalogCandidate& c, std::size_t i,
                       const std::vector<CandidateFacts>& facts, const ListFacts& list) {
  const CandidateFacts& f = facts[i];
  // How many other candidates share a trait with this one: the list's count less itself.
  const std::size_t other_exact_codes =
      count_in(list.exact_codes,
               std::pair<std::string_view, std::string_view>(c.table, f.matched_folded)) -
      (f.exact_code ? 1 : 0);
  const SpansBeside spans = spans_beside(i, facts, list);
  const bool shared_value = count_in(list.named_entity_values, std::string_view(f.value_folded)) -
                                (f.field->named_entity ? 1 : 0) >
                            0;

  const RankingPenalties& p = RANKING_PENALTIES;
  double score = c.ranking_score;
  if (c.matched_by_alias() && c.semantic_type != ST::Code && !f.names_field_kind &&
      other_exact_codes > 0)
    score += p.alias_beside_exact_code;
  if (c.semantic_type == ST::Location && c.matched_by_alias() && f.matched_words <= 2 &&
      !f.names_field_kind && spans.any && spans.most_words > f.matched_words)
    score += p.short_location_alias_beside_longer_span;
  if (c.semantic_type != ST::Code && f.value_folded == f.matched_folded &&
      !looks_like_short_code(c.matched_text) && f.value_words <= 2 &&
      (c.semantic_type != ST::EntityName || f.field->attribute) && spans.any)
    score += p.plain_value_beside_span;
  if (c.matched_by_alias() && !f.names_target_kind) {
    const bool evidenced =
        !f.matched_folded.empty() &&
        std::any_of(c.alias_evidence.begin(), c.alias_evidence.end(),
                    [&](const FieldAlias& a) { return core::fold(a.alias) == f.matched_folded; });
    if (!evidenced)
      score += overlapping_folded(f.matched_folded, f.value_folded) >= 1
                   ? p.unevidenced_alias_sharing_words
                   : p.unevidenced_alias;
  }
  if (shared_value && f.matched_folded != f.value_folded && !f.field->named_entity)
    score += p.shared_value;
  return score;
}

// -1, 0 or 1 for a descending key; values that do not compare count as equal.
int descending(double a, double b) {
  if (a > b) return -1;
  if (a < b) return 1;
  return 0;
}

bool ranks_before(const CatalogCandidate& a, const CatalogCandidate& b) {
  if (int d = descending(a.ranking_score, b.ranking_score)) return d < 0;
  if (int d = descending(a.scored.raw_score, b.scored.raw_score)) return d < 0;
  if (int d = descending(a.scored.confidence, b.scored.confidence)) return d < 0;
  return std::tie(a.table, a.field, a.value()) < std::tie(b.table, b.field, b.value());
}

// Moves the leading candidates of a ranked list before the others, each part in rank order. A
// candidate ranked above a leading one of another value over the same words is the better reading
// of those words and leads as well, unless its value has a leading instance of its own (in any
// field): then it is only a weaker instance of that.
// `origins` is moved along with the candidates.
void lead_first(std::vector<CatalogCandidate>& candidates, std::vector<std::size_t>& origins,
                bool (*leads)(const CatalogCandidate&)) {
  const std::size_t n = candidates.size();
  std::vector<bool> first(n);
  std::vector<std::string> folded(n), values(n);
  for (std::size_t i = 0; i < n; ++i) {
    first[i] = leads(candidates[i]);
    folded[i] = core::fold(candidates[i].matched_text);
    values[i] = core::fold(candidates[i].value());
  }
  std::vector<std::vector<std::string_view>> words(n);
  std::set<std::string_view> named;  // values with a leading instance
  for (std::size_t i = 0; i < n; ++i) {
    words[i] = article_free_tokens(folded[i]);
    if (first[i]) named.insert(values[i]);
  }
  IndexesBy leading_by_text, leading_by_word;
  for (std::size_t i = n; i-- > 0;) {
    const auto promote = [&](std::size_t j) {
      first[i] = first[i] || (values[i] != values[j] &&
                              over_same_words(folded[i], words[i], folded[j], words[j]));
    };
    if (!first[i] && !named.contains(values[i])) {
      visit_under(leading_by_text, folded[i], i, promote);
      for (std::string_view word : words[i]) visit_under(leading_by_word, word, i, promote);
    }
    if (!first[i]) continue;
    leading_by_text[folded[i]].push_back(i);
    for (std::string_view word : words[i]) leading_by_word[word].push_back(i);
  }
  std::vector<CatalogCandidate> ordered;
  std::vector<std::size_t> ordered_origins;
  ordered.reserve(n);
  ordered_origins.reserve(n);
  for (const bool part : {true, false})
    for (std::size_t i = 0; i < n; ++i)
      if (first[i] == part) {
        ordered.push_back(std::move(candidates[i]));
        ordered_origins.push_back(origins[i]);
      }
  candidates = std::move(ordered);
  origins = std::move(ordered_origins);
}

}  // namespace

bool is_attribute_field_name(std::string_view field_name) {
  return attribute_key(core::normalize_identifier(field_name));
}

bool is_named_entity_field(SemanticType type, std::string_view table_name,
                           std::string_view field_name) {
  if (type != ST::EntityName) return false;
  return named_entity_keys(type, core::normalize_identifier(table_name),
                           core::normalize_identifier(field_name));
}

bool query_names_field_kind(std::string_view text, std::string_view field_name) {
  return names_kind(core::fold(text), std::nullopt, core::normalize_identifier(field_name));
}

bool query_names_target_kind(std::string_view text, std::string_view table_name,
                             std::string_view field_name) {
  const std::string table_key = core::normalize_identifier(table_name);
  return names_kind(core::fold(text), table_key, core::normalize_identifier(field_name));
}

std::uint64_t count_overlapping_words(std::string_view a, std::string_view b) {
  return overlapping_folded(core::fold(a), core::fold(b));
}

void rank_catalog_candidates(std::vector<CatalogCandidate>& candidates,
                             const CatalogRanking& ranking) {
  if (ranking.penalties == Penalties::Apply && !candidates.empty()) {
    FieldFactsByField fields;
    const std::vector<CandidateFacts> facts = candidate_facts(candidates, fields);
    const ListFacts list = list_facts(candidates, facts);
    // The facts read no score, so scores may change while they are in use.
    for (std::size_t i = 0; i < candidates.size(); ++i)
      candidates[i].ranking_score = penalized_score(candidates[i], i, facts, list);
  }
  // Sorted by place, so that each candidate's first place goes along.
  std::vector<std::size_t> origins(candidates.size());
  std::iota(origins.begin(), origins.end(), std::size_t{0});
  std::ranges::stable_sort(origins, [&](std::size_t a, std::size_t b) {
    return ranks_before(candidates[a], candidates[b]);
  });
  {
    std::vector<CatalogCandidate> sorted;
    sorted.reserve(candidates.size());
    for (const std::size_t i : origins) sorted.push_back(std::move(candidates[i]));
    candidates = std::move(sorted);
  }
  if (ranking.leads) lead_first(candidates, origins, ranking.leads);
  // Decide what stays before anything moves: the views in `seen` point into the list.
  std::set<std::tuple<std::string_view, std::string_view, std::string_view>> seen;
  std::vector<bool> keep(candidates.size(), false);
  std::uint64_t kept = 0;
  for (std::size_t i = 0; i < candidates.size() && kept < ranking.top_n; ++i) {
    const CatalogCandidate& c = candidates[i];
    if (!seen.emplace(c.table, c.field, c.value()).second) continue;
    keep[i] = true;
    ++kept;
  }
  std::size_t next = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i)
    if (keep[i]) {
      if (next != i) candidates[next] = std::move(candidates[i]);
      origins[next] = origins[i];
      ++next;
    }
  candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(next), candidates.end());
  if (ranking.kept_from) {
    origins.resize(next);
    *ranking.kept_from = std::move(origins);
  }
}

CandidateAmbiguity annotate_catalog_ambiguity(const std::vector<CatalogCandidate>& candidates) {
  CandidateAmbiguity out;
  if (candidates.empty()) return out;
  const CatalogCandidate& top = candidates.front();
  const std::string top_value = core::fold(top.value());
  const std::string top_matched = core::fold(top.matched_text);
  std::vector<AmbiguityEntry> entries;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const CatalogCandidate& c = candidates[i];
    // A list may rank a lower score first (a span search ranks hits that name their span word for
    // word first): a candidate competes when its score is this close on either side.
    bool flagged =
        i == 0 || std::fabs(top.ranking_score - c.ranking_score) <= CATALOG_AMBIGUITY_MARGIN;
    if (!flagged && (c.table != top.table || c.field != top.field) && !top_value.empty() &&
        core::fold(c.value()) == top_value && core::fold(c.matched_text) == top_matched &&
        std::fabs(top.scored.raw_score - c.scored.raw_score) <= CATALOG_AMBIGUITY_MARGIN)
      flagged = true;
    out.within_margin.push_back(flagged);
    if (flagged) ++out.group_size;
    out.ranks.push_back(flagged ? out.group_size : 0);
    entries.push_back({c.value(), c.table, c.field, c.ranking_score, flagged});
  }
  out.ambiguous = out.group_size >= 2;
  out.kinds = ambiguity_reasons(entries, CATALOG_AMBIGUITY_MARGIN);
  out.top_ranking_score = top.ranking_score;
  return out;
}

std::vector<std::string> ambiguity_reasons(const std::vector<AmbiguityEntry>& entries,
                                           double margin) {
  const auto flagged = std::count_if(entries.begin(), entries.end(),
                                     [](const AmbiguityEntry& e) { return e.within_margin; });
  if (flagged < 2) return {};
  const AmbiguityEntry& reference = entries.front();
  const std::string reference_value = core::fold(reference.value);
  bool field_role = false, same_value = false, score_tie = false;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const AmbiguityEntry& e = entries[i];
    if (!e.within_margin) continue;
    if (e.table != reference.table || e.field != reference.field) {
      field_role = true;
      if (!reference_value.empty() && core::fold(e.value) == reference_value) same_value = true;
    }
    if (margin >= std::fabs(reference.score - e.score)) score_tie = true;
  }
  std::vector<std::string> kinds;
  if (field_role) kinds.emplace_back("field_role");
  if (same_value) kinds.emplace_back("same_value");
  if (score_tie) kinds.emplace_back("score_tie");
  if (kinds.empty()) kinds.emplace_back("ambiguous_candidate_set");
  return kinds;
}

}  // namespace korrimel::catalog
