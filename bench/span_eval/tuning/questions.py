"""The tuning group's questions: phrasings per catalog whose {slots} a seeded draw fills with catalog
values, questions that name no value, the short names and aliases people use that no column stores,
and each catalog's slots. hand_written.txt holds the questions written out in full."""
from makers import short

TEMPLATES = {
    "geography": """
What is the capital of {country}?
How many people live in {city}?
List all cities in {country} with more than 1 million inhabitants
Which continent is {country} in?
show the population of {capital}
Which countries in {continent} have a population over 50 million?
What's the ISO code for {country}?
Which country has the alpha-2 code {alpha2}?
country name for {alpha3}
Compare the population of {country} and {country2}
Is {city} bigger than {city2}?
Which country is {city} in?
how many cities do we have for {country}
List the capitals of all countries in {continent}
Show me cities with country code {alpha2}
What is the three letter code of {country}?
population of {country}, {country2} and {country3}
Which is the largest city in {country}?
I'm looking for cities in {country} that are not the capital
Does {country} have any city larger than {city}?
Get all countries whose capital is {capital}
{city} population
Show every city in {continent} sorted by population
what country uses the code {alpha3}
Tell me about {capital} and its country
How many countries are there in {continent}?
cities of {country_alias}
Total population of {continent} excluding {country}
which capital has the smaller population, {capital} or {capital2}?
Give me the alpha-3 codes for {country} and {country2}
hey, what's the biggest city in {country}?
{country} vs {country2} population
cities in {country} pls
Is {capital} the capital of {country}?
which cities in {country} have over 2 million residents
Show the countries with codes {alpha3} and {alpha3_2}
List the {continent} countries with their capitals
What's the population of {city} compared to {capital}?
I need the alpha2 code of {country}
Which continent does {alpha2} belong to?
where is {city}
can you list all countries in {continent} and {continent2}
""",
    "retail": """
How many customers do we have in {state}?
List customers located in {state_code}
Total order amount for customers paying in {currency_code}
Which customers pay in {currency}?
Show all orders placed by {company}
What did {company} buy last year?
How many {segment} customers are in {state}?
Average order value for {tier} customers
List the top 5 products in the {category} category
How many units of {product} were sold in 2024?
Which orders from {company} are {status}?
Revenue from {product} in {state}
Which state is {company} based in?
Orders from {uscity} paid by {payment}
How much revenue did we make in {currency_code} and {currency_code2}?
list all customers from {state} or {state2}
price of the {product}
What is product {sku}?
How many orders went out by {ship_mode}?
Total sales in the {region} region
Count {segment} accounts per state
orders from {uscity}, {state_code}
Show customers in {state} who pay in {currency}
Which {tier} customers are located in {uscity}?
What is the most popular product among {segment} customers?
Has {company} ever ordered a {product}?
Revenue by month for {category} products in {state}
{state} customers
Orders paid with {payment} in the last month
List all {status} orders for {product}
hey can you pull all orders from {state} customers
{company} orders this year
Which customers in {uscity} are {segment}?
What's the total we billed {company} in {currency_code}?
list products under {category} priced above 100
How many orders of {product} came from {state_code}?
show me all {tier} accounts
orders by {segment} customers paid in {currency}
Is {sku} still in stock?
average quantity per order for {product}
How many {status} orders do we have in {state}?
Which customers in {state} use {payment}?
""",
    "hr": """
How many employees work in {department}?
List everyone in {dept_code}
What is the average salary in the {department} department?
Who works at the {office} office?
How many {title}s do we have?
What is {person}'s job title?
Show the salary of {person}
Which department does {person} belong to?
List all {employment} employees in {office}
Employees with the last name {last}
find employees named {first}
How many people in {dept_code} were hired after 2020?
Average salary of a {title} in {office_country}
Who is the head of {department}?
Headcount of {department} and {department2}
Which offices are in {office_country}?
List {employment} staff in the {office_region} region
When was {person} hired?
email address of {person}
How many employees in {office} work in {department}?
Show {title} salaries across offices
Which floor is {department} on?
Who are the {title}s in {office}?
total payroll for {dept_code} and {dept_code2}
Does anyone named {last} work in {office}?
Employees who moved from {office} to {office2}
What's the salary range for a {title}?
Count {employment} employees by department
{person} manager
average tenure in {department} at the {office} office
who's in {department}
list {office} employees hired in 2023
how much does {person} earn
Show all {title}s hired since 2019
employees in {office} or {office2}
Which {department} employees are {employment}?
Which office is {person} in?
Who reports to {person}?
How many {employment} workers are in {office_country}?
{dept_code} headcount
find {first} from {department}
average salary of {dept_code} staff in {office}
""",
    "travel": """
How many flights depart from {airport_code}?
flights from {airport_code} to {airport_code2}
Which airlines fly to {city}?
Show all {airline} flights
{airline_short} flights out of {airport_short}
List {status} flights from {city}
What airline has the code {airline_code}?
Which airports are in {country}?
{aircraft} flights operated by {airline_code}
What is the name of the airport with code {airport_code}?
List the {alliance} members
Flights from {city} to {city2} next week
How many flights does {airline} operate from {airport_short}?
Which city is {airport_short} in?
show me all flights into {airport}
what aircraft does {airline} use
How many flights used the {aircraft}?
Average number of flights per day from {city}
Does {airline_short} fly to {city}?
{status} flights on Monday
Which {alliance} airlines fly from {airport_code}?
list airports in {city}
flights between {city} and {city2} operated by {airline}
What's the IATA code of {airport}?
Show flights from {country} to {country2}
Which airlines are based in {country}?
Number of {airline_short} departures from {city} in March
How many routes does {airline_code} fly?
Any flights from {airport_short} to {airport_short2}?
Busiest route out of {city}
what flights leave {city} for {city2} tomorrow
Show me {airline_code} flights from {airport_code}
all flights landing at {airport_short}
How many flights go from {city} to {city2} each week?
Does {airline} still fly the {aircraft}?
list all {status} {airline} flights
which airline flies most often into {airport_code}
Number of flights per airline from {country}
{airline_short} departures from {airport_code}
Which airports does {alliance} serve in {country}?
Where does {airline_code} fly from {city}?
flight count between {airport_code} and {airport_code2} by month
""",
}

NO_VALUE = {
    "geography": """
How many countries are in the table?
Which country has the largest population?
List the ten most populous cities
What is the average population of a capital city?
show all countries sorted by name
Which cities have more than 10 million people?
how many cities are capitals
Count the cities per country
What is the total population of all countries?
Which continent has the most countries?
list every country code
Which countries have only one city listed?
What's the smallest country by population?
Show me the 5 biggest capitals
give me every continent and its number of countries
what data do you have on cities
hi, which countries have the most cities?
list all capitals alphabetically
""",
    "retail": """
How many customers do we have?
What is the total revenue for 2024?
Show me the top 10 customers by order amount
What is the average order quantity?
List all products with a unit price above 500
Which customer placed the most orders?
How many orders were placed each month?
what's our best selling product
Show the number of customers per state
Which products have never been ordered?
List order ids with an amount greater than 1000
how many distinct currencies do our customers use
Average unit price per product category
Give me all orders from last week
Which state has the most customers?
can you show me last month's orders
which customers haven't ordered anything this year?
what's the revenue per region
""",
    "hr": """
How many employees do we have?
What is the average salary?
Who was hired most recently?
List employees hired before 2010
Which department has the highest average salary?
Show the number of employees per office
What is the total payroll?
how many job titles are there
List all departments and their floors
Who earns more than 200000?
Which office has the fewest people?
give me employees without an email
show headcount by hire year
What is the median salary per department?
who are the 5 longest serving employees
who joined the company this year
how many people work here
list everyone earning under 40k
""",
    "travel": """
How many flights are there in total?
Which airport has the most departures?
List all airlines and their alliances
What is the most common aircraft type?
Show flights departing after 6 pm
How many airports do we have?
Which airline operates the most flights?
list every route with more than 20 flights
which countries have more than three airports
What share of flights left on time?
Show me the busiest day of the year
Average flights per airline
Give me the flight numbers for next Monday
which airports have no departures
how many airlines are not in any alliance
which flights were the longest
what's on the departures board
how many different aircraft types do we fly
""",
}

# Names people use that no catalog column stores: the value they mean.
COUNTRY_ALIASES = {"UK": "United Kingdom", "Britain": "United Kingdom", "UAE": "United Arab Emirates",
                   "America": "United States", "Holland": "Netherlands", "Czechia": "Czech Republic",
                   "Korea": "South Korea"}
AIRLINE_SHORT = {"American Airlines": "American", "Delta Air Lines": "Delta", "United Airlines": "United",
                 "Southwest Airlines": "Southwest", "JetBlue Airways": "JetBlue", "Spirit Airlines": "Spirit",
                 "KLM Royal Dutch Airlines": "KLM", "Swiss International Air Lines": "Swiss",
                 "Etihad Airways": "Etihad", "Cathay Pacific": "Cathay", "Turkish Airlines": "Turkish",
                 "Hawaiian Airlines": "Hawaiian", "Ethiopian Airlines": "Ethiopian", "Virgin Atlantic": "Virgin",
                 "Frontier Airlines": "Frontier", "Scandinavian Airlines": "SAS"}
AIRPORT_SHORT = {"Heathrow Airport": "Heathrow", "Gatwick Airport": "Gatwick", "Stansted Airport": "Stansted",
                 "O'Hare International Airport": "O'Hare", "LaGuardia Airport": "LaGuardia",
                 "Charles de Gaulle Airport": "Charles de Gaulle", "Orly Airport": "Orly",
                 "Amsterdam Airport Schiphol": "Schiphol", "Singapore Changi Airport": "Changi",
                 "Narita International Airport": "Narita", "Haneda Airport": "Haneda",
                 "Logan International Airport": "Logan", "Washington Dulles International Airport": "Dulles",
                 "Kansai International Airport": "Kansai", "Hamad International Airport": "Hamad",
                 "Suvarnabhumi Airport": "Suvarnabhumi", "Ben Gurion Airport": "Ben Gurion",
                 "Stockholm Arlanda Airport": "Arlanda"}
# Slots filled with a short name or alias that no column stores as such.
# Slots filled with a short name or alias that no column stores as such.
SHORT_SLOTS = {"country_alias", "airline_short", "airport_short"}
# Slots filled with codes: they keep their letters when a question gets a typo.
CODE_SLOTS = {"alpha2", "alpha3", "state_code", "currency_code", "sku", "dept_code", "airport_code", "airline_code"}


def geography(catalog):
    m = catalog.mentions
    cities = set(catalog.column("countries", "capital"))
    return {"country": m("countries", "name"), "alpha2": m("countries", "alpha2"),
            "alpha3": m("countries", "alpha3"), "city": m("cities", "name", exclude=cities),
            "capital": m("countries", "capital"), "continent": m("countries", "continent"),
            "country_alias": short("countries", "name", COUNTRY_ALIASES)}


def retail(catalog):
    m = catalog.mentions
    return {"state": m("states", "name"), "state_code": m("states", "code"),
            "currency": m("currencies", "name"), "currency_code": m("currencies", "code"),
            "company": m("customers", "company_name"), "segment": m("customers", "segment"),
            "tier": m("customers", "tier"), "uscity": m("customers", "city"),
            "product": m("products", "name"), "category": m("products", "category"),
            "sku": m("products", "sku"), "status": m("orders", "status"),
            "ship_mode": m("orders", "ship_mode"), "payment": m("orders", "payment_method"),
            "region": m("states", "region")}


def hr(catalog):
    m = catalog.mentions
    return {"department": m("departments", "name"), "dept_code": m("departments", "code"),
            "office": m("offices", "city"), "office_country": m("offices", "country"),
            "office_region": m("offices", "region"), "title": m("job_titles", "title"),
            "first": m("employees", "first_name"), "last": m("employees", "last_name"),
            "person": catalog.people("employees"), "employment": m("employees", "employment_type")}


def travel(catalog):
    m = catalog.mentions
    # These two tables map the value to its short name, so their pairs are in the values' order.
    return {"airport_code": m("airports", "iata"), "airport": m("airports", "name"),
            "airport_short": [(s, ("airports", "name", v)) for v, s in sorted(AIRPORT_SHORT.items())],
            "city": m("airports", "city"), "airline": m("airlines", "name"),
            "airline_short": [(s, ("airlines", "name", v)) for v, s in sorted(AIRLINE_SHORT.items())],
            "airline_code": m("airlines", "iata"),
            "alliance": m("airlines", "alliance", exclude={"None"}), "status": m("flights", "status"),
            "aircraft": m("flights", "aircraft"), "country": m("airports", "country")}


SLOTS = {"geography": geography, "retail": retail, "hr": hr, "travel": travel}
