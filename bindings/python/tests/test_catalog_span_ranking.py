"""What resolve_anywhere puts first and how sure it says it is: a value the text names exactly
before a guess from an ordinary word, no confidence of 1.0 for a hit that only starts like its
span, values that end in a number kept whole, and numbers written as quantities naming no code."""

import pytest

from conftest import make_sqlite
from korrimel import index_records, index_sqlite, normalize


@pytest.fixture(scope="module")
def media(tmp_path_factory):
    """Artists, labels, albums with a genre, movies with a rating, clubs and invoice codes."""
    path = tmp_path_factory.mktemp("ranking") / "media.db"
    artists = ["AC/DC", "Queen", "Radiohead", "Nirvana", "Coldplay", "Adele", "Drake", "Eminem", "Oasis", "Blur"]
    labels = ["Top Dawg", "Top Dawg Entertainment", "Def Jam", "Atlantic Records", "Sub Pop", "Warp", "Motown"]
    genres = ["Rock", "Pop", "Hip Hop", "Jazz", "Country", "Electronic"]
    titles = ["Back in Black", "Nevermind", "OK Computer", "Thriller", "Rumours", "Abbey Road", "Blue",
              "Purple Rain", "Kind of Blue", "Live at Leeds", "Graceland", "Parklife"]
    movies = [("Toy Story", "G", 1995), ("Toy Story 2", "G", 1999), ("Toy Story 3", "G", 2010),
              ("Schindler's List", "R", 1993), ("Showgirls", "NC-17", 1995), ("Jurassic Park", "PG-13", 1993),
              ("Titanic", "PG-13", 1997), ("Apollo 13", "PG", 1995), ("Blade Runner 2049", "R", 2017),
              ("Frozen", "PG", 2013), ("Heat", "R", 1995), ("The Matrix", "R", 1999), ("Rocky", "PG", 1976)]
    make_sqlite(path, """
        CREATE TABLE artists (artist_id INTEGER PRIMARY KEY, name TEXT);
        CREATE TABLE labels (label_id INTEGER PRIMARY KEY, label_name TEXT);
        CREATE TABLE albums (album_id INTEGER PRIMARY KEY, title TEXT, genre TEXT,
                             artist_id INTEGER REFERENCES artists(artist_id),
                             label_id INTEGER REFERENCES labels(label_id), sales INTEGER);
        CREATE TABLE movies (movie_id INTEGER PRIMARY KEY, title TEXT, rating TEXT, release_year INTEGER);
        CREATE TABLE clubs (club_id INTEGER PRIMARY KEY, club TEXT);
        CREATE TABLE invoices (invoice_id INTEGER PRIMARY KEY, invoice_code TEXT, total REAL);
    """, [
        ("INSERT INTO artists (name) VALUES (?)", [(a,) for a in artists]),
        ("INSERT INTO labels (label_name) VALUES (?)", [(label,) for label in labels]),
        ("INSERT INTO albums (title, genre, artist_id, label_id, sales) VALUES (?, ?, ?, ?, ?)",
         [(t, genres[i % len(genres)], i % len(artists) + 1, i % len(labels) + 1, 1000 * i)
          for i, t in enumerate(titles)]),
        ("INSERT INTO movies (title, rating, release_year) VALUES (?, ?, ?)", movies),
        ("INSERT INTO clubs (club) VALUES (?)", [(c,) for c in ["Liverpool", "Arsenal", "Chelsea", "Everton"]]),
        ("INSERT INTO invoices (invoice_code, total) VALUES (?, 1.0)",
         [(f"INV-{2022 + i % 3}-{2990 + i}",) for i in range(30)])])
    return index_sqlite(path)


@pytest.fixture(scope="module")
def coded(tmp_path_factory):
    """Sectors and wards whose codes are small numbers, stocks and admissions that refer to them."""
    path = tmp_path_factory.mktemp("ranking") / "coded.db"
    wards = ["70", "71", "12", "105"]
    drugs = ["Metformin", "Insulin", "Aspirin", "Warfarin"]
    make_sqlite(path, """
        CREATE TABLE sectors (sector_code TEXT PRIMARY KEY, sector_name TEXT);
        CREATE TABLE stocks (ticker TEXT PRIMARY KEY, company TEXT, sector_code TEXT REFERENCES sectors(sector_code));
        CREATE TABLE wards (ward_code TEXT PRIMARY KEY, ward_name TEXT);
        CREATE TABLE admissions (admission_id INTEGER PRIMARY KEY, ward_code TEXT REFERENCES wards(ward_code),
                                 drug TEXT, age INTEGER);
    """, [
        ("INSERT INTO sectors VALUES (?, ?)",
         [("10", "Energy"), ("15", "Materials"), ("20", "Industrials"), ("30", "Consumer Staples"),
          ("35", "Health Care"), ("40", "Financials"), ("45", "Information Technology")]),
        ("INSERT INTO stocks VALUES (?, ?, ?)",
         [("XOM", "Exxon Mobil", "10"), ("AAPL", "Apple", "45"), ("JPM", "JPMorgan Chase", "40"),
          ("PFE", "Pfizer", "35"), ("CAT", "Caterpillar", "20"), ("KO", "Coca-Cola", "30")]),
        ("INSERT INTO wards VALUES (?, ?)",
         list(zip(wards, ["Cardiology", "Oncology", "Maternity", "Geriatrics"]))),
        ("INSERT INTO admissions (ward_code, drug, age) VALUES (?, ?, ?)",
         [(wards[i % 4], drugs[i % 4], 20 + i) for i in range(40)])])
    return index_sqlite(path)


@pytest.mark.parametrize(("text", "named", "guess"), [
    # An alias written as the artist is ('acdc') beside a title that only holds the word 'list'.
    ("list albums of acdc", "AC/DC", "Schindler's List"),
    # A genre named exactly beside a label that only starts with 'top'.
    ("top 5 hip hop albums by revenue", "Hip Hop", "Top Dawg"),
    # Written in small letters beside a capital, 'top' names only what it spells: no guess.
    ("top 5 Hip Hop albums by revenue", "Hip Hop", None),
])
def test_a_value_named_exactly_ranks_above_every_guess(media, text, named, guess):
    found = media.resolve_anywhere(text)
    assert found[0]["value"] == named and found[0]["confidence"] >= 0.9
    others = {c["value"]: c for c in found[1:]}
    if guess is None:
        assert "Top Dawg" not in others
    else:
        # A guess at an ordinary word is weak, however close its spelling to the value's.
        assert others[guess]["confidence"] <= 0.5
    # No guess at other words comes before a hit that names its span word for word.
    confident = [c["confidence"] > 0.75 for c in found]
    assert confident == sorted(confident, reverse=True)
    # A guess scored above the exact hit does not make the answer ambiguous.
    assert not media.resolve_anywhere_response(text)["ambiguous"]


@pytest.mark.parametrize(("text", "value"), [
    ("count albums by genre", "Country"),
    ("show me rock albums", "Showgirls"),
    ("live albums", "Liverpool"),
    ("count", "Country"),  # a text of one word is taken as it stands
    ("show", "Showgirls"),
    # The number is the code's own suffix, but only part of the code.
    ("invoice number 2994", "INV-2023-2994"),
])
def test_a_hit_that_only_starts_like_its_span_is_not_confident(media, text, value):
    found = [c for c in media.resolve_anywhere(text) if c["value"] == value]
    # In a sentence the ordinary word's hit would only be a guess, which is not returned.
    assert len(found) == (" " not in text or text.startswith("invoice"))
    assert all(c["confidence"] <= 0.75 for c in found)


def test_a_number_inside_a_code_is_not_its_suffix(media):
    assert not [c for c in media.resolve_anywhere("number of invoices in 2023") if c["value"].startswith("INV-")]


@pytest.mark.parametrize(("text", "value", "matched"), [
    ("Toy Story 3 revenue worldwide", "Toy Story 3", "toy story 3"),
    ("Toy Story 3 in 2010", "Toy Story 3", "toy story 3"),
    ("Toy Story 3 sales", "Toy Story 3", "toy story 3"),
    ("Apollo 13 by year", "Apollo 13", "apollo 13"),
    ("Blade Runner 2049 in 2017", "Blade Runner 2049", "blade runner 2049"),
    ("movies rated pg 13 in the 90s", "PG-13", "pg 13"),
])
def test_a_value_keeps_the_number_it_ends_in(media, text, value, matched):
    top = media.resolve_anywhere(text)[0]
    assert (top["value"], top["matched_text"]) == (value, matched)
    assert top["confidence"] >= 0.9


@pytest.mark.parametrize(("text", "named", "quantity"), [
    ("patients on metformin over 70", {"Metformin"}, "70"),
    ("top 10 stocks", set(), "10"),
    ("energy stocks up more than 20 %", {"Energy"}, "20"),
    ("insulin for patients under 12 years", {"Insulin"}, "12"),
    ("10% of Apple", {"Apple"}, "10"),
])
def test_a_number_written_as_a_quantity_names_no_code(coded, text, named, quantity):
    found = coded.resolve_anywhere(text)
    assert named <= {c["value"] for c in found}
    assert not [c for c in found if c["matched_text"] == quantity]


@pytest.mark.parametrize(("text", "named"), [
    ("lines that use more than 100 GB a month", []),
    ("stores 20 km away", []),
    ("plans with 5GB of data", []),
    # Without a number before it, the code is named.
    ("roaming deals in GB", ["GB"]),
])
def test_the_unit_of_a_quantity_names_no_code(text, named):
    countries = [("United Kingdom", "GB"), ("Comoros", "KM"), ("France", "FR"), ("Germany", "DE"), ("Peru", "PE")]
    catalog = index_records([{"country": n, "code": c} for n, c in countries], table_name="countries")
    assert [c["value"] for c in catalog.resolve_anywhere(text)] == named


@pytest.mark.parametrize(("text", "code"), [("admissions in ward 70", "70"), ("stocks in sector 10", "10")])
def test_a_number_that_is_no_quantity_still_names_its_code(coded, text, code):
    assert code in [c["value"] for c in coded.resolve_anywhere(text)]


@pytest.fixture(scope="module")
def smiths(tmp_path_factory):
    """Thirty customers named Smith in four cities, and towns: one word names more values than ten."""
    path = tmp_path_factory.mktemp("ranking") / "smiths.db"
    firsts = ["Adam", "Bella", "Carl", "Dana", "Emil", "Fay", "Gus", "Hana", "Ivan", "Jill", "Karl", "Lena",
              "Milo", "Nina", "Otto", "Pia", "Quinn", "Rosa", "Sven", "Tina", "Umar", "Vera", "Walt", "Xena",
              "Yuri", "Zoe", "Abel", "Bea", "Cyd", "Dot"]
    cities = ["Springfield", "Riverton", "Smithville", "Lakeside"]
    make_sqlite(path, """
        CREATE TABLE customers (customer_id INTEGER PRIMARY KEY, name TEXT, city TEXT);
        CREATE TABLE towns (town_id INTEGER PRIMARY KEY, town TEXT);
    """, [
        ("INSERT INTO customers (name, city) VALUES (?, ?)",
         [(f"{first} Smith", cities[i % 4]) for i, first in enumerate(firsts)]),
        ("INSERT INTO towns (town) VALUES (?)", [(t,) for t in ["Smithfield", "Smyrna", "Riverton", "Lakeside"]])])
    return index_sqlite(path)


@pytest.fixture(scope="module")
def clients_and_staff(tmp_path_factory):
    """Clients with a contact and a city, and staff with an office city: the towns are both's."""
    path = tmp_path_factory.mktemp("ranking") / "clients.db"
    towns = ["Tavira", "Olhao", "Loule", "Silves", "Lagos", "Sines"]
    contacts = ["Lena P. Orvik", "Tomas Reidal", "Ines K. Varga", "Joren Maddox", "Pia Holmqvist",
                "Davor S. Lind", "Ansel Korhonen", "Mette Brask"]
    make_sqlite(path, """
        CREATE TABLE clients (client_id INTEGER PRIMARY KEY, contact TEXT, city TEXT);
        CREATE TABLE staff (staff_id INTEGER PRIMARY KEY, badge TEXT, office_city TEXT);
    """, [
        ("INSERT INTO clients (contact, city) VALUES (?, ?)",
         [(contacts[i % len(contacts)], towns[i % len(towns)]) for i in range(24)]),
        ("INSERT INTO staff (badge, office_city) VALUES (?, ?)",
         [(f"B{100 + i}", towns[(i + 2) % len(towns)]) for i in range(12)])])
    return index_sqlite(path)


def hit_keys(hits):
    return [(h["table"], h["field"], h["value"], h["matched_text"], h["ranking_score"], h["confidence"]) for h in hits]


@pytest.mark.parametrize(("catalog", "text"), [
    ("media", "2 story"),
    ("media", "leeds liverpool leeds"),
    ("media", "the blue liverpool live rated"),
    ("media", "13 pg invoice rocky leeds"),
    ("media", "pop sub"),
    ("media", "Toy Story 3 or Apollo 13 rated PG"),
    # More hits than ten: a top_n above ten once widened the search and changed the first hits.
    ("smiths", "smith"),
    ("smiths", "smith customers in smithville"),
    ("smiths", "smith in riverton or lakeside"),
    # A town of both tables beside a person: the copy follows the person at every top_n.
    ("clients_and_staff", "invoices from Tavira for lena p. orvik"),
    ("clients_and_staff", "silves, lagos and sines"),
])
def test_the_first_hits_never_depend_on_top_n(request, catalog, text):
    # A smaller top_n is the same list cut sooner, never the best of a search cut sooner, at any
    # top_n: the hits and their scores are those of the widest call.
    found = request.getfixturevalue(catalog)
    wide = hit_keys(found.resolve_anywhere(text, top_n=200))
    for top_n in [*range(1, 13), 20, 50]:
        assert hit_keys(found.resolve_anywhere(text, top_n=top_n)) == wide[:top_n], top_n


def test_a_word_that_names_many_values_returns_them_to_a_wide_call(smiths):
    # In a text of small letters the ordinary word 'smith' guesses at every Smith that the name
    # field's own resolution finds with a confidence of 0.5 or more, however many more than ten;
    # the default top_n returns the first ten of them.
    named = {c["value"] for c in smiths.resolve("smith", top_n=50, field="name") if c["confidence"] >= 0.5}
    assert len(named) > 10
    wide = smiths.resolve_anywhere("orders of smith", top_n=50)
    assert {h["value"] for h in wide} == named
    assert hit_keys(smiths.resolve_anywhere("orders of smith")) == hit_keys(wide)[:10]


@pytest.mark.parametrize(("catalog", "text"), [
    ("media", "list albums by acdc"),
    ("media", "top 5 hip hop albums by sales"),
    ("media", "the blue liverpool live rated"),
    ("media", "13 pg invoice rocky leeds"),
    ("media", "Toy Story 3 or Apollo 13 rated PG"),
    ("media", "blue rock albums on warp by queen"),
    ("coded", "ward 70 admissions on insulin"),
    ("coded", "cat and ko in sector 30"),
    ("smiths", "smith customers in smithville"),
    ("smiths", "orders of smith"),
    ("smiths", "smith in riverton or lakeside"),
    ("clients_and_staff", "invoices from Tavira for lena p. orvik"),
    ("clients_and_staff", "Lena P. Orvik moved from olhao to Loule"),
])
def test_the_hits_come_in_the_order_of_their_confidence(request, catalog, text):
    # A reader takes the list as ordered by trust: no reading (a value over some words) comes
    # before a surer one, whatever the case of the text or the width of the call; the same reading
    # again in another column follows the other readings of its band (0.9 or more, 0.5 or more,
    # below), and never leaves it.
    found = request.getfixturevalue(catalog)

    def band(confidence):
        return 0 if confidence >= 0.9 else 1 if confidence >= 0.5 else 2

    for top_n in (10, 50):
        hits = found.resolve_anywhere(text, top_n=top_n)
        seen, firsts, places = set(), [], []
        for h in hits:
            reading = (h["matched_text"], normalize(h["value"]))
            places.append((band(h["confidence"]), reading in seen))
            if reading not in seen:
                seen.add(reading)
                firsts.append(h["confidence"])
        assert firsts == sorted(firsts, reverse=True), (top_n, hits)
        assert places == sorted(places), (top_n, hits)


@pytest.mark.parametrize("text", [
    "invoices from Tavira for lena p. orvik",
    "invoices from tavira for Lena P. Orvik",
])
def test_a_short_list_is_not_spent_on_one_reading_named_again(clients_and_staff, text):
    # The town is a value of two columns; the person, a little less sure or as sure, is not pushed
    # out by the town's copy.
    top = clients_and_staff.resolve_anywhere(text, top_n=2)
    assert sorted(h["path"] for h in top) == ["clients.city", "clients.contact"]
    assert all(h["confidence"] >= 0.9 for h in top)
    wide = clients_and_staff.resolve_anywhere(text)
    assert [h["path"] for h in wide][2:] == ["staff.office_city"]
    assert wide[2]["value"] == "Tavira"


@pytest.fixture(scope="module")
def harbour(tmp_path_factory):
    """Vessels and shippers; one vessel's name ends in the word a shipper's name opens with."""
    path = tmp_path_factory.mktemp("ranking") / "harbour.db"
    make_sqlite(path, """
        CREATE TABLE vessels (id INTEGER PRIMARY KEY, name TEXT, flag TEXT);
        CREATE TABLE shippers (id INTEGER PRIMARY KEY, name TEXT, city TEXT);
    """, [
        ("INSERT INTO vessels (name, flag) VALUES (?, ?)",
         [("Halden Osprey", "Norway"), ("Marle Wren", "Malta"), ("Tovik Heron", "Panama"),
          ("Sable Finch", "Liberia")]),
        ("INSERT INTO shippers (name, city) VALUES (?, ?)",
         [("Osprey Logistics", "Leeds"), ("Quarry Goods", "York"), ("Brindle Foods", "Hull"),
          ("Castor Paper", "Derby")])])
    return index_sqlite(path)


@pytest.mark.parametrize("text", ["shipments for Osprey last week", "osprey bookings"])
def test_a_name_written_in_part_is_read_by_its_first_words(harbour, text):
    hits = harbour.resolve_anywhere(text)
    assert [h["value"] for h in hits[:2]] == ["Osprey Logistics", "Halden Osprey"]
    assert hits[0]["confidence"] >= hits[1]["confidence"]
