// The doubts that lower a span hit, all in one place: what each reads in the text or in the other
// hits, the cap it lowers a hit to, and the stage of the search that reads it. A doubted hit keeps
// the tier and standing its evidence gave it; its confidence falls to the cap of its doubt, so the
// surer hits then go before it (order_by_sureness, span_evidence.h), and the doubt is recorded on
// the hit, for the fitted confidence to read (span_hit_facts.h). A new doubt gets a row in
// SPAN_DOUBT_RULES, its rule below, and, at the reconcile stage, its step in the list that
// doubt_hits runs. Pure.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "resolve/span_schema_words.h"
#include "spans/hit_reading.h"
#include "spans/numbered_names.h"
#include "spans/word_reach.h"

namespace korrimel::catalog {

enum class SpanDoubt : std::uint8_t {
  // One part of a personal name that is an ordinary English word, beside no other part (the last
  // name 'Hedge' in "a hedge by the school gate"): the word, or someone else of that name, as
  // often.
  OrdinaryNamePart,
  // The words read as a mistyped value where another value is written as itself (the last name
  // 'Tamsyn' for "Tamsin Quaife renewed" beside the first name 'Tamsin').
  TypoOfNamedWords,
  // A derived alias that the same words match for several values of the field (the teams 'Harlow
  // Rovers' and 'Denby United' in "how did The Otters play", both nicknamed 'The Otters').
  SharedAlias,
  // A piece of a longer name the text writes, which another hit names (the town 'Pellham' in
  // "teachers at Pellham Ridge" beside the school 'Pellham Ridge Academy').
  PieceOfLongerName,
  // A one-word value that is an ordinary English word, written as that word where the case says
  // nothing (a text all in small letters or all in capitals, a capital that only opens a
  // sentence): the status 'Dormant' in "list the dormant members". The word names the value as
  // often as it is only the word.
  CaselessOrdinaryWord,
  // One word read as the plural of a one-word value that is an ordinary English word (the tier
  // 'Trustee' in "how many Trustees renewed"): the plural names the things in general as often as
  // the value.
  PluralOfOrdinaryWord,
  // One part of a personal name read through a changed letter, beside no other part (the stored
  // 'Maren' in "Marin called twice"): names are spelt many ways, and the text may name someone
  // else.
  LoneMistypedNamePart,
  // Matched through an alias, at a score below zero ('Acme Corp' through its alias 'Acme', scored
  // so): the engine's own scoring finds the match less likely than not.
  UnlikelyAlias,
  // The same name stored in several places, spelt otherwise in each, where the text writes the
  // other spelling as stored, case and marks included (the supplier 'Lumio' in "LUMIO lamps"
  // beside the brand stored 'LUMIO'): the text means the one it writes.
  OtherSpelling,
  // An initialism derived from a value that is an ordinary English word, written where the text
  // does not set it apart in capitals ('hat' for 'Harbor Ash Traders' in "where is my hat"): the
  // word is far more often only the word.
  OrdinaryWordInitialism,
  // A short number standing alone, with no word of its value's table or field and no other value
  // of its table right before it ('45' of a course number in "my locker is 45"; not in
  // "course 45"): a number names many things, and the hits reached through it are as unsure.
  BareNumber,
  // A name written right before a decimal (the brand 'Velmor' in "Velmor 4.2"): the text names a
  // numbered model, which the catalog may lack, and the name only as its maker.
  BeforeDecimal,
  // Words that several values of a code column hold but none whole, read as a partial hit of each
  // (the prefix 'BKG-2021' of every booking number of that year): they name none of those codes.
  SharedCodePart,
  // A word of the language, an ordinary English word or the name of a place, read as a mistyped
  // value through changed letters only, where nothing else in the text names the value (the depot
  // 'Chana' in "she flew home to Ghana"): the writer wrote the word meant.
  LanguageWordAsTypo,

  // One value named by the same words in several columns (a town stored as a city of clients and
  // as the name of a site), where the text picks another of them by a word of its table or field,
  // or by its key, or picks none: the text means one of them, and a reading it does not point at
  // is the wrong one as often as not.
  UnpickedColumn,
  // A stored phrase of a category (a status, a payment method, a job title) whose every word is an
  // ordinary English word, written in small letters inside a message that names nothing else of
  // its table ("the refund is still in progress" for the repair status 'In Progress'): a message
  // uses a great many such phrases as phrases.
  OrdinaryPhraseInProse,
};

// Where the search reads a doubt. Most read the hits as their overlaps are reconciled, once among
// all the hits for those behind the lead and again within the lead (doubt_hits); a part several
// codes share is read before that, over the lead and the hits behind it together, since a lead
// may hold one of those codes and leave the others behind; another spelling is read as each list
// is ranked, since it reads the hits over the same words that the ranking keeps.
// A column the text does not pick among the copies of one value is read over the whole ranked
// list, once a key's hit stands before its copies (copies_across_columns.h).
enum class SpanDoubtStage : std::uint8_t { AcrossLead, Reconcile, Rank, Ranked };

struct SpanDoubtRule {
  SpanDoubt doubt;
  double confidence_cap;  // the most a hit so doubted is returned with
  SpanDoubtStage stage;
};

// Each is right about as often as a partial match, so none is confident; a part several codes
// share is a guess at most, and so below what a partial hit is returned with.
inline constexpr std::array<SpanDoubtRule, 16> SPAN_DOUBT_RULES = {{
    {SpanDoubt::OrdinaryNamePart, 0.75, SpanDoubtStage::Reconcile},
    {SpanDoubt::TypoOfNamedWords, 0.75, SpanDoubtStage::Reconcile},
    {SpanDoubt::SharedAlias, 0.75, SpanDoubtStage::Reconcile},
    {SpanDoubt::PieceOfLongerName, 0.75, SpanDoubtStage::Reconcile},
    {SpanDoubt::CaselessOrdinaryWord, 0.75, SpanDoubtStage::Reconcile},
    {SpanDoubt::PluralOfOrdinaryWord, 0.75, SpanDoubtStage::Reconcile},
    {SpanDoubt::LoneMistypedNamePart, 0.75, SpanDoubtStage::Reconcile},
    {SpanDoubt::UnlikelyAlias, 0.75, SpanDoubtStage::Reconcile},
    {SpanDoubt::OtherSpelling, 0.75, SpanDoubtStage::Rank},
    {SpanDoubt::OrdinaryWordInitialism, 0.75, SpanDoubtStage::Reconcile},
    {SpanDoubt::BareNumber, 0.75, SpanDoubtStage::Reconcile},
    {SpanDoubt::BeforeDecimal, 0.75, SpanDoubtStage::Reconcile},
    {SpanDoubt::SharedCodePart, 0.5, SpanDoubtStage::AcrossLead},
    {SpanDoubt::LanguageWordAsTypo, 0.75, SpanDoubtStage::Reconcile},
    {SpanDoubt::UnpickedColumn, 0.75, SpanDoubtStage::Ranked},
    {SpanDoubt::OrdinaryPhraseInProse, 0.75, SpanDoubtStage::Reconcile},
}};

static_assert([] {
  for (std::size_t i = 0; i < SPAN_DOUBT_RULES.size(); ++i)
    if (static_cast<std::size_t>(SPAN_DOUBT_RULES[i].doubt) != i) return false;
  return true;
}());

// Each doubt has a bit of SpanHitRead::doubts.
static_assert(SPAN_DOUBT_RULES.size() <= 16);

constexpr std::uint16_t span_doubt_bit(SpanDoubt doubt) {
  return static_cast<std::uint16_t>(1u << static_cast<unsigned>(doubt));
}

// Lowers the hit's confidence to the cap of the doubt, and records the doubt on the hit.
inline void lower_for_doubt(CatalogCandidate& hit, SpanDoubt doubt) {
  hit.scored.confidence = std::min(
      hit.scored.confidence, SPAN_DOUBT_RULES[static_cast<std::size_t>(doubt)].confidence_cap);
  hit.span_read.doubts |= span_doubt_bit(doubt);
}

// Some doubt lowered the hit.
inline bool doubted(const CatalogCandidate& hit) { return hit.span_read.doubts != 0; }

// What the doubts of the reconcile stage read of the text besides the hits; the caller's, which
// outlive it.
struct SpanDoubtText {
  std::span<const std::string_view> tokens;
  const SpanSchemaWords& schema;
  const std::vector<bool>& caseless;         // per token: its case says nothing (caseless_words)
  const std::vector<bool>& capitals;         // per token: written in capitals (SpanWords)
  const std::vector<WordReach>& reach;       // per token: as an ordinary English word (SpanWords)
  const std::vector<bool>& joined_capitals;  // per token: one name with the next (SpanWords)
  std::span<const WrittenDecimal> decimals;  // written_decimals
  const std::vector<bool>& numbering;        // per decimal, as drop_pieces_of_decimals set it
  std::span<const WrittenDecimal> codes;     // written_codes
};

// Reads each hit once (read_hits) and lowers it for every doubt of the reconcile stage, in one
// fixed order, the rules below; the doubts move no hit and remove none. The search and the
// step-by-step reference of its tests both run this one list.
void doubt_hits(std::vector<CatalogCandidate>& hits, const SpanDoubtText& text);

// The rules of the reconcile stage.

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
// writing a word of its value beside them that is no schema word: as the value writes it, misspelt
// where the text's word is no English word ('quenbey fabrics' for 'Quenby Fabrics Ltd' beside the
// commodity 'Fabrics'), or clipped to four letters or more ('oskelby tech' for 'Oskelby Technical
// Institute' beside the town 'Oskelby'). A word that only looks like one of the value's, the same
// word in the other number or another English word, meets it by chance: 'payments deploys' for
// 'payments degraded after deploy'. The words are a piece of a longer name the text writes ('high'
// in 'harwell high' for 'Harwell High School', 'tessin' in 'tessin vale schools' for 'Tessin-Vale
// County Public Schools'), however that name is matched. A hit that names its words exactly is no
// piece of a longer value that holds them only as typos ('dravik' beside 'nancy' for 'Nancy
// Dravic').
void doubt_pieces_of_longer_names(std::vector<CatalogCandidate>& hits,
                                  std::span<const HitReading> readings,
                                  const SpanSchemaWords& schema);

// Lowers to the cap of SpanDoubt::PieceOfLongerName the confidence of each hit whose words stand,
// at every place, inside a code the text writes as one word (`codes`, written_codes of
// numbered_names.h), over fewer of its tokens, where its value does not hold the whole code:
// "TK-5173 is still open" names no unit '#5173', nor "QR-2031-0077" the region 'QR'. The code is a
// longer name the text writes, whether or not the catalog holds it.
void doubt_pieces_of_written_codes(std::vector<CatalogCandidate>& hits,
                                   std::span<const HitReading> readings,
                                   std::span<const std::string_view> tokens,
                                   std::span<const WrittenDecimal> codes);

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
// keeps the hit confident, unless that capital opens or qualifies a longer name: the word right
// after it, written with a capital as one name with it (`joined`, per token: joined_capitals of
// ordinary_word_spans.h), is named word for word by no other value (a person's name aside) and
// is no word of the hit's table or field. "modules taught by Warden Quenby" names no rank
// 'Warden', nor "the Gale Orla damage" the peril 'Gale'; "Warden and Reader posts", "the
// Warden Rank" and "Ilse Quenby Warden", a value after a name, still do. A person's name is
// read by the doubts of name parts, and not here.
void doubt_caseless_ordinary_words(std::vector<CatalogCandidate>& hits,
                                   std::span<const HitReading> readings,
                                   std::span<const std::string_view> tokens,
                                   const std::vector<bool>& caseless,
                                   const std::vector<bool>& joined);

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
// A column whose values are numbers at least this often, but less than NUMBER_COLUMN_SHARE, mixes
// numbers and names (rooms '214' and 'Studio B'); rarer numbers among names are names themselves.
inline constexpr double MIXED_NUMBER_COLUMN_SHARE = 0.05;
// A counted noun's singular has at least this many letters, so that a verb such as 'has' or
// 'was' after a number is not read as a count.
inline constexpr std::size_t COUNTED_NOUN_LEAST = 3;

// Lowers to the cap of SpanDoubt::BareNumber the confidence of each hit of a number of at most
// SHORT_NUMBER_DIGITS digits alone, read as a value of a column of numbers (NUMBER_COLUMN_SHARE
// of its values; a title that is a number, '1977', is a name) or through a number another column
// of its row lent it, given the text's words, where at no place it stands the word right before it
// is a word of the hit's table or field, or of the column that lent the number, in either number,
// or a word another hit of its table names word for word; a word that only says a number follows
// ('number', 'no', 'id') passes that to the word before it. "course 30", "GEO 30" and "course no
// 30" name the course numbered 30; "it was 30 outside" or "she was number 30" may not. A number
// followed by things it counts (the plural of an ordinary word that is no word of the hit's table
// or field: "we lifted 263 boats", "40 boxes") is read so in a column of names that are hardly
// ever numbers too, unless it reads as a year ("1977 sales"): "berth 263 boats" and "Ram 1500
// trucks" still name theirs. A text of the number alone is taken as it stands.
void doubt_bare_numbers(std::vector<CatalogCandidate>& hits, std::span<const HitReading> readings,
                        std::span<const std::string_view> tokens);

// Lowers to the cap of SpanDoubt::LanguageWordAsTypo the confidence of each hit that reads its
// words as a mistyped value (word for word, neither exactly nor in the plural; a code shorter than
// the words leaves letters out and is no typo), where the words are the name of a place
// (PLACE_NAMES, and the location terms of profile/location_terms.h), or none of them is written as
// the value writes it and one it reads through changed letters is an ordinary English word, in
// either number, or a place's name; unless, at some place it stands, a word of its table or field
// stands right before or after it, or, for an English word that names no place, the text writes it
// with a capital among small letters (`reach` Full), as a name: "she flew home to Ghana" names no
// depot 'Chana', nor "offices in new york" the value 'New Yark'; "the Ghana depot", and "the ledge
// hall" for the value 'Lodge Hall', do. A word that is one of the name's with an ending added or
// cut is no other word ('russia' for the form 'russian'). A text of the word alone is taken as it
// stands.
void doubt_language_words_as_typos(std::vector<CatalogCandidate>& hits,
                                   std::span<const HitReading> readings,
                                   std::span<const std::string_view> tokens,
                                   const std::vector<WordReach>& reach);

// Lowers to the cap of SpanDoubt::OrdinaryPhraseInProse the confidence of each hit, in prose (a
// text of PROSE_WORD_COUNT words or more), that names as itself a value of a category of two words
// or more, every one an ordinary English word, where the case of its words says nothing at every
// place it stands (`caseless`) and the text names nothing else of its table: no word of its table
// or field stands anywhere in it, in either number, and no hit of its table not doubted before
// names word for word a value that holds a word no English word (a name, a code). "the refund is
// still in progress after two weeks" may not name the repair status 'In Progress'; "repair RP1042
// is in progress" and "the repair is in progress" do, and so does "In Progress" written with
// capitals. A question names what it asks for in a few words and is not read so.
void doubt_ordinary_phrases_in_prose(std::vector<CatalogCandidate>& hits,
                                     std::span<const HitReading> readings,
                                     std::span<const std::string_view> tokens,
                                     const std::vector<bool>& caseless);

// Lowers to the cap of SpanDoubt::BeforeDecimal the confidence of each hit whose words end, at
// every place they stand among the text's tokens, right before a written decimal that a removed
// hit read as a numbered name's number (`numbering`, as drop_pieces_of_decimals set it), where its
// value does not write that decimal: beside a stored 'Velmor 4', "Velmor 4.2" names a model the
// catalog lacks, and the brand 'Velmor' only as its maker. A name before a decimal that numbers no
// stored name ("Quillon 3.5 stars" with no 'Quillon 3') stays as sure as it is.
void doubt_names_before_decimals(std::vector<CatalogCandidate>& hits,
                                 std::span<const HitReading> readings,
                                 std::span<const std::string_view> tokens,
                                 std::span<const WrittenDecimal> decimals,
                                 const std::vector<bool>& numbering);

// The stage across the lead.

// Lowers to the cap of SpanDoubt::SharedCodePart the confidence of each partial hit of a code
// column whose words the same column's partial hits read in more than one value, counted over
// both lists: "BKG-2021 bookings" names none of the hundred booking numbers of that year, nor
// "BKG-2021-0047x" the two it is one character from. A code the text writes whole is no partial
// hit, and a part only one code holds still names it in part.
void doubt_shared_code_parts(std::vector<CatalogCandidate>& hits,
                             std::vector<CatalogCandidate>& more_hits);

// The rank stage.

// Lowers to the cap of SpanDoubt::OtherSpelling the confidence of each hit, named by its value
// (not through an alias), that the text does not write as stored, case and marks included, where
// another hit over the same words names by its value a different spelling of the same folded
// name that the text does write so: "zimo phones" names the brand stored 'zimo', not the carrier
// 'Zimo'; "Los Angeles" names 'Los Angeles', not 'Los Ángeles'. Where the text writes none of them
// as stored, case aside it still may: "orlo s24 owners" names 'Orlo S24', not 'Orlo S24+'.
void doubt_other_spellings(std::vector<CatalogCandidate>& hits, std::string_view text);

}  // namespace korrimel::catalog
