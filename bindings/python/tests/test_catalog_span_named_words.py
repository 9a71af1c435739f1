"""Words a question names once: a value inside a longer name the question names word for word,
a partial name over words another value names, a grade beside the same letter with a sign, and
the 's of a possessive and the stem of a negative contraction."""

import pytest

from conftest import make_sqlite
from korrimel import index_records, index_sqlite


@pytest.fixture(scope="module")
def schools(tmp_path_factory):
    """Schools with their level and city, school districts, customers some of whose names share a
    word, their orders, course grades with signs, and buyers some of whom share a surname."""
    path = tmp_path_factory.mktemp("named_words") / "schools.db"
    grades = ["A", "A-", "B+", "B", "B-", "C+", "C"]
    buyers = ["Amy Kumar", "Sofia Kumar", "Hannah Kumar", "Justin Torres", "Vikram Torres", "Ana Ali"]
    make_sqlite(path, """
        CREATE TABLE schools (id INTEGER PRIMARY KEY, name TEXT, level TEXT, city TEXT);
        CREATE TABLE customers (id INTEGER PRIMARY KEY, company_name TEXT, segment TEXT);
        CREATE TABLE orders (id INTEGER PRIMARY KEY, customer_id INTEGER, status TEXT);
        CREATE TABLE enrollments (id INTEGER PRIMARY KEY, course TEXT, grade TEXT);
        CREATE TABLE districts (id INTEGER PRIMARY KEY, name TEXT);
        CREATE TABLE sales (id INTEGER PRIMARY KEY, customer_name TEXT, amount INTEGER, payment_type TEXT);
    """, [
        ("INSERT INTO schools (name, level, city) VALUES (?, ?, ?)", [
            ("Quenford High School", "High", "Verran Kell"),
            ("Jefferson Elementary School", "Elementary", "Denver"),
            ("Lincoln Middle School", "Middle", "Omaha"),
            ("Ardley Latin School", "High", "Ardley"),
            ("North High School", "High", "Omaha"),
            ("Harwell High School", "High", "Los Angeles"),
        ]),
        ("INSERT INTO customers (company_name, segment) VALUES (?, ?)", [
            ("Sierra Consulting", "Enterprise"), ("Sierra Supply", "Small Business"),
            ("Apex Plumbing", "Small Business"), ("Maple Plumbing", "Enterprise"),
            ("Golden Gate Medical Group", "Enterprise"), ("Golden Gate Tools Inc", "Small Business"),
        ]),
        ("INSERT INTO orders (customer_id, status) VALUES (?, ?)",
         [(1 + i % 6, ["Open", "Delivered"][i % 2]) for i in range(12)]),
        ("INSERT INTO enrollments (course, grade) VALUES (?, ?)",
         [(["Chemistry", "Algebra I", "Spanish II"][i % 3], grades[i % len(grades)]) for i in range(42)]),
        ("INSERT INTO districts (name) VALUES (?)",
         [("Verran Kell City Department of Education",), ("Ardley Public Schools",)]),
        ("INSERT INTO sales (customer_name, amount, payment_type) VALUES (?, ?, ?)",
         [(buyers[i % len(buyers)], 100 * i, ["Lease", "Finance", "Cash"][i % 3]) for i in range(18)])])
    return index_sqlite(path)


def values(candidates):
    return [c["value"] for c in candidates]


@pytest.mark.parametrize(("text", "value", "inside"), [
    ("who runs quenferd high school", "Quenford High School", "High"),
    ("Which state is Golden Gate Mdical Group based in?", "Golden Gate Medical Group", "Golden Gate Tools Inc"),
    # A shorter value matched first, trimmed from 'verran kell city', does not hide the longer one.
    ("How many teachers does Verran Kell City Department of Education employ?",
     "Verran Kell City Department of Education", "Verran Kell"),
])
def test_a_value_inside_a_longer_name_named_word_for_word_is_not_named(schools, text, value, inside):
    found = values(schools.resolve_anywhere(text))
    assert found[0] == value
    assert inside not in found


def test_a_value_standing_apart_from_the_longer_name_is_named(schools):
    found = values(schools.resolve_anywhere("High schools like Quenferd High School"))
    assert {"High", "Quenford High School"} <= set(found)


@pytest.mark.parametrize(("text", "value", "shadow"), [
    ("which orders from sierra consulting are open?", "Sierra Consulting", "Sierra Supply"),
    ("apex plumbing orders this year", "Apex Plumbing", "Maple Plumbing"),
    ("schools in Ardley Latin School", "Ardley Latin School", "Ardley"),
])
def test_a_partial_name_over_words_another_value_names_is_not_named(schools, text, value, shadow):
    found = values(schools.resolve_anywhere(text))
    assert value in found
    assert shadow not in found


@pytest.mark.parametrize(("text", "field", "value"), [
    # A grade with the sign written, though folding drops it.
    ("students graded B in Chemistry", "grade", "B"),
    ("who got a B+ in Algebra I?", "grade", "B+"),
    ("Spanish II grades of C.", "grade", "C"),
    # The 's of a possessive is no initial of another buyer's name.
    ("which lender financed amy kumar's car?", "customer_name", "Amy Kumar"),
    ("Which lender financed Justin Torres's car?", "customer_name", "Justin Torres"),
    ("Justin Torres\u2019s payments", "customer_name", "Justin Torres"),
    # A plural that adds only the "s" to a word ending in "e".
    ("Amy Kumar leases", "payment_type", "Lease"),
])
def test_a_word_names_only_the_value_it_writes(schools, text, field, value):
    assert [c["value"] for c in schools.resolve_anywhere(text) if c["field"] == field] == [value]


@pytest.fixture(scope="module")
def members():
    """Members whose first names and towns are stems of negative contractions, and songs that
    write a contraction themselves."""
    rows = [{"first_name": first, "town": town} for first, town in [
        ("Aren", "Haven"), ("Shan", "Ain"), ("Won", "Dorwick"), ("Isla", "Brennock")]]
    catalog = index_records(rows, table_name="members")
    songs = index_records([{"title": t} for t in ["Ain't Got Time", "Won't Stay Quiet", "Brennock Blues"]],
                          table_name="songs")
    return catalog, songs


@pytest.mark.parametrize("text", [
    "they aren't coming to the picnic",
    "we shan\u2019t wait",
    "it ain't over",
    "We haven't paid the Dorrow invoice",
    "I won't sign",
    "we havent paid yet",
])
def test_the_stem_of_a_negative_contraction_names_nothing(members, text):
    catalog, _ = members
    assert catalog.resolve_anywhere(text) == []


@pytest.mark.parametrize(("text", "value"), [
    # The same words as names still name them.
    ("Aren moved to Haven", "Aren"),
    ("Isla hasn't left Haven", "Haven"),
])
def test_a_name_written_as_a_name_beside_a_contraction_is_named(members, text, value):
    catalog, _ = members
    assert value in [h["value"] for h in catalog.resolve_anywhere(text) if h["confidence"] >= 0.9]


@pytest.mark.parametrize(("text", "value"), [
    ("play ain't got time", "Ain't Got Time"),
    ("play Won\u2019t Stay Quiet", "Won't Stay Quiet"),
    ("play wont stay quiet", "Won't Stay Quiet"),
])
def test_a_value_that_writes_the_contraction_is_named_by_it(members, text, value):
    _, songs = members
    assert [h["value"] for h in songs.resolve_anywhere(text)][:1] == [value]
