"""A few cells far longer than the rest do not make a column long text: a thousand herb names beside
one cell of a megabyte, of a thousand listed names or of a hundred thousand separators keep their
column resolvable, and the long cell itself is no value of it. A column whose cells list a few short
names is no long text either, however many words a cell holds in all; a column of sentences is.
A column is long text when most of its rows are, however many distinct long cells it holds; a long
cell is left out of a resolvable column only where the long cells make its mean length long."""
import pytest

from korrimel import index_records

FIRST = ["Brel", "Corm", "Dask", "Elv", "Fenn", "Grav", "Holm", "Isk", "Jorv", "Kell",
         "Lorn", "Mirr", "Nesk", "Orv", "Pell", "Quarn", "Rusk", "Selv", "Tarn", "Umb"]
MIDDLE = ["a", "e", "i", "o", "u"]
LAST = ["wort", "bane", "leaf", "root", "moss", "thorn", "bloom", "fern", "sedge", "rush"]


def herb(i):
    """A made-up herb name of two words, distinct for i below 1,000."""
    return f"{FIRST[i % 20]}{MIDDLE[i // 20 % 5]}{LAST[i // 100 % 10]} Vale"


def listed(start, count):
    return "; ".join(herb(start + k) for k in range(count))


HERBS = [herb(i) for i in range(1000)]
LONG_CELLS = {
    "a megabyte of text": "x" * (1 << 20),
    "a thousand listed names": listed(0, 1000),
    "a hundred thousand separators": "Quenby" + ";" * 100_000 + "Tarrow",
}


@pytest.fixture(scope="module", params=sorted(LONG_CELLS))
def herbs_and_a_long_cell(request):
    """A thousand herbs, each beside five other names, plus two rows whose cells are long (two, so
    that the profile's sample of a thousand values holds the long cell)."""
    long_cell = LONG_CELLS[request.param]
    rows = [{"herb": name, "other_names": listed(i, 5)} for i, name in enumerate(HERBS)]
    rows += [{"herb": long_cell, "other_names": long_cell}] * 2
    return index_records(rows, table_name="herbs"), long_cell


@pytest.mark.parametrize("field", ["herb", "other_names"])
def test_the_long_cell_leaves_the_column_resolvable(herbs_and_a_long_cell, field):
    catalog, _ = herbs_and_a_long_cell
    described = catalog.field("herbs", field)
    assert described["semantic_type"] != "long_text"
    assert described["resolvable"]
    assert described["stats"]["max_chars"] > 80  # the statistics still see the long cell


def test_the_names_are_found_and_the_long_cell_is_not(herbs_and_a_long_cell):
    catalog, long_cell = herbs_and_a_long_cell
    for name in (HERBS[0], HERBS[517], HERBS[999]):
        assert [(h["field"], h["value"]) for h in catalog.resolve(name, field="herb", top_n=1)] == [("herb", name)]
        found = catalog.resolve_anywhere(f"how much {name} is in stock", top_n=50)
        assert ("herb", name) in [(h["field"], h["value"]) for h in found]
    # Each herb's other names are one list cell; the long cell is none of them.
    assert catalog.field("herbs", "other_names")["resolver_value_count"] == len(HERBS)
    assert all(h["value"] != long_cell for h in catalog.resolve(long_cell[:200], field="other_names", top_n=50))


@pytest.mark.parametrize(("cells", "semantic_type_is_long"), [
    # Five names of two words a cell: ten words, yet a list of names.
    ([listed(i * 5, 5) for i in range(40)], False),
    ([listed(i * 8, 8) for i in range(40)], False),
    # Nine names are no list cell; eighteen words are text.
    ([listed(i * 9, 9) for i in range(40)], True),
    ([f"the {herb(i)} was cut back hard in the spring and came up again by the end of june"
      for i in range(40)], True),
])
def test_a_column_listing_a_few_names_is_no_long_text(cells, semantic_type_is_long):
    catalog = index_records([{"synonyms": cell} for cell in cells], table_name="herbs")
    assert (catalog.field("herbs", "synonyms")["semantic_type"] == "long_text") is semantic_type_is_long


def test_an_element_of_a_five_name_list_names_its_cell():
    cells = [listed(i * 5, 5) for i in range(40)]
    catalog = index_records([{"synonyms": cell} for cell in cells], table_name="herbs")
    found = catalog.resolve_anywhere(f"is {herb(7)} safe for cats", top_n=50)
    assert ("synonyms", cells[1]) in [(h["field"], h["value"]) for h in found]


def test_the_types_survive_a_snapshot(tmp_path):
    rows = [{"herb": name} for name in HERBS] + [{"herb": "x" * (1 << 20)}] * 2
    catalog = index_records(rows, table_name="herbs")
    catalog.save(str(tmp_path / "herbs.kcat"))
    loaded = type(catalog).load(str(tmp_path / "herbs.kcat"))
    assert loaded.field("herbs", "herb") == catalog.field("herbs", "herb")
    assert [h["value"] for h in loaded.resolve(HERBS[3], top_n=1)] == [HERBS[3]]


STAGES = ["Sprouting", "Dormant", "Wilted"]


def note(i):
    """A made-up note of fifteen words, long text on its own, distinct for i below 1,000."""
    return f"the {herb(i)} came up late this year after a wet and cold spring on the hill"


@pytest.mark.parametrize(("rows_per_stage", "rows_per_note", "long_text"), [
    # 600 rows of three stages beside 400 one-row notes: the middle row holds a stage.
    (200, 1, False),
    # The same values on a row each, and the notes on most rows: the middle row holds a note.
    (1, 1, True),
    (100, 2, True),
])
def test_a_column_is_long_text_when_most_of_its_rows_are(rows_per_stage, rows_per_note, long_text):
    rows = [{"stage": stage} for stage in STAGES for _ in range(rows_per_stage)]
    rows += [{"stage": note(i)} for i in range(400) for _ in range(rows_per_note)]
    catalog = index_records(rows, table_name="herbs")
    described = catalog.field("herbs", "stage")
    assert (described["semantic_type"] == "long_text") is long_text
    assert described["resolvable"] is not long_text
    found = [(h["field"], h["value"]) for h in catalog.resolve_anywhere("which herbs are Dormant now", top_n=5)]
    assert (("stage", "Dormant") in found) is not long_text
    if not long_text:
        # The notes, each long on its own, are no values of a column of stages.
        assert described["resolver_value_count"] == len(STAGES)
        assert all(h["value"] in STAGES for h in catalog.resolve(note(7), field="stage", top_n=5))


# About 20 KB of prose: 4,000 words.
PASTED = " ".join(f"then the {herb(i)} was moved to the {LAST[i % 10]} bed." for i in range(400))


@pytest.mark.parametrize(("herbs", "pasted_is_a_value"), [
    # Beside a thousand herbs the pasted text leaves the mean at 35 characters and 6 words.
    (1000, True),
    # Beside a hundred it brings the mean to 216 characters and 42 words.
    (100, False),
])
def test_a_long_cell_is_left_out_where_it_makes_the_mean_long(herbs, pasted_is_a_value):
    assert 20_000 < len(PASTED) < 21_000
    rows = [{"herb": name} for name in HERBS[:herbs]] + [{"herb": PASTED}] * 2
    catalog = index_records(rows, table_name="herbs")
    described = catalog.field("herbs", "herb")
    assert described["resolvable"]
    assert described["resolver_value_count"] == herbs + pasted_is_a_value
    assert (described["stats"]["avg_chars"] > 80) is not pasted_is_a_value
