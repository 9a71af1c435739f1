"""The four catalogs of the held-out-5 group, kinds none of the other groups covers, written with
their texts and gold before resolve_anywhere was run on them. Their texts are long: messages of 30
to 80 words as people send them (emails, notes, alerts, reviews, summaries), a third of them naming
no value while using the ordinary words the catalogs store as statuses, categories, kinds, features
and short codes.

- veterinary: clinics, species, vets whose specialties are ordinary words (General, Surgery),
  procedures with codes and categories (Preventive, Diagnostic, Emergency), pets named with
  ordinary words (Pepper, Captain, Noodle, Biscuit), owners, appointments 'APT-30412' with
  statuses (Booked, Completed, No Show).
- water_utility: districts with two-letter codes, plants of kinds Treatment and Reservoir with
  statuses Online, Offline, Maintenance; mains 'WM-2231' of materials (Cast Iron, Copper); service
  requests 'SR-118402' of categories Leak, Low Pressure, Billing, Meter, Odor; alerts; water tests
  whose results are Pass and Fail; customers by rate class (Residential, Irrigation).
- research_grants: departments with codes, funders with codes, investigators by title, grants
  'GR-2024-0117' with statuses (Draft, Submitted, Under Review, Awarded, Declined) and types (Seed,
  Travel, Equipment), keyword lists ('ocean, sediment, modeling'), reports due, late or accepted.
- coworking: locations, rooms named with ordinary words (Atlas, Granite, Harbor, Summit) whose
  kinds are Desk or Meeting Room and whose features are lists (Wifi, Projector, Whiteboard), plans
  with codes (Flex, Day Pass), member companies, members with statuses (Active, Paused, Expired),
  bookings 'BK-77120', facility tickets of categories (Cleaning, Internet, Heating, Noise) and
  priorities (Low, Normal, Urgent).

The named rows are the same for every seed, so the hand-written texts can name them; the rows
about them (appointments, requests, bookings) are drawn from the seed, their numbering fixed."""
import random

from makers import FIRST_NAMES, LAST_NAMES, Catalog, RowEntity, day, filler_people, numbered, rows


CLINICS = """Harborview Animal Hospital;Port Adley;Open
Willow Creek Vet Clinic;Brannock;Open
Pawsome Care Center;Port Adley;Temporary
Northgate Veterinary;Felling;Open
Bramble Lane Clinic;Oxted Falls;Closed"""
SPECIES = "Dog Cat Rabbit Parrot Ferret Horse Tortoise Hamster Guinea Pig".replace("Guinea Pig", "Guinea_Pig").split()
VETS = """Imogen;Thackeray;General
Desmond;Okoro;Surgery
Priyanka;Venkataraman;Dentistry
Callum;Fennimore;Exotics
Rosalind;Achebe;General
Tobias;Marchetti;Emergency"""
PROCEDURES = """Rabies Vaccine;VAC-RAB;Preventive
Distemper Booster;VAC-DHP;Preventive
Wellness Exam;EXM-WEL;Preventive
Dental Cleaning;DEN-CLN;Dental
Tooth Extraction;DEN-EXT;Dental
Spay;SUR-SPY;Surgery
Neuter;SUR-NTR;Surgery
Fracture Repair;SUR-FRX;Surgery
X-Ray;DIA-XRY;Diagnostic
Blood Panel;DIA-BLD;Diagnostic
Ultrasound;DIA-USD;Diagnostic
Nail Trim;GRM-NTR;Grooming
Microchip Implant;ID-CHIP;Preventive
Wound Care;EMR-WND;Emergency"""
PETS = """Pepper;Dog;Ambrose;Brandvold
Captain;Parrot;Marguerite;Adebanjo
Noodle;Ferret;Soren;Kastelic
Biscuit;Dog;Ambrose;Brandvold
Mochi;Cat;Ysolde;Delacroix-Ng
Juniper;Rabbit;Evander;Quist
Ziggy;Cat;Philippa;Rusk
Clover;Guinea Pig;Ysolde;Delacroix-Ng
Bandit;Dog;Anselm;Turnbow
Pickles;Tortoise;Philippa;Rusk
Duchess;Horse;Gwendolyn;Harrowgate
Tofu;Hamster;Evander;Quist"""
PET_STATUSES = ["Active", "Active", "Active", "Deceased", "Transferred"]
APPOINTMENT_STATUSES = ["Booked", "Completed", "Completed", "Cancelled", "No Show", "Checked In"]


def veterinary(rng):
    fixed = random.Random("veterinary")
    clinics = numbered(rows(CLINICS))
    species = numbered((s.replace("_", " "),) for s in SPECIES)
    species_id = {s[1]: s[0] for s in species}
    vets = [(first, last, specialty) for first, last, specialty in rows(VETS)]
    vets += [(first, last, fixed.choice(["General", "General", "Surgery", "Dentistry"]))
             for first, last in filler_people(fixed, 30)]
    vets = [(i + 1, *vet, fixed.choice(clinics)[0]) for i, vet in enumerate(vets)]
    procedures = numbered(rows(PROCEDURES))
    owners, pets = {}, []
    for name, kind, first, last in rows(PETS):
        owners.setdefault((first, last), len(owners) + 1)
    for first, last in filler_people(fixed, 60):
        owners.setdefault((first, last), len(owners) + 1)
    owner_rows = [(number, first, last, f"OWN-{5100 + number}") for (first, last), number in owners.items()]
    for name, kind, first, last in rows(PETS):
        pets.append((name, species_id[kind], owners[(first, last)], "Active"))
    pet_names = ["Waffles", "Bella", "Pretzel", "Luna", "Sprocket", "Daisy", "Milo", "Nala", "Teddy", "Willow", "Marlowe",
                 "Fennel", "Tinsel", "Olive", "Ginger", "Scout", "Maple", "Buster", "Poppy", "Jasper"]
    for _ in range(90):
        pets.append((fixed.choice(pet_names), fixed.choice(species)[0], fixed.randint(1, len(owners)),
                     fixed.choice(PET_STATUSES)))
    pets = [(i + 1, *pet, f"98{fixed.randint(0, 10 ** 13 - 1):013}") for i, pet in enumerate(pets)]
    appointments = [(i + 1, f"APT-{30400 + i}", rng.choice(pets)[0], rng.choice(clinics)[0],
                     rng.choice(vets)[0], rng.choice(procedures)[0], rng.choice(APPOINTMENT_STATUSES),
                     day(rng, [2025, 2026])) for i in range(700)]
    return Catalog("veterinary", {
        "clinics": (["id INTEGER PRIMARY KEY", "name TEXT", "town TEXT", "status TEXT"], clinics),
        "species": (["id INTEGER PRIMARY KEY", "name TEXT"], species),
        "vets": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "specialty TEXT",
                  "clinic_id INTEGER"], vets),
        "procedures": (["id INTEGER PRIMARY KEY", "name TEXT", "code TEXT", "category TEXT"], procedures),
        "owners": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "account TEXT"], owner_rows),
        "pets": (["id INTEGER PRIMARY KEY", "name TEXT", "species_id INTEGER", "owner_id INTEGER", "status TEXT",
                  "microchip TEXT"], pets),
        "appointments": (["id INTEGER PRIMARY KEY", "number TEXT", "pet_id INTEGER", "clinic_id INTEGER",
                          "vet_id INTEGER", "procedure_id INTEGER", "status TEXT", "booked_for TEXT"],
                         appointments),
    }, [RowEntity("clinics", ("name",)), RowEntity("species", ("name",)),
        RowEntity("procedures", ("name", "code")), RowEntity("owners", ("account",)),
        RowEntity("appointments", ("number",))])


DISTRICTS = """Cedar Hollow;CDH
Millbrook;MBK
East Ridge;ERG
Riverside Flats;RVF
Kestrel Point;KSP
Old Quarry;OQY"""
PLANTS = """Tolland Treatment Plant;Treatment;Online
Moss Lake Intake;Intake;Online
Granger Pump Station;Pump Station;Maintenance
Bellamy Reservoir;Reservoir;Online
Quarry Road Well 4;Well;Offline
Harwick Booster Station;Pump Station;Online"""
MATERIALS = ["Cast Iron", "Ductile Iron", "PVC", "Copper", "Asbestos Cement", "HDPE"]
MAIN_STATUSES = ["In Service", "In Service", "In Service", "Abandoned", "Scheduled"]
REQUEST_CATEGORIES = ["Leak", "Low Pressure", "Discolored Water", "Billing", "Meter", "Odor", "No Water",
                      "Hydrant"]
REQUEST_STATUSES = ["Open", "Assigned", "Resolved", "Resolved", "Duplicate"]
ALERTS = """Boil Water Notice;CDH;Active
Main Break;MBK;Resolved
Service Interruption;ERG;Active
Conservation Advisory;KSP;Expired
Hydrant Flushing;RVF;Scheduled"""
CONTAMINANTS = ["Lead", "Chlorine", "Nitrate", "Fluoride", "Coliform", "Turbidity", "Copper", "Arsenic"]
RATE_CLASSES = ["Residential", "Residential", "Residential", "Commercial", "Irrigation", "Industrial"]


def water_utility(rng):
    fixed = random.Random("water_utility")
    districts = numbered(rows(DISTRICTS))
    plants = numbered(rows(PLANTS))
    mains = [(i + 1, f"WM-{2200 + i}", fixed.choice(districts)[2], fixed.choice(MATERIALS),
              fixed.choice([4, 6, 8, 8, 12, 16, 24]), fixed.choice(MAIN_STATUSES), fixed.randint(1921, 2019))
             for i in range(160)]
    people = [("Beatrix", "Lonsdale"), ("Orrin", "Fairweather"), ("Temperance", "Moyo"), ("Lucan", "Iwasaki")]
    people += filler_people(fixed, 200)
    customers = [(i + 1, f"AC-{10400 + i:05}", first, last, fixed.choice(districts)[2],
                  "Commercial" if i == 1 else fixed.choice(RATE_CLASSES)) for i, (first, last) in enumerate(people)]
    requests = [(i + 1, f"SR-{118400 + i}", rng.choice(customers)[0], rng.choice(districts)[2],
                 rng.choice(REQUEST_CATEGORIES), rng.choice(REQUEST_STATUSES), day(rng, [2025, 2026]))
                for i in range(900)]
    alerts = numbered(rows(ALERTS))
    tests = [(i + 1, rng.choice(plants)[0], rng.choice(CONTAMINANTS),
              "Fail" if rng.random() < 0.08 else "Pass", day(rng, [2025, 2026])) for i in range(400)]
    return Catalog("water_utility", {
        "districts": (["id INTEGER PRIMARY KEY", "name TEXT", "code TEXT"], districts),
        "plants": (["id INTEGER PRIMARY KEY", "name TEXT", "kind TEXT", "status TEXT"], plants),
        "mains": (["id INTEGER PRIMARY KEY", "main_id TEXT", "district_code TEXT", "material TEXT",
                   "diameter_in INTEGER", "status TEXT", "installed INTEGER"], mains),
        "customers": (["id INTEGER PRIMARY KEY", "account TEXT", "first_name TEXT", "last_name TEXT",
                       "district_code TEXT", "rate_class TEXT"], customers),
        "service_requests": (["id INTEGER PRIMARY KEY", "number TEXT", "customer_id INTEGER", "district_code TEXT",
                              "category TEXT", "status TEXT", "opened_on TEXT"], requests),
        "alerts": (["id INTEGER PRIMARY KEY", "kind TEXT", "district_code TEXT", "status TEXT"], alerts),
        "water_tests": (["id INTEGER PRIMARY KEY", "plant_id INTEGER", "contaminant TEXT", "result TEXT",
                         "sampled_on TEXT"], tests),
    }, [RowEntity("districts", ("name", "code"), {("mains", "district_code"): "code",
                                                  ("customers", "district_code"): "code",
                                                  ("service_requests", "district_code"): "code",
                                                  ("alerts", "district_code"): "code"}),
        RowEntity("plants", ("name",)), RowEntity("mains", ("main_id",)), RowEntity("customers", ("account",)),
        RowEntity("service_requests", ("number",))])


DEPARTMENTS = """Chemistry;CHEM
Linguistics;LING
Civil Engineering;CIVE
Marine Biology;MBIO
Economics;ECON
Nursing;NURS
Soil Science;SOIL"""
FUNDERS = """Halvorsen Foundation;HALF
Brightwater Trust;BWT
Office of Coastal Research;OCR
Lindqvist Institute;LQI
Territorial Health Fund;TRHF"""
INVESTIGATORS = """Sunniva;Solvang;Marine Biology;Professor
Kwabena;Adjei-Brenner;Civil Engineering;Associate Professor
Marisol;Etxeberria;Linguistics;Lecturer
Anders;Whitlock;Soil Science;Professor
Nadira;Qasimi;Nursing;Associate Professor
Perpetua;Oduya;Economics;Professor
Gideon;Farquhar;Chemistry;Research Fellow"""
GRANTS = """Coastal Sediment Transport Modeling;Office of Coastal Research;Solvang;Awarded;Collaborative;ocean, sediment, modeling
Early Literacy in Bilingual Homes;Halvorsen Foundation;Etxeberria;Under Review;Seed;literacy, bilingual, children
Bridge Fatigue Sensors;Lindqvist Institute;Adjei-Brenner;Awarded;Equipment;bridges, sensors, fatigue
Microplastics in Estuaries;Brightwater Trust;Solvang;Submitted;Collaborative;plastics, estuaries, ocean
Rural Nurse Retention;Territorial Health Fund;Qasimi;Declined;Fellowship;nursing, rural, retention
Soil Carbon Mapping;Brightwater Trust;Whitlock;Awarded;Equipment;soil, carbon, mapping
Catalyst Recovery from Waste Streams;Lindqvist Institute;Farquhar;Draft;Seed;catalysts, waste, recovery
Household Savings After Floods;Halvorsen Foundation;Oduya;Awarded;Travel;savings, floods, households"""
REPORT_KINDS = ["Progress Report", "Final Report", "Budget Revision", "Data Plan"]
REPORT_STATUSES = ["Due", "Late", "Accepted", "Accepted", "Returned"]


def research_grants(rng):
    fixed = random.Random("research_grants")
    departments = numbered(rows(DEPARTMENTS))
    department_id = {d[1]: d[0] for d in departments}
    funders = numbered(rows(FUNDERS))
    funder_id = {f[1]: f[0] for f in funders}
    people = [(first, last, department, title) for first, last, department, title in rows(INVESTIGATORS)]
    people += [(first, last, fixed.choice(departments)[1],
                fixed.choice(["Professor", "Associate Professor", "Assistant Professor", "Lecturer"]))
               for first, last in filler_people(fixed, 80)]
    investigators = [(i + 1, first, last, department_id[department], title)
                     for i, (first, last, department, title) in enumerate(people)]
    pi_id = {inv[2]: inv[0] for inv in investigators[:len(rows(INVESTIGATORS))]}
    grants = [(i + 1, f"GR-2024-{117 + i:04}", title, funder_id[funder], pi_id[pi], status, kind, keywords,
               fixed.randint(20, 900) * 1000)
              for i, (title, funder, pi, status, kind, keywords) in enumerate(rows(GRANTS))]
    topics = ["Sensor Networks", "Language Contact", "Groundwater", "Wage Dynamics", "Polymer Aging",
              "Kelp Forests", "Care Homes", "Road Salt", "Tidal Energy", "Dialect Atlas"]
    for i in range(len(grants), 120):
        grants.append((i + 1, f"GR-2024-{117 + i:04}", f"{fixed.choice(topics)} Study {i}",
                       fixed.choice(funders)[0], fixed.choice(investigators)[0],
                       fixed.choice(["Draft", "Submitted", "Under Review", "Awarded", "Awarded", "Declined", "Closed"]),
                       fixed.choice(["Seed", "Fellowship", "Equipment", "Travel", "Collaborative"]), None,
                       fixed.randint(20, 900) * 1000))
    reports = [(i + 1, rng.choice(grants)[0], rng.choice(REPORT_KINDS), rng.choice(REPORT_STATUSES),
                day(rng, [2025, 2026])) for i in range(300)]
    return Catalog("research_grants", {
        "departments": (["id INTEGER PRIMARY KEY", "name TEXT", "code TEXT"], departments),
        "funders": (["id INTEGER PRIMARY KEY", "name TEXT", "code TEXT"], funders),
        "investigators": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "department_id INTEGER",
                           "title TEXT"], investigators),
        "grants": (["id INTEGER PRIMARY KEY", "grant_number TEXT", "title TEXT", "funder_id INTEGER",
                    "investigator_id INTEGER", "status TEXT", "grant_type TEXT", "keywords TEXT",
                    "amount INTEGER"], grants),
        "reports": (["id INTEGER PRIMARY KEY", "grant_id INTEGER", "kind TEXT", "status TEXT", "due_on TEXT"],
                    reports),
    }, [RowEntity("departments", ("name", "code")), RowEntity("funders", ("name", "code")),
        RowEntity("grants", ("grant_number", "title"))])


LOCATIONS = """Foundry Hall;Brannock;Active
The Lantern Works;Port Adley;Active
Pier Nine Studios;Felling;Opening Soon
Maple Exchange;Oxted Falls;Active
Copperline Commons;Brannock;Closed"""
ROOMS = """Atlas;Foundry Hall;Meeting Room;Wifi, Projector, Whiteboard;10
Granite;Foundry Hall;Private Office;Wifi, Standing Desk;4
Harbor;The Lantern Works;Meeting Room;Wifi, Video Conferencing, Whiteboard;8
Summit;The Lantern Works;Event Space;Wifi, Projector, Sound System, Kitchenette;60
Quiet Room;Maple Exchange;Desk;Wifi;12
Studio B;Pier Nine Studios;Podcast Booth;Soundproofing, Microphones;2
Lighthouse;Maple Exchange;Meeting Room;Wifi, Whiteboard, Video Conferencing;6
Nook;Foundry Hall;Phone Booth;Wifi;1
Orchard;Copperline Commons;Private Office;Wifi, Parking, Standing Desk;6"""
PLANS = """Flex;FLX
Dedicated Desk;DD
Team Suite;TMS
Day Pass;DP
Virtual Office;VO
Weekend;WKD"""
COMPANIES = ["Quillfeather Design", "Ostara Robotics", "Bluefin Analytics", "Tandem & Reed",
             "Orchard Street Legal", "Halcyon Bakeshop Co", "Nimbus Ledger", "Fernwood Audio"]
MEMBERS = """Saoirse;Montalvo;Quillfeather Design;Dedicated Desk;Active
Magnus;Eriksdottir;Ostara Robotics;Team Suite;Active
Delphine;Ezeudu;Bluefin Analytics;Flex;Paused
Jericho;Banda;Tandem & Reed;Virtual Office;Active
Wilhelmina;Castellanos;Nimbus Ledger;Day Pass;Expired
Rafferty;Nakagawa;Fernwood Audio;Flex;Pending"""
MEMBER_STATUSES = ["Active", "Active", "Active", "Paused", "Expired", "Pending"]
TICKET_CATEGORIES = ["Cleaning", "Internet", "Heating", "Access", "Noise", "Printing", "Furniture", "Coffee"]
PRIORITIES = ["Low", "Normal", "Normal", "Urgent"]
TICKET_STATUSES = ["New", "In Progress", "Done", "Done"]
BOOKING_STATUSES = ["Confirmed", "Confirmed", "Cancelled", "Tentative"]


def coworking(rng):
    fixed = random.Random("coworking")
    locations = numbered(rows(LOCATIONS))
    location_id = {loc[1]: loc[0] for loc in locations}
    rooms = [(i + 1, name, location_id[location], kind, features, int(capacity))
             for i, (name, location, kind, features, capacity) in enumerate(rows(ROOMS))]
    plans = numbered(rows(PLANS))
    plan_id = {p[1]: p[0] for p in plans}
    companies = numbered((name,) for name in COMPANIES)
    company_id = {c[1]: c[0] for c in companies}
    members = [(first, last, company_id[company], plan_id[plan], status)
               for first, last, company, plan, status in rows(MEMBERS)]
    members += [(first, last, fixed.choice(companies)[0], fixed.choice(plans)[0], fixed.choice(MEMBER_STATUSES))
                for first, last in filler_people(fixed, 120)]
    members = [(i + 1, f"M-{4400 + i}", *member) for i, member in enumerate(members)]
    bookings = [(i + 1, f"BK-{77100 + i}", rng.choice(rooms)[0], rng.choice(members)[0],
                 rng.choice(BOOKING_STATUSES), day(rng, [2025, 2026])) for i in range(600)]
    tickets = [(i + 1, f"T-{9100 + i}", rng.choice(locations)[0], rng.choice(TICKET_CATEGORIES),
                rng.choice(PRIORITIES), rng.choice(TICKET_STATUSES)) for i in range(250)]
    return Catalog("coworking", {
        "locations": (["id INTEGER PRIMARY KEY", "name TEXT", "city TEXT", "status TEXT"], locations),
        "rooms": (["id INTEGER PRIMARY KEY", "name TEXT", "location_id INTEGER", "kind TEXT", "features TEXT",
                   "capacity INTEGER"], rooms),
        "plans": (["id INTEGER PRIMARY KEY", "name TEXT", "code TEXT"], plans),
        "companies": (["id INTEGER PRIMARY KEY", "name TEXT"], companies),
        "members": (["id INTEGER PRIMARY KEY", "member_number TEXT", "first_name TEXT", "last_name TEXT",
                     "company_id INTEGER", "plan_id INTEGER", "status TEXT"], members),
        "bookings": (["id INTEGER PRIMARY KEY", "number TEXT", "room_id INTEGER", "member_id INTEGER",
                      "status TEXT", "booked_for TEXT"], bookings),
        "tickets": (["id INTEGER PRIMARY KEY", "number TEXT", "location_id INTEGER", "category TEXT",
                     "priority TEXT", "status TEXT"], tickets),
    }, [RowEntity("locations", ("name",)), RowEntity("rooms", ("name",)), RowEntity("plans", ("name", "code")),
        RowEntity("companies", ("name",)), RowEntity("members", ("member_number",)),
        RowEntity("bookings", ("number",))])


MAKERS = (veterinary, water_utility, research_grants, coworking)
