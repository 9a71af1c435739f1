// Words by which a text denies a value beyond core's negation markers, as people write them: a verb
// denied with or without its apostrophe ("doesn't exist", "doesnt exist", "isnt real"), a few
// phrases ("not genuine", "never existed"), the existential "there is no", and the marker words
// that deny a thing where they follow its name and close the clause ("acme fake", "acme (fake)").
// Folded words: "doesn't" folds to 'doesn' and 't', "doesnt" stays one word.
#pragma once

#include <array>
#include <string_view>

namespace korrimel::catalog {

// Linking verbs denied: the first part, folded apart from its 't' ...
inline constexpr std::array<std::string_view, 4> DENIED_LINKING_VERBS = {"isn", "wasn", "aren",
                                                                         "weren"};
// ... and the same written as one word without the apostrophe.
inline constexpr std::array<std::string_view, 4> DENIED_LINKING_WORDS = {"isnt", "wasnt", "arent",
                                                                         "werent"};
inline constexpr std::array<std::string_view, 3> DENIED_DOING_VERBS = {"doesn", "don", "didn"};
inline constexpr std::array<std::string_view, 3> DENIED_DOING_WORDS = {"doesnt", "dont", "didnt"};

// What a denied linking verb denies of the value ('isn't real', 'isnt a genuine firm').
inline constexpr std::array<std::string_view, 2> GENUINE_WORDS = {"real", "genuine"};

// Phrases that deny what they stand beside within its clause, as core's marker phrases do.
inline constexpr std::array<std::string_view, 5> DENIAL_PHRASES = {
    "not genuine", "not a genuine", "never existed", "did not exist", "do not exist",
};

// Phrases that say the value after them is not there at all. Read only where the value closes
// the clause: 'there is no acme' denies it, 'there is no acme invoice' names it as a filter does.
inline constexpr std::array<std::string_view, 6> EXISTENTIAL_DENIALS = {
    "there is no", "there are no", "there was no", "there were no", "there s no", "theres no",
};

// Marker words that deny the value they follow where they close its clause ('acme fake', 'acme
// (fake)'). Words that tell a record's state ('missing', 'unknown', 'unmatched') are left out:
// after a name with nothing more they read as a filter ('invoices of acme unmatched').
inline constexpr std::array<std::string_view, 3> TRAILING_DENIAL_WORDS = {"fake", "bogus",
                                                                          "nonexistent"};

}  // namespace korrimel::catalog
