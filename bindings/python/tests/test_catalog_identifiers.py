"""Identifier columns (ISBNs, card numbers, ticket numbers with a prefix) get no resolver:
resolve_anywhere finds one of their values where a run of words writes it whole, as it folds,
and never by a near spelling."""

import pytest

from conftest import make_sqlite
from korrimel import DatasetCatalog, index_sqlite

ISBNS = [f"978{1000000000 + i * 7919}" for i in range(40)]
CARDS = [f"21000{13754 + i * 311}" for i in range(40)]
BARCODES = [f"3123400{2467867 + i * 613}" for i in range(1500)]


@pytest.fixture(scope="module")
def path(tmp_path_factory):
    """Books with ISBNs, patrons with card numbers, loans that refer to both (an integer patron
    key and the book's ISBN), and 1,500 copies whose barcodes returns repeat."""
    path = tmp_path_factory.mktemp("ids") / "library.db"
    titles = ["Beloved", "Jazz", "Sula", "Paradise", "Home", "Love", "Mercy", "Tar"]
    make_sqlite(path, """
        CREATE TABLE books (id INTEGER PRIMARY KEY, title TEXT, isbn TEXT);
        CREATE TABLE patrons (id INTEGER PRIMARY KEY, first_name TEXT, card_number TEXT);
        CREATE TABLE loans (id INTEGER PRIMARY KEY, patron_id INTEGER, isbn TEXT);
        CREATE TABLE returns (id INTEGER PRIMARY KEY, copy_barcode TEXT, condition TEXT);
    """, [
        ("INSERT INTO books (title, isbn) VALUES (?, ?)",
         [(f"{titles[i % 8]} {i}", isbn) for i, isbn in enumerate(ISBNS)]),
        ("INSERT INTO patrons (first_name, card_number) VALUES (?, ?)",
         [(["Elena", "Omar", "Ruth", "Ken"][i % 4], card) for i, card in enumerate(CARDS)]),
        ("INSERT INTO loans (patron_id, isbn) VALUES (?, ?)",
         [(10000 + i, ISBNS[i % 40]) for i in range(200)]),
        ("INSERT INTO returns (copy_barcode, condition) VALUES (?, ?)",
         [(b, ["Good", "Worn"][i % 2]) for i, b in enumerate(BARCODES)])])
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


@pytest.mark.parametrize("tickets", [["TCK-387"], ["TCK-387", "TCK-388"]])
def test_a_short_id_of_a_small_column_is_found_as_built_and_as_reloaded(tmp_path, tickets):
    # Ids whose folds ('tck 387') differ from their values and are few and short.
    path = tmp_path / "tickets.db"
    make_sqlite(path, "CREATE TABLE tickets (id INTEGER PRIMARY KEY, ticket_id TEXT, status TEXT)", [
        ("INSERT INTO tickets (ticket_id, status) VALUES (?, ?)",
         [(ticket, ["Open", "Closed"][i]) for i, ticket in enumerate(tickets)])])
    built = index_sqlite(str(path))
    reloaded = DatasetCatalog.from_bytes(built.to_bytes())
    for catalog in (built, reloaded):
        assert confident_ids(catalog.resolve_anywhere("where is TCK-387")) == [("tickets", "ticket_id", "TCK-387")]


@pytest.fixture(scope="module")
def documents(tmp_path_factory):
    path = tmp_path_factory.mktemp("documents") / "documents.db"
    make_sqlite(path, "CREATE TABLE documents (id INTEGER PRIMARY KEY, doc_id TEXT, title TEXT)", [
        ("INSERT INTO documents (doc_id, title) VALUES (?, ?)", [
            ("B.1998.12", "Fire doors"), ("7.204.33", "Stair rails"), ("ISO9001", "Quality manual"),
            ("IEC 62304", "Device software"), ("C.2001.07", "Roof drains")])])
    return index_sqlite(str(path))


@pytest.mark.parametrize("text, value", [
    ("who signed B.1998.12?", "B.1998.12"),
    ("what does 7.204.33 say", "7.204.33"),
    ("are we ISO 9001 certified", "ISO9001"),
    ("the iso-9001 audit", "ISO9001"),
    ("ISO9001 audit", "ISO9001"),
    ("IEC62304 classes", "IEC 62304"),
    # Typos of ids stay unfound.
    ("who signed B.1998.21?", None),
    ("are we ISO 9002 certified", None),
    ("what does 7.204.3 say", None),
])
def test_an_id_is_found_in_the_forms_people_write_it_in(documents, text, value):
    assert confident_ids(documents.resolve_anywhere(text)) == ([("documents", "doc_id", value)] if value else [])


@pytest.fixture(scope="module")
def shop(tmp_path_factory):
    """Orders keyed by their number, which shipments and invoices copy; customers keyed by an
    integer that orders refer to."""
    path = tmp_path_factory.mktemp("shop") / "shop.db"
    orders = [f"SO-2024-{i:04d}" for i in range(1, 121)]
    make_sqlite(path, """
        CREATE TABLE customers (id INTEGER PRIMARY KEY, name TEXT);
        CREATE TABLE orders (order_no TEXT PRIMARY KEY, customer_id INTEGER REFERENCES customers(id), status TEXT);
        CREATE TABLE shipments (id INTEGER PRIMARY KEY, order_no TEXT REFERENCES orders(order_no), carrier TEXT);
        CREATE TABLE invoices (id INTEGER PRIMARY KEY, order_no TEXT REFERENCES orders(order_no), amount REAL);
    """, [
        ("INSERT INTO customers (name) VALUES (?)", [(n,) for n in ["Acme", "Globex", "Initech"]]),
        ("INSERT INTO orders VALUES (?, ?, ?)",
         [(o, 1 + i % 3, ["Open", "Shipped", "Closed"][i % 3]) for i, o in enumerate(orders)]),
        ("INSERT INTO shipments (order_no, carrier) VALUES (?, ?)",
         [(o, ["UPS", "FedEx", "DHL"][i % 3]) for i, o in enumerate(orders[::2])]),
        ("INSERT INTO invoices (order_no, amount) VALUES (?, ?)",
         [(o, 10.0 * i) for i, o in enumerate(orders[::3])])])
    return index_sqlite(str(path))


def columns(hits, value):
    """Where the value was found, and whether surely."""
    return [(h["table"], h["field"], h["confidence"] >= 0.9) for h in hits if h["value"] == value]


# The copies follow the order, and are not sure: the text names the order.
@pytest.mark.parametrize("text, value, copies", [
    ("where is SO-2024-0007", "SO-2024-0007", [("invoices", "order_no", False), ("shipments", "order_no", False)]),
    ("status of so 2024 0117", "SO-2024-0117", [("shipments", "order_no", False)]),
])
def test_an_order_number_names_the_order_before_its_copies(shop, text, value, copies):
    for catalog in (shop, DatasetCatalog.from_bytes(shop.to_bytes())):
        hits = catalog.resolve_anywhere(text)
        assert columns(hits, value) == [("orders", "order_no", True)] + copies
        assert columns(catalog.resolve_anywhere(text, top_n=1), value) == [("orders", "order_no", True)]

