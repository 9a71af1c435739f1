"""resolve_anywhere where the same string stands in several columns: a word of the text naming a
table or a field decides between the equal hits; where nothing decides, they keep their equal
confidence and come in the catalog's order of its fields."""

import pytest

from conftest import make_sqlite
from korrimel import index_sqlite


@pytest.fixture(scope="module")
def apiaries(tmp_path_factory):
    """Apiaries and their hives: 'Dormant' is a status of both, 'Carniolan' an apiary and a breed of
    queen, 'Fern Gully' a hive's winter site and another's summer site."""
    path = tmp_path_factory.mktemp("columns") / "apiaries.db"
    sites = ["Birch Meadow", "Fern Gully", "Stony Brook"]
    make_sqlite(path, """
        CREATE TABLE apiaries (id INTEGER PRIMARY KEY, name TEXT, status TEXT);
        CREATE TABLE hives (id INTEGER PRIMARY KEY, label TEXT, queen_breed TEXT, status TEXT,
                            winter_site TEXT, summer_site TEXT, apiary_id INTEGER REFERENCES apiaries(id));
    """, [
        ("INSERT INTO apiaries VALUES (?, ?, ?)",
         [(1, "Carniolan", "Dormant"), (2, "Clover Hill", "Working"), (3, "Old Mill", "Working"),
          (4, "Birch Meadow", "Dormant")]),
        ("INSERT INTO hives VALUES (?, ?, ?, ?, ?, ?, ?)",
         [(i, f"Hive {i}", ["Carniolan", "Buckfast", "Italian"][i % 3],
           ["Dormant", "Swarming", "Queenless"][i % 3], sites[i % 3], sites[(i + 1) % 3], i % 4 + 1)
          for i in range(1, 13)])])
    return index_sqlite(path)


def equal_hits(catalog, text, value):
    """The columns of the hits of the value, in their order, and their confidences."""
    hits = [h for h in catalog.resolve_anywhere(text) if h["value"] == value]
    return [h["path"] for h in hits], {h["confidence"] for h in hits}


@pytest.mark.parametrize(("text", "value", "columns"), [
    # A word naming the table or the field, in either number, puts its column first.
    ("a dormant hive", "Dormant", ["hives.status", "apiaries.status"]),
    ("which apiary is dormant", "Dormant", ["apiaries.status", "hives.status"]),
    ("carniolan queen", "Carniolan", ["hives.queen_breed", "apiaries.name"]),
    ("carniolan apiaries", "Carniolan", ["apiaries.name", "hives.queen_breed"]),
    # Nothing decides: the catalog's order, tables as listed and then each table's column order.
    ("dormant since june", "Dormant", ["apiaries.status", "hives.status"]),
    ("fern gully", "Fern Gully", ["hives.winter_site", "hives.summer_site"]),
    # A word naming both columns' table decides nothing between them.
    ("hives at fern gully", "Fern Gully", ["hives.winter_site", "hives.summer_site"]),
])
def test_a_word_naming_a_column_decides_between_equal_hits(apiaries, text, value, columns):
    found, confidences = equal_hits(apiaries, text, value)
    assert found == columns
    # The word orders the hits; it does not make one surer than the other.
    assert len(confidences) == 1
