"""Ordinary English words in a question are those words, not misspelt or shortened names: 'data' is
not the town 'Datia' nor 'sales' the city 'Salek', while a name written as one ('Delta',
'Heathrow') and a value that is an ordinary word ('Sales'), or such words with the last in the
plural ('noise complaints'), are still found."""

import pytest

from conftest import make_sqlite
from korrimel import index_records, index_sqlite

GUESS = 0.5


@pytest.fixture(scope="module")
def catalog(tmp_path_factory):
    path = tmp_path_factory.mktemp("ordinary_words") / "words.db"
    make_sqlite(path, """
        CREATE TABLE cities (id INTEGER PRIMARY KEY, city TEXT);
        CREATE TABLE departments (id INTEGER PRIMARY KEY, department_name TEXT);
        CREATE TABLE airlines (id INTEGER PRIMARY KEY, airline_name TEXT);
        CREATE TABLE airports (id INTEGER PRIMARY KEY, airport_name TEXT);
        CREATE TABLE films (id INTEGER PRIMARY KEY, title TEXT);
        CREATE TABLE requests (id INTEGER PRIMARY KEY, request_type TEXT);
    """, [
        ("INSERT INTO cities (city) VALUES (?)",
         [("Datia",), ("Salek",), ("Sumber",), ("Tarnbury",), ("Liverstow",)]),
        ("INSERT INTO departments (department_name) VALUES (?)",
         [("Sales",), ("Engineering",), ("Data Archive",)]),
        ("INSERT INTO airlines (airline_name) VALUES (?)",
         [("Delta Skyways",), ("Corvane Airways",)]),
        ("INSERT INTO airports (airport_name) VALUES (?)",
         [("London Heathrow Airport",), ("Brecon International Airport",)]),
        ("INSERT INTO films (title) VALUES (?)", [("Showgirls",), ("Tin Lantern",)]),
        ("INSERT INTO requests (request_type) VALUES (?)",
         [(["Noise Complaint", "Skip Permit", "Road Sign"][i % 3],) for i in range(12)])])
    return index_sqlite(path)


def by_value(found):
    return {c["value"]: c for c in found}


@pytest.mark.parametrize(("text", "named", "absent"), [
    ("show me the data for Tarnbury", {"Tarnbury"}, {"Datia", "Data Archive", "Showgirls"}),
    ("total sales in Tarnbury", {"Sales", "Tarnbury"}, {"Salek"}),
    ("what number of orders belong to Tarnbury", {"Tarnbury"}, {"Sumber"}),
    ("live music in Tarnbury", {"Tarnbury"}, {"Liverstow"}),
])
def test_a_word_in_small_letters_beside_names_finds_only_what_it_names(catalog, text, named, absent):
    found = by_value(catalog.resolve_anywhere(text))
    assert named <= set(found)
    assert all(found[v]["confidence"] >= 0.9 for v in named)
    assert not absent & set(found)


def test_in_small_letters_the_other_hits_are_guesses_and_look_alikes_are_not_returned(catalog):
    # A text all in small letters says nothing of which word is a name: what its ordinary words
    # may stand for is a guess, after the exact hits; a guess at a name the word only looks like
    # ('data' for the town 'Datia', 'show' for 'Showgirls') is right too seldom to be returned.
    found = catalog.resolve_anywhere("show me the data for tarnbury")
    assert found[0]["value"] == "Tarnbury" and found[0]["confidence"] >= 0.9
    assert [c["value"] for c in found[1:]] == ["Data Archive"]
    assert found[1]["confidence"] <= GUESS
    scores = [c["ranking_score"] for c in found]
    assert scores == sorted(scores, reverse=True)
    assert not catalog.resolve_anywhere_response("show me the data for tarnbury")["ambiguous"]
    # The caller who wants them asks for the word itself, or writes the name as a name.
    assert "Datia" in {c["value"] for c in catalog.resolve("data")}
    written = catalog.resolve_anywhere("show me the Data for tarnbury")
    assert "Datia" in {c["value"] for c in written}


@pytest.mark.parametrize(("text", "value", "span"), [
    ("cheapest Delta flights from Tarnbury", "Delta Skyways", "delta"),
    ("flights to Heathrow", "London Heathrow Airport", "heathrow"),
    ("flights to heathrow from Tarnbury", "London Heathrow Airport", "heathrow"),
    ("headcount of the Sales department", "Sales", "sales"),
    ("headcount of the sales department in Tarnbury", "Sales", "sales"),
    # A value of several words with its last word in the plural.
    ("how many noise complaints came from Tarnbury", "Noise Complaint", "noise complaints"),
    ("skip permits and road signs in Tarnbury", "Skip Permit", "skip permits"),
    ("skip permits and road signs in Tarnbury", "Road Sign", "road signs"),
    ("noise complaints in tarnbury", "Noise Complaint", "noise complaints"),
])
def test_names_and_values_that_are_ordinary_words_are_still_found(catalog, text, value, span):
    hits = catalog.resolve_anywhere(text)
    found = by_value(hits)
    assert found[value]["matched_text"] == span
    alone = by_value(catalog.resolve_anywhere(span))
    # The prose around it makes it no less sure than the name written alone where it leads; a
    # reading the ranking puts after another is measured as such, but never as a guess.
    if hits[0]["value"] == value:
        assert found[value]["confidence"] >= alone[value]["confidence"]
    else:
        assert found[value]["confidence"] > 0.5


@pytest.mark.parametrize("text", ["Out-N-About vs Hike Hut", "burgers versus tacos"])
def test_versus_names_no_person_by_their_initials(text):
    # "vs" is the initials of 'Vikram Sato', but in a text it is the preposition.
    catalog = index_records([{"guest_name": name}
                             for name in ["Vikram Sato", "Anna Berg", "Tom Hale", "Vikram Sato"]])
    assert [hit["value"] for hit in catalog.resolve_anywhere(text)] == []
