// American and British spellings of one word ("center" and "centre") and the generator that
// offers a value with some or all of such words, and of the numbers in its name ('Part II',
// 'Part 2'), written the other way.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "aliases/generated_alias.h"
#include "aliases/sampled_folds.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

struct SpellingPair {
  std::string_view american;
  std::string_view british;
};

inline constexpr std::array<SpellingPair, 49> US_UK_SPELLING_PAIRS = {{
    {"analyze", "analyse"},
    {"analyzed", "analysed"},
    {"analyzes", "analyses"},
    {"analyzing", "analysing"},
    {"behavior", "behaviour"},
    {"behaviors", "behaviours"},
    {"canceled", "cancelled"},
    {"canceling", "cancelling"},
    {"catalog", "catalogue"},
    {"catalogs", "catalogues"},
    {"center", "centre"},
    {"centered", "centred"},
    {"centering", "centring"},
    {"centers", "centres"},
    {"color", "colour"},
    {"colored", "coloured"},
    {"coloring", "colouring"},
    {"colors", "colours"},
    {"defense", "defence"},
    {"defenses", "defences"},
    {"fulfill", "fulfil"},
    {"fulfills", "fulfils"},
    {"fulfillment", "fulfilment"},
    {"gray", "grey"},
    {"hematology", "haematology"},
    {"hemoglobin", "haemoglobin"},
    {"honor", "honour"},
    {"honors", "honours"},
    {"labor", "labour"},
    {"license", "licence"},
    {"licensed", "licenced"},
    {"licenses", "licences"},
    {"licensing", "licencing"},
    {"neighbor", "neighbour"},
    {"neighbors", "neighbours"},
    {"offense", "offence"},
    {"offenses", "offences"},
    {"organization", "organisation"},
    {"organizations", "organisations"},
    {"organize", "organise"},
    {"organized", "organised"},
    {"organizes", "organises"},
    {"organizing", "organising"},
    {"pediatric", "paediatric"},
    {"pediatrics", "paediatrics"},
    {"theater", "theatre"},
    {"theaters", "theatres"},
    {"tumor", "tumour"},
    {"tumors", "tumours"},
}};

// The other spelling of a folded word found in the table, as a view into the table; none for a
// word in no row.
std::optional<std::string_view> other_spelling(std::string_view folded_word);

// Values of 1 to 10 folded words, 1 to 4 of them in the table or numbers in a name that may be
// written the other way (numeral_variants.h), offer every mix of swapped spellings (lower case,
// built from the fold); the prefix-and-word variant, count 1. In a list column, whose
// `list_separator` is given, a cell that lists names at it has no number swapped.
std::vector<GeneratedAlias> generate_spelling_variant_aliases(
    const SampledFolds& field, std::optional<std::string_view> list_separator = std::nullopt);
std::vector<GeneratedAlias> generate_spelling_variant_aliases(
    std::span<const ValueCount> values,
    std::optional<std::string_view> list_separator = std::nullopt);

}  // namespace korrimel::catalog
