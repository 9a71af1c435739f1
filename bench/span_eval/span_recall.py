"""Recall of resolve_anywhere on ordinary sentences: a records catalog of a few hundred place names
(one table, a country column and a city column), and sentences that each name one of them among
ordinary words that are not agreement stop words; every other sentence misspells the name by one
letter. A sentence counts as found when the named value is among the top 3 candidates, and as
first when it is the top candidate. Prints found/total and first/total for all sentences, for
those spelled right and for those with a typo.
Run: PYTHONPATH=<build>/bindings/python python bench/span_eval/span_recall.py [SENTENCES] [SEED]"""
import random
import sys

import korrimel

COUNTRIES = """Afghanistan Albania Algeria Andorra Angola Argentina Armenia Australia Austria Azerbaijan
Bahrain Bangladesh Barbados Belarus Belgium Belize Benin Bhutan Bolivia Botswana Brazil Brunei Bulgaria
Burundi Cambodia Cameroon Canada Chad Chile China Colombia Comoros Croatia Cuba Cyprus Denmark Djibouti
Dominica Ecuador Egypt Eritrea Estonia Eswatini Ethiopia Fiji Finland France Gabon Gambia Georgia Germany
Ghana Greece Grenada Guatemala Guinea Guyana Haiti Honduras Hungary Iceland India Indonesia Iran Iraq
Ireland Israel Italy Jamaica Japan Jordan Kazakhstan Kenya Kiribati Kuwait Kyrgyzstan Laos Latvia Lebanon
Lesotho Liberia Libya Liechtenstein Lithuania Luxembourg Madagascar Malawi Malaysia Maldives Mali Malta
Mauritania Mauritius Mexico Micronesia Moldova Monaco Mongolia Montenegro Morocco Mozambique Myanmar
Namibia Nauru Nepal Netherlands Nicaragua Niger Nigeria Norway Oman Pakistan Palau Panama Paraguay Peru
Philippines Poland Portugal Qatar Romania Russia Rwanda Samoa Senegal Serbia Seychelles Singapore
Slovakia Slovenia Somalia Spain Sudan Suriname Sweden Switzerland Syria Tajikistan Tanzania Thailand Togo
Tonga Tunisia Turkey Turkmenistan Tuvalu Uganda Ukraine Uruguay Uzbekistan Vanuatu Venezuela Vietnam
Yemen Zambia Zimbabwe""".split() + [
    "Costa Rica", "El Salvador", "New Zealand", "Saudi Arabia", "South Africa", "South Korea",
    "Sri Lanka", "United Kingdom", "United States", "Sierra Leone", "Burkina Faso", "Cape Verde",
    "North Macedonia", "Papua New Guinea", "Dominican Republic", "Czech Republic", "Ivory Coast",
    "East Timor", "San Marino", "Solomon Islands", "Marshall Islands", "Trinidad and Tobago"]

CITIES = """Aberdeen Accra Adelaide Amsterdam Ankara Antwerp Athens Atlanta Auckland Baghdad Baku
Bangalore Bangkok Barcelona Beijing Beirut Belgrade Bergen Berlin Bilbao Bogota Bologna Bordeaux Boston
Bratislava Brisbane Bristol Brussels Bucharest Budapest Cairo Calgary Cardiff Casablanca Chengdu Chennai
Chicago Cologne Copenhagen Dakar Dallas Damascus Delhi Denver Detroit Dhaka Dortmund Dresden Dublin Durban
Edinburgh Florence Frankfurt Fukuoka Geneva Genoa Glasgow Gothenburg Granada Guangzhou Hamburg Hanoi
Hanover Harare Havana Helsinki Houston Huangshi Istanbul Jakarta Johannesburg Kabul Kampala Karachi
Kathmandu Khartoum Kigali Kingston Kinshasa Kolkata Krakow Kyoto Lagos Lahore Leeds Leipzig Lima Lisbon
Liverpool Ljubljana Lusaka Lyon Madrid Manchester Manila Marseille Medellin Melbourne Memphis Milan
Minsk Mombasa Montevideo Montreal Moscow Mumbai Munich Nagoya Nairobi Nanjing Naples Nashville Nice
Odessa Osaka Oslo Ottawa Palermo Paris Perth Philadelphia Phoenix Porto Prague Pretoria Quito Rabat
Recife Reykjavik Riga Rotterdam Salvador Santiago Sapporo Seattle Seoul Seville Shanghai Shenzhen Sofia
Stockholm Stuttgart Surabaya Sydney Taipei Tallinn Tampere Tashkent Tbilisi Tehran Tianjin Tokyo
Toronto Toulouse Tripoli Tunis Turin Valencia Vancouver Venice Vienna Vilnius Warsaw Wellington Wuhan
Yerevan Zagreb Zurich""".split() + [
    "New York", "Los Angeles", "San Francisco", "Rio de Janeiro", "Buenos Aires", "Mexico City",
    "Hong Kong", "Kuala Lumpur", "Cape Town", "Tel Aviv", "Sao Paulo", "Las Vegas", "New Orleans",
    "Ho Chi Minh City", "Abu Dhabi", "Saint Petersburg", "Port Louis", "Addis Ababa", "Dar es Salaam",
    "Santo Domingo", "Panama City", "Quebec City", "Salt Lake City", "San Diego", "Kansas City"]

# Ordinary words: none is an agreement stop word, a field word of a location or a generic noun.
WORDS = """summary please today weekly report numbers yesterday sales growth budget meeting travel
office shipping revenue trip notes latest quick review update total average forecast visit planning
holiday weather traffic prices quarterly monthly compare figures draft agenda tomorrow morning
evening lunch flight hotel booking expenses""".split()


def typo(name, rng):
    """One letter of a word of at least five letters replaced by another letter."""
    words = name.split()
    spots = [(w, i) for w, word in enumerate(words) if len(word) >= 5 for i in range(1, len(word))]
    if not spots:
        return None
    w, i = rng.choice(spots)
    word = words[w]
    letter = rng.choice([c for c in "abcdefghijklmnopqrstuvwxyz" if c != word[i].lower()])
    words[w] = word[:i] + letter + word[i + 1:]
    return " ".join(words)


def sentences(count, rng):
    """(sentence, value, typo?) triples: the value among 1 to 4 ordinary words."""
    names = sorted(set(COUNTRIES)) + sorted(set(CITIES) - set(COUNTRIES))
    out = []
    while len(out) < count:
        value = rng.choice(names)
        misspelt = len(out) % 2 == 1
        mention = typo(value, rng) if misspelt else value
        if mention is None:
            continue
        words = rng.sample(WORDS, rng.randint(1, 4))
        words.insert(rng.randint(0, len(words)), mention)
        out.append((" ".join(words), value, misspelt))
    return out


def catalog():
    rng = random.Random(7)
    cities = sorted(set(CITIES))
    countries = sorted(set(COUNTRIES))
    records = [{"country": countries[i % len(countries)], "city": city} for i, city in enumerate(cities)]
    records += [{"country": country, "city": rng.choice(cities)} for country in countries]
    return korrimel.index_records(records, table_name="places")


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 400
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 28
    cat = catalog()
    found = {False: 0, True: 0}
    first = {False: 0, True: 0}
    total = {False: 0, True: 0}
    for text, value, misspelt in sentences(count, random.Random(seed)):
        total[misspelt] += 1
        top = [c["value"] for c in cat.resolve_anywhere(text, top_n=3)]
        found[misspelt] += value in top
        first[misspelt] += top[:1] == [value]
    for label, keys in (("all", (False, True)), ("spelled right", (False,)), ("one typo", (True,))):
        n = sum(total[k] for k in keys)
        print(f"{label:14} found {sum(found[k] for k in keys)}/{n}, first {sum(first[k] for k in keys)}/{n}")


if __name__ == "__main__":
    main()
