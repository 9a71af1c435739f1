/*
 * Splits compound values into named parts and offers each part as an alias of the whole value.
 * next_delimited_part cuts at any of '/', ';' and '|', while next_list_element cuts at one whole
 * separator string. Both feed the shared offer_parts template. offer_parts reads up to nine parts
 * and keeps those that pass is_telling_alias_part and differ by fold from the value and from each
 * other. It offers the kept parts only when at least two pass. The two generators differ only in
 * the cutter and in the bytes used to skip values that cannot split.
 */
#include "aliases/generators/delimiter_aliases.h"

#include <algorithm>
#include <string>

#include "aliases/alias_candidate_map.h"
#include "aliases/alias_text_checks.h"
#include "aliases/alias_words.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

constexpr std::string_view PART_SEPARATORS = "/;|";
constexpr std::string_view PART_EDGES = "\"'(),./:;[]|";
constexpr std::size_t MIN_PARTS = 2;
constexpr std::size_t MAX_PARTS = 8;
constexpr std::size_t MIN_PART_ALPHANUMERICS = 3;

}  // namespace

std::optional<std::string_view> next_delimited_part(std::string_view value, std::size_t& position) {
  // Using <= lets an empty piece after a final separator be read and skipped. After the last
  // piece, position is one past the size, so the next call returns none: "A/B" yields "A"
  // (position 2) and "B" (position 4), then ends.
  while (position <= value.size()) {
    std::size_t end = value.find_first_of(PART_SEPARATORS, position);
    if (end == std::string_view::npos) end = value.size();
    std::string_view piece = value.substr(position, end - position);
    // Skipping one byte is enough because every separator here is a single ASCII byte.
    position = end + 1;
    // Edges are trimmed before white space, so "( Grey Yard )" becomes " Grey Yard " and then
    // "Grey Yard".
    std::string_view part = core::trim_white_space(alias_words::trim_edges(piece, PART_EDGES));
    if (!part.empty()) return part;
  }
  return std::nullopt;
}

namespace {

// Offers, for each value whose parts (`next_part` from a position, as next_delimited_part) number
// MIN_PARTS to MAX_PARTS and of which at least MIN_PARTS say something by themselves, those parts.
// Values holding no `separators` byte are skipped unsplit.
template <typename NextPart>
std::vector<GeneratedAlias> offer_parts(const SampledFolds& field, std::string_view separators,
                                        NextPart&& next_part) {
  AliasCandidates candidates(field, ConflictVariant::PrefixAndWord);
  std::vector<std::string_view> parts;
  std::vector<std::string> passing_folds;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const std::string& value_fold = field.fold(i);
    std::string_view value = field.value(i).value;
    if (value_fold.empty() || value.find_first_of(separators) == std::string_view::npos) continue;

    parts.clear();
    std::size_t position = 0;
    while (auto part = next_part(value, position)) {
      parts.push_back(*part);
      // Reading stops at the ninth part, which is enough to reject the value below.
      if (parts.size() > MAX_PARTS) break;
    }
    if (parts.size() < MIN_PARTS || parts.size() > MAX_PARTS) continue;

    std::size_t passing = 0;
    passing_folds.clear();
    // Passing parts are compacted to the front of parts in place, so parts[k] and passing_folds[k]
    // stay aligned. The linear find over at most eight folds drops repeated parts.
    for (std::string_view& part : parts) {
      std::string folded = core::fold(part);
      bool passes =
          !folded.empty() && folded != value_fold &&
          is_telling_alias_part(part, folded, MIN_PART_ALPHANUMERICS) &&
          std::find(passing_folds.begin(), passing_folds.end(), folded) == passing_folds.end();
      if (!passes) continue;
      parts[passing++] = part;
      passing_folds.push_back(std::move(folded));
    }
    // When fewer than two parts pass, the value offers nothing, not even its one telling part.
    if (passing < MIN_PARTS) continue;
    for (std::size_t k = 0; k < passing; ++k)
      candidates.offer_folded(i, std::string(parts[k]), passing_folds[k]);
  }
  return std::move(candidates).keep_unambiguous();
}

}  // namespace

std::optional<std::string_view> next_list_element(std::string_view value,
                                                  std::string_view separator,
                                                  std::size_t& position) {
  while (position <= value.size()) {
    std::size_t end = value.find(separator, position);
    if (end == std::string_view::npos) end = value.size();
    const std::string_view piece = value.substr(position, end - position);
    // Position moves past the whole separator, so a multi-byte separator such as " / " is never
    // matched inside itself.
    position = end + separator.size();
    const std::string_view element =
        core::trim_white_space(alias_words::trim_edges(core::trim_white_space(piece), PART_EDGES));
    if (!element.empty()) return element;
  }
  return std::nullopt;
}

std::vector<GeneratedAlias> generate_delimiter_aliases(const SampledFolds& field) {
  return offer_parts(field, PART_SEPARATORS, next_delimited_part);
}

std::vector<GeneratedAlias> generate_list_element_aliases(const SampledFolds& field,
                                                          std::string_view separator) {
  // The separator's first byte finds the cells worth splitting (' ' of ' / ' finds a few more).
  return offer_parts(field, separator.substr(0, 1),
                     [&](std::string_view value, std::size_t& position) {
                       return next_list_element(value, separator, position);
                     });
}

std::vector<GeneratedAlias> generate_delimiter_aliases(std::span<const ValueCount> values) {
  return generate_delimiter_aliases(SampledFolds(values));
}

}  // namespace korrimel::catalog
