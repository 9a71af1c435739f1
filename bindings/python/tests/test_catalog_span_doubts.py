"""Hits resolve_anywhere returns, yet never as confident ones, because what else it knows doubts
them: a value that is its own table's word, a part of a personal name that is an ordinary English
word beside no other part, a word read as a mistyped value where another value is written as
itself, a piece of a longer name the text writes, and a one-word value that is an ordinary word
whose case says nothing (in prose, small letters say nothing; two ordinary words run together are
an ordinary word for a category). Each stays a hit; only its confidence changes, and for a table's
word its place among the leading hits."""

import pytest

from conftest import confidence_of, make_sqlite
from korrimel import index_records, index_sqlite


@pytest.fixture(scope="module")
def clinic(tmp_path_factory):
    """Vets with a rank, pet owners by first and last name, clinics with their towns."""
    path = tmp_path_factory.mktemp("doubts") / "clinic.db"
    vets = [("Ines Okafor", "Vet"), ("Tomas Reyes", "Senior Vet"), ("Hana Mori", "Vet"),
            ("Lars Berg", "Intern"), ("Ada Quist", "Vet")]
    owners = [("Corlander", "Nkemelu"), ("Priya", "Baker"), ("Jonas", "Corlanders"), ("Mirela", "Frost"),
              ("Kofi", "Asante"), ("Lena", "Varga")]
    clinics = [("Harwick Valley Animal Hospital", "Harwick"), ("Oakmere Pet Clinic", "Oakmere"),
               ("Brindle Street Surgery", "Tolland")]
    make_sqlite(path, """
        CREATE TABLE vets (vet_id INTEGER PRIMARY KEY, full_name TEXT, rank TEXT);
        CREATE TABLE owners (owner_id INTEGER PRIMARY KEY, first_name TEXT, last_name TEXT);
        CREATE TABLE clinics (clinic_id INTEGER PRIMARY KEY, clinic_name TEXT, town TEXT);
        CREATE TABLE visits (visit_id INTEGER PRIMARY KEY, vet_id INTEGER, owner_id INTEGER,
                             clinic_id INTEGER, outcome TEXT);
    """, [
        ("INSERT INTO vets (full_name, rank) VALUES (?, ?)", vets),
        ("INSERT INTO owners (first_name, last_name) VALUES (?, ?)", owners),
        ("INSERT INTO clinics (clinic_name, town) VALUES (?, ?)", clinics),
        ("INSERT INTO visits (vet_id, owner_id, clinic_id, outcome) VALUES (?, ?, ?, ?)",
         [(1 + i % 5, 1 + i % 6, 1 + i % 3, ["Treated", "Referred"][i % 2]) for i in range(12)])])
    return index_sqlite(path)


def sureness(catalog, text):
    """(table.field, value) -> confidence of every hit."""
    return {(f"{c['table']}.{c['field']}", c["value"]): c["confidence"]
            for c in catalog.resolve_anywhere(text, top_n=10)}


def expect_doubted(catalog, text, doubted, sure):
    """The `doubted` hit is returned below 0.9 and the `sure` one at 0.9 or more (either may be None)."""
    found = sureness(catalog, text)
    if doubted:
        assert doubted in found
        assert found[doubted] < 0.9
    if sure:
        assert found[sure] >= 0.9


@pytest.mark.parametrize(("text", "doubted", "sure"), [
    # The table's own word names the table, not the vets whose rank it is.
    ("which vet treated the most dogs", ("vets.rank", "Vet"), None),
    ("visits of vets ranked Senior Vet", None, ("vets.rank", "Senior Vet")),
    # A last name that is an ordinary word, beside no first name; beside one it is that person's.
    ("a dog with frost bite", ("owners.last_name", "Frost"), None),
    ("Dr. Frost's cats", ("owners.last_name", "Frost"), None),
    ("cats of Mirela Frost", None, ("owners.last_name", "Frost")),
    ("owners named Nkemelu", None, ("owners.last_name", "Nkemelu")),
    # 'Corlander' is written as itself: no mistyped 'Corlanders'.
    ("when did Corlander Nkemelu visit", ("owners.last_name", "Corlanders"), ("owners.first_name", "Corlander")),
    # The town is a piece of the clinic's name the text writes; where the town stands alone it is sure.
    ("vaccines at Harwick Valley", ("clinics.town", "Harwick"), None),
    ("vaccines at Harwick valleys", None, ("clinics.town", "Harwick")),
    ("clinics in Harwick", None, ("clinics.town", "Harwick")),
    # An ordinary word whose case says nothing may be only the word; written as a name among small
    # letters, or asked alone, it names the value.
    ("how many visits were referred", ("visits.outcome", "Referred"), None),
    ("HOW MANY VISITS WERE REFERRED", ("visits.outcome", "Referred"), None),
    ("Referred visits this week", ("visits.outcome", "Referred"), None),
    ("how many visits were Referred", None, ("visits.outcome", "Referred")),
    ("referred", None, ("visits.outcome", "Referred")),
    # In prose a word in small letters may be only the word, though the message writes names with
    # capitals; the names stay sure.
    ("Hi Lena, thanks for bringing Biscuit in on Tuesday. Dr Okafor was glad to see him looking "
     "brighter, and nothing needs to be referred on for now, so the check can wait until spring. "
     "Best wishes from all of us in Oakmere", ("visits.outcome", "Referred"), ("clinics.town", "Oakmere")),
    ("how many visits were referred in Oakmere", None, ("visits.outcome", "Referred")),
])
def test_a_doubted_hit_stays_but_is_never_confident(clinic, text, doubted, sure):
    expect_doubted(clinic, text, doubted, sure)


def test_a_doubted_hit_follows_the_sure_ones(clinic):
    """The vet's rank, named by the table's word, comes after the outcome the text names."""
    ranked = [(c["table"], c["value"]) for c in clinic.resolve_anywhere("which vet referred the most cases")]
    assert ranked.index(("visits", "Referred")) < ranked.index(("vets", "Vet"))


@pytest.fixture(scope="module")
def films(tmp_path_factory):
    """Numbered films beside remedies stored as list cells, one element two letters off a film's
    first word."""
    path = tmp_path_factory.mktemp("doubts") / "films.db"
    make_sqlite(path, """
        CREATE TABLE films (id INTEGER PRIMARY KEY, title TEXT, director TEXT);
        CREATE TABLE remedies (id INTEGER PRIMARY KEY, names TEXT);
    """, [
        ("INSERT INTO films (title, director) VALUES (?, ?)",
         [("Stelsundra Chronicles 1", "Ana Ruiz"), ("Stelsundra Chronicles 2", "Bo Lind")]),
        ("INSERT INTO remedies (names) VALUES (?)",
         [("Stelstodra; STE-38; STE-4",), ("Vimadrex; VIM-12; VIM-3",), ("Pallorin; PAL-7; PAL-22",)])])
    return index_sqlite(path)


def test_a_mistyped_reading_never_leads_over_a_name_written_word_for_word(films):
    hits = films.resolve_anywhere("who directed Stelsundra Chronicles I")
    values = [h["value"] for h in hits]
    assert values[0] == "Stelsundra Chronicles 1"
    cell = values.index("Stelstodra; STE-38; STE-4")
    assert hits[cell]["confidence"] <= hits[0]["confidence"]


@pytest.mark.parametrize("text", ["Stelstodra dosage", "Vimadrex or Pallorin"])
def test_a_list_element_written_whole_is_returned_but_measured(films, text):
    # Its share is what the fit measured of list elements, so only its bounds are asserted: no
    # guess, never certain.
    hits = films.resolve_anywhere(text)
    assert hits
    assert all(0.5 <= h["confidence"] < 1.0 for h in hits)


@pytest.fixture(scope="module")
def commutes(tmp_path_factory):
    """How staff get to work, and the towns they come from."""
    path = tmp_path_factory.mktemp("doubts") / "commutes.db"
    modes = ["Carpool", "Bus", "Train", "Bike", "Walk", "Dropship"]
    towns = ["Fairfield", "Ashby", "Coldwater", "Wenlow", "Penrith"]
    make_sqlite(path, """
        CREATE TABLE commutes (commute_id INTEGER PRIMARY KEY, employee TEXT, mode TEXT, town TEXT);
    """, [("INSERT INTO commutes (employee, mode, town) VALUES (?, ?, ?)",
           [(f"Staff {i}", modes[i % len(modes)], towns[i % len(towns)]) for i in range(60)])])
    return index_sqlite(path)


@pytest.mark.parametrize(("text", "doubted", "sure"), [
    # Two ordinary words run together are an ordinary word: the mode is not sure where the case
    # says nothing, in the singular or the plural.
    ("we carpool to work most days", ("commutes.mode", "Carpool"), None),
    ("how many dropships came in", ("commutes.mode", "Dropship"), None),
    # Written as a name among small letters, or asked alone, it names the mode.
    ("how many staff Carpool to work", None, ("commutes.mode", "Carpool")),
    ("carpool", None, ("commutes.mode", "Carpool")),
    # A town made of two words stays a name.
    ("staff who live in coldwater", None, ("commutes.town", "Coldwater")),
])
def test_two_ordinary_words_run_together_are_an_ordinary_word(commutes, text, doubted, sure):
    expect_doubted(commutes, text, doubted, sure)


@pytest.fixture(scope="module")
def mills(tmp_path_factory):
    """Mills in their regions (one region a code), what they ship, and a dozen buyers who share a
    last name with a mill's name."""
    path = tmp_path_factory.mktemp("doubts") / "mills.db"
    mills = [("Quenby Fabrics Ltd", "Dorran"), ("Oskelby Technical Weaving", "Oskelby"),
             ("Ostrel Looms", "QB"), ("QB Tamsett Spinning Company", "Velde"), ("Marrow Dyeworks", "Oskelby")]
    firsts = ["Ada", "Bram", "Cleo", "Dov", "Edda", "Finn", "Gert", "Hale", "Ines", "Jory", "Kai", "Lux"]
    make_sqlite(path, """
        CREATE TABLE mills (mill_id INTEGER PRIMARY KEY, mill_name TEXT, region TEXT);
        CREATE TABLE shipments (shipment_id INTEGER PRIMARY KEY, mill_id INTEGER, commodity TEXT);
        CREATE TABLE buyers (buyer_id INTEGER PRIMARY KEY, full_name TEXT);
    """, [
        ("INSERT INTO mills (mill_name, region) VALUES (?, ?)", mills),
        ("INSERT INTO shipments (mill_id, commodity) VALUES (?, ?)",
         [(1 + i % 5, ["Fabrics", "Yarn", "Dyes"][i % 3]) for i in range(15)]),
        ("INSERT INTO buyers (full_name) VALUES (?)", [(f"{first} Tamsett",) for first in firsts])])
    return index_sqlite(path)


@pytest.mark.parametrize(("text", "piece", "longer"), [
    # The longer name's other word misspelt (no English word), or clipped to four letters or more.
    ("orders from Quenbey Fabrics this week", ("shipments.commodity", "Fabrics"),
     ("mills.mill_name", "Quenby Fabrics Ltd")),
    ("visitors from Oskelby Tech next week", ("mills.region", "Oskelby"),
     ("mills.mill_name", "Oskelby Technical Weaving")),
    # The longer name read in part behind a dozen buyers the same words read in part.
    ("loads from QB Tamsett today", ("mills.region", "QB"), ("mills.mill_name", "QB Tamsett Spinning Company")),
])
def test_a_piece_of_a_longer_name_the_text_writes_is_not_sure(mills, text, piece, longer):
    found = sureness(mills, text)
    assert found[piece] < 0.9
    assert found[longer] >= found[piece]


@pytest.mark.parametrize(("text", "sure"), [
    # A beginning of three letters is as often a word of its own; the word alone names the region.
    ("visitors from Oskelby Tec next week", ("mills.region", "Oskelby")),
    ("mills in Oskelby", ("mills.region", "Oskelby")),
])
def test_a_name_beside_no_longer_name_stays_sure(mills, text, sure):
    expect_doubted(mills, text, None, sure)


# Lockers numbered by unit, and the agents who hold keys to them.
LOCKERS = [("#5173", "Dunnel Wing"), ("#2031", "Quenby Wing"), ("#77", "Dunnel Wing"),
           ("#512", "Harrel Wing"), ("#9034", "Quenby Wing")]


@pytest.mark.parametrize(("text", "sure"), [
    # A piece of a code the text writes as one word names no unit.
    ("KA-5173 still shows as key holder on two lockers, please check", False),
    # Written apart, the number names it.
    ("locker 5173 still shows two key holders, please check", True),
])
def test_a_piece_of_a_code_written_as_one_word_is_not_sure(text, sure):
    lockers = index_records([{"unit": u, "wing": w} for u, w in LOCKERS], table_name="lockers")
    confidence = confidence_of(lockers, text, "#5173")
    assert confidence is not None
    assert (confidence >= 0.9) == sure
