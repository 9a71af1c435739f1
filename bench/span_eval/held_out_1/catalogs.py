"""The held-out-1 group's catalogs, generated from vocabulary.py and a seed: education (districts
with short codes, schools, subjects and courses whose codes are English words, teachers, students,
enrollments with letter grades), real estate (neighborhoods, agencies and their agents, buildings,
listing types with word codes, listings, offers), automotive (makes with codes, models such as
"Model 3" or "F-150", dealers sharing state codes, lenders named after makes, vehicles with VINs,
sales) and restaurants (cuisines with codes, restaurants whose status is 'OPEN', menus, inspections
with letter grades, reservations). Their named entities (schools, principals, dealers, restaurants,
menus...) are the same for every seed, so hand-written questions can name them; the rows about them
(students, listings, vehicles, reservations...) are drawn from the seed. Every table has integer
keys, and the integer `*_id` columns refer to them."""
import random

from makers import FIRST_NAMES, LAST_NAMES, Catalog, RowEntity, day, parse, person

from . import vocabulary as vocab

DISTRICTS = [tuple(line.split(";")) for line in vocab.DISTRICTS.strip().splitlines()]
SCHOOLS = [tuple(line.split(";")) for line in vocab.SCHOOLS.strip().splitlines()]
SUBJECTS = parse(r"([A-Z]+);(.+?)(?= [A-Z]+;|$)", vocab.SUBJECTS)
COURSES = [tuple(line.split(";")) for line in vocab.COURSES.strip().splitlines()]
NEIGHBORHOODS = parse(r"(.+?);(\w+);(\d{5})", vocab.NEIGHBORHOODS)
LISTING_TYPES = parse(r"([A-Z]+);(.+?)(?= [A-Z]+;|$)", vocab.LISTING_TYPES)
BUILDINGS = [tuple(line.split(";")) for line in vocab.BUILDINGS.strip().splitlines()]
MAKES = [tuple(line.split(";")) for line in vocab.MAKES.strip().splitlines()]
MODELS = [(make, *model) for make, text in parse(r"([A-Z]+): (.+?)(?= [A-Z]+:|$)", vocab.MODELS)
          for model in parse(r"(.+?);(\w+);(Gasoline|Diesel|Hybrid|Plug-in Hybrid|Electric)(?= |$)", text)]
DEALERS = parse(r"(.+?);([A-Z]*);(.+?);([A-Z]{2})(?= |$)", vocab.DEALERS)
CUISINES = parse(r"([A-Z]+);(.+?)(?= [A-Z]+;|$)", vocab.CUISINES)
RESTAURANTS = parse(r"(.+?);([A-Z]+)(?= |$)", vocab.RESTAURANTS)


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
            for head in fixed.sample(vocab.SCHOOL_HEADS, count):
                named.append((f"{head} {vocab.SCHOOL_LEVEL_NAMES[level]}", district[2], level, "Public", district[3]))
    schools = []
    for i, (name, code, level, kind, city) in enumerate(named):
        district = by_code[code]
        size = {"Elementary": (250, 700), "Middle": (400, 1100), "K-8": (300, 900)}.get(level, (600, 4000))
        nces_id = f"{fixed.randint(10, 56):02}{fixed.randint(0, 99999):05}{i:05}"
        schools.append((i + 1, name, nces_id, district[0], city, district[4], level, kind, person(fixed),
                        rng.randint(*size), fixed.choice(vocab.SCHOOL_RATINGS)))
    grades = {"Elementary": range(0, 6), "Middle": range(6, 9), "K-8": range(0, 9), "K-12": range(0, 13),
              "High": range(9, 13)}
    teachers = []
    for i in range(480):
        school = rng.choice(schools)
        first, last = rng.choice(FIRST_NAMES), rng.choice(LAST_NAMES)
        teachers.append((i + 1, first, last, school[0], school[1], rng.choice(SUBJECTS)[0],
                         f"{first[0]}{last}{i}@schools.example.org".lower().replace("'", ""), rng.randint(1990, 2024)))
    students, enrollments = [], []
    for i in range(2600):
        school = rng.choice(schools)
        grade = rng.choice(grades[school[6]])
        students.append((i + 1, f"S{rng.randint(100000, 999999)}", rng.choice(FIRST_NAMES),
                         rng.choice(LAST_NAMES), school[0], grade, 2025 + 12 - grade,
                         rng.choice(vocab.STUDENT_STATUSES), round(rng.uniform(1.2, 4.0), 2)))
        if grade >= 9:
            for course in rng.sample(COURSES, rng.randint(1, 4)):
                enrollments.append((len(enrollments) + 1, i + 1, course[0], rng.choice(teachers)[0],
                                    rng.choice(vocab.TERMS), rng.choice(vocab.LETTER_GRADES)))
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
    agencies = [(i + 1, name, person(fixed), fixed.choice(sorted(vocab.CITY_STATES)),
                 f"({fixed.randint(200, 999)}) 555-{fixed.randint(1000, 9999)}")
                for i, name in enumerate(vocab.AGENCIES)]
    buildings = []
    for i, (name, neighborhood, city, floors) in enumerate(BUILDINGS):
        buildings.append((i + 1, name, hood[(neighborhood, city)][0], city, fixed.randint(1, 999),
                          fixed.choice(vocab.STREETS[city]), int(floors), fixed.randint(1925, 2023)))
    agents, licenses = [], set()
    for i in range(360):
        agency = rng.choice(agencies)
        first, last = rng.choice(FIRST_NAMES), rng.choice(LAST_NAMES)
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
            number, street, unit = rng.randint(1, 2999), rng.choice(vocab.STREETS[neighborhood[2]]), None
            kind, built = rng.choice(types), rng.randint(1890, 2024)
            while (number, street) in used:
                number = rng.randint(1, 2999)
            used.add((number, street))
        bedrooms = 0 if kind in ("LAND", "COMM") else rng.randint(0 if kind in ("CONDO", "LOFT") else 1, 6)
        sqft = rng.randint(400, 900) + bedrooms * rng.randint(250, 600)
        listings.append((i + 1, f"MLS-{rng.randint(2022, 2025)}-{rng.randint(0, 99999):05}", f"{number} {street}",
                         street, unit, neighborhood[0], neighborhood[2], vocab.CITY_STATES[neighborhood[2]],
                         neighborhood[3], kind, rng.choice(vocab.LISTING_STATUSES),
                         rng.randint(150, 4500) * 1000, bedrooms, rng.choice([1, 1.5, 2, 2.5, 3, 3.5]), sqft, built,
                         rng.choice(agents)[0], building[0] if building else None, day(rng, [2023, 2024, 2025])))
    offers = [(i + 1, listing[0], person(rng), int(listing[11] * rng.uniform(0.9, 1.08)) // 1000 * 1000,
               rng.choice(vocab.OFFER_STATUSES), day(rng, [2024, 2025]))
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
    lenders = [(i + 1, name) for i, name in enumerate(vocab.LENDERS)]
    by_make = {}
    for model in models:
        by_make.setdefault(model[1], []).append(model)
    vehicles, vins = [], set()
    alphabet = "ABCDEFGHJKLMNPRSTUVWXYZ0123456789"
    for _ in range(2600):
        dealer = rng.choice(dealers)
        make = dealer[3] if dealer[3] and rng.random() < 0.85 else rng.choice(makes)[0]
        model = rng.choice(by_make[make])
        vin = vocab.VIN_PREFIXES[make] + "".join(rng.choice(alphabet) for _ in range(14))
        while vin in vins:
            vin = vocab.VIN_PREFIXES[make] + "".join(rng.choice(alphabet) for _ in range(14))
        vins.add(vin)
        year = rng.randint(2015, 2025)
        condition = "New" if year >= 2024 and rng.random() < 0.8 else rng.choice(vocab.VEHICLE_CONDITIONS)
        mileage = rng.randint(0, 30) if condition == "New" else rng.randint(3000, 140000)
        vehicles.append((vin, make, model[0], year, rng.choice(vocab.TRIMS), rng.choice(vocab.COLORS), mileage,
                         rng.randint(90, 900) * 100, dealer[0], condition, rng.choice(vocab.VEHICLE_STATUSES)))
    sold = [v for v in vehicles if v[10] == "Sold"]
    salespeople = {dealer[0]: [person(rng) for _ in range(rng.randint(2, 6))] for dealer in dealers}
    sales = []
    for i, vehicle in enumerate(sold):
        payment = rng.choice(vocab.PAYMENT_TYPES)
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
        cuisine = fixed.choice(sorted(vocab.RESTAURANT_PATTERNS))
        name = fixed.choice(vocab.RESTAURANT_PATTERNS[cuisine]).format(x=fixed.choice(vocab.RESTAURANT_WORDS))
        if name not in taken:
            taken.add(name)
            named.append((name, cuisine))
    places, menu = [], []
    for i, (name, cuisine) in enumerate(named):
        city = fixed.choice(sorted(vocab.RESTAURANT_CITIES))
        places.append((i + 1, name, cuisine, fixed.choice(vocab.RESTAURANT_CITIES[city]), city,
                       fixed.choice(vocab.RESTAURANT_STREETS[city]), fixed.choice(vocab.PRICE_RANGES), person(fixed),
                       fixed.choice(vocab.HEALTH_GRADES), fixed.choice(vocab.RESTAURANT_STATUSES),
                       rng.randint(12, 240), round(rng.uniform(2.5, 5.0), 1), rng.randint(1950, 2024)))
        items = vocab.MENUS[cuisine]
        for item in fixed.sample(items, max(3, len(items) * 3 // 4)):
            meat = any(word in item for word in ("Chicken", "Beef", "Pork", "Lamb"))
            menu.append((len(menu) + 1, i + 1, item, vocab.MENU_CATEGORIES.get(item, "Main"),
                         rng.randint(3, 60) + 0.99, int(not meat)))
    inspectors = [person(rng) for _ in range(24)]
    inspections = []
    for i in range(1600):
        score = rng.randint(55, 100)
        grade = "A" if score >= 90 else "B" if score >= 80 else "C"
        inspections.append((i + 1, rng.choice(places)[0], rng.choice(inspectors), day(rng, [2023, 2024, 2025]), score,
                            grade, rng.choice(vocab.INSPECTION_RESULTS), rng.choice(vocab.VIOLATION_CODES) or None))
    reservations = [(i + 1, rng.choice(places)[0], person(rng), rng.randint(1, 12), day(rng, [2024, 2025]),
                     f"{rng.randint(11, 22)}:{rng.choice(['00', '15', '30', '45'])}",
                     rng.choice(vocab.RESERVATION_STATUSES), rng.choice(vocab.RESERVATION_SOURCES))
                    for i in range(2800)]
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


MAKERS = (education, real_estate, automotive, restaurants)
