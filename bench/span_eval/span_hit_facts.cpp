// The hits of resolve_anywhere with the facts the span search knows of each (span_hit_facts.h),
// for fit_confidence.py. Reads questions as lines "id<TAB>SQLite path<TAB>text", builds each
// catalog once as index_sqlite does with default arguments, runs the search with default arguments
// and writes one JSON object per line: first the layout of the packed fact key (each fact's bits,
// and the evidence rows' names in their order), then per hit its question id, place, table, field,
// value, matched text, confidence and facts. Every hit the search keeps is written (a top_n of
// SEARCH_WIDTH), since the fitted order may bring a hit ranked late among the first; the first
// RESOLVE_ANYWHERE_TOP_N are those of a call with default arguments.
//   korrimel_span_hit_facts QUESTIONS OUT [--unfitted]
// --unfitted: every hit keeps the confidence its evidence row allows and its place in the ranking,
// and none is removed by the fitted table, so that a refit judges the hits the table would.
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>

#include "json/json_text.h"
#include "korrimel/catalog/builders/builder_arguments.h"
#include "korrimel/catalog/builders/catalog_builders.h"
#include "korrimel/catalog/spans/resolve_anywhere_arguments.h"
#include "spans/search_widths.h"
#include "spans/span_search_facts.h"

namespace {

using namespace korrimel::catalog;

// A JSON string, escaped as the catalog's own JSON files are.
std::string quoted(std::string_view text) {
  std::string out;
  json_text::append_string(out, text);
  return out;
}

// The packed key, and each fact as the key holds it.
std::string facts_json(const SpanHitFacts& facts) {
  const std::uint32_t key = span_fact_key(facts);
  std::string out = "{\"key\": " + std::to_string(key);
  for (const SpanFactField& field : SPAN_FACT_FIELDS)
    out += ", " + quoted(field.name) + ": " +
           std::to_string((key >> field.shift) & ((1u << field.width) - 1u));
  return out + "}";
}

struct Loaded {
  Catalog catalog;
  PreparedAnywhereCall call;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4 || (argc == 4 && std::string_view(argv[3]) != "--unfitted")) {
    std::cerr << "usage: korrimel_span_hit_facts QUESTIONS OUT [--unfitted]\n";
    return 2;
  }
  const SpanConfidenceFit fit = argc == 4 ? SpanConfidenceFit::Skip : SpanConfidenceFit::Apply;
  std::ifstream in(argv[1]);
  std::ofstream out(argv[2]);
  out << "{\"layout\": {";
  for (std::size_t i = 0; i < SPAN_FACT_FIELDS.size(); ++i)
    out << (i ? ", " : "") << quoted(SPAN_FACT_FIELDS[i].name) << ": ["
        << int{SPAN_FACT_FIELDS[i].shift} << ", " << int{SPAN_FACT_FIELDS[i].width} << "]";
  out << "}, \"evidence\": [";
  for (std::size_t i = 0; i < SPAN_EVIDENCE_RULES.size(); ++i)
    out << (i ? ", " : "") << quoted(SPAN_EVIDENCE_RULES[i].name);
  out << "]}\n";
  std::map<std::string, Loaded> catalogs;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t'), second = line.find('\t', tab + 1);
    if (tab == std::string::npos || second == std::string::npos) continue;
    const std::string id = line.substr(0, tab), path = line.substr(tab + 1, second - tab - 1);
    const std::string_view text = std::string_view(line).substr(second + 1);
    auto loaded = catalogs.find(path);
    if (loaded == catalogs.end()) {
      auto config = builder_config(BuilderLimits{}, {});
      auto catalog = config ? build_catalog_from_sqlite(path, path, std::move(*config))
                            : CatalogResult<Catalog>(std::unexpected(config.error()));
      if (!catalog) {
        std::cerr << path << ": " << catalog.error().message() << "\n";
        return 1;
      }
      auto call = prepare_anywhere_call(*catalog, {.top_n = SEARCH_WIDTH},
                                        RESOLVE_ANYWHERE_MAX_SPAN_TOKENS);
      if (!call) {
        std::cerr << path << ": " << call.error().message() << "\n";
        return 1;
      }
      loaded = catalogs.emplace(path, Loaded{std::move(*catalog), std::move(*call)}).first;
    }
    const PreparedAnywhereCall& call = loaded->second.call;
    auto hits = catalog_resolve_anywhere_with_facts(loaded->second.catalog, text, call.options,
                                                    call.context, call.fields, fit);
    if (!hits) {
      std::cerr << id << ": " << hits.error().message() << "\n";
      return 1;
    }
    for (std::size_t at = 0; at < hits->size(); ++at) {
      const CatalogCandidate& hit = (*hits)[at].hit;
      out << "{\"id\": " << quoted(id) << ", \"at\": " << at << ", \"table\": " << quoted(hit.table)
          << ", \"field\": " << quoted(hit.field) << ", \"value\": " << quoted(hit.value())
          << ", \"matched\": " << quoted(hit.matched_text)
          << ", \"confidence\": " << hit.scored.confidence
          << ", \"facts\": " << facts_json((*hits)[at].facts) << "}\n";
    }
  }
  return 0;
}
