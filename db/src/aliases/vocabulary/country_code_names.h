// The English names of 24 countries by their folded ISO 3166-1 alpha-2 and alpha-3 codes, plus
// "ger" for Germany and "uk" and "u k" (the fold of "U.K.") for the United Kingdom.
#pragma once

#include <array>
#include <string_view>

#include "aliases/vocabulary/vocabulary_table.h"

namespace korrimel::catalog {

// One country: its English name and its folded codes.
struct CountryCodeName {
  std::string_view name;
  std::array<VocabularySlot, 4> codes;  // folded
};

inline constexpr std::array<CountryCodeName, 24> COUNTRY_CODE_NAMES = {{
    {"United Arab Emirates", {"ae", "are"}},
    {"Australia", {"au", "aus"}},
    {"Brazil", {"br", "bra"}},
    {"Canada", {"ca", "can"}},
    {"China", {"cn", "chn"}},
    {"Czech Republic", {"cz", "cze"}},
    {"Germany", {"de", "deu", "ger"}},
    {"Egypt", {"eg", "egy"}},
    {"Spain", {"es", "esp"}},
    {"France", {"fr", "fra"}},
    {"United Kingdom", {"gb", "uk", "gbr", "u k"}},
    {"Greece", {"gr", "grc"}},
    {"India", {"in", "ind"}},
    {"Iran", {"ir", "irn"}},
    {"Italy", {"it", "ita"}},
    {"Japan", {"jp", "jpn"}},
    {"North Korea", {"kp", "prk"}},
    {"South Korea", {"kr", "kor"}},
    {"Mexico", {"mx", "mex"}},
    {"Netherlands", {"nl", "nld"}},
    {"Russia", {"ru", "rus"}},
    {"Turkey", {"tr", "tur"}},
    {"United States", {"us", "usa"}},
    {"Vietnam", {"vn", "vnm"}},
}};

}  // namespace korrimel::catalog
