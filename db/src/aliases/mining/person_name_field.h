// Whether a field's values are people's names, which decides whether the person and nickname
// alias generators run for it: a column of two capitalised words ('Quillon Orchards', 'Creek
// Flood') reads like one of personal names, yet its last word is no surname.
//
// The field's name decides first: a word of a person's role or of a name's part ('author',
// 'owner', 'first_name'), or a bare name ('name', 'full_name') in a table named for people. Else
// its values do: most of those that read as personal names end in a word that is no ordinary
// English word, as a surname mostly is not ('Garcia', 'Nguyen'; 'Smith' and 'Baker' are), while
// the last word of a farm, a shop or an event mostly is ('Orchards', 'Bakery', 'Flood').
// Pure functions of their arguments.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// Words of a field's or table's name, in the singular, for people in a role towards its rows.
inline constexpr std::array<std::string_view, 119> PERSON_ROLE_WORDS = {
    "actor",          "actress",      "adviser",     "advisor",    "agent",      "analyst",
    "applicant",      "approver",     "artist",      "assignee",   "athlete",    "attendee",
    "attorney",       "author",       "beneficiary", "borrower",   "broker",     "buyer",
    "candidate",      "captain",      "cardholder",  "caregiver",  "ceo",        "chair",
    "chairman",       "chairperson",  "chef",        "citizen",    "claimant",   "client",
    "coach",          "composer",     "consultant",  "contact",    "counselor",  "customer",
    "dentist",        "director",     "doctor",      "donor",      "driver",     "editor",
    "employee",       "engineer",     "founder",     "guardian",   "guest",      "host",
    "human",          "illustrator",  "individual",  "inspector",  "instructor", "intern",
    "inventor",       "investigator", "journalist",  "judge",      "landlord",   "lawyer",
    "lecturer",       "manager",      "mayor",       "member",     "mentor",     "musician",
    "narrator",       "nominee",      "novelist",    "nurse",      "officer",    "owner",
    "painter",        "parent",       "participant", "passenger",  "patient",    "patron",
    "people",         "person",       "personnel",   "physician",  "pilot",      "player",
    "poet",           "president",    "principal",   "professor",  "recipient",  "reporter",
    "representative", "requester",    "researcher",  "resident",   "reviewer",   "rider",
    "salesperson",    "scientist",    "seller",      "senator",    "singer",     "speaker",
    "spouse",         "staff",        "student",     "supervisor", "surgeon",    "teacher",
    "tenant",         "therapist",    "trainee",     "traveler",   "tutor",      "user",
    "volunteer",      "voter",        "worker",      "writer",     "witness",
};

// Words of a field's name, in the singular, for a firm.
inline constexpr std::array<std::string_view, 16> FIRM_FIELD_WORDS = {
    "agency",       "brand",    "business",      "company",  "contractor", "employer",
    "firm",         "maker",    "manufacturer",  "merchant", "org",        "organisation",
    "organization", "supplier", "subcontractor", "vendor",
};

// Words of a field's name for a part of a personal name.
inline constexpr std::array<std::string_view, 11> PERSON_NAME_PART_WORDS = {
    "first",    "last",      "given",    "family",    "middle",     "surname",
    "forename", "firstname", "lastname", "givenname", "familyname",
};

// Words that leave a field's name about a name and nothing else ('name', 'full_name').
inline constexpr std::array<std::string_view, 4> BARE_NAME_FIELD_WORDS = {"name", "full", "display",
                                                                          "preferred"};

// The least share of the values read as personal names whose last part is no ordinary English
// word, for the values alone to make a field one of people's names.
inline constexpr double SURNAME_LIKE_SHARE = 0.5;

// The field's name names one part of a personal name ('last_name', 'surname'): a word of a
// name's part that is the whole name ('surname', 'firstname') or beside 'name' ('first_name').
bool names_personal_name_part(std::string_view field_name);

// The field's name, or its table's for a bare name field, names people.
bool has_person_name_field_name(const FieldProfile& field);

// The field's name names people, or its values read as people's names and most of them end in a
// word that is no ordinary English word (nor the plural of one). Blank values and values that
// are no personal name count neither way; with none left it is false.
bool is_person_name_field(const FieldProfile& field, std::span<const ValueCount> values);

// The field's name names a firm (one of FIRM_FIELD_WORDS): its values are firms' names, however
// much they read like people's ('Brandt Haulage').
bool names_firms(std::string_view field_name);

// A column of people: its values read as personal names (is_person_value_field), and its name
// names people ('contact', 'supplier_contact'), or else names no firm and its values end in
// surnames (is_person_name_field). A person's name is of another kind than a firm's, so such a
// column takes no firm's name (its e-mail domain) as an alias.
bool is_column_of_people(const FieldProfile& field, std::span<const ValueCount> values);

}  // namespace korrimel::catalog
