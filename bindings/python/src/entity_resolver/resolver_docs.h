// The docstrings of EntityResolver: the class, its constructor's parameters and every method, as
// the class's method table (entity_resolver.cpp) lists them.
#pragma once

#include "common/docstring.h"
#include "common/shared_docs.h"
#include "korrimel/core/config/settings.h"
#include "korrimel/core/pipeline/response.h"

namespace korrimel::python::resolver_docs {

// ---- The class and the build settings ----

// What the build settings that are None stand for.
inline constexpr core::QueryParams QUERY_DEFAULTS{};
// Default-constructed like QUERY_DEFAULTS, so the documented defaults are whatever the core's
// structs hold on construction.
inline constexpr core::AbstentionParams ABSTENTION_DEFAULTS{};

// Listed in BUILD_SETTING_PARAMS order. A text with "{}" is paired with a shows() of its default,
// which fills the braces, so the doc follows the core's defaults without restating them. Entries
// without shows() have no braces to fill. The three flags show their defaults through their
// parameters in the header instead.
inline constexpr ParamDoc BUILD_SETTING_DOCS[] = {
    {"max_edit_distance", "int | None",
     "The largest edit distance the fuzzy search accepts between the query and a value; None "
     "means {}.",
     shows(QUERY_DEFAULTS.max_edit_distance)},
    {"min_trigram_similarity", "float | None",
     "The lowest trigram similarity, from 0.0 to 1.0, of a value the trigram search proposes; "
     "None means {}.",
     shows(QUERY_DEFAULTS.min_trigram_similarity)},
    {"max_candidates", "int | None",
     "The most values one query scores, greater than 0; None means {}.",
     shows(QUERY_DEFAULTS.max_candidates)},
    {"min_raw_score", "float | None",
     "The lowest raw score a candidate may have to be returned, finite and not negative; None "
     "sets no minimum."},
    {"abstention_enabled", "bool",
     "Drop candidates whose evidence is weak, so that a query with no good match returns nothing "
     "instead of a poor guess; False keeps every candidate."},
    {"require_meaningful_token_evidence", "bool",
     "Abstain unless a meaningful word of the query (not an article, legal form, number or "
     "filler) meets a word of the candidate."},
    {"reject_numeric_mismatch", "bool",
     "Drop candidates whose numbers, qualifier numbers or letter-and-digit codes disagree with "
     "the query's ('phase 3' is not 'phase 2')."},
    {"min_fuzzy_token_similarity", "float | None",
     "How similar two meaningful words must be, from 0.0 to 1.0, to count as meeting; None means "
     "{}.",
     shows(ABSTENTION_DEFAULTS.min_fuzzy_token_similarity)},
};

// Listed in the constructor's raises. FROM_RECORDS and FROM_CSV fold the same case into their own
// ValueError text as a build setting out of range.
inline constexpr DocItem BUILD_SETTING_ERROR{
    "ValueError",
    "When a build setting is out of range: `min_trigram_similarity` or "
    "`min_fuzzy_token_similarity` outside 0.0..1.0, `max_candidates` 0, or `min_raw_score` "
    "negative or not finite."};

// Only the two positional parameters. The build settings are documented through .shared with
// BUILD_SETTING_DOCS.
inline constexpr ParamDoc CONSTRUCTOR_PARAM_DOCS[] = {
    {"values", "Sequence[str]",
     "The canonical values. A value that folds to nothing (only punctuation, say) is dropped."},
    {"aliases", "dict[str, Sequence[str]]",
     "Other names of the values: each key is a value exactly as written in `values`, each item a "
     "list of its aliases. Keys that name no value are ignored."},
};

// The constructor can fail on argument type or on a build setting out of range, and on nothing
// else this list names.
inline constexpr DocItem CONSTRUCTOR_RAISES[] = {ARGUMENT_TYPE_ERROR, BUILD_SETTING_ERROR};

// Rendered after the constructor's text signature to form the class doc in entity_resolver_type.
// Its examples show the three outcomes of resolve: a fuzzy match, an alias match and an
// abstention, which gives an empty list.
inline constexpr Doc CLASS{
    .summary = "Resolve free-text mentions to the canonical values of one vocabulary.",
    .details =
        "A resolver holds a list of canonical values with their aliases and answers which of them "
        "a text names, through a cascade of exact, alias, code, initialism, phonetic and fuzzy "
        "searches. Candidates come back ranked with a raw score (the weighted sum of twelve "
        "similarity features), a confidence between 0 and 1 relative to the other candidates, "
        "and, where it applies, the alias matched and the boost a prior gave. When the evidence is "
        "weak the resolver abstains and returns no candidate.\n\n"
        "A resolver never changes once built; threads may resolve on one resolver at once. Build "
        "one from a list of values (this constructor), from records (`from_records`) or from a CSV "
        "file (`from_csv`), and ship it as snapshot bytes (`to_bytes`, `from_bytes`) or files "
        "(`save`, `load`). The result dicts are described as TypedDicts in the type stub "
        "korrimel.pyi.",
    .params = CONSTRUCTOR_PARAM_DOCS,
    .shared = BUILD_SETTING_DOCS,
    .raises = CONSTRUCTOR_RAISES,
    .examples =
        ">>> import korrimel\n"
        ">>> resolver = korrimel.EntityResolver(\n"
        "...     [\"New York City\", \"Marseille\"], {\"New York City\": [\"NYC\"]})\n"
        ">>> [c[\"name\"] for c in resolver.resolve(\"Marsielle\")]\n"
        "['Marseille']\n"
        ">>> resolver.resolve(\"nyc\")[0][\"matched_alias\"]\n"
        "'nyc'\n"
        ">>> resolver.resolve(\"Zanzibar\")\n"
        "[]\n",
};

// ---- Builders ----

inline constexpr ParamDoc FROM_RECORDS_PARAM_DOCS[] = {
    {"records", "Iterable[str | Mapping[str, object]]",
     "One canonical value per item: a str, or a dict-like record read by key. A record's value "
     "that is not a str is converted with str(); None is refused."},
    {"value_key", "str", "The key of a record's canonical value."},
    {"aliases_key", "str | None",
     "The key of a record's aliases, read when present: a list of aliases, or one str (split on "
     "`alias_separator` when given). None reads no aliases."},
    {"alias_separator", "str | None", "Splits an aliases str into several aliases."},
    {"prior_key", "str | None",
     "The key of a record's prior score, a number from 0.0 to 1.0 (or a str that parses as one), "
     "stored as a prior of the record's value."},
    {"frequency_key", "str | None",
     "The key of a record's frequency, a non-negative number. Frequencies are summed per value "
     "and turned into priors: ln(f) / ln(largest f), so the most frequent value gets 1.0. Give "
     "`prior_key` or `frequency_key`, not both."},
};

// One ValueError entry covers every record-level failure as well as the build settings.
inline constexpr DocItem FROM_RECORDS_RAISES[] = {
    ARGUMENT_TYPE_ERROR,
    {"ValueError",
     "When `records` is not iterable, a record lacks its value, gives it or an alias as bytes "
     "rather than text, or is neither a str nor dict-like, an aliases, prior or frequency entry "
     "is invalid, a prior score is outside "
     "0.0..1.0, `value_key` is empty, both `prior_key` and `frequency_key` are given, or a build "
     "setting is out of range."},
};

// The details note the one difference in how stored priors apply across methods: resolve_many
// skips them.
inline constexpr Doc FROM_RECORDS{
    .summary = "Build an EntityResolver from records, each naming one canonical value.",
    .details =
        "Every record is read first; the resolver is then built as the constructor "
        "builds it, with the priors the records give stored in it. `resolve` and the "
        "response methods apply stored priors; `resolve_many` does not.",
    .params = FROM_RECORDS_PARAM_DOCS,
    .shared = BUILD_SETTING_DOCS,
    .returns = {"EntityResolver", "The new resolver."},
    .raises = FROM_RECORDS_RAISES,
    .examples =
        ">>> import korrimel\n"
        ">>> resolver = korrimel.EntityResolver.from_records(\n"
        "...     [{\"value\": \"Paris\", \"aliases\": [\"Paname\"]}, \"Lyon\"])\n"
        ">>> [c[\"name\"] for c in resolver.resolve(\"paname\")]\n"
        "['Paris']\n",
};

// The same eight build settings are added through .shared, after these column parameters.
inline constexpr ParamDoc FROM_CSV_PARAM_DOCS[] = {
    {"path", "str | os.PathLike[str]",
     "The CSV file. It is read once, from start to end, so a pipe works too."},
    {"value_column", "str",
     "The column of the canonical values; rows with an empty value are "
     "skipped."},
    {"aliases_column", "str | None",
     "The column of each value's aliases, one text split on `alias_separator`."},
    {"alias_separator", "str", "Splits an aliases cell into several aliases."},
    {"delimiter", "str",
     "The field delimiter, one byte; \"auto\" guesses it from the start of the file."},
    {"prior_column", "str | None",
     "The column of each value's prior score, from 0.0 to 1.0; an empty cell gives none."},
    {"frequency_column", "str | None",
     "The column of each value's frequency, turned into priors as `from_records` does. Give "
     "`prior_column` or `frequency_column`, not both."},
    {"has_headers", "bool",
     "Whether the first row names the columns; without it the columns are named column_1, "
     "column_2, and so on."},
};

// One ValueError entry covers file, column, cell and delimiter failures as well as the build
// settings.
inline constexpr DocItem FROM_CSV_RAISES[] = {
    ARGUMENT_TYPE_ERROR,
    {"ValueError",
     "When the file cannot be read or holds no value, a named column is not in it, a prior or "
     "frequency cell is not a valid number, the delimiter is not one byte, both `prior_column` "
     "and `frequency_column` are given, or a build setting is out of range."},
};

// The one builder doc without an examples field.
inline constexpr Doc FROM_CSV{
    .summary = "Build an EntityResolver from a column of a CSV file.",
    .details =
        "Each row gives one canonical value, optionally with its aliases and a prior "
        "score or a frequency; the resolver is then built as the constructor builds it, "
        "with those priors stored in it.",
    .params = FROM_CSV_PARAM_DOCS,
    .shared = BUILD_SETTING_DOCS,
    .returns = {"EntityResolver", "The new resolver."},
    .raises = FROM_CSV_RAISES,
};

// ---- Snapshots and inspection ----

inline constexpr DocItem READ_RAISES[] = {
    ARGUMENT_TYPE_ERROR,
    {"ValueError",
     "When the file cannot be read, the bytes are not a resolver snapshot, or they hold what no "
     "built resolver holds (a setting out of its range, a value listed under no text); the "
     "message names it."},
};

// Its example checks that a round trip through to_bytes and from_bytes answers the same query the
// same way.
inline constexpr Doc FROM_BYTES{
    .summary = "Read an EntityResolver from snapshot bytes.",
    .params = SNAPSHOT_PARAM_DOCS,
    .returns = {"EntityResolver", "A resolver that answers as the one that wrote the bytes."},
    .raises = READ_RAISES,
    .examples =
        ">>> import korrimel\n"
        ">>> resolver = korrimel.EntityResolver([\"Paris\", \"Lyon\"])\n"
        ">>> copy = korrimel.EntityResolver.from_bytes(resolver.to_bytes())\n"
        ">>> copy.resolve(\"Pariss\") == resolver.resolve(\"Pariss\")\n"
        "True\n",
};

// The method table also uses this doc for from_file, which is why the details name it.
inline constexpr Doc LOAD{
    .summary = "Read an EntityResolver from a snapshot file that `save` wrote.",
    .details = "`from_file` is the same method under another name.",
    .params = SNAPSHOT_PARAM_DOCS,
    .returns = {"EntityResolver", "A resolver that answers as the one that wrote the file."},
    .raises = READ_RAISES,
};

// Stored priors are part of the snapshot, so from_bytes restores them along with the values.
inline constexpr Doc TO_BYTES{
    .summary = "Write the resolver as snapshot bytes.",
    .details =
        "The bytes hold everything the resolver answers from, its stored priors "
        "included; `from_bytes` reads them back, in this process or another one.",
    .returns = {"bytes", "The snapshot."},
};

// The count is of values kept after folding: values that fold to nothing are already gone, and
// 'Paris' and 'paris' count as two.
inline constexpr Doc LEN{
    .summary = "Count the values the resolver holds.",
    .details =
        "Values that fold alike are counted once each ('Paris' and 'paris' count two); "
        "values that fold to nothing were dropped at build time.",
    .returns = {"int", "The number of values."},
};

// Defined by len: True exactly when len() is 0.
inline constexpr Doc IS_EMPTY{
    .summary = "Tell whether the resolver holds no value.",
    .returns = {"bool", "True when `len()` is 0."},
};

// The estimate leaves stored priors out.
inline constexpr Doc ESTIMATED_MEMORY_BYTES{
    .summary = "Estimate the memory the resolver's values and indexes take.",
    .returns = {"int", "The estimate in bytes; stored priors are not counted."},
};

// The keys listed here are those resolver_config writes.
inline constexpr Doc CONFIG{
    .summary = "Report the settings the resolver was built with.",
    .returns = {"ResolverConfig",
                "A dict with 'query' (max_edit_distance, min_trigram_similarity, "
                "max_candidates), 'min_raw_score' (None when unset) and 'abstention' (enabled, "
                "require_meaningful_token_evidence, reject_numeric_mismatch, "
                "min_fuzzy_token_similarity)."},
};

// ---- The resolve family ----

inline constexpr ParamDoc QUERY_PARAM_DOCS[] = {
    {"query", "str", "The text to resolve."},
    {"queries", "Sequence[str]", "The texts to resolve; a str itself is refused."},
};

// A top_n of 0 is no error here: it asks for no candidates.
inline constexpr DocItem TOP_N_ERROR{"OverflowError", "When `top_n` is negative."};
// For the methods that take no priors of their own: resolve, resolve_many, resolve_response and
// resolve_anchor_token.
inline constexpr DocItem RESOLVE_RAISES[] = {ARGUMENT_TYPE_ERROR, TOP_N_ERROR};
// For the methods that take priors of the call's own; these add PRIORS_ERROR.
inline constexpr DocItem RESOLVE_WITH_PRIORS_RAISES[] = {ARGUMENT_TYPE_ERROR, TOP_N_ERROR,
                                                         PRIORS_ERROR};

// Shared by resolve and resolve_anchor_token. An abstention gives an empty list, not an error.
inline constexpr DocItem CANDIDATES_RESULT{
    "list[ResolverCandidate]",
    "The candidates, best first: dicts with 'name', 'raw_score', 'confidence', and "
    "'matched_alias' or 'prior_boost' when they apply. Empty when the resolver abstains."};
// The braces are filled by core::AMBIGUITY_GAP, so the documented gap follows that constant.
// Shared by resolve_response, resolve_with_priors and resolve_anchor_token_response.
inline constexpr DocItem RESPONSE_RESULT{
    "ResolverResponse",
    "A dict with 'query', 'candidates' (as `resolve` returns them), 'all_candidates' (every "
    "value the deciding search stage proposed), 'ambiguous' and 'ambiguity' (the top two "
    "candidates and their score gaps when they are within {} raw score of each other, else "
    "None).",
    shows(core::AMBIGUITY_GAP)};

// Its example resolves an initialism to the full value it stands for.
inline constexpr Doc RESOLVE{
    .summary = "Resolve a text to the values it most likely names.",
    .details = "Priors stored at build time apply.",
    .params = QUERY_PARAM_DOCS,
    .shared = RESOLVE_PARAM_DOCS,
    .returns = CANDIDATES_RESULT,
    .raises = RESOLVE_RAISES,
    .examples =
        ">>> import korrimel\n"
        ">>> resolver = korrimel.EntityResolver([\"International Business Machines\"])\n"
        ">>> [c[\"name\"] for c in resolver.resolve(\"IBM\")]\n"
        "['International Business Machines']\n",
};

// Runs without stored priors, unlike resolve. The answers are documented to match resolving the
// texts one after another, even when several threads are used.
inline constexpr Doc RESOLVE_MANY{
    .summary = "Resolve several texts, each as `resolve` would but without stored priors.",
    .details =
        "The texts are resolved on several threads when there are many; the answers are "
        "those of resolving them one after another.",
    .params = QUERY_PARAM_DOCS,
    .shared = RESOLVE_PARAM_DOCS,
    .returns = {"list[list[ResolverCandidate]]",
                "One candidate list per text, in the order of `queries`."},
    .raises = RESOLVE_RAISES,
};

// Its example gives two values that tie closely on one query, so the response is marked ambiguous
// and both candidates are returned.
inline constexpr Doc RESOLVE_RESPONSE{
    .summary = "Resolve a text and report the whole answer: candidates and ambiguity.",
    .details = "Priors stored at build time apply.",
    .params = QUERY_PARAM_DOCS,
    .shared = RESOLVE_PARAM_DOCS,
    .returns = RESPONSE_RESULT,
    .raises = RESOLVE_RAISES,
    .examples =
        ">>> import korrimel\n"
        ">>> resolver = korrimel.EntityResolver([\"Springfield IL\", \"Springfield MO\"])\n"
        ">>> response = resolver.resolve_response(\"Springfield\")\n"
        ">>> response[\"ambiguous\"], len(response[\"candidates\"])\n"
        "(True, 2)\n",
};

// Takes the call's priors as well as the stored ones, so it uses the raises list that includes
// PRIORS_ERROR.
inline constexpr Doc RESOLVE_MANY_RESPONSE{
    .summary = "Resolve several texts and report the whole answer for each.",
    .details = "The stored priors and the call's `priors` apply to every text.",
    .params = QUERY_PARAM_DOCS,
    .shared = RESOLVE_PARAM_DOCS,
    .returns = {"list[ResolverResponse]",
                "One response dict (as `resolve_response` returns it) per text, in the order of "
                "`queries`."},
    .raises = RESOLVE_WITH_PRIORS_RAISES,
};

// Its example shows a call prior lifting one of two near-identical names to first place.
inline constexpr Doc RESOLVE_WITH_PRIORS{
    .summary = "Resolve a text with priors of the call's own, added to the stored ones.",
    .params = QUERY_PARAM_DOCS,
    .shared = RESOLVE_PARAM_DOCS,
    .returns = RESPONSE_RESULT,
    .raises = RESOLVE_WITH_PRIORS_RAISES,
    .examples =
        ">>> import korrimel\n"
        ">>> resolver = korrimel.EntityResolver([\"Jon Smith\", \"John Smith\"])\n"
        ">>> response = resolver.resolve_with_priors(\"Jhn Smith\", [(\"Jon Smith\", "
        "1.0)])\n"
        ">>> response[\"candidates\"][0][\"name\"]\n"
        "'Jon Smith'\n",
};

// Only a one-word query shaped as a code is ranked. Any other text returns no candidates rather
// than an error.
inline constexpr Doc RESOLVE_ANCHOR_TOKEN{
    .summary = "Resolve a text that is one code, such as a part number, to the values holding it.",
    .details =
        "The text must be one word that looks like a code: 4 or more digits, or letters "
        "mixed with 2 or 3 digits. The values holding that code as a word are ranked "
        "against it; any other text gets no candidate. Priors stored at build time apply.",
    .params = QUERY_PARAM_DOCS,
    .shared = RESOLVE_PARAM_DOCS,
    .returns = CANDIDATES_RESULT,
    .raises = RESOLVE_RAISES,
    .examples =
        ">>> import korrimel\n"
        ">>> resolver = korrimel.EntityResolver([\"Part AB12 bolt\", \"Part CD34 nut\"])\n"
        ">>> [c[\"name\"] for c in resolver.resolve_anchor_token(\"cd34\")]\n"
        "['Part CD34 nut']\n",
};

// Adds the call's priors to those of resolve_anchor_token and returns the full response, whose
// candidates carry no features.
inline constexpr Doc RESOLVE_ANCHOR_TOKEN_RESPONSE{
    .summary = "Resolve a text that is one code, and report the whole answer.",
    .details =
        "As `resolve_anchor_token`, with the call's `priors` added to the stored ones; the "
        "candidates carry no features.",
    .params = QUERY_PARAM_DOCS,
    .shared = RESOLVE_PARAM_DOCS,
    .returns = RESPONSE_RESULT,
    .raises = RESOLVE_WITH_PRIORS_RAISES,
};

}  // namespace korrimel::python::resolver_docs
