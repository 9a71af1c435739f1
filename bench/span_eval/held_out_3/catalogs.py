"""The four catalogs of the held-out-3 group, generated from vocabulary.py and a seed: kinds none of
the other groups covers, written by someone who does not tune, with the traps of real schemas, to
check resolve_anywhere on catalogs nobody tuned it on.

- devops: teams named with ordinary words (Payments, Search, Data), services that share those words
  ('payments', 'search', 'gateway' beside 'gateway-v2'), repositories and container images named
  'owner/name' ('acme/payments', 'library/nginx' beside the service 'nginx'), deployments with
  versions, environments and statuses, incidents numbered 'INC-20431' with severities 'SEV1'..'SEV4',
  statuses people call by other words (Resolved, Closed) and root causes.
- courts: courts with word codes, judges whose surnames are English words or titles (King, Bishop,
  Young, Judge, Justice, Major, Prince), law firms named after them, cases captioned "A v. B" whose
  parties share those names, case numbers 'CV-2024-001234', attorneys with bar numbers, hearings.
- claims: perils whose codes are English words in capitals (FLOOD, FIRE, WIND, HAIL), catastrophe
  events named with common nouns (Mill Creek Flood, Smokehouse Creek Fire, Spring Freeze), adjusters
  whose surnames are weather words (Flood, Frost, Snow, Winter), farms and businesses (Nguyen
  Orchards, Sunny Acres, Storm Roofing), policies 'POL-...' and claims 'CLM-000812'.
- sports: teams named with ordinary words (Heat, Magic, Thunder, Storm, Sun, Sky, Wild, Lightning),
  abbreviations shared across leagues (MIN, CHI, SEA), venues named after companies (Target Center,
  Delta Center, Frost Bank Center), players whose surnames are English words, games and seasons.

The named entities (teams, services, repositories, images, courts, judges, firms, named cases,
perils, events, adjusters, policyholders, venues, teams, named players) are the same for every seed,
so hand-written questions can name them; the rows about them (deployments, incidents, generated
cases, hearings, policies, claims, games...) are drawn from the seed."""
import random

from makers import FIRST_NAMES, LAST_NAMES, Catalog, RowEntity, day, each_then_any, person, rows

from . import vocabulary as new


def devops(rng):
    fixed = random.Random("devops")
    teams = [(i + 1, name, channel, person(fixed)) for i, (name, channel) in enumerate(rows(new.DEVOPS_TEAMS))]
    team_id = {t[1]: t[0] for t in teams}
    services = [(i + 1, name, team_id[team], kind, tier, language, status)
                for i, (name, team, kind, tier, language, status) in enumerate(rows(new.SERVICES))]
    repositories = [(i + 1, name, team_id[team], visibility, branch, language)
                    for i, (name, team, visibility, branch, language) in enumerate(rows(new.REPOSITORIES))]
    images = [(i + 1, name, registry, team_id.get(team), tag)
              for i, (name, registry, team, tag) in enumerate(rows(new.IMAGES))]
    image_id = {image[1]: image for image in images}
    deployments = []
    for i, service in enumerate(each_then_any(rng, services, 1800)):
        image = image_id[new.SERVICE_IMAGES.get(service[1], f"acme/{service[1]}")]
        major, minor, *_ = image[4].replace("-", ".").split(".") + ["0"]
        version = f"{major}.{rng.randint(0, int(minor) if minor.isdigit() else 3)}.{rng.randint(0, 12)}"
        deployments.append((i + 1, f"DEP-{100000 + i}", service[0], image[0], version,
                            rng.choice(new.ENVIRONMENTS), rng.choice(new.REGIONS), rng.choice(new.DEPLOY_STATUSES),
                            person(rng), day(rng, [2024, 2025])))
    incidents = []
    for i in range(700):
        service = rng.choice(services)
        status = rng.choice(new.INCIDENT_STATUSES)
        incidents.append((i + 1, f"INC-{20000 + i}",
                          rng.choice(new.INCIDENT_TITLES).format(service=service[1]), service[0],
                          rng.choice(new.SEVERITIES), status, rng.choice(new.ROOT_CAUSES), person(rng),
                          day(rng, [2024, 2025]),
                          rng.randint(5, 600) if status in ("Resolved", "Closed") else None))
    return Catalog("devops", {
        "teams": (["id INTEGER PRIMARY KEY", "name TEXT", "slack_channel TEXT", "manager TEXT"], teams),
        "services": (["id INTEGER PRIMARY KEY", "name TEXT", "team_id INTEGER", "kind TEXT", "tier TEXT",
                      "language TEXT", "status TEXT"], services),
        "repositories": (["id INTEGER PRIMARY KEY", "full_name TEXT", "team_id INTEGER", "visibility TEXT",
                          "default_branch TEXT", "language TEXT"], repositories),
        "images": (["id INTEGER PRIMARY KEY", "name TEXT", "registry TEXT", "team_id INTEGER", "latest_tag TEXT"],
                   images),
        "deployments": (["id INTEGER PRIMARY KEY", "deploy_id TEXT", "service_id INTEGER", "image_id INTEGER",
                         "version TEXT", "environment TEXT", "region TEXT", "status TEXT", "deployed_by TEXT",
                         "deployed_on TEXT"], deployments),
        "incidents": (["id INTEGER PRIMARY KEY", "incident_number TEXT", "title TEXT", "service_id INTEGER",
                       "severity TEXT", "status TEXT", "root_cause TEXT", "commander TEXT", "opened_on TEXT",
                       "minutes_to_resolve INTEGER"], incidents),
    }, [RowEntity("teams", ("name",)), RowEntity("services", ("name",)), RowEntity("repositories", ("full_name",)),
        RowEntity("images", ("name",)), RowEntity("incidents", ("incident_number",)),
        RowEntity("deployments", ("deploy_id",))])


def case_number(rng, kind, year, taken):
    number = f"{new.CASE_TYPE_PREFIXES[kind]}-{year}-{rng.randint(0, 99999):06}"
    while number in taken:
        number = f"{new.CASE_TYPE_PREFIXES[kind]}-{year}-{rng.randint(0, 99999):06}"
    taken.add(number)
    return number


def courts(rng):
    fixed = random.Random("courts")
    court_rows = [(i + 1, code, name, county, level) for i, (code, name, county, level) in enumerate(rows(new.COURTS))]
    court_id = {c[1]: c[0] for c in court_rows}
    judges = [(i + 1, name, court_id[court], title, status, fixed.randint(1994, 2022))
              for i, (name, court, title, status) in enumerate(rows(new.JUDGES))]
    judge_id = {j[1]: j for j in judges}
    firms = [(i + 1, name, city) for i, (name, city) in enumerate(rows(new.LAW_FIRMS))]
    attorneys, bars = [], set()
    for i in range(160):
        bar = f"WSBA {fixed.randint(10000, 59999)}"
        while bar in bars:
            bar = f"WSBA {fixed.randint(10000, 59999)}"
        bars.add(bar)
        attorneys.append((i + 1, fixed.choice(FIRST_NAMES), fixed.choice(LAST_NAMES), bar,
                          fixed.choice(firms)[0], fixed.randint(1985, 2023)))
    cases, taken = [], set()
    named = [(caption, kind, court, judge, status) for caption, kind, court, judge, status in rows(new.CAPTIONS)]
    for caption, kind, court, judge, status in named:
        year = fixed.choice([2022, 2023, 2024, 2025])
        cases.append((caption, kind, court_id[court], judge_id[judge][0], status, year))
    for _ in range(1500):
        kind = rng.choice(["Civil", "Civil", "Criminal", "Criminal", "Family", "Probate", "Small Claims",
                           "Unlawful Detainer"])
        last = rng.choice(LAST_NAMES)
        other = rng.choice(LAST_NAMES + new.PARTY_COMPANIES)
        first = rng.choice(FIRST_NAMES)
        caption = {"Criminal": f"State v. {last}", "Probate": f"In re Estate of {first} {last}",
                   "Family": f"In re Marriage of {last}"}.get(kind, f"{last} v. {other}")
        judge = rng.choice(judges)
        year = rng.choice([2022, 2023, 2024, 2025])
        cases.append((caption, kind, judge[2], judge[0], rng.choice(new.CASE_STATUSES), year))
    case_rows = []
    for i, (caption, kind, court, judge, status, year) in enumerate(cases):
        prosecutor = firms[12 if court_rows[court - 1][3] == "King" else 13][0] if kind == "Criminal" else None
        case_rows.append((i + 1, case_number(fixed if i < len(named) else rng, kind, year, taken), caption, kind,
                          court, judge, status, day(rng, [year]), prosecutor or rng.choice(firms)[0],
                          rng.choice(firms)[0], rng.randint(1, 400) * 2500 if kind in ("Civil", "Small Claims")
                          else None))
    hearings = []
    for i in range(2600):
        case = rng.choice(case_rows)
        hearings.append((i + 1, case[0], rng.choice(new.HEARING_TYPES), case[5], rng.choice(new.COURTROOMS),
                         day(rng, [2024, 2025]), rng.choice(new.HEARING_OUTCOMES)))
    return Catalog("courts", {
        "courts": (["id INTEGER PRIMARY KEY", "code TEXT", "name TEXT", "county TEXT", "level TEXT"], court_rows),
        "judges": (["id INTEGER PRIMARY KEY", "name TEXT", "court_id INTEGER", "title TEXT", "status TEXT",
                    "appointed_year INTEGER"], judges),
        "law_firms": (["id INTEGER PRIMARY KEY", "name TEXT", "city TEXT"], firms),
        "attorneys": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "bar_number TEXT",
                       "firm_id INTEGER", "admitted_year INTEGER"], attorneys),
        "cases": (["id INTEGER PRIMARY KEY", "case_number TEXT", "caption TEXT", "case_type TEXT", "court_id INTEGER",
                   "judge_id INTEGER", "status TEXT", "filed_date TEXT", "plaintiff_firm_id INTEGER",
                   "defense_firm_id INTEGER", "amount_claimed INTEGER"], case_rows),
        "hearings": (["id INTEGER PRIMARY KEY", "case_id INTEGER", "hearing_type TEXT", "judge_id INTEGER",
                      "courtroom TEXT", "hearing_date TEXT", "outcome TEXT"], hearings),
    }, [RowEntity("courts", ("name", "code")), RowEntity("judges", ("name",)), RowEntity("law_firms", ("name",)),
        RowEntity("cases", ("case_number",))])


def claims(rng):
    fixed = random.Random("claims")
    perils = rows(new.PERILS)
    events = [(i + 1, code, name, peril, state, int(year)) for i, (code, name, peril, state, year) in
              enumerate(rows(new.EVENTS))]
    adjusters = [(i + 1, name, region, license) for i, (name, region, license) in enumerate(rows(new.ADJUSTERS))]
    holders = [(name, kind, county, state) for name, kind, county, state in rows(new.POLICYHOLDERS)]
    for _ in range(220):
        county, state = fixed.choice(new.HOME_COUNTIES)
        holders.append((person(fixed), "Homeowner", county, state))
    holders = [(i + 1, *holder) for i, holder in enumerate(dict.fromkeys(holders))]
    policies, numbers = [], set()
    for i, holder in enumerate(each_then_any(rng, holders, 900)):
        line = {"Farm": rng.choice(["Farmowners", "Crop", "Crop"]), "Business": "Commercial Property",
                "Municipality": "Commercial Property"}.get(holder[2]) or rng.choice(new.LINES)
        number = f"POL-{rng.randint(1000000, 9999999)}"
        while number in numbers:
            number = f"POL-{rng.randint(1000000, 9999999)}"
        numbers.add(number)
        policies.append((i + 1, number, holder[0], line, holder[3], holder[4], day(rng, [2020, 2021, 2022, 2023]),
                         rng.randint(40, 900) * 10, rng.choice(new.POLICY_STATUSES)))
    by_state = {}
    for policy in policies:
        by_state.setdefault(policy[5], []).append(policy)
    claim_rows = []
    for i in range(2400):
        event = rng.choice(events) if rng.random() < 0.45 else None
        policy = rng.choice(by_state.get(event[4], policies) if event else policies)
        cause = event[3] if event else rng.choice(perils)[0]
        if policy[3] == "Auto" and not event:
            cause = rng.choice(["COLL", "COLL", "THEFT", "VANDAL", "HAIL", "FLOOD"])
        crop = rng.choice(new.CROPS) if policy[3] == "Crop" else None
        loss = day(rng, [event[5]]) if event else day(rng, [2021, 2022, 2023, 2024, 2025])
        reserve = rng.randint(5, 4000) * 100
        status = rng.choice(new.CLAIM_STATUSES)
        paid = int(reserve * rng.uniform(0.3, 1.1)) if status in ("Paid", "Closed") else 0
        claim_rows.append((i + 1, f"CLM-{812 + i:06}", policy[0], event[0] if event else None,
                           cause, crop, loss, status, rng.choice(adjusters)[0], reserve, paid))
    return Catalog("claims", {
        "perils": (["code TEXT PRIMARY KEY", "name TEXT", "category TEXT"], perils),
        "events": (["id INTEGER PRIMARY KEY", "cat_code TEXT", "name TEXT", "peril_code TEXT", "state_code TEXT",
                    "year INTEGER"], events),
        "adjusters": (["id INTEGER PRIMARY KEY", "name TEXT", "region TEXT", "license_number TEXT"], adjusters),
        "policyholders": (["id INTEGER PRIMARY KEY", "name TEXT", "kind TEXT", "county TEXT", "state_code TEXT"],
                          holders),
        "policies": (["id INTEGER PRIMARY KEY", "policy_number TEXT", "policyholder_id INTEGER", "line TEXT",
                      "county TEXT", "state_code TEXT", "effective_date TEXT", "annual_premium INTEGER",
                      "status TEXT"], policies),
        "claims": (["id INTEGER PRIMARY KEY", "claim_number TEXT", "policy_id INTEGER", "event_id INTEGER",
                    "cause_code TEXT", "crop TEXT", "loss_date TEXT", "status TEXT", "adjuster_id INTEGER",
                    "reserve INTEGER", "paid INTEGER"], claim_rows),
    }, [RowEntity("perils", ("name", "code"), {("events", "peril_code"): "code", ("claims", "cause_code"): "code"}),
        RowEntity("events", ("name", "cat_code")), RowEntity("adjusters", ("name", "license_number")),
        RowEntity("policyholders", ("name",)), RowEntity("policies", ("policy_number",)),
        RowEntity("claims", ("claim_number",))])


def sports(rng):
    fixed = random.Random("sports")
    venues = [(i + 1, name, city, int(capacity)) for i, (name, city, capacity) in enumerate(rows(new.VENUES))]
    venue_id = {v[1]: v[0] for v in venues}
    teams = [(i + 1, name, code, league, conference, city, venue_id[venue])
             for i, (name, code, league, conference, city, venue) in enumerate(rows(new.SPORTS_TEAMS))]
    team = {t[1]: t for t in teams}
    players, numbers = [], set()
    for first, last, name in rows(new.NAMED_PLAYERS):
        players.append((first, last, team[name]))
    for _ in range(620):
        players.append((fixed.choice(FIRST_NAMES), fixed.choice(LAST_NAMES), fixed.choice(teams)))
    player_rows = []
    for i, (first, last, club) in enumerate(players):
        number = fixed.randint(0, 99)
        while (club[0], number) in numbers:
            number = fixed.randint(0, 99)
        numbers.add((club[0], number))
        player_rows.append((i + 1, first, last, club[0], fixed.choice(new.POSITIONS[club[3]]), number,
                            fixed.choice(new.PLAYER_STATUSES)))
    by_league = {}
    for t in teams:
        by_league.setdefault(t[3], []).append(t)
    games = []
    for i in range(2000):
        league = rng.choice(["NBA", "NBA", "WNBA", "NHL", "MLS"])
        home, away = rng.sample(by_league[league], 2)
        season = rng.choice(new.SEASONS)
        year = int(season[:4]) + rng.randint(0, 1)
        status = rng.choice(new.GAME_STATUSES)
        high = {"NBA": (85, 140), "WNBA": (60, 105), "NHL": (0, 7), "MLS": (0, 5)}[league]
        scores = (rng.randint(*high), rng.randint(*high)) if status.startswith("Final") else (None, None)
        games.append((i + 1, f"{league}-{season[:4]}-{i + 1:05}", season, rng.choice(new.GAME_TYPES), home[0], away[0],
                      home[6], day(rng, [year]), status, *scores))
    return Catalog("sports", {
        "venues": (["id INTEGER PRIMARY KEY", "name TEXT", "city TEXT", "capacity INTEGER"], venues),
        "teams": (["id INTEGER PRIMARY KEY", "name TEXT", "abbreviation TEXT", "league TEXT", "conference TEXT",
                   "city TEXT", "venue_id INTEGER"], teams),
        "players": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "team_id INTEGER",
                     "position TEXT", "jersey_number INTEGER", "status TEXT"], player_rows),
        "games": (["id INTEGER PRIMARY KEY", "game_code TEXT", "season TEXT", "game_type TEXT", "home_team_id INTEGER",
                   "away_team_id INTEGER", "venue_id INTEGER", "game_date TEXT", "status TEXT", "home_score INTEGER",
                   "away_score INTEGER"], games),
    }, [RowEntity("venues", ("name",)), RowEntity("teams", ("name",))])


MAKERS = (devops, courts, claims, sports)
