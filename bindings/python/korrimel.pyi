# Type stub of the korrimel extension module, written by hand and kept in step with the module by
# bindings/python/tests/test_type_stub.py: every public callable here has the names, kinds and
# defaults of the module's own text signatures.
#
# The TypedDicts describe the result dicts (and the dict-shaped inputs) and exist only for type
# checkers: import them under `if typing.TYPE_CHECKING:`. Keys are declared in the order the module
# inserts them; a NotRequired key is left out of a result when it does not apply.

from collections.abc import Iterable, Mapping, Sequence
from os import PathLike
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

# A file path: a str, or an os.PathLike whose path form is a str (bytes paths are refused).
_Path: TypeAlias = str | PathLike[str]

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

# A prior as a dict, as (value, score), or as (value, score, valid_from_year, valid_to_year).
_PriorItem: TypeAlias = Prior | tuple[str, float] | tuple[str, float, int | None, int | None]

@type_check_only
class CatalogAliasEntry(TypedDict):  # an item of the builders' `aliases`; other keys are ignored
    table: str
    column: str
    canonical: str
    aliases: str | Iterable[str] | None
    valid_from_year: NotRequired[int | None]
    valid_to_year: NotRequired[int | None]

# A context value: a dict with table/table_name, field/column/column_name, path, value/name and
# semantic_type keys (a catalog candidate dict is one), or (table, field, value[, semantic_type]).
_ContextValue: TypeAlias = (
    Mapping[str, object]
    | tuple[str | None, str | None, str | None]
    | tuple[str | None, str | None, str | None, str | None]
)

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

# ---- Classes ----------------------------------------------------------------------------------

@final
class EntityResolver:
    def __new__(
        cls,
        values: Sequence[str],
        aliases: Mapping[str, Sequence[str]] | None = None,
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
    ) -> EntityResolver: ...
    @staticmethod
    def from_csv(
        path: _Path,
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
    ) -> EntityResolver: ...
    @staticmethod
    def from_bytes(data: bytes) -> EntityResolver: ...
    @staticmethod
    def load(path: _Path) -> EntityResolver: ...
    @staticmethod
    def from_file(path: _Path) -> EntityResolver: ...
    def to_bytes(self, /) -> bytes: ...
    def save(self, /, path: _Path) -> None: ...
    def to_file(self, /, path: _Path) -> None: ...
    def len(self, /) -> int: ...
    def is_empty(self, /) -> bool: ...
    def estimated_memory_bytes(self, /) -> int: ...
    def config(self, /) -> ResolverConfig: ...
    def resolve(self, /, query: str, top_n: int = 5) -> list[ResolverCandidate]: ...
    def resolve_many(
        self, /, queries: Sequence[str], top_n: int = 5
    ) -> list[list[ResolverCandidate]]: ...
    def resolve_response(
        self,
        /,
        query: str,
        top_n: int = 5,
        include_explanations: bool = False,
        min_raw_score: float | None = None,
    ) -> ResolverResponse: ...
    def resolve_many_response(
        self,
        /,
        queries: Sequence[str],
        top_n: int = 5,
        include_explanations: bool = False,
        min_raw_score: float | None = None,
        priors: Iterable[_PriorItem] | None = None,
        context_year: int | None = None,
        context_start_year: int | None = None,
        context_end_year: int | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
    ) -> list[ResolverResponse]: ...
    def resolve_with_priors(
        self,
        /,
        query: str,
        priors: Iterable[_PriorItem],
        top_n: int = 5,
        context_year: int | None = None,
        context_start_year: int | None = None,
        context_end_year: int | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
        include_explanations: bool = False,
        min_raw_score: float | None = None,
    ) -> ResolverResponse: ...
    def resolve_anchor_token(self, /, query: str, top_n: int = 5) -> list[ResolverCandidate]: ...
    def resolve_anchor_token_response(
        self,
        /,
        query: str,
        top_n: int = 5,
        priors: Iterable[_PriorItem] | None = None,
        context_year: int | None = None,
        context_start_year: int | None = None,
        context_end_year: int | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
    ) -> ResolverResponse: ...

# Made only by the builders and loaders: calling the class raises TypeError.
@final
class DatasetCatalog:
    @staticmethod
    def from_sqlite(
        path: _Path,
        *,
        sample_limit: int = 1000,
        resolver_sample_limit: int | None = None,
        aliases: Iterable[CatalogAliasEntry] | None = None,
    ) -> DatasetCatalog: ...
    @staticmethod
    def from_csv(
        path: _Path,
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
    ) -> DatasetCatalog: ...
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
    ) -> DatasetCatalog: ...
    @staticmethod
    def from_bytes(data: bytes) -> DatasetCatalog: ...
    @staticmethod
    def load(path: _Path) -> DatasetCatalog: ...
    @staticmethod
    def from_file(path: _Path) -> DatasetCatalog: ...
    @property
    def database_path(self) -> str | None: ...
    def table_count(self, /) -> int: ...
    def field_count(self, /) -> int: ...
    def resolver_field_count(self, /) -> int: ...
    def indexed_value_count(self, /) -> int: ...
    def persisted_value_count(self, /) -> int: ...
    def estimated_memory_bytes(self, /) -> int: ...
    def summary(self, /) -> CatalogSummary: ...
    def to_bytes(self, /) -> bytes: ...
    def save(self, /, path: _Path) -> None: ...
    def to_file(self, /, path: _Path) -> None: ...
    def tables(
        self,
        /,
        include_fields: bool = False,
        include_values: bool = False,
        resolvable: bool | None = None,
        semantic_type: str | None = None,
        resolver_backed: bool | None = None,
    ) -> list[TableInfo]: ...
    def table(
        self, /, table: str, include_fields: bool = False, include_values: bool = False
    ) -> TableInfo | None: ...
    def fields(
        self,
        /,
        include_values: bool = False,
        resolvable: bool | None = None,
        semantic_type: str | None = None,
        resolver_backed: bool | None = None,
    ) -> list[FieldInfo]: ...
    def table_fields(
        self,
        /,
        table: str,
        include_values: bool = False,
        resolvable: bool | None = None,
        semantic_type: str | None = None,
        resolver_backed: bool | None = None,
    ) -> list[FieldInfo]: ...
    def eligible_fields(self, /, include_values: bool = False) -> list[FieldInfo]: ...
    def field(
        self, /, table: str, field: str, include_values: bool = False
    ) -> FieldInfo | None: ...
    def field_values(
        self, /, table: str, field: str, include_aliases: bool = False, limit: int | None = None
    ) -> list[ValueInfo] | None: ...
    def field_values_response(
        self,
        /,
        table: str,
        field: str,
        include_aliases: bool = False,
        limit: int | None = None,
        include_resolver_values: bool = False,
        resolver_limit: int | None = None,
    ) -> FieldValuesResponse | None: ...
    def to_dict(self, /, include_values: bool = False) -> CatalogContents: ...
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
        priors: Iterable[_PriorItem] | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
        preferred_table: str | None = None,
        preferred_field: str | None = None,
        preferred_semantic_type: str | None = None,
        context_values: Iterable[_ContextValue] | None = None,
        semantic_type: str | None = None,
    ) -> list[CatalogCandidate]: ...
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
        priors: Iterable[_PriorItem] | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
        preferred_table: str | None = None,
        preferred_field: str | None = None,
        preferred_semantic_type: str | None = None,
        context_values: Iterable[_ContextValue] | None = None,
        semantic_type: str | None = None,
    ) -> CatalogResponse: ...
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
        priors: Iterable[_PriorItem] | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
        preferred_table: str | None = None,
        preferred_field: str | None = None,
        preferred_semantic_type: str | None = None,
        context_values: Iterable[_ContextValue] | None = None,
        semantic_type: str | None = None,
    ) -> list[list[CatalogCandidate]]: ...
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
        priors: Iterable[_PriorItem] | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
        preferred_table: str | None = None,
        preferred_field: str | None = None,
        preferred_semantic_type: str | None = None,
        context_values: Iterable[_ContextValue] | None = None,
        semantic_type: str | None = None,
    ) -> list[CatalogResponse]: ...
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
        priors: Iterable[_PriorItem] | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
        preferred_table: str | None = None,
        preferred_field: str | None = None,
        preferred_semantic_type: str | None = None,
        context_values: Iterable[_ContextValue] | None = None,
        semantic_type: str | None = None,
    ) -> list[CatalogCandidate]: ...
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
        priors: Iterable[_PriorItem] | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
        preferred_table: str | None = None,
        preferred_field: str | None = None,
        preferred_semantic_type: str | None = None,
        context_values: Iterable[_ContextValue] | None = None,
        semantic_type: str | None = None,
    ) -> CatalogResponse: ...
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
        priors: Iterable[_PriorItem] | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
        preferred_table: str | None = None,
        preferred_field: str | None = None,
        preferred_semantic_type: str | None = None,
        context_values: Iterable[_ContextValue] | None = None,
        semantic_type: str | None = None,
    ) -> list[list[CatalogCandidate]]: ...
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
        priors: Iterable[_PriorItem] | None = None,
        raw_score_margin: float = 0.5,
        max_raw_score_boost: float = 0.75,
        preferred_table: str | None = None,
        preferred_field: str | None = None,
        preferred_semantic_type: str | None = None,
        context_values: Iterable[_ContextValue] | None = None,
        semantic_type: str | None = None,
    ) -> list[CatalogResponse]: ...

def index_sqlite(
    path: _Path,
    *,
    sample_limit: int = 1000,
    resolver_sample_limit: int | None = None,
    aliases: Iterable[CatalogAliasEntry] | None = None,
) -> DatasetCatalog: ...
def index_csv(
    path: _Path,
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
) -> DatasetCatalog: ...
def index_records(
    records: Iterable[Mapping[str, object]],
    *,
    table_name: str = "records",
    normalize_names: bool = False,
    sample_limit: int = 1000,
    resolver_sample_limit: int | None = None,
    exact_distinct_limit: int = 1000000,
    aliases: Iterable[CatalogAliasEntry] | None = None,
) -> DatasetCatalog: ...
def normalize(text: str) -> str: ...
