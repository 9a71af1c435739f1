"""Field, table and summary dicts, the inspection methods and their filters, and value listings."""
import pytest

from catalog_records import catalog_from, field_record
from conftest import catalog_snapshot
from korrimel import DatasetCatalog, index_records

PARIS_ALIASES = [
    {"alias": "Lutetia", "source_field": "metadata", "count": 2, "valid_from_year": -50, "valid_to_year": 400},
    {"alias": "City of Light", "source_field": "generated_qualifier_alias", "count": 1},
]

FIELD_KEYS = [
    "table", "name", "field", "path", "data_type", "is_nullable", "is_primary_key", "is_foreign_key",
    "foreign_key_ref", "semantic_type", "resolvable", "resolver_backed", "readiness_status",
    "readiness_reasons", "resolver_value_count", "resolver_coverage_status", "resolver_coverage_ratio",
    "resolver_missing_distinct_values", "eligibility_score", "reasons", "stats", "coverage", "sample_error",
]
STATS_KEYS = [
    "sampled_distinct_values", "total_distinct_values", "sampled_value_row_count", "max_value_count",
    "max_value_frequency", "singleton_value_ratio", "row_count", "null_count", "empty_row_count",
    "non_empty_row_count", "null_rate", "empty_rate", "uniqueness_ratio", "truncated", "high_cardinality",
    "avg_chars", "min_chars", "max_chars", "avg_tokens", "boolean_like_ratio", "numeric_like_ratio",
    "temporal_like_ratio", "code_like_ratio", "identifier_like_ratio", "location_like_ratio",
    "entity_like_ratio", "person_like_ratio", "named_thing_like_ratio", "normalized_collision_count",
    "normalized_collision_value_count", "max_normalized_collision_size", "token_signature_collision_count",
    "token_signature_collision_value_count", "max_token_signature_collision_size", "alias_collision_count",
    "alias_collision_value_count", "max_alias_collision_size", "empty_value_count",
]
COVERAGE_KEYS = ["sample_limit", "sampled_distinct_values", "total_distinct_values", "coverage_ratio",
                 "missing_distinct_values", "truncated"]
COUNT_KEYS = [
    "resolvable_field_count", "resolver_field_count", "resolver_backed_field_count",
    "unbacked_resolvable_field_count", "skipped_field_count", "semantic_type_counts",
    "resolvable_semantic_type_counts", "resolver_backed_semantic_type_counts",
    "unbacked_resolvable_semantic_type_counts", "high_cardinality_field_count", "truncated_field_count",
]
KNOWN_KEYS = ["known_total_distinct_values", "known_resolver_value_count",
              "known_resolver_missing_distinct_values", "known_resolver_coverage_ratio"]
TABLE_KEYS = ["name", "field_count", *COUNT_KEYS, *KNOWN_KEYS]
SUMMARY_KEYS = [
    "database_path", "format_version", "table_count", "field_count", *COUNT_KEYS, "indexed_value_count",
    "persisted_value_count", *KNOWN_KEYS, "known_total_distinct_values_by_semantic_type",
    "known_resolver_value_count_by_semantic_type", "known_resolver_missing_distinct_values_by_semantic_type",
    "known_resolver_coverage_ratio_by_semantic_type", "estimated_memory_bytes",
]
RESPONSE_KEYS = [
    "table", "field", "path", "semantic_type", "resolver_backed", "resolver_value_count",
    "resolver_coverage_status", "resolver_coverage_ratio", "resolver_missing_distinct_values",
    "retained_value_count", "returned_value_count", "omitted_value_count", "sample_limit",
    "sampled_distinct_values", "total_distinct_values", "coverage_ratio", "missing_distinct_values",
    "truncated", "values", "resolver_values_returned_count", "resolver_values_omitted_count", "resolver_values",
]


@pytest.fixture(scope="module")
def catalog():
    """Fields chosen for each readiness and coverage case; the two people fields share one
    normalized name, and each has a stored resolver of its own."""
    places = [
        field_record("places", "city", semantic_type="Location", total=2,
                     values=[("Paris", 5), ("Lyon", 2)], value_aliases=[("Paris", PARIS_ALIASES)]),
        field_record("places", "region", semantic_type="Category", sample_error="sampling failed: boom"),
        field_record("places", "zip", semantic_type="Numeric", total=0, sampled=0),
        field_record("places", "code", semantic_type="Code", total=5, sampled=3, truncated=True,
                     high_cardinality=True),
        field_record("places", "note", resolvable=False, semantic_type="LongText", total=4,
                     reasons=["long_text_like", "too_many_tokens"]),
    ]
    people = [
        field_record("people", "cust_nm", total=1),
        field_record("people", "customer name", resolvable=False, foreign_key=("places", "city")),
    ]
    resolvers = [
        ("places", "city", ["Paris", "Lyon"]),
        ("places", "code", ["A1", "B2", "C3"]),
        ("places", "note", ["x", "y"]),
        ("people", "cust_nm", ["Ann", "Bob", "Cy"]),
        ("people", "customer name", ["Zed"]),
    ]
    return catalog_from([("places", places), ("people", people), ("empty", [])], resolvers)


def paths(dicts):
    return [d["path"] for d in dicts]


def readiness(field):
    return {k: field[k] for k in ("resolvable", "resolver_backed", "readiness_status", "readiness_reasons",
                                  "resolver_value_count", "resolver_coverage_status", "resolver_coverage_ratio",
                                  "resolver_missing_distinct_values")}


@pytest.mark.parametrize(
    ("table", "field", "expected"),
    [
        ("places", "city", (True, True, "resolver_backed",
                            ["persisted_resolver_available", "known_distinct_values_fully_covered"], 2, "full", 1.0, 0)),
        ("places", "region", (True, False, "resolver_unbacked", ["persisted_resolver_missing", "distinct_total_unknown"],
                              0, "unbacked", None, None)),
        ("places", "zip", (True, False, "resolver_unbacked", ["persisted_resolver_missing"], 0, "empty", 1.0, 0)),
        ("places", "code", (True, True, "resolver_backed",
                            ["persisted_resolver_available", "known_distinct_values_partially_covered",
                             "profile_sample_truncated", "high_cardinality"], 3, "partial", 0.6, 2)),
        # Not resolvable, yet its stored resolver counts: the coverage words look only at T and R.
        ("places", "note", (False, True, "skipped", ["skipped_by_profiler"], 2, "partial", 0.5, 2)),
        # The two people fields share a normalized name, yet each reads its own stored resolver.
        ("people", "cust_nm", (True, True, "resolver_backed",
                               ["persisted_resolver_available", "known_distinct_values_fully_covered"],
                               3, "full", 1.0, 0)),
        ("people", "customer name", (False, True, "skipped", ["skipped_by_profiler"], 1, "unknown", None, None)),
    ],
)
def test_field_readiness_and_resolver_coverage(catalog, table, field, expected):
    keys = ("resolvable", "resolver_backed", "readiness_status", "readiness_reasons", "resolver_value_count",
            "resolver_coverage_status", "resolver_coverage_ratio", "resolver_missing_distinct_values")
    found = catalog.field(table, field)
    assert readiness(found) == dict(zip(keys, expected))


def test_field_dict_shape(catalog):
    city = catalog.field("places", "city")
    assert list(city) == FIELD_KEYS
    assert (city["table"], city["name"], city["field"], city["path"]) == ("places", "city", "city", "places.city")
    assert city["semantic_type"] == "location" and city["eligibility_score"] == 0.8
    assert list(city["stats"]) == STATS_KEYS
    assert city["stats"]["null_rate"] == 0.25 and city["stats"]["row_count"] == 9
    assert city["stats"]["total_distinct_values"] is None and city["stats"]["max_value_count"] is None
    assert city["foreign_key_ref"] is None and city["sample_error"] is None
    assert catalog.field("places", "region")["sample_error"] == "sampling failed: boom"
    assert catalog.fields()[-1]["foreign_key_ref"] == {"table": "places", "column": "city"}
    assert catalog.field("places", "note")["reasons"] == ["long_text_like", "too_many_tokens"]

    with_values = catalog.field("places", "city", True)
    assert list(with_values) == FIELD_KEYS + ["value_counts", "value_aliases"]
    assert with_values["value_counts"] == [{"value": "Paris", "count": 5}, {"value": "Lyon", "count": 2}]
    assert with_values["value_aliases"] == [{"value": "Paris", "aliases": [
        {"alias": "Lutetia", "source_field": "metadata", "count": 2, "valid_from_year": -50, "valid_to_year": 400},
        {"alias": "City of Light", "source_field": "generated_qualifier_alias", "count": 1,
         "valid_from_year": None, "valid_to_year": None}]}]


@pytest.mark.parametrize(
    ("table", "field", "coverage"),
    [
        ("places", "city", [1000, 2, 2, 1.0, 0, False]),
        ("places", "region", [1000, 2, None, None, None, False]),
        ("places", "zip", [1000, 0, 0, 1.0, 0, False]),
        ("places", "code", [1000, 3, 5, 0.6, 2, True]),
    ],
)
def test_coverage_dict(catalog, table, field, coverage):
    assert catalog.field(table, field)["coverage"] == dict(zip(COVERAGE_KEYS, coverage))


def test_table_dicts_count_every_kind_of_field(catalog):
    places, people, empty = catalog.tables()
    assert [list(t) for t in (places, people, empty)] == [TABLE_KEYS] * 3
    assert places == {
        "name": "places", "field_count": 5, "resolvable_field_count": 4, "resolver_field_count": 4,
        # note is not resolvable but has a stored resolver: backed here, in no resolvable type count.
        "resolver_backed_field_count": 3, "unbacked_resolvable_field_count": 2, "skipped_field_count": 1,
        "semantic_type_counts": {"category": 1, "code": 1, "location": 1, "long_text": 1, "numeric": 1},
        "resolvable_semantic_type_counts": {"category": 1, "code": 1, "location": 1, "numeric": 1},
        "resolver_backed_semantic_type_counts": {"code": 1, "location": 1},
        "unbacked_resolvable_semantic_type_counts": {"category": 1, "numeric": 1},
        "high_cardinality_field_count": 1, "truncated_field_count": 1,
        "known_total_distinct_values": 7, "known_resolver_value_count": 5,
        "known_resolver_missing_distinct_values": 2, "known_resolver_coverage_ratio": 5 / 7,
    }
    assert list(places["semantic_type_counts"]) == sorted(places["semantic_type_counts"])
    assert (people["resolver_backed_field_count"], people["unbacked_resolvable_field_count"]) == (2, 0)
    assert people["known_resolver_coverage_ratio"] == 1.0
    assert {k: v for k, v in empty.items() if k != "name"} == {
        **dict.fromkeys(TABLE_KEYS[1:], 0), **dict.fromkeys(COUNT_KEYS[5:9], {}),
        "known_resolver_coverage_ratio": None}
    assert catalog.table("empty", include_fields=True)["fields"] == []

    with_fields = catalog.table("PLACES", True, True)
    assert list(with_fields) == TABLE_KEYS + ["fields"]
    assert paths(with_fields["fields"]) == paths(catalog.table_fields("places"))
    assert "value_counts" in with_fields["fields"][0]
    assert "value_counts" not in catalog.table("places", True)["fields"][0]


def test_table_whose_known_totals_are_all_zero_has_no_ratio():
    zero = catalog_from([("t", [field_record("t", "a", total=0, sampled=0)])], [("t", "a", ["x"])])
    table = zero.table("t")
    assert table["known_total_distinct_values"] == 0 and table["known_resolver_value_count"] == 1
    assert table["known_resolver_coverage_ratio"] is None
    assert zero.field("t", "a")["resolver_coverage_ratio"] == 1.0


def test_summary_counts_only_resolvable_fields_as_backed(catalog):
    summary = catalog.summary()
    assert list(summary) == SUMMARY_KEYS
    figures = {k: summary[k] for k in SUMMARY_KEYS if k != "estimated_memory_bytes"}
    assert figures == {
        "database_path": None, "format_version": 1, "table_count": 3, "field_count": 7,
        "resolvable_field_count": 5, "resolver_field_count": 5, "resolver_backed_field_count": 3,
        "unbacked_resolvable_field_count": 2, "skipped_field_count": 2,
        "semantic_type_counts": {"category": 1, "code": 1, "entity_name": 2, "location": 1, "long_text": 1,
                                 "numeric": 1},
        "resolvable_semantic_type_counts": {"category": 1, "code": 1, "entity_name": 1, "location": 1,
                                            "numeric": 1},
        "resolver_backed_semantic_type_counts": {"code": 1, "entity_name": 1, "location": 1},
        "unbacked_resolvable_semantic_type_counts": {"category": 1, "numeric": 1},
        "high_cardinality_field_count": 1, "truncated_field_count": 1,
        "indexed_value_count": catalog.indexed_value_count(), "persisted_value_count": 11,
        "known_total_distinct_values": 8, "known_resolver_value_count": 8,
        "known_resolver_missing_distinct_values": 0, "known_resolver_coverage_ratio": 1.0,
        # numeric has only a total of 0: a key everywhere but in the ratios.
        "known_total_distinct_values_by_semantic_type": {"code": 5, "entity_name": 1, "location": 2, "numeric": 0},
        "known_resolver_value_count_by_semantic_type": {"code": 3, "entity_name": 3, "location": 2, "numeric": 0},
        "known_resolver_missing_distinct_values_by_semantic_type": {"code": 2, "entity_name": 0, "location": 0,
                                                                    "numeric": 0},
        "known_resolver_coverage_ratio_by_semantic_type": {"code": 0.6, "entity_name": 1.0, "location": 1.0},
    }
    assert summary["estimated_memory_bytes"] == catalog.estimated_memory_bytes()
    assert summary["persisted_value_count"] == catalog.persisted_value_count()
    assert summary["resolver_field_count"] == catalog.resolver_field_count()


def test_to_dict_adds_every_table_with_its_fields(catalog):
    plain = catalog.to_dict()
    assert list(plain) == SUMMARY_KEYS + ["tables"]
    assert {k: v for k, v in plain.items() if k != "tables"} == catalog.summary()
    assert plain["tables"] == catalog.tables(include_fields=True)
    with_values = catalog.to_dict(include_values=True)
    city = with_values["tables"][0]["fields"][0]
    assert city["value_counts"][0] == {"value": "Paris", "count": 5}
    assert city["value_aliases"][0]["aliases"][0]["alias"] == "Lutetia"
    with pytest.raises(TypeError, match="^argument 'include_values': "):
        catalog.to_dict(None)
    with pytest.raises(TypeError):
        catalog.summary(True)


def test_catalog_without_tables(empty_snapshot):
    empty = DatasetCatalog.from_bytes(empty_snapshot)
    summary = empty.summary()
    assert summary["estimated_memory_bytes"] == 200
    assert summary["known_resolver_coverage_ratio"] is None and summary["database_path"] is None
    assert all(summary[k] == 0 for k in SUMMARY_KEYS[2:] if isinstance(summary[k], int) and k != "estimated_memory_bytes")
    assert all(summary[k] == {} for k in SUMMARY_KEYS if k.endswith(("_counts", "_by_semantic_type")))
    assert empty.to_dict()["tables"] == []
    assert empty.fields() == [] and empty.tables() == [] and empty.eligible_fields() == []


@pytest.mark.parametrize(
    ("kwargs", "expected"),
    [
        ({}, ["places.city", "places.region", "places.zip", "places.code", "places.note", "people.cust_nm",
              "people.customer name"]),
        ({"resolvable": None, "semantic_type": None, "resolver_backed": None},
         ["places.city", "places.region", "places.zip", "places.code", "places.note", "people.cust_nm",
          "people.customer name"]),
        ({"resolvable": True}, ["places.city", "places.region", "places.zip", "places.code", "people.cust_nm"]),
        ({"resolver_backed": True}, ["places.city", "places.code", "places.note", "people.cust_nm",
                                     "people.customer name"]),
        ({"resolvable": False, "resolver_backed": True}, ["places.note", "people.customer name"]),
        ({"resolvable": True, "resolver_backed": False}, ["places.region", "places.zip"]),
        # Type words are read leniently: case, punctuation and short forms.
        ({"semantic_type": "Entity Name"}, ["people.cust_nm", "people.customer name"]),
        ({"semantic_type": "cd"}, ["places.code"]),
        ({"semantic_type": "geo", "resolver_backed": False}, []),
    ],
)
def test_fields_filter(catalog, kwargs, expected):
    assert paths(catalog.fields(**kwargs)) == expected


def test_tables_filter_keeps_whole_tables(catalog):
    assert [t["name"] for t in catalog.tables()] == ["places", "people", "empty"]
    assert [t["name"] for t in catalog.tables(resolvable=True)] == ["places", "people"]
    assert [t["name"] for t in catalog.tables(resolvable=False, resolver_backed=False)] == []
    unbacked = catalog.tables(include_fields=True, resolver_backed=False)
    assert [t["name"] for t in unbacked] == ["places"]
    assert len(unbacked[0]["fields"]) == 5  # every field of a passing table, not only region and zip
    assert [t["name"] for t in catalog.tables(semantic_type="long text")] == ["places"]


def test_table_fields_and_eligible_fields(catalog):
    assert paths(catalog.table_fields("Places", resolvable=False)) == ["places.note"]
    assert paths(catalog.table_fields("empty")) == []
    assert catalog.eligible_fields() == catalog.fields(resolvable=True)
    assert catalog.eligible_fields(True) == catalog.fields(True, resolvable=True)
    assert "value_aliases" in catalog.eligible_fields(include_values=True)[0]


def test_lookups_compare_normalized_names(catalog):
    assert catalog.field("PLACES", " City ")["path"] == "places.city"
    # cust_nm normalizes to "customer name" too: the first match in stored order wins.
    assert catalog.field("People", "Customer-Name")["path"] == "people.cust_nm"
    assert catalog.field("people", "CUST NM")["path"] == "people.cust_nm"
    assert catalog.table("places ")["name"] == "places"
    assert catalog.field("places", "nope") is None and catalog.field("nope", "city") is None
    assert catalog.table("nope") is None


@pytest.mark.parametrize(
    ("call", "error", "message"),
    [
        (lambda c: c.table_fields("nope"), ValueError, "^table 'nope' is not present in the catalog$"),
        # The missing table is reported before the type word is read.
        (lambda c: c.table_fields("nope", semantic_type="bogus"), ValueError,
         "^table 'nope' is not present in the catalog$"),
        (lambda c: c.table_fields("places", semantic_type="bogus"), ValueError, "^unknown semantic_type 'bogus'$"),
        (lambda c: c.fields(semantic_type="EntityName"), ValueError, "^unknown semantic_type 'EntityName'$"),
        (lambda c: c.tables(semantic_type=3), TypeError, "^argument 'semantic_type': "),
        (lambda c: c.fields(include_values=None), TypeError, "^argument 'include_values': "),
        (lambda c: c.fields(resolvable=1), TypeError, "^argument 'resolvable': "),
        (lambda c: c.tables(include_fields=None), TypeError, "^argument 'include_fields': "),
        (lambda c: c.table(None), TypeError, "^argument 'table': "),
        (lambda c: c.field("places", None), TypeError, "^argument 'field': "),
        (lambda c: c.field("places"), TypeError, "missing 1 required positional argument: 'field'"),
        (lambda c: c.eligible_fields(True, 1), TypeError, "takes from 0 to 1 positional arguments but 2 were given"),
        (lambda c: c.field_values("places", "city", limit=-1), OverflowError, "^(?!.*limit)"),
        (lambda c: c.field_values("places", "city", limit=2**64), OverflowError, None),
        (lambda c: c.field_values("places", "city", limit="2"), TypeError, "^argument 'limit': "),
        (lambda c: c.field_values("places", "city", include_aliases=None), TypeError,
         "^argument 'include_aliases': "),
        (lambda c: c.field_values_response("places", "city", resolver_limit=-1), OverflowError,
         "^(?!.*resolver_limit)"),
        (lambda c: c.field_values_response("places", "city", resolver_limit=-2**70), OverflowError,
         "^(?!.*resolver_limit)"),
        (lambda c: c.field_values("places", "city", include_resolver_values=True), TypeError,
         "unexpected keyword argument 'include_resolver_values'"),
    ],
)
def test_inspection_argument_errors(catalog, call, error, message):
    with pytest.raises(error, match=message):
        call(catalog)


def test_text_signatures():
    assert DatasetCatalog.field.__text_signature__ == "($self, table, field, include_values=False)"
    assert DatasetCatalog.table.__text_signature__ == "($self, table, include_fields=False, include_values=False)"
    assert DatasetCatalog.fields.__text_signature__ == (
        "($self, include_values=False, resolvable=None, semantic_type=None, resolver_backed=None)")
    assert DatasetCatalog.tables.__text_signature__ == (
        "($self, include_fields=False, include_values=False, resolvable=None, semantic_type=None, "
        "resolver_backed=None)")
    assert DatasetCatalog.table_fields.__text_signature__ == (
        "($self, table, include_values=False, resolvable=None, semantic_type=None, resolver_backed=None)")
    assert DatasetCatalog.eligible_fields.__text_signature__ == "($self, include_values=False)"
    assert DatasetCatalog.summary.__text_signature__ == "($self)"
    assert DatasetCatalog.to_dict.__text_signature__ == "($self, include_values=False)"
    assert DatasetCatalog.field_values.__text_signature__ == (
        "($self, table, field, include_aliases=False, limit=None)")
    assert DatasetCatalog.field_values_response.__text_signature__ == (
        "($self, table, field, include_aliases=False, limit=None, include_resolver_values=False, "
        "resolver_limit=None)")


def test_field_values(catalog):
    assert catalog.field_values("PLACES", "City") == [{"value": "Paris", "count": 5}, {"value": "Lyon", "count": 2}]
    assert catalog.field_values("places", "city", limit=1) == [{"value": "Paris", "count": 5}]
    assert catalog.field_values("places", "city", limit=0) == []
    assert catalog.field_values("places", "city", limit=None) == catalog.field_values("places", "city")
    paris, lyon = catalog.field_values("places", "city", include_aliases=True)
    assert list(paris) == ["value", "count", "aliases"]
    assert [a["alias"] for a in paris["aliases"]] == ["Lutetia", "City of Light"]
    assert all(list(a) == ["alias", "source_field", "count", "valid_from_year", "valid_to_year"]
               for a in paris["aliases"])
    assert paris["aliases"][1]["valid_from_year"] is None and lyon["aliases"] == []
    assert catalog.field_values("places", "nope") is None
    assert catalog.field_values_response("nope", "city") is None


def test_field_values_response(catalog):
    response = catalog.field_values_response("places", "city", limit=1)
    assert list(response) == RESPONSE_KEYS
    assert response == {
        "table": "places", "field": "city", "path": "places.city", "semantic_type": "location",
        "resolver_backed": True, "resolver_value_count": 2, "resolver_coverage_status": "full",
        "resolver_coverage_ratio": 1.0, "resolver_missing_distinct_values": 0, "retained_value_count": 2,
        "returned_value_count": 1, "omitted_value_count": 1, "sample_limit": 1000, "sampled_distinct_values": 2,
        "total_distinct_values": 2, "coverage_ratio": 1.0, "missing_distinct_values": 0, "truncated": False,
        "values": [{"value": "Paris", "count": 5}], "resolver_values_returned_count": 0,
        "resolver_values_omitted_count": 2, "resolver_values": [],
    }
    region = catalog.field_values_response("places", "region", include_resolver_values=True)
    assert (region["resolver_backed"], region["resolver_coverage_status"], region["resolver_values"]) == (
        False, "unbacked", [])
    assert [region[k] for k in ("resolver_coverage_ratio", "resolver_missing_distinct_values", "coverage_ratio",
                                "missing_distinct_values", "total_distinct_values")] == [None] * 5
    zip_code = catalog.field_values_response("places", "zip")
    assert (zip_code["resolver_coverage_status"], zip_code["resolver_coverage_ratio"],
            zip_code["coverage_ratio"]) == ("empty", 1.0, 1.0)


@pytest.mark.parametrize(
    ("kwargs", "returned"),
    [({}, ["Ann", "Bob", "Cy"]), ({"limit": 2}, ["Ann", "Bob"]), ({"resolver_limit": 0}, []),
     ({"limit": 0, "resolver_limit": 1}, ["Ann"])],
)
def test_resolver_values_come_from_the_fields_own_stored_resolver(catalog, kwargs, returned):
    # Not from that of "customer name", whose normalized name cust_nm shares.
    response = catalog.field_values_response("people", "cust_nm", include_resolver_values=True, **kwargs)
    assert response["resolver_value_count"] == 3 and catalog.field("people", "cust_nm")["resolver_value_count"] == 3
    assert response["resolver_values"] == returned
    assert response["resolver_values_returned_count"] == len(returned)
    assert response["resolver_values_omitted_count"] == 3 - len(returned)


def test_resolver_values_stop_at_one_hundred_and_keep_their_text():
    built = index_records([{"name": f"Person Number {i:03d}"} for i in range(120)], table_name="people")
    response = built.field_values_response("people", "name", include_resolver_values=True)
    assert response["resolver_value_count"] == 120
    assert response["resolver_values"] == [f"Person Number {i:03d}" for i in range(100)]
    assert response["resolver_values_omitted_count"] == 20


def test_a_field_that_is_not_resolvable_still_lists_its_values():
    skipped = catalog_from([("t", [field_record("t", "note", resolvable=False, values=[("a b c", 1)])])])
    response = skipped.field_values_response("t", "note", include_resolver_values=True)
    assert (response["resolver_backed"], response["resolver_value_count"], response["resolver_values"]) == (
        False, 0, [])
    assert response["values"] == [{"value": "a b c", "count": 1}]
