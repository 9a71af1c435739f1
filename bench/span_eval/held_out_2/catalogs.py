"""The held-out-2 group's catalogs, generated from vocabulary.py and a seed:

- public_services: city agencies whose codes are English words (PARKS, FIRE, WATER) or a number
  (311), numbered wards, permit types with word codes (SIGN, FENCE, TREE, DOG), contractors,
  facilities whose names end in numbers (Fire Station 7, Fire Station 17), permits and service
  requests that refer to wards by integer key.
- energy: fuels with EIA codes (SUN, WAT, SUB), grid operators, owners, power plants whose names are
  ordinary words or hold other names (Independence, Comanche / Comanche Peak, Moss Landing / Moss
  Landing Energy Storage, Fermi 2), numeric plant codes, generating units with numeric unit codes,
  monthly generation and outages.
- logistics: ports with UN/LOCODEs, carriers with SCACs, vessels whose names hold port and carrier
  names (OOCL Hong Kong, HMM Algeciras), ISO container types, trading partners, voyages and
  shipments with integer keys.
- library: branches with word codes (PARK, OAK, KING), authors, books whose titles are ordinary words
  or numbers (It, Misery, 1984, Catch-22), genres, copies, patrons and loans.

The named entities (agencies, contractors, facilities, plants, ports, vessels, partners, branches,
authors, books...) are the same for every seed, so hand-written questions can name them; the rows
about them (permits, generation, voyages, shipments, copies, loans...) are drawn from the seed."""
import random

from makers import FIRST_NAMES, LAST_NAMES, Catalog, RowEntity, day, each_then_any, person, rows

from . import vocabulary as vocab

AGENCIES = rows(vocab.AGENCIES)
PERMIT_TYPES = rows(vocab.PERMIT_TYPES)
COMPLAINTS = rows(vocab.COMPLAINTS)
FACILITIES = rows(vocab.FACILITIES)
FUELS = rows(vocab.FUELS)
OPERATORS = rows(vocab.OPERATORS)
PLANTS = rows(vocab.PLANTS)
PORTS = rows(vocab.PORTS)
CARRIERS = rows(vocab.CARRIERS)
VESSELS = rows(vocab.VESSELS)
CONTAINER_TYPES = rows(vocab.CONTAINER_TYPES)
PARTNERS = rows(vocab.PARTNERS)
BRANCHES = rows(vocab.BRANCHES)
GENRES = rows(vocab.GENRES)
AUTHORS = rows(vocab.AUTHORS)
BOOKS = rows(vocab.BOOKS)


def public_services(rng):
    fixed = random.Random("public_services")
    agencies = [(i + 1, code, name, person(fixed), f"(555) 01{i:02}-{fixed.randint(1000, 9999)}")
                for i, (code, name) in enumerate(AGENCIES)]
    wards = [(i + 1, f"Ward {i + 1}", hood, person(fixed), fixed.randint(18, 64) * 1000)
             for i, hood in enumerate(vocab.WARD_NEIGHBORHOODS)]
    permit_types = [(code, name, agency, float(fixed.choice([25, 50, 75, 100, 150, 250, 500])))
                    for code, name, agency in PERMIT_TYPES]
    contractors = [(i + 1, name, f"LIC-{fixed.randint(10000, 99999)}", person(fixed))
                   for i, name in enumerate(vocab.CONTRACTORS)]
    facilities = [(i + 1, name, kind, agency, int(ward), f"{fixed.randint(1, 999)} {fixed.choice(vocab.STREETS)}")
                  for i, (name, kind, agency, ward) in enumerate(FACILITIES)]
    permits = []
    kinds = each_then_any(rng, [p[0] for p in permit_types], 1800)
    builders = each_then_any(rng, [c[0] for c in contractors], 1800)
    for i, kind in enumerate(kinds):
        year = rng.choice([2022, 2023, 2024, 2025])
        street = rng.choice(vocab.STREETS)
        contractor = builders[i] if kind in ("BLDG", "ELEC", "PLUMB", "DEMO", "FENCE", "SIGN", "POOL", "CURB",
                                             "TREE", "ALARM") else None
        permits.append((i + 1, f"{kind[:2]}-{year}-{rng.randint(0, 999999):06}", kind, rng.randint(1, 15),
                        f"{rng.randint(1, 2999)} {street}", street, person(rng), contractor,
                        rng.choice(vocab.PERMIT_STATUSES), day(rng, [year]), rng.randint(1, 90)))
    complaints = dict(COMPLAINTS)
    requests = []
    for i in range(2400):
        kind = rng.choice(sorted(complaints))
        status = rng.choice(vocab.REQUEST_STATUSES)
        requests.append((i + 1, f"SR-{rng.choice([24, 25])}-{rng.randint(0, 999999):06}", kind, complaints[kind],
                         rng.randint(1, 15), rng.choice(vocab.STREETS), rng.choice(vocab.REQUEST_CHANNELS),
                         rng.choice(vocab.PRIORITIES), status, day(rng, [2024, 2025]),
                         rng.randint(0, 60) if status == "Closed" else None))
    return Catalog("public_services", {
        "agencies": (["id INTEGER PRIMARY KEY", "code TEXT", "name TEXT", "director TEXT", "phone TEXT"], agencies),
        "wards": (["id INTEGER PRIMARY KEY", "name TEXT", "neighborhood TEXT", "council_member TEXT",
                   "population INTEGER"], wards),
        "permit_types": (["code TEXT PRIMARY KEY", "name TEXT", "agency_code TEXT", "fee REAL"], permit_types),
        "contractors": (["id INTEGER PRIMARY KEY", "name TEXT", "license_number TEXT", "owner TEXT"], contractors),
        "facilities": (["id INTEGER PRIMARY KEY", "name TEXT", "kind TEXT", "agency_code TEXT", "ward_id INTEGER",
                        "address TEXT"], facilities),
        "permits": (["id INTEGER PRIMARY KEY", "permit_number TEXT", "type_code TEXT", "ward_id INTEGER",
                     "address TEXT", "street TEXT", "applicant_name TEXT", "contractor_id INTEGER", "status TEXT",
                     "issued_date TEXT", "days_to_issue INTEGER"], permits),
        "service_requests": (["id INTEGER PRIMARY KEY", "request_number TEXT", "complaint_type TEXT",
                              "agency_code TEXT", "ward_id INTEGER", "street TEXT", "channel TEXT", "priority TEXT",
                              "status TEXT", "opened_date TEXT", "days_to_close INTEGER"], requests),
    }, [RowEntity("agencies", ("name", "code"), {("permit_types", "agency_code"): "code",
                                                 ("facilities", "agency_code"): "code",
                                                 ("service_requests", "agency_code"): "code"}),
        RowEntity("wards", ("name",)),
        RowEntity("permit_types", ("name", "code"), {("permits", "type_code"): "code"}),
        RowEntity("contractors", ("name",)), RowEntity("facilities", ("name",))])


def energy(rng):
    fixed = random.Random("energy")
    owners = sorted({p[2] for p in PLANTS})
    utilities = [(i + 1, name, next((kind for kind, names in vocab.OWNERSHIP.items() if name in names),
                                    "Investor-Owned")) for i, name in enumerate(owners)]
    owner_id = {u[1]: u[0] for u in utilities}
    plants = [(i + 1, name, code, owner_id[owner], operator, state, fuel, float(mw), int(year),
               fixed.choice(vocab.PLANT_STATUSES))
              for i, (name, code, owner, operator, state, fuel, mw, year) in enumerate(PLANTS)]
    generators = []
    for plant in plants:
        count = fixed.randint(1, 4)
        movers = vocab.PRIME_MOVERS[plant[6]]
        for unit in range(1, count + 1):
            mover = fixed.choice(movers)
            code = str(unit) if mover in ("ST", "HY", "PS") else f"{mover}{unit}"
            generators.append((len(generators) + 1, plant[0], code, mover, plant[6],
                               round(plant[7] / count, 1), fixed.choice(vocab.UNIT_STATUSES),
                               plant[8] + fixed.randint(0, 8)))
    generation = []
    for plant in plants:
        for month in range(1, 13):
            for year in (2023, 2024):
                factor = rng.uniform(0.1, 0.95)
                generation.append((len(generation) + 1, plant[0], f"{year}-{month:02}", plant[6],
                                   int(plant[7] * 730 * factor)))
    outages = []
    for i in range(900):
        plant = rng.choice(plants)
        outages.append((i + 1, plant[0], day(rng, [2023, 2024, 2025]), rng.randint(1, 45),
                        rng.choice(vocab.OUTAGE_CAUSES), int(plant[7] * rng.uniform(0.05, 1.0))))
    return Catalog("energy", {
        "fuel_types": (["code TEXT PRIMARY KEY", "name TEXT", "category TEXT"], FUELS),
        "grid_operators": (["code TEXT PRIMARY KEY", "name TEXT", "region TEXT"], OPERATORS),
        "utilities": (["id INTEGER PRIMARY KEY", "name TEXT", "ownership TEXT"], utilities),
        "plants": (["id INTEGER PRIMARY KEY", "name TEXT", "plant_code TEXT", "utility_id INTEGER",
                    "operator_code TEXT", "state_code TEXT", "primary_fuel TEXT", "capacity_mw REAL",
                    "online_year INTEGER", "status TEXT"], plants),
        "generators": (["id INTEGER PRIMARY KEY", "plant_id INTEGER", "unit_code TEXT", "prime_mover TEXT",
                        "fuel_code TEXT", "nameplate_mw REAL", "status TEXT", "online_year INTEGER"], generators),
        "monthly_generation": (["id INTEGER PRIMARY KEY", "plant_id INTEGER", "period TEXT", "fuel_code TEXT",
                                "net_mwh INTEGER"], generation),
        "outages": (["id INTEGER PRIMARY KEY", "plant_id INTEGER", "start_date TEXT", "duration_days INTEGER",
                     "cause TEXT", "mw_lost INTEGER"], outages),
    }, [RowEntity("fuel_types", ("name", "code"), {("plants", "primary_fuel"): "code",
                                                   ("generators", "fuel_code"): "code",
                                                   ("monthly_generation", "fuel_code"): "code"}),
        RowEntity("grid_operators", ("name", "code"), {("plants", "operator_code"): "code"}),
        RowEntity("plants", ("name", "plant_code")), RowEntity("utilities", ("name",))])


def logistics(rng):
    carriers = [(scac, name, country, alliance) for scac, name, country, alliance, _ in CARRIERS]
    prefix = {scac: owner for scac, _, _, _, owner in CARRIERS}
    vessels = [(imo, name, carrier, flag, int(teu), int(year)) for imo, name, carrier, flag, teu, year in VESSELS]
    partners = [(i + 1, name, country, role) for i, (name, country, role) in enumerate(PARTNERS)]
    ports = [code for code, *_ in PORTS]
    voyages = []
    for i, vessel in enumerate(each_then_any(rng, vessels, 700)):
        origin, destination = rng.sample(ports, 2)
        voyages.append((i + 1, f"{rng.randint(1, 299):03}{rng.choice('EWNS')}", vessel[0], vessel[2], origin,
                        destination, day(rng, [2024, 2025]), rng.choice(vocab.VOYAGE_STATUSES)))
    shipments = []
    shippers = each_then_any(rng, partners, 2600)
    consignees = each_then_any(rng, partners, 2600)
    for i in range(2600):
        voyage = rng.choice(voyages)
        kind = rng.choice(CONTAINER_TYPES)[0]
        shipments.append((i + 1, f"{voyage[3]}{rng.randint(100000000, 999999999)}", voyage[0],
                          f"{prefix[voyage[3]]}{rng.randint(0, 9999999):07}", kind, shippers[i][0],
                          consignees[i][0], rng.choice(vocab.COMMODITIES), rng.randint(800, 28000),
                          rng.choice(vocab.INCOTERMS), rng.choice(vocab.SHIPMENT_STATUSES)))
    return Catalog("logistics", {
        "ports": (["locode TEXT PRIMARY KEY", "name TEXT", "country TEXT", "region TEXT"], PORTS),
        "carriers": (["scac TEXT PRIMARY KEY", "name TEXT", "country TEXT", "alliance TEXT"], carriers),
        "vessels": (["imo TEXT PRIMARY KEY", "name TEXT", "carrier_scac TEXT", "flag TEXT", "teu_capacity INTEGER",
                     "year_built INTEGER"], vessels),
        "container_types": (["iso_code TEXT PRIMARY KEY", "name TEXT", "category TEXT"], CONTAINER_TYPES),
        "partners": (["id INTEGER PRIMARY KEY", "name TEXT", "country_code TEXT", "role TEXT"], partners),
        "voyages": (["id INTEGER PRIMARY KEY", "voyage_number TEXT", "vessel_imo TEXT", "carrier_scac TEXT",
                     "origin TEXT", "destination TEXT", "departure_date TEXT", "status TEXT"], voyages),
        "shipments": (["id INTEGER PRIMARY KEY", "booking_number TEXT", "voyage_id INTEGER", "container_number TEXT",
                       "container_type TEXT", "shipper_id INTEGER", "consignee_id INTEGER", "commodity TEXT",
                       "weight_kg INTEGER", "incoterm TEXT", "status TEXT"], shipments),
    }, [RowEntity("ports", ("locode", "name"), {("voyages", "origin"): "locode",
                                                ("voyages", "destination"): "locode"}),
        RowEntity("carriers", ("scac", "name"), {("vessels", "carrier_scac"): "scac",
                                                 ("voyages", "carrier_scac"): "scac"}),
        RowEntity("vessels", ("imo", "name"), {("voyages", "vessel_imo"): "imo"}),
        RowEntity("container_types", ("iso_code", "name"), {("shipments", "container_type"): "iso_code"}),
        RowEntity("partners", ("name",))])


def isbn(rng):
    digits = "978" + "".join(str(rng.randint(0, 9)) for _ in range(9))
    check = (10 - sum(int(d) * (1 if i % 2 == 0 else 3) for i, d in enumerate(digits)) % 10) % 10
    return digits + str(check)


def library(rng):
    fixed = random.Random("library")
    branches = [(i + 1, code, name, person(fixed), fixed.randint(1902, 2012)) for i, (code, name) in
                enumerate(BRANCHES)]
    authors = [(i + 1, name, country, int(year)) for i, (name, country, year) in enumerate(AUTHORS)]
    author_id = {a[1]: a[0] for a in authors}
    books = [(i + 1, title, author_id[author], genre, isbn(fixed), publisher, int(year), fixed.randint(120, 900))
             for i, (title, author, genre, year, publisher) in enumerate(BOOKS)]
    surname = {a[0]: a[1].split()[-1][:3].upper() for a in authors}
    copies, barcodes = [], set()
    for book in each_then_any(rng, books, 1400):
        branch = rng.choice(branches)
        code = f"3123400{rng.randint(0, 9999999):07}"
        while code in barcodes:
            code = f"3123400{rng.randint(0, 9999999):07}"
        barcodes.add(code)
        copies.append((code, book[0], branch[0], rng.choice(vocab.COPY_FORMATS), rng.choice(vocab.COPY_STATUSES),
                       f"{book[3]} {surname[book[2]]}"))
    patrons = []
    for i in range(900):
        patrons.append((i + 1, f"21000{rng.randint(0, 99999):05}", rng.choice(FIRST_NAMES),
                        rng.choice(LAST_NAMES), rng.choice(branches)[0], rng.choice(vocab.PATRON_TYPES),
                        rng.choice(vocab.PATRON_STATUSES)))
    loans = []
    for i in range(3000):
        copy = rng.choice(copies)
        returned = rng.random() < 0.8
        loans.append((i + 1, copy[0], rng.choice(patrons)[0], day(rng, [2024, 2025]), int(returned),
                      rng.randint(0, 3), round(rng.choice([0, 0, 0, 0.25, 1.5, 3.0, 12.0]), 2)))
    return Catalog("library", {
        "branches": (["id INTEGER PRIMARY KEY", "code TEXT", "name TEXT", "manager TEXT", "opened_year INTEGER"],
                     branches),
        "genres": (["code TEXT PRIMARY KEY", "name TEXT"], GENRES),
        "authors": (["id INTEGER PRIMARY KEY", "name TEXT", "country TEXT", "birth_year INTEGER"], authors),
        "books": (["id INTEGER PRIMARY KEY", "title TEXT", "author_id INTEGER", "genre_code TEXT", "isbn TEXT",
                   "publisher TEXT", "year_published INTEGER", "pages INTEGER"], books),
        "copies": (["barcode TEXT PRIMARY KEY", "book_id INTEGER", "branch_id INTEGER", "format TEXT", "status TEXT",
                    "call_number TEXT"], copies),
        "patrons": (["id INTEGER PRIMARY KEY", "card_number TEXT", "first_name TEXT", "last_name TEXT",
                     "home_branch_id INTEGER", "patron_type TEXT", "status TEXT"], patrons),
        "loans": (["id INTEGER PRIMARY KEY", "copy_barcode TEXT", "patron_id INTEGER", "checkout_date TEXT",
                   "returned INTEGER", "renewals INTEGER", "fine REAL"], loans),
    }, [RowEntity("branches", ("name", "code")),
        RowEntity("genres", ("name", "code"), {("books", "genre_code"): "code"}),
        RowEntity("authors", ("name",)), RowEntity("books", ("title", "isbn"))])


MAKERS = (public_services, energy, logistics, library)
