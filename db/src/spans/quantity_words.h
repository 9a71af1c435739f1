// The word tables of quantity numbers: the words before a number that say it counts or bounds
// something ("over 70", "top 10", "at least 5"), the words before a year that make it a date
// filter ("since 2019", "in 2020"), the units written after a number, apart ("10 points", "5
// years", "9 pm") or joined to it ("10%", "100k", "24h"), and the nouns of things counted
// written after it ("3 credit class"). Folded words, compared byte for
// byte; a joined unit is compared with the written word's ending in lower case.
#pragma once

#include <array>
#include <string_view>

#include "text/word_set.h"

namespace korrimel::catalog {

// One word before a number.
inline constexpr std::array<std::string_view, 5> QUANTITY_LEAD_WORDS = {
    "over", "under", "above", "below", "top",
};

// One word before a year: the year bounds a date ("released after 2015"), it names no value.
inline constexpr std::array<std::string_view, 5> YEAR_LEAD_WORDS = {
    "in", "from", "since", "after", "before",
};
// The years read after those words.
inline constexpr unsigned FIRST_FILTER_YEAR = 1800;
inline constexpr unsigned LAST_FILTER_YEAR = 2099;

// Two words before a number, as one text with a single space.
inline constexpr std::array<std::string_view, 6> QUANTITY_LEAD_PAIRS = {
    "more than", "less than", "fewer than", "greater than", "at least", "at most",
};

// A unit written as the next word ('%' folds away: the written word is read for it): of money,
// counts in thousands, time and the clock, and measures. The unit goes with the number and names
// no value either ('GB' in "100 GB", 'AM' in "9 am").
inline constexpr std::array<std::string_view, 93> QUANTITY_UNIT_WORDS = {
    "percent", "k",        "m",          "bn",      "thousand", "thousands", "million", "millions",
    "billion", "billions", "point",      "points",  "pts",      "year",      "years",   "yrs",
    "month",   "months",   "week",       "weeks",   "day",      "days",      "hour",    "hours",
    "minute",  "minutes",  "times",      "dollars", "euros",    "kg",        "km",      "kb",
    "mb",      "gb",       "tb",         "am",      "pm",       "hr",        "hrs",     "min",
    "mins",    "sec",      "secs",       "second",  "seconds",  "decade",    "decades", "degree",
    "degrees", "celsius",  "fahrenheit", "mph",     "kph",      "mile",      "miles",   "meter",
    "meters",  "metre",    "metres",     "cm",      "mm",       "feet",      "foot",    "ft",
    "inch",    "inches",   "acre",       "acres",   "lb",       "lbs",       "pound",   "pounds",
    "ounce",   "ounces",   "oz",         "gram",    "grams",    "liter",     "liters",  "litre",
    "litres",  "ml",       "gallon",     "gallons", "kw",       "kwh",       "volt",    "volts",
    "watt",    "watts",    "cent",       "cents",   "bucks",
};

// A noun of things counted, written as the next word ("3 credit class", "12 seats"): the number
// counts them and names no value; the noun still names what it names, so it is no unit. Nouns that
// as often follow a numbered name ("Ironvale 3 reviews", "Ironvale 3 players") are not here.
inline constexpr std::array<std::string_view, 61> QUANTITY_COUNTED_NOUNS = {
    "credit", "credits", "people",   "person",   "persons",  "seat",      "seats",    "seater",
    "bed",    "beds",    "bedroom",  "bedrooms", "bathroom", "bathrooms", "room",     "rooms",
    "night",  "nights",  "guest",    "guests",   "adult",    "adults",    "child",    "children",
    "kid",    "kids",    "item",     "items",    "unit",     "units",     "piece",    "pieces",
    "copies", "page",    "pages",    "step",     "steps",    "vote",      "votes",    "door",
    "doors",  "floor",   "floors",   "bottle",   "bottles",  "mistake",   "mistakes", "error",
    "errors", "attempt", "attempts", "slot",     "slots",    "shift",     "shifts",   "task",
    "tasks",  "lap",     "laps",     "goal",     "goals",
};

// A unit joined to the number's digits.
inline constexpr std::array<std::string_view, 12> QUANTITY_UNIT_SUFFIXES = {
    "%", "k", "m", "bn", "h", "yrs", "kg", "km", "kb", "mb", "gb", "tb",
};

inline constexpr WordSet QUANTITY_LEAD_WORD_SET{QUANTITY_LEAD_WORDS};
inline constexpr WordSet QUANTITY_LEAD_PAIR_SET{QUANTITY_LEAD_PAIRS};
inline constexpr WordSet YEAR_LEAD_WORD_SET{YEAR_LEAD_WORDS};
inline constexpr WordSet QUANTITY_UNIT_WORD_SET{QUANTITY_UNIT_WORDS};
inline constexpr WordSet QUANTITY_COUNTED_NOUN_SET{QUANTITY_COUNTED_NOUNS};
inline constexpr WordSet QUANTITY_UNIT_SUFFIX_SET{QUANTITY_UNIT_SUFFIXES};

}  // namespace korrimel::catalog
