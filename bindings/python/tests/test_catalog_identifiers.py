"""Identifier columns (ISBNs, card numbers, ticket numbers with a prefix) get no resolver:
resolve_anywhere finds one of their values where a run of words writes it whole, as it folds,
and never by a near spelling."""
import sqlite3

import pytest

from korrimel import DatasetCatalog, index_sqlite

ISBNS = [f"978{1000000000 + i * 7919}" for i in range(40)]
CARDS = [f"21000{13754 + i * 311}" for i in range(40)]
BARCODES = [f"3123400{2467867 + i * 613}" for i in range(1500)]


@pytest.fixture(scope="module")
def path(tmp_path_factory):
    """Books with ISBNs, patrons with card numbers, loans that refer to both (an integer patron
    key and the book's ISBN), and 1,500 copies whose barcodes returns repeat."""
    path = tmp_path_factory.mktemp("ids") / "library.db"
    db = sqlite3.connect(path)
    db.executescript("""
        CREATE TABLE books (id INTEGER PRIMARY KEY, title TEXT, isbn TEXT);
        CREATE TABLE patrons (id INTEGER PRIMARY KEY, first_name TEXT, card_number TEXT);
        CREATE TABLE loans (id INTEGER PRIMARY KEY, patron_id INTEGER, isbn TEXT);
        CREATE TABLE returns (id INTEGER PRIMARY KEY, copy_barcode TEXT, condition TEXT);
    """)
    titles = ["Beloved", "Jazz", "Sula", "Paradise", "Home", "Love", "Mercy", "Tar"]
    db.executemany("INSERT INTO books (title, isbn) VALUES (?, ?)",
                   [(f"{titles[i % 8]} {i}", isbn) for i, isbn in enumerate(ISBNS)])
    db.executemany("INSERT INTO patrons (first_name, card_number) VALUES (?, ?)",
                   [(["Elena", "Omar", "Ruth", "Ken"][i % 4], card) for i, card in enumerate(CARDS)])
    db.executemany("INSERT INTO loans (patron_id, isbn) VALUES (?, ?)",
                   [(10000 + i, ISBNS[i % 40]) for i in range(200)])
    db.executemany("INSERT INTO returns (copy_barcode, condition) VALUES (?, ?)",
                   [(b, ["Good", "Worn"][i % 2]) for i, b in enumerate(BARCODES)])
    db.commit()
    db.close()
    return str(path)


@pytest.fixture(scope="module")
def catalog(path):
    return index_sqlite(path)


def ids(hits):
    return [(h["table"], h["field"], h["value"], h["confidence"]) for h in hits if h["semantic_type"] == "identifier"]


def confident_ids(hits):
    """The id hits as (table, field, value), in table order, each confident (0.9 or more): a
    confidence is a measured share, so a test reads what it means, not its figure."""
    found = ids(hits)
    assert all(confidence >= 0.9 for *_, confidence in found), found
    return sorted((table, field, value) for table, field, value, _ in found)


@pytest.mark.parametrize("text, found", [
    (f"who borrowed {ISBNS[3]} last week", [("books", "isbn", ISBNS[3]), ("loans", "isbn", ISBNS[3])]),
    (f"card {CARDS[7]} is overdue", [("patrons", "card_number", CARDS[7])]),
    # One character off, one missing, a part of the number: nothing.
    (f"card {CARDS[7][:-1]}9 is overdue", []),
    (f"card {CARDS[7][:-1]} is overdue", []),
    ("loans of patron 10005", []),  # an integer key is never a value
])
def test_an_id_written_whole_is_found_confidently_and_nothing_near_it_is(catalog, text, found):
    assert confident_ids(catalog.resolve_anywhere(text)) == found


def test_the_id_stands_with_the_values_named_word_for_word(catalog):
    hits = catalog.resolve_anywhere(f"is {ISBNS[0]} Beloved 0 still on loan")
    first = {(h["field"], h["value"], h["matched_text"]) for h in hits[:3] if h["confidence"] >= 0.9}
    assert {("isbn", ISBNS[0], ISBNS[0]), ("title", "Beloved 0", "beloved 0")} <= first


@pytest.mark.parametrize("arguments, tables", [
    ({"table": "loans"}, ["loans"]),
    ({"field": "isbn"}, ["books", "loans"]),
    ({"semantic_type": "identifier"}, ["books", "loans"]),
    ({"semantic_type": "entity_name"}, []),
    ({"table": "patrons"}, []),
])
def test_the_calls_filters_select_the_id_columns(catalog, arguments, tables):
    hits = catalog.resolve_anywhere(f"loan of {ISBNS[5]}", **arguments)
    assert sorted(table for table, *_ in ids(hits)) == tables


def test_a_snapshot_finds_the_same_ids(catalog):
    text = f"copies {CARDS[1]} and {ISBNS[2]}"
    assert ids(DatasetCatalog.from_bytes(catalog.to_bytes()).resolve_anywhere(text)) == ids(catalog.resolve_anywhere(text))


def test_every_id_is_found_once_the_sample_holds_the_whole_column(path):
    # 1,500 barcodes: the default sample of 1,000 values leaves some out.
    catalog = index_sqlite(path, sample_limit=2000)
    for barcode in BARCODES[::97] + [BARCODES[-1]]:
        assert confident_ids(catalog.resolve_anywhere(f"was {barcode} returned?")) == [
            ("returns", "copy_barcode", barcode)]
