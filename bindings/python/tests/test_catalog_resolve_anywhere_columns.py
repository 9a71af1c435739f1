"""resolve_anywhere where the same string stands in several columns: a word of the text naming a
table or a field decides between the equal hits; where nothing decides, they keep their equal
confidence and come in the catalog's order of its fields, as long as the columns hold the same kind
of thing (they share many values). Columns that share a value only by chance (a venue named as a
town is) are read as the text picks them: the reading it does not pick is not sure."""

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


@pytest.fixture(scope="module")
def venues(tmp_path_factory):
    """Venues, one named as a town is, and clients in towns; the clients' towns and the venues'
    names share that one name and no other."""
    path = tmp_path_factory.mktemp("columns") / "venues.db"
    make_sqlite(path, """
        CREATE TABLE venues (id INTEGER PRIMARY KEY, name TEXT);
        CREATE TABLE clients (id INTEGER PRIMARY KEY, contact TEXT, city TEXT);
    """, [
        ("INSERT INTO venues (name) VALUES (?)",
         [(n,) for n in ["Ormsby", "The Gilded Pier", "Larch Hall", "Saltmarsh Barn", "Copperfield Rooms"]]),
        ("INSERT INTO clients (contact, city) VALUES (?, ?)",
         [("Wilma Dunstan", "Ormsby"), ("Pavel Oyelaran", "Kelton"), ("Ruth Abernethy", "Rushford"),
          ("Teo Vanzotti", "Penwick"), ("Esme Holloway", "Alder Cross"), ("Kwame Fairbairn", "Kelton")])])
    return index_sqlite(path)


def sure_columns(catalog, text, value):
    """The columns of the hits of the value, in their order, and those at 0.9 or more."""
    hits = [h for h in catalog.resolve_anywhere(text) if h["value"] == value]
    return [h["path"] for h in hits], [h["path"] for h in hits if h["confidence"] >= 0.9]


@pytest.mark.parametrize(("text", "columns", "sure"), [
    # The text names the venue or the client: that reading is sure and first, the other follows.
    ("a wedding at the Ormsby venue in June", ["venues.name", "clients.city"], ["venues.name"]),
    ("which clients are in ormsby", ["clients.city", "venues.name"], ["clients.city"]),
    # Nothing picks one: both are returned, one of them sure.
    ("we drove out to Ormsby on Sunday", ["venues.name", "clients.city"], ["venues.name"]),
])
def test_a_value_of_two_kinds_of_column_is_sure_only_where_the_text_picks_it(venues, text, columns, sure):
    assert sure_columns(venues, text, "Ormsby") == (columns, sure)
