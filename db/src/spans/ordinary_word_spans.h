// Spans resting on ordinary English words ('data', 'sales', 'show'): in a sentence such a word is
// that word, not a misspelt or shortened name ('Datia', 'Salem', 'Showgirls'), alone or beside
// other words ('show me the data'). How far it reaches past the values it names depends on how it
// is written:
// - with a capital inside a text with small letters, not only opening a sentence ('cheapest Delta
//   flights', 'near Heathrow'): as any other span, since the writer made it a name;
// - in small letters inside a text that writes some other word with a capital: only the values it
//   names as written (the value or an alias, or its plural: 'sales' for 'Sales', 'dramas' for
//   'Drama', 'noise complaints' for 'Noise Complaint');
// - where the case says nothing (a text all in small letters or all in capitals, or a capital
//   that only opens a sentence): its other hits are guesses, at a confidence of at most the cap of
//   a guess (span_evidence.h) and ranked after every other hit.
// A text of that one word alone is taken as it stands. In prose, a message of PROSE_WORD_COUNT
// words or more, a word in small letters says nothing either: a question names what it asks for
// in a few words, where a message uses a hundred ordinary words as words. Pure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "spans/span_evidence.h"
#include "spans/word_reach.h"
#include "spans/written_words.h"

namespace korrimel::catalog {

// A text of this many words or more is prose: the questions people type run to a dozen words.
inline constexpr std::size_t PROSE_WORD_COUNT = 20;

// One reach per token (the words of the folded text), read from the text as written, that the
// token has as an ordinary English word, whether or not it is one; a token that cannot be traced
// to its written word is read as a guess.
std::vector<WordReach> reach_by_case(std::string_view text,
                                     std::span<const std::string_view> tokens,
                                     const WrittenWords& words);

// The reach by case of the tokens that are ordinary English words; every other token reaches as
// any span.
std::vector<WordReach> ordinary_word_reach(std::span<const std::string_view> tokens,
                                           std::vector<WordReach> by_case);

// Both steps above.
std::vector<WordReach> ordinary_word_reach(std::string_view text,
                                           std::span<const std::string_view> tokens,
                                           const WrittenWords& words);

// Per token, given its reach by case: the case says nothing of whether it names a value (reach
// Guess), or the text is prose and writes it in small letters (reach Named).
std::vector<bool> caseless_words(const std::vector<WordReach>& by_case);

// Per token: it and the token after it are written as one name, each with a capital that opens no
// sentence and nothing but spaces on one line or a hyphen between them ("Warden Quenby", "Gale
// Orla", "Warden-Quenby"): the capital may mark the longer name rather than each word as a name of
// its own. The 's of "Warden's" and the 'led' of "Warden-led" are written in small letters, and a
// code or an initialism in capitals ("QX-4410", "BOX") has capitals of its own: they join nothing.
std::vector<bool> joined_capitals(std::string_view text, std::span<const std::string_view> tokens,
                                  const WrittenWords& words);

// The hit names its value exactly or in the plural, as a word of any reach may.
bool names_as_written(const CatalogCandidate& hit);

// The spans of a text, each word of a span with the widest reach it has at any place the span
// stands (a span that stands nowhere is searched as any span).
class OrdinaryWordSpans {
 public:
  // Borrows the tokens, which must outlive it; `reach` is ordinary_word_reach's, one per token.
  OrdinaryWordSpans(std::span<const std::string_view> tokens, std::vector<WordReach> reach);

  // Keeps of the hits of a span what the reach of its words allows. A hit of a one-word span
  // rests on that word; a hit of a longer span that does not match it word for word rests on the
  // words that meet the value's words, and one that meets none is kept. A hit it names as written
  // is kept whatever the reach. Resting on words of reach Named only, a hit goes; on words of
  // reach Guess or Named only, it moves, its confidence capped, to the end of `guesses`, but for
  // a guess in prose of one word with no other word of its value beside it, which goes too.
  void keep_within_reach(std::string_view span, std::vector<CatalogCandidate>& hits,
                         std::vector<CatalogCandidate>& guesses) const;

 private:
  std::vector<WordReach> reach(std::span<const std::string_view> words) const;
  // The words beside `word` at every place it stands, but for itself and function words. In
  // prose, a guess of one word goes where none of them is another word of its value: a message
  // uses a great many ordinary words as words, and one of them alone is no evidence of a name
  // ('hedge' for 'Hedge Trimming Lead' in a note about the hedge out front, 'awaiting' for the
  // status 'Pending' in a note about a printer awaiting a cable).
  std::vector<std::string_view> words_beside(std::string_view word) const;
  static WordReach hit_reach(std::span<const std::string_view> words,
                             const std::vector<WordReach>& reach, const CatalogCandidate& hit);

  std::span<const std::string_view> tokens_;
  std::vector<WordReach> reach_;
  bool limits_any_;  // some token has less than the full reach
};

// Appends the guesses to the hits (ranked, cut to `top_n`, exactly named words already dropped):
// ranked among themselves, without those whose words exact hits all name or on a value already
// found, their ranking scores lowered alike where needed to stay more than the ambiguity margin
// below every hit's, and the list cut to `top_n` again.
void append_guesses(std::vector<CatalogCandidate>& ranked, std::vector<CatalogCandidate> guesses,
                    std::uint64_t top_n);

}  // namespace korrimel::catalog
