/*
 * Builds a CoreError's message as a kind prefix followed by its detail text.
 */
#include "korrimel/core/error.h"

namespace korrimel::core {

namespace {

std::string_view core_error_prefix(CoreError::Kind kind) {
  switch (kind) {
    case CoreError::Kind::Normalization:
      return "normalization error: ";
    case CoreError::Kind::Tokenization:
      return "tokenization error: ";
    case CoreError::Kind::Index:
      return "index error: ";
    case CoreError::Kind::Scoring:
      return "scoring error: ";
    case CoreError::Kind::Ner:
      return "NER error: ";
    case CoreError::Kind::Pipeline:
      return "pipeline error: ";
    case CoreError::Kind::Serialization:
      return "serialization error: ";
    case CoreError::Kind::InvalidIdentifier:
      return "invalid identifier: ";
    case CoreError::Kind::Io:
      return "io error: ";
    // Stopped carries no prefix, so its message is the detail alone.
    case CoreError::Kind::Stopped:
      return "";
  }
  // Reached only for a kind value outside the enumerators; such an error also gets no prefix.
  return "";
}

}  // namespace

std::string CoreError::message() const {
  std::string_view prefix = core_error_prefix(kind_);
  std::string out;
  // Reserving the exact total lets the two appends allocate only once.
  out.reserve(prefix.size() + detail_.size());
  out.append(prefix);
  out.append(detail_);
  return out;
}

}  // namespace korrimel::core
