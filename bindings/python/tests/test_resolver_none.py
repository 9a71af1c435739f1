"""None is 'absent' exactly for the parameters whose default is None; everywhere else it is refused."""
import pytest

from korrimel import EntityResolver

SETTINGS_ACCEPTING_NONE = ["max_edit_distance", "min_trigram_similarity", "max_candidates", "min_raw_score",
                           "min_fuzzy_token_similarity"]
FLAGS = ["abstention_enabled", "require_meaningful_token_evidence", "reject_numeric_mismatch"]
CONTEXT = ["context_year", "context_start_year", "context_end_year"]

# method -> (required arguments, parameters that take None, parameters that refuse it)
METHODS = {
    "resolve": ({"query": "Paris"}, [], ["query", "top_n"]),
    "resolve_many": ({"queries": ["Paris"]}, [], ["queries", "top_n"]),
    "resolve_response": ({"query": "Paris"}, ["min_raw_score"], ["query", "top_n", "include_explanations"]),
    "resolve_many_response": (
        {"queries": ["Paris"]}, ["min_raw_score", "priors"] + CONTEXT,
        ["queries", "top_n", "include_explanations", "raw_score_margin", "max_raw_score_boost"]),
    "resolve_with_priors": (
        {"query": "Paris", "priors": []}, ["min_raw_score"] + CONTEXT,
        ["query", "top_n", "include_explanations", "raw_score_margin", "max_raw_score_boost"]),
    "resolve_anchor_token": ({"query": "Paris"}, [], ["query", "top_n"]),
    "resolve_anchor_token_response": (
        {"query": "Paris"}, ["priors"] + CONTEXT, ["query", "top_n", "raw_score_margin", "max_raw_score_boost"]),
}


@pytest.fixture(scope="module")
def resolver():
    return EntityResolver(["Paris", "Lyon"])


@pytest.mark.parametrize("method", METHODS)
def test_resolve_family(resolver, method):
    required, accepting, refusing = METHODS[method]
    call = getattr(resolver, method)
    for name in accepting:
        call(**{**required, name: None})
    for name in refusing:
        with pytest.raises(TypeError) as info:
            call(**{**required, name: None})
        assert str(info.value).startswith(f"argument '{name}': ")
    if method == "resolve_with_priors":
        with pytest.raises(ValueError) as info:
            call(**{**required, "priors": None})
        assert str(info.value).startswith("priors must be an iterable of dicts or tuples")


@pytest.fixture
def csv_path(tmp_path):
    path = tmp_path / "v.csv"
    path.write_text("v,a,p\nParis,Paname,0.5\n")
    return path


def builders(csv_path):
    return {
        "constructor": (lambda **kw: EntityResolver(**{"values": ["Paris"], **kw}),
                        ["aliases"], ["values"]),
        "from_records": (lambda **kw: EntityResolver.from_records(**{"records": ["Paris"], **kw}),
                         ["aliases_key", "alias_separator", "prior_key", "frequency_key"], ["value_key"]),
        "from_csv": (lambda **kw: EntityResolver.from_csv(**{"path": csv_path, "value_column": "v", **kw}),
                     ["aliases_column", "prior_column", "frequency_column"],
                     ["path", "value_column", "alias_separator", "delimiter", "has_headers"]),
    }


@pytest.mark.parametrize("builder", ["constructor", "from_records", "from_csv"])
def test_builders(csv_path, builder):
    build, accepting, refusing = builders(csv_path)[builder]
    for name in accepting + SETTINGS_ACCEPTING_NONE:
        assert build(**{name: None}).len() == 1
    for name in refusing + FLAGS:
        with pytest.raises(TypeError) as info:
            build(**{name: None})
        assert str(info.value).startswith(f"argument '{name}': ")


def test_records_none_is_not_iterable():
    with pytest.raises(ValueError) as info:
        EntityResolver.from_records(None)
    assert str(info.value) == "records must be an iterable of dict-like objects or canonical value strings"


def test_snapshot_methods(resolver):
    for call, name in [
        (lambda: EntityResolver.from_bytes(None), "data"),
        (lambda: EntityResolver.load(None), "path"),
        (lambda: EntityResolver.from_file(None), "path"),
        (lambda: resolver.save(None), "path"),
        (lambda: resolver.to_file(None), "path"),
    ]:
        with pytest.raises(TypeError) as info:
            call()
        assert str(info.value).startswith(f"argument '{name}': ")
