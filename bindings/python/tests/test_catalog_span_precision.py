"""Values named in ordinary questions: a number elsewhere in the sentence, a second value beside a
convincing one, English function words that spell codes, codes shared by many rows, and exact
values beside longer names that only start like them."""

import pytest

from conftest import make_sqlite
from korrimel import index_sqlite


@pytest.fixture(scope="module")
def shop(tmp_path_factory):
    """Countries with codes, US states with codes, currencies, and customers beside their state
    and currency codes (one state and one currency shared by many customers)."""
    path = tmp_path_factory.mktemp("precision") / "shop.db"
    countries = [("India", "IN", "IND"), ("Canada", "CA", "CAN"), ("Italy", "IT", "ITA"),
                 ("United Arab Emirates", "AE", "ARE"), ("Andorra", "AD", "AND"), ("Tonga", "TO", "TON"),
                 ("France", "FR", "FRA"), ("Brazil", "BR", "BRA"), ("Peru", "PE", "PER"),
                 ("Japan", "JP", "JPN")]
    states = [("Indiana", "IN"), ("Colorado", "CO"), ("Oregon", "OR"), ("Maine", "ME"), ("Texas", "TX")]
    customers = []
    for i in range(24):
        state, code = states[i % len(states)]
        customers.append((f"Company {chr(65 + i)}{chr(75 + i % 7)} Works", ["Small Business", "Enterprise"][i % 2],
                          state, code, "USD" if i % 8 else "EUR"))
    customers.append(("Hoosier Hardware", "Small Business", "Indiana", "IN", "USD"))
    make_sqlite(path, """
        CREATE TABLE countries (id INTEGER PRIMARY KEY, country_name TEXT, iso_code TEXT, iso3_code TEXT);
        CREATE TABLE states (id INTEGER PRIMARY KEY, state_name TEXT, state_code TEXT);
        CREATE TABLE currencies (id INTEGER PRIMARY KEY, currency_code TEXT, currency_name TEXT);
        CREATE TABLE cities (id INTEGER PRIMARY KEY, city TEXT);
        CREATE TABLE customers (id INTEGER PRIMARY KEY, company_name TEXT, segment TEXT, state TEXT,
                                state_code TEXT, currency_code TEXT);
    """, [
        ("INSERT INTO countries (country_name, iso_code, iso3_code) VALUES (?, ?, ?)", countries),
        ("INSERT INTO states (state_name, state_code) VALUES (?, ?)", states),
        ("INSERT INTO currencies (currency_code, currency_name) VALUES (?, ?)",
         [("USD", "US Dollar"), ("EUR", "Euro"), ("INR", "Indian Rupee"), ("GBP", "Pound Sterling")]),
        ("INSERT INTO cities (city) VALUES (?)", [("Paris",), ("Osaka",), ("Lima",), ("Denver",)]),
        ("INSERT INTO customers (company_name, segment, state, state_code, currency_code) "
         "VALUES (?, ?, ?, ?, ?)", customers)])
    return index_sqlite(path)


def values(candidates):
    return [c["value"] for c in candidates]


@pytest.mark.parametrize(("text", "value"), [
    ("France 100k", "France"),
    ("sales in France over 100k", "France"),
    ("orders from Brazil in the 2nd quarter", "Brazil"),
    ("customers in Colorado in the last 24h", "Colorado"),
])
def test_a_number_elsewhere_keeps_the_value(shop, text, value):
    assert value in values(shop.resolve_anywhere(text))


@pytest.mark.parametrize(("text", "named"), [
    ("Which small business customers are in Colorado?", {"Small Business", "Colorado"}),
    ("Indian Rupee payments from Denver", {"Indian Rupee", "Denver"}),
])
def test_every_value_of_the_question_is_found(shop, text, named):
    assert named <= set(values(shop.resolve_anywhere(text)))


@pytest.mark.parametrize(("text", "top", "silent"), [
    ("I can hear the guests who are in Paris", "Paris", {"can", "in", "are"}),
    ("we sent it to Osaka last month", "Osaka", {"it", "to"}),
    ("send me invoices from Brazil and Peru", "Brazil", {"me", "and"}),
    ("customers in Maine", "Maine", {"in"}),
])
def test_function_words_name_no_code(shop, text, top, silent):
    found = shop.resolve_anywhere(text)
    assert found[0]["value"] == top
    assert not [c for c in found if c["matched_text"] in silent]


@pytest.mark.parametrize(("text", "value", "matched"), [
    ("employees in IT", "IT", "it"),
    ("orders in USD", "USD", "usd"),
    ("customers in OR and ME", "OR", "or"),
    ("in", "IN", "in"),
])
def test_a_function_word_in_capitals_is_a_code(shop, text, value, matched):
    assert (value, matched) in [(c["value"], c["matched_text"]) for c in shop.resolve_anywhere(text)]


def test_a_shared_code_names_no_row_beside_it(shop):
    # USD and IN stand beside many customers: they are no alias of any of them, nor they of it.
    for text, table in (("USD", "currencies"), ("IN", "countries")):
        found = shop.resolve(text)
        assert found[0]["table"] == table
        assert not [c for c in found if c["path"] == "customers.company_name"], text
    for alias in shop.field_values("customers", "company_name", include_aliases=True):
        assert not {"usd", "eur", "in", "co"} & {a["alias"].lower() for a in alias.get("aliases", [])}
    assert shop.resolve_anywhere("customers in Colorado")[0]["value"] == "Colorado"


def test_an_exact_value_outranks_a_longer_name_it_does_not_belong_to(shop):
    assert shop.resolve("Indiana")[0]["value"] == "Indiana"


@pytest.mark.parametrize("text", ["How many states are there?", "list the currencies", "which cities do we have"])
def test_names_of_tables_and_fields_name_no_value(shop, text):
    assert shop.resolve_anywhere(text) == []


@pytest.mark.parametrize(("text", "confident"), [
    ("customers in Colorada", {"Colorado", "CO"}),  # a typo of the whole value
    ("which company works in Texas", {"Texas", "TX"}),  # not 'Company WL Works' on 'company works'
    ("Indian Rupee payments", {"Indian Rupee", "INR"}),
])
def test_a_confident_hit_names_its_span_word_for_word(shop, text, confident):
    found = shop.resolve_anywhere(text)
    assert {c["value"] for c in found if c["confidence"] >= 0.9} == confident
    assert all(c["confidence"] <= 0.75 for c in found if c["value"] not in confident)
