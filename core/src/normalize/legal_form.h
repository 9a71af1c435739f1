// Legal-form variants of company names: the same name with its trailing legal forms written in
// each equivalent way ('Acme Inc' -> 'acme incorporated', 'Foo A/S' -> 'foo aktieselskab'). A
// variant never drops the legal form, and a name made of legal forms only yields nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::core {

// One form of a group of equivalent legal forms, as folded words joined by single spaces.
struct LegalForm {
  std::uint8_t group;
  std::string_view words;
};

inline constexpr std::size_t LEGAL_FORM_GROUP_COUNT = 24;

// Groups in the order they are tried, abbreviations first within a group; the forms of one group
// are contiguous.
inline constexpr std::array<LegalForm, 60> LEGAL_FORM_GROUPS{{
    {0, "inc"},
    {0, "incorporated"},
    {1, "corp"},
    {1, "corporation"},
    {2, "co"},
    {2, "company"},
    {3, "ltd"},
    {3, "limited"},
    {4, "plc"},
    {4, "public limited company"},
    {5, "llc"},
    {5, "limited liability company"},
    {6, "lp"},
    {6, "limited partnership"},
    {7, "ag"},
    {7, "aktiengesellschaft"},
    {8, "gmbh"},
    {8, "gesellschaft mit beschrankter haftung"},
    {8, "gesellschaft mit beschraenkter haftung"},
    {9, "s a"},
    {9, "sa"},
    {9, "societe anonyme"},
    {9, "sociedad anonima"},
    {9, "sociedade anonima"},
    {10, "s a de c v"},
    {10, "sa de cv"},
    {10, "sociedad anonima de capital variable"},
    {11, "s a b de c v"},
    {11, "sab de cv"},
    {11, "sociedad anonima bursatil de capital variable"},
    {12, "ab"},
    {12, "aktiebolag"},
    {13, "hf"},
    {13, "hlutafelag"},
    {14, "b v"},
    {14, "bv"},
    {14, "besloten vennootschap"},
    {15, "n v"},
    {15, "nv"},
    {15, "naamloze vennootschap"},
    {16, "s p a"},
    {16, "societa per azioni"},
    {17, "oy"},
    {17, "osakeyhtio"},
    {18, "oyj"},
    {18, "julkinen osakeyhtio"},
    {19, "k k"},
    {19, "kk"},
    {19, "kabushiki kaisha"},
    {20, "s a r l"},
    {20, "sarl"},
    {20, "societe a responsabilite limitee"},
    {21, "s a s"},
    {21, "sas"},
    {21, "societe par actions simplifiee"},
    {22, "se"},
    {22, "societas europaea"},
    {23, "pty ltd"},
    {23, "pty limited"},
    {23, "proprietary limited"},
}};

// Punctuated legal forms matched at the end of the unfolded name, because most of them fold to
// 'a s', which no group holds. Raw forms are tried in order; replacements are folded words.
struct PunctuatedLegalForm {
  std::span<const std::string_view> raw_forms;
  std::span<const std::string_view> replacements;
};

namespace legal_form_rows {
inline constexpr std::array<std::string_view, 1> A_S_RAW{"a/s"};
inline constexpr std::array<std::string_view, 1> A_S_REPLACEMENTS{"aktieselskab"};
inline constexpr std::array<std::string_view, 4> A_S_CEDILLA_RAW{"a.\u015F.", "a.\u015F",
                                                                 "A.\u015E.", "A.\u015E"};
inline constexpr std::array<std::string_view, 2> A_S_CEDILLA_REPLACEMENTS{"anonim sirket",
                                                                          "anonim sirketi"};
inline constexpr std::array<std::string_view, 2> A_S_DOT_RAW{"a.s.", "a.s"};
inline constexpr std::array<std::string_view, 1> A_S_DOT_REPLACEMENTS{"akciova spolecnost"};
inline constexpr std::array<std::string_view, 4> S_P_A_RAW{"S.p.A.", "S.p.A", "s.p.a.", "s.p.a"};
inline constexpr std::array<std::string_view, 2> S_P_A_REPLACEMENTS{"spa", "societa per azioni"};
}  // namespace legal_form_rows

inline constexpr std::array<PunctuatedLegalForm, 4> PUNCTUATED_LEGAL_FORMS{{
    {legal_form_rows::A_S_RAW, legal_form_rows::A_S_REPLACEMENTS},
    {legal_form_rows::A_S_CEDILLA_RAW, legal_form_rows::A_S_CEDILLA_REPLACEMENTS},
    {legal_form_rows::A_S_DOT_RAW, legal_form_rows::A_S_DOT_REPLACEMENTS},
    {legal_form_rows::S_P_A_RAW, legal_form_rows::S_P_A_REPLACEMENTS},
}};

// A degenerate name of many trailing legal forms would multiply its variants without end; past
// this many form combinations no further ones are tried (four matched groups still give all).
inline constexpr std::size_t LEGAL_FORM_COMBINATION_LIMIT = 1024;

// The name with its trailing legal forms in every other equivalent writing, as distinct folded
// strings in ascending byte order, without the fold of the name itself.
std::vector<std::string> legal_form_variants(std::string_view name);

}  // namespace korrimel::core
