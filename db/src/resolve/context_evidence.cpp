/*
 * Scores how well a candidate field fits what the call says around its text, as boosts drawn from
 * CONTEXT_EVIDENCE_BOOSTS. There are three matchers: the preferred target, the context values, and
 * the words of the context text. The context-value match is split into a field-only part and a
 * per-value part, so that the field-only part is computed once per field. A table that does not
 * pick the field can still count through a foreign-key join path, and its boost is weighted by the
 * path's hop count.
 */
#include "resolve/context_evidence.h"

#include <algorithm>
#include <span>

#include "resolve/context_evidence_words.h"
#include "resolve/query_words.h"
#include "resolve/ranking_weights.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;

// Short for the boosts below.
constexpr const ContextEvidenceBoosts& B = CONTEXT_EVIDENCE_BOOSTS;

// Callers pass only the size of a non-empty path, so `hops` is at least 1; three hops or more
// share `more`.
double join_boost(std::size_t hops, double one, double two, double more) {
  return hops == 1 ? one : hops == 2 ? two : more;
}

struct TypeWords {
  std::span<const std::string_view> words;
  double boost;
};

// Semantic types without a word list get an empty span and zero boost, so they raise no type cue.
TypeWords type_words(ST type) {
  switch (type) {
    case ST::EntityName:
      return {ENTITY_NAME_TYPE_WORDS, B.entity_name_type_word};
    case ST::Location:
      return {LOCATION_TYPE_WORDS, B.location_type_word};
    case ST::Category:
      return {CATEGORY_TYPE_WORDS, B.category_type_word};
    case ST::Code:
      return {CODE_TYPE_WORDS, B.code_type_word};
    default:
      return {{}, 0.0};
  }
}

// Added only when the text mentions a code word; the value depends on whether the field itself
// holds codes.
double code_term(ST type) {
  switch (type) {
    case ST::EntityName:
    case ST::Location:
    case ST::Category:
      return B.code_mention_for_other;
    case ST::Code:
      return B.code_mention_for_code;
    default:
      return 0.0;
  }
}

bool some_word_matches(const std::vector<std::string_view>& words,
                       std::span<const std::string_view> list) {
  return std::any_of(words.begin(), words.end(),
                     [&](std::string_view w) { return word_matches_list(w, list); });
}

}  // namespace

PreferredTargetEvidence match_preferred_target(const ResolveContext& context,
                                               const CatalogJoinPaths& joins,
                                               const FieldKeys& field) {
  PreferredTargetEvidence out;
  const auto& table_key = context.preferred_table_key;
  const auto& field_key = context.preferred_field_key;
  // Each key is tested alone: `picked_by` gets nullopt for the other part.
  out.table_match = table_key && field.picked_by(context.preferred_table(), std::nullopt);
  out.field_match = field_key && field.picked_by(std::nullopt, context.preferred_field());
  // The cases: with no preferred table, a field match alone boosts. When the table matches, both
  // must match if a field was also preferred. Otherwise a join path is tried.
  if (!table_key) {
    out.boost = out.field_match ? B.preferred_field : 0.0;
  } else if (out.table_match) {
    out.boost = !field_key        ? B.preferred_table
                : out.field_match ? B.preferred_table_and_field
                                  : 0.0;
  } else {
    // Reached only when table_key holds. A join is recorded even where a preferred field key
    // zeroes its boost.
    std::vector<std::string> path =
        joins.join_path_text(context.preferred_table()->text(), field.table);
    if (!path.empty()) {
      out.join_match = true;
      out.join_hops = path.size();
      out.boost = field_key ? 0.0
                            : join_boost(path.size(), B.preferred_join_one_hop,
                                         B.preferred_join_two_hops, B.preferred_join_more_hops);
      out.join_path = std::move(path);
    }
  }
  // The semantic-type boost is added on top in every branch.
  if (context.preferred_semantic_type == field.semantic_type) {
    out.semantic_type_match = true;
    out.boost += B.preferred_semantic_type;
  }
  return out;
}

ContextValueEvidence match_context_targets(const std::vector<ContextValue>& values,
                                           const CatalogJoinPaths& joins, const FieldKeys& field) {
  ContextValueEvidence out;
  // With no values, every count and the boost stay zero.
  if (values.empty()) return out;
  out.count = values.size();
  for (const ContextValue& value : values) {
    if (value.table_key) {
      if (field.picked_by(value.table(), std::nullopt)) {
        ++out.table_matches;
      } else {
        const std::vector<std::string> path =
            joins.join_path_text(value.table()->text(), field.table);
        if (!path.empty()) {
          ++out.table_join_matches;
          // Each value that reaches the field only by a join adds its own hop boost, uncapped. Its
          // edges are merged into join_paths in first-seen order, without duplicates.
          out.boost += join_boost(path.size(), B.context_join_one_hop, B.context_join_two_hops,
                                  B.context_join_more_hops);
          for (const std::string& edge : path)
            if (std::find(out.join_paths.begin(), out.join_paths.end(), edge) ==
                out.join_paths.end())
              out.join_paths.push_back(edge);
        }
      }
    }
    if (value.field_key && field.picked_by(std::nullopt, value.field())) ++out.field_matches;
    if (value.semantic_type == field.semantic_type) ++out.semantic_type_matches;
  }
  // The first match gives the base boost, and each further match adds one step, up to the cap. For
  // example, 4 table matches with a cap of 2 give context_table + 2 × context_table_step. The > 0
  // checks keep n - 1 from wrapping.
  auto capped = [](std::uint64_t n) {
    return static_cast<double>(std::min<std::uint64_t>(n - 1, B.context_step_cap));
  };
  if (out.table_matches > 0)
    out.boost += B.context_table + B.context_table_step * capped(out.table_matches);
  if (out.field_matches > 0)
    out.boost += B.context_field + B.context_field_step * capped(out.field_matches);
  if (out.semantic_type_matches > 0)
    out.boost +=
        B.context_semantic_type + B.context_semantic_type_step * capped(out.semantic_type_matches);
  return out;
}

void add_context_value_matches(ContextValueEvidence& evidence,
                               const std::vector<ContextValue>& values,
                               std::string_view value_folded) {
  // Counts every value whose folded value equals the candidate's. The boost is added once, however
  // many match.
  evidence.exact_value_matches = static_cast<std::uint64_t>(
      std::count_if(values.begin(), values.end(),
                    [&](const ContextValue& v) { return v.value && *v.value == value_folded; }));
  if (evidence.exact_value_matches > 0) evidence.boost += B.context_exact_value;
}

ContextValueEvidence match_context_values(const std::vector<ContextValue>& values,
                                          const CatalogJoinPaths& joins, const FieldKeys& field,
                                          std::string_view value_folded) {
  ContextValueEvidence out = match_context_targets(values, joins, field);
  add_context_value_matches(out, values, value_folded);
  return out;
}

QueryContextEvidence match_query_role_cues(const CallText& text, const FieldKeys& field) {
  QueryContextEvidence out;
  const std::string_view q = text.context_folded;
  // An empty context text yields no matches, zero boost and no cues.
  if (q.empty()) return out;
  out.table_match = mentions_name(q, field.table_key);
  out.field_match = mentions_name(q, field.field_key);

  double role = 0.0;
  bool first_group = true;
  // Each group whose role words fit the field and whose cue words stand in the text can set the
  // role. The largest matching value wins: a field matching both the opponent and home groups gets
  // 1.25.
  for (const QueryRoleCue& cue : QUERY_ROLE_CUES) {
    // The field's few words first: a search asks every field about one long text, and most
    // fields name no role.
    if (any_word_matches(field.field_key, field.table_key, cue.role_words) &&
        some_word_matches(text.context_words, cue.cue_words))
      role = first_group ? cue.value : std::max(role, cue.value);
    first_group = false;
  }
  out.role_match = role > 0.0;

  double type = 0.0;
  const TypeWords words = type_words(field.semantic_type);
  // The first word of the type's list, in list order, that stands in the text sets the boost.
  // Further type words add nothing.
  for (std::string_view word : words.words) {
    if (std::find(text.context_words.begin(), text.context_words.end(), word) ==
        text.context_words.end())
      continue;
    out.semantic_type_match = true;
    type = words.boost;
    break;
  }

  const double code = text.context_mentions_code ? code_term(field.semantic_type) : 0.0;
  out.boost = (type + role) + code;
  if (out.table_match) out.boost += B.query_table_name;
  if (out.field_match) out.boost += B.query_field_name;

  // Cues are appended in a fixed order: names, role, type, then code.
  if (out.table_match) out.cues.emplace_back("table_name");
  if (out.field_match) out.cues.emplace_back("field_name");
  if (out.role_match) out.cues.emplace_back("field_role");
  if (out.semantic_type_match) out.cues.emplace_back("semantic_type");
  if (code > 0.0) out.cues.emplace_back("code_context");
  if (code < 0.0) out.cues.emplace_back("code_context_mismatch");
  return out;
}

bool is_ignored_query_word(std::string_view word) { return IGNORED_QUERY_WORD_SET.contains(word); }

}  // namespace korrimel::catalog
