#include "korrimel/core/index/phonetic_index.h"

#include "korrimel/core/phonetic/double_metaphone.h"
#include "korrimel/core/phonetic/soundex.h"
#include "korrimel/core/unicode.h"

namespace korrimel::core {
namespace {

// A white-space-only text would count as one token, but without ASCII letters it codes to
// nothing; the white-space split therefore gives the same filing.
void gather_metaphone_ids(const PhoneticIndex& index, std::string_view query,
                          std::vector<std::uint32_t>& ids) {
  for (std::string_view word : split_white_space(query)) {
    const DoubleMetaphoneCode code = encode_double_metaphone(word);
    if (!code.primary.empty()) {
      collect_term_ids(index.metaphone_primary, code.primary, ids);
      collect_term_ids(index.metaphone_alternate, code.primary, ids);
    }
    if (!code.alternate.empty() && code.alternate != code.primary) {
      collect_term_ids(index.metaphone_primary, code.alternate, ids);
      collect_term_ids(index.metaphone_alternate, code.alternate, ids);
    }
  }
}

void gather_soundex_ids(const PhoneticIndex& index, std::string_view query,
                        std::vector<std::uint32_t>& ids) {
  for (std::string_view word : split_white_space(query)) {
    const std::string code = soundex_code(word);
    if (!code.empty()) collect_term_ids(index.soundex, code, ids);
  }
}

}  // namespace

PhoneticIndex new_phonetic_index() { return PhoneticIndex{}; }

std::uint32_t insert_phonetic_term(PhoneticIndex& index, std::string text) {
  const auto id = static_cast<std::uint32_t>(index.terms.size());
  for (std::string_view word : split_white_space(text)) {
    const DoubleMetaphoneCode code = encode_double_metaphone(word);
    if (!code.primary.empty()) append_term_id(index.metaphone_primary, code.primary, id);
    if (!code.alternate.empty() && code.alternate != code.primary) {
      append_term_id(index.metaphone_alternate, code.alternate, id);
    }
    const std::string soundex = soundex_code(word);
    if (!soundex.empty()) append_term_id(index.soundex, soundex, id);
  }
  index.terms.push_back(std::move(text));
  return id;
}

std::vector<std::uint32_t> search_metaphone_codes(const PhoneticIndex& index,
                                                  std::string_view query) {
  std::vector<std::uint32_t> ids;
  gather_metaphone_ids(index, query, ids);
  sort_unique_ids(ids);
  return ids;
}

std::vector<std::uint32_t> search_soundex_codes(const PhoneticIndex& index, std::string_view query) {
  std::vector<std::uint32_t> ids;
  gather_soundex_ids(index, query, ids);
  sort_unique_ids(ids);
  return ids;
}

std::vector<std::uint32_t> search_phonetic_index(const PhoneticIndex& index,
                                                 std::string_view query) {
  std::vector<std::uint32_t> ids;
  gather_metaphone_ids(index, query, ids);
  gather_soundex_ids(index, query, ids);
  sort_unique_ids(ids);
  return ids;
}

}  // namespace korrimel::core
