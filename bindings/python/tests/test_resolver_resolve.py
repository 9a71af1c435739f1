import collections
import gc
import sys
import tracemalloc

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
        # A negative count fails its conversion with the interpreter's text, however large.
        (lambda r: r.resolve("x", -1), OverflowError, "can't convert negative int to unsigned"),
        (lambda r: r.resolve_many(["x"], -2**70), OverflowError, "can't convert negative int to unsigned"),
        (lambda r: r.resolve_anchor_token_response("x", top_n=-1), OverflowError, "can't convert negative int to unsigned"),
        (lambda r: r.resolve("x", 2**64), OverflowError, None),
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


def names_and_boosts(candidates):
    return [(c["name"], c.get("prior_boost")) for c in candidates]


@pytest.fixture(scope="module")
def smiths():
    return EntityResolver(["John Smith", "Jon Smith"])


def test_alias_comes_before_prior_boost():
    resolver = EntityResolver.from_records(
        [{"value": "Jon Smith", "aliases": ["Jonny Smith"], "p": 1.0}, {"value": "John Smith"}],
        prior_key="p")
    top = resolver.resolve_response("Jony Smith", include_explanations=True)["candidates"][0]
    assert list(top) == CANDIDATE_KEYS + ["matched_alias", "prior_boost", "features", "explanation"]
    assert list(resolver.resolve("Jony Smith")[0]) == CANDIDATE_KEYS + ["matched_alias", "prior_boost"]


@pytest.mark.parametrize(
    "years,applies",
    [
        ({}, False),  # a prior with years needs a context year or window
        ({"context_year": 2015}, True),
        ({"context_year": 2016}, False),
        ({"context_start_year": 2020, "context_end_year": 2010}, True),  # taken smaller to larger
        ({"context_start_year": 2010}, False),  # a lone bound is dropped
        ({"context_end_year": 2020}, False),
        ({"context_start_year": 2000, "context_end_year": 2001, "context_year": 2015}, False),
    ],
)
def test_context_years_decide_which_priors_apply(smiths, years, applies):
    response = smiths.resolve_with_priors("Jhn Smith", [("Jon Smith", 1.0, 2015, 2015)], **years)
    boosted = [name for name, boost in names_and_boosts(response["candidates"]) if boost is not None]
    assert boosted == (["Jon Smith"] if applies else [])
    many = smiths.resolve_many_response(["Jhn Smith"], priors=[("Jon Smith", 1.0, 2015, 2015)], **years)
    assert many == [response]


def test_call_priors_follow_stored_priors():
    stored = EntityResolver.from_records([{"value": "Jon Smith", "p": 0.1}, {"value": "John Smith"}], prior_key="p")
    assert names_and_boosts(stored.resolve("Jhn Smith"))[1] == ("Jon Smith", pytest.approx(0.075))
    assert names_and_boosts(stored.resolve_response("Jhn Smith")["candidates"]) == names_and_boosts(
        stored.resolve("Jhn Smith"))
    merged = stored.resolve_with_priors("Jhn Smith", [{"value": "Jon Smith", "score": 1.0}])
    assert names_and_boosts(merged["candidates"]) == [("Jon Smith", 0.75), ("John Smith", None)]
    # The stored context's own settings are not used: the call's are.
    halved = stored.resolve_with_priors("Jhn Smith", [("Jon Smith", 1.0)], max_raw_score_boost=0.375)
    assert names_and_boosts(halved["candidates"])[0] == ("Jon Smith", 0.375)
    assert names_and_boosts(stored.resolve_many(["Jhn Smith"])[0]) == [("John Smith", None), ("Jon Smith", None)]


def test_accepted_prior_forms(smiths):
    Prior = collections.namedtuple("Prior", "value score")

    class PriorDict(dict):
        pass

    expected = [("Jon Smith", 0.75), ("John Smith", None)]
    for prior in [
        ("Jon Smith", 1),
        ("Jon Smith", True),
        Prior("Jon Smith", 1.0),
        ("Jon Smith", 1.0, None, None),
        PriorDict(value="Jon Smith", score=1, valid_from_year=None, note="ignored"),
    ]:
        response = smiths.resolve_with_priors("Jhn Smith", iter([prior]))
        assert names_and_boosts(response["candidates"]) == expected, prior

    def failing():
        yield ("Jon Smith", 1.0)
        raise LookupError("priors ran out")

    with pytest.raises(LookupError):
        smiths.resolve_with_priors("Jhn Smith", failing())
    with pytest.raises(TypeError):
        smiths.resolve_with_priors("Jhn Smith", [{"value": None, "score": 1.0}])
    with pytest.raises(TypeError):
        smiths.resolve_with_priors("Jhn Smith", [{"value": "x", "score": 1.0, "valid_to_year": 2000.5}])


@pytest.mark.parametrize(
    "call,message",
    [
        # The two settings by position: margin, then boost.
        (lambda r: r.resolve_with_priors("x", [("a", 1)], 5, None, None, None, 0.5, float("inf")),
         "max_raw_score_boost must be a finite non-negative number"),
        (lambda r: r.resolve_with_priors("x", [("a", 1)], 5, None, None, None, -1.0, float("nan")),
         "raw_score_margin must be a finite non-negative number"),
        (lambda r: r.resolve_many_response(["x"], 5, False, None, [("a", 1)], None, None, None, float("nan")),
         "raw_score_margin must be a finite non-negative number"),
        (lambda r: r.resolve_anchor_token_response("x", 5, [("a", 1)], None, None, None, 0.5, -0.5),
         "max_raw_score_boost must be a finite non-negative number"),
    ],
)
def test_prior_settings_by_position(smiths, call, message):
    with pytest.raises(ValueError) as info:
        call(smiths)
    assert str(info.value) == message


def test_zero_settings_and_largest_top_n_are_accepted(smiths):
    for boost in (0.0, -0.0):
        smiths.resolve_with_priors("Jhn Smith", [("Jon Smith", 1.0)], raw_score_margin=-0.0, max_raw_score_boost=boost)
    assert smiths.resolve("John Smith", 2**64 - 1) == smiths.resolve("John Smith", 100)
    assert smiths.resolve_many_response(["John Smith"], top_n=2**64 - 1)[0]["candidates"]
    with pytest.raises(OverflowError):
        smiths.resolve("John Smith", 2**64)


@pytest.mark.parametrize(
    "call,prefix",
    [
        (lambda r: r.resolve_many(["x"], None), "argument 'top_n': "),
        (lambda r: r.resolve_many(["x", None]), "argument 'queries': "),
        (lambda r: r.resolve_response("x", 5, False, "0.5"), "argument 'min_raw_score': "),
        (lambda r: r.resolve_many_response(["x"], include_explanations=None), "argument 'include_explanations': "),
        (lambda r: r.resolve_many_response(["x"], context_start_year=1.5), "argument 'context_start_year': "),
        (lambda r: r.resolve_many_response(["x"], max_raw_score_boost=None), "argument 'max_raw_score_boost': "),
        (lambda r: r.resolve_with_priors(None, []), "argument 'query': "),
        (lambda r: r.resolve_with_priors("x", [], min_raw_score=[]), "argument 'min_raw_score': "),
        (lambda r: r.resolve_anchor_token(b"x"), "argument 'query': "),
        (lambda r: r.resolve_anchor_token_response("x", context_end_year="2000"), "argument 'context_end_year': "),
        # Conversion errors come before the priors are looked at.
        (lambda r: r.resolve_with_priors("x", 5, top_n=-0.5), "argument 'top_n': "),
    ],
)
def test_conversion_errors_name_the_parameter(smiths, call, prefix):
    with pytest.raises(TypeError) as info:
        call(smiths)
    assert str(info.value).startswith(prefix)
    assert isinstance(info.value.__cause__, TypeError)


@pytest.mark.parametrize(
    "call,message",
    [
        (lambda r: r.resolve_many_response(["x"], 5, False, None, None, None, None, None, 0.5, 0.75, 1),
         "EntityResolver.resolve_many_response() takes from 1 to 10 positional arguments but 11 were given"),
        (lambda r: r.resolve_anchor_token_response(top_n=1),
         "EntityResolver.resolve_anchor_token_response() missing 1 required positional argument: 'query'"),
        (lambda r: r.resolve_response("x", query="y"),
         "EntityResolver.resolve_response() got multiple values for argument 'query'"),
        (lambda r: r.resolve_many(["x"], topn=1),
         "EntityResolver.resolve_many() got an unexpected keyword argument 'topn'"),
        (lambda r: r.save(),
         "EntityResolver.save() missing 1 required positional argument: 'path'"),
    ],
)
def test_extraction_errors_name_the_method(smiths, call, message):
    with pytest.raises(TypeError) as info:
        call(smiths)
    assert str(info.value) == message


def test_calls_leave_reference_counts_unchanged(smiths):
    query = "".join(["Jhn", " Smith"])
    priors = [("Jon Smith", 1.0)]
    calls = [
        lambda: smiths.resolve(query),
        lambda: smiths.resolve_many([query, query]),
        lambda: smiths.resolve_response(query, include_explanations=True),
        lambda: smiths.resolve_with_priors(query, priors, context_year=2000),
        lambda: smiths.resolve_many_response([query], priors=priors, include_explanations=True),
        lambda: smiths.resolve_anchor_token_response(query, priors=priors),
        lambda: smiths.resolve_with_priors(query, priors, raw_score_margin=-1.0),
        lambda: smiths.resolve_with_priors(query, [priors[0], 5]),
        lambda: smiths.resolve(query, -1),
        lambda: smiths.resolve_many([query, 5]),
        lambda: smiths.config(),
    ]
    watched = [smiths, query, priors, priors[0]]
    gc.collect()  # cycles left by earlier tests must not be counted, nor freed during the loop
    before = [sys.getrefcount(o) for o in watched]
    for _ in range(50):
        for call in calls:
            try:
                call()
            except (TypeError, ValueError, OverflowError):
                pass
    assert [sys.getrefcount(o) for o in watched] == before


def test_results_own_no_memory_after_release(smiths):
    def run():
        smiths.resolve_many_response(["Jhn Smith", "John Smith", "zz"], include_explanations=True,
                                     priors=[("Jon Smith", 1.0)])
        smiths.resolve_with_priors("Jhn Smith", [("Jon Smith", 0.5)], include_explanations=True)

    run()
    gc.collect()
    tracemalloc.start()
    try:
        run()
        start, _ = tracemalloc.get_traced_memory()
        for _ in range(300):
            run()
        gc.collect()
        end, _ = tracemalloc.get_traced_memory()
    finally:
        tracemalloc.stop()
    assert end - start < 20_000


class EmptiesQueries:
    """An argument whose conversion first empties the query list and reuses the freed memory."""

    def __init__(self, queries, number):
        self.queries, self.number = queries, number

    def _empty(self):
        size = len(self.queries[0]) if self.queries else 0
        self.queries.clear()
        self.filler = ["#" * size for _ in range(16)]

    def __index__(self):
        self._empty()
        return int(self.number)

    def __float__(self):
        self._empty()
        return float(self.number)


@pytest.mark.parametrize("method, keyword, number", [
    ("resolve_many", "top_n", 5),
    ("resolve_many_response", "top_n", 5),
    ("resolve_many_response", "min_raw_score", -1.0),
    ("resolve_many_response", "context_year", 2000),
    ("resolve_many_response", "context_start_year", 1990),
    ("resolve_many_response", "context_end_year", 2010),
    ("resolve_many_response", "raw_score_margin", 0.5),
    ("resolve_many_response", "max_raw_score_boost", 0.75),
    ("resolve_many_response", "priors", None),
])
def test_queries_freed_by_a_later_argument_are_still_answered(resolver, method, keyword, number):
    # Fresh strs whose only owner is the list, long enough to leave the small-object allocator.
    queries = ["".join(["Marseille "] * 2_000) for _ in range(3)]
    hook = EmptiesQueries(queries, number)
    if keyword == "priors":
        def priors():
            hook._empty()
            yield ("Marseille", 1.0)
        argument = priors()
    else:
        argument = hook
    answers = getattr(resolver, method)(queries, **{keyword: argument})
    assert queries == []
    if method == "resolve_many":
        assert [a[0]["name"] for a in answers] == ["Marseille"] * 3
    else:
        assert [a["query"][:10] for a in answers] == ["Marseille "] * 3
        assert [a["candidates"][0]["name"] for a in answers] == ["Marseille"] * 3
