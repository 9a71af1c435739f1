"""Ordinary prose is not read as values: an initialism that spells an ordinary word, a clipped
word ('prep', 'calc'), the letter a contraction leaves, and a number that counts or measures
something are not sure names of a value; written as a name ("CAT", "PREP", "M.A.", "course 30")
they still are. A stored phrase of ordinary words in small letters in a message ('on hold') is
sure only where the message names something else of its table, and an ordinary word whose capital
is that of a longer name ("Warden Quenby") is no sure value either."""

import pytest

from conftest import confidence_of
from korrimel import index_records

SELLERS = [("Coastal Auto Transport", "Tampa"), ("Sam & Ava Walsh", "Reno"),
           ("Trans Ocean Partners", "Dover"), ("Tom & Ann Baker", "Akron"),
           ("Greenfield Supply", "Boise"), ("Harbor Freight Lines", "Erie")]

COURSES = [("9", "Statics", "ENG"), ("3", "Poetry", "ENGL"), ("30", "Climate", "GEO"),
           ("12", "Ethics", "PHIL"), ("7", "Drawing", "ART"), ("45", "Databases", "CS"),
           ("101", "Intro Biology", "BIO")]


@pytest.fixture(scope="module")
def sellers():
    return index_records([{"seller": s, "city": c} for s, c in SELLERS], table_name="sellers")


@pytest.fixture(scope="module")
def courses():
    return index_records([{"number": n, "title": t, "dept": d} for n, t, d in COURSES],
                         table_name="courses")


@pytest.mark.parametrize(("text", "value", "sure"), [
    # The initials spell a word the text uses as that word.
    ("the cat sat on the mat", "Coastal Auto Transport", False),
    ("I saw the lot yesterday", "Sam & Ava Walsh", False),
    ("top carriers by volume", "Trans Ocean Partners", False),
    ("we need to tab the report", "Tom & Ann Baker", False),
    ("ORDERS FROM CAT LAST WEEK", "Coastal Auto Transport", False),
    # Set apart in capitals, the initials name the seller.
    ("orders from CAT last week", "Coastal Auto Transport", True),
    ("Invoices of TOP and SAW", "Trans Ocean Partners", True),
    # Initials that spell no word need no capitals.
    ("shipments of hfl this month", "Harbor Freight Lines", True),
])
def test_initials_that_spell_an_ordinary_word_are_sure_only_in_capitals(sellers, text, value, sure):
    confidence = confidence_of(sellers, text, value)
    assert confidence is not None
    assert (confidence >= 0.9) == sure


def test_an_alias_the_caller_gave_is_sure_in_small_letters():
    catalog = index_records([{"seller": s, "city": c} for s, c in SELLERS], table_name="sellers",
                            aliases=[{"table": "sellers", "column": "seller",
                                      "canonical": "Coastal Auto Transport", "aliases": ["cat"]}])
    assert confidence_of(catalog, "the cat sat on the mat", "Coastal Auto Transport") >= 0.9


TEAMS = [("PREP", "Night Kitchen"), ("COMMS", "Front Desk Crew"), ("QUALS", "Drawing Office"),
         ("KRNL", "Core Group"), ("TLMX", "Night Shift")]
SCHOOLS = ["Calder Avenue Lower Campus", "Tall Oak Academy", "Brook Lane College"]


def note(clipped):
    """A message long enough to be prose, with the clipped word in small letters."""
    return ("Hi Wren, the van from Corby is late again, so the " + clipped + " people will start "
            "after lunch today and we moved the weekly catch up to Friday afternoon. Thanks, Ida")


@pytest.fixture(scope="module")
def teams():
    return index_records([{"code": c, "team": n} for c, n in TEAMS], table_name="teams")


@pytest.mark.parametrize(("text", "value", "sure"), [
    # A word cut short, in small letters in prose, is that word: not the code it spells, nor the
    # team whose row lends the code.
    (note("prep"), "PREP", False),
    (note("prep"), "Night Kitchen", False),
    (note("comms"), "COMMS", False),
    (note("quals"), "QUALS", False),
    # Written as the code is stored, it names the team.
    ("interns in PREP since March", "PREP", True),
    ("who runs COMMS on weekends", "COMMS", True),
])
def test_a_clipped_word_in_small_letters_is_no_code(teams, text, value, sure):
    confidence = confidence_of(teams, text, value)
    assert confidence is not None
    assert (confidence >= 0.9) == sure


@pytest.mark.parametrize(("text", "sure"), [
    (note("calc"), False),
    ("pupils of CALC by year", True),
])
def test_initials_that_spell_a_clipped_word_are_sure_only_in_capitals(text, sure):
    catalog = index_records([{"school": s} for s in SCHOOLS], table_name="schools")
    confidence = confidence_of(catalog, text, "Calder Avenue Lower Campus")
    assert (confidence is not None and confidence >= 0.9) == sure


@pytest.mark.parametrize(("text", "named"), [
    ("I'm a little confused", False),
    ("I\u2019m a little confused about the forms", False),
    ("staff with an M.A. degree", True),
    ("staff with an MA degree", True),
])
def test_the_letter_a_contraction_leaves_names_no_value(text, named):
    catalog = index_records([{"name": n, "degree": d} for n, d in [
        ("Ana Ruiz", "M.A."), ("Ben Ode", "B.Sc."), ("Cy Lin", "Ph.D."), ("Di Moe", "M.B.A.")]],
        table_name="staff")
    sure = [h["value"] for h in catalog.resolve_anywhere(text) if h["confidence"] >= 0.9]
    assert ("M.A." in sure) == named


@pytest.mark.parametrize(("text", "value"), [
    # A number before a time word, a measure or a noun of things counted counts or measures.
    ("the shop closes at 9 pm", "9"),
    ("a 3 credit class", "3"),
    ("it was 30 degrees outside", "30"),
    ("it was 30 degrees outside", "Climate"),
    ("a table for 12 people", "12"),
])
def test_a_number_that_counts_or_measures_names_no_value(courses, text, value):
    assert confidence_of(courses, text, value) is None


@pytest.mark.parametrize(("text", "value", "sure"), [
    # Nothing beside the number says what it numbers, and a name reached through it is as unsure.
    ("she was number 12 in line", "12", False),
    ("she was number 12 in line", "Ethics", False),
    ("my locker is 45", "45", False),
    ("the answer is 7", "7", False),
    # A word of its table or column, or another value of its row's table, right before it.
    ("who teaches course 30", "30", True),
    ("who teaches course 30", "Climate", True),
    ("GEO 30 reading list", "30", True),
])
def test_a_short_number_alone_is_not_sure(courses, text, value, sure):
    confidence = confidence_of(courses, text, value)
    assert confidence is not None
    # A doubted number is held at the doubt's cap; one its neighbour names keeps its reading's
    # measured share, which for a hit ranked behind two others may fall just short of 0.9.
    assert (confidence > 0.75) == sure


def test_a_number_asked_alone_is_taken_as_it_stands(courses):
    assert confidence_of(courses, "30", "30") >= 0.9


JOBS = [("Kerrow Lane refit", "On Hold", "Bank Transfer", "Site Manager"),
        ("Ashby Mews roof", "Waiting", "Credit Card", "Quantity Surveyor"),
        ("Tollgate Barn extension", "Complete", "Cash On Delivery", "Site Manager"),
        ("Wrenfield loft", "On Hold", "Credit Card", "Project Lead")]


def one_table(rows, columns, table):
    """A catalog of one table whose records are `rows`, a value per column."""
    return index_records([dict(zip(columns, row)) for row in rows], table_name=table)


@pytest.fixture(scope="module")
def jobs():
    return one_table(JOBS, ("job", "status", "payment", "lead_role"), "jobs")


def message(phrase, job="Kerrow Lane"):
    """A message long enough to be prose, naming `job` with capitals, with `phrase` in it."""
    return (f"Hi Priya, thanks for the call this morning about {job}. We have put the "
            f"plastering {phrase} until the damp survey is back, and I will confirm the new dates "
            "with you next week. Best, Tom")


@pytest.mark.parametrize(("text", "value", "sure"), [
    # A single ordinary word in small letters in a message may be only the word.
    (message("waiting"), "Waiting", False),
    # So may a stored phrase of ordinary words, where the message names nothing else of its table
    # (the job only in part).
    (message("on hold"), "On Hold", False),
    (message("on hold and pay by bank transfer"), "Bank Transfer", False),
    # A job named whole, or a word of the table, says the phrase is the job's status or payment.
    (message("on hold", job="the Kerrow Lane refit"), "On Hold", True),
    (message("on hold and pay by bank transfer", job="the Kerrow Lane refit"), "Bank Transfer",
     True),
    (message("on hold", job="the job at Kerrow Lane"), "On Hold", True),
    # Written with capitals among small letters it is a name; a question names what it asks for.
    (message("On Hold"), "On Hold", True),
    ("jobs on hold", "On Hold", True),
])
def test_a_phrase_of_ordinary_words_in_a_message_is_sure_where_it_names_its_table(jobs, text,
                                                                                 value, sure):
    confidence = confidence_of(jobs, text, value)
    assert confidence is not None
    assert (confidence >= 0.9) == sure


# Berths named by pontoon and number, and one that is a number alone, as names hardly ever are.
BERTHS = [f"{pontoon}{n}" for pontoon in "FGH" for n in range(1, 13)] + ["217", "Hauling Grid"]


@pytest.fixture(scope="module")
def berths():
    return index_records([{"berth": b} for b in BERTHS], table_name="berths")


@pytest.mark.parametrize(("text", "sure"), [
    # Things counted right after the number: a count, though numbers are rare among the names.
    ("this winter we lifted 217 boats and scrubbed most of them", False),
    ("the yard lifted 217 dinghies and 40 ribs", False),
    # A word of its table right before it says what it numbers; with nothing counted after it,
    # the number is a name.
    ("moved the ketch to berth 217 boats side", True),
    ("the ketch is on 217 since march", True),
])
def test_a_number_before_things_it_counts_is_no_sure_value(berths, text, sure):
    confidence = confidence_of(berths, text, "217")
    assert (confidence is not None and confidence >= 0.9) == sure


# A dozen staff holding four job titles between them.
CREW = [(first, last, title) for (first, last), title in zip(
    [("Ilse", "Varnham"), ("Tomos", "Achebe"), ("Rua", "Peller"), ("Odile", "Mancini"), ("Bram", "Okoro"),
     ("Yusra", "Felling"), ("Corin", "Dabney"), ("Hesper", "Lowe"), ("Anwen", "Tarrant"),
     ("Pasco", "Ridd"), ("Elin", "Maw"), ("Fitz", "Onyango")],
    ["Polisher", "Plasterer", "Driver", "Riveter"] * 3)]


def crew_note(title):
    """A message long enough to be prose, with a job title in it."""
    return ("Thanks for the quick turnaround on the Harwell job, the " + title + " who came out "
            "was careful and tidy, and we will use you again for the barn next spring. Cheers, Lin")


@pytest.mark.parametrize(("text", "value", "sure"), [
    # A noun of a doer made from an ordinary word is as ordinary as the word in a message.
    (crew_note("polisher"), "Polisher", False),
    (crew_note("plasterer"), "Plasterer", False),
    (crew_note("riveter"), "Riveter", False),
    # Written as a name among small letters, it names the title.
    (crew_note("Polisher"), "Polisher", True),
])
def test_a_doer_named_from_an_ordinary_word_is_no_sure_value_in_prose(text, value, sure):
    crew = index_records([{"first_name": f, "last_name": l, "job_title": t} for f, l, t in CREW],
                         table_name="crew")
    confidence = confidence_of(crew, text, value)
    assert confidence is not None
    assert (confidence >= 0.9) == sure


# The same twelve people holding other job titles.
STAFF = [(first, last, title) for (first, last, _), title in zip(
    CREW, ["Site Manager", "Warden", "Stock Keeper", "Reader"] * 3)]


@pytest.fixture(scope="module")
def staff():
    return index_records([{"first_name": f, "last_name": l, "job_title": t} for f, l, t in STAFF],
                         table_name="staff")


@pytest.mark.parametrize(("text", "value", "sure"), [
    # A title before a name the catalog lacks, or holds as a person's: the capital is the name's.
    ("modules taught by Warden Quenby", "Warden", False),
    ("Dear Warden Varnham, may I join the course", "Warden", False),
    # An ordinary word written before it with a capital, which no value names: the title closes
    # a longer name.
    ("the tour of Dunnel's Famous Warden was long", "Warden", False),
    # A capital of its own among small letters, a comma or an 's after it, or a person named
    # before it: the title.
    ("how many Warden posts are open", "Warden", True),
    ("ask the Warden, Quenby knows", "Warden", True),
    ("the Warden's office is shut today", "Warden", True),
    ("is Elin Maw Reader or Warden now", "Reader", True),
])
def test_a_title_written_as_a_word_of_a_longer_name_is_not_sure(staff, text, value, sure):
    confidence = confidence_of(staff, text, value)
    assert confidence is not None
    assert (confidence >= 0.9) == sure


# Services of a boatyard, each the name of one row.
SERVICES = ["Tankscrubbing", "Caulking", "Varnishing", "Sandpapering", "Lid Seals", "Crate Stacking",
            "Tap Flushing", "Hood Grease Trap", "Keel Checks", "Deck Oiling"]


@pytest.mark.parametrize(("text", "sure"), [
    # A word run together with a doing names the doing, in small letters in a message.
    ("Our two narrowboats are moored by the Ferrow lock until spring. The harbour office told us "
     "the hulls want tankscrubbing before we may sail, could you give us a price? Regards, Pim", False),
    # Written as a name among small letters, or asked for in a question, it names the service.
    ("Our two narrowboats are moored by the Ferrow lock until spring. The harbour office told us "
     "the hulls want Tankscrubbing before we may sail, could you give us a price? Regards, Pim", True),
    ("booked Tankscrubbing slots at the Dunnel yard", True),
])
def test_a_word_run_together_with_a_doing_is_no_sure_value_in_prose(text, sure):
    services = index_records([{"name": c, "code": f"K{i}"} for i, c in enumerate(SERVICES)],
                             table_name="services")
    confidence = confidence_of(services, text, "Tankscrubbing")
    assert confidence is not None
    assert (confidence >= 0.9) == sure


NURSERY = [("Brackwater Glasshouse", "Dormant", "Fern", "Hedge Trimming Lead"),
           ("Ollerby Tunnels", "Flowering", "Moss", "Seed Room Clerk"),
           ("Quenmoor Beds", "Dormant", "Moss", "Hedge Trimming Lead"),
           ("Tarrisk Yard", "Flowering", "Fern", "Glass Washer"),
           ("Vellow Plots", "Resting", "Heather", "Seed Room Clerk"),
           ("Wendle Frames", "Resting", "Fern", "Head of Potting")]


@pytest.fixture(scope="module")
def nursery():
    return one_table(NURSERY, ("site", "state", "crop", "lead_role"), "sites")


@pytest.mark.parametrize(("text", "value", "named"), [
    # One ordinary word of a longer name, in a message in small letters, guesses no name.
    ("hi all, the hedge out front got wild over the holidays so i gave it a rough cut and left the "
     "clippings by the bins for collection later this week", "Hedge Trimming Lead", False),
    # A word of the name that any name may hold ('of') beside it is no other word of the name.
    ("hi all, the head of the queue at the canteen was very long today so please bring a packed "
     "lunch tomorrow if you can manage it", "Head of Potting", False),
    # A question of a few words may mean the name by it.
    ("hedge jobs this week", "Hedge Trimming Lead", True),
])
def test_one_ordinary_word_in_a_message_guesses_no_longer_name(nursery, text, value, named):
    assert (confidence_of(nursery, text, value) is not None) == named


PARCELS = [("Brisk Crate", "Pending"), ("Larkfield Box", "Shipped"), ("Morrow Tube", "Pending"),
           ("Quill Sack", "Delivered"), ("Tansy Drum", "Shipped")]


@pytest.mark.parametrize(("text", "named"), [
    # In a message in small letters, another word for a status is only that word.
    ("hi all, the new printer is still awaiting a cable so please keep using the old one in the "
     "back room until friday, thanks everyone", False),
    # A question of a few words may mean the status by it.
    ("parcels awaiting pickup", True),
])
def test_a_word_a_message_uses_as_a_word_guesses_no_value(text, named):
    parcels = one_table(PARCELS, ("parcel", "status"), "parcels")
    assert (confidence_of(parcels, text, "Pending") is not None) == named
