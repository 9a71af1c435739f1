// How a context dict (a catalog candidate dict or a dict of its own) fills a ContextItem. Each
// part is read from the first of its keys the dict holds: a null value gives nothing, any other
// its text trimmed of White_Space, nothing when that is empty. The keys and their synonyms:
// table ("table", "table_name"), field ("field", "column", "column_name"), path ("path", read
// only when the table or the field is still missing), value ("value", "name"), semantic_type.
// The dict itself stays the caller's: it is read one key at a time through a look-up, so that a
// key after the deciding one is never read.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "korrimel/catalog/resolve/resolve_context.h"

namespace korrimel::catalog {

enum class ContextDictPart : std::uint8_t { Table, Field, Path, Value, SemanticType };

// The part's name in messages: "table", "field", "path", "value" or "semantic_type".
std::string_view context_dict_part_name(ContextDictPart part);

// What the dict holds under one key.
struct ContextDictEntry {
  enum class Kind : std::uint8_t { Missing, Null, Text };
  Kind kind = Kind::Missing;
  std::string text;  // of a Text entry, as the caller read it
};

// `look_up` gives the entry under a key (a string literal, so NUL-terminated) read for `part`,
// or nullopt when reading it failed; the caller keeps its own account of the failure.
using ContextDictLookUp =
    std::function<std::optional<ContextDictEntry>(std::string_view key, ContextDictPart part)>;

// Fills `item` part by part in the order above; false at the first look-up that failed.
bool read_context_dict(const ContextDictLookUp& look_up, ContextItem& item);

}  // namespace korrimel::catalog
