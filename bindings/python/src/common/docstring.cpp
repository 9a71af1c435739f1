/*
 * Renders a callable's docstring from its Doc: the summary, the wrapped details, then an
 * underlined section each for parameters, returns, raises and examples, each left out when it has
 * nothing. append_item lays out every entry, filling a stated value into its "{}" before
 * append_wrapped indents and wraps the text. default_text spells defaults for both docstrings and
 * text signatures.
 */
#include "common/docstring.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace korrimel::python {
namespace {

constexpr std::size_t WIDTH = 79;

// Appends `text` word by word, each line starting with `indent` and none longer than WIDTH unless
// one word is. Blank lines in `text` separate paragraphs and are kept.
void append_wrapped(std::string& out, std::string_view text, std::string_view indent) {
  std::size_t line_length = 0;
  bool line_open = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // A paragraph break ends any open line and leaves one blank line, so the next word starts a
    // fresh indented line. Of three newlines in a row, the third is then skipped like a space.
    if (text.substr(pos, 2) == "\n\n") {
      out += "\n\n";
      line_open = false;
      pos += 2;
      continue;
    }
    if (text[pos] == ' ' || text[pos] == '\n') {
      ++pos;
      continue;
    }
    std::size_t end = pos;
    while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
    std::string_view word = text.substr(pos, end - pos);
    // With indent "    ", a line at 75 characters takes a 3-letter word (75 + 1 + 3 = 79) but
    // breaks before a 4-letter one (80 > 79). A word longer than WIDTH still goes on a line of its
    // own.
    if (line_open && line_length + 1 + word.size() > WIDTH) {
      out += '\n';
      line_open = false;
    }
    if (!line_open) {
      out += indent;
      line_length = indent.size();
      line_open = true;
    } else {
      out += ' ';
      ++line_length;
    }
    out += word;
    line_length += word.size();
    pos = end;
  }
  out += '\n';
}

void append_heading(std::string& out, std::string_view heading) {
  out += '\n';
  out += heading;
  out += '\n';
  // The underline is as long as the heading: "Returns" gets seven dashes.
  out.append(heading.size(), '-');
  out += '\n';
}

void append_item(std::string& out, std::string_view head, const char* text,
                 const StatedValue& value) {
  out += head;
  out += '\n';
  if (text == nullptr) return;
  std::string stated = text;
  // ParamDoc and DocItem are built only through consteval constructors, and these take a value
  // only when its text has exactly one "{}", so find has that place to replace.
  if (value) stated.replace(stated.find("{}"), 2, default_text(*value));
  append_wrapped(out, stated, "    ");
}

const ParamDoc* find_param_doc(const Doc& doc, const char* name) {
  // params is searched before shared, so an entry in params wins over a shared entry of the same
  // name.
  for (auto table : {doc.params, doc.shared})
    for (const ParamDoc& entry : table)
      if (std::strcmp(entry.name, name) == 0) return &entry;
  return nullptr;
}

}  // namespace

std::string default_text(const ParamDefault& shown) {
  using Kind = ParamDefault::Kind;
  switch (shown.kind) {
    case Kind::None:
      return "None";
    case Kind::Flag:
      return shown.flag ? "True" : "False";
    case Kind::Count:
      return std::to_string(shown.count);
    case Kind::Real: {
      // The shortest form that reads back as the same number, as Python's repr writes it.
      char buffer[32];
      auto end = std::to_chars(buffer, buffer + sizeof buffer, shown.real).ptr;
      return std::string(buffer, end);
    }
    case Kind::Text:
      return std::string("\"") + shown.text + "\"";
  }
  return "None";
}

std::string render_doc(const Doc& doc, std::span<const Param> params) {
  std::string out = doc.summary;
  out += '\n';
  if (doc.details != nullptr) {
    out += '\n';
    append_wrapped(out, doc.details, "");
  }
  if (!params.empty()) {
    append_heading(out, "Parameters");
    // A parameter without an entry is left out, which the docstring test reports.
    for (const Param& p : params) {
      const ParamDoc* entry = find_param_doc(doc, p.name);
      if (entry == nullptr) continue;
      std::string head = std::string(p.name) + " : " + entry->type;
      // A float threshold defaulting to 0.75 gets the head "threshold : float, default 0.75". A
      // None default reads ", optional", and a required parameter shows only its type.
      if (!p.required)
        head += p.shown.kind == ParamDefault::Kind::None ? ", optional"
                                                         : ", default " + default_text(p.shown);
      append_item(out, head, entry->text, entry->value);
    }
  }
  if (doc.returns.type != nullptr) {
    append_heading(out, "Returns");
    append_item(out, doc.returns.type, doc.returns.text, doc.returns.value);
  }
  if (!doc.raises.empty()) {
    append_heading(out, "Raises");
    for (const DocItem& item : doc.raises) append_item(out, item.type, item.text, item.value);
  }
  if (doc.examples != nullptr) {
    append_heading(out, "Examples");
    out += doc.examples;
  }
  return out;
}

}  // namespace korrimel::python
