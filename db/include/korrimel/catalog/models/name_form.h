// NameForm: how a builder keeps the table and column names it is given.
#pragma once

#include <cstdint>

namespace korrimel::catalog {

// Trimmed as written, or also normalized as an identifier with spaces turned to '_'.
enum class NameForm : std::uint8_t { AsWritten, Normalized };

// The form a caller's "normalize" flag asks for.
constexpr NameForm name_form(bool normalize) {
  return normalize ? NameForm::Normalized : NameForm::AsWritten;
}

}  // namespace korrimel::catalog
