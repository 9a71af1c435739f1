// Latin forms of values written in Cyrillic or Greek letters, which the fold keeps as they are:
// 'Москва' -> 'moskva', 'Хабаровск' -> 'khabarovsk' and 'habarovsk', 'Ουρανός' -> 'ouranos'.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::core {

struct TransliterationRow {
  char32_t letter;
  std::string_view latin;  // lowercase; empty for the hard and soft signs, which are removed
};

// U+0401 to U+0491, ascending; capitals map like their small letters. Other letters of the
// range (Serbian, Macedonian and Belarusian ones among them) are not transliterated.
inline constexpr std::array<TransliterationRow, 74> CYRILLIC_TRANSLITERATION{{
    {U'\u0401', "yo"}, {U'\u0404', "ye"},   {U'\u0406', "i"},  {U'\u0407', "yi"},
    {U'\u0410', "a"},  {U'\u0411', "b"},    {U'\u0412', "v"},  {U'\u0413', "g"},
    {U'\u0414', "d"},  {U'\u0415', "e"},    {U'\u0416', "zh"}, {U'\u0417', "z"},
    {U'\u0418', "i"},  {U'\u0419', "i"},    {U'\u041A', "k"},  {U'\u041B', "l"},
    {U'\u041C', "m"},  {U'\u041D', "n"},    {U'\u041E', "o"},  {U'\u041F', "p"},
    {U'\u0420', "r"},  {U'\u0421', "s"},    {U'\u0422', "t"},  {U'\u0423', "u"},
    {U'\u0424', "f"},  {U'\u0425', "kh"},   {U'\u0426', "ts"}, {U'\u0427', "ch"},
    {U'\u0428', "sh"}, {U'\u0429', "shch"}, {U'\u042A', ""},   {U'\u042B', "y"},
    {U'\u042C', ""},   {U'\u042D', "e"},    {U'\u042E', "yu"}, {U'\u042F', "ya"},
    {U'\u0430', "a"},  {U'\u0431', "b"},    {U'\u0432', "v"},  {U'\u0433', "g"},
    {U'\u0434', "d"},  {U'\u0435', "e"},    {U'\u0436', "zh"}, {U'\u0437', "z"},
    {U'\u0438', "i"},  {U'\u0439', "i"},    {U'\u043A', "k"},  {U'\u043B', "l"},
    {U'\u043C', "m"},  {U'\u043D', "n"},    {U'\u043E', "o"},  {U'\u043F', "p"},
    {U'\u0440', "r"},  {U'\u0441', "s"},    {U'\u0442', "t"},  {U'\u0443', "u"},
    {U'\u0444', "f"},  {U'\u0445', "kh"},   {U'\u0446', "ts"}, {U'\u0447', "ch"},
    {U'\u0448', "sh"}, {U'\u0449', "shch"}, {U'\u044A', ""},   {U'\u044B', "y"},
    {U'\u044C', ""},   {U'\u044D', "e"},    {U'\u044E', "yu"}, {U'\u044F', "ya"},
    {U'\u0451', "yo"}, {U'\u0454', "ye"},   {U'\u0456', "i"},  {U'\u0457', "yi"},
    {U'\u0490', "g"},  {U'\u0491', "g"},
}};

// U+0386 to U+03CE, ascending; capitals, small letters and the forms with tonos, dialytika or
// both map alike. U+0387, U+038B, U+038D and U+03A2 are not in it.
inline constexpr std::array<TransliterationRow, 69> GREEK_TRANSLITERATION{{
    {U'\u0386', "a"},  {U'\u0388', "e"},  {U'\u0389', "i"},  {U'\u038A', "i"}, {U'\u038C', "o"},
    {U'\u038E', "y"},  {U'\u038F', "o"},  {U'\u0390', "i"},  {U'\u0391', "a"}, {U'\u0392', "v"},
    {U'\u0393', "g"},  {U'\u0394', "d"},  {U'\u0395', "e"},  {U'\u0396', "z"}, {U'\u0397', "i"},
    {U'\u0398', "th"}, {U'\u0399', "i"},  {U'\u039A', "k"},  {U'\u039B', "l"}, {U'\u039C', "m"},
    {U'\u039D', "n"},  {U'\u039E', "x"},  {U'\u039F', "o"},  {U'\u03A0', "p"}, {U'\u03A1', "r"},
    {U'\u03A3', "s"},  {U'\u03A4', "t"},  {U'\u03A5', "y"},  {U'\u03A6', "f"}, {U'\u03A7', "ch"},
    {U'\u03A8', "ps"}, {U'\u03A9', "o"},  {U'\u03AA', "i"},  {U'\u03AB', "y"}, {U'\u03AC', "a"},
    {U'\u03AD', "e"},  {U'\u03AE', "i"},  {U'\u03AF', "i"},  {U'\u03B0', "y"}, {U'\u03B1', "a"},
    {U'\u03B2', "v"},  {U'\u03B3', "g"},  {U'\u03B4', "d"},  {U'\u03B5', "e"}, {U'\u03B6', "z"},
    {U'\u03B7', "i"},  {U'\u03B8', "th"}, {U'\u03B9', "i"},  {U'\u03BA', "k"}, {U'\u03BB', "l"},
    {U'\u03BC', "m"},  {U'\u03BD', "n"},  {U'\u03BE', "x"},  {U'\u03BF', "o"}, {U'\u03C0', "p"},
    {U'\u03C1', "r"},  {U'\u03C2', "s"},  {U'\u03C3', "s"},  {U'\u03C4', "t"}, {U'\u03C5', "y"},
    {U'\u03C6', "f"},  {U'\u03C7', "ch"}, {U'\u03C8', "ps"}, {U'\u03C9', "o"}, {U'\u03CA', "i"},
    {U'\u03CB', "y"},  {U'\u03CC', "o"},  {U'\u03CD', "y"},  {U'\u03CE', "o"},
}};

enum class TransliterationScript { Cyrillic, Greek };

// A whole-part rewrite applied when the part had a letter of the script's table.
struct TransliterationRespelling {
  TransliterationScript script;
  std::string_view pattern;
  std::string_view replacement;
};

inline constexpr std::array<TransliterationRespelling, 4> TRANSLITERATION_RESPELLINGS{{
    {TransliterationScript::Cyrillic, "ks", "x"},
    {TransliterationScript::Cyrillic, "kh", "h"},
    {TransliterationScript::Cyrillic, "yo", "e"},
    {TransliterationScript::Greek, "oy", "ou"},
}};

// The folded Latin forms of each parenthetical part (or of the whole text) that holds Cyrillic
// or Greek letters: the plain transliteration and each single respelling of it. Distinct strings
// in ascending byte order, never the fold of the text; empty without such letters.
std::vector<std::string> transliteration_variants(std::string_view text);

}  // namespace korrimel::core
