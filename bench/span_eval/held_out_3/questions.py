"""The templated questions of the four held-out-3 catalogs (devops, courts, claims, sports), written
before resolve_anywhere was ever run on them: phrasings whose {slots} a seeded draw fills with catalog
values, questions that name no value, the short names people use for long values, and each catalog's
slots. question_set.py draws them after the other groups', so their questions do not change;
hand_written.txt holds the hand-written ones."""
from makers import short

TEMPLATES = {
    "devops": """
deployments of {service} to {environment}
{deploy_status} deploys of {service} last week
who owns {service}?
which team owns {repo}?
{severity} incidents on {service}
{incident_status} incidents for the {team} team
show incident {incident_number}
what happened in {incident_number}?
status of deploy {deploy_id}
which services run {image}?
latest tag of {image}
{image} version in {environment}
default branch of {repo}
repos owned by {team}
{language} services owned by {team}
{tier} services
{service_status} services
{root_cause} incidents in 2025
incidents caused by {root_cause} on {service}
{service} and {service2} deploys in {aws_region}
compare incidents of {service} and {service2}
{environment} deploys by {deployer}
incidents commanded by {commander}
who manages the {team} team?
images pushed to {registry}
{visibility} repositories of {team}
which services are {kind}s?
{service_short} incidents this month
deploys of {service} version {version}
""",
    "courts": """
cases before {judge}
{case_type} cases in {court}
Which court is {judge} on?
status of {case_number}
what is case {case_number}?
who is the judge in {caption}?
hearings in {caption}
{hearing_type} hearings for {caption}
{case_status} cases assigned to {judge}
{court_code} {case_type} filings in 2024
cases handled by {firm}
{firm} cases in front of {judge}
attorneys at {firm}
which firm is {attorney} with?
attorney with bar number {bar_number}
{hearing_type} in courtroom {courtroom}
{outcome} hearings in {court}
{level} courts in {county} County
judges of the {court}
{judge_status} judges on the {court_short}
compare caseloads of {judge} and {judge2}
{caption} and {caption2} hearing dates
{case_type} cases {case_status} in {court_code}
{judge_short}'s {case_type} docket
{firm_short} cases in {court_short}
""",
    "claims": """
claims from the {event}
{cause} claims in {county}
{cause_code} claims in {state_code}
how much was paid on {event} claims?
{claim_status} claims handled by {adjuster}
who is adjusting claim {claim_number}?
status of {claim_number}
claims on policy {policy_number}
{policyholder} claims
{policyholder} {line} policy
{crop} losses from {cause}
{crop} claims for {policyholder}
which adjusters work the {region}?
{event_code} claim count
what peril is {cause_code}?
{peril_category} losses in 2024
{policy_status} policies in {county}
{line} policies in {state_code}
{event} and {event2} paid totals
{adjuster} {cause} claims
{holder_kind} policyholders in {county}
adjuster license {license}
{event_short} claims still {claim_status}
{adjuster_short}'s open files
""",
    "sports": """
{team} home games this season
{team} vs {team2}
who plays for the {team}?
which team does {player} play for?
{league} teams in the {conference} conference
{abbreviation} games in {season}
{team} {game_type} games in {season}
where do the {team} play?
games at {venue}
capacity of {venue}
{venue} games in {season}
teams based in {city}
{game_status} games for the {team}
{player_status} players on the {team}
{player} jersey number
game {game_code}
{team} roster
compare {team} and {team2} attendance
{team} record at {venue}
{season} {game_type} results
{team_short} games at {venue_short}
{team_short} vs {team_short2}
{position} players on the {team}
""",
}

NO_VALUE = {
    "devops": """
How many deployments failed last week?
which service has the most incidents
average time to resolve an incident
list the 10 slowest incidents to resolve
how many deploys per day this month
which team deploys the most
show every service and its owner
incidents that took over 8 hours to close
what is our change failure rate
how many repositories does each team have
which images have no deployments
who was on call for the most incidents
mean time to recovery by quarter
list services with more than 20 incidents
""",
    "courts": """
How many cases were filed last year?
which judge has the heaviest caseload
average time from filing to disposition
list the 10 oldest open cases
how many hearings were continued this month
which firm appears most often
show every court and its judges
cases with claims over 500000 dollars
how many trials are set for next week
which courtroom is busiest
who are the chief judges
how many attorneys were admitted after 2015
which counties have the most filings
list judges appointed before 2000
""",
    "claims": """
How many claims were filed last year?
which event caused the most losses
average paid amount per claim
list the 10 largest claims by reserve
how many policies lapsed this year
which adjuster closes claims fastest
show every peril and its claim count
claims with a reserve over 100000
what is the loss ratio by line of business
how many catastrophe events were there in 2024
which counties have the most claims
list policyholders with more than 5 claims
total paid losses by state
which crops had the largest losses
""",
    "sports": """
How many games were played last season?
which team scored the most points at home
average attendance per venue
list the 10 biggest arenas by capacity
how many overtime games were there
which players changed teams this year
show every team and its arena
games decided by more than 20 points
who has the most wins on the road
how many players are on each roster
which league has the most teams
list teams with a winning record
what was the highest scoring game
which venues host more than one team
""",
}

# Names people use that no column stores as such: the value they mean.
SERVICE_SHORT = {"the gateway": "gateway", "gateway v2": "gateway-v2", "search v2": "search-v2",
                 "fraud check": "fraud-check", "the feature flag service": "feature-flags",
                 "the indexer": "search-indexer", "user profile": "user-profile", "image resizer": "image-resizer",
                 "the BFF": "mobile-bff", "checkout web": "checkout-web"}
COURT_SHORT = {"King County Superior": "King County Superior Court", "Pierce Superior": "Pierce County Superior Court",
               "Division One": "Court of Appeals Division I", "Division Two": "Court of Appeals Division II",
               "Supreme Court": "Washington Supreme Court", "Seattle Muni": "Seattle Municipal Court",
               "federal court in Seattle": "U.S. District Court Western District of Washington",
               "Western District": "U.S. District Court Western District of Washington",
               "Snohomish Superior": "Snohomish County Superior Court", "Tacoma Municipal": "Tacoma Municipal Court"}
JUDGE_SHORT = {"Judge King": "Margaret King", "Judge Bishop": "Thomas Bishop", "Judge Young": "Alice Young",
               "Judge Marshall": "Robert Marshall", "Judge Hope": "Diane Hope", "Judge Strong": "Grace Strong",
               "Judge Wolf": "Linda Wolf", "Judge Little": "David Little", "Justice Chen": "Mei Chen",
               "Judge Sterling": "Emily Sterling", "Commissioner Page": "Ellen Page", "Judge Best": "James Best"}
FIRM_SHORT = {"Bishop Young": "Bishop & Young LLP", "Little and Strong": "Little & Strong PLLC",
              "the prosecutor's office": "King County Prosecutor", "the public defender": "Public Defender Association",
              "the AG": "Attorney General of Washington", "Carter Hale": "Carter Hale Law Group",
              "Perkins Marsh": "Perkins Marsh LLP", "King Stone": "King Stone Partners"}
EVENT_SHORT = {"Ian": "Hurricane Ian", "Helene": "Hurricane Helene", "Uri": "Winter Storm Uri",
               "the derecho": "Iowa Derecho", "the Lahaina fire": "Lahaina Fire", "Elliott": "Winter Storm Elliott",
               "the Palisades": "Palisades Fire", "the Eaton fire": "Eaton Fire", "Milton": "Hurricane Milton",
               "the Pajaro flood": "Pajaro River Flood", "the Kern flood": "Kern River Flood"}
ADJUSTER_SHORT = {"Flood": "Jennifer Flood", "Frost": "Tom Frost", "Waters": "Karen Waters", "Snow": "Mike Snow",
                  "Banks": "Lisa Banks", "Hale": "Greg Hale", "Winter": "Ruth Winter", "Rivers": "Sam Rivers",
                  "Marsh": "Angela Marsh", "Fields": "Dale Fields"}
TEAM_SHORT = {"the Heat": "Miami Heat", "the Magic": "Orlando Magic", "the Jazz": "Utah Jazz",
              "the Thunder": "Oklahoma City Thunder", "the Warriors": "Golden State Warriors",
              "the Kings": "Sacramento Kings", "the Suns": "Phoenix Suns", "the Celtics": "Boston Celtics",
              "the Knicks": "New York Knicks", "the Lakers": "Los Angeles Lakers", "the Storm": "Seattle Storm",
              "the Sun": "Connecticut Sun", "the Sky": "Chicago Sky", "the Aces": "Las Vegas Aces",
              "the Liberty": "New York Liberty", "the Wild": "Minnesota Wild", "the Lightning": "Tampa Bay Lightning",
              "the Kraken": "Seattle Kraken", "the Avs": "Colorado Avalanche", "the Sounders": "Seattle Sounders FC",
              "the Fever": "Indiana Fever", "the Crew": "Columbus Crew", "Chicago Fire": "Chicago Fire FC",
              "the Wolves": "Minnesota Timberwolves", "OKC": "Oklahoma City Thunder", "Dubs": "Golden State Warriors"}
VENUE_SHORT = {"the Garden": "Madison Square Garden", "MSG": "Madison Square Garden", "Crypto": "Crypto.com Arena",
               "the United Center": "United Center", "Climate Pledge": "Climate Pledge Arena",
               "Barclays": "Barclays Center", "the Xcel": "Xcel Energy Center", "Mohegan Sun": "Mohegan Sun Arena",
               "Lumen": "Lumen Field", "the Fieldhouse": "Gainbridge Fieldhouse"}
SHORT_SLOTS = {"service_short", "court_short", "judge_short", "firm_short", "event_short", "adjuster_short",
               "team_short", "venue_short"}
CODE_SLOTS = {"incident_number", "deploy_id", "severity", "aws_region", "version", "case_number", "court_code",
              "bar_number", "courtroom", "cause_code", "state_code", "claim_number", "policy_number", "event_code",
              "license", "abbreviation", "game_code", "season", "position"}


def devops(catalog):
    m = catalog.mentions
    return {"service": m("services", "name"), "service_short": short("services", "name", SERVICE_SHORT),
            "team": m("teams", "name"), "manager": m("teams", "manager"), "repo": m("repositories", "full_name"),
            "visibility": m("repositories", "visibility"), "image": m("images", "name"),
            "registry": m("images", "registry"), "language": m("services", "language"), "tier": m("services", "tier"),
            "kind": m("services", "kind"), "service_status": m("services", "status"),
            "environment": m("deployments", "environment"), "aws_region": m("deployments", "region"),
            "deploy_status": m("deployments", "status"), "deploy_id": m("deployments", "deploy_id"),
            "version": m("deployments", "version"), "deployer": m("deployments", "deployed_by"),
            "severity": m("incidents", "severity"), "incident_status": m("incidents", "status"),
            "incident_number": m("incidents", "incident_number"), "root_cause": m("incidents", "root_cause"),
            "commander": m("incidents", "commander")}


def courts(catalog):
    m = catalog.mentions
    return {"court": m("courts", "name"), "court_code": m("courts", "code"),
            "court_short": short("courts", "name", COURT_SHORT), "county": m("courts", "county"),
            "level": m("courts", "level"), "judge": m("judges", "name"),
            "judge_short": short("judges", "name", JUDGE_SHORT), "judge_status": m("judges", "status"),
            "firm": m("law_firms", "name"), "firm_short": short("law_firms", "name", FIRM_SHORT),
            "attorney": catalog.people("attorneys"), "bar_number": m("attorneys", "bar_number"),
            "case_number": m("cases", "case_number"), "caption": m("cases", "caption"),
            "case_type": m("cases", "case_type"), "case_status": m("cases", "status"),
            "hearing_type": m("hearings", "hearing_type"), "courtroom": m("hearings", "courtroom"),
            "outcome": m("hearings", "outcome")}


def claims(catalog):
    m = catalog.mentions
    return {"cause": m("perils", "name"), "cause_code": m("perils", "code"), "peril_category": m("perils", "category"),
            "event": m("events", "name"), "event_code": m("events", "cat_code"),
            "event_short": short("events", "name", EVENT_SHORT), "adjuster": m("adjusters", "name"),
            "adjuster_short": short("adjusters", "name", ADJUSTER_SHORT), "region": m("adjusters", "region"),
            "license": m("adjusters", "license_number"), "policyholder": m("policyholders", "name"),
            "holder_kind": m("policyholders", "kind"), "county": m("policyholders", "county"),
            "state_code": m("policyholders", "state_code"), "line": m("policies", "line"),
            "policy_status": m("policies", "status"), "policy_number": m("policies", "policy_number"),
            "claim_number": m("claims", "claim_number"), "claim_status": m("claims", "status"),
            "crop": m("claims", "crop")}


def sports(catalog):
    m = catalog.mentions
    return {"team": m("teams", "name"), "team_short": short("teams", "name", TEAM_SHORT),
            "abbreviation": m("teams", "abbreviation"), "league": m("teams", "league"),
            "conference": m("teams", "conference"), "city": m("teams", "city"), "venue": m("venues", "name"),
            "venue_short": short("venues", "name", VENUE_SHORT), "player": catalog.people("players"),
            "position": m("players", "position"), "player_status": m("players", "status"),
            "season": m("games", "season"), "game_type": m("games", "game_type"), "game_status": m("games", "status"),
            "game_code": m("games", "game_code")}


SLOTS = {"devops": devops, "courts": courts, "claims": claims, "sports": sports}
