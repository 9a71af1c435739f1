// Given names with their familiar forms: each group lists the formal name first, then its
// diminutives. Written variants of one formal name (Katherine, Catherine) stand in groups of their
// own that share familiar forms, so a name may stand in two groups. Entries are lower-case ASCII,
// as the fold writes them; group order and entry order decide the order of nickname forms.
#pragma once

#include <array>
#include <string_view>

namespace korrimel::catalog {

using NicknameGroup = std::array<std::string_view, 4>;  // unused slots empty

inline constexpr std::array<NicknameGroup, 23> NICKNAME_GROUPS = {{
    {"william", "will", "bill", "billy"},
    {"robert", "rob", "bob", "bobby"},
    {"elizabeth", "liz", "beth", "betty"},
    {"katherine", "kate", "kathy"},
    {"catherine", "kate", "cathy"},
    {"james", "jim", "jimmy"},
    {"john", "jack", "johnny"},
    {"richard", "rick", "dick"},
    {"margaret", "maggie", "peggy"},
    {"michael", "mike", "mikey"},
    {"thomas", "tom", "tommy"},
    {"joseph", "joe", "joey"},
    {"christopher", "chris", "kit"},
    {"jennifer", "jen", "jenny"},
    {"steven", "steve"},
    {"stephen", "steve"},
    {"jeffrey", "jeff"},
    {"geoffrey", "jeff"},
    {"daniel", "dan"},
    {"david", "dave"},
    {"anthony", "tony"},
    {"matthew", "matt"},
    {"andrew", "andy"},
}};

}  // namespace korrimel::catalog
