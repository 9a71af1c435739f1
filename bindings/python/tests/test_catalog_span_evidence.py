"""How resolve_anywhere weighs the way a value is named: as itself or through an alias the caller
gave, before a value named only through an alias a generator derived; a piece of a compound value,
an ordinary word cut off a longer value and a generated synonym never as confident hits; a value
written exactly as stored, case included, first over the same words; an initial never read as an
article."""
import sqlite3

import pytest

from korrimel import index_records, index_sqlite


@pytest.fixture(scope="module")
def incidents(tmp_path_factory):
    """Container images and software, farms, incidents with cause codes and a status, customers."""
    path = tmp_path_factory.mktemp("evidence") / "incidents.db"
    db = sqlite3.connect(path)
    db.executescript("""
        CREATE TABLE images (image_id INTEGER PRIMARY KEY, image_name TEXT, pulls INTEGER);
        CREATE TABLE software (software_id INTEGER PRIMARY KEY, name TEXT, license TEXT);
        CREATE TABLE farms (farm_id INTEGER PRIMARY KEY, farm_name TEXT, county TEXT, acres INTEGER);
        CREATE TABLE incidents (incident_id INTEGER PRIMARY KEY, event_name TEXT, cause_code TEXT,
                                status TEXT, losses REAL);
        CREATE TABLE customers (customer_id INTEGER PRIMARY KEY, full_name TEXT);
    """)
    images = ["library/nginx", "library/redis", "bitnami/postgresql", "library/ubuntu", "library/python"]
    db.executemany("INSERT INTO images (image_name, pulls) VALUES (?, 1)", [(x,) for x in images])
    software = ["nginx", "redis", "postgresql", "ubuntu", "python", "node"]
    db.executemany("INSERT INTO software (name, license) VALUES (?, 'MIT')", [(x,) for x in software])
    farms = [("Nguyen Orchards", "Kern"), ("Delgado Dairy", "Tulare"), ("Sunrise Vineyards", "Fresno"),
             ("Patel Farms", "Kings"), ("Hill Country Ranch", "Kern")]
    db.executemany("INSERT INTO farms (farm_name, county, acres) VALUES (?, ?, 10)", farms)
    events = [("Creek Flood", "FLOOD", "Open"), ("Ridge Fire", "FIRE", "Closed"), ("Valley Storm", "STORM", "Open"),
              ("Harbor Quake", "QUAKE", "Pending"), ("Mesa Drought", "DROUGHT", "Closed")]
    db.executemany("INSERT INTO incidents (event_name, cause_code, status, losses) VALUES (?, ?, ?, 1.0)",
                   events * 3)
    people = ["Ann Smith", "Bob Smith", "Carl Smith", "Dana Lee", "Evan Brown"]
    db.executemany("INSERT INTO customers (full_name) VALUES (?)", [(x,) for x in people])
    db.commit()
    db.close()
    return index_sqlite(path)


def hits(catalog, text, **kwargs):
    return [(h["value"], h["confidence"]) for h in catalog.resolve_anywhere(text, **kwargs)]


@pytest.mark.parametrize(("text", "first", "derived"), [
    # A piece of a compound value after the value named as itself, and no more than partial.
    ("latest release of nginx", "nginx", "library/nginx"),
    ("pulls of redis", "redis", "library/redis"),
])
def test_a_value_as_itself_ranks_above_a_piece_of_a_compound_value(incidents, text, first, derived):
    found = hits(incidents, text)
    values = [v for v, _ in found]
    assert values[0] == first
    assert derived in values and values.index(derived) > 0
    assert dict(found)[derived] <= 0.75


@pytest.mark.parametrize(("text", "value"), [
    ("orchards and acres in Kern", "Nguyen Orchards"),
    ("vineyards in Fresno", "Sunrise Vineyards"),
    ("storm damage this year", "Valley Storm"),
])
def test_an_ordinary_word_cut_off_a_value_is_never_a_confident_hit(incidents, text, value):
    assert all(confidence <= 0.75 for v, confidence in hits(incidents, text) if v == value)


@pytest.mark.parametrize(("text", "status"), [
    ("incidents that are Active", "Open"),
    ("list the Resolved incidents", "Closed"),
    ("incidents still waiting", None),  # in small letters, a guess: not returned
])
def test_a_generated_synonym_is_never_a_confident_hit(incidents, text, status):
    found = dict(hits(incidents, text))
    assert all(found[v] <= 0.75 for v in ("Open", "Closed", "Pending") if v in found)
    if status:
        assert status in found


@pytest.mark.parametrize(("text", "first"), [
    ("FLOOD losses in 2020", "FLOOD"),
    ("losses caused by FIRE last year", "FIRE"),
    ("Creek Flood losses", "Creek Flood"),
])
def test_a_value_written_exactly_as_stored_comes_first(incidents, text, first):
    assert hits(incidents, text)[0][0] == first


def test_an_initial_is_never_an_article(incidents):
    # 'A. Smith' of 'Ann Smith' names no 'Smith' alone: every Smith is a candidate, none sure.
    found = dict(hits(incidents, "orders of Smith"))
    assert {"Ann Smith", "Bob Smith", "Carl Smith"} <= set(found)
    assert all(found[name] <= 0.75 for name in ("Ann Smith", "Bob Smith", "Carl Smith"))


@pytest.fixture(scope="module")
def games():
    titles = ["Drais Moncalzon", "Drais Moncalzon 3", "Drais Moncalzon 4", "Fenden Verber 2049",
              "Kelrapra Kelsun", "Kelrapra Kelsun 2049", "Other Game", "Misc Title"]
    return index_records([{"title": t} for t in titles], table_name="games")


@pytest.mark.parametrize(("text", "expected"), [
    # Each word goes to one value, a number included, and a value holds its words in their order.
    ("Fenden Verber 2049 Kelrapra Kelsun", ["Fenden Verber 2049", "Kelrapra Kelsun"]),
    ("Kelrapra Kelsun 2049", ["Kelrapra Kelsun 2049"]),
    # A mistyped title keeps the number that names its version.
    ("Drais Moncqlzon 3", ["Drais Moncalzon 3"]),
])
def test_each_word_goes_to_one_value_in_its_order(games, text, expected):
    found = [(h["value"], h["confidence"]) for h in games.resolve_anywhere(text)]
    assert [v for v, c in found if c >= 0.9] == expected
