"""Numbers in names written the other way: a title stored with digits is found by its Roman numeral
and the reverse, but that other form is no acronym source (a region code is not read as the
initials of 'Isgorto Never XIII'), and a code or a list cell gets no such form ('Quajun; QUA-14' is
not 'quajun qua xiv')."""
import pytest

from korrimel import index_records

FILMS = [("Rocky 2", "US"), ("Gorlan Vex III", "IN"), ("Isgorto Never 13", "US"), ("Islincal Novramon 2", "FR"),
         ("Quelmar Drift", "DE"), ("Ostrava Lumen", "IN"), ("Pentacle Hush 4", "FR")]


@pytest.fixture(scope="module")
def films():
    return index_records([{"title": t, "region": r} for t, r in FILMS], table_name="films")


@pytest.mark.parametrize(("text", "title"), [
    ("rocky ii", "Rocky 2"), ("Rocky II", "Rocky 2"), ("gorlan vex 3", "Gorlan Vex III"),
    ("isgorto never xiii", "Isgorto Never 13"), ("pentacle hush iv", "Pentacle Hush 4"),
])
def test_a_number_written_the_other_way_finds_the_title(films, text, title):
    assert [h["value"] for h in films.resolve(text, field="title", top_n=1)] == [title]
    assert title in [h["value"] for h in films.resolve_anywhere(f"we watched {text} last night")]


@pytest.mark.parametrize("text", ["IN", "in", "IGV"])
def test_the_other_form_is_no_acronym(films, text):
    assert [(h["field"], h["value"]) for h in films.resolve(text, top_n=5) if h["confidence"] >= 0.9] \
        in ([("region", "IN")], [])


def remedies():
    rows = [("Quajun", "Quajun; QUA-14"), ("Belvor", "Belvor; belvoran"), ("Corvane", "Corvane; corvanol"),
            ("Dimlet", "Dimlet; dimletin"), ("Essmar", "Essmar; Essmar 12"), ("Fonteq", "Fonteq; fontiq"),
            ("Gorvex", "Gorvex; GOR-7"), ("Hollan", "Hollan; hollanex")]
    return index_records([{"remedy": r, "other_names": o} for r, o in rows], table_name="remedies")


def test_a_list_cell_gets_no_other_number_form():
    catalog = remedies()
    aliases = {v["value"]: [a["alias"] for a in v["aliases"]]
               for v in catalog.field_values("remedies", "other_names", include_aliases=True)}
    for cell in ("Quajun; QUA-14", "Essmar; Essmar 12", "Gorvex; GOR-7"):
        assert not any(word in alias.split() for alias in aliases[cell] for word in ("xiv", "xii", "vii")), cell
    assert "quajun qua xiv" not in [h.get("matched_alias") for h in catalog.resolve("quajun qua xiv", top_n=5)]


@pytest.mark.parametrize(("value", "numeral_alias"), [
    ("Marrow QUA-14", False), ("Velder Plan A.3", False), ("Orvick Dawn 14", True),
])
def test_a_number_joined_to_a_code_gets_no_other_form(value, numeral_alias):
    names = ["Brelawort Vale", "Cormawort Fen", "Daskal Rise", "Elvmoor Heath", value]
    catalog = index_records([{"title": n} for n in names], table_name="films")
    aliases = {v["value"]: [a["alias"] for a in v["aliases"]]
               for v in catalog.field_values("films", "title", include_aliases=True)}
    assert any(set(alias.split()) & {"xiv", "iii"} for alias in aliases[value]) is numeral_alias
