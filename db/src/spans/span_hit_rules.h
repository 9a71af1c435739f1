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

// The doubts below lower hits given the reading of each (read_hits, after the rules that remove
// hits).

// Lowers to the cap of SpanDoubt::OrdinaryNamePart the confidence of each hit that names an
// ordinary name part (a hit of one word, of a one-word value of a field for a part of a personal
// name, that is an ordinary English word in either number: 'hardy' for the last name 'Hardy',
// 'prices' for 'Price'), given the text's words, where no hit of another part of a personal name
// names a word beside it word for word: 'Tobin Hardy' names the last name 'Hardy', 'a hardy shrub'
// and 'Judge Hardy' may not.
void doubt_lone_ordinary_name_parts(std::vector<CatalogCandidate>& hits,
                                    std::span<const HitReading> readings,
                                    std::span<const std::string_view> tokens);

// Lowers to the cap of SpanDoubt::TypoOfNamedWords the confidence of each hit that reads its words
// as a mistyped value (word for word, neither exactly nor in the plural) where another hit names
// exactly the same words, or one of the words it reads through a changed letter, or writes that
// word as its value does beside another word of its value: 'william' names 'William', not
// 'Williams'; 'nancy dravik' names 'Nancy' and 'Dravik' where both are stored, not 'Nancy Dravic';
// 'stelsundra chronicles' names the film 'Stelsundra Chronicles 1', found in part, not the remedy
// 'Stelstodra' through two changed letters. A code is made by leaving letters out of a name, so a
// code shorter than the words it reads is no typo of them ('tesla' for 'TSLA'); one as long is
// read as a name only where it reads a word through a changed letter; and a code names no word
// for another hit.
void doubt_typos_of_named_words(std::vector<CatalogCandidate>& hits,
                                std::span<const HitReading> readings);

// Lowers to the cap of SpanDoubt::LoneMistypedNamePart the confidence of each hit of one word, on
// a field for a part of a personal name, that reads the word through a changed letter (word for
// word, neither exactly nor in the plural), where no hit of another part of a personal name names
// a word beside it word for word: 'Katya' alone may be someone other than the stored 'Katja';
// 'Katya Dravic', beside the last name 'Dravic', names her.
void doubt_lone_mistyped_name_parts(std::vector<CatalogCandidate>& hits,
                                    std::span<const HitReading> readings,
                                    std::span<const std::string_view> tokens);

// Lowers to the cap of SpanDoubt::PluralOfOrdinaryWord the confidence of each hit of one word that
// reads it as the plural of a one-word value, or alias, that is an ordinary English word:
// 'premiums' for the tier 'Premium', 'members' for the loyalty tier 'Member'.
void doubt_plurals_of_ordinary_words(std::vector<CatalogCandidate>& hits,
                                     std::span<const HitReading> readings);

// Lowers to the cap of SpanDoubt::UnlikelyAlias the confidence of each hit matched through an
// alias at a score below zero.
void doubt_unlikely_aliases(std::vector<CatalogCandidate>& hits);

// Lowers to the cap of SpanDoubt::SharedAlias the confidence of each hit matched through a derived
// alias (not the caller's) that the same words match, in the same field, for another value too: an
// alias several values of a field share (a group's name lent to its members) names none of them
// for sure.
void doubt_shared_aliases(std::vector<CatalogCandidate>& hits,
                          std::span<const HitReading> readings);

// Lowers to the cap of SpanDoubt::PieceOfLongerName the confidence of each hit whose words stand,
// at every place, inside the words of a longer hit whose value holds them and more, that hit
// writing a word of its value, as the value writes it, beside them that is no schema word (a word
// that only looks like one of the value's meets it by chance: 'payments deploys' for 'payments
// degraded after deploy'): the words are a piece of a longer name the text writes ('high' in
// 'harwell high' for 'Harwell High School', 'tessin' in 'tessin vale schools' for 'Tessin-Vale
// County Public Schools'), however that name is matched. A hit that names its words exactly is no
// piece of a longer value that holds them only as typos ('dravik' beside 'nancy' for 'Nancy
// Dravic').
void doubt_pieces_of_longer_names(std::vector<CatalogCandidate>& hits,
                                  std::span<const HitReading> readings,
                                  const SpanSchemaWords& schema);

// Lowers to the cap of SpanDoubt::CaselessOrdinaryWord the confidence of each hit of one word that
// names a one-word value as itself or in the plural (not through the caller's alias), where that
// word is ordinary and its case says nothing at every place it stands (`caseless`, per token:
// caseless_words of ordinary_word_spans.h): in "list the oldest open cases" the word 'open' may
// name the status 'Open' or be only the word, and so may 'closed' in a message of forty words
// that writes names with capitals. A word is ordinary when it is an ordinary English word, or,
// for a value of a category (a status, a kind, a channel), two of them run together ('carpool',
// 'offline'); names of people, places and firms are run together from words as often
// ('Fairfield', 'Oakbrook') and stay names, as does a value stored with a capital inside
// ('YouTube'). A text of the word alone, or one writing it with a capital among small letters,
// keeps the hit confident.
void doubt_caseless_ordinary_words(std::vector<CatalogCandidate>& hits,
                                   std::span<const HitReading> readings,
                                   std::span<const std::string_view> tokens,
                                   const std::vector<bool>& caseless);

// Lowers to the cap of SpanDoubt::OrdinaryWordInitialism the confidence of each hit of one word
// matched through an initialism derived from its value (not the caller's alias) that is an
// ordinary English word, where the word is written in capitals (SpanWords::capitals) at no place
// it stands: 'cat' in "the cat sat" may not be 'Coastal Auto Transport'; "orders from CAT" names
// it. A text of the word alone is taken as it stands.
void doubt_ordinary_word_initialisms(std::vector<CatalogCandidate>& hits,
                                     std::span<const HitReading> readings,
                                     const std::vector<bool>& capitals);

// A number of at most this many digits names many things: a course, a route, a room, a count.
inline constexpr std::size_t SHORT_NUMBER_DIGITS = 4;
// A column whose values are numbers at least this often is a column of numbers.
inline constexpr double NUMBER_COLUMN_SHARE = 0.5;

// Lowers to the cap of SpanDoubt::BareNumber the confidence of each hit of a number of at most
// SHORT_NUMBER_DIGITS digits alone, read as a value of a column of numbers (NUMBER_COLUMN_SHARE
// of its values; a title that is a number, '1977', is a name) or through a number another column
// of its row lent it, given the text's words, where at no place it stands the word right before it
// is a word of the hit's table or field, or of the column that lent the number, in either number,
// or a word another hit of its table names word for word; a word that only says a number follows
// ('number', 'no', 'id') passes that to the word before it. "course 30", "GEO 30" and "course no
// 30" name the course numbered 30; "it was 30 outside" or "she was number 30" may not. A text of
// the number alone is taken as it stands.
void doubt_bare_numbers(std::vector<CatalogCandidate>& hits, std::span<const HitReading> readings,
                        std::span<const std::string_view> tokens);

// Lowers to the cap of SpanDoubt::SharedCodePart the confidence of each partial hit of a code
// column whose words the same column's partial hits read in more than one value, counted over
// both lists: "BKG-2021 bookings" names none of the hundred booking numbers of that year, nor
// "BKG-2021-0047x" the two it is one character from. A code the text writes whole is no partial
// hit, and a part only one code holds still names it in part.
void doubt_shared_code_parts(std::vector<CatalogCandidate>& hits,
                             std::vector<CatalogCandidate>& more_hits);

// Removes the hits of one written word that name it by a value whose closing marks, which
// folding drops, the word does not write, where another hit's value writes them as the word
// does: 'B' names the grade 'B', not 'B+' or 'B-'; 'B+' names 'B+' alone. Where no value is
// written so, every hit stays.
void drop_unwritten_marks(std::vector<CatalogCandidate>& hits,
                          std::span<const std::string_view> tokens, const WrittenWords& written);

}  // namespace korrimel::catalog
