import pytest

from conftest import field_of
from korrimel import DatasetCatalog, index_records

RECORDS = [{"country": "Germany"}, {"country": "France"}, {"country": "Spain"}]


def entry(**overrides):
    base = {"table": "records", "column": "country", "canonical": "Germany", "aliases": ["Deutschland"]}
    base.update(overrides)
    return {k: v for k, v in base.items() if v is not ...}


class Boom:
    def __str__(self):
        raise RuntimeError("boom")


@pytest.mark.parametrize(
    ("aliases", "message"),
    [
        (5, "aliases must be an iterable of dicts with table, column, canonical, and aliases"),
        (entry(), "catalog alias entry 0 must be a dict with table, column, canonical, and aliases"),
        ([entry(), "x"], "catalog alias entry 1 must be a dict with table, column, canonical, and aliases"),
        ([entry(column=..., aliases=...)], "catalog alias entry 0 is missing 'column'"),
        ([entry(table=...)], "catalog alias entry 0 is missing 'table'"),
        ([entry(canonical=None)], "catalog alias entry 0 key 'canonical' is invalid: ValueError: value must not be None"),
        ([entry(column=Boom())], "catalog alias entry 0 key 'column' is invalid: RuntimeError: boom"),
        ([entry(aliases=...)], "catalog alias entry 0 is missing 'aliases'"),
        ([entry(aliases=5)],
         "catalog alias entry 0 aliases are invalid: ValueError: aliases must be a string, sequence of strings, or None"),
        ([entry(aliases=["x", None])], "catalog alias entry 0 aliases are invalid: ValueError: value must not be None"),
        ([entry(valid_from_year=2020.0)],
         "catalog alias entry 0 key 'valid_from_year' must be an integer or None: "
         "TypeError: 'float' object cannot be interpreted as an integer"),
        ([entry(valid_from_year="2020")],
         "catalog alias entry 0 key 'valid_from_year' must be an integer or None: "
         "TypeError: 'str' object cannot be interpreted as an integer"),
        ([entry(valid_from_year=2020, valid_to_year=2 ** 31)],
         "catalog alias entry 0 key 'valid_to_year' must be an integer or None: "
         "OverflowError: out of range integral type conversion attempted"),
    ],
)
def test_bad_entries_are_reported_by_index(aliases, message):
    for build in (index_records, DatasetCatalog.from_records):
        with pytest.raises(ValueError) as info:
            build(RECORDS, aliases=aliases)
        assert str(info.value) == message


def test_iteration_errors_pass_unchanged():
    def entries():
        yield entry()
        raise KeyError("mine")

    with pytest.raises(KeyError, match="mine"):
        index_records(RECORDS, aliases=entries())


def aliases_of(catalog, value):
    group = next((g for g in field_of(catalog, "records", "country")["value_aliases"] if g["value"] == value), None)
    return [] if group is None else [(a["alias"], a["source_field"], a.get("valid_from_year"), a.get("valid_to_year"))
                                     for a in group["aliases"] if a["source_field"] == "metadata"]


@pytest.mark.parametrize(
    ("given", "expected"),
    [
        (" Deutschland ", ["Deutschland"]),
        ("Deutschland|Allemagne", ["Deutschland|Allemagne"]),
        ("  ", []),
        (None, []),
        (["Deutschland", " Deutschland", "", "Allemagne", "Deutschland"], ["Deutschland", "Allemagne"]),
        (("Allemagne",), ["Allemagne"]),
    ],
)
def test_alias_lists_are_cleaned(given, expected):
    catalog = index_records(RECORDS, aliases=[entry(aliases=given, table="Records", column=" COUNTRY ")])
    assert [a[0] for a in aliases_of(catalog, "Germany")] == expected


def test_entries_become_stored_aliases_that_survive_a_snapshot():
    plain = index_records(RECORDS)
    for none in (None, []):
        assert index_records(RECORDS, aliases=none).to_bytes() == plain.to_bytes()
    catalog = index_records(RECORDS, aliases=[
        entry(aliases=["Deutschland"], valid_from_year=True, valid_to_year=None),
        entry(canonical=7, aliases="Seven"),
        entry(column="nowhere", aliases="Ignored"),
    ])
    assert aliases_of(catalog, "Germany") == [("Deutschland", "metadata", 1, None)]
    again = DatasetCatalog.from_bytes(catalog.to_bytes())
    assert aliases_of(again, "Germany") == aliases_of(catalog, "Germany")
    assert again.to_bytes() == catalog.to_bytes()
