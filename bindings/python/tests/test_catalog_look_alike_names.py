"""Look-alike names: tables or fields whose names normalize alike. A name spelled exactly as one of
them reaches that one alone, in inspection, target filters, preferred targets and context values;
any other spelling still finds them by normalized name."""
import sqlite3

import pytest

from conftest import call_resolve_family as call
from korrimel import index_records, index_sqlite

# Each table holds its own names and one name that all three share.
TABLES = {"Foo Bar": ["Anna", "Boris"], "foo_bar": ["Carla", "Dmitri"], "FOO-BAR": ["Elena", "Fritz"]}
SHARED = "Zora"
# One record field per spelling, in this order.
FIELDS = {"first name": ["Anna", "Boris"], "first_name": ["Carla", "Dmitri"], "First-Name": ["Elena", "Fritz"]}


@pytest.fixture(scope="module")
def tables_catalog(tmp_path_factory):
    path = tmp_path_factory.mktemp("look_alikes") / "tables.db"
    with sqlite3.connect(path) as db:
        for table, names in TABLES.items():
            db.execute(f'CREATE TABLE "{table}" (name TEXT)')
            db.executemany(f'INSERT INTO "{table}" VALUES (?)', [(n,) for n in [*names, SHARED]])
    db.close()
    return index_sqlite(str(path))


@pytest.fixture(scope="module")
def fields_catalog():
    return index_records([{field: values[i] for field, values in FIELDS.items()} for i in range(2)])


def test_the_tables_are_look_alikes_stored_in_byte_order(tables_catalog):
    assert [t["name"] for t in tables_catalog.tables()] == ["FOO-BAR", "Foo Bar", "foo_bar"]


@pytest.mark.parametrize("table", TABLES)
def test_inspection_shows_the_exact_tables_own_fields_and_values(tables_catalog, table):
    own = sorted([*TABLES[table], SHARED])
    assert tables_catalog.table(table)["name"] == table
    assert [f["path"] for f in tables_catalog.table_fields(table)] == [f"{table}.name"]
    assert tables_catalog.field(table, "NAME")["table"] == table
    assert sorted(v["value"] for v in tables_catalog.field_values(table, "name")) == own
    response = tables_catalog.field_values_response(table, "name", include_resolver_values=True)
    assert (response["path"], response["resolver_values"]) == (f"{table}.name", own)


@pytest.mark.parametrize("method", ["resolve", "resolve_response", "resolve_anywhere"])
@pytest.mark.parametrize("table", TABLES)
def test_a_target_table_answers_only_from_itself(tables_catalog, method, table):
    for owner, names in TABLES.items():
        found = {c["table"] for c in call(tables_catalog, method, names[0], table=table)[0]}
        assert found == ({table} if owner == table else set()), (owner, names[0])
    assert {c["path"] for c in call(tables_catalog, method, SHARED, table=table, field="name")[0]} == {
        f"{table}.name"}


def test_any_other_spelling_finds_every_look_alike_by_normalized_name(tables_catalog):
    assert tables_catalog.table("foo bar")["name"] == "FOO-BAR"  # the first in stored order
    assert tables_catalog.field_values("FOO_BAR", "name") == tables_catalog.field_values("FOO-BAR", "name")
    assert {c["table"] for c in tables_catalog.resolve(SHARED, table="Foo-bar")} == set(TABLES)


@pytest.mark.parametrize("table", TABLES)
def test_preferred_table_and_context_values_match_the_exact_table(tables_catalog, table):
    preferred = tables_catalog.resolve(SHARED, preferred_table=table)
    assert preferred[0]["table"] == table
    assert {c["table"]: c["preferred_table_match"] for c in preferred} == {t: t == table for t in TABLES}
    for context in ([{"table": table}], [(table, "name", None)], [{"path": f"{table}.name"}]):
        candidates = tables_catalog.resolve(SHARED, context_values=context)
        assert {c["table"]: c["context_value_table_matches"] for c in candidates} == {
            t: int(t == table) for t in TABLES}, context


@pytest.mark.parametrize("field", FIELDS)
def test_look_alike_fields_of_one_table_each_show_and_resolve_their_own(fields_catalog, field):
    assert fields_catalog.field("records", field)["name"] == field
    assert sorted(v["value"] for v in fields_catalog.field_values("records", field)) == FIELDS[field]
    for owner, values in FIELDS.items():
        found = [c["field"] for c in fields_catalog.resolve(values[0], field=field)]
        assert found == ([field] if owner == field else []), (owner, values[0])
    top = fields_catalog.resolve(FIELDS[field][1], preferred_field=field)[0]
    assert (top["field"], top["preferred_field_match"]) == (field, True)
