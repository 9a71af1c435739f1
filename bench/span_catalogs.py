"""The sixteen SQLite catalogs of span_questions.py, generated from span_vocabulary.py,
span_vocabulary_heldout.py and a seed, the fresh four of span_catalogs_fresh.py and the new-kinds
four of span_catalogs_newkinds.py.

The tuned four, the ones resolve_anywhere was tuned on: geography (countries with ISO codes, world
cities), retail (US states, currencies, customers that share state and currency codes, products,
orders), hr (departments with short codes, offices, job titles, employees) and travel (airports and
airlines with IATA codes, flights).

The held-out four, added to check it on kinds of catalog it was not tuned on: education (districts
with short codes, schools, subjects and courses whose codes are English words, teachers, students,
enrollments with letter grades), real estate (neighborhoods, agencies and their agents, buildings,
listing types with word codes, listings, offers), automotive (makes with codes, models such as
"Model 3" or "F-150", dealers sharing state codes, lenders named after makes, vehicles with VINs,
sales) and restaurants (cuisines with codes, restaurants whose status is 'OPEN', menus, inspections
with letter grades, reservations). Their named entities (schools, principals, dealers, restaurants,
menus...) are the same for every seed, so hand-written questions can name them; the rows about them
(students, listings, vehicles, reservations...) are drawn from the seed. Every table has integer
keys, and the integer `*_id` columns refer to them.

Each catalog also says which of its values name the same entity: the identifying fields of one row
(a country's name and its alpha-2 and alpha-3 codes, an airport's code and name) and the columns of
other tables that hold one of them (cities.country_code, flights.origin). A hit on any of them is as
right as a hit on the value a question names."""
import random
import re
import sqlite3
from dataclasses import dataclass, field
from pathlib import Path

import span_vocabulary as vocab
import span_vocabulary_heldout as held

US_CITIES = {"New York": "NY", "Los Angeles": "CA", "Chicago": "IL", "Houston": "TX", "Phoenix": "AZ",
             "Philadelphia": "PA", "San Antonio": "TX", "San Diego": "CA", "Dallas": "TX", "San Jose": "CA",
             "Austin": "TX", "Jacksonville": "FL", "San Francisco": "CA", "Columbus": "OH", "Seattle": "WA",
             "Denver": "CO", "Boston": "MA", "Detroit": "MI", "Nashville": "TN", "Portland": "OR",
             "Las Vegas": "NV", "Memphis": "TN", "Baltimore": "MD", "Milwaukee": "WI", "Atlanta": "GA",
             "Miami": "FL", "Minneapolis": "MN", "New Orleans": "LA", "Cleveland": "OH", "Pittsburgh": "PA",
             "Salt Lake City": "UT", "Kansas City": "MO", "St. Louis": "MO", "Tampa": "FL", "Orlando": "FL",
             "Charlotte": "NC", "Honolulu": "HI", "Anchorage": "AK", "Indianapolis": "IN", "Boise": "ID",
             "Albuquerque": "NM", "Omaha": "NE", "Des Moines": "IA", "Louisville": "KY", "Richmond": "VA",
             "Hartford": "CT", "Providence": "RI", "Burlington": "VT", "Fort Wayne": "IN", "Bloomington": "IN",
             "Colorado Springs": "CO", "Boulder": "CO", "Tucson": "AZ", "Sacramento": "CA", "Spokane": "WA"}
# Most customers pay in dollars, so one code is shared by most rows.
CUSTOMER_CURRENCIES = ["USD"] * 14 + ["CAD", "CAD", "MXN", "EUR", "EUR", "GBP", "JPY", "AUD", "CHF", "INR"]


def parse(pattern, text):
    return [tuple(part.strip() for part in match) for match in re.findall(pattern, " ".join(text.split()))]


COUNTRIES = [(a2, a3, name, capital, continent) for a2, a3, name, capital, continent in
             parse(r"([A-Z]{2}) ([A-Z]{3}) (.+?);(.+?);(Asia|Europe|Africa|Oceania|North America|South America)"
                   r"(?= |$)", vocab.COUNTRIES)]
CITIES = parse(r"(.+?);([A-Z]{2})(?= |$)", vocab.CITIES)
STATES = parse(r"([A-Z]{2});(.+?);(Northeast|Midwest|South|West)(?= |$)", vocab.STATES)
CURRENCIES = parse(r"([A-Z]{3});(.+?)(?= [A-Z]{3};|$)", vocab.CURRENCIES)
AIRPORTS = [tuple(line.split(";")) for line in vocab.AIRPORTS.strip().splitlines()]
AIRLINES = [tuple(line.split(";")) for line in vocab.AIRLINES.strip().splitlines()]
DEPARTMENTS = parse(r"([A-Z]{2,3});(.+?);(\d)", vocab.DEPARTMENTS)
JOB_TITLES = parse(r"(.+?);([A-Z]{2,3})(?= |$)", vocab.JOB_TITLES)
OFFICES = parse(r"(.+?);(.+?);(Americas|EMEA|APAC)(?= |$)", vocab.OFFICES)
PRODUCTS = parse(r"(.+?);(Furniture|Office Supplies|Technology|Appliances|Safety|Shipping)(?= |$)",
                 vocab.PRODUCTS)


@dataclass(frozen=True)
class RowEntity:
    """Each row of `table` is one entity: its `fields` name it, and so do the `refs` columns of other
    tables that hold the row's value of a field: {(table, column): field}."""
    table: str
    fields: tuple
    refs: dict = field(default_factory=dict)


@dataclass
class Catalog:
    name: str
    # table -> (column declarations, rows)
    tables: dict
    entities: list

    def write(self, path):
        path.unlink(missing_ok=True)
        db = sqlite3.connect(path)
        for table, (columns, rows) in self.tables.items():
            db.execute(f"CREATE TABLE {table} ({', '.join(columns)})")
            db.executemany(f"INSERT INTO {table} VALUES ({', '.join('?' * len(columns))})", rows)
        db.commit()
        db.close()

    def column(self, table, name):
        columns, rows = self.tables[table]
        at = [c.split()[0] for c in columns].index(name)
        return [row[at] for row in rows]

    def mentions(self, table, name, exclude=()):
        """(mention, gold) of every distinct value of a column: the value as written, and its
        (table, field, value)."""
        return [(v, (table, name, v)) for v in sorted(set(self.column(table, name)) - {None}) if v not in exclude]

    def people(self, table):
        """A person's name as people type it, first and last, with the two values it names."""
        pairs = zip(self.column(table, "first_name"), self.column(table, "last_name"))
        return sorted({(f"{first} {last}", ((table, "first_name", first), (table, "last_name", last)))
                       for first, last in pairs})

    def text_values(self):
        """(table, field, value) of every distinct value of every TEXT column."""
        out = set()
        for table, (columns, rows) in self.tables.items():
            for at, column in enumerate(columns):
                name, kind = column.split()[:2]
                if kind == "TEXT":
                    out.update((table, name, row[at]) for row in rows if row[at])
        return sorted(out)

    def entity_keys(self):
        """(table, field, folded value) -> the keys of the entities that value names."""
        keys = {}
        for rule in self.entities:
            columns = [c.split()[0] for c in self.tables[rule.table][0]]
            for row in self.tables[rule.table][1]:
                key = (rule.table, row[columns.index(rule.fields[0])])
                for name in rule.fields:
                    keys.setdefault((rule.table, name, fold(row[columns.index(name)])), set()).add(key)
                for (table, name), own in rule.refs.items():
                    keys.setdefault((table, name, fold(row[columns.index(own)])), set()).add(key)
        return keys


def fold(value):
    return " ".join(str(value).casefold().split())


def geography(rng):
    countries = [(i + 1, name, a2, a3, capital, continent, rng.randint(50, 150000) * 1000)
                 for i, (a2, a3, name, capital, continent) in enumerate(COUNTRIES)]
    places = [(capital, a2, 1) for a2, _, _, capital, _ in COUNTRIES] + [(name, a2, 0) for name, a2 in CITIES]
    cities = [(i + 1, name, a2, rng.randint(100, 20000) * 1000, capital)
              for i, (name, a2, capital) in enumerate(places)]
    return Catalog("geography", {
        "countries": (["id INTEGER PRIMARY KEY", "name TEXT", "alpha2 TEXT", "alpha3 TEXT", "capital TEXT",
                       "continent TEXT", "population INTEGER"], countries),
        "cities": (["id INTEGER PRIMARY KEY", "name TEXT", "country_code TEXT", "population INTEGER",
                    "is_capital INTEGER"], cities),
    }, [RowEntity("countries", ("name", "alpha2", "alpha3"), {("cities", "country_code"): "alpha2"}),
        RowEntity("cities", ("name",), {("countries", "capital"): "name"})])


def company_names(count, rng):
    names = set()
    while len(names) < count:
        suffix = rng.choice(vocab.COMPANY_SUFFIXES)
        name = f"{rng.choice(vocab.COMPANY_HEADS)} {rng.choice(vocab.COMPANY_TRADES)}"
        names.add(f"{name} {suffix}".strip())
    return sorted(names)


def retail(rng):
    customers = []
    for i, company in enumerate(company_names(240, rng)):
        city = rng.choice(sorted(US_CITIES))
        customers.append((i + 1, company, rng.choice(vocab.SEGMENTS), rng.choice(vocab.TIERS), city,
                          US_CITIES[city], rng.choice(CUSTOMER_CURRENCIES)))
    prefixes = {"Furniture": "FUR", "Office Supplies": "OFF", "Technology": "TEC", "Appliances": "APL",
                "Safety": "SAF", "Shipping": "SHP"}
    products = [(i + 1, name, category, f"{prefixes[category]}-{1001 + i}", rng.randint(300, 150000) / 100)
                for i, (name, category) in enumerate(PRODUCTS)]
    orders = []
    for i in range(2000):
        customer = rng.choice(customers)
        product = rng.choice(products)
        quantity = rng.randint(1, 20)
        orders.append((i + 1, customer[0], product[0], f"2024-{rng.randint(1, 12):02}-{rng.randint(1, 28):02}",
                       rng.choice(vocab.ORDER_STATUSES), rng.choice(vocab.SHIP_MODES),
                       rng.choice(vocab.PAYMENT_METHODS), quantity, round(quantity * product[4], 2), customer[6]))
    return Catalog("retail", {
        "states": (["code TEXT PRIMARY KEY", "name TEXT", "region TEXT"], STATES),
        "currencies": (["code TEXT PRIMARY KEY", "name TEXT"], CURRENCIES),
        "customers": (["id INTEGER PRIMARY KEY", "company_name TEXT", "segment TEXT", "tier TEXT", "city TEXT",
                       "state_code TEXT", "currency_code TEXT"], customers),
        "products": (["id INTEGER PRIMARY KEY", "name TEXT", "category TEXT", "sku TEXT", "unit_price REAL"],
                     products),
        "orders": (["id INTEGER PRIMARY KEY", "customer_id INTEGER", "product_id INTEGER", "order_date TEXT",
                    "status TEXT", "ship_mode TEXT", "payment_method TEXT", "quantity INTEGER", "amount REAL",
                    "currency_code TEXT"], orders),
    }, [RowEntity("states", ("name", "code"), {("customers", "state_code"): "code"}),
        RowEntity("currencies", ("name", "code"), {("customers", "currency_code"): "code",
                                                   ("orders", "currency_code"): "code"}),
        RowEntity("products", ("name", "sku"))])


def hr(rng):
    offices = [(i + 1, city, country, region) for i, (city, country, region) in enumerate(OFFICES)]
    employees, emails = [], set()
    for i in range(320):
        first, last = rng.choice(vocab.FIRST_NAMES), rng.choice(vocab.LAST_NAMES)
        email = f"{first}.{last}".lower().replace("'", "")
        while email + "@example.com" in emails:
            email += str(rng.randint(0, 9))
        emails.add(email + "@example.com")
        title, department = rng.choice(JOB_TITLES)
        employees.append((i + 1, first, last, email + "@example.com", department, title,
                          rng.choice(offices)[1], rng.choice(vocab.EMPLOYMENT_TYPES),
                          f"{rng.randint(2008, 2024)}-{rng.randint(1, 12):02}-{rng.randint(1, 28):02}",
                          rng.randint(35, 220) * 1000))
    return Catalog("hr", {
        "departments": (["code TEXT PRIMARY KEY", "name TEXT", "floor INTEGER"], DEPARTMENTS),
        "offices": (["id INTEGER PRIMARY KEY", "city TEXT", "country TEXT", "region TEXT"], offices),
        "job_titles": (["title TEXT PRIMARY KEY", "department_code TEXT"], JOB_TITLES),
        "employees": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "email TEXT",
                       "department_code TEXT", "job_title TEXT", "office_city TEXT", "employment_type TEXT",
                       "hire_date TEXT", "salary INTEGER"], employees),
    }, [RowEntity("departments", ("name", "code"), {("employees", "department_code"): "code",
                                                    ("job_titles", "department_code"): "code"}),
        RowEntity("offices", ("city",), {("employees", "office_city"): "city"}),
        RowEntity("job_titles", ("title",), {("employees", "job_title"): "title"})])


def travel(rng):
    flights = []
    for i in range(1500):
        code, _, _, _ = rng.choice(AIRLINES)
        origin, destination = rng.sample([a[0] for a in AIRPORTS], 2)
        flights.append((i + 1, f"{code}{rng.randint(10, 9999)}", code, origin, destination,
                        f"2024-{rng.randint(1, 12):02}-{rng.randint(1, 28):02}", rng.choice(vocab.FLIGHT_STATUSES),
                        rng.choice(vocab.AIRCRAFT)))
    return Catalog("travel", {
        "airports": (["iata TEXT PRIMARY KEY", "name TEXT", "city TEXT", "country TEXT"], AIRPORTS),
        "airlines": (["iata TEXT PRIMARY KEY", "name TEXT", "country TEXT", "alliance TEXT"], AIRLINES),
        "flights": (["id INTEGER PRIMARY KEY", "flight_number TEXT", "airline_code TEXT", "origin TEXT",
                     "destination TEXT", "departure_date TEXT", "status TEXT", "aircraft TEXT"], flights),
    }, [RowEntity("airports", ("iata", "name"), {("flights", "origin"): "iata", ("flights", "destination"): "iata"}),
        RowEntity("airlines", ("iata", "name"), {("flights", "airline_code"): "iata"})])


def person(rng):
    return f"{rng.choice(vocab.FIRST_NAMES)} {rng.choice(vocab.LAST_NAMES)}"


def day(rng, years):
    return f"{rng.choice(years)}-{rng.randint(1, 12):02}-{rng.randint(1, 28):02}"


DISTRICTS = [tuple(line.split(";")) for line in held.DISTRICTS.strip().splitlines()]
SCHOOLS = [tuple(line.split(";")) for line in held.SCHOOLS.strip().splitlines()]
SUBJECTS = parse(r"([A-Z]+);(.+?)(?= [A-Z]+;|$)", held.SUBJECTS)
COURSES = [tuple(line.split(";")) for line in held.COURSES.strip().splitlines()]
NEIGHBORHOODS = parse(r"(.+?);(\w+);(\d{5})", held.NEIGHBORHOODS)
LISTING_TYPES = parse(r"([A-Z]+);(.+?)(?= [A-Z]+;|$)", held.LISTING_TYPES)
BUILDINGS = [tuple(line.split(";")) for line in held.BUILDINGS.strip().splitlines()]
MAKES = [tuple(line.split(";")) for line in held.MAKES.strip().splitlines()]
MODELS = [(make, *model) for make, text in parse(r"([A-Z]+): (.+?)(?= [A-Z]+:|$)", held.MODELS)
          for model in parse(r"(.+?);(\w+);(Gasoline|Diesel|Hybrid|Plug-in Hybrid|Electric)(?= |$)", text)]
DEALERS = parse(r"(.+?);([A-Z]*);(.+?);([A-Z]{2})(?= |$)", held.DEALERS)
CUISINES = parse(r"([A-Z]+);(.+?)(?= [A-Z]+;|$)", held.CUISINES)
RESTAURANTS = parse(r"(.+?);([A-Z]+)(?= |$)", held.RESTAURANTS)


def education(rng):
    # The schools, their principals and codes are the same for every seed; enrollment and the
    # students, teachers and grades are drawn from it.
    fixed = random.Random("education")
    districts = [(i + 1, name, code, city, state) for i, (name, code, city, state) in enumerate(DISTRICTS)]
    by_code = {d[2]: d for d in districts}
    named = [(name, code, level, kind, rest[0] if rest else by_code[code][3]) for name, code, level, kind, *rest
             in SCHOOLS]
    for district in districts:
        for level, count in (("Elementary", fixed.randint(2, 4)), ("Middle", fixed.randint(1, 2))):
            for head in fixed.sample(held.SCHOOL_HEADS, count):
                named.append((f"{head} {held.SCHOOL_LEVEL_NAMES[level]}", district[2], level, "Public", district[3]))
    schools = []
    for i, (name, code, level, kind, city) in enumerate(named):
        district = by_code[code]
        size = {"Elementary": (250, 700), "Middle": (400, 1100), "K-8": (300, 900)}.get(level, (600, 4000))
        nces_id = f"{fixed.randint(10, 56):02}{fixed.randint(0, 99999):05}{i:05}"
        schools.append((i + 1, name, nces_id, district[0], city, district[4], level, kind, person(fixed),
                        rng.randint(*size), fixed.choice(held.SCHOOL_RATINGS)))
    grades = {"Elementary": range(0, 6), "Middle": range(6, 9), "K-8": range(0, 9), "K-12": range(0, 13),
              "High": range(9, 13)}
    teachers = []
    for i in range(480):
        school = rng.choice(schools)
        first, last = rng.choice(vocab.FIRST_NAMES), rng.choice(vocab.LAST_NAMES)
        teachers.append((i + 1, first, last, school[0], school[1], rng.choice(SUBJECTS)[0],
                         f"{first[0]}{last}{i}@schools.example.org".lower().replace("'", ""), rng.randint(1990, 2024)))
    students, enrollments = [], []
    for i in range(2600):
        school = rng.choice(schools)
        grade = rng.choice(grades[school[6]])
        students.append((i + 1, f"S{rng.randint(100000, 999999)}", rng.choice(vocab.FIRST_NAMES),
                         rng.choice(vocab.LAST_NAMES), school[0], grade, 2025 + 12 - grade,
                         rng.choice(held.STUDENT_STATUSES), round(rng.uniform(1.2, 4.0), 2)))
        if grade >= 9:
            for course in rng.sample(COURSES, rng.randint(1, 4)):
                enrollments.append((len(enrollments) + 1, i + 1, course[0], rng.choice(teachers)[0],
                                    rng.choice(held.TERMS), rng.choice(held.LETTER_GRADES)))
    return Catalog("education", {
        "districts": (["id INTEGER PRIMARY KEY", "name TEXT", "code TEXT", "city TEXT", "state_code TEXT"], districts),
        "schools": (["id INTEGER PRIMARY KEY", "name TEXT", "nces_id TEXT", "district_id INTEGER", "city TEXT",
                     "state_code TEXT", "level TEXT", "type TEXT", "principal TEXT", "enrollment INTEGER",
                     "rating TEXT"], schools),
        "subjects": (["code TEXT PRIMARY KEY", "name TEXT"], SUBJECTS),
        "courses": (["code TEXT PRIMARY KEY", "title TEXT", "subject_code TEXT", "credits REAL"],
                    [(code, title, subject, float(credits)) for code, title, subject, credits in COURSES]),
        "teachers": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "school_id INTEGER",
                      "school_name TEXT", "subject_code TEXT", "email TEXT", "hire_year INTEGER"], teachers),
        "students": (["id INTEGER PRIMARY KEY", "student_number TEXT", "first_name TEXT", "last_name TEXT",
                      "school_id INTEGER", "grade_level INTEGER", "graduation_year INTEGER", "status TEXT",
                      "gpa REAL"], students),
        "enrollments": (["id INTEGER PRIMARY KEY", "student_id INTEGER", "course_code TEXT", "teacher_id INTEGER",
                         "term TEXT", "grade TEXT"], enrollments),
    }, [RowEntity("districts", ("name", "code")),
        RowEntity("schools", ("name",), {("teachers", "school_name"): "name"}),
        RowEntity("subjects", ("name", "code"), {("courses", "subject_code"): "code",
                                                 ("teachers", "subject_code"): "code"}),
        RowEntity("courses", ("title", "code"), {("enrollments", "course_code"): "code"})])


def real_estate(rng):
    # Neighborhoods, agencies, buildings and listing types are the same for every seed; agents,
    # listings and offers are drawn from it.
    fixed = random.Random("real_estate")
    neighborhoods = [(i + 1, name, city, zip_code) for i, (name, city, zip_code) in enumerate(NEIGHBORHOODS)]
    hood = {(n[1], n[2]): n for n in neighborhoods}
    agencies = [(i + 1, name, person(fixed), fixed.choice(sorted(held.CITY_STATES)),
                 f"({fixed.randint(200, 999)}) 555-{fixed.randint(1000, 9999)}")
                for i, name in enumerate(held.AGENCIES)]
    buildings = []
    for i, (name, neighborhood, city, floors) in enumerate(BUILDINGS):
        buildings.append((i + 1, name, hood[(neighborhood, city)][0], city, fixed.randint(1, 999),
                          fixed.choice(held.STREETS[city]), int(floors), fixed.randint(1925, 2023)))
    agents, licenses = [], set()
    for i in range(360):
        agency = rng.choice(agencies)
        first, last = rng.choice(vocab.FIRST_NAMES), rng.choice(vocab.LAST_NAMES)
        number = f"RE-{rng.randint(100000, 999999)}"
        while number in licenses:
            number = f"RE-{rng.randint(100000, 999999)}"
        licenses.add(number)
        agents.append((i + 1, first, last, agency[0], agency[1], number,
                       f"{first}.{last}{i}@realty.example.com".lower().replace("'", ""), rng.randint(0, 35)))
    types = [code for code, _ in LISTING_TYPES]
    listings, used = [], set()
    for i in range(2200):
        building = rng.choice(buildings) if rng.random() < 0.3 else None
        if building:
            neighborhood = neighborhoods[building[2] - 1]
            number, street = building[4], building[5]
            unit = f"Unit {rng.randint(2, building[6])}{rng.choice('ABCDEF')}"
            kind = rng.choice(["CONDO", "CONDO", "COOP", "LOFT"])
            built = building[7]
        else:
            neighborhood = rng.choice(neighborhoods)
            number, street, unit = rng.randint(1, 2999), rng.choice(held.STREETS[neighborhood[2]]), None
            kind, built = rng.choice(types), rng.randint(1890, 2024)
            while (number, street) in used:
                number = rng.randint(1, 2999)
            used.add((number, street))
        bedrooms = 0 if kind in ("LAND", "COMM") else rng.randint(0 if kind in ("CONDO", "LOFT") else 1, 6)
        sqft = rng.randint(400, 900) + bedrooms * rng.randint(250, 600)
        listings.append((i + 1, f"MLS-{rng.randint(2022, 2025)}-{rng.randint(0, 99999):05}", f"{number} {street}",
                         street, unit, neighborhood[0], neighborhood[2], held.CITY_STATES[neighborhood[2]],
                         neighborhood[3], kind, rng.choice(held.LISTING_STATUSES),
                         rng.randint(150, 4500) * 1000, bedrooms, rng.choice([1, 1.5, 2, 2.5, 3, 3.5]), sqft, built,
                         rng.choice(agents)[0], building[0] if building else None, day(rng, [2023, 2024, 2025])))
    offers = [(i + 1, listing[0], person(rng), int(listing[11] * rng.uniform(0.9, 1.08)) // 1000 * 1000,
               rng.choice(held.OFFER_STATUSES), day(rng, [2024, 2025]))
              for i, listing in enumerate(rng.choices(listings, k=1400))]
    return Catalog("real_estate", {
        "neighborhoods": (["id INTEGER PRIMARY KEY", "name TEXT", "city TEXT", "zip TEXT"], neighborhoods),
        "agencies": (["id INTEGER PRIMARY KEY", "name TEXT", "broker TEXT", "city TEXT", "phone TEXT"], agencies),
        "agents": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "agency_id INTEGER",
                    "agency_name TEXT", "license_number TEXT", "email TEXT", "years_experience INTEGER"], agents),
        "listing_types": (["code TEXT PRIMARY KEY", "name TEXT"], LISTING_TYPES),
        "buildings": (["id INTEGER PRIMARY KEY", "name TEXT", "neighborhood_id INTEGER", "city TEXT",
                       "street_number INTEGER", "street TEXT", "floors INTEGER", "year_built INTEGER"], buildings),
        "listings": (["id INTEGER PRIMARY KEY", "mls_number TEXT", "address TEXT", "street TEXT", "unit TEXT",
                      "neighborhood_id INTEGER", "city TEXT", "state_code TEXT", "zip TEXT", "type_code TEXT",
                      "status TEXT", "price INTEGER", "bedrooms INTEGER", "bathrooms REAL", "sqft INTEGER",
                      "year_built INTEGER", "agent_id INTEGER", "building_id INTEGER", "listed_date TEXT"], listings),
        "offers": (["id INTEGER PRIMARY KEY", "listing_id INTEGER", "buyer_name TEXT", "amount INTEGER",
                    "status TEXT", "offer_date TEXT"], offers),
    }, [RowEntity("listing_types", ("name", "code"), {("listings", "type_code"): "code"}),
        RowEntity("agencies", ("name",), {("agents", "agency_name"): "name"}),
        RowEntity("neighborhoods", ("name",)), RowEntity("buildings", ("name",))])


def automotive(rng):
    # Makes, models, dealers and lenders are the same for every seed; vehicles and sales are drawn
    # from it.
    fixed = random.Random("automotive")
    makes = [(code, name, country, parent) for name, code, country, parent in MAKES]
    models = [(i + 1, make, name, body, fuel) for i, (make, name, body, fuel) in enumerate(MODELS)]
    dealers = [(i + 1, f"D{1001 + i}", name, make or None, city, state, person(fixed),
                f"({fixed.randint(200, 999)}) 555-{fixed.randint(1000, 9999)}")
               for i, (name, make, city, state) in enumerate(DEALERS)]
    lenders = [(i + 1, name) for i, name in enumerate(held.LENDERS)]
    by_make = {}
    for model in models:
        by_make.setdefault(model[1], []).append(model)
    vehicles, vins = [], set()
    alphabet = "ABCDEFGHJKLMNPRSTUVWXYZ0123456789"
    for _ in range(2600):
        dealer = rng.choice(dealers)
        make = dealer[3] if dealer[3] and rng.random() < 0.85 else rng.choice(makes)[0]
        model = rng.choice(by_make[make])
        vin = held.VIN_PREFIXES[make] + "".join(rng.choice(alphabet) for _ in range(14))
        while vin in vins:
            vin = held.VIN_PREFIXES[make] + "".join(rng.choice(alphabet) for _ in range(14))
        vins.add(vin)
        year = rng.randint(2015, 2025)
        condition = "New" if year >= 2024 and rng.random() < 0.8 else rng.choice(held.VEHICLE_CONDITIONS)
        mileage = rng.randint(0, 30) if condition == "New" else rng.randint(3000, 140000)
        vehicles.append((vin, make, model[0], year, rng.choice(held.TRIMS), rng.choice(held.COLORS), mileage,
                         rng.randint(90, 900) * 100, dealer[0], condition, rng.choice(held.VEHICLE_STATUSES)))
    sold = [v for v in vehicles if v[10] == "Sold"]
    salespeople = {dealer[0]: [person(rng) for _ in range(rng.randint(2, 6))] for dealer in dealers}
    sales = []
    for i, vehicle in enumerate(sold):
        payment = rng.choice(held.PAYMENT_TYPES)
        lender = None if payment == "Cash" else rng.choice(lenders)[0]
        sales.append((i + 1, vehicle[0], vehicle[8], person(rng), rng.choice(salespeople[vehicle[8]]), lender,
                      payment, day(rng, [2023, 2024, 2025]), int(vehicle[7] * rng.uniform(0.9, 1.02)) // 100 * 100))
    return Catalog("automotive", {
        "makes": (["code TEXT PRIMARY KEY", "name TEXT", "country TEXT", "parent_company TEXT"], makes),
        "models": (["id INTEGER PRIMARY KEY", "make_code TEXT", "name TEXT", "body_style TEXT", "fuel_type TEXT"],
                   models),
        "dealers": (["id INTEGER PRIMARY KEY", "dealer_code TEXT", "name TEXT", "franchise_make TEXT", "city TEXT",
                     "state_code TEXT", "owner_name TEXT", "phone TEXT"], dealers),
        "lenders": (["id INTEGER PRIMARY KEY", "name TEXT"], lenders),
        "vehicles": (["vin TEXT PRIMARY KEY", "make_code TEXT", "model_id INTEGER", "model_year INTEGER", "trim TEXT",
                      "color TEXT", "mileage INTEGER", "price INTEGER", "dealer_id INTEGER", "condition TEXT",
                      "status TEXT"], vehicles),
        "sales": (["id INTEGER PRIMARY KEY", "vin TEXT", "dealer_id INTEGER", "customer_name TEXT", "salesperson TEXT",
                   "lender_id INTEGER", "payment_type TEXT", "sale_date TEXT", "price INTEGER"], sales),
    }, [RowEntity("makes", ("name", "code"), {("models", "make_code"): "code", ("dealers", "franchise_make"): "code",
                                              ("vehicles", "make_code"): "code"}),
        RowEntity("models", ("name",)), RowEntity("dealers", ("name", "dealer_code")),
        RowEntity("lenders", ("name",)), RowEntity("vehicles", ("vin",), {("sales", "vin"): "vin"})])


def restaurants(rng):
    # The restaurants, their owners and menus are the same for every seed; prices, inspections and
    # reservations are drawn from it.
    fixed = random.Random("restaurants")
    named = list(RESTAURANTS)
    taken = {name for name, _ in named}
    while len(named) < 380:
        cuisine = fixed.choice(sorted(held.RESTAURANT_PATTERNS))
        name = fixed.choice(held.RESTAURANT_PATTERNS[cuisine]).format(x=fixed.choice(held.RESTAURANT_WORDS))
        if name not in taken:
            taken.add(name)
            named.append((name, cuisine))
    places, menu = [], []
    for i, (name, cuisine) in enumerate(named):
        city = fixed.choice(sorted(held.RESTAURANT_CITIES))
        places.append((i + 1, name, cuisine, fixed.choice(held.RESTAURANT_CITIES[city]), city,
                       fixed.choice(held.RESTAURANT_STREETS[city]), fixed.choice(held.PRICE_RANGES), person(fixed),
                       fixed.choice(held.HEALTH_GRADES), fixed.choice(held.RESTAURANT_STATUSES),
                       rng.randint(12, 240), round(rng.uniform(2.5, 5.0), 1), rng.randint(1950, 2024)))
        items = held.MENUS[cuisine]
        for item in fixed.sample(items, max(3, len(items) * 3 // 4)):
            meat = any(word in item for word in ("Chicken", "Beef", "Pork", "Lamb"))
            menu.append((len(menu) + 1, i + 1, item, held.MENU_CATEGORIES.get(item, "Main"),
                         rng.randint(3, 60) + 0.99, int(not meat)))
    inspectors = [person(rng) for _ in range(24)]
    inspections = []
    for i in range(1600):
        score = rng.randint(55, 100)
        grade = "A" if score >= 90 else "B" if score >= 80 else "C"
        inspections.append((i + 1, rng.choice(places)[0], rng.choice(inspectors), day(rng, [2023, 2024, 2025]), score,
                            grade, rng.choice(held.INSPECTION_RESULTS), rng.choice(held.VIOLATION_CODES) or None))
    reservations = [(i + 1, rng.choice(places)[0], person(rng), rng.randint(1, 12), day(rng, [2024, 2025]),
                     f"{rng.randint(11, 22)}:{rng.choice(['00', '15', '30', '45'])}",
                     rng.choice(held.RESERVATION_STATUSES), rng.choice(held.RESERVATION_SOURCES)) for i in range(2800)]
    return Catalog("restaurants", {
        "cuisines": (["code TEXT PRIMARY KEY", "name TEXT"], CUISINES),
        "restaurants": (["id INTEGER PRIMARY KEY", "name TEXT", "cuisine_code TEXT", "neighborhood TEXT", "city TEXT",
                         "street TEXT", "price_range TEXT", "owner TEXT", "health_grade TEXT", "status TEXT",
                         "seats INTEGER", "rating REAL", "opened_year INTEGER"], places),
        "menu_items": (["id INTEGER PRIMARY KEY", "restaurant_id INTEGER", "name TEXT", "category TEXT", "price REAL",
                        "is_vegetarian INTEGER"], menu),
        "inspections": (["id INTEGER PRIMARY KEY", "restaurant_id INTEGER", "inspector TEXT", "inspection_date TEXT",
                         "score INTEGER", "grade TEXT", "result TEXT", "violation_code TEXT"], inspections),
        "reservations": (["id INTEGER PRIMARY KEY", "restaurant_id INTEGER", "guest_name TEXT", "party_size INTEGER",
                          "reservation_date TEXT", "reservation_time TEXT", "status TEXT", "source TEXT"],
                         reservations),
    }, [RowEntity("cuisines", ("name", "code"), {("restaurants", "cuisine_code"): "code"}),
        RowEntity("restaurants", ("name",))])


TUNED = ["geography", "retail", "hr", "travel"]
HELD_OUT = ["education", "real_estate", "automotive", "restaurants"]
MAKERS = (geography, retail, hr, travel, education, real_estate, automotive, restaurants)
# The fresh four come last, so that the other catalogs' questions are drawn as before.
FRESH = ["public_services", "energy", "logistics", "library"]
# The new-kinds four come after the fresh four, for the same reason.
NEW_KINDS = ["devops", "courts", "claims", "sports"]
NAMES = [make.__name__ for make in MAKERS] + FRESH + NEW_KINDS


def catalogs(seed):
    """The sixteen catalogs, in memory; the same seed gives the same rows."""
    import span_catalogs_fresh  # builds on the classes above
    import span_catalogs_newkinds

    return {make.__name__: make(random.Random(f"{seed}-{make.__name__}"))
            for make in MAKERS + span_catalogs_fresh.MAKERS + span_catalogs_newkinds.MAKERS}


def write_all(catalogs_by_name, directory):
    """Writes <directory>/<name>.db for every catalog and returns {name: path}."""
    directory = Path(directory)
    directory.mkdir(parents=True, exist_ok=True)
    paths = {}
    for name, catalog in catalogs_by_name.items():
        paths[name] = directory / f"{name}.db"
        catalog.write(paths[name])
    return paths
