"""The resolve family of DatasetCatalog: signatures, conversions, the order of argument errors,
candidate and response dicts, ambiguity, alias evidence, context values and snapshots."""
import gc
import math

import pytest

from conftest import call_resolve_family as call, make_sqlite
from korrimel import DatasetCatalog, index_sqlite

CANDIDATE_KEYS = [
    "value", "name", "table", "field", "path", "semantic_type", "field_reasons", "field_readiness_status",
    "field_readiness_reasons", "field_sample_limit", "field_sampled_distinct_values",
    "field_total_distinct_values", "field_coverage_ratio", "field_missing_distinct_values",
    "field_resolver_value_count", "field_resolver_coverage_status", "field_resolver_coverage_ratio",
    "field_resolver_missing_distinct_values", "field_sampled_value_row_count", "field_max_value_count",
    "field_max_value_frequency", "field_singleton_value_ratio", "field_row_count", "field_null_count",
    "field_empty_row_count", "field_non_empty_row_count", "field_null_rate", "field_empty_rate",
    "field_uniqueness_ratio", "field_avg_chars", "field_min_chars", "field_max_chars", "field_avg_tokens",
    "field_boolean_like_ratio", "field_numeric_like_ratio", "field_temporal_like_ratio",
    "field_code_like_ratio", "field_identifier_like_ratio", "field_location_like_ratio",
    "field_entity_like_ratio", "field_person_like_ratio", "field_named_thing_like_ratio", "field_truncated",
    "field_high_cardinality", "field_normalized_collision_count", "field_normalized_collision_value_count",
    "field_max_normalized_collision_size", "field_token_signature_collision_count",
    "field_token_signature_collision_value_count", "field_max_token_signature_collision_size",
    "field_alias_collision_count", "field_alias_collision_value_count", "field_max_alias_collision_size",
    "field_empty_value_count", "sampled_value_count", "sampled_value_frequency", "matched_text",
    "ranking_score", "ranking_score_gap", "preferred_table_match", "preferred_table_join_match",
    "preferred_table_join_hops", "preferred_table_join_path", "preferred_field_match",
    "preferred_semantic_type_match", "context_preference_boost", "context_value_count",
    "context_value_table_matches", "context_value_table_join_matches", "context_value_table_join_paths",
    "context_value_field_matches", "context_value_semantic_type_matches", "context_value_exact_value_matches",
    "context_value_boost", "query_context_table_match", "query_context_field_match", "query_context_role_match",
    "query_context_semantic_type_match", "query_context_boost", "query_context_cues", "alias_evidence_boost",
    "ambiguous", "ambiguity_kind", "ambiguity_kinds", "ambiguity_group_size", "ambiguity_rank",
    "ambiguity_margin", "match_kind", "raw_score", "confidence", "matched_alias_evidence",
    "matched_alias_source_field", "matched_alias_count", "matched_alias_valid_from_year",
    "matched_alias_valid_to_year",
]
OPTIONAL_KEYS = ["matched_alias", "prior_boost", "features", "explanation"]
RESPONSE_KEYS = ["ambiguity", "query", "candidates", "candidate_count", "ambiguous"]
AMBIGUITY_KEYS = ["kind", "kinds", "top_value", "top_path", "runner_up_value", "runner_up_path",
                  "ranking_score_gap", "candidates_within_margin", "ranking_score_margin"]
METRICS = ["exact", "levenshtein", "jaro_winkler", "token_overlap", "trigram", "phonetic", "soundex",
           "initialism", "damerau_levenshtein", "lcs_ratio", "ngram_cosine", "prefix_suffix"]
METHODS = ["resolve", "resolve_response", "resolve_many", "resolve_many_response"]


@pytest.fixture(scope="module")
def cities_db(tmp_path_factory):
    """Paris is a city of stores and of offices (offices reference stores) and begins two artists'
    names; a store has caller-given aliases."""
    path = tmp_path_factory.mktemp("resolve") / "cities.db"
    make_sqlite(path, """
        CREATE TABLE stores (id INTEGER PRIMARY KEY, city TEXT, name TEXT);
        CREATE TABLE offices (id INTEGER PRIMARY KEY, city TEXT, store_id INTEGER REFERENCES stores(id));
        CREATE TABLE artists (id INTEGER PRIMARY KEY, name TEXT);
    """, [
        ("INSERT INTO stores VALUES (?, ?, ?)",
         [(1, "Paris", "Left Bank Books"), (2, "Lyon", "Rhone Books"), (3, "Nice", "Azure Books")]),
        ("INSERT INTO offices VALUES (?, ?, ?)", [(1, "Paris", 1), (2, "Lille", 2), (3, "Nantes", 3)]),
        ("INSERT INTO artists VALUES (?, ?)",
         [(1, "Paris Hilton"), (2, "Pablo Picasso"), (3, "Claude Monet"), (4, "Parris Goebel")])])
    return path


@pytest.fixture(scope="module")
def catalog(cities_db):
    aliases = [{"table": "stores", "column": "name", "canonical": "Left Bank Books",
                "aliases": ["LBB", "Rive Gauche"], "valid_from_year": 1990}]
    return index_sqlite(cities_db, aliases=aliases)


def test_text_signatures():
    tail = ("table=None, field=None, top_n=5, include_explanations=False, min_raw_score=None, "
            "context_year=None, context_start_year=None, context_end_year=None, priors=None, "
            "raw_score_margin=0.5, max_raw_score_boost=0.75, preferred_table=None, preferred_field=None, "
            "preferred_semantic_type=None, context_values=None, semantic_type=None)")
    for method in METHODS:
        text = "texts" if "many" in method else "text"
        assert getattr(DatasetCatalog, method).__text_signature__ == f"($self, {text}, {tail}"


@pytest.mark.parametrize("method", METHODS)
def test_every_member_answers_alike(catalog, method):
    expected = catalog.resolve("Lile")
    assert [c["value"] for c in expected] == ["Lille"]
    assert call(catalog, method, "Lile") == [expected]
    # Every parameter by position: text, table, field, top_n, include_explanations, min_raw_score ...
    positional = ["Lile", "offices", "city", 1, False, 0.0, None, None, None, None, 0.5, 0.75, None, None, None,
                  None, "location"]
    [candidates] = call(catalog, method, *positional)
    assert [c["path"] for c in candidates] == ["offices.city"]


def test_many_members_answer_each_text_in_order(catalog):
    texts = ("Paris", "Lile", "zzzzqq")
    assert catalog.resolve_many(texts) == [catalog.resolve(t) for t in texts]
    responses = catalog.resolve_many_response(["  PARIS ", "Lile"], top_n=1)
    assert [r["query"] for r in responses] == ["  PARIS ", "Lile"]  # as passed, not folded
    assert [r["candidate_count"] for r in responses] == [1, 1]
    assert catalog.resolve_many([]) == [] and catalog.resolve_many_response(()) == []


@pytest.mark.parametrize("name", ["top_n", "include_explanations", "raw_score_margin", "max_raw_score_boost"])
@pytest.mark.parametrize("method", METHODS)
def test_none_is_refused_where_the_default_is_not_none(catalog, method, name):
    with pytest.raises(TypeError, match=f"^argument '{name}': "):
        call(catalog, method, "Paris", **{name: None})


@pytest.mark.parametrize(
    ("kwargs", "error", "message"),
    [
        ({"include_explanations": 1}, TypeError, "^argument 'include_explanations': "),
        # A negative count fails its conversion, however large, and before any other check.
        ({"top_n": -1}, OverflowError, "^(?!.*top_n)"),
        ({"top_n": -2 ** 70, "table": "nope"}, OverflowError, "^(?!.*top_n)"),
        ({"top_n": 2 ** 64}, OverflowError, "^(?!.*top_n)"),
        ({"top_n": "5"}, TypeError, "^argument 'top_n': "),
        ({"context_year": 2 ** 31}, OverflowError, "^(?!.*context_year)"),
        ({"context_end_year": -2 ** 31 - 1}, OverflowError, None),
        ({"min_raw_score": "0.5"}, TypeError, "^argument 'min_raw_score': "),
        ({"min_raw_score": 10 ** 400}, OverflowError, None),
        ({"table": 5}, TypeError, "^argument 'table': "),
        ({"preferred_field": b"x"}, TypeError, "^argument 'preferred_field': "),
        ({"text": "\ud800"}, UnicodeEncodeError, None),
        ({"top_n": 0}, ValueError, "^top_n must be greater than 0$"),
        # All conversions come before any check: the late semantic_type's type is reported first.
        ({"min_raw_score": -1.0, "semantic_type": 5}, TypeError, "^argument 'semantic_type': "),
        ({"min_raw_score": -1.0, "priors": 5, "table": "nope"}, ValueError,
         "^min_raw_score must be a finite non-negative number$"),
        ({"priors": 5, "table": "nope"}, ValueError, "^priors must be an iterable"),
        ({"table": "nope", "semantic_type": "bogus"}, ValueError, "^table 'nope' is not present in the catalog$"),
        # The driver's own top_n check comes after every argument check.
        ({"table": "nope", "top_n": 0}, ValueError, "^table 'nope' is not present in the catalog$"),
        ({"field": "nope"}, ValueError, "^field 'nope' is not present in the catalog$"),
        ({"table": "stores", "field": "region"}, ValueError, "^field 'stores.region' is not present in the catalog$"),
        ({"table": "STORES", "field": "Id"}, ValueError, "^field 'stores.id' is not resolver-worthy: "),
        ({"semantic_type": "bogus", "preferred_table": "nope"}, ValueError,
         "^unknown preferred_semantic_type 'bogus'$"),
        ({"preferred_table": "nope", "context_values": 5}, ValueError,
         "^table 'nope' is not present in the catalog$"),
        ({"preferred_semantic_type": "EntityName"}, ValueError, "^unknown preferred_semantic_type 'EntityName'$"),
        ({"context_values": 5}, ValueError,
         "^context_values must be an iterable of candidate dicts, context dicts, or tuples$"),
        ({"raw_score_margin": -1.0, "max_raw_score_boost": -1.0, "priors": [("Paris", 0.9)]}, ValueError,
         "^raw_score_margin must be a finite non-negative number$"),
        ({"max_raw_score_boost": math.inf, "priors": [("Paris", 0.9)]}, ValueError,
         "^max_raw_score_boost must be a finite non-negative number$"),
    ],
)
def test_argument_errors_in_their_order(catalog, kwargs, error, message):
    kwargs = {"text": "Paris", **kwargs}
    with pytest.raises(error, match=message):
        catalog.resolve(**kwargs)


@pytest.mark.parametrize("value", [math.nan, math.inf, -math.inf, -1e-300])
def test_min_raw_score_must_be_finite_and_not_negative(catalog, value):
    with pytest.raises(ValueError, match="^min_raw_score must be a finite non-negative number$"):
        catalog.resolve("Paris", min_raw_score=value)


def test_accepted_edge_values(catalog):
    plain = catalog.resolve("Paris")
    assert catalog.resolve("Paris", min_raw_score=-0.0) == catalog.resolve("Paris", min_raw_score=0.0)
    assert catalog.resolve("Paris", priors=[]) == plain
    # Margins are checked only where priors take part: offices.city holds none.
    assert catalog.resolve("Paris", table="offices", raw_score_margin=-1.0, max_raw_score_boost=math.nan) == (
        catalog.resolve("Paris", table="offices"))
    assert catalog.resolve("Paris", top_n=2 ** 64 - 1) == plain
    assert len(catalog.resolve("Paris", top_n=True)) == 1  # an int subclass counts as an int

    class Index:
        def __index__(self):
            return 2

    assert catalog.resolve("Paris", top_n=Index()) == plain[:2]
    assert catalog.resolve("Paris", context_year=2000, context_start_year=-2 ** 31,
                           context_end_year=2 ** 31 - 1) == plain


@pytest.mark.parametrize(
    ("context_values", "message"),
    [
        ([("nope", None, None)], r"^context_values\[0\] is invalid: ValueError: table 'nope' is not present"),
        ([("stores", "city", "Paris"), 42],
         r"^context_values\[1\] must be a dict, \(table, field, value\), or \(table, field, value, semantic_type\)$"),
        # Items are checked one at a time: the first item's error before the second's shape.
        ([("nope", None, None), 42], r"^context_values\[0\] is invalid: "),
        ([("stores", "city")], r"^context_values\[0\] must be a dict"),
        ([("stores", "city", 42)], r"^context_values\[0\] must be a dict"),
        ([["stores", "city", "Paris"]], r"^context_values\[0\] must be a dict"),
        ([{"value": "Paris"}], r"^context_values\[0\] must include at least one of table, field, or semantic_type$"),
        ([{"table": None, "table_name": "stores"}], r"^context_values\[0\] must include at least one of"),
        ([{"semantic_type": "bogus"}], r"^unknown preferred_semantic_type 'bogus'$"),
        ([("stores", None, None, "bogus")], r"^unknown preferred_semantic_type 'bogus'$"),
    ],
)
def test_context_value_errors(catalog, context_values, message):
    with pytest.raises(ValueError, match=message):
        catalog.resolve("Paris", context_values=context_values)


def test_errors_of_the_callers_own_objects_pass_through(catalog):
    class Boom:
        def __str__(self):
            raise RuntimeError("boom")

    with pytest.raises(ValueError, match=r"^context_values\[0\] table value is invalid: RuntimeError: boom$"):
        catalog.resolve("Paris", context_values=[{"table": Boom()}])

    def failing():
        yield ("stores", None, None)
        raise LookupError("no more")

    with pytest.raises(LookupError, match="^no more$"):
        catalog.resolve("Paris", context_values=failing())

    class Lookup(dict):
        def __getitem__(self, key):
            raise KeyError(key) if key != "field" else OSError("lookup failed")

    with pytest.raises(OSError, match="^lookup failed$"):
        catalog.resolve("Paris", context_values=[Lookup(table="stores")])


class Hooks:
    """Every conversion hook the binding may call raises an error that is not a TypeError."""

    def __index__(self):
        raise LookupError("index")

    def __float__(self):
        raise LookupError("float")

    def __len__(self):
        return 2

    def __getitem__(self, i):
        raise LookupError("item")


class ValueKey:
    """A dict key colliding with "value" whose comparison fails."""

    def __hash__(self):
        return hash("value")

    def __eq__(self, other):
        raise LookupError("eq")


@pytest.mark.parametrize(
    "kwargs",
    [{"top_n": Hooks()}, {"context_end_year": Hooks()}, {"min_raw_score": Hooks()}, {"max_raw_score_boost": Hooks()},
     {"texts": Hooks()}, {"priors": [{ValueKey(): "Paris", "score": 1.0}]}],
)
def test_conversion_errors_of_the_callers_objects_pass_unrenamed(catalog, kwargs):
    method = catalog.resolve_many if "texts" in kwargs else catalog.resolve
    with pytest.raises(LookupError) as caught:
        method(**({} if "texts" in kwargs else {"text": "Paris"}), **kwargs)
    assert "argument" not in str(caught.value) and caught.value.__cause__ is None


def test_context_values_are_read_as_dicts_and_tuples(catalog):
    def ranked(**kwargs):
        return [(c["path"], c["context_value_count"]) for c in catalog.resolve("Paris", top_n=2, **kwargs)]

    # A field named by a path, a 4-tuple with a type word, and a candidate dict handed back.
    assert ranked(context_values=[{"path": "stores.city", "value": "  "}]) == [("stores.city", 1), ("offices.city", 1)]
    assert ranked(context_values=[("stores", "city", None, "geo")]) == [("stores.city", 1), ("offices.city", 1)]
    offices = catalog.resolve("Paris", table="offices")[0]
    assert ranked(context_values=[offices])[0] == ("offices.city", 1)
    assert catalog.resolve("Paris", context_values=[])[0]["context_value_count"] == 0


def test_preferred_target_moves_its_field_up(catalog):
    for table in ("offices", "stores"):
        top = catalog.resolve("Paris", preferred_table=table)[0]
        assert top["path"] == f"{table}.city" and top["preferred_table_match"]
        assert top["context_preference_boost"] > 0
    top = catalog.resolve("Paris", preferred_semantic_type="location", preferred_field="city")[0]
    assert top["preferred_semantic_type_match"] and top["preferred_field_match"]


def test_type_filter_reads_the_type_word(catalog):
    assert {c["path"] for c in catalog.resolve("Paris", semantic_type="entity name")} == {"artists.name"}
    assert {c["path"] for c in catalog.resolve("Paris", semantic_type="LOC")} == {"offices.city", "stores.city"}


@pytest.mark.parametrize(
    ("texts", "error", "message"),
    [
        ("Paris", TypeError, "^argument 'texts': "),
        ({"Paris"}, TypeError, "^argument 'texts': "),
        ({"Paris": 1}, TypeError, "^argument 'texts': "),
        (iter(["Paris"]), TypeError, "^argument 'texts': "),
        # The bad item is reported before the bad top_n after it.
        (["Paris", 1], TypeError, "^argument 'texts': "),
    ],
)
def test_texts_must_be_a_sequence_of_str(catalog, texts, error, message):
    for method in (catalog.resolve_many, catalog.resolve_many_response):
        with pytest.raises(error, match=message):
            method(texts, top_n=None)


def test_candidate_dict_keys(catalog):
    canonical = catalog.resolve("Lile")[0]
    assert list(canonical) == CANDIDATE_KEYS
    assert canonical["match_kind"] == "canonical" and canonical["matched_alias_evidence"] == []
    assert [canonical[k] for k in CANDIDATE_KEYS[-4:]] == [None] * 4
    assert (canonical["value"], canonical["name"], canonical["path"], canonical["matched_text"]) == (
        "Lille", "Lille", "offices.city", "Lile")

    explained = catalog.resolve("Rive Gauche", include_explanations=True)
    for candidate in explained:
        extra = list(candidate)[len(CANDIDATE_KEYS):]
        assert list(candidate)[:len(CANDIDATE_KEYS)] == CANDIDATE_KEYS
        assert extra == [k for k in OPTIONAL_KEYS if k in extra] and "features" in extra
        assert list(candidate["features"]) == METRICS
        if "explanation" in candidate:
            explanation = candidate["explanation"]
            assert list(explanation) == ["metrics", "multi_bonus", "raw_score", "final_score"]
            assert all(list(m) == ["metric", "value", "weight", "contribution"] for m in explanation["metrics"])
    alias = explained[0]
    assert alias["match_kind"] == "alias" and alias["matched_alias"] == "rive gauche"
    assert "features" not in catalog.resolve("Lile")[0]


def test_candidate_field_figures(catalog):
    lille = catalog.resolve("Lile")[0]
    field = catalog.field("offices", "city")
    assert lille["field_reasons"] == field["reasons"]
    assert lille["semantic_type"] == field["semantic_type"] == "location"
    assert lille["field_readiness_status"] == "resolver_backed"
    assert lille["field_readiness_reasons"] == field["readiness_reasons"]
    assert lille["field_resolver_value_count"] == field["resolver_value_count"] == 3
    for key in ("sample_limit", "sampled_distinct_values", "total_distinct_values", "coverage_ratio",
                "missing_distinct_values"):
        assert lille[f"field_{key}"] == field["coverage"][key]
    for key in ("resolver_coverage_status", "resolver_coverage_ratio", "resolver_missing_distinct_values"):
        assert lille[f"field_{key}"] == field[key]
    assert lille["field_truncated"] == field["coverage"]["truncated"]
    assert lille["field_avg_chars"] == field["stats"]["avg_chars"]


def test_alias_evidence(catalog):
    rive = catalog.resolve("Rive Gauche")[0]
    assert rive["matched_alias_evidence"] == [{"alias": "Rive Gauche", "source_field": "metadata", "count": 1,
                                               "valid_from_year": 1990, "valid_to_year": None}]
    assert (rive["matched_alias_source_field"], rive["matched_alias_count"], rive["matched_alias_valid_from_year"],
            rive["matched_alias_valid_to_year"]) == ("metadata", 1, 1990, None)
    lbb = catalog.resolve("LBB")[0]
    assert lbb["value"] == "Left Bank Books"
    assert [e["source_field"] for e in lbb["matched_alias_evidence"]] == ["generated_initialism", "metadata"]
    # The first entry has no validity years.
    assert (lbb["matched_alias_valid_from_year"], lbb["matched_alias_valid_to_year"]) == (None, None)


def test_ambiguity_of_a_tie_and_of_the_candidates_outside_the_margin(catalog):
    response = catalog.resolve_response("Paris")
    candidates = response["candidates"]
    assert list(response) == RESPONSE_KEYS and response["ambiguous"]
    assert response["candidate_count"] == len(candidates) == 4
    first, second, third = candidates[:3]
    assert [c["ambiguous"] for c in candidates] == [True, True, False, False]
    assert [c["ambiguity_rank"] for c in candidates] == [1, 2, 0, 0]
    assert all(c["ambiguity_group_size"] == 2 and c["ambiguity_margin"] == 0.5 for c in candidates)
    assert first["ambiguity_kinds"] == second["ambiguity_kinds"] and "same_value" in first["ambiguity_kinds"]
    assert first["ambiguity_kind"] == first["ambiguity_kinds"][0]
    assert (third["ambiguity_kind"], third["ambiguity_kinds"]) == (None, [])
    assert first["ranking_score_gap"] == 0.0
    assert third["ranking_score_gap"] == pytest.approx(first["ranking_score"] - third["ranking_score"])

    ambiguity = response["ambiguity"]
    assert list(ambiguity) == AMBIGUITY_KEYS
    assert ambiguity == {
        "kind": first["ambiguity_kinds"][0], "kinds": first["ambiguity_kinds"], "top_value": "Paris",
        "top_path": first["path"], "runner_up_value": "Paris", "runner_up_path": second["path"],
        "ranking_score_gap": first["ranking_score"] - second["ranking_score"], "candidates_within_margin": 2,
        "ranking_score_margin": 0.5,
    }
    assert {first["path"], second["path"]} == {"offices.city", "stores.city"}
    assert catalog.resolve("Paris") == candidates


def test_single_and_empty_answers(catalog):
    (only,) = catalog.resolve("paris hilton")
    assert (only["ambiguous"], only["ambiguity_kind"], only["ambiguity_kinds"], only["ambiguity_group_size"],
            only["ambiguity_rank"], only["ambiguity_margin"], only["ranking_score_gap"]) == (
        False, None, [], 1, 0, 0.5, 0.0)
    assert catalog.resolve("zzzzqq") == []
    assert catalog.resolve_response("zzzzqq") == {"ambiguity": None, "query": "zzzzqq", "candidates": [],
                                                  "candidate_count": 0, "ambiguous": False}


def test_snapshot_round_trip_gives_equal_answers(catalog, tmp_path):
    loaded = DatasetCatalog.from_bytes(catalog.to_bytes())
    catalog.save(tmp_path / "c.bin")
    from_file = DatasetCatalog.load(tmp_path / "c.bin")
    queries = ["Paris", "Lile", "LBB", "Rive Gauche", "Parris", "zzzzqq"]
    for other in (loaded, from_file):
        assert other.resolve_many_response(queries, include_explanations=True) == catalog.resolve_many_response(
            queries, include_explanations=True)
        assert other.resolve("Paris", context_values=[("stores", "city", "Paris")], preferred_table="offices") == (
            catalog.resolve("Paris", context_values=[("stores", "city", "Paris")], preferred_table="offices"))
        skip = ("database_path", "estimated_memory_bytes")
        assert {k: v for k, v in other.to_dict(True).items() if k not in skip} == {
            k: v for k, v in catalog.to_dict(True).items() if k not in skip}
        assert other.database_path is None
    assert catalog.summary()["database_path"] == catalog.database_path


def test_python_code_run_during_a_call_cannot_pull_texts_away(catalog):
    texts = ["Paris", "Lile"]
    expected = catalog.resolve_many(texts)

    def priors():
        # Runs after the texts were read: empty the caller's list and use the catalog meanwhile.
        texts.clear()
        gc.collect()
        assert catalog.summary()["table_count"] == 3
        yield ("Paris", 0.5)

    assert [[c["value"] for c in r] for r in catalog.resolve_many(texts, priors=priors())] == [
        [c["value"] for c in r] for r in expected]

    class Reentrant:
        def __index__(self):
            catalog.resolve("Paris")
            return 1

    assert len(catalog.resolve("Paris", top_n=Reentrant())) == 1

    def context():
        for item in [{"table": "stores"}, {"table": "offices"}]:
            gc.collect()
            yield dict(item)

    assert catalog.resolve("Paris", context_values=context())[0]["context_value_count"] == 2
