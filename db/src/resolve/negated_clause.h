// Where a negation marker negates a value: within the value's clause, before it or after it. A
// clause is a run of words between two breaks: a comma, semicolon, colon, period (not a title's:
// 'Dr.'), question or exclamation mark or closing parenthesis closing a written word, and the
// conjunctions 'and', 'or', 'but' (and the like), which belong to neither side. The markers are
// core's and the denials of denial_words.h. Within its clause a value is negated
// - by a marker that ends right before its words ('fake acme corp', 'no such acme corp');
// - by 'there is no' right before it where it closes the clause ('there is no acme corp'; in
//   'there is no acme corp invoice' it is what a filter names);
// - by a marker one or two words before a word that names it ('no such clinic as pine valley
//   clinic', 'a fake firm called acme');
// - by a marker after it, as what the clause says of it: a marker phrase right after it ('acme
//   does not exist', 'acme not a real company', 'acme never existed'), a verb denied with or
//   without its apostrophe ('acme doesn't exist', 'acme isnt real'), a word denying it that
//   closes the clause ('acme fake', 'acme (fake)'), or a linking verb and then a marker phrase, a
//   marker word that ends the clause, or an article and a marker word ('acme is not genuine',
//   'acme is fake', 'acme is a fake company').
// A value named elsewhere stays: 'fake invoices of acme', 'missing copies at acme', 'acme orders
// are missing', 'acme is missing invoices', 'acme fake invoices'. Pure.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace korrimel::catalog {

// Per place between the folded words of `text` (words.size() + 1 places, the first before the
// first word): a clause break stands there. The breaks of punctuation are read from the text as
// written, each whitespace-separated written word folded on its own; where those folds do not
// give `words` back, only the conjunctions break.
std::vector<bool> clause_breaks(std::string_view text, std::span<const std::string_view> words);

// A negation marker of core's or a denial of denial_words.h stands in the folded text: the text
// denies something, or a value holding one says what it is itself.
bool has_denial(std::string_view folded);

// The value written by words[first, end) is negated within its clause, as stated above.
// `breaks` is clause_breaks of the words.
bool negated_in_clause(std::span<const std::string_view> words, const std::vector<bool>& breaks,
                       std::size_t first, std::size_t end);

}  // namespace korrimel::catalog
