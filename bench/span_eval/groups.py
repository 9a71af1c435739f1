"""The groups of catalogs of the span evaluation, each registered by one line of GROUPS.

A group is named by its role and its number among the groups of that role (held-out-1,
held-out-2 ..; the external sets are external-1 ..), the one tuning group by its role alone
("tuning"). It is a folder beside this file, named as the group with "_" for "-" (held-out-1 in
held_out_1/), holding:
- catalogs.py: MAKERS, one function per catalog, `maker(rng) -> makers.Catalog`, named as the catalog;
- questions.py: TEMPLATES and NO_VALUE ({catalog: lines}), SLOTS ({catalog: function(catalog) ->
  {slot: [(mention, gold)]}}), SHORT_SLOTS and CODE_SLOTS (the slot names filled with short names
  and with codes);
- hand_written.txt: questions written out in full with their gold, "catalog | question | gold | tags";
- vocabulary.py (or whatever else it needs), imported relatively; shared makers come from makers.py,
  never from another group.

The role says what a group's figures mean: "tuning" is the set resolve_anywhere's rules were tuned
on; a "held-out" group's questions and gold were written before resolve_anywhere was run on its
catalogs, and no rule was tuned on them. The "external" groups, the question sets written by
other hands, are not registered here: external_sets.py reads them where they are kept. Every
group's questions are drawn from one seeded stream in the order of GROUPS: a new group goes last,
so the questions of the groups before it stay the same for a seed."""
import importlib
import random
from dataclasses import dataclass
from functools import cached_property
from pathlib import Path

HERE = Path(__file__).resolve().parent


@dataclass(frozen=True)
class Group:
    name: str  # as --catalogs takes it and the report titles it
    role: str  # "tuning" or "held-out"
    description: str  # its kinds of catalog and the traps they hold
    messages: bool = False  # every hand-written text is a message, reported apart as a set's long texts

    @property
    def folder(self):
        return HERE / self.name.replace("-", "_")

    def _module(self, part):
        return importlib.import_module(f"{self.folder.name}.{part}")

    @cached_property
    def makers(self):
        return self._module("catalogs").MAKERS

    @cached_property
    def questions(self):
        return self._module("questions")

    @property
    def catalogs(self):
        return [make.__name__ for make in self.makers]

    @property
    def hand_written(self):
        return self.folder / "hand_written.txt"


GROUPS = [
    Group("tuning", "tuning",
          "geography (countries with ISO alpha-2 and alpha-3 codes, world cities, capitals that are cities too), "
          "retail (US states and currencies whose codes most customers and orders share, generated company "
          "names, products with SKUs), hr (departments with short codes, offices, job titles, employees named as "
          "people) and travel (airports and airlines with IATA codes, their short names, flights)"),
    Group("held-out-1", "held-out",
          "education (districts with short codes, schools named after people and places, subjects and courses "
          "whose codes are English words: ART, BAND, CHOIR; letter grades), real_estate (neighborhoods, "
          "agencies, agents, buildings, listing types with word codes, MLS numbers), automotive (makes with "
          "codes, models such as 'Model 3' or 'F-150', dealers sharing state codes, lenders named after makes, "
          "VINs) and restaurants (cuisines with codes, restaurants whose status is 'OPEN', menus, inspections "
          "with letter grades)"),
    Group("held-out-2", "held-out",
          "public_services (agencies whose codes are English words or a number: PARKS, FIRE, 311; numbered "
          "wards, permit types with word codes: SIGN, FENCE, TREE; facilities whose names end in numbers, "
          "permit and request numbers), energy (fuels with codes such as SUN and WAT, plants named with "
          "ordinary words or holding other plants' names: Independence, Comanche / Comanche Peak, Fermi 2; "
          "numeric plant and unit codes), logistics (ports with UN/LOCODEs, carriers with SCACs, vessels named "
          "after ports and carriers: OOCL Hong Kong; ISO container types, IMO numbers) and library (branches "
          "with word codes: PARK, OAK, KING; authors, titles that are ordinary words or numbers: It, Misery, "
          "1984, Catch-22; ISBNs, barcodes, card numbers)"),
    Group("held-out-3", "held-out",
          "devops (teams, services and container images sharing words: 'nginx' beside 'library/nginx', "
          "'gateway' beside 'gateway-v2'; incidents INC-20431 with statuses people call by other words), courts "
          "(judges whose surnames are English words or titles: King, Bishop, Young, Judge; cases captioned "
          "'A v. B'; case and bar numbers), claims (peril codes that are English words in capitals: FLOOD, FIRE, "
          "HAIL; events such as 'Mill Creek Flood'; adjusters named Flood or Frost; farms such as 'Nguyen "
          "Orchards'; policy and claim numbers) and sports (teams named Heat, Magic, Thunder; players named "
          "King or Love; venues holding other words; league abbreviations shared across leagues)"),
    Group("held-out-4", "held-out",
          "pharmacy (conditions that are ordinary words: Stroke, Gout, Pain; generic drugs beside brands stored "
          "in another column or nowhere: Zoloft, Lipitor; combinations holding a drug's name; strengths such as "
          "'500 mg'; prescribers named Hale, Moss, Rich or Stone and pharmacies named after them; NDCs, "
          "prescriptions RX-0048213 with statuses people call by other words: dispensed, canceled), music "
          "(artists named Yes, Heart, Journey, Chicago, Boston, Live, Future; albums titled 1989, 21, Help!, Red "
          "or holding an artist's name: Queen II, Chicago 17; songs sharing titles with albums and artists; "
          "labels Apple, Epic, Island; ISRCs), manufacturing (Line 1 .. Line 12; machines with asset tags and "
          "model codes; parts P-10442-A; suppliers named after people and places; shifts Day, Swing, Night; "
          "defect codes that are English words in capitals: BURR, CRACK, DENT, SHORT, RUN; operators named "
          "Turner or Mason; work orders WO-2025-00412) and markets (tickers that are words or letters: CAT, KO, "
          "F, LOW, FUN, ALL, NOW, A, IT, ON; General Electric beside General Motors and General Mills; exchange "
          "codes and MICs; sectors Energy, Materials, Utilities; ISINs; account holders named Price, Banks, "
          "Cash or Stock; order statuses people call executed or canceled; currencies)"),
    Group("held-out-5", "held-out",
          "long texts: messages of 30 to 80 words (emails, notes, alerts, reviews, summaries), a third naming no "
          "value while using as ordinary words what the catalogs store as statuses, categories, kinds, features "
          "and codes; over veterinary (clinics, procedures with codes and categories such as Preventive and "
          "Emergency, vets by specialty, pets named Pepper or Captain, appointments APT-30412 booked or "
          "completed), water_utility (districts with two-letter codes, plants online or offline, mains WM-2231 "
          "of cast iron or copper, requests SR-118402 of categories Leak, Meter, Billing, Odor; alerts; water "
          "tests that pass or fail; rate classes), research_grants (departments and funders with codes, "
          "investigators by title, grants GR-2024-0117 that are drafts, submitted, awarded or declined, of types "
          "Seed and Travel, with keyword lists; reports due, late or accepted) and coworking (locations, rooms "
          "named Atlas or Summit of kinds Desk and Meeting Room with feature lists such as 'Wifi, Projector', "
          "plans with codes, members active or paused, bookings BK-77120, tickets of categories Cleaning, "
          "Internet, Heating, Noise at priorities Low, Normal, Urgent)"),
    Group("held-out-6", "held-out",
          "messages of 30 to 70 words (e-mails, notes, tickets, reviews), half naming no value while using in "
          "their ordinary sense the statuses, payment methods, job titles, team codes and numbered rooms the "
          "catalogs store; over theatre (stages '214' beside 'Studio 2', shows, bookings paid by Cash or Gift "
          "Voucher, On Hold or Refunded, staff by title and team: Usher, FOH, TECH), bike_share (stations with "
          "codes, bikes In Service or Needs Repair, plans, repairs Waiting for Parts, Mechanic, OPS), catering "
          "(menus, dietary labels, events Tentative or Deposit Paid, invoices paid by Cheque or Card, Head Chef, "
          "Server, kitchens '112') and marina (berths 'A12' and '114', boats named Patience or Liberty, services "
          "Haul Out and Winter Storage, jobs Waiting on Parts, Harbour Master, Dock Hand). theatre and "
          "bike_share may be read to choose a rule; catering and marina choose nothing",
          messages=True),
    Group("held-out-7", "held-out",
          "messages of 25 to 60 words (e-mails, notes, tickets, reviews), about half naming no value while using "
          "in their ordinary sense the statuses, payment methods, job titles, sizes and numbered rooms and bays "
          "the catalogs store, beside counts ('40 boxes'); over print_shop (customers, products, machines in rooms "
          "'17' or 'Finishing Room', orders Awaiting Proof, Ready or On Hold paid by Card or Invoice, Designer, "
          "Driver, DTP), solar_installer (customers by town, kit 'Sunvale 420', bays '12' beside 'Yard', jobs "
          "Scaffold Up or Snagging on Slate or Tile roofs, Surveyor, Electrician, INST), self_storage (sites, "
          "units 'A14', '112', 'Locker 6' of sizes Small or Large, Available or Occupied, leases in Arrears with "
          "Basic Cover, tenants paying by Direct Debit or Cash) and driving_school (instructors by grade and area, "
          "cars Manual or Automatic, pupils Active or Passed, test centres, lessons Standard, Motorway or Mock "
          "Test, Booked, Done or No Show). print_shop and solar_installer may be read to choose a rule; "
          "self_storage and driving_school choose nothing",
          messages=True),
]

# The groups the confidence table is fitted on (fit_confidence.py), external sets included, and
# those kept apart: never fitted on, read only for their figures. A group read that is in neither
# list stops the fit, so that no new group is fitted on silently: a new held-out group goes to
# KEPT_APART, a set chosen for fitting to FITTED.
FITTED = ["tuning", "held-out-1", "held-out-2", "held-out-3",
          "external-1", "external-2", "external-3", "external-4", "external-5", "external-6"]
KEPT_APART = ["held-out-4", "held-out-5", "held-out-6", "held-out-7"]


def named(name):
    return next(group for group in GROUPS if group.name == name)


def catalog_names():
    """Every catalog of every group, in the order of GROUPS."""
    return [name for group in GROUPS for name in group.catalogs]


def group_of(catalog):
    return next(group for group in GROUPS if catalog in group.catalogs)


def catalogs(seed):
    """Every group's catalogs, in memory; the same seed gives the same rows."""
    return {make.__name__: make(random.Random(f"{seed}-{make.__name__}"))
            for group in GROUPS for make in group.makers}
