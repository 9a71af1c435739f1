"""Readings that are not word for word are not sure: a plural of an ordinary word, a lone name
read through a changed letter, a longer name that misreads a word another value names exactly. The
spelling the text writes decides between one name stored two ways, and the surer hits come first."""

import pytest

from conftest import confidence_of, make_sqlite
from korrimel import index_records, index_sqlite


@pytest.fixture(scope="module")
def catalog(tmp_path_factory):
    """Policies with a tier, staff with first and last names, authors, carriers and phone brands."""
    path = tmp_path_factory.mktemp("readings") / "readings.db"
    make_sqlite(path, """
        CREATE TABLE policies (id INTEGER PRIMARY KEY, number TEXT, tier TEXT);
        CREATE TABLE staff (id INTEGER PRIMARY KEY, first_name TEXT, last_name TEXT, team TEXT);
        CREATE TABLE authors (id INTEGER PRIMARY KEY, name TEXT);
        CREATE TABLE carriers (id INTEGER PRIMARY KEY, name TEXT, country TEXT);
        CREATE TABLE devices (id INTEGER PRIMARY KEY, model TEXT, brand TEXT);
    """, [
        ("INSERT INTO policies (number, tier) VALUES (?, ?)",
         [(f"PL-{1000 + i}", ["Premium", "Basic", "Plus"][i % 3]) for i in range(30)]),
        ("INSERT INTO staff (first_name, last_name, team) VALUES (?, ?, ?)",
         [("Katja", "Vesterholm", "Finance"), ("Nancy", "Okanlowo", "Finance"),
          ("Bruno", "Dravik", "Legal"), ("Amara", "Delamotte", "Legal"), ("Tomasz", "Ferrant", "Sales"),
          ("Ingrid", "Halvard", "Sales")]),
        ("INSERT INTO authors (name) VALUES (?)",
         [("Nancy Dravic",), ("Orla Brenlow",), ("Tobias Wren",), ("Selma Acheson",)]),
        ("INSERT INTO carriers (name, country) VALUES (?, ?)",
         [("Zimo", "Brazil"), ("Ondara", "Brazil"), ("Telvio", "Mexico"), ("Movera", "Spain")]),
        ("INSERT INTO devices (model, brand) VALUES (?, ?)",
         [("Z100", "zimo"), ("Z30", "zimo"), ("Orlo S24", "Tarvik"), ("Quill 8", "Quillsoft"),
          ("Lumo X7", "Lumotech")]),
    ])
    return index_sqlite(path)


@pytest.mark.parametrize(("text", "value", "sure"), [
    # The plural of an ordinary word names the things in general as often as the tier.
    ("total premiums paid by Finance", "Premium", False),
    ("list the Premium policies sold by Finance", "Premium", True),
    # A first name read through a changed letter, alone, may be someone else; beside the last
    # name it is her.
    ("tickets of Katya this week", "Katja", False),
    ("tickets of Katya Vesterholm this week", "Katja", True),
])
def test_a_reading_that_is_not_word_for_word_is_not_sure(catalog, text, value, sure):
    confidence = confidence_of(catalog, text, value)
    assert confidence is not None
    assert (confidence >= 0.9) == sure


def test_two_parts_named_exactly_outrank_a_longer_name_they_would_misspell(catalog):
    hits = catalog.resolve_anywhere("Nancy Dravik in Finance")
    sure = {(h["table"], h["field"], h["value"]) for h in hits if h["confidence"] >= 0.9}
    assert ("staff", "first_name", "Nancy") in sure
    assert ("staff", "last_name", "Dravik") in sure
    assert ("authors", "name", "Nancy Dravic") not in sure


@pytest.mark.parametrize(("text", "meant", "other"), [
    ("zimo phones launched this year", ("devices", "zimo"), ("carriers", "Zimo")),
    ("Zimo carrier plans in Brazil", ("carriers", "Zimo"), ("devices", "zimo")),
])
def test_the_spelling_the_text_writes_is_the_one_it_means(catalog, text, meant, other):
    hits = [(h["table"], h["value"], h["confidence"]) for h in catalog.resolve_anywhere(text)
            if h["value"].lower() == "zimo"]
    assert hits[0][:2] == meant and hits[0][2] >= 0.9
    assert [c < 0.9 for t, v, c in hits if (t, v) == other] == [True]


@pytest.mark.parametrize(("text", "meant"), [
    ("orlo s24 owners", "Orlo S24"),
    ("ORLO S24 OWNERS", "Orlo S24"),
    ("orlo s24+ owners", "Orlo S24+"),
])
def test_the_marks_the_text_writes_decide_whatever_its_letter_case(text, meant):
    """Two models whose names fold alike: the text's marks name one, in any letter case."""
    models = [("Orlo S24", "Tarvik"), ("Orlo S24+", "Tarvik"), ("Orlo S23", "Tarvik"),
              ("Quill 8", "Quillsoft"), ("Lumo 15", "Lumotech")]
    catalog = index_records([{"model": m, "brand": b} for m, b in models], table_name="devices")
    sure = [h["value"] for h in catalog.resolve_anywhere(text) if h["confidence"] >= 0.9]
    assert sure == [meant]


def test_the_sure_hits_come_first(catalog):
    sure = [h["confidence"] >= 0.9 for h in catalog.resolve_anywhere("Katya premiums for Zimo in Brazil")]
    assert len(sure) >= 3 and True in sure and False in sure and sure == sorted(sure, reverse=True)


def test_a_longer_name_goes_before_an_equally_sure_name_it_holds(tmp_path):
    """A series and the numbered parts of it: 'verdant 3' names the part, not only the series."""
    path = make_sqlite(tmp_path / "series.db", """
        CREATE TABLE books (id INTEGER PRIMARY KEY, title TEXT, series TEXT);
    """, [("INSERT INTO books (title, series) VALUES (?, ?)",
           [("The Verdant Saga 3: Ashfall", "The Verdant Saga"), ("The Verdant Saga", "The Verdant Saga"),
            ("Harbor Lights", "Harbor Lights"), ("Quiet Fields", "Quiet Fields")])])
    hits = index_sqlite(path).resolve_anywhere("Verdant Saga 3 reviews")
    assert (hits[0]["value"], hits[0]["matched_text"]) == ("The Verdant Saga 3: Ashfall", "verdant saga 3")
    assert {h["value"] for h in hits[1:]} == {"The Verdant Saga"}


@pytest.fixture(scope="module")
def incidents(tmp_path_factory):
    """Incident titles of which several hold one word, and the services they name."""
    path = tmp_path_factory.mktemp("shared_word") / "incidents.db"
    services = ["kelmor", "vostra", "brenwick", "quillan", "tarnby", "ossary"]
    make_sqlite(path, """
        CREATE TABLE incidents (id INTEGER PRIMARY KEY, title TEXT, status TEXT);
        CREATE TABLE services (id INTEGER PRIMARY KEY, name TEXT, team TEXT);
    """, [
        ("INSERT INTO incidents (title, status) VALUES (?, ?)",
         [("kelmor queue stalled after rollout", "Open"), ("vostra latency after rollout", "Closed"),
          ("brenwick disk full after rollout", "Closed"), ("rollout paused on quillan", "Open"),
          ("tarnby cache misses", "Closed"), ("ossary timeouts at night", "Open")]),
        ("INSERT INTO services (name, team) VALUES (?, ?)",
         [(name, ["Core", "Edge", "Data"][i % 3]) for i, name in enumerate(services)]),
    ])
    return index_sqlite(path)


@pytest.mark.parametrize("text", [
    "how many incidents came after a rollout last month",
    "rollout notes for the core team",
])
def test_a_word_several_values_of_a_column_hold_keeps_only_its_surest_readings(incidents, text):
    """The word names none of the titles holding it over the others: the weaker guesses go."""
    readings = [h["confidence"] for h in incidents.resolve_anywhere(text)
                if h["field"] == "title" and h["matched_text"] == "rollout"]
    assert readings and len(set(readings)) == 1


def test_a_word_one_value_of_a_column_holds_still_reads_it(incidents):
    hits = incidents.resolve_anywhere("the cache misses again")
    assert "tarnby cache misses" in {h["value"] for h in hits if h["field"] == "title"}


@pytest.fixture(scope="module")
def crew(tmp_path_factory):
    """Staff of whom two share a surname and two a first letter."""
    path = tmp_path_factory.mktemp("initials") / "crew.db"
    people = ["Tomas Okafor", "Rhea Okafor", "Ines Varga", "Joren Maddox", "Pia Holmqvist", "Davor Lind",
              "Ansel Korhonen", "Mette Brask", "Selma Varga", "Bruno Lind"]
    make_sqlite(path, "CREATE TABLE staff (id INTEGER PRIMARY KEY, name TEXT, team TEXT);",
                [("INSERT INTO staff (name, team) VALUES (?, ?)",
                  [(p, ["Core", "Edge"][i % 2]) for i, p in enumerate(people)])])
    return index_sqlite(path)


@pytest.mark.parametrize(("text", "meant", "not_meant"), [
    # 'run' after the surname is no initial of Rhea's, nor 'still' of Selma's.
    ("which team does Tomas Okafor run", "Tomas Okafor", "Rhea Okafor"),
    ("is Ines Varga still on call", "Ines Varga", "Selma Varga"),
])
def test_a_word_opening_with_a_letter_is_not_that_initial(crew, text, meant, not_meant):
    values = [h["value"] for h in crew.resolve_anywhere(text)]
    assert values[0] == meant
    assert not_meant not in values


def test_an_initial_written_still_names_its_person(crew):
    hits = crew.resolve_anywhere("send it to R. Okafor")
    assert hits[0]["value"] == "Rhea Okafor" and hits[0]["confidence"] >= 0.9


@pytest.fixture(scope="module")
def suppliers(tmp_path_factory):
    """Suppliers, two named for their owners, whose names are read without the company's ending."""
    path = tmp_path_factory.mktemp("possessives") / "suppliers.db"
    names = ["Sennet's Ropeworks Co", "Dunnel's Tackle Co", "Brightfen Tools Inc", "Quarrow Marine Group",
             "Ostwick Design Corp", "Pellow Labs", "Quinmoor Farms Corp", "Ravelle Bakery", "Tamsk Media"]
    make_sqlite(path, "CREATE TABLE suppliers (id INTEGER PRIMARY KEY, company_name TEXT, city TEXT);",
                [("INSERT INTO suppliers (company_name, city) VALUES (?, ?)",
                  [(n, ["Brestow", "Kellin"][i % 2]) for i, n in enumerate(names)])])
    return index_sqlite(path)


@pytest.mark.parametrize(("text", "value"), [
    # The possessive's letter is written, joined to its name, whatever letter the name opens with.
    ("a call from Sennets", "Sennet's Ropeworks Co"),
    ("a call from Dunnels", "Dunnel's Tackle Co"),
])
def test_a_possessive_written_without_its_apostrophe_names_its_value(suppliers, text, value):
    assert value in [h["value"] for h in suppliers.resolve_anywhere(text)]


@pytest.mark.parametrize("text", ["sites in brenmoor", "Sites in BRENMOOR"])
def test_words_a_sure_hit_names_whole_lose_their_unsure_readings_as_other_values(tmp_path, text):
    """A town written whole, in any case: a piece of a longer event name, or a boat's name a
    changed letter away, read over the same word is no rival worth returning."""
    path = tmp_path / "towns.db"
    make_sqlite(path, """
        CREATE TABLE sites (id INTEGER PRIMARY KEY, name TEXT, city TEXT);
        CREATE TABLE events (id INTEGER PRIMARY KEY, name TEXT, kind TEXT);
        CREATE TABLE boats (id INTEGER PRIMARY KEY, name TEXT, hull TEXT);
    """, [
        ("INSERT INTO sites (name, city) VALUES (?, ?)",
         [("North Yard", "Brenmoor"), ("Quay Store", "Oskarby"), ("Hill Depot", "Fennick Bay")]),
        ("INSERT INTO events (name, kind) VALUES (?, ?)",
         [("Brenmoor Valley Flood", "Flood"), ("Oskarby Gale", "Storm"), ("Pellow Fire", "Fire")]),
        ("INSERT INTO boats (name, hull) VALUES (?, ?)",
         [("Brenmoar", "Steel"), ("Ilsewind", "Wood"), ("Teodora", "Steel")]),
    ])
    catalog = index_sqlite(path)
    hits = catalog.resolve_anywhere(text)
    assert hits[0]["value"] == "Brenmoor" and hits[0]["confidence"] >= 0.9
    assert [h["value"] for h in hits if h["matched_text"] == "brenmoor"] == ["Brenmoor"]
    # Alone, the word still reads the event and the name.
    alone = {c["value"] for c in catalog.resolve("brenmoor", top_n=10)}
    assert {"Brenmoor Valley Flood", "Brenmoar"} <= alone
