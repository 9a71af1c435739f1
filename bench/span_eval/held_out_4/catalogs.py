"""The four catalogs of the held-out-4 group, generated from vocabulary.py and a seed: kinds none
of the other groups covers, written by someone who does not tune, with the traps of real schemas,
to check resolve_anywhere on catalogs nobody tuned it on.

- pharmacy: conditions that are ordinary words (Depression, Stroke, Gout, Shingles, Pain), drugs
  with a generic name and a brand name stored beside it or stored nowhere (Lipitor), combinations
  holding a single drug's name (Aspirin and Dipyridamole), dosage forms and strengths ('500 mg'),
  NDC codes, prescribers whose surnames are English words (Hale, Moss, Rich, Stone, Hope), pharmacies
  named after places and people (Hale Family Pharmacy, Stone Creek Pharmacy), prescriptions
  'RX-0048213' whose statuses people call by other words (dispensed, canceled).
- music: artists whose names are ordinary words or places (Yes, Heart, Journey, Chicago, Boston,
  Live, Low, Future, Common), albums titled with numbers and common words ('1989', '21', 'Help!',
  'Red', 'Be') or with an artist's name inside (Queen II, Chicago 17, The Who Sell Out), songs
  sharing titles with albums and artists, genres (Soul, Country), labels that are ordinary words
  (Apple, Epic, Island, Virgin), ISRC codes, monthly streams per platform.
- manufacturing: plants with codes, lines 'Line 1' .. 'Line 12', machines with asset tags and model
  codes (VF-2, R-2000iC), suppliers named after people and places, parts 'P-10442-A', shifts that are
  ordinary words (Day, Swing, Night), defect codes that are English words in capitals (BURR, CRACK,
  DENT, SHORT, RUN), operators with trade surnames (Turner, Mason, Carpenter), work orders
  'WO-2025-00412' with statuses people call by other words, defects and downtime.
- markets: currencies, exchanges with codes and MICs, sectors that are ordinary words (Energy,
  Materials, Utilities), companies whose tickers are words or letters (CAT, KO, F, LOW, FUN, ALL,
  NOW, A, IT, ON) and names sharing words (General Electric, General Motors, General Mills), ISINs,
  brokers named after people, account holders whose surnames are market words (Price, Banks, Bull,
  Cash, Stock), orders 'ORD-880412' whose statuses people call by other words (executed, canceled).

The named entities (conditions, drugs, products, named prescribers, pharmacies, artists, albums,
songs, plants, lines, machines, suppliers, parts, shifts, defect codes, named operators, exchanges,
companies, brokers, named account holders) and the numbering of generated rows are the same for
every seed, so hand-written questions can name them; the rows about them (prescriptions, streams,
work orders, defects, downtime, orders) are drawn from the seed."""
import random

from makers import FIRST_NAMES, LAST_NAMES, Catalog, RowEntity, day, each_then_any, numbered, rows

from . import vocabulary as unseen


def unique(fixed, make, taken):
    value = make(fixed)
    while value in taken:
        value = make(fixed)
    taken.add(value)
    return value


def npi(rng):
    return f"1{rng.randint(0, 999999999):09}"


def pharmacy(rng):
    fixed = random.Random("pharmacy")
    conditions = numbered(rows(unseen.CONDITIONS))
    condition_id = {c[1]: c[0] for c in conditions}
    drugs = [(i + 1, generic, brand or None, kind, condition_id[condition])
             for i, (generic, brand, kind, condition) in enumerate(rows(unseen.DRUGS))]
    drug_id = {d[1]: d[0] for d in drugs}
    labelers, taken = {}, set()
    products = []
    for i, (generic, form, strength, labeler) in enumerate(rows(unseen.PRODUCTS)):
        code = labelers.setdefault(labeler, f"{fixed.randint(100, 79999):05}")
        ndc = unique(fixed, lambda r: f"{code}-{r.randint(100, 9999):04}-{r.choice(['01', '05', '10', '30', '90'])}",
                     taken)
        products.append((i + 1, drug_id[generic], form, strength, ndc, labeler))
    people = [(first, last, specialty, city) for first, last, specialty, city in rows(unseen.PRESCRIBERS)]
    for _ in range(150):
        people.append((fixed.choice(FIRST_NAMES), fixed.choice(LAST_NAMES), fixed.choice(unseen.SPECIALTIES),
                       fixed.choice(unseen.CITIES)))
    npis = set()
    prescribers = [(i + 1, first, last, specialty, unique(fixed, npi, npis), city)
                   for i, (first, last, specialty, city) in enumerate(people)]
    pharmacies = numbered(rows(unseen.PHARMACIES))
    by_condition = {}
    for product in products:
        by_condition.setdefault(drugs[product[1] - 1][4], []).append(product)
    prescriptions = []
    for i, product in enumerate(each_then_any(rng, products, 1400)):
        condition = drugs[product[1] - 1][4]
        if rng.random() < 0.15:
            condition = rng.choice(conditions)[0]
        prescriptions.append((i + 1, f"RX-{48000 + i:07}", product[0], rng.choice(prescribers)[0],
                              rng.choice(pharmacies)[0], condition, rng.choice(unseen.RX_STATUSES),
                              rng.choice([14, 30, 30, 60, 90, 90]), rng.randint(0, 5), rng.choice(unseen.PAYERS),
                              day(rng, [2024, 2025])))
    return Catalog("pharmacy", {
        "conditions": (["id INTEGER PRIMARY KEY", "name TEXT", "icd10_code TEXT", "body_system TEXT"], conditions),
        "drugs": (["id INTEGER PRIMARY KEY", "generic_name TEXT", "brand_name TEXT", "drug_class TEXT",
                   "condition_id INTEGER"], drugs),
        "products": (["id INTEGER PRIMARY KEY", "drug_id INTEGER", "dosage_form TEXT", "strength TEXT", "ndc TEXT",
                      "labeler TEXT"], products),
        "prescribers": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "specialty TEXT", "npi TEXT",
                         "city TEXT"], prescribers),
        "pharmacies": (["id INTEGER PRIMARY KEY", "name TEXT", "city TEXT", "kind TEXT"], pharmacies),
        "prescriptions": (["id INTEGER PRIMARY KEY", "rx_number TEXT", "product_id INTEGER", "prescriber_id INTEGER",
                           "pharmacy_id INTEGER", "condition_id INTEGER", "status TEXT", "quantity INTEGER",
                           "refills INTEGER", "payer TEXT", "written_on TEXT"], prescriptions),
    }, [RowEntity("conditions", ("name", "icd10_code")), RowEntity("drugs", ("generic_name", "brand_name")),
        RowEntity("products", ("ndc",)), RowEntity("prescribers", ("npi",)), RowEntity("pharmacies", ("name",)),
        RowEntity("prescriptions", ("rx_number",))])


def isrc(fixed, country, year, taken):
    registrant = "".join(fixed.choice("ABCDEFGHJKLMNPRSTUVWXYZ0123456789") for _ in range(3))
    return unique(fixed, lambda r: f"{country}{registrant}{year % 100:02}{r.randint(0, 99999):05}", taken)


def music(rng):
    fixed = random.Random("music")
    genres = [(i + 1, name, parent or None) for i, (name, parent) in enumerate(rows(unseen.GENRES))]
    genre_id = {g[1]: g[0] for g in genres}
    labels = numbered(rows(unseen.LABELS) + [(name, parent) for name, parent in unseen.OTHER_LABELS.items()])
    label_id = {label[1]: label[0] for label in labels}
    artists = [(i + 1, name, kind, town, country, int(year))
               for i, (name, kind, town, country, year) in enumerate(rows(unseen.ARTISTS))]
    artist = {a[1]: a for a in artists}
    albums = [(i + 1, title, artist[name][0], int(year), label_id[label], genre_id[genre])
              for i, (title, name, year, label, genre) in enumerate(rows(unseen.ALBUMS))]
    album = {a[1]: a for a in albums}
    codes = {"United States": "US", "United Kingdom": "GB", "Canada": "CA", "Sweden": "SE"}
    songs, taken, tracks = [], set(), {}
    for i, (title, name) in enumerate(rows(unseen.SONGS)):
        record = album[name]
        tracks[name] = tracks.get(name, 0) + fixed.randint(1, 3)
        country = codes[artists[record[2] - 1][4]]
        songs.append((i + 1, title, record[0], tracks[name], fixed.randint(150, 560), isrc(fixed, country, record[3],
                                                                                              taken)))
    streams = []
    for i, song in enumerate(each_then_any(rng, songs, 2600)):
        streams.append((i + 1, song[0], rng.choice(unseen.PLATFORMS), rng.choice(unseen.MARKETS),
                        rng.choice(unseen.STREAM_MONTHS), rng.randint(1, 4000) * 250))
    return Catalog("music", {
        "genres": (["id INTEGER PRIMARY KEY", "name TEXT", "parent_genre TEXT"], genres),
        "labels": (["id INTEGER PRIMARY KEY", "name TEXT", "parent_company TEXT"], labels),
        "artists": (["id INTEGER PRIMARY KEY", "name TEXT", "kind TEXT", "hometown TEXT", "country TEXT",
                     "formed_year INTEGER"], artists),
        "albums": (["id INTEGER PRIMARY KEY", "title TEXT", "artist_id INTEGER", "release_year INTEGER",
                    "label_id INTEGER", "genre_id INTEGER"], albums),
        "songs": (["id INTEGER PRIMARY KEY", "title TEXT", "album_id INTEGER", "track_number INTEGER",
                   "duration_seconds INTEGER", "isrc TEXT"], songs),
        "streams": (["id INTEGER PRIMARY KEY", "song_id INTEGER", "platform TEXT", "market TEXT", "month TEXT",
                     "streams INTEGER"], streams),
    }, [RowEntity("genres", ("name",), {("genres", "parent_genre"): "name"}), RowEntity("labels", ("name",)),
        RowEntity("artists", ("name",)), RowEntity("albums", ("title",)), RowEntity("songs", ("isrc", "title"))])


def manufacturing(rng):
    fixed = random.Random("manufacturing")
    plants = numbered(rows(unseen.PLANTS))
    plant_id = {p[1]: p[0] for p in plants}
    lines = [(i + 1, name, plant_id[plant], process) for i, (name, plant, process) in enumerate(rows(unseen.LINES))]
    models = rows(unseen.MACHINE_MODELS)
    machines = []
    for line in lines:
        for _ in range(fixed.randint(3, 6)):
            maker, model, kind = fixed.choice([m for m in models if m[2] in unseen.LINE_MACHINE_KINDS[line[3]]])
            machines.append((len(machines) + 1, f"MC-{101 + len(machines):04}", maker, model, kind, line[0],
                             fixed.choice(unseen.MACHINE_STATUSES), fixed.randint(2008, 2024)))
    suppliers = numbered(rows(unseen.SUPPLIERS))
    kinds = rows(unseen.PART_KINDS)
    parts = []
    for i in range(160):
        description, material = kinds[i % len(kinds)] if i < len(kinds) else fixed.choice(kinds)
        parts.append((i + 1, f"P-{10400 + i}-{'ABC'[i % 3]}", description, material, fixed.choice(suppliers)[0],
                      round(fixed.uniform(0.05, 180), 2)))
    shifts = numbered(rows(unseen.SHIFTS))
    people = [tuple(r) for r in rows(unseen.OPERATORS)]
    people += [(fixed.choice(FIRST_NAMES), fixed.choice(LAST_NAMES)) for _ in range(130)]
    operators = [(i + 1, first, last, f"B{2000 + i}", fixed.choice(shifts[:3])[0], fixed.choice(lines)[0])
                 for i, (first, last) in enumerate(people)]
    defect_codes = rows(unseen.DEFECT_CODES)
    work_orders = []
    for i in range(900):
        part = rng.choice(parts)
        work_orders.append((i + 1, f"WO-2025-{i + 1:05}", part[0], rng.choice(lines)[0], rng.randint(1, 60) * 50,
                            rng.choice(unseen.WORK_ORDER_STATUSES), day(rng, [2025])))
    defects = []
    for i in range(2400):
        order = rng.choice(work_orders)
        at = [m for m in machines if m[5] == order[3]]
        defects.append((i + 1, order[0], rng.choice(defect_codes)[0], rng.choice(at)[0], rng.choice(shifts)[0],
                        rng.choice(operators)[0], rng.randint(1, 40), day(rng, [2025])))
    downtime = []
    for i in range(800):
        downtime.append((i + 1, rng.choice(machines)[0], rng.choice(shifts)[0], rng.choice(unseen.DOWNTIME_REASONS),
                         rng.randint(5, 480), day(rng, [2024, 2025])))
    return Catalog("manufacturing", {
        "plants": (["id INTEGER PRIMARY KEY", "code TEXT", "name TEXT", "city TEXT", "state TEXT"], plants),
        "lines": (["id INTEGER PRIMARY KEY", "name TEXT", "plant_id INTEGER", "process TEXT"], lines),
        "machines": (["id INTEGER PRIMARY KEY", "asset_tag TEXT", "maker TEXT", "model TEXT", "kind TEXT",
                      "line_id INTEGER", "status TEXT", "installed_year INTEGER"], machines),
        "suppliers": (["id INTEGER PRIMARY KEY", "name TEXT", "city TEXT", "country TEXT"], suppliers),
        "parts": (["id INTEGER PRIMARY KEY", "part_number TEXT", "description TEXT", "material TEXT",
                   "supplier_id INTEGER", "unit_cost REAL"], parts),
        "shifts": (["id INTEGER PRIMARY KEY", "name TEXT", "starts TEXT", "ends TEXT"], shifts),
        "operators": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "badge TEXT", "shift_id INTEGER",
                       "line_id INTEGER"], operators),
        "defect_codes": (["code TEXT PRIMARY KEY", "description TEXT", "category TEXT"], defect_codes),
        "work_orders": (["id INTEGER PRIMARY KEY", "wo_number TEXT", "part_id INTEGER", "line_id INTEGER",
                         "quantity INTEGER", "status TEXT", "due_date TEXT"], work_orders),
        "defects": (["id INTEGER PRIMARY KEY", "work_order_id INTEGER", "defect_code TEXT", "machine_id INTEGER",
                     "shift_id INTEGER", "operator_id INTEGER", "quantity INTEGER", "found_on TEXT"], defects),
        "downtime": (["id INTEGER PRIMARY KEY", "machine_id INTEGER", "shift_id INTEGER", "reason TEXT",
                      "minutes INTEGER", "started_on TEXT"], downtime),
    }, [RowEntity("plants", ("name", "code", "city")), RowEntity("lines", ("name",)),
        RowEntity("machines", ("asset_tag",)), RowEntity("suppliers", ("name",)), RowEntity("parts", ("part_number",)),
        RowEntity("shifts", ("name",)), RowEntity("operators", ("badge",)),
        RowEntity("defect_codes", ("code", "description"), {("defects", "defect_code"): "code"}),
        RowEntity("work_orders", ("wo_number",))])


def isin(country, body):
    """`country` + `body` + the check digit: letters as numbers (A=10), then the Luhn sum."""
    digits = "".join(str(int(c, 36)) for c in country + body)
    total = 0
    for at, digit in enumerate(reversed(digits)):
        value = int(digit) * (2 if at % 2 == 0 else 1)
        total += value // 10 + value % 10
    return f"{country}{body}{(10 - total % 10) % 10}"


def markets(rng):
    fixed = random.Random("markets")
    currencies = rows(unseen.CURRENCIES)
    exchanges = numbered(rows(unseen.EXCHANGES))
    exchange = {e[1]: e for e in exchanges}
    sectors = numbered((name,) for name in unseen.SECTORS.split("\n") if name)
    sector_id = {s[1]: s[0] for s in sectors}
    taken = set()
    companies = []
    for i, (ticker, name, code, sector, country) in enumerate(rows(unseen.COMPANIES)):
        body = unique(fixed, lambda r: f"{r.randint(0, 999999):06}{r.choice('0123456789ABCDEFGHJ')}"
                                       f"{r.choice('0123456789ABCDEFGHJ')}{r.randint(0, 9)}", taken)
        companies.append((i + 1, ticker, name, exchange[code][0], sector_id[sector], isin(country, body),
                          exchange[code][5]))
    brokers = numbered(rows(unseen.BROKERS))
    people = [tuple(r) for r in rows(unseen.HOLDERS)]
    people += [(fixed.choice(FIRST_NAMES), fixed.choice(LAST_NAMES)) for _ in range(240)]
    accounts = [(i + 1, f"ACC-{70100 + i}", first, last, fixed.choice(brokers)[0], fixed.choice(unseen.ACCOUNT_TYPES),
                 fixed.choice(["USD"] * 6 + ["CAD", "GBP", "EUR"])) for i, (first, last) in enumerate(people)]
    orders = []
    for i, company in enumerate(each_then_any(rng, companies, 2600)):
        kind = rng.choice(unseen.ORDER_TYPES)
        orders.append((i + 1, f"ORD-{880000 + i}", rng.choice(accounts)[0], company[0], rng.choice(unseen.SIDES), kind,
                       rng.choice(unseen.TIME_IN_FORCE), rng.randint(1, 200) * 5,
                       None if kind == "Market" else round(rng.uniform(2, 900), 2), rng.choice(unseen.ORDER_STATUSES),
                       day(rng, [2024, 2025])))
    return Catalog("markets", {
        "currencies": (["code TEXT PRIMARY KEY", "name TEXT"], currencies),
        "exchanges": (["id INTEGER PRIMARY KEY", "code TEXT", "mic TEXT", "name TEXT", "country TEXT",
                       "currency_code TEXT"], exchanges),
        "sectors": (["id INTEGER PRIMARY KEY", "name TEXT"], sectors),
        "companies": (["id INTEGER PRIMARY KEY", "ticker TEXT", "name TEXT", "exchange_id INTEGER", "sector_id INTEGER",
                       "isin TEXT", "currency_code TEXT"], companies),
        "brokers": (["id INTEGER PRIMARY KEY", "name TEXT", "city TEXT"], brokers),
        "accounts": (["id INTEGER PRIMARY KEY", "account_number TEXT", "first_name TEXT", "last_name TEXT",
                      "broker_id INTEGER", "account_type TEXT", "base_currency TEXT"], accounts),
        "orders": (["id INTEGER PRIMARY KEY", "order_id TEXT", "account_id INTEGER", "company_id INTEGER", "side TEXT",
                    "order_type TEXT", "time_in_force TEXT", "quantity INTEGER", "limit_price REAL", "status TEXT",
                    "placed_on TEXT"], orders),
    }, [RowEntity("currencies", ("code", "name"), {("exchanges", "currency_code"): "code",
                                                   ("companies", "currency_code"): "code",
                                                   ("accounts", "base_currency"): "code"}),
        RowEntity("exchanges", ("code", "mic", "name")), RowEntity("sectors", ("name",)),
        RowEntity("companies", ("ticker", "name", "isin")), RowEntity("brokers", ("name",)),
        RowEntity("accounts", ("account_number",)), RowEntity("orders", ("order_id",))])


MAKERS = (pharmacy, music, manufacturing, markets)
