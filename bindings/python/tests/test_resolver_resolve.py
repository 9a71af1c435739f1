import pytest

from korrimel import EntityResolver

CANDIDATE_KEYS = ["name", "raw_score", "confidence"]
RESPONSE_KEYS = ["query", "candidates", "all_candidates", "ambiguous", "ambiguity"]
FEATURE_KEYS = [
    "exact", "levenshtein", "jaro_winkler", "token_overlap", "trigram", "phonetic", "soundex",
    "initialism", "damerau_levenshtein", "lcs_ratio", "ngram_cosine", "prefix_suffix",
]


@pytest.fixture(scope="module")
def resolver():
    return EntityResolver(
        ["Paris", "Lyon", "Marseille", "New York City", "International Business Machines"],
        {"New York City": ["NYC", "Big Apple"]},
    )


def test_candidate_dict_shapes(resolver):
    [paris] = resolver.resolve("Pariss")
    assert list(paris) == CANDIDATE_KEYS
    assert paris["name"] == "Paris"
    [nyc] = resolver.resolve("NYC")
    assert list(nyc) == CANDIDATE_KEYS + ["matched_alias"]
    assert resolver.resolve("zzzz") == []
    assert resolver.resolve("Paris", top_n=0) == []


def test_response_dict_shapes(resolver):
    response = resolver.resolve_response("Pariss", include_explanations=True)
    assert list(response) == RESPONSE_KEYS
    candidate = response["candidates"][0]
    assert list(candidate) == CANDIDATE_KEYS + ["features", "explanation"]
    assert list(candidate["features"]) == FEATURE_KEYS
    explanation = candidate["explanation"]
    assert list(explanation) == ["metrics", "multi_bonus", "raw_score", "final_score"]
    assert [m["metric"] for m in explanation["metrics"]] == FEATURE_KEYS
    assert list(explanation["metrics"][0]) == ["metric", "value", "weight", "contribution"]
    assert all(isinstance(name, str) for name in response["all_candidates"])
    plain = resolver.resolve_response("Pariss")
    assert list(plain["candidates"][0]) == CANDIDATE_KEYS
    assert resolver.resolve_response("Paris", top_n=0)["candidates"] == []
    assert resolver.resolve_response("Paris", min_raw_score=-1.0)["candidates"]


def test_empty_resolver_response():
    response = EntityResolver([]).resolve_response("anything")
    assert response == {"query": "anything", "candidates": [], "all_candidates": [],
                        "ambiguous": False, "ambiguity": None}


def test_many_forms_keep_query_order(resolver):
    assert resolver.resolve_many([]) == []
    assert resolver.resolve_many_response([]) == []
    first, second = resolver.resolve_many(["Lyon", "Paris"])
    assert first[0]["name"] == "Lyon" and second[0]["name"] == "Paris"
    responses = resolver.resolve_many_response(("Lyon", "Paris"), include_explanations=True)
    assert [r["query"] for r in responses] == ["Lyon", "Paris"]
    assert "features" in responses[0]["candidates"][0]


def test_anchor_token_forms_never_carry_features():
    resolver = EntityResolver(["AB-1234 Widget", "CD-9876 Gadget"])
    response = resolver.resolve_anchor_token_response("AB-1234")
    assert list(response) == RESPONSE_KEYS
    for candidate in response["candidates"]:
        assert "features" not in candidate
    assert isinstance(resolver.resolve_anchor_token("AB-1234"), list)


def test_priors_forms_and_errors(resolver):
    plain = resolver.resolve_response("Paris")
    assert resolver.resolve_with_priors("Paris", []) == plain
    boosted = resolver.resolve_with_priors(
        "Paris", [("Paris", 1.0), {"value": "Lyon", "score": 1}, ("Lyon", 0.5, 1990, 2000)],
        context_year=1995,
    )
    assert boosted["query"] == "Paris"
    cases = [
        (None, ValueError, "priors must be an iterable of dicts or tuples: {'value': str, 'score': float}"),
        (5, ValueError, "priors must be an iterable of dicts or tuples: {'value': str, 'score': float}"),
        ("ab", ValueError,
         "each prior must be a dict, (value, score), or (value, score, valid_from_year, valid_to_year)"),
        ([("Paris", 1.0, 2)], ValueError,
         "each prior must be a dict, (value, score), or (value, score, valid_from_year, valid_to_year)"),
        ([(None, 1.0)], ValueError,
         "each prior must be a dict, (value, score), or (value, score, valid_from_year, valid_to_year)"),
        ([("Paris", 1.0, 2000.0, None)], ValueError,
         "each prior must be a dict, (value, score), or (value, score, valid_from_year, valid_to_year)"),
        ([["Paris", 1.0]], ValueError,
         "each prior must be a dict, (value, score), or (value, score, valid_from_year, valid_to_year)"),
        ([{"score": 1.0}], ValueError, "prior dict is missing 'value'"),
        ([{}], ValueError, "prior dict is missing 'value'"),
        ([{"value": "Paris"}], ValueError, "prior dict is missing 'score'"),
        ([{"value": "Paris", "score": "high"}], TypeError, None),
        ([{"value": "Paris", "score": 1, "valid_from_year": 3000000000}], OverflowError,
         "out of range integral type conversion attempted"),
    ]
    for priors, exc, message in cases:
        with pytest.raises(exc) as info:
            resolver.resolve_with_priors("Paris", priors)
        if message is not None:
            assert str(info.value) == message, priors


def test_prior_settings_are_checked_only_with_priors():
    resolver = EntityResolver(["Paris", "Lyon"])
    resolver.resolve_many_response(["Paris"], priors=[], raw_score_margin=-1)
    with pytest.raises(ValueError) as info:
        resolver.resolve_with_priors("Paris", [("Paris", 1.0)], raw_score_margin=-1)
    assert str(info.value) == "raw_score_margin must be a finite non-negative number"
    with pytest.raises(ValueError) as info:
        resolver.resolve_anchor_token_response(
            "x", priors=[("Paris", 1.0)], max_raw_score_boost=float("nan"))
    assert str(info.value) == "max_raw_score_boost must be a finite non-negative number"
    stored = EntityResolver.from_records(
        [{"value": "Paris", "p": 0.5}, {"value": "Lyon", "p": 0.1}], prior_key="p")
    with pytest.raises(ValueError) as info:
        stored.resolve_many_response(["Paris"], raw_score_margin=-1)
    assert str(info.value) == "raw_score_margin must be a finite non-negative number"


@pytest.mark.parametrize(
    "call,exc,message",
    [
        (lambda r: r.resolve(), TypeError,
         "EntityResolver.resolve() missing 1 required positional argument: 'query'"),
        (lambda r: r.resolve_with_priors(), TypeError,
         "EntityResolver.resolve_with_priors() missing 2 required positional arguments: 'query' and 'priors'"),
        (lambda r: r.resolve(5), TypeError, "argument 'query': "),
        (lambda r: r.resolve("x", 2.5), TypeError, "argument 'top_n': "),
        (lambda r: r.resolve("x", -1), OverflowError, None),
        (lambda r: r.resolve_many("abc"), TypeError, "argument 'queries': "),
        (lambda r: r.resolve_response("x", include_explanations=1), TypeError,
         "argument 'include_explanations': "),
        (lambda r: r.resolve_with_priors("x", [], raw_score_margin=None), TypeError,
         "argument 'raw_score_margin': "),
        (lambda r: r.resolve_with_priors("x", [], context_year=2**31), OverflowError,
         "out of range integral type conversion attempted"),
        (lambda r: r.resolve("x", 1, 2), TypeError,
         "EntityResolver.resolve() takes from 1 to 2 positional arguments but 3 were given"),
        (lambda r: r.to_bytes(1) if hasattr(r, "to_bytes") else r.len(1), TypeError, None),
    ],
)
def test_argument_errors(resolver, call, exc, message):
    with pytest.raises(exc) as info:
        call(resolver)
    if message is not None:
        assert str(info.value).startswith(message)


def test_resolve_many_applies_no_stored_priors():
    resolver = EntityResolver.from_records(
        [{"value": "Jon Smith", "p": 0.0}, {"value": "John Smith", "p": 1.0}], prior_key="p")
    with_priors = resolver.resolve("Jhn Smith")
    without = resolver.resolve_many(["Jhn Smith"])[0]
    assert [c["name"] for c in with_priors] and [c["name"] for c in without]
    assert any("prior_boost" in c for c in with_priors)
    assert not any("prior_boost" in c for c in without)


def test_signatures():
    assert EntityResolver.resolve.__text_signature__ == "($self, query, top_n=5)"
    assert EntityResolver.resolve_with_priors.__text_signature__ == (
        "($self, query, priors, top_n=5, context_year=None, context_start_year=None, "
        "context_end_year=None, raw_score_margin=0.5, max_raw_score_boost=0.75, "
        "include_explanations=False, min_raw_score=None)"
    )
