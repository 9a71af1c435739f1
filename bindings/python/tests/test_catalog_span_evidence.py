"""How resolve_anywhere weighs the way a value is named: as itself or through an alias the caller
gave, before a value named only through an alias a generator derived; a piece of a compound value
not returned; an ordinary word cut off a longer value and a generated synonym never as confident
hits; a value
written exactly as stored, case included, first over the same words; an initial never read as an
article; distinctive words of one value, in its order, named apart by other values, still naming it
as a partial hit; a value longer than any span named whole where the text writes it whole, and a value
written whole named whole whatever the longest span; an id written in another of its forms named as
itself."""

import pytest

from conftest import make_sqlite
from korrimel import index_records, index_sqlite


@pytest.fixture(scope="module")
def incidents_db(tmp_path_factory):
    """Container images and software, farms, incidents with cause codes and a status, customers."""
    path = tmp_path_factory.mktemp("evidence") / "incidents.db"
    images = ["library/nginx", "library/redis", "bitnami/postgresql", "library/ubuntu", "library/python"]
    software = ["nginx", "redis", "postgresql", "ubuntu", "python", "node"]
    farms = [("Quillon Orchards", "Tulvane"), ("Delgado Dairy", "Tulare"), ("Sunrise Vineyards", "Fresno"),
             ("Patel Farms", "Kings"), ("Hill Country Ranch", "Tulvane")]
    events = [("Brook Flood", "FLOOD", "Open"), ("Ridge Fire", "FIRE", "Closed"), ("Valley Storm", "STORM", "Open"),
              ("Harbor Quake", "QUAKE", "Pending"), ("Mesa Drought", "DROUGHT", "Closed")]
    people = ["Ann Smith", "Bob Smith", "Carl Smith", "Dana Lee", "Evan Brown"]
    make_sqlite(path, """
        CREATE TABLE images (image_id INTEGER PRIMARY KEY, image_name TEXT, pulls INTEGER);
        CREATE TABLE software (software_id INTEGER PRIMARY KEY, name TEXT, license TEXT);
        CREATE TABLE farms (farm_id INTEGER PRIMARY KEY, farm_name TEXT, county TEXT, acres INTEGER);
        CREATE TABLE incidents (incident_id INTEGER PRIMARY KEY, event_name TEXT, cause_code TEXT,
                                status TEXT, losses REAL);
        CREATE TABLE customers (customer_id INTEGER PRIMARY KEY, full_name TEXT);
    """, [
        ("INSERT INTO images (image_name, pulls) VALUES (?, 1)", [(x,) for x in images]),
        ("INSERT INTO software (name, license) VALUES (?, 'MIT')", [(x,) for x in software]),
        ("INSERT INTO farms (farm_name, county, acres) VALUES (?, ?, 10)", farms),
        ("INSERT INTO incidents (event_name, cause_code, status, losses) VALUES (?, ?, ?, 1.0)",
         events * 3),
        ("INSERT INTO customers (full_name) VALUES (?)", [(x,) for x in people])])
    return path


@pytest.fixture(scope="module")
def incidents(incidents_db):
    return index_sqlite(incidents_db)


def hits(catalog, text, **kwargs):
    return [(h["value"], h["confidence"]) for h in catalog.resolve_anywhere(text, **kwargs)]


def named(catalog, text, **kwargs):
    """(value, whether the hit is confident: 0.9 or more): a confidence is a measured share, so a test
    reads what it means, not its figure."""
    return [(value, confidence >= 0.9) for value, confidence in hits(catalog, text, **kwargs)]


@pytest.mark.parametrize(("text", "first", "compound"), [
    # A piece of a compound value names it too seldom to be returned; the value as itself is.
    ("latest release of nginx", "nginx", "library/nginx"),
    ("pulls of redis", "redis", "library/redis"),
    ("ubuntu images", "ubuntu", "library/ubuntu"),
])
def test_a_piece_of_a_compound_value_is_not_returned(incidents, text, first, compound):
    values = [v for v, _ in hits(incidents, text)]
    assert values[0] == first
    assert compound not in values
    # Written whole, the compound value is found; resolve of the piece alone still returns it.
    assert named(incidents, f"pulls of {compound}")[0] == (compound, True)
    assert compound in [h["value"] for h in incidents.resolve(first, top_n=10)]


def test_a_piece_the_caller_gives_as_an_alias_is_returned(incidents_db):
    catalog = index_sqlite(incidents_db, aliases=[
        {"table": "images", "column": "image_name", "canonical": "bitnami/postgresql", "aliases": "postgresql"}])
    assert ("bitnami/postgresql", True) in named(catalog, "pulls of postgresql")


@pytest.mark.parametrize(("text", "value"), [
    ("orchards and acres in Tulvane", "Quillon Orchards"),
    ("vineyards in Fresno", "Sunrise Vineyards"),
    ("storm damage this year", "Valley Storm"),
])
def test_an_ordinary_word_cut_off_a_value_is_never_a_confident_hit(incidents, text, value):
    assert all(confidence <= 0.75 for v, confidence in hits(incidents, text) if v == value)


@pytest.mark.parametrize(("text", "status"), [
    ("incidents that are Active", "Open"),
    ("list the Resolved incidents", "Closed"),
    ("incidents still waiting", None),  # in small letters, a guess: not returned
])
def test_a_generated_synonym_is_never_a_confident_hit(incidents, text, status):
    found = dict(hits(incidents, text))
    assert all(found[v] <= 0.75 for v in ("Open", "Closed", "Pending") if v in found)
    if status:
        assert status in found


@pytest.mark.parametrize(("text", "first"), [
    ("FLOOD losses last spring", "FLOOD"),
    ("losses caused by FIRE last year", "FIRE"),
    ("Brook Flood losses", "Brook Flood"),
])
def test_a_value_written_exactly_as_stored_comes_first(incidents, text, first):
    assert hits(incidents, text)[0][0] == first


def test_an_initial_is_never_an_article(incidents):
    # 'A. Smith' of 'Ann Smith' names no 'Smith' alone: every Smith is a candidate, none sure.
    found = dict(hits(incidents, "orders of Smith"))
    assert {"Ann Smith", "Bob Smith", "Carl Smith"} <= set(found)
    assert all(found[name] <= 0.75 for name in ("Ann Smith", "Bob Smith", "Carl Smith"))


@pytest.fixture(scope="module")
def games():
    titles = ["Drais Moncalzon", "Drais Moncalzon 3", "Drais Moncalzon 4", "Fenden Verber 2049",
              "Kelrapra Kelsun", "Kelrapra Kelsun 2049", "Other Game", "Misc Title"]
    return index_records([{"title": t} for t in titles], table_name="games")


@pytest.mark.parametrize(("text", "expected"), [
    # Each word goes to one value, a number included, and a value holds its words in their order.
    ("Fenden Verber 2049 Kelrapra Kelsun", ["Fenden Verber 2049", "Kelrapra Kelsun"]),
    ("Kelrapra Kelsun 2049", ["Kelrapra Kelsun 2049"]),
    # A mistyped title keeps the number that names its version.
    ("Drais Moncqlzon 3", ["Drais Moncalzon 3"]),
])
def test_each_word_goes_to_one_value_in_its_order(games, text, expected):
    found = [(h["value"], h["confidence"]) for h in games.resolve_anywhere(text)]
    assert [v for v, c in found if c >= 0.9] == expected


@pytest.fixture(scope="module")
def courts():
    """Courts named by their city and level, beside the cities and levels they are named by."""
    courts = [("Dunmore Municipal Court", "Dunmore", "Municipal"), ("Halbrook Municipal Court", "Halbrook", "Municipal"),
              ("Marrowby County Superior Court", "Dunmore", "Superior"),
              ("Ashgrove County Superior Court", "Halbrook", "Superior"),
              ("Calloway High School of Science", "Calloway", "High")]
    return index_records([{"name": n, "city": c, "level": lv} for n, c, lv in courts], table_name="courts")


@pytest.mark.parametrize(("text", "value"), [
    # Distinctive words of one value, in its order, that the city and the level name apart.
    ("judges on the Dunmore Municipal", "Dunmore Municipal Court"),
    ("judges on the dunmore municipal", "Dunmore Municipal Court"),
    ("cases heard at Marrowby Superior", "Marrowby County Superior Court"),
    ("students at Calloway Science", "Calloway High School of Science"),
])
def test_words_of_one_value_joined_name_it_as_a_partial_hit(courts, text, value):
    found = named(courts, text)
    assert (value, False) in found
    # The words apart still name what they name as themselves, but as pieces of the longer name
    # the text writes, not confidently.
    assert len(found) >= 2 and not any(confident for _, confident in found)


@pytest.mark.parametrize("text", [
    "judges on the municipal dunmore",  # out of the value's order
    "judges on the municpal dunmore",
    "judges on the dunmore superior",  # words of two values
])
def test_words_of_no_one_value_in_its_order_name_no_partial_hit(courts, text):
    found = [v for v, _ in hits(courts, text)]
    assert "Dunmore Municipal Court" not in found and "Marrowby County Superior Court" not in found


@pytest.fixture(scope="module")
def schools():
    names = ["Springfield High School of Science and Technology", "Springfield High School", "Lincoln Middle School"]
    return index_records([{"name": n} for n in names], table_name="schools")


@pytest.mark.parametrize(("text", "matched", "confident"), [
    # Longer than the longest span tried, written whole or mistyped word for word: named whole.
    ("average gpa at springfield high school of science and technology",
     "springfield high school of science and technology", True),
    ("Average GPA at Springfield High School of Science and Technolgy?",
     "springfield high school of science and technolgy", True),
    # Only a part written: a partial hit.
    ("average gpa at springfield high school of science", "springfield high school of science", False),
])
def test_a_value_longer_than_any_span_is_named_whole_where_written_whole(schools, text, matched, confident):
    found = {h["value"]: h for h in schools.resolve_anywhere(text)}
    long_value = found["Springfield High School of Science and Technology"]
    assert (long_value["matched_text"], long_value["confidence"] >= 0.9) == (matched, confident)
    # Named whole, the shorter school inside it is no hit of its own.
    assert ("Springfield High School" in found) == (not confident)


PARISH = ("Saint Catherine of Alexandria Catholic Elementary and Middle School of the Archdiocese of the Twin "
          "Cities of Saint Paul and Minneapolis")


@pytest.mark.parametrize("written", [PARISH, PARISH.replace("Archdiocese", "Archdioces")])
def test_a_long_value_whose_parts_other_values_crowd_out_is_named_whole(written):
    # 'middle school', 'elementary' and 'academy' name the short schools in part, and those partial
    # hits rank above the long value's own parts.
    rows = [{"name": PARISH, "city": "Minneapolis"}]
    for name in ("Liu", "Hall", "Weber", "Costa", "Jones", "Mensah", "Tanaka", "Hansen", "Horvat", "Ivanov",
                 "Petrov", "Schneider"):
        rows += [{"name": f"{name} {kind}", "city": "Boston"} for kind in ("Middle School", "Elementary School",
                                                                           "Academy")]
    schools = index_records(rows, table_name="schools")
    top = schools.resolve_anywhere(f"Parents at {written} asked about the buses.")[0]
    assert (top["value"], top["matched_text"], top["confidence"] >= 0.9) == (PARISH, written.lower(), True)


@pytest.fixture(scope="module")
def orders_and_people():
    """Order numbers of three words as they fold, and a crowd of names sharing either word of 'Vu Schmitt'."""
    firsts = [a + b for a in ("Ka", "Lo", "Mi", "Ra", "Te", "Su", "No", "Be", "Di", "Fa")
              for b in ("bo", "ren", "lin", "tas", "mer", "dul", "vik", "sa")]
    people = ["Schmitt", "Vu Schmitt"] + [f"{f} Schmitt" for f in firsts] + [f"Vu {f}" for f in firsts]
    rows = [{"order_number": f"ORD-{2020 + i % 6}-{i:05d}", "customer": people[i % len(people)]}
            for i in range(600)]
    return index_records(rows, table_name="orders")


@pytest.mark.parametrize(("text", "value", "matched"), [
    ("show ORD-2025-00353", "ORD-2025-00353", "ord 2025 00353"),
    ("was ORD-2025-00353 shipped to Vu Schmitt?", "ORD-2025-00353", "ord 2025 00353"),
    ("the Vu Schmitt with", "Vu Schmitt", "vu schmitt"),
    ("was ORD-2025-00353 shipped to Vu Schmitt?", "Vu Schmitt", "vu schmitt"),
])
@pytest.mark.parametrize("max_span_tokens", [1, 2, 6])
def test_a_value_written_whole_is_named_whatever_the_longest_span(orders_and_people, text, value, matched,
                                                                  max_span_tokens):
    found = orders_and_people.resolve_anywhere(text, max_span_tokens=max_span_tokens)
    named = [h for h in found if h["value"] == value]
    assert named and (named[0]["matched_text"], named[0]["confidence"] >= 0.9) == (matched, True)
    # What shares only a prefix, digits or one word with it is no surer, nor ranked above it.
    field = named[0]["field"]
    others = [h for h in found if h["field"] == field and h["value"] != value]
    assert all(h["confidence"] < named[0]["confidence"] for h in others)
    assert all(found.index(h) > found.index(named[0]) for h in others)


def test_a_value_opening_with_a_function_word_is_named_with_an_article_inside():
    statuses = index_records([{"status": s} for s in ("Off for Winter", "Week to Week", "Active")], table_name="players")
    assert ("Off for Winter", True) in named(statuses, "players off for the winter on the Harriers")
    assert hits(statuses, "players off for the weekend") == []


@pytest.mark.parametrize(("text", "expected"), [
    # A letter names no person through the initial of an alias.
    ("out-n-about reservations this weekend", []),
    ("plan o for the weekend", []),
    # The initial with the surname does; so does the first name alone, in part.
    ("reservations for n choi", [("Niamh Choi", True)]),
    ("reservations of Niamh", [("Niamh Choi", False)]),
])
def test_a_letter_alone_names_no_value(text, expected):
    people = index_records([{"full_name": n} for n in ["Niamh Choi", "Nancy Smith", "Natalie Levi", "Omar Brown",
                                                       "Olga Fischer"]], table_name="guests")
    assert named(people, text) == expected


def test_a_value_opening_with_a_function_word_is_named_by_its_opening_words():
    places = index_records([{"name": n} for n in ("Out-N-About Tours", "Hike Hut", "Queue Stuck on Relay")],
                           table_name="restaurants")
    assert ("Out-N-About Tours", False) in named(places, "Out-N-About vs Hike Hut")
    assert ("Out-N-About Tours", False) in named(places, "out-n-about reservations this weekend")
    # A function word opening a run inside the value is the text's own.
    assert "on relay" not in [h["matched_text"] for h in places.resolve_anywhere("incidents on relay")]


@pytest.mark.parametrize("text", [
    "ABC-4410 at Tessaly",
    "Tessaly ABC 4410",
    "is Tessaly abc 4410 certified",
])
def test_an_id_written_in_another_form_is_named_as_itself(text):
    # The id split or joined otherwise is the id written whole, not a name it shares some words
    # with: it is as sure beside the place as it is written as stored, not a partial hit.
    sites = index_records([{"borough": b, "cert_id": c} for b, c in [
        ("Fenwick", "ABC4410"), ("Wenhurst Heath", "QRT2207"), ("Oakbury", "MNX3391"), ("Tessaly", "ZEP1180"),
        ("Brindle Cross", "HLV5520"), ("Corran", "KDW6634")]], table_name="sites")
    assert sorted(named(sites, text)) == [("ABC4410", True), ("Tessaly", True)]


@pytest.fixture(scope="module")
def bookings():
    """Booking numbers of six years, a hundred a year, and the codes of a few ferries."""
    rows = [{"booking_no": f"BKG-{year}-{(n * 37) % 1000:05d}", "ferry": f"FRY-{n % 4}{n % 3}"}
            for year in range(2030, 2036) for n in range(1, 101)]
    return index_records(rows, table_name="bookings")


@pytest.mark.parametrize("text", [
    "BKG-2032 bookings",
    "any bookings under bkg 2034 this week",
    # One character off: the words the text writes whole are the year's prefix.
    "where is BKG-2033-0018y",
    "where is BKG-2033-0018",
])
def test_a_part_many_codes_share_names_none_of_them(bookings, text):
    assert [h for h in bookings.resolve_anywhere(text, top_n=50) if h["field"] == "booking_no"] == []


@pytest.mark.parametrize(("text", "value"), [
    ("where is BKG-2033-00185", "BKG-2033-00185"),
    ("bkg 2031 00740 was moved", "BKG-2031-00740"),
])
def test_a_code_written_whole_beside_codes_sharing_its_prefix_is_named_alone(bookings, text, value):
    found = [h for h in bookings.resolve_anywhere(text, top_n=50) if h["field"] == "booking_no"]
    assert [(h["value"], h["confidence"] >= 0.9) for h in found] == [(value, True)]


LONG_COURSE = "Workshop on Estuarine Salt Marsh Ecology and Tidal Channel Mapping with Drone Surveys for Rangers"


@pytest.fixture(scope="module")
def courses():
    """A course title of fifteen words beside short ones, one of them written inside it."""
    titles = [LONG_COURSE, "Drone Surveys", "Salt Marsh Walks", "Tidal Flats", "Channel Dredging",
              "Ranger Basics", "Estuary Law"]
    return index_records([{"title": t, "term": ["Spring", "Autumn"][i % 2]} for i, t in enumerate(titles)],
                         table_name="courses")


@pytest.mark.parametrize("text", [
    "who runs Workshop on Estuarine Salt Marsh Ecolgy and Tidal Channel Mapping with Drone Surveys for Rangrs",
    "who runs workshop on estuarine salt marsh ecology and tidal chanel mapping with drone survys for rangers",
])
@pytest.mark.parametrize("max_span_tokens", [1, 2, 6, 10, 14])
def test_a_long_value_with_typos_is_named_whole_whatever_the_longest_span(courses, text, max_span_tokens):
    found = courses.resolve_anywhere(text, max_span_tokens=max_span_tokens)
    assert (found[0]["value"], found[0]["confidence"] >= 0.9) == (LONG_COURSE, True)
    assert len(found[0]["matched_text"].split()) == 15
    # The short title written inside it is no confident reading of its own.
    assert all(h["confidence"] < 0.9 for h in found if h["value"] == "Drone Surveys")
