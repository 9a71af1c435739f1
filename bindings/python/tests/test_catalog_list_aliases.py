"""How resolve_anywhere reads a column whose cells list names (other names of one thing, nicknames,
tags), beside one of compound identifiers, and a column many rows share beside a column of other
names one-to-one with the rows' names: an element of a list cell, written whole, names its cell's
value as surely as the value itself; a piece of a compound identifier is not returned; only a
column one-to-one with the rows' names lends them its values as aliases."""

import pytest

from conftest import make_sqlite
from korrimel import index_sqlite

SHIPS = ["Orrin Vale", "Pellam Rook", "Quessa Tor", "Ravel Dun", "Sorrel Keep", "Tamsin Ward", "Ulla Brae",
         "Vesper Holt", "Wendle Marsh", "Yarrow Fell", "Zephrin Moor", "Ashby Crane", "Brisk Harrow",
         "Corvel Strand", "Dunmere Isle", "Elswick Bay", "Fallow Reach", "Garrow Point", "Hollin Cape",
         "Ivers Gate", "Jorvane Sound", "Kestral Mere", "Lonmore Quay"]
ROUTES = ["Kelp Strait", "Amber Run", "Saltmarch Line", "Drover Passage", "Brine Circuit"]


@pytest.fixture(scope="module")
def catalog_db(tmp_path_factory):
    """Remedies with their other names, districts with nicknames, repositories named owner/name,
    and ships beside a shared route column (named two ways) and a column of former names."""
    path = tmp_path_factory.mktemp("lists") / "lists.db"
    make_sqlite(path, """
        CREATE TABLE remedies (remedy_id INTEGER PRIMARY KEY, remedy TEXT, other_names TEXT, stock INTEGER);
        CREATE TABLE districts (district_id INTEGER PRIMARY KEY, district TEXT, nicknames TEXT);
        CREATE TABLE repositories (repo_id INTEGER PRIMARY KEY, repo TEXT, stars INTEGER);
        CREATE TABLE fleet (ship_id INTEGER PRIMARY KEY, ship_name TEXT, trade TEXT, former_name TEXT);
        CREATE TABLE fleet_b (ship_id INTEGER PRIMARY KEY, ship_name TEXT, lane TEXT);
    """, [
        ("INSERT INTO remedies (remedy, other_names, stock) VALUES (?, ?, 1)", [
            ("Quorvex", "Quorvex; quorvexin; QVX-5"), ("Zentrol", "Zentrol; zentrolide"),
            ("Miralt", "Miralt"), ("Dovanex", "Dovanex; dovanate; Dovacalm"), ("Lisserin", "Lisserin; lissera")]),
        ("INSERT INTO districts (district, nicknames) VALUES (?, ?)", [
            ("Harrowgate", "Old Smoke, The Gate"), ("Wexmoor", "Fenlight, Marsh End"),
            ("Calder Rise", "Rookhill, The Steeps"), ("Ostrel", "Lanternside, Ostie")]),
        ("INSERT INTO repositories (repo, stars) VALUES (?, 1)", [
            ("quillworks/tessel",), ("quillworks/vantor",), ("brambleio/kestrum",), ("brambleio/orlune",)]),
        ("INSERT INTO fleet (ship_name, trade, former_name) VALUES (?, ?, ?)",
         [(ship, ROUTES[i % len(ROUTES)], f"Ex {ship.split()[0]}wick") for i, ship in enumerate(SHIPS)]),
        ("INSERT INTO fleet_b (ship_name, lane) VALUES (?, ?)",
         [(ship, ROUTES[i % len(ROUTES)]) for i, ship in enumerate(SHIPS)])])
    return path


@pytest.fixture(scope="module")
def catalog(catalog_db):
    return index_sqlite(catalog_db)


def hits(catalog, text):
    """Each hit's table, field, value and whether it is sure."""
    return [(h["table"], h["field"], h["value"], h["confidence"] >= 0.9)
            for h in catalog.resolve_anywhere(text)]


@pytest.mark.parametrize(("text", "element", "value"), [
    ("quorvexin stock left", "quorvexin", "Quorvex; quorvexin; QVX-5"),
    ("how much Dovacalm do we hold", "Dovacalm", "Dovanex; dovanate; Dovacalm"),
    ("population of Fenlight", "Fenlight", "Fenlight, Marsh End"),
    ("crime in Marsh End last year", "Marsh End", "Fenlight, Marsh End"),
])
def test_an_element_of_a_list_cell_names_its_value(catalog, text, element, value):
    # First, and measured as list elements were: no guess, never certain.
    first = catalog.resolve_anywhere(text)[0]
    assert first["value"] == value
    assert 0.5 < first["confidence"] < 1.0
    assert value in [h["value"] for h in catalog.resolve(element)]


def test_an_element_that_is_an_ordinary_word_is_not_sure(catalog):
    assert hits(catalog, "crime in The Steeps last year")[0][2:] == ("Rookhill, The Steeps", False)


def test_a_piece_of_a_compound_identifier_is_not_returned(catalog):
    assert [h[2] for h in hits(catalog, "stars of kestrum")] == []
    assert hits(catalog, "stars of brambleio/kestrum")[0][2:] == ("brambleio/kestrum", True)


@pytest.mark.parametrize(("table", "column"), [("fleet", "trade"), ("fleet_b", "lane")])
def test_a_column_many_rows_share_lends_no_alias(catalog, table, column):
    # The route itself, in its own column; no ship of the table through it, whatever the column is
    # called.
    found = [h[1:3] for h in hits(catalog, "Kelp Strait rates this quarter") if h[0] == table]
    assert found == [(column, "Kelp Strait")]
    # Nor the other way: a ship's name is no alias of its route.
    assert "Kelp Strait" not in [h["value"] for h in catalog.resolve(SHIPS[0], table=table) if h["field"] == column]


def test_a_column_one_to_one_with_the_names_lends_them(catalog):
    assert ("fleet", "ship_name", "Quessa Tor", True) in hits(catalog, "where is Ex Quessawick now")
