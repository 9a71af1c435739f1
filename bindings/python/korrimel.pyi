# Type stub of the korrimel extension module. The part below is written by hand: the TypedDicts of
# the result dicts and the dict-shaped inputs. The classes and functions at the end are written by
# scripts/write-stub.py from the module's own text signatures and docstrings (a test checks that
# they are what it writes): change the docstrings in the C++ source, then run the script.
#
# The TypedDicts describe the result dicts (and the dict-shaped inputs) and exist only for type
# checkers: import them under `if typing.TYPE_CHECKING:`. Keys are declared in the order the module
# inserts them; a NotRequired key is left out of a result when it does not apply.

import os
from collections.abc import Iterable, Mapping, Sequence
from typing import Literal, NotRequired, TypeAlias, TypedDict, final, type_check_only

__all__ = [
    "__version__",
    "EntityResolver",
    "DatasetCatalog",
    "index_sqlite",
    "index_csv",
    "index_records",
    "normalize",
]

__version__: str

_SemanticTypeLabel: TypeAlias = Literal[
    "entity_name", "location", "category", "code", "identifier", "numeric", "temporal", "boolean",
    "long_text", "unknown",
]
_ReadinessStatus: TypeAlias = Literal["resolver_backed", "resolver_unbacked", "skipped"]
_CoverageStatus: TypeAlias = Literal["empty", "unbacked", "partial", "full", "unknown"]

# ---- Inputs -----------------------------------------------------------------------------------

@type_check_only
class Prior(TypedDict):  # one prior of a `priors` argument in dict form; other keys are ignored
    value: str
    score: float
    valid_from_year: NotRequired[int | None]
    valid_to_year: NotRequired[int | None]

@type_check_only
class CatalogAliasEntry(TypedDict):  # an item of the builders' `aliases`; other keys are ignored
    table: str
    column: str
    canonical: str
    aliases: str | Iterable[str] | None
    valid_from_year: NotRequired[int | None]
    valid_to_year: NotRequired[int | None]

# ---- Results shared by both classes -----------------------------------------------------------

@type_check_only
class Features(TypedDict):
    exact: float
    levenshtein: float
    jaro_winkler: float
    token_overlap: float
    trigram: float
    phonetic: float
    soundex: float
    initialism: float
    damerau_levenshtein: float
    lcs_ratio: float
    ngram_cosine: float
    prefix_suffix: float

@type_check_only
class MetricContribution(TypedDict):
    metric: str
    value: float
    weight: float
    contribution: float

@type_check_only
class Explanation(TypedDict):
    metrics: list[MetricContribution]
    multi_bonus: float
    raw_score: float
    final_score: float

# ---- EntityResolver results -------------------------------------------------------------------

@type_check_only
class ResolverCandidate(TypedDict):
    name: str
    raw_score: float
    confidence: float
    matched_alias: NotRequired[str]
    prior_boost: NotRequired[float]
    features: NotRequired[Features]
    explanation: NotRequired[Explanation]

@type_check_only
class ResolverAmbiguity(TypedDict):
    top_candidate: str
    runner_up_candidate: str
    raw_score_gap: float
    confidence_gap: float
    candidates_within_margin: int
    raw_score_margin: float

@type_check_only
class ResolverResponse(TypedDict):
    query: str
    candidates: list[ResolverCandidate]
    all_candidates: list[str]
    ambiguous: bool
    ambiguity: ResolverAmbiguity | None

@type_check_only
class QueryConfig(TypedDict):
    max_edit_distance: int
    min_trigram_similarity: float
    max_candidates: int

@type_check_only
class AbstentionConfig(TypedDict):
    enabled: bool
    require_meaningful_token_evidence: bool
    reject_numeric_mismatch: bool
    min_fuzzy_token_similarity: float

@type_check_only
class ResolverConfig(TypedDict):
    query: QueryConfig
    min_raw_score: float | None
    abstention: AbstentionConfig

# ---- DatasetCatalog results -------------------------------------------------------------------

@type_check_only
class AliasInfo(TypedDict):
    alias: str
    source_field: str
    count: int
    valid_from_year: int | None
    valid_to_year: int | None

@type_check_only
class ValueInfo(TypedDict):
    value: str
    count: int
    aliases: NotRequired[list[AliasInfo]]

@type_check_only
class ValueCount(TypedDict):
    value: str
    count: int

@type_check_only
class ValueAliases(TypedDict):
    value: str
    aliases: list[AliasInfo]

@type_check_only
class ForeignKeyRef(TypedDict):
    table: str
    column: str

@type_check_only
class FieldStats(TypedDict):
    sampled_distinct_values: int
    total_distinct_values: int | None
    sampled_value_row_count: int
    max_value_count: int | None
    max_value_frequency: float | None
    singleton_value_ratio: float | None
    row_count: int | None
    null_count: int | None
    empty_row_count: int | None
    non_empty_row_count: int | None
    null_rate: float | None
    empty_rate: float | None
    uniqueness_ratio: float | None
    truncated: bool
    high_cardinality: bool
    avg_chars: float
    min_chars: int
    max_chars: int
    avg_tokens: float
    boolean_like_ratio: float
    numeric_like_ratio: float
    temporal_like_ratio: float
    code_like_ratio: float
    identifier_like_ratio: float
    location_like_ratio: float
    entity_like_ratio: float
    person_like_ratio: float
    named_thing_like_ratio: float
    normalized_collision_count: int
    normalized_collision_value_count: int
    max_normalized_collision_size: int
    token_signature_collision_count: int
    token_signature_collision_value_count: int
    max_token_signature_collision_size: int
    alias_collision_count: int
    alias_collision_value_count: int
    max_alias_collision_size: int
    empty_value_count: int

@type_check_only
class FieldCoverage(TypedDict):
    sample_limit: int
    sampled_distinct_values: int
    total_distinct_values: int | None
    coverage_ratio: float | None
    missing_distinct_values: int | None
    truncated: bool

@type_check_only
class FieldInfo(TypedDict):
    table: str
    name: str
    field: str
    path: str
    data_type: str
    is_nullable: bool
    is_primary_key: bool
    is_foreign_key: bool
    foreign_key_ref: ForeignKeyRef | None
    semantic_type: _SemanticTypeLabel
    resolvable: bool
    resolver_backed: bool
    readiness_status: _ReadinessStatus
    readiness_reasons: list[str]
    resolver_value_count: int
    resolver_coverage_status: _CoverageStatus
    resolver_coverage_ratio: float | None
    resolver_missing_distinct_values: int | None
    eligibility_score: float
    reasons: list[str]
    stats: FieldStats
    coverage: FieldCoverage
    sample_error: str | None
    value_counts: NotRequired[list[ValueCount]]  # with include_values
    value_aliases: NotRequired[list[ValueAliases]]  # with include_values

@type_check_only
class TableInfo(TypedDict):
    name: str
    field_count: int
    resolvable_field_count: int
    resolver_field_count: int
    resolver_backed_field_count: int
    unbacked_resolvable_field_count: int
    skipped_field_count: int
    semantic_type_counts: dict[str, int]
    resolvable_semantic_type_counts: dict[str, int]
    resolver_backed_semantic_type_counts: dict[str, int]
    unbacked_resolvable_semantic_type_counts: dict[str, int]
    high_cardinality_field_count: int
    truncated_field_count: int
    known_total_distinct_values: int
    known_resolver_value_count: int
    known_resolver_missing_distinct_values: int
    known_resolver_coverage_ratio: float | None
    fields: NotRequired[list[FieldInfo]]  # with include_fields

@type_check_only
class CatalogSummary(TypedDict):
    database_path: str | None
    format_version: int
    table_count: int
    field_count: int
    resolvable_field_count: int
    resolver_field_count: int
    resolver_backed_field_count: int
    unbacked_resolvable_field_count: int
    skipped_field_count: int
    semantic_type_counts: dict[str, int]
    resolvable_semantic_type_counts: dict[str, int]
    resolver_backed_semantic_type_counts: dict[str, int]
    unbacked_resolvable_semantic_type_counts: dict[str, int]
    high_cardinality_field_count: int
    truncated_field_count: int
    indexed_value_count: int
    persisted_value_count: int
    known_total_distinct_values: int
    known_resolver_value_count: int
    known_resolver_missing_distinct_values: int
    known_resolver_coverage_ratio: float | None
    known_total_distinct_values_by_semantic_type: dict[str, int]
    known_resolver_value_count_by_semantic_type: dict[str, int]
    known_resolver_missing_distinct_values_by_semantic_type: dict[str, int]
    known_resolver_coverage_ratio_by_semantic_type: dict[str, float]
    estimated_memory_bytes: int

@type_check_only
class CatalogContents(CatalogSummary):
    tables: list[TableInfo]

@type_check_only
class FieldValuesResponse(TypedDict):
    table: str
    field: str
    path: str
    semantic_type: _SemanticTypeLabel
    resolver_backed: bool
    resolver_value_count: int
    resolver_coverage_status: _CoverageStatus
    resolver_coverage_ratio: float | None
    resolver_missing_distinct_values: int | None
    retained_value_count: int
    returned_value_count: int
    omitted_value_count: int
    sample_limit: int
    sampled_distinct_values: int
    total_distinct_values: int | None
    coverage_ratio: float | None
    missing_distinct_values: int | None
    truncated: bool
    values: list[ValueInfo]
    resolver_values_returned_count: int
    resolver_values_omitted_count: int
    resolver_values: list[str]

@type_check_only
class CatalogCandidate(TypedDict):
    value: str
    name: str
    table: str
    field: str
    path: str
    semantic_type: _SemanticTypeLabel
    field_reasons: list[str]
    field_readiness_status: Literal["resolver_backed", "resolver_unbacked"]
    field_readiness_reasons: list[str]
    field_sample_limit: int
    field_sampled_distinct_values: int
    field_total_distinct_values: int | None
    field_coverage_ratio: float | None
    field_missing_distinct_values: int | None
    field_resolver_value_count: int
    field_resolver_coverage_status: _CoverageStatus
    field_resolver_coverage_ratio: float | None
    field_resolver_missing_distinct_values: int | None
    field_sampled_value_row_count: int
    field_max_value_count: int | None
    field_max_value_frequency: float | None
    field_singleton_value_ratio: float | None
    field_row_count: int | None
    field_null_count: int | None
    field_empty_row_count: int | None
    field_non_empty_row_count: int | None
    field_null_rate: float | None
    field_empty_rate: float | None
    field_uniqueness_ratio: float | None
    field_avg_chars: float
    field_min_chars: int
    field_max_chars: int
    field_avg_tokens: float
    field_boolean_like_ratio: float
    field_numeric_like_ratio: float
    field_temporal_like_ratio: float
    field_code_like_ratio: float
    field_identifier_like_ratio: float
    field_location_like_ratio: float
    field_entity_like_ratio: float
    field_person_like_ratio: float
    field_named_thing_like_ratio: float
    field_truncated: bool
    field_high_cardinality: bool
    field_normalized_collision_count: int
    field_normalized_collision_value_count: int
    field_max_normalized_collision_size: int
    field_token_signature_collision_count: int
    field_token_signature_collision_value_count: int
    field_max_token_signature_collision_size: int
    field_alias_collision_count: int
    field_alias_collision_value_count: int
    field_max_alias_collision_size: int
    field_empty_value_count: int
    sampled_value_count: int | None
    sampled_value_frequency: float | None
    matched_text: str
    ranking_score: float
    ranking_score_gap: float
    preferred_table_match: bool
    preferred_table_join_match: bool
    preferred_table_join_hops: int | None
    preferred_table_join_path: list[str]
    preferred_field_match: bool
    preferred_semantic_type_match: bool
    context_preference_boost: float
    context_value_count: int
    context_value_table_matches: int
    context_value_table_join_matches: int
    context_value_table_join_paths: list[str]
    context_value_field_matches: int
    context_value_semantic_type_matches: int
    context_value_exact_value_matches: int
    context_value_boost: float
    query_context_table_match: bool
    query_context_field_match: bool
    query_context_role_match: bool
    query_context_semantic_type_match: bool
    query_context_boost: float
    query_context_cues: list[str]
    alias_evidence_boost: float
    ambiguous: bool
    ambiguity_kind: str | None
    ambiguity_kinds: list[str]
    ambiguity_group_size: int
    ambiguity_rank: int
    ambiguity_margin: float
    match_kind: Literal["canonical", "alias"]
    raw_score: float
    confidence: float
    matched_alias_evidence: list[AliasInfo]
    matched_alias_source_field: str | None
    matched_alias_count: int | None
    matched_alias_valid_from_year: int | None
    matched_alias_valid_to_year: int | None
    matched_alias: NotRequired[str]
    prior_boost: NotRequired[float]
    features: NotRequired[Features]  # with include_explanations
    explanation: NotRequired[Explanation]

@type_check_only
class CatalogAmbiguity(TypedDict):
    kind: str | None
    kinds: list[str]
    top_value: str
    top_path: str
    runner_up_value: str
    runner_up_path: str
    ranking_score_gap: float
    candidates_within_margin: int
    ranking_score_margin: float

@type_check_only
class CatalogResponse(TypedDict):
    ambiguity: CatalogAmbiguity | None
    query: str
    candidates: list[CatalogCandidate]
    candidate_count: int
    ambiguous: bool

# ---- Classes and functions: written by scripts/write-stub.py from the module's docstrings


@final
class EntityResolver:
    """Resolve free-text mentions to the canonical values of one vocabulary.

    A resolver holds a list of canonical values with their aliases and answers
    which of them a text names, through a cascade of exact, alias, code,
    initialism, phonetic and fuzzy searches. Candidates come back ranked with a raw
    score (the weighted sum of twelve similarity features), a confidence between 0
    and 1 relative to the other candidates, and, where it applies, the alias
    matched and the boost a prior gave. When the evidence is weak the resolver
    abstains and returns no candidate.

    A resolver never changes once built; threads may resolve on one resolver at
    once. Build one from a list of values (this constructor), from records
    (`from_records`) or from a CSV file (`from_csv`), and ship it as snapshot bytes
    (`to_bytes`, `from_bytes`) or files (`save`, `load`). The result dicts are
    described as TypedDicts in the type stub korrimel.pyi.

    Parameters
    ----------
    values : Sequence[str]
        The canonical values. A value that folds to nothing (only punctuation, say)
        is dropped.
    aliases : dict[str, Sequence[str]], optional
        Other names of the values: each key is a value exactly as written in
        `values`, each item a list of its aliases. Keys that name no value are
        ignored.
    max_edit_distance : int | None, optional
        The largest edit distance the fuzzy search accepts between the query and a
        value; None means 2.
    min_trigram_similarity : float | None, optional
        The lowest trigram similarity, from 0.0 to 1.0, of a value the trigram
        search proposes; None means 0.3.
    max_candidates : int | None, optional
        The most values one query scores, greater than 0; None means 100.
    min_raw_score : float | None, optional
        The lowest raw score a candidate may have to be returned, finite and not
        negative; None sets no minimum.
    abstention_enabled : bool, default True
        Drop candidates whose evidence is weak, so that a query with no good match
        returns nothing instead of a poor guess; False keeps every candidate.
    require_meaningful_token_evidence : bool, default True
        Abstain unless a meaningful word of the query (not an article, legal form,
        number or filler) meets a word of the candidate.
    reject_numeric_mismatch : bool, default True
        Drop candidates whose numbers, qualifier numbers or letter-and-digit codes
        disagree with the query's ('phase 3' is not 'phase 2').
    min_fuzzy_token_similarity : float | None, optional
        How similar two meaningful words must be, from 0.0 to 1.0, to count as
        meeting; None means 0.8.

    Raises
    ------
    TypeError
        When an argument is missing, unexpected, or of the wrong type.
    ValueError
        When a build setting is out of range: `min_trigram_similarity` or
        `min_fuzzy_token_similarity` outside 0.0..1.0, `max_candidates` 0, or
        `min_raw_score` negative or not finite.

    Examples
    --------
    >>> import korrimel
    >>> resolver = korrimel.EntityResolver(
    ...     ["New York City", "Marseille"], {"New York City": ["NYC"]})
    >>> [c["name"] for c in resolver.resolve("Marsielle")]
    ['Marseille']
    >>> resolver.resolve("nyc")[0]["matched_alias"]
    'nyc'
    >>> resolver.resolve("Zanzibar")
    []
    """

    def __new__(
        cls,
        values: Sequence[str],
        aliases: dict[str, Sequence[str]] | None = None,
        *,
        max_edit_distance: int | None = None,
        min_trigram_similarity: float | None = None,
        max_candidates: int | None = None,
        min_raw_score: float | None = None,
        abstention_enabled: bool = True,
        require_meaningful_token_evidence: bool = True,
        reject_numeric_mismatch: bool = True,
        min_fuzzy_token_similarity: float | None = None,
    ) -> EntityResolver: ...

    @staticmethod
    def from_records(
        records: Iterable[str | Mapping[str, object]],
        value_key: str = "value",
        aliases_key: str | None = "aliases",
        alias_separator: str | None = None,
        prior_key: str | None = None,
        frequency_key: str | None = None,
        *,
        max_edit_distance: int | None = None,
        min_trigram_similarity: float | None = None,
        max_candidates: int | None = None,
        min_raw_score: float | None = None,
        abstention_enabled: bool = True,
        require_meaningful_token_evidence: bool = True,
        reject_numeric_mismatch: bool = True,
        min_fuzzy_token_similarity: float | None = None,
    ) -> EntityResolver:
        """Build an EntityResolver from records, each naming one canonical value.

        Every record is read first; the resolver is then built as the constructor
        builds it, with the priors the records give stored in it. `resolve` and the
        response methods apply stored priors; `resolve_many` does not.

        Parameters
        ----------
        records : Iterable[str | Mapping[str, object]]
            One canonical value per item: a str, or a dict-like record read by key. A
            record's value that is not a str is converted with str(); None is refused.
        value_key : str, default "value"
            The key of a record's canonical value.
        aliases_key : str | None, default "aliases"
            The key of a record's aliases, read when present: a list of aliases, or one
            str (split on `alias_separator` when given). None reads no aliases.
        alias_separator : str | None, optional
            Splits an aliases str into several aliases.
        prior_key : str | None, optional
            The key of a record's prior score, a number from 0.0 to 1.0 (or a str that
            parses as one), stored as a prior of the record's value.
        frequency_key : str | None, optional
            The key of a record's frequency, a non-negative number. Frequencies are
            summed per value and turned into priors: ln(f) / ln(largest f), so the most
            frequent value gets 1.0. Give `prior_key` or `frequency_key`, not both.
        max_edit_distance : int | None, optional
            The largest edit distance the fuzzy search accepts between the query and a
            value; None means 2.
        min_trigram_similarity : float | None, optional
            The lowest trigram similarity, from 0.0 to 1.0, of a value the trigram
            search proposes; None means 0.3.
        max_candidates : int | None, optional
            The most values one query scores, greater than 0; None means 100.
        min_raw_score : float | None, optional
            The lowest raw score a candidate may have to be returned, finite and not
            negative; None sets no minimum.
        abstention_enabled : bool, default True
            Drop candidates whose evidence is weak, so that a query with no good match
            returns nothing instead of a poor guess; False keeps every candidate.
        require_meaningful_token_evidence : bool, default True
            Abstain unless a meaningful word of the query (not an article, legal form,
            number or filler) meets a word of the candidate.
        reject_numeric_mismatch : bool, default True
            Drop candidates whose numbers, qualifier numbers or letter-and-digit codes
            disagree with the query's ('phase 3' is not 'phase 2').
        min_fuzzy_token_similarity : float | None, optional
            How similar two meaningful words must be, from 0.0 to 1.0, to count as
            meeting; None means 0.8.

        Returns
        -------
        EntityResolver
            The new resolver.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When `records` is not iterable, a record lacks its value, gives it or an
            alias as bytes rather than text, or is neither a str nor dict-like, an
            aliases, prior or frequency entry is invalid, a prior score is outside
            0.0..1.0, `value_key` is empty, both `prior_key` and `frequency_key` are
            given, or a build setting is out of range.

        Examples
        --------
        >>> import korrimel
        >>> resolver = korrimel.EntityResolver.from_records(
        ...     [{"value": "Paris", "aliases": ["Paname"]}, "Lyon"])
        >>> [c["name"] for c in resolver.resolve("paname")]
        ['Paris']
        """

    @staticmethod
    def from_csv(
        path: str | os.PathLike[str],
        value_column: str,
        aliases_column: str | None = None,
        alias_separator: str = "|",
        delimiter: str = ",",
        prior_column: str | None = None,
        frequency_column: str | None = None,
        *,
        has_headers: bool = True,
        max_edit_distance: int | None = None,
        min_trigram_similarity: float | None = None,
        max_candidates: int | None = None,
        min_raw_score: float | None = None,
        abstention_enabled: bool = True,
        require_meaningful_token_evidence: bool = True,
        reject_numeric_mismatch: bool = True,
        min_fuzzy_token_similarity: float | None = None,
    ) -> EntityResolver:
        """Build an EntityResolver from a column of a CSV file.

        Each row gives one canonical value, optionally with its aliases and a prior
        score or a frequency; the resolver is then built as the constructor builds it,
        with those priors stored in it.

        Parameters
        ----------
        path : str | os.PathLike[str]
            The CSV file. It is read once, from start to end, so a pipe works too.
        value_column : str
            The column of the canonical values; rows with an empty value are skipped.
        aliases_column : str | None, optional
            The column of each value's aliases, one text split on `alias_separator`.
        alias_separator : str, default "|"
            Splits an aliases cell into several aliases.
        delimiter : str, default ","
            The field delimiter, one byte; "auto" guesses it from the start of the
            file.
        prior_column : str | None, optional
            The column of each value's prior score, from 0.0 to 1.0; an empty cell
            gives none.
        frequency_column : str | None, optional
            The column of each value's frequency, turned into priors as `from_records`
            does. Give `prior_column` or `frequency_column`, not both.
        has_headers : bool, default True
            Whether the first row names the columns; without it the columns are named
            column_1, column_2, and so on.
        max_edit_distance : int | None, optional
            The largest edit distance the fuzzy search accepts between the query and a
            value; None means 2.
        min_trigram_similarity : float | None, optional
            The lowest trigram similarity, from 0.0 to 1.0, of a value the trigram
            search proposes; None means 0.3.
        max_candidates : int | None, optional
            The most values one query scores, greater than 0; None means 100.
        min_raw_score : float | None, optional
            The lowest raw score a candidate may have to be returned, finite and not
            negative; None sets no minimum.
        abstention_enabled : bool, default True
            Drop candidates whose evidence is weak, so that a query with no good match
            returns nothing instead of a poor guess; False keeps every candidate.
        require_meaningful_token_evidence : bool, default True
            Abstain unless a meaningful word of the query (not an article, legal form,
            number or filler) meets a word of the candidate.
        reject_numeric_mismatch : bool, default True
            Drop candidates whose numbers, qualifier numbers or letter-and-digit codes
            disagree with the query's ('phase 3' is not 'phase 2').
        min_fuzzy_token_similarity : float | None, optional
            How similar two meaningful words must be, from 0.0 to 1.0, to count as
            meeting; None means 0.8.

        Returns
        -------
        EntityResolver
            The new resolver.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When the file cannot be read or holds no value, a named column is not in
            it, a prior or frequency cell is not a valid number, the delimiter is not
            one byte, both `prior_column` and `frequency_column` are given, or a build
            setting is out of range.
        """

    @staticmethod
    def from_bytes(data: bytes) -> EntityResolver:
        """Read an EntityResolver from snapshot bytes.

        Parameters
        ----------
        data : bytes
            Snapshot bytes, as `to_bytes` of the same class returns them.

        Returns
        -------
        EntityResolver
            A resolver that answers as the one that wrote the bytes.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When the file cannot be read, the bytes are not a resolver snapshot, or
            they hold what no built resolver holds (a setting out of its range, a value
            listed under no text); the message names it.

        Examples
        --------
        >>> import korrimel
        >>> resolver = korrimel.EntityResolver(["Paris", "Lyon"])
        >>> copy = korrimel.EntityResolver.from_bytes(resolver.to_bytes())
        >>> copy.resolve("Pariss") == resolver.resolve("Pariss")
        True
        """

    @staticmethod
    def load(path: str | os.PathLike[str]) -> EntityResolver:
        """Read an EntityResolver from a snapshot file that `save` wrote.

        `from_file` is the same method under another name.

        Parameters
        ----------
        path : str | os.PathLike[str]
            The snapshot file.

        Returns
        -------
        EntityResolver
            A resolver that answers as the one that wrote the file.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When the file cannot be read, the bytes are not a resolver snapshot, or
            they hold what no built resolver holds (a setting out of its range, a value
            listed under no text); the message names it.
        """

    @staticmethod
    def from_file(path: str | os.PathLike[str]) -> EntityResolver:
        """Read an EntityResolver from a snapshot file that `save` wrote.

        `from_file` is the same method under another name.

        Parameters
        ----------
        path : str | os.PathLike[str]
            The snapshot file.

        Returns
        -------
        EntityResolver
            A resolver that answers as the one that wrote the file.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When the file cannot be read, the bytes are not a resolver snapshot, or
            they hold what no built resolver holds (a setting out of its range, a value
            listed under no text); the message names it.
        """

    def to_bytes(self, /) -> bytes:
        """Write the resolver as snapshot bytes.

        The bytes hold everything the resolver answers from, its stored priors
        included; `from_bytes` reads them back, in this process or another one.

        Returns
        -------
        bytes
            The snapshot.
        """

    def save(self, /, path: str | os.PathLike[str]) -> None:
        """Write the snapshot to a file, replacing what the file held.

        `to_file` is the same method under another name; `load` reads the file back.

        Parameters
        ----------
        path : str | os.PathLike[str]
            The snapshot file.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When the file cannot be written.
        """

    def to_file(self, /, path: str | os.PathLike[str]) -> None:
        """Write the snapshot to a file, replacing what the file held.

        `to_file` is the same method under another name; `load` reads the file back.

        Parameters
        ----------
        path : str | os.PathLike[str]
            The snapshot file.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When the file cannot be written.
        """

    def len(self, /) -> int:
        """Count the values the resolver holds.

        Values that fold alike are counted once each ('Paris' and 'paris' count two);
        values that fold to nothing were dropped at build time.

        Returns
        -------
        int
            The number of values.
        """

    def is_empty(self, /) -> bool:
        """Tell whether the resolver holds no value.

        Returns
        -------
        bool
            True when `len()` is 0.
        """

    def estimated_memory_bytes(self, /) -> int:
        """Estimate the memory the resolver's values and indexes take.

        Returns
        -------
        int
            The estimate in bytes; stored priors are not counted.
        """

    def config(self, /) -> ResolverConfig:
        """Report the settings the resolver was built with.

        Returns
        -------
        ResolverConfig
            A dict with 'query' (max_edit_distance, min_trigram_similarity,
            max_candidates), 'min_raw_score' (None when unset) and 'abstention'
            (enabled, require_meaningful_token_evidence, reject_numeric_mismatch,
            min_fuzzy_token_similarity).
        """

    def resolve(self, /, query: str, top_n: int = 5) -> list[ResolverCandidate]:
        """Resolve a text to the values it most likely names.

        Priors stored at build time apply.

        Parameters
        ----------
        query : str
            The text to resolve.
        top_n : int, default 5
            The most candidates returned for each text, best first.

        Returns
        -------
        list[ResolverCandidate]
            The candidates, best first: dicts with 'name', 'raw_score', 'confidence',
            and 'matched_alias' or 'prior_boost' when they apply. Empty when the
            resolver abstains.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        OverflowError
            When `top_n` is negative.

        Examples
        --------
        >>> import korrimel
        >>> resolver = korrimel.EntityResolver(["International Business Machines"])
        >>> [c["name"] for c in resolver.resolve("IBM")]
        ['International Business Machines']
        """

    def resolve_many(
        self,
        /,
        queries: Sequence[str],
        top_n: int = 5,
    ) -> list[list[ResolverCandidate]]:
        """Resolve several texts, each as `resolve` would but without stored priors.

        The texts are resolved on several threads when there are many; the answers are
        those of resolving them one after another.

        Parameters
        ----------
        queries : Sequence[str]
            The texts to resolve; a str itself is refused.
        top_n : int, default 5
            The most candidates returned for each text, best first.

        Returns
        -------
        list[list[ResolverCandidate]]
            One candidate list per text, in the order of `queries`.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        OverflowError
            When `top_n` is negative.
        """

    def resolve_response(
        self,
        /,
        query: str,
        top_n: int = 5,
        include_explanations: bool = False,
        min_raw_score: float | None = None,
    ) -> ResolverResponse:
        """Resolve a text and report the whole answer: candidates and ambiguity.

        Priors stored at build time apply.

        Parameters
        ----------
        query : str
            The text to resolve.
        top_n : int, default 5
            The most candidates returned for each text, best first.
        include_explanations : bool, default False
            Add to each candidate its twelve similarity features (`features`) and how
            they add up to its raw score (`explanation`).
        min_raw_score : float | None, optional
            Drop candidates whose raw score is below this, for this call only; None
            keeps the minimum the resolver was built with.

        Returns
        -------
        ResolverResponse
            A dict with 'query', 'candidates' (as `resolve` returns them),
            'all_candidates' (every value the deciding search stage proposed),
            'ambiguous' and 'ambiguity' (the top two candidates and their score gaps
            when they are within 0.5 raw score of each other, else None).

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        OverflowError
            When `top_n` is negative.

        Examples
        --------
        >>> import korrimel
        >>> resolver = korrimel.EntityResolver(["Springfield IL", "Springfield MO"])
        >>> response = resolver.resolve_response("Springfield")
        >>> response["ambiguous"], len(response["candidates"])
        (True, 2)
        """

    def resolve_many_response(
        self,
        /,
        queries: Sequence[str],
        top_n: int = 5,
        include_explanations: bool = False,
        min_raw_score: float | None = None,
        priors: Iterable[Prior | tuple] | None = None,
        context_year: int | None = None,
        context_start_year: int | None = None,
        context_end_year: int | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
    ) -> list[ResolverResponse]:
        """Resolve several texts and report the whole answer for each.

        The stored priors and the call's `priors` apply to every text.

        Parameters
        ----------
        queries : Sequence[str]
            The texts to resolve; a str itself is refused.
        top_n : int, default 5
            The most candidates returned for each text, best first.
        include_explanations : bool, default False
            Add to each candidate its twelve similarity features (`features`) and how
            they add up to its raw score (`explanation`).
        min_raw_score : float | None, optional
            Drop candidates whose raw score is below this, for this call only; None
            keeps the minimum the resolver was built with.
        priors : Iterable[Prior | tuple], optional
            Hints that some values are more likely than the text alone shows. Each item
            is a dict with 'value' and 'score' (and optionally 'valid_from_year' and
            'valid_to_year'), a tuple (value, score) or a tuple (value, score,
            valid_from_year, valid_to_year). The score is clamped to 0..1; a candidate
            whose raw score is within `raw_score_margin` of the best one gets score *
            `max_raw_score_boost` added to it. Priors stored at build time come first
            and the call's after them, so for one value the call's prior wins. A prior
            with years applies only when the call gives a context year or window that
            its years overlap.
        context_year : int | None, optional
            The year the text belongs to: priors whose years include it apply.
        context_start_year : int | None, optional
            The first year of the window the text belongs to. Used only together with
            `context_end_year`; the window then replaces `context_year`.
        context_end_year : int | None, optional
            The last year of the window the text belongs to (see `context_start_year`).
        raw_score_margin : float, default 0.5
            Only candidates whose raw score is within this distance of the best one
            receive a prior boost. Checked (finite and not negative) only when priors
            are in force.
        max_raw_score_boost : float, default 0.75
            What a prior of score 1.0 adds to a raw score; 0 turns priors off. Checked
            as `raw_score_margin`.

        Returns
        -------
        list[ResolverResponse]
            One response dict (as `resolve_response` returns it) per text, in the order
            of `queries`.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        OverflowError
            When `top_n` is negative.
        ValueError
            When `priors` is not an iterable of priors in one of the three forms, or,
            with priors in force, when `raw_score_margin` or `max_raw_score_boost` is
            negative or not finite.
        """

    def resolve_with_priors(
        self,
        /,
        query: str,
        priors: Iterable[Prior | tuple],
        top_n: int = 5,
        context_year: int | None = None,
        context_start_year: int | None = None,
        context_end_year: int | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
        include_explanations: bool = False,
        min_raw_score: float | None = None,
    ) -> ResolverResponse:
        """Resolve a text with priors of the call's own, added to the stored ones.

        Parameters
        ----------
        query : str
            The text to resolve.
        priors : Iterable[Prior | tuple]
            Hints that some values are more likely than the text alone shows. Each item
            is a dict with 'value' and 'score' (and optionally 'valid_from_year' and
            'valid_to_year'), a tuple (value, score) or a tuple (value, score,
            valid_from_year, valid_to_year). The score is clamped to 0..1; a candidate
            whose raw score is within `raw_score_margin` of the best one gets score *
            `max_raw_score_boost` added to it. Priors stored at build time come first
            and the call's after them, so for one value the call's prior wins. A prior
            with years applies only when the call gives a context year or window that
            its years overlap.
        top_n : int, default 5
            The most candidates returned for each text, best first.
        context_year : int | None, optional
            The year the text belongs to: priors whose years include it apply.
        context_start_year : int | None, optional
            The first year of the window the text belongs to. Used only together with
            `context_end_year`; the window then replaces `context_year`.
        context_end_year : int | None, optional
            The last year of the window the text belongs to (see `context_start_year`).
        raw_score_margin : float, default 0.5
            Only candidates whose raw score is within this distance of the best one
            receive a prior boost. Checked (finite and not negative) only when priors
            are in force.
        max_raw_score_boost : float, default 0.75
            What a prior of score 1.0 adds to a raw score; 0 turns priors off. Checked
            as `raw_score_margin`.
        include_explanations : bool, default False
            Add to each candidate its twelve similarity features (`features`) and how
            they add up to its raw score (`explanation`).
        min_raw_score : float | None, optional
            Drop candidates whose raw score is below this, for this call only; None
            keeps the minimum the resolver was built with.

        Returns
        -------
        ResolverResponse
            A dict with 'query', 'candidates' (as `resolve` returns them),
            'all_candidates' (every value the deciding search stage proposed),
            'ambiguous' and 'ambiguity' (the top two candidates and their score gaps
            when they are within 0.5 raw score of each other, else None).

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        OverflowError
            When `top_n` is negative.
        ValueError
            When `priors` is not an iterable of priors in one of the three forms, or,
            with priors in force, when `raw_score_margin` or `max_raw_score_boost` is
            negative or not finite.

        Examples
        --------
        >>> import korrimel
        >>> resolver = korrimel.EntityResolver(["Jon Smith", "John Smith"])
        >>> response = resolver.resolve_with_priors("Jhn Smith", [("Jon Smith", 1.0)])
        >>> response["candidates"][0]["name"]
        'Jon Smith'
        """

    def resolve_anchor_token(self, /, query: str, top_n: int = 5) -> list[ResolverCandidate]:
        """Resolve a text that is one code, such as a part number, to the values holding it.

        The text must be one word that looks like a code: 4 or more digits, or letters
        mixed with 2 or 3 digits. The values holding that code as a word are ranked
        against it; any other text gets no candidate. Priors stored at build time
        apply.

        Parameters
        ----------
        query : str
            The text to resolve.
        top_n : int, default 5
            The most candidates returned for each text, best first.

        Returns
        -------
        list[ResolverCandidate]
            The candidates, best first: dicts with 'name', 'raw_score', 'confidence',
            and 'matched_alias' or 'prior_boost' when they apply. Empty when the
            resolver abstains.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        OverflowError
            When `top_n` is negative.

        Examples
        --------
        >>> import korrimel
        >>> resolver = korrimel.EntityResolver(["Part AB12 bolt", "Part CD34 nut"])
        >>> [c["name"] for c in resolver.resolve_anchor_token("cd34")]
        ['Part CD34 nut']
        """

    def resolve_anchor_token_response(
        self,
        /,
        query: str,
        top_n: int = 5,
        priors: Iterable[Prior | tuple] | None = None,
        context_year: int | None = None,
        context_start_year: int | None = None,
        context_end_year: int | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
    ) -> ResolverResponse:
        """Resolve a text that is one code, and report the whole answer.

        As `resolve_anchor_token`, with the call's `priors` added to the stored ones;
        the candidates carry no features.

        Parameters
        ----------
        query : str
            The text to resolve.
        top_n : int, default 5
            The most candidates returned for each text, best first.
        priors : Iterable[Prior | tuple], optional
            Hints that some values are more likely than the text alone shows. Each item
            is a dict with 'value' and 'score' (and optionally 'valid_from_year' and
            'valid_to_year'), a tuple (value, score) or a tuple (value, score,
            valid_from_year, valid_to_year). The score is clamped to 0..1; a candidate
            whose raw score is within `raw_score_margin` of the best one gets score *
            `max_raw_score_boost` added to it. Priors stored at build time come first
            and the call's after them, so for one value the call's prior wins. A prior
            with years applies only when the call gives a context year or window that
            its years overlap.
        context_year : int | None, optional
            The year the text belongs to: priors whose years include it apply.
        context_start_year : int | None, optional
            The first year of the window the text belongs to. Used only together with
            `context_end_year`; the window then replaces `context_year`.
        context_end_year : int | None, optional
            The last year of the window the text belongs to (see `context_start_year`).
        raw_score_margin : float, default 0.5
            Only candidates whose raw score is within this distance of the best one
            receive a prior boost. Checked (finite and not negative) only when priors
            are in force.
        max_raw_score_boost : float, default 0.75
            What a prior of score 1.0 adds to a raw score; 0 turns priors off. Checked
            as `raw_score_margin`.

        Returns
        -------
        ResolverResponse
            A dict with 'query', 'candidates' (as `resolve` returns them),
            'all_candidates' (every value the deciding search stage proposed),
            'ambiguous' and 'ambiguity' (the top two candidates and their score gaps
            when they are within 0.5 raw score of each other, else None).

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        OverflowError
            When `top_n` is negative.
        ValueError
            When `priors` is not an iterable of priors in one of the three forms, or,
            with priors in force, when `raw_score_margin` or `max_raw_score_boost` is
            negative or not finite.
        """


@final
class DatasetCatalog:
    """A dataset's tables and fields, profiled, with a resolver for every name-like field.

    A catalog is built from an SQLite database (`index_sqlite`), a CSV file
    (`index_csv`) or Python records (`index_records`); the class has no constructor
    of its own. The build samples every field, works out its semantic type (entity
    name, location, category, code, identifier, ...) and whether its values are
    worth resolving, mines aliases (abbreviations, codes, other spellings) and
    builds one resolver per resolvable field.

    `resolve` and its siblings tell which table, field and value a text names;
    `resolve_anywhere` and its siblings find values named inside a longer text.
    `summary`, `tables`, `fields`, `field` and `field_values` show what the build
    found. A catalog never touches its source again and never changes; threads may
    resolve on one catalog at once. Ship it as snapshot bytes (`to_bytes`,
    `from_bytes`) or files (`save`, `load`). The result dicts are described as
    TypedDicts in the type stub korrimel.pyi.

    Examples
    --------
    >>> import korrimel
    >>> catalog = korrimel.index_records(
    ...     [{"city": c} for c in ["Paris", "Lyon", "Marseille"] * 3],
    ...     table_name="places")
    >>> [(c["path"], c["value"]) for c in catalog.resolve("Marsielle")]
    [('places.city', 'Marseille')]
    """

    @staticmethod
    def from_sqlite(
        path: str | os.PathLike[str],
        *,
        sample_limit: int = 1000,
        resolver_sample_limit: int | None = None,
        aliases: Iterable[CatalogAliasEntry] | None = None,
    ) -> DatasetCatalog:
        """Build a DatasetCatalog of every table of an SQLite database.

        `index_sqlite` and `DatasetCatalog.from_sqlite` are the same function. Foreign
        keys are read with the tables, so a context value or preferred table can reach
        a field through a join. The catalog's `database_path` is the path given.

        Parameters
        ----------
        path : str | os.PathLike[str]
            The database file. It is only read (switched to WAL mode where it can be);
            a file that does not exist is created empty, giving a catalog with no
            tables.
        sample_limit : int, default 1000
            The most distinct values of each field sampled for its profile, greater
            than 0.
        resolver_sample_limit : int | None, optional
            The most distinct values each field's resolver is built from, greater than
            0 (the larger of this and `sample_limit` is used); None means 25000.
        aliases : Iterable[CatalogAliasEntry], optional
            Known other names of particular values: dicts with 'table', 'column',
            'canonical' and 'aliases' (a list of texts or one text), and optionally
            'valid_from_year' and 'valid_to_year'. The aliases reach the resolver of
            the named field, matched by name in any case or spelling; an entry naming
            no resolvable field has no effect.

        Returns
        -------
        DatasetCatalog
            The new catalog.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When `sample_limit` or `resolver_sample_limit` is 0, an alias entry is not
            a dict with the four keys and valid values, or the database cannot be
            opened or read.
        MemoryError
            When memory runs out, or a connection to the database or a thread to open
            one cannot be had for want of memory or threads (raised at once, not waited
            for).
        """

    @staticmethod
    def from_csv(
        path: str | os.PathLike[str],
        *,
        table_name: str | None = None,
        delimiter: str = ",",
        has_headers: bool = True,
        normalize_headers: bool = False,
        normalize_table_name: bool = False,
        sample_limit: int = 1000,
        resolver_sample_limit: int | None = None,
        exact_distinct_limit: int = 1000000,
        aliases: Iterable[CatalogAliasEntry] | None = None,
    ) -> DatasetCatalog:
        """Build a DatasetCatalog of one CSV file, as one table.

        `index_csv` and `DatasetCatalog.from_csv` are the same function. The catalog's
        `database_path` is the path given.

        Parameters
        ----------
        path : str | os.PathLike[str]
            The CSV file, a regular file: it is read once per pass of the build.
        table_name : str | None, optional
            The table's name; None takes the file's name without its extension.
        delimiter : str, default ","
            The field delimiter, one byte; "auto" guesses it from the start of the
            file.
        has_headers : bool, default True
            Whether the first row names the columns; without it the columns are named
            column_1, column_2, and so on.
        normalize_headers : bool, default False
            Write the column names in the form names are compared in: folded, common
            abbreviations written out ('CUST_NM' becomes customer_name), words joined
            by '_'.
        normalize_table_name : bool, default False
            Write the table's name as `normalize_headers` does.
        sample_limit : int, default 1000
            The most distinct values of each field sampled for its profile, greater
            than 0.
        resolver_sample_limit : int | None, optional
            The most distinct values each field's resolver is built from, greater than
            0 (the larger of this and `sample_limit` is used); None means 25000.
        exact_distinct_limit : int, default 1000000
            Distinct values of a field are counted exactly up to this many, after which
            the count is left unknown; 0 counts them all.
        aliases : Iterable[CatalogAliasEntry], optional
            Known other names of particular values: dicts with 'table', 'column',
            'canonical' and 'aliases' (a list of texts or one text), and optionally
            'valid_from_year' and 'valid_to_year'. The aliases reach the resolver of
            the named field, matched by name in any case or spelling; an entry naming
            no resolvable field has no effect.

        Returns
        -------
        DatasetCatalog
            The new catalog.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When `sample_limit` or `resolver_sample_limit` is 0, an alias entry is
            invalid, the delimiter is not one byte, the file cannot be read or parsed,
            or it changes in place while the build reads it.
        """

    @staticmethod
    def from_records(
        records: Iterable[Mapping[str, object]],
        *,
        table_name: str = "records",
        normalize_names: bool = False,
        sample_limit: int = 1000,
        resolver_sample_limit: int | None = None,
        exact_distinct_limit: int = 1000000,
        aliases: Iterable[CatalogAliasEntry] | None = None,
    ) -> DatasetCatalog:
        """Build a DatasetCatalog of one table from Python records.

        `index_records` and `DatasetCatalog.from_records` are the same function. The
        columns are those of all records, in the order first seen.

        Parameters
        ----------
        records : Iterable[Mapping[str, object]]
            The rows, as dicts from column name to value. A cell that is not a str is
            converted with str(); None and a missing column read as an empty cell. The
            records are copied, so they may change afterwards.
        table_name : str, default "records"
            The table's name; a blank one means "records".
        normalize_names : bool, default False
            Write the table and column names in the form names are compared in: folded,
            common abbreviations written out, words joined by '_'.
        sample_limit : int, default 1000
            The most distinct values of each field sampled for its profile, greater
            than 0.
        resolver_sample_limit : int | None, optional
            The most distinct values each field's resolver is built from, greater than
            0 (the larger of this and `sample_limit` is used); None means 25000.
        exact_distinct_limit : int, default 1000000
            Distinct values of a field are counted exactly up to this many, after which
            the count is left unknown; 0 counts them all.
        aliases : Iterable[CatalogAliasEntry], optional
            Known other names of particular values: dicts with 'table', 'column',
            'canonical' and 'aliases' (a list of texts or one text), and optionally
            'valid_from_year' and 'valid_to_year'. The aliases reach the resolver of
            the named field, matched by name in any case or spelling; an entry naming
            no resolvable field has no effect.

        Returns
        -------
        DatasetCatalog
            The new catalog; its `database_path` is None.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When `sample_limit` or `resolver_sample_limit` is 0, an alias entry is
            invalid, `records` is None, not iterable or empty, an item is not a dict,
            column names are empty or collide, or a key or value is bytes rather than
            text.

        Examples
        --------
        >>> import korrimel
        >>> catalog = korrimel.index_records(
        ...     [{"country": c} for c in ["Germany", "France", "Spain"] * 3])
        >>> catalog.resolve("Germny")[0]["path"]
        'records.country'
        """

    @staticmethod
    def from_bytes(data: bytes) -> DatasetCatalog:
        """Read a DatasetCatalog from snapshot bytes.

        Use it to ship a catalog to other processes: `to_bytes` once, `from_bytes` once
        in each process.

        Parameters
        ----------
        data : bytes
            Snapshot bytes, as `to_bytes` of the same class returns them.

        Returns
        -------
        DatasetCatalog
            A catalog that answers as the one that wrote the bytes; its `database_path`
            is None.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When the file cannot be read or the bytes are not a catalog snapshot.
        """

    @staticmethod
    def load(path: str | os.PathLike[str]) -> DatasetCatalog:
        """Read a DatasetCatalog from a snapshot file that `save` wrote.

        `from_file` is the same method under another name.

        Parameters
        ----------
        path : str | os.PathLike[str]
            The snapshot file.

        Returns
        -------
        DatasetCatalog
            A catalog that answers as the one that wrote the file; its `database_path`
            is None.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When the file cannot be read or the bytes are not a catalog snapshot.
        """

    @staticmethod
    def from_file(path: str | os.PathLike[str]) -> DatasetCatalog:
        """Read a DatasetCatalog from a snapshot file that `save` wrote.

        `from_file` is the same method under another name.

        Parameters
        ----------
        path : str | os.PathLike[str]
            The snapshot file.

        Returns
        -------
        DatasetCatalog
            A catalog that answers as the one that wrote the file; its `database_path`
            is None.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When the file cannot be read or the bytes are not a catalog snapshot.
        """

    def table_count(self, /) -> int:
        """Count the catalog's tables.

        Returns
        -------
        int
            The number of tables.
        """

    def field_count(self, /) -> int:
        """Count the fields of all tables.

        Returns
        -------
        int
            The number of fields.
        """

    def resolver_field_count(self, /) -> int:
        """Count the fields that have a resolver.

        Returns
        -------
        int
            The number of field resolvers.
        """

    def indexed_value_count(self, /) -> int:
        """Count the sampled values the catalog indexed to recognise fields by.

        Returns
        -------
        int
            The number of indexed values.
        """

    def persisted_value_count(self, /) -> int:
        """Count the values all field resolvers hold.

        Returns
        -------
        int
            The sum of the resolvers' value counts.
        """

    def estimated_memory_bytes(self, /) -> int:
        """Estimate the memory the catalog's profiles and resolvers take.

        Returns
        -------
        int
            The estimate in bytes.
        """

    def to_bytes(self, /) -> bytes:
        """Write the catalog as snapshot bytes.

        The bytes hold the profiled tables and the field resolvers, not the source's
        path; `from_bytes` reads them back, in this process or another one.

        Returns
        -------
        bytes
            The snapshot.
        """

    def save(self, /, path: str | os.PathLike[str]) -> None:
        """Write the snapshot to a file, replacing what the file held.

        `to_file` is the same method under another name; `load` reads the file back.

        Parameters
        ----------
        path : str | os.PathLike[str]
            The snapshot file.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When the file cannot be written.
        """

    def to_file(self, /, path: str | os.PathLike[str]) -> None:
        """Write the snapshot to a file, replacing what the file held.

        `to_file` is the same method under another name; `load` reads the file back.

        Parameters
        ----------
        path : str | os.PathLike[str]
            The snapshot file.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When the file cannot be written.
        """

    def resolve(
        self,
        /,
        text: str,
        table: str | None = None,
        field: str | None = None,
        top_n: int = 5,
        include_explanations: bool = False,
        min_raw_score: float | None = None,
        context_year: int | None = None,
        context_start_year: int | None = None,
        context_end_year: int | None = None,
        priors: Iterable[Prior | tuple] | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
        preferred_table: str | None = None,
        preferred_field: str | None = None,
        preferred_semantic_type: str | None = None,
        context_values: Iterable[Mapping[str, object] | tuple] | None = None,
        semantic_type: str | None = None,
    ) -> list[CatalogCandidate]:
        """Resolve a text to the table, field and value it most likely names.

        The whole text is taken as one mention and resolved against every resolvable
        field (or those `table`, `field` and `semantic_type` select); the fields'
        candidates are ranked together. The preferred target, the context values and
        words of the text that name a table, a field or its role move candidates up.

        Parameters
        ----------
        text : str
            The text to resolve.
        table : str | None, optional
            Resolve against this table's fields only (its name in any case or
            spelling).
        field : str | None, optional
            Resolve against fields of this name only; with `table`, that one field,
            which must be resolvable.
        top_n : int, default 5
            The most candidates returned for each text, best first.
        include_explanations : bool, default False
            Add to each candidate its twelve similarity features (`features`) and how
            they add up to its raw score (`explanation`).
        min_raw_score : float | None, optional
            Drop candidates whose raw score is below this, finite and not negative;
            None keeps each field resolver's own minimum.
        context_year : int | None, optional
            The year the text belongs to: priors whose years include it apply.
        context_start_year : int | None, optional
            The first year of the window the text belongs to. Used only together with
            `context_end_year`; the window then replaces `context_year`.
        context_end_year : int | None, optional
            The last year of the window the text belongs to (see `context_start_year`).
        priors : Iterable[Prior | tuple], optional
            Hints that some values are more likely than the text alone shows. Each item
            is a dict with 'value' and 'score' (and optionally 'valid_from_year' and
            'valid_to_year'), a tuple (value, score) or a tuple (value, score,
            valid_from_year, valid_to_year). The score is clamped to 0..1; a candidate
            whose raw score is within `raw_score_margin` of the best one gets score *
            `max_raw_score_boost` added to it. Priors stored at build time come first
            and the call's after them, so for one value the call's prior wins. A prior
            with years applies only when the call gives a context year or window that
            its years overlap.
        raw_score_margin : float, default 0.5
            Only candidates whose raw score is within this distance of the best one
            receive a prior boost. Checked (finite and not negative) only when priors
            are in force.
        max_raw_score_boost : float, default 0.75
            What a prior of score 1.0 adds to a raw score; 0 turns priors off. Checked
            as `raw_score_margin`.
        preferred_table : str | None, optional
            Move candidates of this table, or of a table it joins through foreign keys,
            up the ranking.
        preferred_field : str | None, optional
            Move candidates of fields of this name up the ranking.
        preferred_semantic_type : str | None, optional
            Move candidates of fields of this semantic type up the ranking (words as
            for `semantic_type`).
        context_values : Iterable[Mapping[str, object] | tuple], optional
            Values known to go with the text, such as other cells of its row: dicts
            with 'table', 'field', 'value' and 'semantic_type' keys (a candidate dict
            is one), or tuples (table, field, value) or (table, field, value,
            semantic_type). Candidates of the fields, tables and types they name, or
            joined to them, move up the ranking. Each needs a table, field or semantic
            type.
        semantic_type : str | None, optional
            Only fields of this semantic type: entity_name (or name, entity), location
            (or loc, geo, place, geography), category, code, identifier (or id),
            numeric (or number), temporal (or date, time), boolean (or bool), long_text
            (or text) or unknown; case and punctuation do not matter.

        Returns
        -------
        list[CatalogCandidate]
            The candidates, best first, by 'ranking_score': dicts with the 'value', its
            'table', 'field' and 'path' (table.field), the field's semantic type and
            profile figures, the 'matched_text', the scores, the context evidence that
            moved it, and whether it is ambiguous with its neighbours.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When `top_n` is 0; `min_raw_score` is negative or not finite; `table` or
            `field` is not in the catalog, or names a field not worth resolving; a
            semantic type word is unknown; or a context value or preferred target is
            invalid.
        ValueError
            When `priors` is not an iterable of priors in one of the three forms, or,
            with priors in force, when `raw_score_margin` or `max_raw_score_boost` is
            negative or not finite.

        Examples
        --------
        >>> import korrimel
        >>> catalog = korrimel.index_records(
        ...     [{"name": n, "city": c} for n, c in [("Ann Lee", "Paris"),
        ...      ("Bob Ray", "Lyon"), ("Eve Poe", "Nice")] * 3],
        ...     table_name="people")
        >>> [(c["path"], c["value"]) for c in catalog.resolve("Lyonn")]
        [('people.city', 'Lyon')]
        >>> catalog.resolve("Lyonn", field="name")
        []
        """

    def resolve_response(
        self,
        /,
        text: str,
        table: str | None = None,
        field: str | None = None,
        top_n: int = 5,
        include_explanations: bool = False,
        min_raw_score: float | None = None,
        context_year: int | None = None,
        context_start_year: int | None = None,
        context_end_year: int | None = None,
        priors: Iterable[Prior | tuple] | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
        preferred_table: str | None = None,
        preferred_field: str | None = None,
        preferred_semantic_type: str | None = None,
        context_values: Iterable[Mapping[str, object] | tuple] | None = None,
        semantic_type: str | None = None,
    ) -> CatalogResponse:
        """Resolve a text to a table, field and value, and report the whole answer.

        The whole text is taken as one mention and resolved against every resolvable
        field (or those `table`, `field` and `semantic_type` select); the fields'
        candidates are ranked together. The preferred target, the context values and
        words of the text that name a table, a field or its role move candidates up.

        Parameters
        ----------
        text : str
            The text to resolve.
        table : str | None, optional
            Resolve against this table's fields only (its name in any case or
            spelling).
        field : str | None, optional
            Resolve against fields of this name only; with `table`, that one field,
            which must be resolvable.
        top_n : int, default 5
            The most candidates returned for each text, best first.
        include_explanations : bool, default False
            Add to each candidate its twelve similarity features (`features`) and how
            they add up to its raw score (`explanation`).
        min_raw_score : float | None, optional
            Drop candidates whose raw score is below this, finite and not negative;
            None keeps each field resolver's own minimum.
        context_year : int | None, optional
            The year the text belongs to: priors whose years include it apply.
        context_start_year : int | None, optional
            The first year of the window the text belongs to. Used only together with
            `context_end_year`; the window then replaces `context_year`.
        context_end_year : int | None, optional
            The last year of the window the text belongs to (see `context_start_year`).
        priors : Iterable[Prior | tuple], optional
            Hints that some values are more likely than the text alone shows. Each item
            is a dict with 'value' and 'score' (and optionally 'valid_from_year' and
            'valid_to_year'), a tuple (value, score) or a tuple (value, score,
            valid_from_year, valid_to_year). The score is clamped to 0..1; a candidate
            whose raw score is within `raw_score_margin` of the best one gets score *
            `max_raw_score_boost` added to it. Priors stored at build time come first
            and the call's after them, so for one value the call's prior wins. A prior
            with years applies only when the call gives a context year or window that
            its years overlap.
        raw_score_margin : float, default 0.5
            Only candidates whose raw score is within this distance of the best one
            receive a prior boost. Checked (finite and not negative) only when priors
            are in force.
        max_raw_score_boost : float, default 0.75
            What a prior of score 1.0 adds to a raw score; 0 turns priors off. Checked
            as `raw_score_margin`.
        preferred_table : str | None, optional
            Move candidates of this table, or of a table it joins through foreign keys,
            up the ranking.
        preferred_field : str | None, optional
            Move candidates of fields of this name up the ranking.
        preferred_semantic_type : str | None, optional
            Move candidates of fields of this semantic type up the ranking (words as
            for `semantic_type`).
        context_values : Iterable[Mapping[str, object] | tuple], optional
            Values known to go with the text, such as other cells of its row: dicts
            with 'table', 'field', 'value' and 'semantic_type' keys (a candidate dict
            is one), or tuples (table, field, value) or (table, field, value,
            semantic_type). Candidates of the fields, tables and types they name, or
            joined to them, move up the ranking. Each needs a table, field or semantic
            type.
        semantic_type : str | None, optional
            Only fields of this semantic type: entity_name (or name, entity), location
            (or loc, geo, place, geography), category, code, identifier (or id),
            numeric (or number), temporal (or date, time), boolean (or bool), long_text
            (or text) or unknown; case and punctuation do not matter.

        Returns
        -------
        CatalogResponse
            A dict with 'ambiguity' (the top two candidates and their gap when they are
            too close to tell apart, else None), the 'query', the 'candidates' as the
            list form returns them, 'candidate_count' and 'ambiguous'.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When `top_n` is 0; `min_raw_score` is negative or not finite; `table` or
            `field` is not in the catalog, or names a field not worth resolving; a
            semantic type word is unknown; or a context value or preferred target is
            invalid.
        ValueError
            When `priors` is not an iterable of priors in one of the three forms, or,
            with priors in force, when `raw_score_margin` or `max_raw_score_boost` is
            negative or not finite.
        """

    def resolve_many(
        self,
        /,
        texts: Sequence[str],
        table: str | None = None,
        field: str | None = None,
        top_n: int = 5,
        include_explanations: bool = False,
        min_raw_score: float | None = None,
        context_year: int | None = None,
        context_start_year: int | None = None,
        context_end_year: int | None = None,
        priors: Iterable[Prior | tuple] | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
        preferred_table: str | None = None,
        preferred_field: str | None = None,
        preferred_semantic_type: str | None = None,
        context_values: Iterable[Mapping[str, object] | tuple] | None = None,
        semantic_type: str | None = None,
    ) -> list[list[CatalogCandidate]]:
        """Resolve several texts, each as `resolve` would.

        The arguments after the texts are checked once for the whole call. The texts
        are resolved on several threads when there are many; the answers are those of
        resolving them one after another.

        Parameters
        ----------
        texts : Sequence[str]
            The texts to resolve; a str itself is refused.
        table : str | None, optional
            Resolve against this table's fields only (its name in any case or
            spelling).
        field : str | None, optional
            Resolve against fields of this name only; with `table`, that one field,
            which must be resolvable.
        top_n : int, default 5
            The most candidates returned for each text, best first.
        include_explanations : bool, default False
            Add to each candidate its twelve similarity features (`features`) and how
            they add up to its raw score (`explanation`).
        min_raw_score : float | None, optional
            Drop candidates whose raw score is below this, finite and not negative;
            None keeps each field resolver's own minimum.
        context_year : int | None, optional
            The year the text belongs to: priors whose years include it apply.
        context_start_year : int | None, optional
            The first year of the window the text belongs to. Used only together with
            `context_end_year`; the window then replaces `context_year`.
        context_end_year : int | None, optional
            The last year of the window the text belongs to (see `context_start_year`).
        priors : Iterable[Prior | tuple], optional
            Hints that some values are more likely than the text alone shows. Each item
            is a dict with 'value' and 'score' (and optionally 'valid_from_year' and
            'valid_to_year'), a tuple (value, score) or a tuple (value, score,
            valid_from_year, valid_to_year). The score is clamped to 0..1; a candidate
            whose raw score is within `raw_score_margin` of the best one gets score *
            `max_raw_score_boost` added to it. Priors stored at build time come first
            and the call's after them, so for one value the call's prior wins. A prior
            with years applies only when the call gives a context year or window that
            its years overlap.
        raw_score_margin : float, default 0.5
            Only candidates whose raw score is within this distance of the best one
            receive a prior boost. Checked (finite and not negative) only when priors
            are in force.
        max_raw_score_boost : float, default 0.75
            What a prior of score 1.0 adds to a raw score; 0 turns priors off. Checked
            as `raw_score_margin`.
        preferred_table : str | None, optional
            Move candidates of this table, or of a table it joins through foreign keys,
            up the ranking.
        preferred_field : str | None, optional
            Move candidates of fields of this name up the ranking.
        preferred_semantic_type : str | None, optional
            Move candidates of fields of this semantic type up the ranking (words as
            for `semantic_type`).
        context_values : Iterable[Mapping[str, object] | tuple], optional
            Values known to go with the text, such as other cells of its row: dicts
            with 'table', 'field', 'value' and 'semantic_type' keys (a candidate dict
            is one), or tuples (table, field, value) or (table, field, value,
            semantic_type). Candidates of the fields, tables and types they name, or
            joined to them, move up the ranking. Each needs a table, field or semantic
            type.
        semantic_type : str | None, optional
            Only fields of this semantic type: entity_name (or name, entity), location
            (or loc, geo, place, geography), category, code, identifier (or id),
            numeric (or number), temporal (or date, time), boolean (or bool), long_text
            (or text) or unknown; case and punctuation do not matter.

        Returns
        -------
        list[list[CatalogCandidate]]
            One candidate list per text, in the order of `texts`.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When `top_n` is 0; `min_raw_score` is negative or not finite; `table` or
            `field` is not in the catalog, or names a field not worth resolving; a
            semantic type word is unknown; or a context value or preferred target is
            invalid.
        ValueError
            When `priors` is not an iterable of priors in one of the three forms, or,
            with priors in force, when `raw_score_margin` or `max_raw_score_boost` is
            negative or not finite.
        """

    def resolve_many_response(
        self,
        /,
        texts: Sequence[str],
        table: str | None = None,
        field: str | None = None,
        top_n: int = 5,
        include_explanations: bool = False,
        min_raw_score: float | None = None,
        context_year: int | None = None,
        context_start_year: int | None = None,
        context_end_year: int | None = None,
        priors: Iterable[Prior | tuple] | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
        preferred_table: str | None = None,
        preferred_field: str | None = None,
        preferred_semantic_type: str | None = None,
        context_values: Iterable[Mapping[str, object] | tuple] | None = None,
        semantic_type: str | None = None,
    ) -> list[CatalogResponse]:
        """Resolve several texts, each as `resolve_response` would.

        The arguments after the texts are checked once for the whole call. The texts
        are resolved on several threads when there are many; the answers are those of
        resolving them one after another.

        Parameters
        ----------
        texts : Sequence[str]
            The texts to resolve; a str itself is refused.
        table : str | None, optional
            Resolve against this table's fields only (its name in any case or
            spelling).
        field : str | None, optional
            Resolve against fields of this name only; with `table`, that one field,
            which must be resolvable.
        top_n : int, default 5
            The most candidates returned for each text, best first.
        include_explanations : bool, default False
            Add to each candidate its twelve similarity features (`features`) and how
            they add up to its raw score (`explanation`).
        min_raw_score : float | None, optional
            Drop candidates whose raw score is below this, finite and not negative;
            None keeps each field resolver's own minimum.
        context_year : int | None, optional
            The year the text belongs to: priors whose years include it apply.
        context_start_year : int | None, optional
            The first year of the window the text belongs to. Used only together with
            `context_end_year`; the window then replaces `context_year`.
        context_end_year : int | None, optional
            The last year of the window the text belongs to (see `context_start_year`).
        priors : Iterable[Prior | tuple], optional
            Hints that some values are more likely than the text alone shows. Each item
            is a dict with 'value' and 'score' (and optionally 'valid_from_year' and
            'valid_to_year'), a tuple (value, score) or a tuple (value, score,
            valid_from_year, valid_to_year). The score is clamped to 0..1; a candidate
            whose raw score is within `raw_score_margin` of the best one gets score *
            `max_raw_score_boost` added to it. Priors stored at build time come first
            and the call's after them, so for one value the call's prior wins. A prior
            with years applies only when the call gives a context year or window that
            its years overlap.
        raw_score_margin : float, default 0.5
            Only candidates whose raw score is within this distance of the best one
            receive a prior boost. Checked (finite and not negative) only when priors
            are in force.
        max_raw_score_boost : float, default 0.75
            What a prior of score 1.0 adds to a raw score; 0 turns priors off. Checked
            as `raw_score_margin`.
        preferred_table : str | None, optional
            Move candidates of this table, or of a table it joins through foreign keys,
            up the ranking.
        preferred_field : str | None, optional
            Move candidates of fields of this name up the ranking.
        preferred_semantic_type : str | None, optional
            Move candidates of fields of this semantic type up the ranking (words as
            for `semantic_type`).
        context_values : Iterable[Mapping[str, object] | tuple], optional
            Values known to go with the text, such as other cells of its row: dicts
            with 'table', 'field', 'value' and 'semantic_type' keys (a candidate dict
            is one), or tuples (table, field, value) or (table, field, value,
            semantic_type). Candidates of the fields, tables and types they name, or
            joined to them, move up the ranking. Each needs a table, field or semantic
            type.
        semantic_type : str | None, optional
            Only fields of this semantic type: entity_name (or name, entity), location
            (or loc, geo, place, geography), category, code, identifier (or id),
            numeric (or number), temporal (or date, time), boolean (or bool), long_text
            (or text) or unknown; case and punctuation do not matter.

        Returns
        -------
        list[CatalogResponse]
            One response dict per text, in the order of `texts`.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When `top_n` is 0; `min_raw_score` is negative or not finite; `table` or
            `field` is not in the catalog, or names a field not worth resolving; a
            semantic type word is unknown; or a context value or preferred target is
            invalid.
        ValueError
            When `priors` is not an iterable of priors in one of the three forms, or,
            with priors in force, when `raw_score_margin` or `max_raw_score_boost` is
            negative or not finite.
        """

    def field(self, /, table: str, field: str, include_values: bool = False) -> FieldInfo | None:
        """Look up one field's profile by table and field name.

        Parameters
        ----------
        table : str
            A table's name, matched in any case, spacing or punctuation, with common
            abbreviations written out.
        field : str
            A field's name, matched as `table` is.
        include_values : bool, default False
            Add each field's sampled values with their row counts ('value_counts') and
            their aliases ('value_aliases').

        Returns
        -------
        FieldInfo | None
            The field's profile: its type, semantic type, whether it is resolvable and
            why, its statistics and sample coverage; None when the catalog has no such
            field.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        """

    def table(
        self,
        /,
        table: str,
        include_fields: bool = False,
        include_values: bool = False,
    ) -> TableInfo | None:
        """Look up one table's figures by name.

        Parameters
        ----------
        table : str
            A table's name, matched in any case, spacing or punctuation, with common
            abbreviations written out.
        include_fields : bool, default False
            Add each table's field dicts ('fields'), all of them.
        include_values : bool, default False
            Add each field's sampled values with their row counts ('value_counts') and
            their aliases ('value_aliases').

        Returns
        -------
        TableInfo | None
            The table's field counts by readiness and semantic type and its coverage
            figures; None when the catalog has no such table.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        """

    def fields(
        self,
        /,
        include_values: bool = False,
        resolvable: bool | None = None,
        semantic_type: str | None = None,
        resolver_backed: bool | None = None,
    ) -> list[FieldInfo]:
        """List the fields of all tables, filtered.

        Parameters
        ----------
        include_values : bool, default False
            Add each field's sampled values with their row counts ('value_counts') and
            their aliases ('value_aliases').
        resolvable : bool | None, optional
            Only fields that are (True) or are not (False) worth resolving; None means
            either.
        semantic_type : str | None, optional
            Only fields of this semantic type: entity_name (or name, entity), location
            (or loc, geo, place, geography), category, code, identifier (or id),
            numeric (or number), temporal (or date, time), boolean (or bool), long_text
            (or text) or unknown; case and punctuation do not matter.
        resolver_backed : bool | None, optional
            Only fields that have (True) or lack (False) a resolver with values; None
            means either.

        Returns
        -------
        list[FieldInfo]
            Field dicts as `field` returns them, tables and fields in the catalog's
            order.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When `semantic_type` is not a known word.
        """

    def tables(
        self,
        /,
        include_fields: bool = False,
        include_values: bool = False,
        resolvable: bool | None = None,
        semantic_type: str | None = None,
        resolver_backed: bool | None = None,
    ) -> list[TableInfo]:
        """List the tables, filtered by their fields.

        A table is listed when one of its fields passes the filters; with no filter
        every table is listed.

        Parameters
        ----------
        include_fields : bool, default False
            Add each table's field dicts ('fields'), all of them.
        include_values : bool, default False
            Add each field's sampled values with their row counts ('value_counts') and
            their aliases ('value_aliases').
        resolvable : bool | None, optional
            Only fields that are (True) or are not (False) worth resolving; None means
            either.
        semantic_type : str | None, optional
            Only fields of this semantic type: entity_name (or name, entity), location
            (or loc, geo, place, geography), category, code, identifier (or id),
            numeric (or number), temporal (or date, time), boolean (or bool), long_text
            (or text) or unknown; case and punctuation do not matter.
        resolver_backed : bool | None, optional
            Only fields that have (True) or lack (False) a resolver with values; None
            means either.

        Returns
        -------
        list[TableInfo]
            Table dicts as `table` returns them, in the catalog's order.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When `semantic_type` is not a known word.
        """

    def table_fields(
        self,
        /,
        table: str,
        include_values: bool = False,
        resolvable: bool | None = None,
        semantic_type: str | None = None,
        resolver_backed: bool | None = None,
    ) -> list[FieldInfo]:
        """List one table's fields, filtered.

        Parameters
        ----------
        table : str
            A table's name, matched in any case, spacing or punctuation, with common
            abbreviations written out.
        include_values : bool, default False
            Add each field's sampled values with their row counts ('value_counts') and
            their aliases ('value_aliases').
        resolvable : bool | None, optional
            Only fields that are (True) or are not (False) worth resolving; None means
            either.
        semantic_type : str | None, optional
            Only fields of this semantic type: entity_name (or name, entity), location
            (or loc, geo, place, geography), category, code, identifier (or id),
            numeric (or number), temporal (or date, time), boolean (or bool), long_text
            (or text) or unknown; case and punctuation do not matter.
        resolver_backed : bool | None, optional
            Only fields that have (True) or lack (False) a resolver with values; None
            means either.

        Returns
        -------
        list[FieldInfo]
            Field dicts as `field` returns them, tables and fields in the catalog's
            order.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When the table is not in the catalog, or `semantic_type` is not a known
            word.
        """

    def eligible_fields(self, /, include_values: bool = False) -> list[FieldInfo]:
        """List the fields worth resolving.

        The same as `fields(resolvable=True)`.

        Parameters
        ----------
        include_values : bool, default False
            Add each field's sampled values with their row counts ('value_counts') and
            their aliases ('value_aliases').

        Returns
        -------
        list[FieldInfo]
            Field dicts as `field` returns them, tables and fields in the catalog's
            order.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        """

    def summary(self, /) -> CatalogSummary:
        """Report the catalog's figures as a whole.

        Returns
        -------
        CatalogSummary
            Table and field counts, by readiness and by semantic type, value counts,
            resolver coverage of the fields' distinct values, and the memory estimate.
        """

    def to_dict(self, /, include_values: bool = False) -> CatalogContents:
        """Report the whole catalog: the summary and every table with its fields.

        Parameters
        ----------
        include_values : bool, default False
            Add each field's sampled values with their row counts ('value_counts') and
            their aliases ('value_aliases').

        Returns
        -------
        CatalogContents
            The summary dict with 'tables', every table with 'fields'.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        """

    def field_values(
        self,
        /,
        table: str,
        field: str,
        include_aliases: bool = False,
        limit: int | None = None,
    ) -> list[ValueInfo] | None:
        """List one field's sampled values with their row counts.

        Parameters
        ----------
        table : str
            A table's name, matched in any case, spacing or punctuation, with common
            abbreviations written out.
        field : str
            A field's name, matched as `table` is.
        include_aliases : bool, default False
            Add each value's aliases, with where each came from.
        limit : int | None, optional
            The most values returned; None returns them all.

        Returns
        -------
        list[ValueInfo] | None
            Dicts with 'value', 'count' and, with `include_aliases`, 'aliases'; None
            when the catalog has no such field.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        OverflowError
            When a limit is negative.
        """

    def field_values_response(
        self,
        /,
        table: str,
        field: str,
        include_aliases: bool = False,
        limit: int | None = None,
        include_resolver_values: bool = False,
        resolver_limit: int | None = None,
    ) -> FieldValuesResponse | None:
        """List one field's sampled values with its coverage and resolver figures.

        Parameters
        ----------
        table : str
            A table's name, matched in any case, spacing or punctuation, with common
            abbreviations written out.
        field : str
            A field's name, matched as `table` is.
        include_aliases : bool, default False
            Add each value's aliases, with where each came from.
        limit : int | None, optional
            The most values returned; None returns them all.
        include_resolver_values : bool, default False
            Add the values the field's resolver holds, in byte order
            ('resolver_values').
        resolver_limit : int | None, optional
            The most resolver values returned; None means `limit`, or 100 when that is
            None too.

        Returns
        -------
        FieldValuesResponse | None
            The values as `field_values` lists them, how many were returned and left
            out, the field's sample coverage and resolver coverage, and with
            `include_resolver_values` the values its resolver holds; None when the
            catalog has no such field.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        OverflowError
            When a limit is negative.
        """

    def resolve_anywhere(
        self,
        /,
        text: str,
        top_n: int = 10,
        table: str | None = None,
        field: str | None = None,
        max_span_tokens: int = 6,
        include_explanations: bool = False,
        min_raw_score: float | None = None,
        context_year: int | None = None,
        context_start_year: int | None = None,
        context_end_year: int | None = None,
        priors: Iterable[Prior | tuple] | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
        preferred_table: str | None = None,
        preferred_field: str | None = None,
        preferred_semantic_type: str | None = None,
        context_values: Iterable[Mapping[str, object] | tuple] | None = None,
        semantic_type: str | None = None,
    ) -> list[CatalogCandidate]:
        """Find the catalog values named anywhere inside a longer text.

        Every run of up to `max_span_tokens` words of the text is tried against the
        fields (or those `table`, `field` and `semantic_type` select), longest runs
        first, and a number also finds the codes that end in it ('12345' finds
        SKU-12345); the values found are ranked together, each with the run that named
        it as 'matched_text'. The whole text serves as context: words in it that name a
        table, a field or its role move those fields up. The search works the same
        whatever `top_n`, which only cuts its list: the first hits never depend on it,
        and at most 50 are returned.

        Parameters
        ----------
        text : str
            The text to resolve.
        top_n : int, default 10
            The most candidates returned for each text, best first.
        table : str | None, optional
            Resolve against this table's fields only (its name in any case or
            spelling).
        field : str | None, optional
            Resolve against fields of this name only; with `table`, that one field,
            which must be resolvable.
        max_span_tokens : int, default 6
            The longest run of words tried as one mention, greater than 0; a value of
            more words, part of which a run names, is also tried over the run of the
            text as long as it. The cost grows with the text's words times this.
        include_explanations : bool, default False
            Add to each candidate its twelve similarity features (`features`) and how
            they add up to its raw score (`explanation`).
        min_raw_score : float | None, optional
            Drop candidates whose raw score is below this, finite and not negative;
            None keeps each field resolver's own minimum.
        context_year : int | None, optional
            The year the text belongs to: priors whose years include it apply.
        context_start_year : int | None, optional
            The first year of the window the text belongs to. Used only together with
            `context_end_year`; the window then replaces `context_year`.
        context_end_year : int | None, optional
            The last year of the window the text belongs to (see `context_start_year`).
        priors : Iterable[Prior | tuple], optional
            Hints that some values are more likely than the text alone shows. Each item
            is a dict with 'value' and 'score' (and optionally 'valid_from_year' and
            'valid_to_year'), a tuple (value, score) or a tuple (value, score,
            valid_from_year, valid_to_year). The score is clamped to 0..1; a candidate
            whose raw score is within `raw_score_margin` of the best one gets score *
            `max_raw_score_boost` added to it. Priors stored at build time come first
            and the call's after them, so for one value the call's prior wins. A prior
            with years applies only when the call gives a context year or window that
            its years overlap.
        raw_score_margin : float, default 0.5
            Only candidates whose raw score is within this distance of the best one
            receive a prior boost. Checked (finite and not negative) only when priors
            are in force.
        max_raw_score_boost : float, default 0.75
            What a prior of score 1.0 adds to a raw score; 0 turns priors off. Checked
            as `raw_score_margin`.
        preferred_table : str | None, optional
            Move candidates of this table, or of a table it joins through foreign keys,
            up the ranking.
        preferred_field : str | None, optional
            Move candidates of fields of this name up the ranking.
        preferred_semantic_type : str | None, optional
            Move candidates of fields of this semantic type up the ranking (words as
            for `semantic_type`).
        context_values : Iterable[Mapping[str, object] | tuple], optional
            Values known to go with the text, such as other cells of its row: dicts
            with 'table', 'field', 'value' and 'semantic_type' keys (a candidate dict
            is one), or tuples (table, field, value) or (table, field, value,
            semantic_type). Candidates of the fields, tables and types they name, or
            joined to them, move up the ranking. Each needs a table, field or semantic
            type.
        semantic_type : str | None, optional
            Only fields of this semantic type: entity_name (or name, entity), location
            (or loc, geo, place, geography), category, code, identifier (or id),
            numeric (or number), temporal (or date, time), boolean (or bool), long_text
            (or text) or unknown; case and punctuation do not matter.

        Returns
        -------
        list[CatalogCandidate]
            The candidates, best first, by 'ranking_score': dicts with the 'value', its
            'table', 'field' and 'path' (table.field), the field's semantic type and
            profile figures, the 'matched_text', the scores, the context evidence that
            moved it, and whether it is ambiguous with its neighbours.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When `top_n` or `max_span_tokens` is 0; `min_raw_score` is negative or not
            finite; `table` or `field` is not in the catalog, or names a field not
            worth resolving; a semantic type word is unknown; or a context value or
            preferred target is invalid.
        ValueError
            When `priors` is not an iterable of priors in one of the three forms, or,
            with priors in force, when `raw_score_margin` or `max_raw_score_boost` is
            negative or not finite.

        Examples
        --------
        >>> import korrimel
        >>> catalog = korrimel.index_records(
        ...     [{"city": c} for c in ["Paris", "Lyon", "Marseille"] * 3],
        ...     table_name="places")
        >>> found = catalog.resolve_anywhere("a train from Lyon to Marseille")
        >>> sorted(c["value"] for c in found)
        ['Lyon', 'Marseille']
        """

    def resolve_anywhere_response(
        self,
        /,
        text: str,
        top_n: int = 10,
        table: str | None = None,
        field: str | None = None,
        max_span_tokens: int = 6,
        include_explanations: bool = False,
        min_raw_score: float | None = None,
        context_year: int | None = None,
        context_start_year: int | None = None,
        context_end_year: int | None = None,
        priors: Iterable[Prior | tuple] | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
        preferred_table: str | None = None,
        preferred_field: str | None = None,
        preferred_semantic_type: str | None = None,
        context_values: Iterable[Mapping[str, object] | tuple] | None = None,
        semantic_type: str | None = None,
    ) -> CatalogResponse:
        """Find the catalog values named inside a text, and report the whole answer.

        Every run of up to `max_span_tokens` words of the text is tried against the
        fields (or those `table`, `field` and `semantic_type` select), longest runs
        first, and a number also finds the codes that end in it ('12345' finds
        SKU-12345); the values found are ranked together, each with the run that named
        it as 'matched_text'. The whole text serves as context: words in it that name a
        table, a field or its role move those fields up. The search works the same
        whatever `top_n`, which only cuts its list: the first hits never depend on it,
        and at most 50 are returned.

        Parameters
        ----------
        text : str
            The text to resolve.
        top_n : int, default 10
            The most candidates returned for each text, best first.
        table : str | None, optional
            Resolve against this table's fields only (its name in any case or
            spelling).
        field : str | None, optional
            Resolve against fields of this name only; with `table`, that one field,
            which must be resolvable.
        max_span_tokens : int, default 6
            The longest run of words tried as one mention, greater than 0; a value of
            more words, part of which a run names, is also tried over the run of the
            text as long as it. The cost grows with the text's words times this.
        include_explanations : bool, default False
            Add to each candidate its twelve similarity features (`features`) and how
            they add up to its raw score (`explanation`).
        min_raw_score : float | None, optional
            Drop candidates whose raw score is below this, finite and not negative;
            None keeps each field resolver's own minimum.
        context_year : int | None, optional
            The year the text belongs to: priors whose years include it apply.
        context_start_year : int | None, optional
            The first year of the window the text belongs to. Used only together with
            `context_end_year`; the window then replaces `context_year`.
        context_end_year : int | None, optional
            The last year of the window the text belongs to (see `context_start_year`).
        priors : Iterable[Prior | tuple], optional
            Hints that some values are more likely than the text alone shows. Each item
            is a dict with 'value' and 'score' (and optionally 'valid_from_year' and
            'valid_to_year'), a tuple (value, score) or a tuple (value, score,
            valid_from_year, valid_to_year). The score is clamped to 0..1; a candidate
            whose raw score is within `raw_score_margin` of the best one gets score *
            `max_raw_score_boost` added to it. Priors stored at build time come first
            and the call's after them, so for one value the call's prior wins. A prior
            with years applies only when the call gives a context year or window that
            its years overlap.
        raw_score_margin : float, default 0.5
            Only candidates whose raw score is within this distance of the best one
            receive a prior boost. Checked (finite and not negative) only when priors
            are in force.
        max_raw_score_boost : float, default 0.75
            What a prior of score 1.0 adds to a raw score; 0 turns priors off. Checked
            as `raw_score_margin`.
        preferred_table : str | None, optional
            Move candidates of this table, or of a table it joins through foreign keys,
            up the ranking.
        preferred_field : str | None, optional
            Move candidates of fields of this name up the ranking.
        preferred_semantic_type : str | None, optional
            Move candidates of fields of this semantic type up the ranking (words as
            for `semantic_type`).
        context_values : Iterable[Mapping[str, object] | tuple], optional
            Values known to go with the text, such as other cells of its row: dicts
            with 'table', 'field', 'value' and 'semantic_type' keys (a candidate dict
            is one), or tuples (table, field, value) or (table, field, value,
            semantic_type). Candidates of the fields, tables and types they name, or
            joined to them, move up the ranking. Each needs a table, field or semantic
            type.
        semantic_type : str | None, optional
            Only fields of this semantic type: entity_name (or name, entity), location
            (or loc, geo, place, geography), category, code, identifier (or id),
            numeric (or number), temporal (or date, time), boolean (or bool), long_text
            (or text) or unknown; case and punctuation do not matter.

        Returns
        -------
        CatalogResponse
            A dict with 'ambiguity' (the top two candidates and their gap when they are
            too close to tell apart, else None), the 'query', the 'candidates' as the
            list form returns them, 'candidate_count' and 'ambiguous'.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When `top_n` or `max_span_tokens` is 0; `min_raw_score` is negative or not
            finite; `table` or `field` is not in the catalog, or names a field not
            worth resolving; a semantic type word is unknown; or a context value or
            preferred target is invalid.
        ValueError
            When `priors` is not an iterable of priors in one of the three forms, or,
            with priors in force, when `raw_score_margin` or `max_raw_score_boost` is
            negative or not finite.
        """

    def resolve_anywhere_many(
        self,
        /,
        texts: Sequence[str],
        top_n: int = 10,
        table: str | None = None,
        field: str | None = None,
        max_span_tokens: int = 6,
        include_explanations: bool = False,
        min_raw_score: float | None = None,
        context_year: int | None = None,
        context_start_year: int | None = None,
        context_end_year: int | None = None,
        priors: Iterable[Prior | tuple] | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
        preferred_table: str | None = None,
        preferred_field: str | None = None,
        preferred_semantic_type: str | None = None,
        context_values: Iterable[Mapping[str, object] | tuple] | None = None,
        semantic_type: str | None = None,
    ) -> list[list[CatalogCandidate]]:
        """Find the catalog values named inside each of several texts.

        The arguments after the texts are checked once for the whole call. The texts
        are resolved on several threads when there are many; the answers are those of
        resolving them one after another.

        Parameters
        ----------
        texts : Sequence[str]
            The texts to resolve; a str itself is refused.
        top_n : int, default 10
            The most candidates returned for each text, best first.
        table : str | None, optional
            Resolve against this table's fields only (its name in any case or
            spelling).
        field : str | None, optional
            Resolve against fields of this name only; with `table`, that one field,
            which must be resolvable.
        max_span_tokens : int, default 6
            The longest run of words tried as one mention, greater than 0; a value of
            more words, part of which a run names, is also tried over the run of the
            text as long as it. The cost grows with the text's words times this.
        include_explanations : bool, default False
            Add to each candidate its twelve similarity features (`features`) and how
            they add up to its raw score (`explanation`).
        min_raw_score : float | None, optional
            Drop candidates whose raw score is below this, finite and not negative;
            None keeps each field resolver's own minimum.
        context_year : int | None, optional
            The year the text belongs to: priors whose years include it apply.
        context_start_year : int | None, optional
            The first year of the window the text belongs to. Used only together with
            `context_end_year`; the window then replaces `context_year`.
        context_end_year : int | None, optional
            The last year of the window the text belongs to (see `context_start_year`).
        priors : Iterable[Prior | tuple], optional
            Hints that some values are more likely than the text alone shows. Each item
            is a dict with 'value' and 'score' (and optionally 'valid_from_year' and
            'valid_to_year'), a tuple (value, score) or a tuple (value, score,
            valid_from_year, valid_to_year). The score is clamped to 0..1; a candidate
            whose raw score is within `raw_score_margin` of the best one gets score *
            `max_raw_score_boost` added to it. Priors stored at build time come first
            and the call's after them, so for one value the call's prior wins. A prior
            with years applies only when the call gives a context year or window that
            its years overlap.
        raw_score_margin : float, default 0.5
            Only candidates whose raw score is within this distance of the best one
            receive a prior boost. Checked (finite and not negative) only when priors
            are in force.
        max_raw_score_boost : float, default 0.75
            What a prior of score 1.0 adds to a raw score; 0 turns priors off. Checked
            as `raw_score_margin`.
        preferred_table : str | None, optional
            Move candidates of this table, or of a table it joins through foreign keys,
            up the ranking.
        preferred_field : str | None, optional
            Move candidates of fields of this name up the ranking.
        preferred_semantic_type : str | None, optional
            Move candidates of fields of this semantic type up the ranking (words as
            for `semantic_type`).
        context_values : Iterable[Mapping[str, object] | tuple], optional
            Values known to go with the text, such as other cells of its row: dicts
            with 'table', 'field', 'value' and 'semantic_type' keys (a candidate dict
            is one), or tuples (table, field, value) or (table, field, value,
            semantic_type). Candidates of the fields, tables and types they name, or
            joined to them, move up the ranking. Each needs a table, field or semantic
            type.
        semantic_type : str | None, optional
            Only fields of this semantic type: entity_name (or name, entity), location
            (or loc, geo, place, geography), category, code, identifier (or id),
            numeric (or number), temporal (or date, time), boolean (or bool), long_text
            (or text) or unknown; case and punctuation do not matter.

        Returns
        -------
        list[list[CatalogCandidate]]
            One candidate list per text, as `resolve_anywhere` returns it, in the order
            of `texts`.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When `top_n` or `max_span_tokens` is 0; `min_raw_score` is negative or not
            finite; `table` or `field` is not in the catalog, or names a field not
            worth resolving; a semantic type word is unknown; or a context value or
            preferred target is invalid.
        ValueError
            When `priors` is not an iterable of priors in one of the three forms, or,
            with priors in force, when `raw_score_margin` or `max_raw_score_boost` is
            negative or not finite.
        """

    def resolve_anywhere_many_response(
        self,
        /,
        texts: Sequence[str],
        top_n: int = 10,
        table: str | None = None,
        field: str | None = None,
        max_span_tokens: int = 6,
        include_explanations: bool = False,
        min_raw_score: float | None = None,
        context_year: int | None = None,
        context_start_year: int | None = None,
        context_end_year: int | None = None,
        priors: Iterable[Prior | tuple] | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
        preferred_table: str | None = None,
        preferred_field: str | None = None,
        preferred_semantic_type: str | None = None,
        context_values: Iterable[Mapping[str, object] | tuple] | None = None,
        semantic_type: str | None = None,
    ) -> list[CatalogResponse]:
        """Find the catalog values named inside each of several texts, with whole answers.

        The arguments after the texts are checked once for the whole call. The texts
        are resolved on several threads when there are many; the answers are those of
        resolving them one after another.

        Parameters
        ----------
        texts : Sequence[str]
            The texts to resolve; a str itself is refused.
        top_n : int, default 10
            The most candidates returned for each text, best first.
        table : str | None, optional
            Resolve against this table's fields only (its name in any case or
            spelling).
        field : str | None, optional
            Resolve against fields of this name only; with `table`, that one field,
            which must be resolvable.
        max_span_tokens : int, default 6
            The longest run of words tried as one mention, greater than 0; a value of
            more words, part of which a run names, is also tried over the run of the
            text as long as it. The cost grows with the text's words times this.
        include_explanations : bool, default False
            Add to each candidate its twelve similarity features (`features`) and how
            they add up to its raw score (`explanation`).
        min_raw_score : float | None, optional
            Drop candidates whose raw score is below this, finite and not negative;
            None keeps each field resolver's own minimum.
        context_year : int | None, optional
            The year the text belongs to: priors whose years include it apply.
        context_start_year : int | None, optional
            The first year of the window the text belongs to. Used only together with
            `context_end_year`; the window then replaces `context_year`.
        context_end_year : int | None, optional
            The last year of the window the text belongs to (see `context_start_year`).
        priors : Iterable[Prior | tuple], optional
            Hints that some values are more likely than the text alone shows. Each item
            is a dict with 'value' and 'score' (and optionally 'valid_from_year' and
            'valid_to_year'), a tuple (value, score) or a tuple (value, score,
            valid_from_year, valid_to_year). The score is clamped to 0..1; a candidate
            whose raw score is within `raw_score_margin` of the best one gets score *
            `max_raw_score_boost` added to it. Priors stored at build time come first
            and the call's after them, so for one value the call's prior wins. A prior
            with years applies only when the call gives a context year or window that
            its years overlap.
        raw_score_margin : float, default 0.5
            Only candidates whose raw score is within this distance of the best one
            receive a prior boost. Checked (finite and not negative) only when priors
            are in force.
        max_raw_score_boost : float, default 0.75
            What a prior of score 1.0 adds to a raw score; 0 turns priors off. Checked
            as `raw_score_margin`.
        preferred_table : str | None, optional
            Move candidates of this table, or of a table it joins through foreign keys,
            up the ranking.
        preferred_field : str | None, optional
            Move candidates of fields of this name up the ranking.
        preferred_semantic_type : str | None, optional
            Move candidates of fields of this semantic type up the ranking (words as
            for `semantic_type`).
        context_values : Iterable[Mapping[str, object] | tuple], optional
            Values known to go with the text, such as other cells of its row: dicts
            with 'table', 'field', 'value' and 'semantic_type' keys (a candidate dict
            is one), or tuples (table, field, value) or (table, field, value,
            semantic_type). Candidates of the fields, tables and types they name, or
            joined to them, move up the ranking. Each needs a table, field or semantic
            type.
        semantic_type : str | None, optional
            Only fields of this semantic type: entity_name (or name, entity), location
            (or loc, geo, place, geography), category, code, identifier (or id),
            numeric (or number), temporal (or date, time), boolean (or bool), long_text
            (or text) or unknown; case and punctuation do not matter.

        Returns
        -------
        list[CatalogResponse]
            One response dict per text, as `resolve_anywhere_response` returns it, in
            the order of `texts`.

        Raises
        ------
        TypeError
            When an argument is missing, unexpected, or of the wrong type.
        ValueError
            When `top_n` or `max_span_tokens` is 0; `min_raw_score` is negative or not
            finite; `table` or `field` is not in the catalog, or names a field not
            worth resolving; a semantic type word is unknown; or a context value or
            preferred target is invalid.
        ValueError
            When `priors` is not an iterable of priors in one of the three forms, or,
            with priors in force, when `raw_score_margin` or `max_raw_score_boost` is
            negative or not finite.
        """

    @property
    def database_path(self) -> str | None:
        """The path of the SQLite database or CSV file the catalog was built from.

        Returns
        -------
        str | None
            The path as text, or None for a catalog built from records or read from a
            snapshot.
        """

def index_sqlite(
    path: str | os.PathLike[str],
    *,
    sample_limit: int = 1000,
    resolver_sample_limit: int | None = None,
    aliases: Iterable[CatalogAliasEntry] | None = None,
) -> DatasetCatalog:
    """Build a DatasetCatalog of every table of an SQLite database.

    `index_sqlite` and `DatasetCatalog.from_sqlite` are the same function. Foreign
    keys are read with the tables, so a context value or preferred table can reach
    a field through a join. The catalog's `database_path` is the path given.

    Parameters
    ----------
    path : str | os.PathLike[str]
        The database file. It is only read (switched to WAL mode where it can be);
        a file that does not exist is created empty, giving a catalog with no
        tables.
    sample_limit : int, default 1000
        The most distinct values of each field sampled for its profile, greater
        than 0.
    resolver_sample_limit : int | None, optional
        The most distinct values each field's resolver is built from, greater than
        0 (the larger of this and `sample_limit` is used); None means 25000.
    aliases : Iterable[CatalogAliasEntry], optional
        Known other names of particular values: dicts with 'table', 'column',
        'canonical' and 'aliases' (a list of texts or one text), and optionally
        'valid_from_year' and 'valid_to_year'. The aliases reach the resolver of
        the named field, matched by name in any case or spelling; an entry naming
        no resolvable field has no effect.

    Returns
    -------
    DatasetCatalog
        The new catalog.

    Raises
    ------
    TypeError
        When an argument is missing, unexpected, or of the wrong type.
    ValueError
        When `sample_limit` or `resolver_sample_limit` is 0, an alias entry is not
        a dict with the four keys and valid values, or the database cannot be
        opened or read.
    MemoryError
        When memory runs out, or a connection to the database or a thread to open
        one cannot be had for want of memory or threads (raised at once, not waited
        for).
    """

def index_csv(
    path: str | os.PathLike[str],
    *,
    table_name: str | None = None,
    delimiter: str = ",",
    has_headers: bool = True,
    normalize_headers: bool = False,
    normalize_table_name: bool = False,
    sample_limit: int = 1000,
    resolver_sample_limit: int | None = None,
    exact_distinct_limit: int = 1000000,
    aliases: Iterable[CatalogAliasEntry] | None = None,
) -> DatasetCatalog:
    """Build a DatasetCatalog of one CSV file, as one table.

    `index_csv` and `DatasetCatalog.from_csv` are the same function. The catalog's
    `database_path` is the path given.

    Parameters
    ----------
    path : str | os.PathLike[str]
        The CSV file, a regular file: it is read once per pass of the build.
    table_name : str | None, optional
        The table's name; None takes the file's name without its extension.
    delimiter : str, default ","
        The field delimiter, one byte; "auto" guesses it from the start of the
        file.
    has_headers : bool, default True
        Whether the first row names the columns; without it the columns are named
        column_1, column_2, and so on.
    normalize_headers : bool, default False
        Write the column names in the form names are compared in: folded, common
        abbreviations written out ('CUST_NM' becomes customer_name), words joined
        by '_'.
    normalize_table_name : bool, default False
        Write the table's name as `normalize_headers` does.
    sample_limit : int, default 1000
        The most distinct values of each field sampled for its profile, greater
        than 0.
    resolver_sample_limit : int | None, optional
        The most distinct values each field's resolver is built from, greater than
        0 (the larger of this and `sample_limit` is used); None means 25000.
    exact_distinct_limit : int, default 1000000
        Distinct values of a field are counted exactly up to this many, after which
        the count is left unknown; 0 counts them all.
    aliases : Iterable[CatalogAliasEntry], optional
        Known other names of particular values: dicts with 'table', 'column',
        'canonical' and 'aliases' (a list of texts or one text), and optionally
        'valid_from_year' and 'valid_to_year'. The aliases reach the resolver of
        the named field, matched by name in any case or spelling; an entry naming
        no resolvable field has no effect.

    Returns
    -------
    DatasetCatalog
        The new catalog.

    Raises
    ------
    TypeError
        When an argument is missing, unexpected, or of the wrong type.
    ValueError
        When `sample_limit` or `resolver_sample_limit` is 0, an alias entry is
        invalid, the delimiter is not one byte, the file cannot be read or parsed,
        or it changes in place while the build reads it.
    """

def index_records(
    records: Iterable[Mapping[str, object]],
    *,
    table_name: str = "records",
    normalize_names: bool = False,
    sample_limit: int = 1000,
    resolver_sample_limit: int | None = None,
    exact_distinct_limit: int = 1000000,
    aliases: Iterable[CatalogAliasEntry] | None = None,
) -> DatasetCatalog:
    """Build a DatasetCatalog of one table from Python records.

    `index_records` and `DatasetCatalog.from_records` are the same function. The
    columns are those of all records, in the order first seen.

    Parameters
    ----------
    records : Iterable[Mapping[str, object]]
        The rows, as dicts from column name to value. A cell that is not a str is
        converted with str(); None and a missing column read as an empty cell. The
        records are copied, so they may change afterwards.
    table_name : str, default "records"
        The table's name; a blank one means "records".
    normalize_names : bool, default False
        Write the table and column names in the form names are compared in: folded,
        common abbreviations written out, words joined by '_'.
    sample_limit : int, default 1000
        The most distinct values of each field sampled for its profile, greater
        than 0.
    resolver_sample_limit : int | None, optional
        The most distinct values each field's resolver is built from, greater than
        0 (the larger of this and `sample_limit` is used); None means 25000.
    exact_distinct_limit : int, default 1000000
        Distinct values of a field are counted exactly up to this many, after which
        the count is left unknown; 0 counts them all.
    aliases : Iterable[CatalogAliasEntry], optional
        Known other names of particular values: dicts with 'table', 'column',
        'canonical' and 'aliases' (a list of texts or one text), and optionally
        'valid_from_year' and 'valid_to_year'. The aliases reach the resolver of
        the named field, matched by name in any case or spelling; an entry naming
        no resolvable field has no effect.

    Returns
    -------
    DatasetCatalog
        The new catalog; its `database_path` is None.

    Raises
    ------
    TypeError
        When an argument is missing, unexpected, or of the wrong type.
    ValueError
        When `sample_limit` or `resolver_sample_limit` is 0, an alias entry is
        invalid, `records` is None, not iterable or empty, an item is not a dict,
        column names are empty or collide, or a key or value is bytes rather than
        text.

    Examples
    --------
    >>> import korrimel
    >>> catalog = korrimel.index_records(
    ...     [{"country": c} for c in ["Germany", "France", "Spain"] * 3])
    >>> catalog.resolve("Germny")[0]["path"]
    'records.country'
    """

def normalize(text: str) -> str:
    """Fold a text the way every comparison of the module sees it.

    The fold decomposes the text, drops accents and other marks, maps letters such
    as 'ł' and 'ß' to their plain Latin spelling, writes it in lower case, turns
    punctuation into spaces and joins runs of white space into one space. Two texts
    with the same fold are the same to a resolver's exact match.

    Parameters
    ----------
    text : str
        The text to fold.

    Returns
    -------
    str
        The folded text; empty when nothing but punctuation and spaces remain.

    Raises
    ------
    TypeError
        When an argument is missing, unexpected, or of the wrong type.

    Examples
    --------
    >>> import korrimel
    >>> korrimel.normalize("Łódź")
    'lodz'
    >>> korrimel.normalize("  Café--Crème!  ")
    'cafe creme'
    """
