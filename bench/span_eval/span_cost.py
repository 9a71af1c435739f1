"""The cost of one resolve_anywhere call per word of its text, as the text grows: whether a word of a
long text costs what a word of a short one does.

The catalog is a sales database of the tuning group's kind, built with korrimel.index_sqlite:
3,000 customers (generated company names, a contact person's first and last name, city, state code,
segment, tier), their orders (status, ship mode, payment method), products, US states and
currencies. The texts are prose of 250, 2,000 and 8,000 words: sentences that mention customers,
contacts, products, cities, states and order statuses among ordinary words (about one value in
eight words), and sentences of ordinary words alone, as in meeting notes or a report pasted in.

With --repeat, the text instead repeats the words given, such as a value's name or a piece of one
("hollywood high" of the school 'Hollywood High School'): a text whose few hits each stand at
thousands of places. --catalog then names the catalog of groups.py it runs on (drawn with seed 35,
as span_questions.py draws them) in place of the sales one.

With --long-values, the catalog is one of schools: 90 names of a few words and five official names
of 51 to 56 words, longer than any span, and the texts are sentences that write those long names
(whole, or one word in one of them mistyped in every third sentence) beside the short ones. Beside
each such text, prose on the same catalog is timed: the same sentences with a short name where the
long one stood. Then a second catalog of the same 90 names and five long values each made of ten
of them joined by "and", and a text writing only the short names that those long values hold. Each
of the two is printed as ms per word and as its ratio to the prose, and the first call on a freshly
loaded catalog (the text of the first length) as well; last, for scale, the sales catalog's prose.

Printed per length: ms per word of resolve_anywhere with default arguments and with
max_span_tokens=1 (both at --top-n when given), the median of --repeats calls on the same text. The calls run on one thread:
KORRIMEL_NUM_THREADS is set to 1 before korrimel is imported, unless --threads says otherwise.

Run:
  PYTHONPATH=build/release/bindings/python bench/.venv/bin/python bench/span_eval/span_cost.py
      [--words 250,2000,8000] [--repeats 3] [--threads N] [--only default|one-word] [--top-n N]
      [--seed N] [--cpu-time] [--repeat WORDS [--catalog NAME] | --long-values]"""
import argparse
import os
import random
import statistics
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from makers import FIRST_NAMES, LAST_NAMES, Catalog, write_all  # noqa: E402
from tuning import vocabulary as vocab  # noqa: E402
from tuning.catalogs import CURRENCIES, PRODUCTS, STATES, US_CITIES, company_names  # noqa: E402

CUSTOMERS = 3000
ORDERS = 6000
# Sentences that name catalog values, as people write about customers and orders.
MENTIONS = """{company} asked again about the delay on their last order of {product}
we met {first} {last} from {company} in {city} on Tuesday and went through the open items
the {status} orders for {company} should be closed before the end of the month
{first} said the {product} they bought last spring keeps failing after a few weeks
most of our {segment} customers in {state} pay by {payment} now
shipping to {city} by {ship_mode} takes about two days longer than it used to
{company} would like a quote for twenty units of {product} shipped {ship_mode}
please call {first} {last} back about the invoice, the amount looks wrong to them
the orders from {state_code} that are still {status} need a second look
{company} and {company2} both moved their offices to {city} this year""".splitlines()
# Sentences of ordinary words alone.
PLAIN = """the meeting ran long and we did not get through the whole list of topics
next quarter the team wants to spend less time on manual checks and more on planning
everyone agreed that the weekly report should be shorter and easier to read
we still have to decide who will take over the accounts while the manager is away
the numbers look better than last year but the margins are still thin in some places
a few people asked whether the new process will make the month end close any faster
it would help if the notes from each call were written down on the same day
the budget for travel was cut again so most visits will happen over video for now""".splitlines()
# Official names longer than any span a search tries.
LONG_SCHOOLS = [
    "The Springfield Regional Academy for Science Technology Engineering and Mathematics and the Allied Arts of "
    "Design Music and Performance under the Charter of the State Board of Education and the Springfield Unified "
    "School District for the Education of Gifted and Talented Students in Grades Six through Twelve and of Adult "
    "Learners in the Greater Springfield Area",
    "Saint Catherine of Alexandria Catholic Elementary and Middle School of the Archdiocese of the Twin Cities of "
    "Saint Paul and Minneapolis in Partnership with the Sisters of Saint Joseph of Carondelet and the Parish "
    "Councils of Saint Mark Saint Luke and Saint John for the Religious and Academic Formation of the Children of "
    "the Parishes",
    "The Harold and Margaret Whitfield Memorial Vocational and Technical High School of Agriculture Forestry "
    "Veterinary Science and Rural Trades of the Northern Valley Cooperative Educational Services District Founded "
    "by the Whitfield Family Trust and the Farmers and Ranchers Association of the Northern Valley for the Training "
    "of the Young People of the Valley",
    "International Baccalaureate World School and Dual Language Immersion Academy of the City of Lakewood for "
    "Spanish English Mandarin and French Speaking Students from Kindergarten through Grade Twelve Operated by the "
    "Lakewood Public Schools in Cooperation with the Consulates of Mexico China and France and the University of "
    "Lakewood School of Education",
    "The Frederick Douglass and Harriet Tubman Preparatory Academy for Leadership Civic Engagement and Social "
    "Justice of the East Side Community Schools Network Chartered by the City University and the Board of Regents "
    "for the Education of the Young Men and Women of the East Side and the Neighboring Communities of the River "
    "District",
]
SHORT_SCHOOLS = 90
SCHOOL_KINDS = ["High School", "Middle School", "Elementary School", "Academy", "Charter School",
                "Preparatory School"]
# Long values made of the short names: this many short names each, joined by "and".
MADE_OF_SHORT = 5
SHORT_PER_LONG = 10
# Sentences that write a school's official name, as a report or a letter does.
LONG_MENTIONS = """the board of {long} met on Tuesday to go through the budget for next year
parents at {school} asked whether {long} will share its buses again this year
{long} reported a higher enrollment than {school} for the third year in a row
we visited {long} in the morning and {school} after lunch""".splitlines()


def catalog(rng):
    companies = company_names(CUSTOMERS, rng)
    customers = []
    for i, company in enumerate(companies):
        city = rng.choice(sorted(US_CITIES))
        customers.append((i + 1, company, rng.choice(FIRST_NAMES), rng.choice(LAST_NAMES), city, US_CITIES[city],
                          rng.choice(vocab.SEGMENTS), rng.choice(vocab.TIERS)))
    products = [(i + 1, name, category) for i, (name, category) in enumerate(PRODUCTS)]
    orders = [(i + 1, rng.randint(1, CUSTOMERS), rng.randint(1, len(products)), rng.choice(vocab.ORDER_STATUSES),
               rng.choice(vocab.SHIP_MODES), rng.choice(vocab.PAYMENT_METHODS), rng.choice(CURRENCIES)[0])
              for i in range(ORDERS)]
    return Catalog("sales", {
        "states": (["code TEXT PRIMARY KEY", "name TEXT", "region TEXT"], STATES),
        "currencies": (["code TEXT PRIMARY KEY", "name TEXT"], CURRENCIES),
        "customers": (["id INTEGER PRIMARY KEY", "company_name TEXT", "contact_first_name TEXT",
                       "contact_last_name TEXT", "city TEXT", "state_code TEXT", "segment TEXT", "tier TEXT"],
                      customers),
        "products": (["id INTEGER PRIMARY KEY", "name TEXT", "category TEXT"], products),
        "orders": (["id INTEGER PRIMARY KEY", "customer_id INTEGER", "product_id INTEGER", "status TEXT",
                    "ship_mode TEXT", "payment_method TEXT", "currency_code TEXT"], orders),
    }, [])


def text(sales, words, rng):
    """Prose of exactly `words` words: sentences naming values, two in three, among plain ones."""
    customers = sales.tables["customers"][1]
    fill = {"product": lambda: rng.choice(PRODUCTS)[0], "status": lambda: rng.choice(vocab.ORDER_STATUSES),
            "ship_mode": lambda: rng.choice(vocab.SHIP_MODES), "payment": lambda: rng.choice(vocab.PAYMENT_METHODS),
            "segment": lambda: rng.choice(vocab.SEGMENTS), "state": lambda: rng.choice(STATES)[1],
            "state_code": lambda: rng.choice(STATES)[0]}
    out = []
    while len(out) < words:
        if rng.random() < 2 / 3:
            customer, other = rng.sample(customers, 2)
            values = {name: make() for name, make in fill.items()}
            values.update(company=customer[1], company2=other[1], first=customer[2], last=customer[3],
                          city=customer[4])
            sentence = rng.choice(MENTIONS).format(**values)
        else:
            sentence = rng.choice(PLAIN)
        sentence = sentence[0].upper() + sentence[1:] + "."
        out += sentence.split()
    return " ".join(out[:words])


def short_school_names(rng):
    places = sorted(set(US_CITIES) | set(LAST_NAMES))
    short = set()
    while len(short) < SHORT_SCHOOLS:
        short.add(f"{rng.choice(places)} {rng.choice(SCHOOL_KINDS)}")
    return sorted(short)


def schools_catalog(rng, made_of_short=False):
    """The schools: SHORT_SCHOOLS names of a few words, then the long ones: LONG_SCHOOLS, or with
    `made_of_short` MADE_OF_SHORT names each joining SHORT_PER_LONG of the short ones."""
    short = short_school_names(rng)
    long = LONG_SCHOOLS
    if made_of_short:
        long = [" and ".join(rng.sample(short, SHORT_PER_LONG)) for _ in range(MADE_OF_SHORT)]
    names = short + long
    return Catalog("schools", {"schools": (["id INTEGER PRIMARY KEY", "name TEXT", "city TEXT"],
                                           [(i + 1, name, rng.choice(sorted(US_CITIES)))
                                            for i, name in enumerate(names)])}, [])


def mistyped(name, rng):
    """`name` with one letter dropped from one of its words of six letters or more."""
    words = name.split()
    at = rng.choice([i for i, w in enumerate(words) if len(w) >= 6])
    cut = rng.randrange(1, len(words[at]) - 1)
    words[at] = words[at][:cut] + words[at][cut + 1:]
    return " ".join(words)


def long_value_text(schools, words, rng, long=True):
    """Exactly `words` words of sentences writing a long school name each, every third mistyped;
    without `long`, the same sentences with a short name in its place (prose on the catalog)."""
    short = [row[1] for row in schools.tables["schools"][1][:SHORT_SCHOOLS]]
    out, sentences = [], 0
    while len(out) < words:
        name = rng.choice(LONG_SCHOOLS)
        sentences += 1
        if sentences % 3 == 0:
            name = mistyped(name, rng)
        if not long:
            name = rng.choice(short)
        sentence = rng.choice(LONG_MENTIONS).format(long=name, school=rng.choice(short))
        out += (sentence[0].upper() + sentence[1:] + ".").split()
    return " ".join(out[:words])


def repeated(name, words):
    """Exactly `words` words repeating `name`."""
    name = name.split()
    return " ".join((name * (words // len(name) + 1))[:words])


def index(korrimel, name, chosen):
    with tempfile.TemporaryDirectory() as scratch:
        return korrimel.index_sqlite(str(write_all({name: chosen}, scratch)[name]))


def long_values(korrimel, args, lengths, settings):
    """Per length, the text of each long-value case beside its prose: ms per word and the ratio."""
    rng = random.Random(args.seed)
    short = short_school_names(rng)
    schools = schools_catalog(random.Random(args.seed))
    made = schools_catalog(random.Random(args.seed), made_of_short=True)
    short_only = schools_catalog(random.Random(args.seed), made_of_short=True)
    short_only.tables["schools"][1][SHORT_SCHOOLS:] = []
    assert [row[1] for row in short_only.tables["schools"][1]] == short
    # Each case: the catalog and text timed, then the catalog and text of its prose. Prose on the
    # schools is the same sentences with a short name where the long one stood; a text of short
    # names alone is compared with itself on the catalog less its long values.
    cases = [
        ("long values written", schools, lambda words, r: long_value_text(schools, words, r),
         schools, lambda words, r: long_value_text(schools, words, r, long=False)),
        ("short names that long values hold", made, lambda words, r: long_value_text(made, words, r, long=False),
         short_only, lambda words, r: long_value_text(made, words, r, long=False)),
    ]
    lengths_of_long = sorted(len(name.split()) for name in LONG_SCHOOLS)
    print(f"catalog: {SHORT_SCHOOLS} schools and {len(LONG_SCHOOLS)} of {lengths_of_long[0]} to "
          f"{lengths_of_long[-1]} words, or {MADE_OF_SHORT} made of {SHORT_PER_LONG} short names each; "
          f"KORRIMEL_NUM_THREADS={args.threads}; top_n {args.top_n or 'default'}; median of {args.repeats} calls")
    for label, chosen, written_of, plain, prose_of in cases:
        print(f"{label}:")
        print(f"{'words':>8}" + "".join(f"{name + ' ms/word':>22}{'prose':>9}{'ratio':>7}" for name, _ in settings))
        first = ""
        for n, words in enumerate(lengths):
            written = written_of(words, random.Random(f"{args.seed}-{words}"))
            prose = prose_of(words, random.Random(f"{args.seed}-{words}"))
            cells = ""
            for name, kwargs in settings:
                if n == 0:
                    # A call on a catalog just loaded, which reads what a call reads once.
                    once = median_ms(lambda: index(korrimel, chosen).resolve_anywhere(written, **kwargs), 1)
                    plain_once = median_ms(lambda: index(korrimel, plain).resolve_anywhere(prose, **kwargs), 1)
                    first += f" {name} {once / words:.3f} vs {plain_once / words:.3f} ms/word;"
                timed, timed_plain = index(korrimel, chosen), index(korrimel, plain)
                ms = median_ms(lambda: timed.resolve_anywhere(written, **kwargs), args.repeats)
                base = median_ms(lambda: timed_plain.resolve_anywhere(prose, **kwargs), args.repeats)
                cells += f"{ms / words:>22.3f}{base / words:>9.3f}{ms / base:>7.1f}"
            print(f"{words:>8}" + cells, flush=True)
        print(f"  first call on a catalog just loaded, {lengths[0]} words (loading aside):" + first)
    # For scale: the prose of the sales catalog, whose values share few words.
    sales = catalog(random.Random(args.seed))
    indexed = index(korrimel, sales)
    cells = []
    for words in lengths:
        prose = text(sales, words, random.Random(f"{args.seed}-{words}"))
        cells.append(f"{words} words" + "".join(
            f" {name} {median_ms(lambda: indexed.resolve_anywhere(prose, **kwargs), args.repeats) / words:.3f}"
            for name, kwargs in settings))
    print("prose on the sales catalog, ms/word: " + "; ".join(cells))


def index(korrimel, chosen):
    with tempfile.TemporaryDirectory() as scratch:
        return korrimel.index_sqlite(str(write_all({chosen.name: chosen}, scratch)[chosen.name]))


# What median_ms reads: the wall clock, or with --cpu-time the CPU time of the process (every thread
# of it), which other work on a busy machine moves less.
CLOCK = [time.perf_counter]


def median_ms(call, repeats):
    times = []
    for _ in range(repeats):
        start = CLOCK[0]()
        call()
        times.append(CLOCK[0]() - start)
    return 1000 * statistics.median(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--words", default="250,2000,8000", help="comma-separated text lengths in words")
    parser.add_argument("--repeats", type=int, default=3, help="calls per length and setting; the median counts")
    parser.add_argument("--threads", default="1", help="KORRIMEL_NUM_THREADS (1, one thread, by default)")
    parser.add_argument("--only", choices=["default", "one-word"], help="run one of the two settings only")
    parser.add_argument("--top-n", type=int, help="the top_n of every call (the default top_n when not given)")
    parser.add_argument("--seed", type=int, default=50)
    parser.add_argument("--repeat", help="a text repeating these words in place of the prose")
    parser.add_argument("--catalog", help="with --repeat: a catalog of groups.py in place of the sales one")
    parser.add_argument("--cpu-time", action="store_true",
                        help="time the calls by the process's CPU time rather than the wall clock")
    parser.add_argument("--long-values", action="store_true",
                        help="the schools catalog with names longer than any span, and texts writing them")
    args = parser.parse_args()
    lengths = [int(w) for w in args.words.split(",")]
    if args.catalog and not args.repeat:
        parser.error("--catalog goes with --repeat")
    if args.long_values and args.repeat:
        parser.error("--long-values brings its own texts: not with --repeat")
    if args.repeat is not None and not args.repeat.split():
        parser.error("--repeat takes at least one word")
    if args.repeats < 1 or any(w < 1 for w in lengths) or (args.top_n is not None and args.top_n < 1):
        parser.error("--repeats, --words and --top-n take positive whole numbers")
    os.environ["KORRIMEL_NUM_THREADS"] = args.threads
    if args.cpu_time:
        CLOCK[0] = time.process_time
    import korrimel

    settings = [("default", {}), ("one-word", {"max_span_tokens": 1})]
    settings = [(name, kwargs) for name, kwargs in settings if args.only in (None, name)]
    if args.top_n is not None:
        settings = [(name, {**kwargs, "top_n": args.top_n}) for name, kwargs in settings]
    if args.long_values:
        long_values(korrimel, args, lengths, settings)
        return
    rng = random.Random(args.seed)
    sales = catalog(rng)
    catalog_name, chosen = "sales", sales
    if args.catalog:
        import groups

        every = groups.catalogs(35)
        if args.catalog not in every:
            parser.error(f"--catalog: one of {', '.join(sorted(every))}")
        catalog_name, chosen = args.catalog, every[args.catalog]
    with tempfile.TemporaryDirectory() as scratch:
        indexed = korrimel.index_sqlite(str(write_all({catalog_name: chosen}, scratch)[catalog_name]))
    about = (f"catalog: {CUSTOMERS} customers, {ORDERS} orders, {len(PRODUCTS)} products, {len(STATES)} states"
             if catalog_name == "sales" else f"catalog: {catalog_name}")
    print(about + (f"; text: {args.repeat!r} repeated" if args.repeat else "") + "; "
          f"KORRIMEL_NUM_THREADS={args.threads}; top_n {args.top_n or 'default'}; median of {args.repeats} calls")
    print(f"{'words':>8}" + "".join(f"{name + ' ms/word':>22}" for name, _ in settings))
    for words in lengths:
        text_rng = random.Random(f"{args.seed}-{words}")
        if args.repeat:
            prose = repeated(args.repeat, words)
        else:
            prose = text(sales, words, text_rng)
        cells = ""
        for _, kwargs in settings:
            ms = median_ms(lambda: indexed.resolve_anywhere(prose, **kwargs), args.repeats)
            cells += f"{ms / words:>22.3f}"
        print(f"{words:>8}" + cells, flush=True)


if __name__ == "__main__":
    main()
