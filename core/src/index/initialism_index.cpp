/*
 * Files each text's id under every initialism variant of the text, and answers a query by
 * gathering the ids filed under its acronym keys. Ids are handed out by the count of stored texts,
 * so an id is the text's position in `terms`. The three searches differ only in how the keys
 * arrive, and each one sorts and deduplicates what it gathers.
 */
#include "index/initialism_index.h"

#include "index/query_keys.h"
#include "korrimel/core/normalize/initialism.h"

namespace korrimel::core {

InitialismIndex new_initialism_index() { return InitialismIndex{}; }

std::uint32_t insert_initialism_term(InitialismIndex& index, std::string_view text) {
  // The id is the number of texts stored before this one, for example 3 for the fourth text.
  const auto id = static_cast<std::uint32_t>(index.terms.size());
  file_initialism_term(index, id, text);
  index.terms.push_back(text);
  return id;
}

void file_initialism_term(InitialismIndex& index, std::uint32_t id, std::string_view text) {
  for (const std::string& variant : initialism_variants(text)) {
    append_term_id(index.variants, variant, id);
  }
}

std::vector<std::uint32_t> search_initialism_index(const InitialismIndex& index,
                                                   std::string_view query) {
  return search_initialism_index(index, acronym_keys(query));
}

std::vector<std::uint32_t> search_initialism_index(const InitialismIndex& index,
                                                   std::span<const std::string> acronym_keys) {
  std::vector<std::uint32_t> ids;
  for (const std::string& key : acronym_keys) collect_term_ids(index.variants, key, ids);
  sort_unique_ids(ids);
  return ids;
}

std::vector<std::uint32_t> search_initialism_index(const InitialismIndex& index,
                                                   const QueryKeys& query) {
  std::vector<std::uint32_t> ids;
  for (std::size_t i = 0; i < query.acronyms.size(); ++i)
    collect_term_ids(index.variants, query.acronyms[i], query.acronym_hashes[i], ids);
  sort_unique_ids(ids);
  return ids;
}

}  // namespace korrimel::core
