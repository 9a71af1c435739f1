// The name parts of a value that looks like a personal name: the given name words first, the
// surname last, from the plain form ("Dr. Ada M. Lovelace Jr.") or the surname-first form with
// exactly one comma ("Lovelace, Ada"). A leading honorific and trailing suffixes are dropped, and
// anything that is not a plausible personal name (a business or organization word in a part) is
// refused, so that person aliases are never derived from company or department names.
//
// Parts are owned strings that start and end with a letter or digit and keep their inner
// punctuation and case as written. All functions are pure and may be called from any thread.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::catalog {

// The text without the characters at either end that are not letters or digits (Alphabetic, or
// General Category Nd, Nl, No); nothing when nothing is left.
std::optional<std::string> trim_non_alphanumeric(std::string_view text);

// The white-space words of the text in order, each through trim_non_alphanumeric, those that
// trim to nothing dropped.
std::vector<std::string> collect_stripped_words(std::string_view text);

// Two to four parts, none of which folds to no word, holds a business word or holds an
// organization word of two or more bytes.
bool are_valid_person_name_parts(std::span<const std::string> parts);

// The parts of a person-like value in the plain form, each part one word.
std::optional<std::vector<std::string>> person_name_parts(std::string_view value);

// The parts of a person-like value written "surname, given names": the given words first, then
// the whole trimmed text before the comma as the last part, so a surname of several words stays
// one part.
std::optional<std::vector<std::string>> parse_surname_comma_given(std::string_view value);

// The surname-first form when the value has one, otherwise the plain form.
std::optional<std::vector<std::string>> parse_person_name(std::string_view value);

}  // namespace korrimel::catalog
