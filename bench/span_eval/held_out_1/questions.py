"""The held-out-1 group's questions (education, real_estate, automotive, restaurants), written with their
gold before resolve_anywhere was run on these catalogs: phrasings whose {slots} a seeded draw fills
with catalog values, questions that name no value, the short names people use for long values, and
each catalog's slots. hand_written.txt holds the questions written out in full."""
from makers import short

TEMPLATES = {
    "education": """
How many students are enrolled at {school}?
List all schools in {district}
Which schools are in {district_code}?
Who is the principal of {school}?
{level} schools in {city}
Show all {school_type} schools in {city}
average GPA at {school}
Which courses belong to {subject}?
list courses with subject code {subject_code}
How many students took {course} in {term}?
students graded {grade} in {course}
What is course {course_code}?
enrollment in {course_code} for {term}
Which school does {student} attend?
{student}'s grades for {term}
Show {status} students at {school}
{subject} teachers at {school}
How many {level} schools does {district} have?
Compare enrollment at {school} and {school2}
Which school does {principal} run?
schools rated {rating} in {district}
{school_short} enrollment
{district_short} schools with a rating of {rating}
{teacher}'s classes in {term}
which district is {school} in?
schools in {state_code} rated {rating}
list {subject_code} courses offered in {term}
find students with last name {last}
{school} vs {school2} average gpa
""",
    "real_estate": """
Show {type} listings in {neighborhood}
homes for sale on {street}
What is the asking price of {address}?
details for listing {mls}
How many {status} listings are there in {hood_city}?
Which agent has the listing at {address}?
listings by {agency}
{agent}'s listings
average price per square foot in {neighborhood}
{type_code} listings in {zip}
units for sale in {building}
3 bedroom {type} in {neighborhood} under 800k
What neighborhood is {building} in?
Compare median prices in {neighborhood} and {neighborhood2}
{status} {type} listings in {hood_city} over 1 million
homes in {zip}
which agents work for {agency}?
offers on {address}
is {address} still available?
{neighborhood} {type} built after 2000
who is the broker at {agency}?
agencies run by {broker}
{offer_status} offers from {buyer}
listings on {street} in {neighborhood}
what did {address} sell for
{type} prices in {state_code}
how many {type_code} listings does {agent} have
floors in {building}
""",
    "automotive": """
How many {make_model} are on the lot?
Show all {make} vehicles at {dealer}
What's the average price of a 2021 {model}?
Which dealers sell {make}?
{color} {model} under 30k
List {condition} {body} models at {dealer}
vehicle with VIN {vin}
Who bought {vin}?
How many {fuel} vehicles did {dealer} sell in 2024?
{make_code} inventory in {state_code}
dealers in {dealer_city}
cars with a loan from {lender}
What trims does the {model} come in?
{model} {trim} price
deals closed by {salesperson}
which lender financed {customer}'s car?
Compare {model} and {model2} sales
{make} {body} with less than 20000 miles
Which brands does {parent} own?
{dealer} sales last month
{make} models with {fuel} engines
all {color} cars at {dealer}
{model_short} for sale near {dealer_city}
{make_alias} dealers in {state_code}
{vehicle_status} vehicles at {dealer}
{payment} deals at {dealer_code}
{trim} trim {make_model} in {color}
which dealer is {dealer_code}?
""",
    "restaurants": """
What is the health grade of {restaurant}?
{cuisine} restaurants in {neighborhood}
Show me {cuisine} places in {city}
Who owns {restaurant}?
menu of {restaurant}
How much is the {item} at {restaurant}?
Which restaurants serve {item}?
restaurants on {street} in {city}
inspections of {restaurant} by {inspector}
{cuisine_code} restaurants with health grade {health_grade}
reservations for {guest}
{restaurant} vs {restaurant2} rating
{category} prices at {restaurant}
how many seats does {restaurant} have
restaurants with status {restaurant_status} in {city}
{reservation_status} reservations at {restaurant} booked through {source}
inspections by {inspector} with result {result}
violations with code {violation} in {city}
{restaurant_short} reservations this weekend
which restaurants does {owner} own?
{cuisine} spots on {street}
{item} and {item2} at {restaurant}
best rated {cuisine} in {neighborhood}
{result} inspections in {neighborhood}
list {category} items at {restaurant}
reservations made via {source} for {restaurant}
""",
}

NO_VALUE = {
    "education": """
How many students do we have?
Which school has the highest enrollment?
List the top 10 schools by average GPA
How many teachers were hired after 2015?
show me all schools
which students have a GPA above 3.5?
Average class size per school
How many courses are offered?
list every district and its number of schools
Which subject has the most teachers?
how many students are in grade 10?
Who are the principals?
students graduating in 2026
what's the average gpa of seniors
list the 5 smallest schools
""",
    "real_estate": """
How many listings do we have?
What's the median list price?
list the 10 most expensive homes
Which agent has the most listings?
average days on market
show homes with more than 4 bedrooms
how many offers came in last month?
which neighborhood has the highest prices
list all agencies
homes under 300k with at least 2 baths
Which buildings have over 50 floors?
what is the average square footage per listing
which agents have over 20 years of experience
Show me every listing type
""",
    "automotive": """
How many vehicles are in inventory?
what is the average selling price?
top 10 best selling models
Which dealer had the most sales in 2024?
list all makes
cars with over 100000 miles
What's the average mileage of our inventory?
which salesperson closed the most deals
list dealers by number of vehicles
show me the 5 newest cars
vehicles priced between 20k and 30k
how many models does each make have
which lenders do we work with
""",
    "restaurants": """
How many restaurants are in the database?
which restaurant has the most reservations?
list the top 10 restaurants by rating
average inspection score per city
What is the most expensive menu item?
Show reservations for parties of more than 8
how many inspections scored below 70?
which restaurants have more than 100 seats
list all cuisines
what's the average party size
restaurants opened after 2015
Show me the menu items under 10 dollars
who are the inspectors
how many tables were booked for tonight
""",
}

# Names people use that no column stores as such: the value they mean.
SCHOOL_SHORT = {"Stuyvesant": "Stuyvesant High School", "Bronx Science": "Bronx High School of Science",
                "Brooklyn Tech": "Brooklyn Technical High School",
                "LaGuardia High": "Fiorello H. LaGuardia High School",
                "Walter Payton": "Walter Payton College Preparatory High School",
                "Whitney Young": "Whitney M. Young Magnet High School",
                "Lane Tech": "Lane Tech College Prep High School",
                "O'Bryant": "John D. O'Bryant School of Mathematics and Science",
                "LASA": "Liberal Arts and Science Academy", "CRLS": "Cambridge Rindge and Latin School",
                "Townsend Harris": "Townsend Harris High School",
                "DeBakey": "DeBakey High School for Health Professions",
                "Montgomery Blair": "Montgomery Blair High School", "Masterman": "Masterman School",
                "duPont Manual": "duPont Manual High School", "Lincoln Southeast": "Lincoln Southeast High School",
                "Omaha Central": "Omaha Central High School", "Walt Whitman": "Walt Whitman High School"}
DISTRICT_SHORT = {"Austin ISD": "Austin Independent School District",
                  "Houston ISD": "Houston Independent School District",
                  "Dallas ISD": "Dallas Independent School District",
                  "LA Unified": "Los Angeles Unified School District",
                  "San Diego Unified": "San Diego Unified School District",
                  "Miami-Dade": "Miami-Dade County Public Schools", "Fairfax County": "Fairfax County Public Schools",
                  "NYC DOE": "New York City Department of Education",
                  "Philly schools": "School District of Philadelphia",
                  "Chicago Public": "Chicago Public Schools"}
MODEL_SHORT = {"Silverado": "Silverado 1500", "Mach-E": "Mustang Mach-E", "Miata": "MX-5 Miata", "GTI": "Golf GTI",
               "Lightning": "F-150 Lightning", "Ioniq": "Ioniq 5", "Encore": "Encore GX", "Cyber truck": "Cybertruck",
               "Range Rover Sport": "Range Rover Sport", "Rav 4": "RAV4", "CRV": "CR-V", "F150": "F-150"}
MAKE_ALIAS = {"Chevy": "Chevrolet", "Mercedes": "Mercedes-Benz", "Benz": "Mercedes-Benz", "VW": "Volkswagen",
              "Alfa": "Alfa Romeo", "Land Rover": "Land Rover"}
RESTAURANT_SHORT = {"Katz's": "Katz's Delicatessen", "Morton's": "Morton's The Steakhouse",
                    "Gibsons": "Gibsons Bar and Steakhouse", "Terry Black's": "Terry Black's Barbecue",
                    "In-N-Out": "In-N-Out Burger", "Capital Grille": "The Capital Grille",
                    "Franklin's": "Franklin Barbecue", "Legal Seafood": "Legal Sea Foods",
                    "Mama Rosa's": "Mama Rosa's Trattoria", "Joe's Stone": "Joe's Stone Crab"}
SHORT_SLOTS = {"school_short", "district_short", "model_short", "make_alias", "restaurant_short"}
CODE_SLOTS = {"district_code", "state_code", "rating", "subject_code", "course_code", "grade", "mls", "type_code",
              "zip", "make_code", "vin", "dealer_code", "cuisine_code", "health_grade", "restaurant_status",
              "violation"}


def education(catalog):
    m = catalog.mentions
    return {"school": m("schools", "name"), "school_short": short("schools", "name", SCHOOL_SHORT),
            "district": m("districts", "name"), "district_code": m("districts", "code"),
            "district_short": short("districts", "name", DISTRICT_SHORT), "city": m("schools", "city"),
            "state_code": m("schools", "state_code"), "level": m("schools", "level"),
            "school_type": m("schools", "type"),
            "rating": m("schools", "rating", exclude={"Not Rated"}), "principal": m("schools", "principal"),
            "subject": m("subjects", "name"), "subject_code": m("subjects", "code"), "course": m("courses", "title"),
            "course_code": m("courses", "code"), "term": m("enrollments", "term"), "grade": m("enrollments", "grade"),
            "status": m("students", "status"), "student": catalog.people("students"),
            "teacher": catalog.people("teachers"), "last": m("students", "last_name")}


def real_estate(catalog):
    m = catalog.mentions
    return {"neighborhood": m("neighborhoods", "name"), "hood_city": m("neighborhoods", "city"),
            "zip": m("neighborhoods", "zip"), "street": m("listings", "street"), "address": m("listings", "address"),
            "mls": m("listings", "mls_number"), "type": m("listing_types", "name"),
            "type_code": m("listing_types", "code"), "status": m("listings", "status"),
            "offer_status": m("offers", "status"), "agency": m("agencies", "name"), "agent": catalog.people("agents"),
            "broker": m("agencies", "broker"), "building": m("buildings", "name"),
            "state_code": m("listings", "state_code"), "buyer": m("offers", "buyer_name")}


def automotive(catalog):
    m = catalog.mentions
    makes = dict(zip(catalog.column("makes", "code"), catalog.column("makes", "name")))
    pairs = sorted({(f"{makes[make]} {model}", (("makes", "name", makes[make]), ("models", "name", model)))
                    for make, model in zip(catalog.column("models", "make_code"), catalog.column("models", "name"))})
    return {"make": m("makes", "name"), "make_code": m("makes", "code"), "model": m("models", "name"),
            "make_model": pairs, "model_short": short("models", "name", MODEL_SHORT),
            "make_alias": short("makes", "name", MAKE_ALIAS), "body": m("models", "body_style"),
            "fuel": m("models", "fuel_type"), "trim": m("vehicles", "trim"), "color": m("vehicles", "color"),
            "condition": m("vehicles", "condition"), "vehicle_status": m("vehicles", "status"),
            "dealer": m("dealers", "name"), "dealer_code": m("dealers", "dealer_code"),
            "dealer_city": m("dealers", "city"), "state_code": m("dealers", "state_code"),
            "lender": m("lenders", "name"), "vin": m("vehicles", "vin"), "parent": m("makes", "parent_company"),
            "salesperson": m("sales", "salesperson"), "customer": m("sales", "customer_name"),
            "payment": m("sales", "payment_type")}


def restaurants(catalog):
    m = catalog.mentions
    return {"restaurant": m("restaurants", "name"),
            "restaurant_short": short("restaurants", "name", RESTAURANT_SHORT), "cuisine": m("cuisines", "name"),
            "cuisine_code": m("cuisines", "code"), "neighborhood": m("restaurants", "neighborhood"),
            "city": m("restaurants", "city"), "street": m("restaurants", "street"), "owner": m("restaurants", "owner"),
            "health_grade": m("restaurants", "health_grade", exclude={"Pending"}),
            "restaurant_status": m("restaurants", "status"), "item": m("menu_items", "name"),
            "category": m("menu_items", "category"), "inspector": m("inspections", "inspector"),
            "result": m("inspections", "result"), "violation": m("inspections", "violation_code"),
            "reservation_status": m("reservations", "status"), "source": m("reservations", "source"),
            "guest": m("reservations", "guest_name")}


SLOTS = {"education": education, "real_estate": real_estate, "automotive": automotive, "restaurants": restaurants}
