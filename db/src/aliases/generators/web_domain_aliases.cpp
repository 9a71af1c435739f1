/*
 * Turns the web or e-mail addresses beside an entity name column into domain aliases of each name.
 * For each pair the generator extracts the domain and picks its name label with
 * registrable_domain_label. It drops labels that are mailbox or host words and domains under
 * common mail hosts. It then builds up to three forms: the whole domain, the label with '-' and
 * '_' turned to spaces, and the label with them removed. A form is kept only when
 * is_usable_domain_label accepts it. Each form goes into an AliasCandidateMap with the pair's row
 * count. It is marked as a conflict when it folds to the value or when existing.conflicts reports
 * it under the prefix variant. The map is then reduced to its unambiguous aliases.
 */
#include "aliases/generators/web_domain_aliases.h"

#include <array>
#include <set>
#include <string>

#include "aliases/alias_candidate_map.h"
#include "aliases/sampled_folds.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/field_roles.h"
#include "profile/value_kinds.h"
#include "profile/web_values.h"
#include "text/word_set.h"

namespace korrimel::catalog {
namespace {

constexpr WordSet MAILBOX_HOST_WORD_SET{MAILBOX_HOST_WORDS};

// Labels that, under a two-letter country label, leave the name one label further in.
constexpr std::array<std::string_view, 9> SECOND_LEVEL_LABELS = {
    "com", "net", "org", "gov", "edu", "co", "ac", "ne", "or",
};

// Bounds on the number of folded characters, spaces not counted, that is_usable_domain_label
// accepts.
constexpr std::size_t MIN_LABEL_CHARS = 3;
constexpr std::size_t MAX_LABEL_CHARS = 48;

bool is_two_ascii_letters(std::string_view label) {
  return label.size() == 2 && core::is_ascii_alpha(label[0]) && core::is_ascii_alpha(label[1]);
}

// The label cut at every '-' and '_', the empty pieces dropped, joined with single spaces.
std::string spaced_label(std::string_view label) {
  std::string spaced;
  std::size_t start = 0;
  // A cut at the last character leaves start at label.size() + 1, which ends the loop:
  // 'harlow--widgets_' appends 'harlow' and then 'widgets', giving 'harlow widgets'.
  while (start <= label.size()) {
    std::size_t cut = label.find_first_of("-_", start);
    if (cut == std::string_view::npos) cut = label.size();
    if (cut > start) {
      if (!spaced.empty()) spaced += ' ';
      spaced.append(label.substr(start, cut - start));
    }
    start = cut + 1;
  }
  return spaced;
}

// The domain and its usable label forms, distinct, in byte order.
std::set<std::string> domain_candidates(const std::string& domain, std::string_view label) {
  std::set<std::string> candidates;
  if (is_usable_domain_label(domain)) candidates.insert(domain);
  std::string spaced = spaced_label(label);
  std::string compact;
  // compact drops the spaces spaced put in, so 'harlow-widgets' yields 'harlowwidgets' beside
  // 'harlow widgets'; a label with no '-' or '_' gives one text that the set holds once.
  for (char c : spaced)
    if (c != ' ') compact.push_back(c);
  if (!compact.empty() && is_usable_domain_label(compact)) candidates.insert(std::move(compact));
  if (!spaced.empty() && is_usable_domain_label(spaced)) candidates.insert(std::move(spaced));
  return candidates;
}

}  // namespace

bool is_mailbox_or_host_word(std::string_view folded) {
  return MAILBOX_HOST_WORD_SET.contains(folded);
}

std::optional<std::string_view> registrable_domain_label(std::string_view domain) {
  // The last three labels are all a lookup needs; an empty piece counts as a label.
  std::array<std::string_view, 3> last{};
  std::size_t labels = 0;
  std::string_view rest = domain;
  while (labels < last.size()) {
    const std::size_t dot = rest.rfind('.');
    if (dot == std::string_view::npos) {
      last[labels++] = rest;
      break;
    }
    last[labels++] = rest.substr(dot + 1);
    rest = rest.substr(0, dot);
  }
  // A domain without a dot has one label and no name; 'acme.com' gives 'acme' from last[1].
  if (labels < 2) return std::nullopt;
  // In 'acme.co.uk', the two-letter 'uk' under 'co' moves the name one label in, to 'acme';
  // 'co.uk' has only two labels and gives 'co'.
  if (labels == 3 && is_two_ascii_letters(last[0]) && is_one_of(last[1], SECOND_LEVEL_LABELS))
    return last[2];
  return last[1];
}

bool is_usable_domain_label(std::string_view text) {
  const std::string folded = core::fold(text);
  std::size_t chars = 0;
  bool has_ascii_letter = false;
  for (std::size_t i = 0; i < folded.size();) {
    const char32_t c = core::next_scalar(folded, i);
    // Spaces are skipped, so 'harlow widgets' counts 13 characters, the same as its compact form.
    if (c == U' ') continue;
    ++chars;
    has_ascii_letter = has_ascii_letter || (c < 0x80 && core::is_ascii_alpha(char(c)));
  }
  if (chars < MIN_LABEL_CHARS || chars > MAX_LABEL_CHARS || !has_ascii_letter) return false;
  // These three tests read the text as passed, while the mailbox word test below reads its fold.
  if (is_boolean_like(text) || is_numeric_like(text) || is_temporal_like(text)) return false;
  return !is_mailbox_or_host_word(folded);
}

bool is_common_mail_host_domain(std::string_view domain) {
  for (std::string_view host : COMMON_MAIL_HOST_DOMAINS) {
    if (!domain.ends_with(host)) continue;
    // The dot check stops a domain that merely ends in the host's text from matching; only an
    // exact match or a subdomain counts.
    if (domain.size() == host.size() || domain[domain.size() - host.size() - 1] == '.') return true;
  }
  return false;
}

std::vector<GeneratedAlias> generate_web_domain_aliases(const FieldProfile& value_field,
                                                        const FieldProfile& sibling_field,
                                                        std::span<const AliasPairCount> pairs) {
  if (value_field.semantic_type != SemanticType::EntityName ||
      !is_web_identity_field(sibling_field))
    return {};
  const SampledFolds existing(value_field.value_counts);
  AliasCandidateMap candidates;
  for (const AliasPairCount& pair : pairs) {
    const std::string value_fold = core::fold(pair.value);
    if (value_fold.empty()) continue;
    const auto domain = domain_of_web_value(pair.alias);
    if (!domain) continue;
    const auto label = registrable_domain_label(*domain);
    if (!label) continue;
    const std::string label_fold = core::fold(*label);
    // A mailbox or host name label drops every form of the domain, the whole domain included.
    if (label_fold.empty() || is_mailbox_or_host_word(label_fold)) continue;
    if (is_common_mail_host_domain(*domain)) continue;

    for (std::string alias : domain_candidates(*domain, *label)) {
      // Every candidate holds an ASCII letter, so its fold is never empty.
      const std::string alias_fold = core::fold(alias);
      // A form of the value itself is not skipped but marks the alias for every value.
      const bool conflict = alias_fold == value_fold ||
                            existing.conflicts(ConflictVariant::Prefix, alias_fold, value_fold);
      // The pair's row count weights the alias; the map decides which aliases survive.
      candidates.record(alias_fold, value_fold, pair.value, std::move(alias), conflict, pair.count);
    }
  }
  return keep_unambiguous_weighted_alias(std::move(candidates));
}

}  // namespace korrimel::catalog
