// What a span search keeps of the candidates its spans found, and how sure it says it is. A span
// that merely touches a value (a function word at its edge, 'of new' for 'Papua New Guinea'; only
// names of tables and fields, 'airports' for 'Munich Airport'; words another span already names
// exactly, 'tarrow' for 'Tarrow Airlines' beside the city Tarrow) keeps only values it
// names exactly. A hit that does not account for every word of its span and of its value word by
// word is returned with a confidence below the confident range. Pure.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "resolve/catalog_resolve_index.h"
#include "resolve/span_schema_words.h"
#include "spans/hit_reading.h"
#include "spans/span_evidence.h"
#include "spans/word_reach.h"
#include "spans/written_words.h"

namespace korrimel::catalog {

// Removes the hits of one span (its words, and for each word whether it is a function word that
// names no value there) that the span only touches, keeping every exact hit: all of them when the
// span is made only of schema words, or has several words and a silent edge, unless the hit
// matches word for word or its value holds the span as a run of words opened or closed by the
// silent edge as the value is ('out n about' of 'Out-N-About Tours'); a hit whose value or
// alias is one of the span's silent words; a hit whose words meet the span only in schema words.
void drop_touching_hits(std::vector<CatalogCandidate>& hits,
                        std::span<const std::string_view> words, const std::vector<bool>& silent,
                        const SpanSchemaWords& schema);

// Removes the hits whose words other hits name, given the text's words, for each whether it is
// silent where it stands, and the schema words: a hit that names its words word for word but
// stands, at every place, inside a longer hit that names its own words word for word ('high'
// inside 'quenferd high school', 'verran kell' inside 'verran kell city department of education');
// and a hit that is not exact whose words are all words of word-for-word hits, but for words
// that neither meet its value nor name anything (function or schema words: 'orders from sierra'
// for 'Sierra Supply' beside 'Sierra Consulting'). A hit of the second kind stays when it joins
// two or more words of its value as written, in the value's order and not ordinary English words
// alone, that no one word-for-word hit names together, and the hits joining the same words name
// one value or a few of one field ('dunmore municipal' for 'Dunmore Municipal Court' beside the
// city 'Dunmore' and the level 'Municipal'). The guesses on ordinary words name nothing
// themselves and lose the hits of the second kind.
void drop_hits_on_named_words(std::vector<CatalogCandidate>& hits,
                              std::vector<CatalogCandidate>& guesses,
                              std::span<const std::string_view> tokens,
                              const std::vector<bool>& silent, const SpanSchemaWords& schema);

// Removes the hits of one written word that name it by a value whose closing marks, which
// folding drops, the word does not write, where another hit's value writes them as the word
// does: 'B' names the grade 'B', not 'B+' or 'B-'; 'B+' names 'B+' alone. Where no value is
// written so, every hit stays.
void drop_unwritten_marks(std::vector<CatalogCandidate>& hits,
                          std::span<const std::string_view> tokens, const WrittenWords& written);

}  // namespace korrimel::catalog
