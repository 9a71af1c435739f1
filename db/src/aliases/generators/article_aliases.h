// Article aliases: a name written with a leading article ('The Grand Hotel') offers the name
// without it ('Grand Hotel').
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "aliases/generated_alias.h"
#include "aliases/sampled_folds.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

inline constexpr std::array<std::string_view, 3> LEADING_ARTICLES = {"a", "an", "the"};

// The next word of `text` from `position` on (advanced past it), or none at the end: a run of
// characters without white space, stripped of " ' ( ) , . : ; [ ] at both ends; runs left empty
// are skipped. A view into `text`.
std::optional<std::string_view> next_word_trimmed(std::string_view text, std::size_t& position);

// Values of 2 to 8 words whose first word folds to an article offer the other words; the
// prefix-and-word variant of the ambiguity rule, count 1.
std::vector<GeneratedAlias> generate_article_aliases(const SampledFolds& field);
std::vector<GeneratedAlias> generate_article_aliases(std::span<const ValueCount> values);

}  // namespace korrimel::catalog
