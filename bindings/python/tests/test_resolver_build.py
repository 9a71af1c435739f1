import math

import pytest

from korrimel import EntityResolver


def test_class_surface():
    assert EntityResolver.__module__ == "korrimel"
    assert EntityResolver.__text_signature__ == (
        "(values, aliases=None, *, max_edit_distance=None, min_trigram_similarity=None, "
        "max_candidates=None, min_raw_score=None, abstention_enabled=True, "
        "require_meaningful_token_evidence=True, reject_numeric_mismatch=True, "
        "min_fuzzy_token_similarity=None)"
    )
    with pytest.raises(TypeError):
        type("Sub", (EntityResolver,), {})
    resolver = EntityResolver(["a"])
    assert not hasattr(resolver, "__dict__")
    with pytest.raises(TypeError):
        len(resolver)


@pytest.mark.parametrize(
    "values,expected_len",
    [([], 0), (["", "!!!", "Paris"], 1), (["Paris", "paris"], 2), (("a", "b"), 2)],
)
def test_len_counts_kept_entries(values, expected_len):
    resolver = EntityResolver(values)
    assert resolver.len() == expected_len
    assert resolver.is_empty() == (expected_len == 0)


def test_default_config():
    assert EntityResolver(["x"]).config() == {
        "query": {"max_edit_distance": 2, "min_trigram_similarity": 0.3, "max_candidates": 100},
        "min_raw_score": None,
        "abstention": {
            "enabled": True,
            "require_meaningful_token_evidence": True,
            "reject_numeric_mismatch": True,
            "min_fuzzy_token_similarity": 0.8,
        },
    }
    config = EntityResolver(
        ["x"], max_edit_distance=0, min_trigram_similarity=1.0, max_candidates=7,
        min_raw_score=-0.0, abstention_enabled=False, min_fuzzy_token_similarity=0.0,
    ).config()
    assert config["query"] == {"max_edit_distance": 0, "min_trigram_similarity": 1.0, "max_candidates": 7}
    assert math.copysign(1.0, config["min_raw_score"]) == -1.0
    assert config["abstention"]["enabled"] is False
    assert list(config) == ["query", "min_raw_score", "abstention"]


@pytest.mark.parametrize(
    "kwargs,message",
    [
        ({"min_trigram_similarity": 1.5, "max_candidates": 0}, "min_trigram_similarity must be between 0.0 and 1.0"),
        ({"max_candidates": 0}, "max_candidates must be greater than 0"),
        ({"min_trigram_similarity": float("nan")}, "min_trigram_similarity must be between 0.0 and 1.0"),
        ({"min_raw_score": -0.1}, "min_raw_score must be a finite non-negative number"),
        ({"min_raw_score": float("inf")}, "min_raw_score must be a finite non-negative number"),
        ({"min_fuzzy_token_similarity": 2}, "min_fuzzy_token_similarity must be between 0.0 and 1.0"),
    ],
)
def test_setting_checks_in_order(kwargs, message):
    with pytest.raises(ValueError) as info:
        EntityResolver(["a"], **kwargs)
    assert str(info.value) == message


# The texts name the Python type wanted and the one given.
@pytest.mark.parametrize(
    "call,message",
    [
        (lambda: EntityResolver("abc"), "argument 'values': expected a sequence of str, got str"),
        (lambda: EntityResolver({"a"}), "argument 'values': expected a sequence of str, got set"),
        (lambda: EntityResolver(x for x in "ab"), "argument 'values': expected a sequence of str, got generator"),
        (lambda: EntityResolver(["a", 1]), "argument 'values': expected str, got int"),
        (lambda: EntityResolver(["a"], ["x"]), "argument 'aliases': expected dict, got list"),
        (lambda: EntityResolver(["a"], {"a": "x"}), "argument 'aliases': expected a sequence of str, got str"),
        (lambda: EntityResolver(["a"], {1: ["x"]}), "argument 'aliases': expected str, got int"),
        (lambda: EntityResolver(["a"], abstention_enabled=1), "argument 'abstention_enabled': expected bool, got int"),
        (lambda: EntityResolver(["a"], abstention_enabled=None),
         "argument 'abstention_enabled': expected bool, got NoneType"),
        (lambda: EntityResolver(["a"], max_candidates=2.5),
         "argument 'max_candidates': 'float' object cannot be interpreted as an integer"),
        (lambda: EntityResolver.from_bytes("x"), "argument 'data': expected bytes, got str"),
        (lambda: EntityResolver.from_csv(b"x.csv", "name"), "argument 'path': expected str or os.PathLike, got bytes"),
        (lambda: EntityResolver(["a"]).resolve_with_priors("a", [{"value": 1, "score": 0.5}]),
         "expected str, got int"),
    ],
)
def test_conversion_errors(call, message):
    with pytest.raises(TypeError) as info:
        call()
    assert str(info.value) == message


def test_sequence_length_is_not_trusted_for_memory():
    # range() claims 10**18 items; the first item's type is the error, not an allocation failure.
    with pytest.raises(TypeError) as info:
        EntityResolver(range(10**18))
    assert str(info.value).startswith("argument 'values': ")
    with pytest.raises(TypeError) as info:
        EntityResolver(["a"]).resolve_many(range(10**18))
    assert str(info.value).startswith("argument 'queries': ")


class ClearingSequence:
    """A sequence whose first item access empties the aliases dict that holds it."""

    def __init__(self, owner):
        self.owner = owner

    def __len__(self):
        return 1

    def __getitem__(self, i):
        if i != 0:
            raise IndexError
        self.owner.clear()
        return "alias"


def test_aliases_dict_emptied_during_conversion():
    aliases = {}
    key = "".join(["ke", "y"]) * 50  # not interned: the dict holds its only reference
    aliases[key] = ClearingSequence(aliases)
    del key
    resolver = EntityResolver(["key" * 50], aliases)
    assert resolver.resolve("alias")[0]["name"] == "key" * 50


def test_extraction_errors():
    with pytest.raises(TypeError) as info:
        EntityResolver([], None, 2)
    assert str(info.value) == (
        "EntityResolver.__new__() takes from 1 to 2 positional arguments but 3 were given"
    )
    with pytest.raises(TypeError) as info:
        EntityResolver()
    assert str(info.value) == "EntityResolver.__new__() missing 1 required positional argument: 'values'"
    with pytest.raises(TypeError) as info:
        EntityResolver([], colour=1)
    assert str(info.value) == "EntityResolver.__new__() got an unexpected keyword argument 'colour'"
    with pytest.raises(OverflowError, match="^out of range integral type conversion attempted$"):
        EntityResolver(["a"], max_edit_distance=-1)


class Record(dict):
    pass


def test_from_records_entries_aliases_and_errors():
    assert EntityResolver.from_records(["Paris", "Lyon"]).len() == 2
    assert EntityResolver.from_records("abc").len() == 3
    assert EntityResolver.from_records(
        [{"value": "Paris", "aliases": "Paname|City of Light"}], alias_separator="|"
    ).len() == 1
    cases = [
        ([{"name": "x"}], {}, "record 0 is missing value_key 'value'"),
        (["ok", 5], {}, "record 1 must be dict-like or a canonical value string"),
        ([None], {}, "record 0 must be dict-like or a canonical value string"),
        ([{"value": None}], {},
         "record 0 value_key 'value' could not be converted to string: ValueError: value must not be None"),
        ([{"name": "x", "aliases": 42}], {"value_key": " name "},
         "record 0 aliases_key 'aliases' is invalid: ValueError: aliases must be a string, sequence of strings, or None"),
        ([{"value": "x", "aliases": ["y", None]}], {},
         "record 0 aliases_key 'aliases' is invalid: ValueError: value must not be None"),
        # Bytes are no text: refused, not indexed as their repr.
        ([{"value": b"Par\xffis"}], {},
         "record 0 value_key 'value' could not be converted to string: ValueError: bytes is not text; "
         "decode it to str first"),
        ([{"value": "x", "aliases": ["y", bytearray(b"z")]}], {},
         "record 0 aliases_key 'aliases' is invalid: ValueError: bytearray is not text; decode it to str first"),
        ([{"value": "x", "p": 1.5}], {"prior_key": "p"}, "prior score must be between 0.0 and 1.0"),
        ([{"value": "x", "p": -0.1}], {"prior_key": "p"},
         "record 0 key 'p' is invalid: ValueError: numeric prior/frequency value must be a finite non-negative number"),
        ([{"value": "x", "p": "abc"}], {"prior_key": "p"},
         "record 0 key 'p' is invalid: ValueError: numeric prior/frequency value must parse as a number"),
        ([{"value": "x", "p": [1]}], {"prior_key": "p"},
         "record 0 key 'p' is invalid: ValueError: numeric prior/frequency value must be a number or string"),
        ([], {"value_key": "  "}, "value_key must not be empty"),
        ([], {"prior_key": "p", "frequency_key": "f"},
         "provide either a prior score key/column or a frequency key/column, not both"),
        (5, {}, "records must be an iterable of dict-like objects or canonical value strings"),
        ([{"value": None}], {"min_trigram_similarity": 5.0},
         "record 0 value_key 'value' could not be converted to string: ValueError: value must not be None"),
    ]
    for records, kwargs, message in cases:
        with pytest.raises(ValueError) as info:
            EntityResolver.from_records(records, **kwargs)
        assert str(info.value) == message, (records, kwargs)


def test_from_records_blank_prior_and_frequency_keys_count_as_absent():
    resolver = EntityResolver.from_records(
        [Record(value="Paris", p="  "), {"value": "Lyon", "p": None}], prior_key="p", frequency_key="  "
    )
    assert resolver.len() == 2


def test_from_records_iterator_errors_pass_unchanged():
    def records():
        yield "a"
        raise KeyError("boom")

    with pytest.raises(KeyError):
        EntityResolver.from_records(records())


def test_constructor_keywords_and_repeated_arguments():
    resolver = EntityResolver(values=["Paris"], aliases={"Paris": ["Paname"]})
    assert resolver.resolve("Paname")[0]["name"] == "Paris"
    with pytest.raises(TypeError) as info:
        EntityResolver(["a"], values=["b"])
    assert str(info.value) == "EntityResolver.__new__() got multiple values for argument 'values'"


def snapshot_size(resolver):
    # Snapshot bytes follow hash-map order, but their length depends only on the content.
    return len(resolver.to_bytes())


def test_aliases_go_to_the_first_occurrence_only():
    first_only = EntityResolver.from_records([{"value": "A", "aliases": ["x"]}, "A"])
    both = EntityResolver.from_records([{"value": "A", "aliases": ["x"]}] * 2)
    paired = EntityResolver(["A", "A"], {"A": ["x"]})
    assert snapshot_size(paired) == snapshot_size(first_only) != snapshot_size(both)
    # A key that matches no value is ignored.
    assert snapshot_size(EntityResolver(["A"], {"B": ["x"]})) == snapshot_size(EntityResolver(["A"]))


@pytest.mark.parametrize(
    "call,message",
    [
        (lambda: EntityResolver.from_records([], "value", "aliases", None, None, None, 2),
         "EntityResolver.from_records() takes from 1 to 6 positional arguments but 7 were given"),
        (lambda: EntityResolver.from_records(),
         "EntityResolver.from_records() missing 1 required positional argument: 'records'"),
        (lambda: EntityResolver.from_csv(),
         "EntityResolver.from_csv() missing 2 required positional arguments: 'path' and 'value_column'"),
        (lambda: EntityResolver.from_csv("x.csv", "v", None, "|", ",", None, None, True),
         "EntityResolver.from_csv() takes from 2 to 7 positional arguments but 8 were given"),
        (lambda: EntityResolver.from_bytes(b"", data=b""),
         "EntityResolver.from_bytes() got multiple values for argument 'data'"),
        (lambda: EntityResolver.load(),
         "EntityResolver.load() missing 1 required positional argument: 'path'"),
    ],
)
def test_builder_extraction_errors(call, message):
    with pytest.raises(TypeError) as info:
        call()
    assert str(info.value) == message


@pytest.mark.parametrize(
    "kwargs,exc,prefix",
    [
        ({"value_key": None}, TypeError, "argument 'value_key': "),
        ({"aliases_key": 1}, TypeError, "argument 'aliases_key': "),
        ({"alias_separator": b"|"}, TypeError, "argument 'alias_separator': "),
        ({"prior_key": 1}, TypeError, "argument 'prior_key': "),
        ({"frequency_key": 1.5}, TypeError, "argument 'frequency_key': "),
        ({"max_candidates": -1}, OverflowError, "can't convert negative int to unsigned"),
        ({"max_edit_distance": -1}, OverflowError, "out of range integral type conversion attempted"),
        ({"max_edit_distance": 2**32}, OverflowError, ""),
        ({"min_fuzzy_token_similarity": "high"}, TypeError, "argument 'min_fuzzy_token_similarity': "),
        ({"reject_numeric_mismatch": 0}, TypeError, "argument 'reject_numeric_mismatch': "),
    ],
)
def test_from_records_conversion_errors_come_before_records(kwargs, exc, prefix):
    # records is not iterable, yet the argument error is the one raised.
    with pytest.raises(exc) as info:
        EntityResolver.from_records(5, **kwargs)
    assert str(info.value).startswith(prefix)


class Mapping:
    """Dict-like by subscription only."""

    def __init__(self, **items):
        self.items = items

    def __getitem__(self, key):
        return self.items[key]


def test_from_records_reads_any_subscriptable_record():
    resolver = EntityResolver.from_records(
        [Mapping(name="Paris", tags=("Paname", " City of Light ", "Paname"))],
        value_key=" name ", aliases_key="tags",
    )
    assert resolver.resolve("Paname")[0]["name"] == "Paris"
    assert resolver.resolve("City of Light")[0]["name"] == "Paris"
    # A dict as aliases gives its keys; numbers go through str().
    resolver = EntityResolver.from_records([{"value": 7, "aliases": {"seven": 1, 77: 2}}])
    assert resolver.resolve("seven")[0]["name"] == "7"
    assert resolver.resolve("77")[0]["name"] == "7"
    # The index counts every item, canonical strings included.
    with pytest.raises(ValueError) as info:
        EntityResolver.from_records(["a", {"value": "b"}, ["c"]])
    assert str(info.value) == "record 2 must be dict-like or a canonical value string"


def test_from_records_lookup_errors_other_than_key_error_pass_unchanged():
    class Failing(Mapping):
        def __getitem__(self, key):
            if key == "value":
                return "x"
            raise RuntimeError("lookup failed")

    with pytest.raises(RuntimeError):
        EntityResolver.from_records([Failing()])
    with pytest.raises(RuntimeError):
        EntityResolver.from_records([Failing()], aliases_key=None, frequency_key="f")


def test_from_records_reports_the_exception_type_of_a_failed_conversion():
    class Unprintable:
        def __str__(self):
            raise LookupError("no text")

    with pytest.raises(ValueError) as info:
        EntityResolver.from_records([{"value": Unprintable()}])
    assert str(info.value) == "record 0 value_key 'value' could not be converted to string: LookupError: no text"
    with pytest.raises(ValueError) as info:
        EntityResolver.from_records([{"value": "x", "aliases": ["y", Unprintable()]}])
    assert str(info.value) == "record 0 aliases_key 'aliases' is invalid: LookupError: no text"


def test_from_records_alias_error_comes_before_prior_error():
    with pytest.raises(ValueError) as info:
        EntityResolver.from_records([{"value": "x", "aliases": 42, "p": 7}], prior_key="p")
    assert str(info.value).startswith("record 0 aliases_key 'aliases' is invalid: ")


@pytest.mark.parametrize("make", [
    lambda n: " ".join(f"w{i}" for i in range(n)),  # one initial per word
    lambda n: "I.B.M." * n,  # folds to three one-letter words per repeat
])
def test_values_of_many_words_cost_linear_memory(make):
    # Linear in the words: every initialism prefix of such a value, stored, would cost O(n^2) bytes.
    small, large = make(25_000), make(100_000)
    sizes = [len(EntityResolver([value]).to_bytes()) for value in (small, large)]
    assert sizes[1] < 5 * sizes[0]
    assert sizes[1] < 16 * len(large)


def test_initialisms_of_long_and_short_values_are_found():
    long_name = " ".join(["Green", "Valley", "Farms"] + [f"w{i}" for i in range(200)])
    resolver = EntityResolver(["Green Valley Farms", long_name, "Paris"])
    assert resolver.resolve("GVF")[0]["name"] == "Green Valley Farms"
    response = resolver.resolve_response("GVF", min_raw_score=-10.0)
    assert long_name in response["all_candidates"]
