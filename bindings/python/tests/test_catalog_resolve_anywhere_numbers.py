"""Numbers in names as people write them: a Roman numeral or digits for the same number, a number
that makes a longer name, a year that filters dates, an id that joins a word and a number."""

import pytest

from conftest import make_sqlite
from korrimel import index_records, index_sqlite


@pytest.fixture(scope="module")
def catalog(tmp_path_factory):
    """Book series with numbered parts, engines of a line, and events with a period column."""
    path = tmp_path_factory.mktemp("numbers") / "numbers.db"
    make_sqlite(path, """
        CREATE TABLE books (id INTEGER PRIMARY KEY, title TEXT, series TEXT);
        CREATE TABLE engines (id INTEGER PRIMARY KEY, name TEXT, line TEXT);
        CREATE TABLE events (id INTEGER PRIMARY KEY, title TEXT, period TEXT);
        CREATE TABLE games (id INTEGER PRIMARY KEY, title TEXT, franchise TEXT);
    """, [
        ("INSERT INTO books (title, series) VALUES (?, ?)",
         [("Moonfall", "Moonfall"), ("Moonfall Part II", "Moonfall"), ("Glass Rivers", "Glass Rivers"),
          ("Glass Rivers Book 3", "Glass Rivers"), ("Harbor Lights", "Harbor Lights"),
          ("Quiet Fields", "Quiet Fields"), ("Quill 1", "Quill")]),
        ("INSERT INTO engines (name, line) VALUES (?, ?)",
         [("Corvane V", "Corvane"), ("Corvane Heavy", "Corvane"), ("Tessaly 5", "Tessaly"),
          ("Tessaly 6", "Tessaly"), ("Corvel-3 Max", "Corvel"), ("Brightmere", "Brightmere"),
          ("Vireo 5 Ranch", "Vireo")]),
        ("INSERT INTO events (title, period) VALUES (?, ?)",
         [(f"Gala {i}", period) for i, period in
          enumerate(["2019", "2020", "2021", "2020 Q2", "2019", "2021"] * 4)]),
        ("INSERT INTO games (title, franchise) VALUES (?, ?)",
         [("Warden's Keep 3", "Warden's Keep"), ("Warden's Keep", "Warden's Keep"),
          ("Saltmere 2", "Saltmere"), ("Saltmere", "Saltmere")])])
    return index_sqlite(path)


def first(catalog, text):
    """The first hit's value, and whether it is sure."""
    hits = catalog.resolve_anywhere(text)
    return (hits[0]["value"], hits[0]["confidence"] >= 0.9) if hits else None


@pytest.mark.parametrize(("text", "value"), [
    # Written either way, the value stored the other way is found as itself.
    ("Moonfall Part 2 reviews", "Moonfall Part II"),
    ("Glass Rivers Book III sales", "Glass Rivers Book 3"),
    ("Corvane 5 payloads", "Corvane V"),
    ("Tessaly V launches", "Tessaly 5"),
    ("Tessaly VI launches", "Tessaly 6"),
])
def test_roman_and_arabic_numerals_are_one_number_in_a_name(catalog, text, value):
    assert first(catalog, text) == (value, True)


@pytest.mark.parametrize(("text", "value"), [
    # The pronoun is no number, nor a one-letter numeral inside a name.
    ("is Quill I think the best", "Quill 1"),
    ("Vireo V Ranch tours", "Vireo 5 Ranch"),
])
def test_letters_of_ordinary_prose_do_not_become_numbers(catalog, text, value):
    assert not [h for h in catalog.resolve_anywhere(text) if h["value"] == value and h["confidence"] >= 0.9]


@pytest.mark.parametrize(("text", "longer", "shorter"), [
    # A number right after a name that a longer value holds: the longer value wins.
    ("Corvel 3 sales", "Corvel-3 Max", "Corvel"),
    ("Corvel III sales", "Corvel-3 Max", "Corvel"),
    ("Moonfall Part 2 reviews", "Moonfall Part II", "Moonfall"),
])
def test_a_number_after_a_name_makes_the_longer_value_win(catalog, text, longer, shorter):
    hits = catalog.resolve_anywhere(text)
    values = [h["value"] for h in hits]
    assert values[0] == longer
    assert all(h["confidence"] < 0.9 for h in hits if h["value"] == shorter)


@pytest.fixture(scope="module")
def series():
    """The series, its second part and its third part with a subtitle, all titles of one column."""
    titles = ["Ironvale", "Ironvale 2", "Ironvale 3: Ash Road", "Tidewater", "Glass Orchard"]
    return index_records([{"title": t} for t in titles], table_name="games")


@pytest.mark.parametrize("text", [
    "Ironvale 3 platforms",
    "ironvale 3 platforms",
    "Ironvale 3 reviews",
    # A short word after the number, that a unit could be ("5 kg"), and several words after it.
    "Ironvale 3 good",
    "ironvale 3 good",
    "is Ironvale 3 any good on the old console",
    "we played ironvale 3 all weekend with friends",
    # The number at the end of the text.
    "I loved Ironvale 3",
    "ironvale 3",
])
def test_a_number_after_a_name_finds_the_longer_value_in_one_column(series, text):
    hits = series.resolve_anywhere(text)
    longer = [h for h in hits if h["value"] == "Ironvale 3: Ash Road"]
    assert longer and longer[0]["matched_text"] == "ironvale 3"
    # Named by its opening words only: found, but not sure, as any value the text writes in part;
    # the name the number would be left over from is no surer.
    assert longer[0]["confidence"] < 0.9
    assert all(h["confidence"] < 0.9 for h in hits if h["value"] == "Ironvale")
    assert "Ironvale 2" not in [h["value"] for h in hits]


@pytest.mark.parametrize(("text", "value"), [
    # Written whole, the value is sure; a number no longer value opens with leaves the name alone.
    ("is Ironvale 3: Ash Road any good", "Ironvale 3: Ash Road"),
    ("Ironvale 2 good", "Ironvale 2"),
    ("Ironvale 4 good", "Ironvale"),
])
def test_a_numbered_name_written_whole_or_not_held_keeps_its_value(series, text, value):
    assert first(series, text) == (value, True)


@pytest.mark.parametrize("text", [
    "Wardens Keep 3",
    "Wardens Keep 3 sales",
    # The word after the number makes no code of it, whatever that word is.
    "Wardens Keep 3 on Mac",
    "Wardens Keep 3 cat",
    "wardens keep 3 for two",
    "Warden's Keep 3 on Mac",
])
def test_a_numbered_name_written_without_its_apostrophe_is_named_whole(catalog, text):
    assert first(catalog, text) == ("Warden's Keep 3", True)


@pytest.mark.parametrize(("text", "named"), [
    # A year after a date filter's word is the filter, not a value of the column of years.
    ("events in 2020", False),
    ("galas since 2019", False),
    ("events after 2021", False),
    # Written otherwise, or as a longer value, it names the value.
    ("period 2021 galas", True),
    ("events from 2020 Q2", True),
])
def test_a_year_after_since_or_in_is_a_date_filter(catalog, text, named):
    hits = catalog.resolve_anywhere(text)
    assert any(h["field"] == "period" and h["confidence"] >= 0.9 for h in hits) == named


@pytest.fixture(scope="module")
def tickets():
    """Ticket ids, an identifier column: most of one form, a few joining a word and a number."""
    rows = [{"ticket_id": f"TK1000{n:02d}", "priority": ("low", "high")[n % 2]} for n in range(300)]
    rows += [{"ticket_id": t, "priority": "low"} for t in (
        "IN2015", "TOP10", "OVER70", "OCT2026", "CET0915", "OZ1200", "GBP640", "ITEMS77", "NOT40404")]
    catalog = index_records(rows, table_name="tickets")
    assert catalog.field("tickets", "ticket_id")["semantic_type"] == "identifier"
    return catalog


@pytest.mark.parametrize(("text", "ids"), [
    # The joined form over a date filter, a quantity, a function word reads no id.
    ("tickets released in 2015", []),
    ("top 10 customers", []),
    ("patients over 70", []),
    # Written whole, or joined over words that name something, the id is found.
    ("is IN2015 closed", ["IN2015"]),
    ("what about TOP10", ["TOP10"]),
    ("ticket TK 100007", ["TK100007"]),
    ("where is TK100007", ["TK100007"]),
    # Nor over a month, a time zone, a unit, a currency code, the negative particle or the pieces
    # of one path; written as stored, it is found.
    ("billed in oct 2026", []),
    ("the CET 0915 standup", []),
    ("a jar of oz 1200", []),
    ("a GBP 640 credit", []),
    ("not 40404", []),
    ("DELETE /shop/items/77 returned 500", []),
    ("is OCT2026 closed", ["OCT2026"]),
    ("reopen NOT40404", ["NOT40404"]),
    ("items 77 are late", ["ITEMS77"]),
    # An id the text negates goes, as a name does.
    ("fake TK100007", []),
    ("no such ticket as TK100007", []),
    ("TK100007 is not a real ticket", []),
    ("TK100008 is fake, TK100007 is real", ["TK100007"]),
])
def test_an_id_is_read_by_the_rules_of_the_words_that_write_it(tickets, text, ids):
    assert [h["value"] for h in tickets.resolve_anywhere(text, field="ticket_id")] == ids


@pytest.fixture(scope="module")
def devices():
    """Models of three makers, one stored with a decimal, and the makers themselves."""
    rows = [{"model": model, "maker": model.split()[0]} for model in (
        "Pellix 6", "Pellix 7", "Dravon 3", "Dravon 3.5", "Marrick 9")]
    return index_records(rows, table_name="devices")


@pytest.mark.parametrize(("text", "hits"), [
    # The name and the number before the point: no model, the maker only unsurely.
    ("Pellix 6.2", [("maker", "Pellix", False)]),
    ("any news on the Pellix 6.2 battery?", [("maker", "Pellix", False)]),
    ("Dravon 3.8 firmware", [("maker", "Dravon", False)]),
    # The model written as stored, with its decimal or without one, is named surely.
    ("Pellix 6 battery", [("model", "Pellix 6", True)]),
    ("Dravon 3.5 firmware", [("model", "Dravon 3.5", True)]),
])
def test_a_decimal_is_no_numbered_names_number(devices, text, hits):
    found = [(h["field"], h["value"], h["confidence"] >= 0.9) for h in devices.resolve_anywhere(text)]
    assert found == hits
