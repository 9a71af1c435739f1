// The docstrings of DatasetCatalog and of the module's catalog builders, as the class's method
// table (dataset_catalog.cpp) and the builders' table (dataset_catalog_build.cpp) list them.
#pragma once

#include "common/docstring.h"
#include "common/shared_docs.h"
#include "korrimel/catalog/builders/catalog_builders.h"
#include "korrimel/catalog/models/records.h"
#include "korrimel/catalog/views/field_value_listing.h"

namespace korrimel::python::catalog_docs {

// The class docstring names each public group of methods, so adding or renaming a DatasetCatalog
// method means editing this text as well as the method table. In the example, three cities
// repeated three times give nine records, and the misspelt "Marsielle" resolves to the one
// candidate shown.
inline constexpr Doc CLASS{
    .summary =
        "A dataset's tables and fields, profiled, with a resolver for every name-like field.",
    .details =
        "A catalog is built from an SQLite database (`index_sqlite`), a CSV file (`index_csv`) or "
        "Python records (`index_records`); the class has no constructor of its own. The build "
        "samples every field, works out its semantic type (entity name, location, category, "
        "code, identifier, ...) and whether its values are worth resolving, mines aliases "
        "(abbreviations, codes, other spellings) and builds one resolver per resolvable field.\n\n"
        "`resolve` and its siblings tell which table, field and value a text names; "
        "`resolve_anywhere` and its siblings find values named inside a longer text. `summary`, "
        "`tables`, `fields`, `field` and `field_values` show what the build found. A catalog "
        "never touches its source again and never changes; threads may resolve on one catalog at "
        "once. Ship it as snapshot bytes (`to_bytes`, `from_bytes`) or files (`save`, `load`). "
        "The result dicts are described as TypedDicts in the type stub korrimel.pyi.",
    .examples =
        ">>> import korrimel\n"
        ">>> catalog = korrimel.index_records(\n"
        "...     [{\"city\": c} for c in [\"Paris\", \"Lyon\", \"Marseille\"] * 3],\n"
        "...     table_name=\"places\")\n"
        ">>> [(c[\"path\"], c[\"value\"]) for c in catalog.resolve(\"Marsielle\")]\n"
        "[('places.city', 'Marseille')]\n",
};

// The semantic type words both the inspection filters and the resolve filter accept.
inline constexpr const char* SEMANTIC_TYPE_FILTER =
    "Only fields of this semantic type: entity_name (or name, entity), location (or loc, geo, "
    "place, geography), category, code, identifier (or id), numeric (or number), temporal (or "
    "date, time), boolean (or bool), long_text (or text) or unknown; case and punctuation do not "
    "matter.";

// ---- Builders ----

inline constexpr ParamDoc BUILDER_PARAM_DOCS[] = {
    {"sample_limit", "int",
     "The most distinct values of each field sampled for its profile, greater than 0."},
    {"resolver_sample_limit", "int | None",
     "The most distinct values each field's resolver is built from, greater than 0 (the larger "
     "of this and `sample_limit` is used); None means {}.",
     shows(catalog::DEFAULT_RESOLVER_SAMPLE_LIMIT)},
    {"exact_distinct_limit", "int",
     "Distinct values of a field are counted exactly up to this many, after which the count is "
     "left unknown; 0 counts them all."},
    {"aliases", "Iterable[CatalogAliasEntry]",
     "Known other names of particular values: dicts with 'table', 'column', 'canonical' and "
     "'aliases' (a list of texts or one text), and optionally 'valid_from_year' and "
     "'valid_to_year'. The aliases reach the resolver of the named field, matched by name in any "
     "case or spelling; an entry naming no resolvable field has no effect."},
};

// Only the path belongs to the SQLite builder alone. FROM_SQLITE adds the sample and alias
// parameters through BUILDER_PARAM_DOCS, which the CSV and records builders share, so a change to
// those four texts reaches all three builders.
inline constexpr ParamDoc SQLITE_PARAM_DOCS[] = {
    {"path", "str | os.PathLike[str]",
     "The database file. It is only read (switched to WAL mode where it can be); a file that does "
     "not exist is created empty, giving a catalog with no tables."},
};

// The ValueError text repeats the limit and alias rules of BUILDER_PARAM_DOCS, so a new rule there
// must also be added here, in CSV_RAISES and in RECORDS_RAISES. Only this builder lists
// MemoryError, which covers running out of database connections or the threads that open them.
inline constexpr DocItem SQLITE_RAISES[] = {
    ARGUMENT_TYPE_ERROR,
    {"ValueError",
     "When `sample_limit` or `resolver_sample_limit` is 0, an alias entry is not a dict with the "
     "four keys and valid values, or the database cannot be opened or read."},
    {"MemoryError",
     "When memory runs out, or a connection to the database or a thread to open one cannot be had "
     "for want of memory or threads (raised at once, not waited for)."},
};

// One docstring serves the module function and the class method, which are one function. The
// foreign-key sentence matches the join-based ranking that `preferred_table` and `context_values`
// describe in RESOLVE_TARGET_DOCS.
inline constexpr Doc FROM_SQLITE{
    .summary = "Build a DatasetCatalog of every table of an SQLite database.",
    .details =
        "`index_sqlite` and `DatasetCatalog.from_sqlite` are the same function. Foreign "
        "keys are read with the tables, so a context value or preferred table can reach a "
        "field through a join. The catalog's `database_path` is the path given.",
    .params = SQLITE_PARAM_DOCS,
    .shared = BUILDER_PARAM_DOCS,
    .returns = {"DatasetCatalog", "The new catalog."},
    .raises = SQLITE_RAISES,
};

// These are the CSV builder's own parameters. With `table_name` None the table is named after the
// file's name without its extension, so a path ending in sales.csv gives a table named sales.
// `normalize_table_name` reuses the form that `normalize_headers` describes rather than stating
// its own.
inline constexpr ParamDoc CSV_PARAM_DOCS[] = {
    {"path", "str | os.PathLike[str]",
     "The CSV file, a regular file: it is read once per pass of the build."},
    {"table_name", "str | None",
     "The table's name; None takes the file's name without its "
     "extension."},
    {"delimiter", "str",
     "The field delimiter, one byte; \"auto\" guesses it from the start of the file."},
    {"has_headers", "bool",
     "Whether the first row names the columns; without it the columns are named column_1, "
     "column_2, and so on."},
    {"normalize_headers", "bool",
     "Write the column names in the form names are compared in: folded, common abbreviations "
     "written out ('CUST_NM' becomes customer_name), words joined by '_'."},
    {"normalize_table_name", "bool", "Write the table's name as `normalize_headers` does."},
};

// The one-byte delimiter rule is checked alongside the shared limit and alias rules. The build
// reads the file once per pass, so a file changed in place between passes is reported as a
// ValueError.
inline constexpr DocItem CSV_RAISES[] = {
    ARGUMENT_TYPE_ERROR,
    {"ValueError",
     "When `sample_limit` or `resolver_sample_limit` is 0, an alias entry is invalid, the "
     "delimiter is not one byte, the file cannot be read or parsed, or it changes in place "
     "while the build reads it."},
};

// Unlike a records catalog, a CSV catalog keeps the given path as `database_path`, as a SQLite
// catalog does.
inline constexpr Doc FROM_CSV{
    .summary = "Build a DatasetCatalog of one CSV file, as one table.",
    .details =
        "`index_csv` and `DatasetCatalog.from_csv` are the same function. The catalog's "
        "`database_path` is the path given.",
    .params = CSV_PARAM_DOCS,
    .shared = BUILDER_PARAM_DOCS,
    .returns = {"DatasetCatalog", "The new catalog."},
    .raises = CSV_RAISES,
};

// The builder converts a non-text cell with str(), and None or a missing key reads as empty. So
// {"a": 1} and {"a": "1"} give the same cell, and {} gives an empty cell in every column. The {}
// in the `table_name` text pairs with the shows(DEFAULT_RECORDS_TABLE_NAME) argument.
inline constexpr ParamDoc RECORDS_PARAM_DOCS[] = {
    {"records", "Iterable[Mapping[str, object]]",
     "The rows, as dicts from column name to value. A cell that is not a str is converted with "
     "str(); None and a missing column read as an empty cell. The records are copied, so they "
     "may change afterwards."},
    {"table_name", "str", "The table's name; a blank one means {}.",
     shows(catalog::DEFAULT_RECORDS_TABLE_NAME)},
    {"normalize_names", "bool",
     "Write the table and column names in the form names are compared in: folded, common "
     "abbreviations written out, words joined by '_'."},
};

// Bytes keys or values are refused with ValueError, even though other non-text cells go through
// str(). An empty iterable and a None argument are refused as well, since neither gives a table.
inline constexpr DocItem RECORDS_RAISES[] = {
    ARGUMENT_TYPE_ERROR,
    {"ValueError",
     "When `sample_limit` or `resolver_sample_limit` is 0, an alias entry is invalid, `records` "
     "is None, not iterable or empty, an item is not a dict, column names are empty or collide, "
     "or a key or value is bytes rather than text."},
};

// The example passes no table_name, so the path 'records.country' shows the default name at work.
// Columns follow their first appearance across all records: [{"b": 1}, {"a": 2, "b": 3}] gives
// column b, then column a.
inline constexpr Doc FROM_RECORDS{
    .summary = "Build a DatasetCatalog of one table from Python records.",
    .details =
        "`index_records` and `DatasetCatalog.from_records` are the same function. The "
        "columns are those of all records, in the order first seen.",
    .params = RECORDS_PARAM_DOCS,
    .shared = BUILDER_PARAM_DOCS,
    .returns = {"DatasetCatalog", "The new catalog; its `database_path` is None."},
    .raises = RECORDS_RAISES,
    .examples =
        ">>> import korrimel\n"
        ">>> catalog = korrimel.index_records(\n"
        "...     [{\"country\": c} for c in [\"Germany\", \"France\", \"Spain\"] * 3])\n"
        ">>> catalog.resolve(\"Germny\")[0][\"path\"]\n"
        "'records.country'\n",
};

// ---- Snapshots ----

inline constexpr DocItem READ_RAISES[] = {
    ARGUMENT_TYPE_ERROR,
    {"ValueError", "When the file cannot be read or the bytes are not a catalog snapshot."},
};

// The parameters come from the shared SNAPSHOT_PARAM_DOCS and the errors from READ_RAISES, and
// LOAD uses both too. `database_path` is None because the snapshot holds no source path (see
// TO_BYTES).
inline constexpr Doc FROM_BYTES{
    .summary = "Read a DatasetCatalog from snapshot bytes.",
    .details =
        "Use it to ship a catalog to other processes: `to_bytes` once, `from_bytes` once "
        "in each process.",
    .params = SNAPSHOT_PARAM_DOCS,
    .returns = {"DatasetCatalog",
                "A catalog that answers as the one that wrote the bytes; its `database_path` is "
                "None."},
    .raises = READ_RAISES,
};

// LOAD pairs with `save` as FROM_BYTES pairs with `to_bytes`. One docstring also serves the alias
// `from_file`, and READ_RAISES covers both an unreadable file and bytes that are not a snapshot.
inline constexpr Doc LOAD{
    .summary = "Read a DatasetCatalog from a snapshot file that `save` wrote.",
    .details = "`from_file` is the same method under another name.",
    .params = SNAPSHOT_PARAM_DOCS,
    .returns = {"DatasetCatalog",
                "A catalog that answers as the one that wrote the file; its `database_path` is "
                "None."},
    .raises = READ_RAISES,
};

// The bytes hold no source path, which is why FROM_BYTES and LOAD document `database_path` as
// None. This docstring lists no parameters and no errors.
inline constexpr Doc TO_BYTES{
    .summary = "Write the catalog as snapshot bytes.",
    .details =
        "The bytes hold the profiled tables and the field resolvers, not the source's "
        "path; `from_bytes` reads them back, in this process or another one.",
    .returns = {"bytes", "The snapshot."},
};

// ---- Counts ----

inline constexpr Doc TABLE_COUNT{
    .summary = "Count the catalog's tables.",
    .returns = {"int", "The number of tables."},
};
// Counts the fields of every table. RESOLVER_FIELD_COUNT below counts only the fields that were
// given a resolver.
inline constexpr Doc FIELD_COUNT{
    .summary = "Count the fields of all tables.",
    .returns = {"int", "The number of fields."},
};
// There is one resolver per resolvable field, as the class docstring says. Compare the
// `resolver_backed` filter, which instead asks whether a field's resolver holds values.
inline constexpr Doc RESOLVER_FIELD_COUNT{
    .summary = "Count the fields that have a resolver.",
    .returns = {"int", "The number of field resolvers."},
};
// The values indexed for recognising fields are the sampled ones, bounded per field by
// `sample_limit`. They are not the values that PERSISTED_VALUE_COUNT counts, which the resolvers
// hold and `resolver_sample_limit` bounds.
inline constexpr Doc INDEXED_VALUE_COUNT{
    .summary = "Count the sampled values the catalog indexed to recognise fields by.",
    .returns = {"int", "The number of indexed values."},
};
// For example, two resolvers holding 3 and 5 values give 8.
inline constexpr Doc PERSISTED_VALUE_COUNT{
    .summary = "Count the values all field resolvers hold.",
    .returns = {"int", "The sum of the resolvers' value counts."},
};
// SUMMARY's result also reports this memory estimate.
inline constexpr Doc ESTIMATED_MEMORY_BYTES{
    .summary = "Estimate the memory the catalog's profiles and resolvers take.",
    .returns = {"int", "The estimate in bytes."},
};

// Returns None in two cases, a catalog from records and a catalog read from a snapshot, matching
// the return texts of FROM_RECORDS, FROM_BYTES and LOAD.
inline constexpr Doc DATABASE_PATH{
    .summary = "The path of the SQLite database or CSV file the catalog was built from.",
    .returns = {"str | None",
                "The path as text, or None for a catalog built from records or read from a "
                "snapshot."},
};

// ---- Inspection ----

inline constexpr ParamDoc INSPECT_PARAM_DOCS[] = {
    {"table", "str",
     "A table's name, matched in any case, spacing or punctuation, with common abbreviations "
     "written out."},
    {"field", "str", "A field's name, matched as `table` is."},
    {"include_values", "bool",
     "Add each field's sampled values with their row counts ('value_counts') and their aliases "
     "('value_aliases')."},
    {"include_fields", "bool", "Add each table's field dicts ('fields'), all of them."},
    {"resolvable", "bool | None",
     "Only fields that are (True) or are not (False) worth resolving; None means either."},
    {"semantic_type", "str | None", SEMANTIC_TYPE_FILTER},
    {"resolver_backed", "bool | None",
     "Only fields that have (True) or lack (False) a resolver with values; None means either."},
    {"include_aliases", "bool", "Add each value's aliases, with where each came from."},
    {"limit", "int | None", "The most values returned; None returns them all."},
    {"include_resolver_values", "bool",
     "Add the values the field's resolver holds, in byte order ('resolver_values')."},
    {"resolver_limit", "int | None",
     "The most resolver values returned; None means `limit`, or {} when that is None too.",
     shows(catalog::DEFAULT_RESOLVER_VALUE_LIMIT)},
};

// A missing field gives None here rather than an error, which is why FIELD lists only TYPE_RAISES.
inline constexpr DocItem FIELD_RESULT{
    "FieldInfo | None",
    "The field's profile: its type, semantic type, whether it is resolvable and why, its "
    "statistics and sample coverage; None when the catalog has no such field."};
// FIELDS, TABLE_FIELDS and ELIGIBLE_FIELDS share this result, and each item is the dict that FIELD
// would return for that field.
inline constexpr DocItem FIELDS_RESULT{"list[FieldInfo]",
                                       "Field dicts as `field` returns them, tables and fields in "
                                       "the catalog's order."};
// The only value check is the semantic type word. catalog_inspect.cpp parses it with
// FilterArguments::parse_type, after all arguments have been converted.
inline constexpr DocItem FILTER_RAISES[] = {
    ARGUMENT_TYPE_ERROR,
    {"ValueError", "When `semantic_type` is not a known word."},
};
// TABLE_FIELDS is the one filtered listing that names a table, and a missing table is an error
// here, whereas TABLE returns None for it. Both errors come from one catalog lookup, which the
// binding converts to ValueError.
inline constexpr DocItem TABLE_FILTER_RAISES[] = {
    ARGUMENT_TYPE_ERROR,
    {"ValueError",
     "When the table is not in the catalog, or `semantic_type` is not a known "
     "word."},
};
// Used by the methods that answer None for a missing name (FIELD, TABLE) or that take no filter
// (ELIGIBLE_FIELDS, TO_DICT).
inline constexpr DocItem TYPE_RAISES[] = {ARGUMENT_TYPE_ERROR};

// Every inspection Doc points at the whole INSPECT_PARAM_DOCS pool. The Param arrays in
// catalog_inspect.cpp set which names each method takes; `field`, for example, takes table, field
// and include_values.
inline constexpr Doc FIELD{
    .summary = "Look up one field's profile by table and field name.",
    .params = INSPECT_PARAM_DOCS,
    .returns = FIELD_RESULT,
    .raises = TYPE_RAISES,
};

// The counts cover this one table. With `include_fields` the dict also holds that table's field
// dicts.
inline constexpr Doc TABLE{
    .summary = "Look up one table's figures by name.",
    .params = INSPECT_PARAM_DOCS,
    .returns = {"TableInfo | None",
                "The table's field counts by readiness and semantic type and its coverage "
                "figures; None when the catalog has no such table."},
    .raises = TYPE_RAISES,
};

// Returns fields from every table, in catalog order, that pass all three filters. A filter left
// None does not restrict.
inline constexpr Doc FIELDS{
    .summary = "List the fields of all tables, filtered.",
    .params = INSPECT_PARAM_DOCS,
    .returns = FIELDS_RESULT,
    .raises = FILTER_RAISES,
};

// Tables are tested with the same FieldFilter as FIELDS. So tables(resolvable=True) lists the
// tables that own at least one field that fields(resolvable=True) would list.
inline constexpr Doc TABLES{
    .summary = "List the tables, filtered by their fields.",
    .details =
        "A table is listed when one of its fields passes the filters; with no filter every "
        "table is listed.",
    .params = INSPECT_PARAM_DOCS,
    .returns = {"list[TableInfo]", "Table dicts as `table` returns them, in the catalog's order."},
    .raises = FILTER_RAISES,
};

// The table is found through the name index, and a missing table raises here, whereas TABLE
// answers None for it.
inline constexpr Doc TABLE_FIELDS{
    .summary = "List one table's fields, filtered.",
    .params = INSPECT_PARAM_DOCS,
    .returns = FIELDS_RESULT,
    .raises = TABLE_FILTER_RAISES,
};

// Takes only `include_values`, no filter. The binding builds the list through a separate
// eligible-field listing, not through the filter used by FIELDS.
inline constexpr Doc ELIGIBLE_FIELDS{
    .summary = "List the fields worth resolving.",
    .details = "The same as `fields(resolvable=True)`.",
    .params = INSPECT_PARAM_DOCS,
    .returns = FIELDS_RESULT,
    .raises = TYPE_RAISES,
};

// Takes no parameters. The binding calls the summary builder without an include_values flag, while
// TO_DICT passes one.
inline constexpr Doc SUMMARY{
    .summary = "Report the catalog's figures as a whole.",
    .returns = {"CatalogSummary",
                "Table and field counts, by readiness and by semantic type, value counts, "
                "resolver coverage of the fields' distinct values, and the memory estimate."},
};

// Uses the same summary builder with the flag given. Of the pool, only `include_values` applies.
inline constexpr Doc TO_DICT{
    .summary = "Report the whole catalog: the summary and every table with its fields.",
    .params = INSPECT_PARAM_DOCS,
    .returns = {"CatalogContents", "The summary dict with 'tables', every table with 'fields'."},
    .raises = TYPE_RAISES,
};

// Limits are converted as counts, so a negative one raises OverflowError when it is converted, not
// ValueError.
inline constexpr DocItem FIELD_VALUES_RAISES[] = {
    ARGUMENT_TYPE_ERROR,
    {"OverflowError", "When a limit is negative."},
};

// With limit=2 and five sampled values, two dicts come back; with limit None, all five do.
inline constexpr Doc FIELD_VALUES{
    .summary = "List one field's sampled values with their row counts.",
    .params = INSPECT_PARAM_DOCS,
    .returns = {"list[ValueInfo] | None",
                "Dicts with 'value', 'count' and, with `include_aliases`, 'aliases'; None when "
                "the catalog has no such field."},
    .raises = FIELD_VALUES_RAISES,
};

// The values are those `field_values` gives for the same limit and include_aliases. With limit=2
// and five retained values, 2 are reported as returned and 3 as omitted. `resolver_limit` None
// falls back to `limit`.
inline constexpr Doc FIELD_VALUES_RESPONSE{
    .summary = "List one field's sampled values with its coverage and resolver figures.",
    .params = INSPECT_PARAM_DOCS,
    .returns = {"FieldValuesResponse | None",
                "The values as `field_values` lists them, how many were returned and left out, "
                "the field's sample coverage and resolver coverage, and with "
                "`include_resolver_values` the values its resolver holds; None when the catalog "
                "has no such field."},
    .raises = FIELD_VALUES_RAISES,
};

// ---- The resolve families ----

inline constexpr ParamDoc RESOLVE_TARGET_DOCS[] = {
    {"text", "str", "The text to resolve."},
    {"texts", "Sequence[str]", "The texts to resolve; a str itself is refused."},
    {"table", "str | None",
     "Resolve against this table's fields only (its name in any case or spelling)."},
    {"field", "str | None",
     "Resolve against fields of this name only; with `table`, that one field, which must be "
     "resolvable."},
    {"max_span_tokens", "int",
     "The longest run of words tried as one mention, greater than 0; a value of more words, "
     "part of which a run names, is also tried over the run of the text as long as it. The "
     "cost grows with the text's words times this."},
    {"min_raw_score", "float | None",
     "Drop candidates whose raw score is below this, finite and not negative; None keeps each "
     "field resolver's own minimum."},
    {"preferred_table", "str | None",
     "Move candidates of this table, or of a table it joins through foreign keys, up the "
     "ranking."},
    {"preferred_field", "str | None", "Move candidates of fields of this name up the ranking."},
    {"preferred_semantic_type", "str | None",
     "Move candidates of fields of this semantic type up the ranking (words as for "
     "`semantic_type`)."},
    {"context_values", "Iterable[Mapping[str, object] | tuple]",
     "Values known to go with the text, such as other cells of its row: dicts with 'table', "
     "'field', 'value' and 'semantic_type' keys (a candidate dict is one), or tuples (table, "
     "field, value) or (table, field, value, semantic_type). Candidates of the fields, tables "
     "and types they name, or joined to them, move up the ranking. Each needs a table, field or "
     "semantic type."},
    {"semantic_type", "str | None", SEMANTIC_TYPE_FILTER},
};

// These are the resolve family's errors. Unlike ANYWHERE_RAISES, they omit `max_span_tokens`,
// because the whole text is one mention. The list ends with the shared PRIORS_ERROR entry.
inline constexpr DocItem RESOLVE_RAISES[] = {
    ARGUMENT_TYPE_ERROR,
    {"ValueError",
     "When `top_n` is 0; `min_raw_score` is negative or not finite; `table` or `field` is not in "
     "the catalog, or names a field not worth resolving; a semantic type word is unknown; or a "
     "context value or preferred target is invalid."},
    PRIORS_ERROR,
};

// Differs from RESOLVE_RAISES only by `max_span_tokens` being 0, since only the anywhere family
// splits the text into runs.
inline constexpr DocItem ANYWHERE_RAISES[] = {
    ARGUMENT_TYPE_ERROR,
    {"ValueError",
     "When `top_n` or `max_span_tokens` is 0; `min_raw_score` is negative or not finite; "
     "`table` or `field` is not in the catalog, or names a field not worth resolving; a "
     "semantic type word is unknown; or a context value or preferred target is invalid."},
    PRIORS_ERROR,
};

// The list form's result. Each candidate's path joins table and field with a dot: the people
// table's city field gives people.city.
inline constexpr DocItem CANDIDATES_RESULT{
    "list[CatalogCandidate]",
    "The candidates, best first, by 'ranking_score': dicts with the 'value', its 'table', "
    "'field' and 'path' (table.field), the field's semantic type and profile figures, the "
    "'matched_text', the scores, the context evidence that moved it, and whether it is "
    "ambiguous with its neighbours."};
// The response form wraps the same candidate list. 'ambiguity' names the top two candidates only
// when their gap is too small to tell them apart; otherwise it is None.
inline constexpr DocItem RESPONSE_RESULT{
    "CatalogResponse",
    "A dict with 'ambiguity' (the top two candidates and their gap when they are too close to "
    "tell apart, else None), the 'query', the 'candidates' as the list form returns them, "
    "'candidate_count' and 'ambiguous'."};

// RESOLVE and RESOLVE_RESPONSE share these details, so both forms describe one search.
inline constexpr const char* RESOLVE_DETAILS =
    "The whole text is taken as one mention and resolved against every resolvable field (or "
    "those `table`, `field` and `semantic_type` select); the fields' candidates are ranked "
    "together. The preferred target, the context values and words of the text that name a "
    "table, a field or its role move candidates up.";
// Shared by RESOLVE_ANYWHERE and its response form. For a six-word text with max_span_tokens 3,
// the runs tried are 6 of one word, 5 of two and 4 of three, 15 in all.
inline constexpr const char* ANYWHERE_DETAILS =
    "Every run of up to `max_span_tokens` words of the text is tried against the fields (or "
    "those `table`, `field` and `semantic_type` select), longest runs first, and a number also "
    "finds the codes that end in it ('12345' finds SKU-12345); the values found are ranked "
    "together, each with the run that named it as 'matched_text'. The whole text serves as "
    "context: words in it that name a table, a field or its role move those fields up. The "
    "search works the same whatever `top_n`, which only cuts its list: the first hits never "
    "depend on it, and at most 50 are returned.";
// The four many-text forms share this text. Threads change only how the texts are run: each answer
// equals resolving that text alone.
inline constexpr const char* MANY_DETAILS =
    "The arguments after the texts are checked once for the whole call. The texts are resolved "
    "on several threads when there are many; the answers are those of resolving them one after "
    "another.";

// Three people, each repeated three times, are indexed. "Lyonn" resolves to the city Lyon. With
// field="name", only the name field is searched, and the call returns an empty list.
inline constexpr Doc RESOLVE{
    .summary = "Resolve a text to the table, field and value it most likely names.",
    .details = RESOLVE_DETAILS,
    .params = RESOLVE_TARGET_DOCS,
    .shared = RESOLVE_PARAM_DOCS,
    .returns = CANDIDATES_RESULT,
    .raises = RESOLVE_RAISES,
    .examples =
        ">>> import korrimel\n"
        ">>> catalog = korrimel.index_records(\n"
        "...     [{\"name\": n, \"city\": c} for n, c in [(\"Ann Lee\", \"Paris\"),\n"
        "...      (\"Bob Ray\", \"Lyon\"), (\"Eve Poe\", \"Nice\")] * 3],\n"
        "...     table_name=\"people\")\n"
        ">>> [(c[\"path\"], c[\"value\"]) for c in catalog.resolve(\"Lyonn\")]\n"
        "[('people.city', 'Lyon')]\n"
        ">>> catalog.resolve(\"Lyonn\", field=\"name\")\n"
        "[]\n",
};

// Runs the same search as RESOLVE, with the answer packed as a CatalogResponse.
inline constexpr Doc RESOLVE_RESPONSE{
    .summary = "Resolve a text to a table, field and value, and report the whole answer.",
    .details = RESOLVE_DETAILS,
    .params = RESOLVE_TARGET_DOCS,
    .shared = RESOLVE_PARAM_DOCS,
    .returns = RESPONSE_RESULT,
    .raises = RESOLVE_RAISES,
};

// A bare str is refused for `texts`, since a str is itself a sequence of one-character strings.
inline constexpr Doc RESOLVE_MANY{
    .summary = "Resolve several texts, each as `resolve` would.",
    .details = MANY_DETAILS,
    .params = RESOLVE_TARGET_DOCS,
    .shared = RESOLVE_PARAM_DOCS,
    .returns = {"list[list[CatalogCandidate]]",
                "One candidate list per text, in the order of `texts`."},
    .raises = RESOLVE_RAISES,
};

// Gives one CatalogResponse per text, each built as RESOLVE_RESPONSE would build it.
inline constexpr Doc RESOLVE_MANY_RESPONSE{
    .summary = "Resolve several texts, each as `resolve_response` would.",
    .details = MANY_DETAILS,
    .params = RESOLVE_TARGET_DOCS,
    .shared = RESOLVE_PARAM_DOCS,
    .returns = {"list[CatalogResponse]", "One response dict per text, in the order of `texts`."},
    .raises = RESOLVE_RAISES,
};

// The found values are sorted in the example, so its output does not depend on the ranking order.
inline constexpr Doc RESOLVE_ANYWHERE{
    .summary = "Find the catalog values named anywhere inside a longer text.",
    .details = ANYWHERE_DETAILS,
    .params = RESOLVE_TARGET_DOCS,
    .shared = RESOLVE_PARAM_DOCS,
    .returns = CANDIDATES_RESULT,
    .raises = ANYWHERE_RAISES,
    .examples =
        ">>> import korrimel\n"
        ">>> catalog = korrimel.index_records(\n"
        "...     [{\"city\": c} for c in [\"Paris\", \"Lyon\", \"Marseille\"] * 3],\n"
        "...     table_name=\"places\")\n"
        ">>> found = catalog.resolve_anywhere(\"a train from Lyon to Marseille\")\n"
        ">>> sorted(c[\"value\"] for c in found)\n"
        "['Lyon', 'Marseille']\n",
};

// Shares the details and errors of RESOLVE_ANYWHERE, and only the result's shape differs.
inline constexpr Doc RESOLVE_ANYWHERE_RESPONSE{
    .summary = "Find the catalog values named inside a text, and report the whole answer.",
    .details = ANYWHERE_DETAILS,
    .params = RESOLVE_TARGET_DOCS,
    .shared = RESOLVE_PARAM_DOCS,
    .returns = RESPONSE_RESULT,
    .raises = ANYWHERE_RAISES,
};

// The errors are those of ANYWHERE_RAISES, because `max_span_tokens` applies to each text.
inline constexpr Doc RESOLVE_ANYWHERE_MANY{
    .summary = "Find the catalog values named inside each of several texts.",
    .details = MANY_DETAILS,
    .params = RESOLVE_TARGET_DOCS,
    .shared = RESOLVE_PARAM_DOCS,
    .returns = {"list[list[CatalogCandidate]]",
                "One candidate list per text, as `resolve_anywhere` returns it, in the order of "
                "`texts`."},
    .raises = ANYWHERE_RAISES,
};

// The last combination: the anywhere search, many texts and response dicts.
inline constexpr Doc RESOLVE_ANYWHERE_MANY_RESPONSE{
    .summary = "Find the catalog values named inside each of several texts, with whole answers.",
    .details = MANY_DETAILS,
    .params = RESOLVE_TARGET_DOCS,
    .shared = RESOLVE_PARAM_DOCS,
    .returns = {"list[CatalogResponse]",
                "One response dict per text, as `resolve_anywhere_response` returns it, in the "
                "order of `texts`."},
    .raises = ANYWHERE_RAISES,
};

}  // namespace korrimel::python::catalog_docs
