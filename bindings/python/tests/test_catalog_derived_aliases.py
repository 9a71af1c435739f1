"""Which other names a catalog derives for its values: a code column names only the entity its
rows are about, and only when it identifies that entity's names one to one; a derived alias that
is a word of the catalog's own tables and fields names no value; an integer column that refers to
another table's integer key is an identifier, not a code; a person's surname alone names the
values of a field of people, not the last word of a farm or an event written like a name."""
import random

import pytest

from conftest import make_sqlite
from korrimel import index_records, index_sqlite


@pytest.fixture(scope="module")
def catalog(tmp_path_factory):
    """Currencies and 129 customers beside a contact person and one of 35 currency codes (most
    codes used by one customer alone, JPY by Tanaka Trading); listed companies with a ticker and a
    chief executive; countries with two-letter codes; airports with IATA codes; albums; and
    admissions that refer to physicians and patients by their integer keys."""
    path = tmp_path_factory.mktemp("derived") / "mixed.db"
    rnd = random.Random(43)
    codes = ["USD", "EUR", "GBP", "JPY"] + [f"X{chr(65 + i // 26)}{chr(65 + i % 26)}" for i in range(31)]
    first = ["Ann", "Ben", "Cora", "Dan", "Eve", "Finn", "Gail", "Hugo", "Iris", "Jack", "Kate", "Liam"]
    last = ["Moreau", "Novak", "Okafor", "Price", "Quinn", "Rossi", "Silva", "Tanaka"]
    customers = [("Tanaka Trading", "Rose Muller", "JPY")]
    customers += [(f"Buyer {i} Ltd", f"{rnd.choice(first)} {rnd.choice(last)}", codes[4 + i])
                  for i in range(31)]
    customers += [(f"Client {i} Group", f"{rnd.choice(first)} {rnd.choice(last)}", codes[i % 3])
                  for i in range(97)]
    make_sqlite(path, """
        CREATE TABLE currencies (id INTEGER PRIMARY KEY, currency_code TEXT, currency_name TEXT);
        CREATE TABLE customers (id INTEGER PRIMARY KEY, company_name TEXT, contact_name TEXT,
                                currency_code TEXT);
        CREATE TABLE companies (id INTEGER PRIMARY KEY, ticker TEXT, name TEXT, ceo TEXT, city TEXT);
        CREATE TABLE countries (id INTEGER PRIMARY KEY, name TEXT, alpha2 TEXT);
        CREATE TABLE airports (id INTEGER PRIMARY KEY, iata_code TEXT, name TEXT, city TEXT);
        CREATE TABLE albums (id INTEGER PRIMARY KEY, title TEXT, artist TEXT);
        CREATE TABLE physicians (id INTEGER PRIMARY KEY, full_name TEXT);
        CREATE TABLE patients (id INTEGER PRIMARY KEY, full_name TEXT, age INTEGER);
        CREATE TABLE admissions (id INTEGER PRIMARY KEY, patient_id INTEGER, physician_id INTEGER,
                                 medication TEXT);
    """, [
        ("INSERT INTO currencies (currency_code, currency_name) VALUES (?, ?)",
         [(code, f"Currency {code}") for code in codes]),
        ("INSERT INTO customers (company_name, contact_name, currency_code) VALUES (?, ?, ?)",
         customers),
        ("INSERT INTO companies (ticker, name, ceo, city) VALUES (?, ?, ?, ?)", [
            ("AAPL", "Apple Inc.", "Tim Cook", "Cupertino"),
            ("MSFT", "Microsoft Corporation", "Satya Nadella", "Redmond"),
            ("VLM", "Vellam's Companies, Inc.", "Dorin Ashcombe", "Pellston"),
            ("NVDA", "NVIDIA Corporation", "Jensen Huang", "Santa Clara"),
            ("KO", "The Coca-Cola Company", "James Quincey", "Atlanta"),
            ("ROG", "Roche Holding AG", "Thomas Schinecker", "Basel"),
            ("NOVN", "Novartis AG", "Vas Narasimhan", "Basel"),
            ("SAP", "SAP SE", "Christian Klein", "Walldorf"),
        ]),
        ("INSERT INTO countries (name, alpha2) VALUES (?, ?)", [
            ("Germany", "DE"), ("France", "FR"), ("Japan", "JP"), ("Brazil", "BR"), ("Kenya", "KE"),
            ("Peru", "PE"), ("Norway", "NO"), ("Switzerland", "CH")]),
        ("INSERT INTO airports (iata_code, name, city) VALUES (?, ?, ?)", [
            ("LHR", "Heathrow Airport", "London"), ("LGW", "Gatwick Airport", "London"),
            ("CDG", "Charles de Gaulle Airport", "Paris"), ("ORY", "Orly Airport", "Paris"),
            ("HND", "Haneda Airport", "Tokyo"), ("NRT", "Narita International Airport", "Tokyo"),
            ("ZRH", "Zurich Airport", "Zurich"), ("BSL", "EuroAirport Basel Mulhouse", "Basel")]),
        ("INSERT INTO albums (title, artist) VALUES (?, ?)", [
            ("The Album", "ABBA"), ("Thriller", "Michael Jackson"), ("Rumours", "Fleetwood Mac"),
            ("Back in Black", "AC/DC")]),
        ("INSERT INTO physicians (full_name) VALUES (?)",
         [(f"Dr {f} {n}",) for f in first for n in last]),
        ("INSERT INTO patients (full_name, age) VALUES (?, ?)",
         [(f"Patient {i}", 20 + i % 70) for i in range(200)]),
        ("INSERT INTO admissions (patient_id, physician_id, medication) VALUES (?, ?, ?)",
         [(rnd.randint(1, 200), rnd.randint(1, 96), rnd.choice(["Metformin", "Insulin", "Aspirin"]))
          for _ in range(400)])])
    return index_sqlite(path)


def hits(candidates):
    return [(c["table"], c["field"], c["value"]) for c in candidates]


def test_a_code_column_of_many_customers_names_none_of_them(catalog):
    # JPY stands beside Tanaka Trading alone, but the column does not identify customers.
    assert {field for _, field, _ in hits(catalog.resolve("JPY"))} <= {"currency_code", "currency_name"}
    assert "JPY" not in [c["value"] for c in catalog.resolve("Tanaka Trading")]


def test_a_ticker_names_the_company_and_not_its_chief_executive(catalog):
    found = hits(catalog.resolve_anywhere("share price of AAPL"))
    assert ("companies", "name", "Apple Inc.") in found
    assert not [hit for hit in found if hit[1] == "ceo"]


@pytest.mark.parametrize(("code", "named"), [
    ("AAPL", ("companies", "name", "Apple Inc.")),
    ("DE", ("countries", "name", "Germany")),
    ("LHR", ("airports", "name", "Heathrow Airport")),
])
def test_a_code_that_identifies_its_name_still_names_it(catalog, code, named):
    assert named in hits(catalog.resolve(code))
    assert named in hits(catalog.resolve_anywhere(f"flights and prices of {code}"))


def test_a_city_of_two_airports_is_no_other_name_of_either_code(catalog):
    assert ("airports", "iata_code", "CDG") not in hits(catalog.resolve_anywhere("flights to Paris"))


@pytest.mark.parametrize("text", ["list the companies with their tickers", "show album sales"])
def test_a_table_word_names_no_value(catalog, text):
    assert not [c for c in catalog.resolve_anywhere(text) if c["confidence"] >= 0.9]


def test_a_value_cut_to_a_table_word_is_found_by_its_full_name(catalog):
    assert hits(catalog.resolve_anywhere("which companies sit in Basel"))[0][2] == "Basel"
    assert hits(catalog.resolve_anywhere("Vellam's Companies, Inc. revenue"))[0] == (
        "companies", "name", "Vellam's Companies, Inc.")
    assert hits(catalog.resolve_anywhere("songs of The Album"))[0] == ("albums", "title", "The Album")
    assert not [c for c in catalog.resolve("album") if c.get("matched_alias") == "album"]


def test_an_integer_reference_to_a_key_is_an_identifier(catalog):
    types = {(f["table"], f["field"]): f["semantic_type"] for f in catalog.fields()}
    # physician_id holds "sic" like a code name, yet it refers to physicians as patient_id does.
    assert types[("admissions", "physician_id")] == types[("admissions", "patient_id")] == "identifier"
    found = hits(catalog.resolve_anywhere("patients on metformin over 70"))
    assert found[0] == ("admissions", "medication", "Metformin")
    assert not [hit for hit in found if hit[1] == "physician_id"]


FARMS = ["Quillon Orchards", "Miller Ranch", "Patel Acres", "Okafor Dairy", "Lopez Farms", "Garcia Vineyards"]
EVENTS = ["Brook Flood", "Ridge Fire", "Harbor Storm", "Valley Drought"]
# Surnames that are English words; the table's name says they are people.
EMPLOYEES = ["John Baker", "Linda Young", "Mary White", "Paul King"]


def alias_kinds(catalog):
    return {alias["source_field"] for field in catalog.to_dict(include_values=True)["tables"][0]["fields"]
            for entry in field.get("value_aliases", []) for alias in entry["aliases"]}


@pytest.mark.parametrize("table, values, text, value", [
    ("farms", FARMS, "ranch and acres in Tulvane", "Miller Ranch"),
    ("farms", FARMS, "dairy prices this spring", "Okafor Dairy"),
    ("events", EVENTS, "drought losses last spring", "Valley Drought"),
    ("events", EVENTS, "STORM damage by county", "Harbor Storm"),
])
def test_names_shaped_like_people_are_not_named_by_their_last_word(table, values, text, value):
    catalog = index_records([{"name": v} for v in values], table_name=table)
    assert not alias_kinds(catalog) & {"generated_person_alias", "generated_person_nickname_alias"}
    assert not [hit for hit in catalog.resolve_anywhere(text) if hit["value"] == value and hit["confidence"] >= 0.9]


@pytest.mark.parametrize("text, value, confident", [
    # A surname that is an ordinary English word names the person no more than that word of the
    # name would: first, but never a confident hit by itself.
    ("orders of Baker", "John Baker", False), ("tickets Young closed", "Linda Young", False),
    ("expenses of jack baker", "John Baker", True)])
def test_people_are_still_named_by_their_surname_and_nickname(text, value, confident):
    catalog = index_records([{"name": v} for v in EMPLOYEES], table_name="employees")
    assert {"generated_person_alias", "generated_person_nickname_alias"} <= alias_kinds(catalog)
    hits = catalog.resolve_anywhere(text)
    assert hits and hits[0]["value"] == value
    assert (hits[0]["confidence"] >= 0.9) == confident, hits[0]["confidence"]


@pytest.fixture(scope="module")
def suppliers(tmp_path_factory):
    """Firms with a contact person each and the contact's e-mail at the firm's domain."""
    path = tmp_path_factory.mktemp("derived") / "suppliers.db"
    rows = [("Harlow Group", "Ilse Varkonyi", "ilse@harlow-widgets.co.uk"),
            ("Tessel Glass", "Temi Odunsi", "temi@tesselworks.co.uk"),
            ("Brandt Freight", "Rauno Kettunen", "rauno@brandtlogistik.co.uk"),
            ("Oakum Timber", "Sela Marchetti", "sela@oakumyard.co.uk")]
    make_sqlite(path, """
        CREATE TABLE suppliers (id INTEGER PRIMARY KEY, company TEXT, contact TEXT, email TEXT);
    """, [("INSERT INTO suppliers (company, contact, email) VALUES (?, ?, ?)", rows)])
    return index_sqlite(path)


@pytest.mark.parametrize(("text", "company"), [
    ("Harlow Widgets says the crane is booked for Tuesday", "Harlow Group"),
    ("tesselworks sent the panels late", "Tessel Glass"),
    ("ask Brandtlogistik about the pallets", "Brandt Freight"),
])
def test_a_firms_domain_names_the_firm_and_not_its_contact(suppliers, text, company):
    # The contact's address lies at the firm's domain, a name of another kind than the person's.
    found = suppliers.resolve_anywhere(text)
    assert ("suppliers", "company", company) in hits(found)
    assert not [hit for hit in found if hit["field"] == "contact"]


def test_a_contact_is_still_named_by_their_own_name(suppliers):
    assert ("suppliers", "contact", "Temi Odunsi") in hits(
        suppliers.resolve_anywhere("Temi Odunsi says the panels are cut"))


@pytest.fixture(scope="module")
def homes(tmp_path_factory):
    """Homes for sale in six towns, each town in a state of its own, so that the sample pairs the
    town and the state code one to one; and states by code and name."""
    path = tmp_path_factory.mktemp("derived") / "homes.db"
    towns = [("Quarrel Bay", "VX"), ("Ellisford", "QN"), ("Marrowby", "TZ"), ("Dunmere", "WQ"),
             ("Hollins Cross", "JV"), ("Pettigrew", "KX")]
    make_sqlite(path, """
        CREATE TABLE homes (id INTEGER PRIMARY KEY, town TEXT, state_code TEXT, kind TEXT);
        CREATE TABLE states (id INTEGER PRIMARY KEY, state_code TEXT, state_name TEXT);
    """, [
        ("INSERT INTO homes (town, state_code, kind) VALUES (?, ?, ?)",
         [(*towns[i % 6], ["Condo", "Cottage", "Farmhouse"][i % 3]) for i in range(60)]),
        ("INSERT INTO states (state_code, state_name) VALUES (?, ?)",
         [("VX", "Vexland"), ("QN", "Quenmark"), ("TZ", "Tazmere"), ("WQ", "Wequa"), ("JV", "Javoria"),
          ("KX", "Kestria")])])
    return index_sqlite(path)


def test_a_code_of_one_level_of_place_is_no_other_name_of_a_place_of_another(homes):
    # The town names no state code, however one to one the sample pairs them.
    assert not [h for h in hits(homes.resolve_anywhere("cottages for sale in Marrowby")) if h[1] == "state_code"]
    assert ("homes", "town", "Marrowby") in hits(homes.resolve_anywhere("cottages for sale in Marrowby"))
    # A state's name still names its code.
    assert ("states", "state_code", "TZ") in hits(homes.resolve_anywhere("homes in Tazmere"))
