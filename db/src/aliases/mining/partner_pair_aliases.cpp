/*
 * Chooses pairs of a value field and a partner field, queries the rows the two columns share, and
 * adds the partner's texts and the aliases mined from them to the value field.
 * choose_partner_pairs lists the pairs value-field major, and add_partner_pair_aliases relies on
 * that order to keep one FieldAliasWriter per value field. Depending on the config and on whether
 * the source can still be read, a failed query either aborts the stage or is recorded as a reason
 * on the value field.
 */
#include "aliases/mining/partner_pair_aliases.h"

#include <memory>
#include <string>
#include <utility>

#include "aliases/alias_text_checks.h"
#include "aliases/generators/web_domain_aliases.h"
#include "aliases/mining/alias_partners.h"
#include "aliases/mining/cross_field_mining.h"
#include "aliases/mining/field_aliases.h"
#include "profile/field_roles.h"

namespace korrimel::catalog {
namespace {

constexpr std::uint64_t MAX_ALIAS_PAIR_ROWS = 10000;
constexpr std::string_view REASON_ALIAS_SAMPLE_ERROR_PREFIX = "alias_sample_error:";

// A threshold of 0 admits only fields with no sampled distinct values; a truncated sample never
// takes part, whatever its count.
bool takes_part_in_pairs(const FieldProfile& field, std::uint64_t distinct_threshold) {
  return !field.stats.truncated && field.stats.sampled_distinct_values <= distinct_threshold;
}

// Aliases arrive in three groups: the raw row texts split into parts, then the cross-field mined
// aliases, then the web domain aliases. Entries keep the order in which aliases first arrive, so
// this order shows in the persisted lists. A web identity partner contributes no raw texts. Every
// alias takes the partner's name as its source field and has no years.
void add_pair_aliases(FieldAliasWriter& writer, const FieldProfile& value_field,
                      const FieldProfile& partner, std::span<const AliasPairCount> rows) {
  const std::vector<GeneratedAlias> mined = mine_cross_field_aliases(value_field, partner, rows);
  const std::vector<GeneratedAlias> domains =
      generate_web_domain_aliases(value_field, partner, rows);
  if (!is_web_identity_field(partner)) {
    for (const AliasPairCount& row : rows) {
      for (const std::string& part : split_multi_value(row.alias)) {
        writer.add(row.value, part, partner.name, row.count, std::nullopt, std::nullopt);
      }
    }
  }
  for (const auto* items : {&mined, &domains}) {
    for (const GeneratedAlias& item : *items) {
      writer.add(item.value, item.alias, partner.name, item.count, std::nullopt, std::nullopt);
    }
  }
}

}  // namespace

// The limit is compared against 10000 / 4 before multiplying, so a large sample limit cannot
// overflow. For example, 100 gives 400, 2500 gives 10000, and 2501 is capped at 10000.
std::size_t alias_pair_limit(std::uint64_t sample_limit) {
  if (sample_limit == 0) return 1;
  const std::uint64_t rows =
      sample_limit > MAX_ALIAS_PAIR_ROWS / 4 ? MAX_ALIAS_PAIR_ROWS : sample_limit * 4;
  return static_cast<std::size_t>(rows);
}

std::vector<PartnerPair> choose_partner_pairs(std::span<const FieldProfile> fields,
                                              const CatalogBuildConfig& config) {
  const std::uint64_t threshold = config.alias_mining_distinct_threshold;
  const AliasPartnerIndex index(fields, config);
  std::vector<PartnerPair> pairs;
  for (std::size_t v = 0; v < fields.size(); ++v) {
    const FieldProfile& value_field = fields[v];
    // Only the value field must be resolvable; a partner needs only to pass the sample-size test.
    if (!value_field.eligibility.resolvable || !takes_part_in_pairs(value_field, threshold)) {
      continue;
    }
    for (const std::size_t p : index.partners_of(value_field)) {
      // A field is never paired with itself, even if the index lists it as its own partner.
      if (p != v && takes_part_in_pairs(fields[p], threshold)) pairs.push_back({v, p});
    }
  }
  return pairs;
}

CatalogResult<void> add_partner_pair_aliases(const CatalogSource& source, std::string_view table,
                                             std::vector<FieldProfile>& fields,
                                             const CatalogBuildConfig& config) {
  const std::vector<PartnerPair> pairs = choose_partner_pairs(fields, config);
  const std::size_t limit = alias_pair_limit(config.sample_limit);
  std::unique_ptr<FieldAliasWriter> writer;
  // No pair has fields.size() as its value field, so the first successful query always builds a
  // writer. The fields vector is not resized in this function, so the borrowed reference stays
  // valid.
  std::size_t writer_field = fields.size();
  for (const PartnerPair& pair : pairs) {
    FieldProfile& value_field = fields[pair.value_field];
    const FieldProfile& partner = fields[pair.partner_field];
    auto rows = source.alias_pairs(table, value_field.name, partner.name, limit);
    if (!rows) {
      // An unreadable source always aborts. Otherwise the pair is skipped, its reason names the
      // partner column and the error message, and no writer is made for it.
      if (!config.continue_on_sample_error || rows.error().is_unreadable_source()) {
        return std::unexpected(std::move(rows.error()));
      }
      value_field.eligibility.reasons.push_back(std::string(REASON_ALIAS_SAMPLE_ERROR_PREFIX) +
                                                partner.name + ":" + rows.error().message());
      continue;
    }
    // Pairs of one value field are consecutive, so one writer serves all of them.
    if (writer_field != pair.value_field) {
      writer = std::make_unique<FieldAliasWriter>(value_field);
      writer_field = pair.value_field;
    }
    add_pair_aliases(*writer, value_field, partner,
                     identifying_pair_rows(value_field, partner, std::move(*rows)));
  }
  return {};
}

}  // namespace korrimel::catalog
