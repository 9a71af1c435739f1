// The words of a value the text negates name nothing else. "Acme Corp is fake" says that there is
// no such company; read apart, its words would still name the brand 'Acme' or the sibling 'Acme
// Labs', which the text does not mention either. So once a span that names a value word for word
// is negated within its clause ('fake acme corp', 'acme corp is not a real company', 'no such
// clinic as pine valley clinic': negated_clause.h), every other hit standing on its words goes
// too. A span holding a marker itself is no such value: the band 'Fake Harbour Lights' says what it
// is. Pure.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "resolve/context_text.h"
#include "spans/span_words.h"

namespace korrimel::catalog {

// The places, ascending, where the span (folded words joined by spaces) stands in the whole text
// negated within its clause: in one clause, holding no marker, a marker negating it before or after
// it. None where the text holds no marker.
std::vector<std::size_t> negated_places(const ContextText& whole, std::string_view span);

// Per word of the whole text: a word of one of the spans where it stands negated within its clause.
std::vector<bool> negated_words(const ContextText& whole, std::span<const std::string> spans);

// Removes the hits whose span touches a negated word at every place it stands, but for a value, or
// the alias it was matched through, that holds a marker itself: what it says of itself is no
// negation of another value.
void drop_hits_on_negated_words(std::vector<CatalogCandidate>& hits, const SpanWords& words,
                                const std::vector<bool>& negated);

}  // namespace korrimel::catalog
