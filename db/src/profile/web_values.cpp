#include "profile/web_values.h"

#include "korrimel/core/unicode.h"
#include "profile/value_kinds.h"
#include "text/ascii_case.h"
#include "text/unsigned_text.h"

namespace korrimel::catalog {
namespace {

constexpr bool is_wrapper(char c) {
  return c == '"' || c == '\'' || c == '(' || c == ')' || c == '<' || c == '>' || c == '[' ||
         c == ']';
}

// Removes any run of quotes and brackets from each end; white space stops a run.
std::string_view strip_wrappers(std::string_view text) {
  while (!text.empty() && is_wrapper(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_wrapper(text.back())) text.remove_suffix(1);
  // Quotes and brackets need not match: "<a.com" and "(a.com]" both give a.com.
  return text;
}

constexpr bool is_host_char(char c) { return core::is_ascii_alnum(c) || c == '-' || c == '.'; }

bool all_host_chars(std::string_view text) {
  for (char c : text)
    if (!is_host_char(c)) return false;
  return true;
}

// Four labels that each read as a number from 0 to 255: a dotted IPv4 address, not a host name.
bool is_dotted_ipv4(std::string_view host) {
  std::size_t labels = 0;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = host.find('.', start);
    std::string_view label = host.substr(start, dot == std::string_view::npos ? dot : dot - start);
    if (++labels > 4 || !read_unsigned_decimal(label, 255)) return false;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return labels == 4;
}

}  // namespace

std::optional<std::string> host_of_url(std::string_view text) {
  std::string_view view = strip_wrappers(core::trim_white_space(text));
  while (!view.empty() && view.back() == '.') view.remove_suffix(1);
  if (view.empty()) return std::nullopt;
  while (view.size() >= 4 && starts_with_ignoring_ascii_case(view, "www.")) {
    view.remove_prefix(4);
    if (view.empty()) return std::nullopt;
  }
  // Only ASCII letters, digits, '-' and '.' may remain, with no empty label between two dots.
  if (view.find("..") != std::string_view::npos || !all_host_chars(view)) return std::nullopt;

  std::string host(view);
  for (char& c : host) c = core::ascii_lower(c);
  if (host.find('.') == std::string::npos || is_dotted_ipv4(host)) return std::nullopt;
  std::string_view rest = host;
  std::string_view label;
  while (true) {
    std::size_t dot = rest.find('.');
    label = rest.substr(0, dot);
    // A leading dot makes the first label empty and fails here.
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
      return std::nullopt;
    if (dot == std::string_view::npos) break;
    rest.remove_prefix(dot + 1);
  }
  // label now holds the last label: "example.io" passes, while "example.c" and "example.123" fail.
  if (label.size() < 2 || label.size() > 24 || has_non_ascii_letter(label)) return std::nullopt;
  return host;
}

std::optional<std::string> domain_of_web_value(std::string_view text) {
  std::string_view value = strip_wrappers(core::trim_white_space(text));
  if (value.empty()) return std::nullopt;
  // Text of two or more white-space words is rejected.
  if (core::count_white_space_words(value, 2) > 1) return std::nullopt;
  if (std::size_t at = value.rfind('@'); at != std::string_view::npos)
    return host_of_url(value.substr(at + 1));

  std::string_view rest;
  if (std::size_t scheme_end = value.find("://"); scheme_end != std::string_view::npos) {
    rest = value.substr(scheme_end + 3);
  } else if (starts_with_ignoring_ascii_case(value, "www.")) {
    rest = value;
  } else {
    std::string_view bare = core::trim_white_space(value);
    if (bare.find('.') == std::string_view::npos || !all_host_chars(bare)) return std::nullopt;
    return host_of_url(bare);
  }
  std::string_view host = rest.substr(0, rest.find_first_of("#/:?"));
  if (host.empty()) return std::nullopt;
  return host_of_url(host);
}

}  // namespace korrimel::catalog
