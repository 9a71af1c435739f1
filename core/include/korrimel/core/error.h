// CoreError: the one error type of the matching core. Every fallible core operation returns
// std::expected<T, CoreError>, and the core prints nothing. It throws only where the standard
// containers do: std::bad_alloc when memory runs out, std::length_error when a structure passes
// what its 32-bit positions can number (the binding raises MemoryError for both), and
// std::logic_error when one of its own structures breaks its invariant.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace korrimel::core {

class CoreError {
 public:
  // Kind numbers are part of the interface (0 to 9, in this order). Only Pipeline,
  // Serialization and Stopped are produced. The other kinds stay: 0 to 8 and their display texts
  // are the error type's published list, on which callers may match, so no kind's number moves.
  enum class Kind : std::uint8_t {
    Normalization = 0,
    Tokenization = 1,
    Index = 2,
    Scoring = 3,
    Ner = 4,
    Pipeline = 5,
    Serialization = 6,  // detail: the binary codec's own message
    InvalidIdentifier = 7,
    Io = 8,  // detail: the operating system's error text
    // The caller asked a build or a snapshot read to stop (a std::stop_token) before it finished;
    // nothing was made.
    Stopped = 9,
  };

  CoreError(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {}

  static CoreError pipeline(std::string detail) { return {Kind::Pipeline, std::move(detail)}; }
  static CoreError stopped() { return {Kind::Stopped, "build stopped"}; }
  static CoreError serialization(std::string detail) {
    return {Kind::Serialization, std::move(detail)};
  }

  Kind kind() const { return kind_; }
  const std::string& detail() const { return detail_; }

  // The display text: the kind's fixed prefix followed by the detail.
  std::string message() const;

  friend bool operator==(const CoreError&, const CoreError&) = default;

 private:
  Kind kind_;
  std::string detail_;
};

// The same text as CoreError::message(); the name other layers use.
inline std::string core_error_message(const CoreError& error) { return error.message(); }

template <typename T>
using CoreResult = std::expected<T, CoreError>;

}  // namespace korrimel::core
