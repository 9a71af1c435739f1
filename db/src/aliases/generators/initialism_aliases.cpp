/*
 * Turns a name into its upper-case initialism and offers it as an alias. upper_case_initialism
 * takes the longest of core::initialism_variants by character count, bounds it to 3 to 12
 * characters and upper-cases its ASCII letters. The generator offers one initialism per value
 * under the pair-only conflict variant.
 */
#include "aliases/generators/initialism_aliases.h"

#include "aliases/alias_candidate_map.h"
#include "korrimel/core/normalize/initialism.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

constexpr std::size_t MIN_INITIALISM_CHARS = 3;
constexpr std::size_t MAX_INITIALISM_CHARS = 12;

}  // namespace

std::optional<std::string> upper_case_initialism(std::string_view value) {
  // Every variant is a prefix of the whole initialism, so the longest is the whole of it.
  std::vector<std::string> variants = core::initialism_variants(value);
  // whole stays null when there are no variants, which yields none. The strict > keeps the first
  // of equally long variants.
  const std::string* whole = nullptr;
  std::size_t whole_chars = 0;
  for (const std::string& variant : variants) {
    std::size_t chars = core::scalar_count(variant);
    if (chars > whole_chars) {
      whole = &variant;
      whole_chars = chars;
    }
  }
  if (whole == nullptr || whole_chars < MIN_INITIALISM_CHARS || whole_chars > MAX_INITIALISM_CHARS)
    return std::nullopt;
  std::string upper = *whole;
  // ascii_upper changes only ASCII bytes, so the bytes of a multi-byte character pass through
  // unchanged.
  for (char& c : upper) c = core::ascii_upper(c);
  return upper;
}

std::vector<GeneratedAlias> generate_initialism_aliases(const SampledFolds& field) {
  return generate_one_alias_per_value(field, ConflictVariant::PairOnly, [](std::string_view value) {
    return upper_case_initialism(value);
  });
}

std::vector<GeneratedAlias> generate_initialism_aliases(std::span<const ValueCount> values) {
  return generate_initialism_aliases(SampledFolds(values));
}

}  // namespace korrimel::catalog
