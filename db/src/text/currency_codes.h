// The codes of the currencies most often written beside an amount ("USD 500", "500 eur"), from
// ISO 4217. Those that are also ordinary English words ('try', 'cad', 'pen') are left out.
// Folded words, compared byte for byte.
#pragma once

#include <array>
#include <string_view>

#include "text/word_set.h"

namespace korrimel::catalog {

inline constexpr std::array<std::string_view, 38> CURRENCY_CODES = {
    "usd", "eur", "gbp", "jpy", "chf", "aud", "nzd", "cny", "rmb", "hkd", "sgd", "inr", "krw",
    "sek", "nok", "dkk", "pln", "czk", "huf", "brl", "mxn", "zar", "ars", "clp", "ils", "aed",
    "sar", "thb", "idr", "myr", "vnd", "twd", "egp", "ngn", "kes", "uah", "bgn", "isk"};

inline constexpr WordSet CURRENCY_CODE_SET{CURRENCY_CODES};

// The signs written right before an amount ("$5"): dollar, euro, pound.
inline constexpr std::array<std::string_view, 3> CURRENCY_SIGNS = {"$", "\u20ac", "\u00a3"};

// The written word without the currency sign it opens with, if any.
inline std::string_view without_currency_sign(std::string_view word) {
  for (const std::string_view sign : CURRENCY_SIGNS)
    if (word.starts_with(sign)) return word.substr(sign.size());
  return word;
}

}  // namespace korrimel::catalog
