// normalize_identifier: the form under which names of tables, columns, CSV headers and record keys
// are compared. It is the fold of the name with common database abbreviations written out, so
// 'CUST_NM', 'cust nm' and 'Customer Name' all give 'customer name'.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace korrimel::core {

struct IdentifierAbbreviation {
  std::string_view word;       // one folded word, matched byte for byte
  std::string_view expansion;  // one or two words separated by a single space
};

// No expansion contains a listed word, so expanding once is final.
inline constexpr std::array<IdentifierAbbreviation, 36> IDENTIFIER_ABBREVIATIONS{{
    {"cd", "code"},       {"dt", "date"},         {"ln", "line"},          {"nm", "name"},
    {"st", "state"},      {"amt", "amount"},      {"cat", "category"},     {"cty", "city"},
    {"dtl", "detail"},    {"emp", "employee"},    {"flg", "flag"},         {"hdr", "header"},
    {"ln1", "line 1"},    {"ln2", "line 2"},      {"ln3", "line 3"},       {"mgr", "manager"},
    {"ord", "order"},     {"prc", "price"},       {"qty", "quantity"},     {"sts", "status"},
    {"tot", "total"},     {"ttl", "title"},       {"typ", "type"},         {"unt", "unit"},
    {"acct", "account"},  {"addr", "address"},    {"ctlg", "catalog"},     {"ctry", "country"},
    {"cust", "customer"}, {"dept", "department"}, {"desc", "description"}, {"mstr", "master"},
    {"prod", "product"},  {"pstl", "postal"},     {"updt", "update"},      {"cntry", "country"},
}};

// The expansion of one folded word when it is listed, else the word itself (a view of `word`).
std::string_view expand_abbreviation(std::string_view word);

// Pure and infallible; the result is always a folded text ('' when the fold is empty).
std::string normalize_identifier(std::string_view name);

}  // namespace korrimel::core
