#include "phonetic/double_metaphone.h"

#include <cstdint>

#include "korrimel/core/unicode.h"

namespace korrimel::core {

bool string_at(std::string_view word, std::ptrdiff_t start, std::size_t length,
               std::initializer_list<std::string_view> candidates) {
  if (start < 0 || static_cast<std::size_t>(start) + length > word.size()) return false;
  const char* piece = word.data() + start;
  // Candidates have one to six letters: a plain loop beats a call to memcmp per candidate.
  for (std::string_view candidate : candidates) {
    if (candidate.size() != length) continue;
    std::size_t k = 0;
    while (k < length && piece[k] == candidate[k]) ++k;
    if (k == length) return true;
  }
  return false;
}

namespace {

// A code keeps only its first four characters, but its length still decides when the loop stops:
// capping the stored length at four gives the same stop test without growing a string.
class CodeBuffer {
 public:
  void add(std::string_view letters) {
    for (char c : letters) {
      if (size_ < CODE_LENGTH) chars_[size_++] = c;
    }
  }
  bool full() const { return size_ >= CODE_LENGTH; }
  bool empty() const { return size_ == 0; }
  std::string str() const { return std::string(chars_, size_); }

 private:
  static constexpr std::uint8_t CODE_LENGTH = 4;
  char chars_[CODE_LENGTH] = {};
  std::uint8_t size_ = 0;
};

// One encoding run over the prepared word: uppercase ASCII letters only, never padded, so every
// look past either end of the word fails.
class Encoder {
 public:
  explicit Encoder(std::string_view word)
      : w_(word), last_(static_cast<std::ptrdiff_t>(word.size()) - 1) {
    slavo_germanic_ = w_.find('W') != std::string_view::npos ||
                      w_.find('K') != std::string_view::npos ||
                      w_.find("CZ") != std::string_view::npos;
  }

  DoubleMetaphoneCode run();

 private:
  using Pos = std::ptrdiff_t;

  // The letter at `i`, or '\0' outside the word, so that equality tests there are false.
  char at(Pos i) const { return (i < 0 || i > last_) ? '\0' : w_[static_cast<std::size_t>(i)]; }
  // Y is deliberately not a vowel here.
  bool is_vowel(Pos i) const {
    char c = at(i);
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
  }
  bool at_any(Pos start, std::size_t length, std::initializer_list<std::string_view> c) const {
    return string_at(w_, start, length, c);
  }
  void add(std::string_view both) {
    primary_.add(both);
    alternate_.add(both);
  }
  void add(std::string_view primary, std::string_view alternate) {
    primary_.add(primary);
    alternate_.add(alternate);
  }
  // Germanic prefix test; the published "VAN "/"VON " candidates end in a space and never match.
  bool starts_germanic() const { return at_any(0, 3, {"SCH"}); }

  Pos encode_c(Pos i);
  Pos encode_d(Pos i);
  Pos encode_g(Pos i);
  Pos encode_h(Pos i);
  Pos encode_j(Pos i);
  Pos encode_l(Pos i);
  Pos encode_m(Pos i);
  Pos encode_p(Pos i);
  Pos encode_r(Pos i);
  Pos encode_s(Pos i);
  Pos encode_t(Pos i);
  Pos encode_w(Pos i);
  Pos encode_x(Pos i);
  Pos encode_z(Pos i);
  // Letters that code one way and swallow an immediate double.
  Pos encode_simple(Pos i, char letter, std::string_view code) {
    add(code);
    return at(i + 1) == letter ? i + 2 : i + 1;
  }

  std::string_view w_;
  Pos last_;
  bool slavo_germanic_ = false;
  CodeBuffer primary_;
  CodeBuffer alternate_;
};

DoubleMetaphoneCode Encoder::run() {
  Pos i = 0;
  // Silent first letter.
  if (at_any(0, 2, {"GN", "KN", "PN", "AE", "WR"})) i = 1;
  // An initial X sounds like Z ('Xavier').
  if (at(0) == 'X') {
    add("S");
    i = 1;
  }

  while ((!primary_.full() || !alternate_.full()) && i <= last_) {
    switch (at(i)) {
      case 'A':
      case 'E':
      case 'I':
      case 'O':
      case 'U':
        if (i == 0) add("A");
        i += 1;
        break;
      case 'B':
        // A silent B after M ('dumb') was already passed over by the M rule.
        i = encode_simple(i, 'B', "P");
        break;
      case 'C':
        i = encode_c(i);
        break;
      case 'D':
        i = encode_d(i);
        break;
      case 'F':
        i = encode_simple(i, 'F', "F");
        break;
      case 'G':
        i = encode_g(i);
        break;
      case 'H':
        i = encode_h(i);
        break;
      case 'J':
        i = encode_j(i);
        break;
      case 'K':
        i = encode_simple(i, 'K', "K");
        break;
      case 'L':
        i = encode_l(i);
        break;
      case 'M':
        i = encode_m(i);
        break;
      case 'N':
        i = encode_simple(i, 'N', "N");
        break;
      case 'P':
        i = encode_p(i);
        break;
      case 'Q':
        i = encode_simple(i, 'Q', "K");
        break;
      case 'R':
        i = encode_r(i);
        break;
      case 'S':
        i = encode_s(i);
        break;
      case 'T':
        i = encode_t(i);
        break;
      case 'V':
        i = encode_simple(i, 'V', "F");
        break;
      case 'W':
        i = encode_w(i);
        break;
      case 'X':
        i = encode_x(i);
        break;
      case 'Z':
        i = encode_z(i);
        break;
      default:  // Y adds nothing
        i += 1;
        break;
    }
  }

  DoubleMetaphoneCode code{primary_.str(), alternate_.str()};
  if (code.alternate.empty()) code.alternate = code.primary;
  return code;
}

Encoder::Pos Encoder::encode_c(Pos i) {
  // Germanic ACH ('bacher', 'macher'), but not before I or E.
  if (i > 1 && !is_vowel(i - 2) && at_any(i - 1, 3, {"ACH"}) && at(i + 2) != 'I' &&
      (at(i + 2) != 'E' || at_any(i - 2, 6, {"BACHER", "MACHER"}))) {
    add("K");
    return i + 2;
  }
  if (i == 0 && at_any(i, 6, {"CAESAR"})) {
    add("S");
    return i + 2;
  }
  // Italian 'chianti'.
  if (at_any(i, 4, {"CHIA"})) {
    add("K");
    return i + 2;
  }
  if (at_any(i, 2, {"CH"})) {
    // 'Michael'.
    if (i > 0 && at_any(i, 4, {"CHAE"})) {
      add("K", "X");
      return i + 2;
    }
    // Greek roots ('chemistry', 'chorus'), but not 'chore'.
    if (i == 0 &&
        (at_any(i + 1, 5, {"HARAC", "HARIS"}) || at_any(i + 1, 3, {"HOR", "HYM", "HIA", "HEM"})) &&
        !at_any(0, 5, {"CHORE"})) {
      add("K");
      return i + 2;
    }
    // Germanic, Greek or otherwise a KH sound; the published space alternative never matches.
    if (starts_germanic() || at_any(i - 2, 6, {"ORCHES", "ARCHIT", "ORCHID"}) ||
        at_any(i + 2, 1, {"T", "S"}) ||
        ((at_any(i - 1, 1, {"A", "O", "U", "E"}) || i == 0) &&
         at_any(i + 2, 1, {"L", "R", "N", "M", "B", "H", "F", "V", "W"}))) {
      add("K");
    } else if (i > 0) {
      if (at_any(0, 2, {"MC"})) {
        add("K");  // 'McHugh'
      } else {
        add("X", "K");
      }
    } else {
      add("X");
    }
    return i + 2;
  }
  // 'Czerny', but not the Polish WICZ.
  if (at_any(i, 2, {"CZ"}) && !at_any(i - 2, 4, {"WICZ"})) {
    add("S", "X");
    return i + 2;
  }
  // 'focaccia'.
  if (at_any(i + 1, 3, {"CIA"})) {
    add("X");
    return i + 3;
  }
  // Double C, but not 'McClellan'.
  if (at_any(i, 2, {"CC"}) && !(i == 1 && at(0) == 'M')) {
    // 'bellocchio' but not 'bacchus'.
    if (at_any(i + 2, 1, {"I", "E", "H"}) && !at_any(i + 2, 2, {"HU"})) {
      // 'accident', 'accede', 'succeed'; otherwise Italian 'bacci', 'bertucci'.
      if ((i == 1 && at(i - 1) == 'A') || at_any(i - 1, 5, {"UCCEE", "UCCES"})) {
        add("KS");
      } else {
        add("X");
      }
      return i + 3;
    }
    add("K");
    return i + 2;
  }
  if (at_any(i, 2, {"CK", "CG", "CQ"})) {
    add("K");
    return i + 2;
  }
  if (at_any(i, 2, {"CI", "CE", "CY"})) {
    // Italian against English.
    if (at_any(i, 3, {"CIO", "CIE", "CIA"})) {
      add("S", "X");
    } else {
      add("S");
    }
    return i + 2;
  }
  add("K");
  if (at_any(i + 1, 1, {"C", "K", "Q"}) && !at_any(i + 1, 2, {"CE", "CI"})) return i + 2;
  return i + 1;
}

Encoder::Pos Encoder::encode_d(Pos i) {
  if (at_any(i, 2, {"DG"})) {
    if (at_any(i + 2, 1, {"I", "E", "Y"})) {
      add("J");  // 'edge'
      return i + 3;
    }
    add("TK");  // 'edgar'
    return i + 2;
  }
  add("T");
  return at_any(i, 2, {"DT", "DD"}) ? i + 2 : i + 1;
}

Encoder::Pos Encoder::encode_g(Pos i) {
  if (at(i + 1) == 'H') {
    if (i > 0 && !is_vowel(i - 1)) {
      add("K");
      return i + 2;
    }
    // 'ghislane', 'ghiradelli'.
    if (i == 0) {
      add(at(i + 2) == 'I' ? "J" : "K");
      return i + 2;
    }
    // Silent GH after B, H or D ('hugh', 'bough', 'broughton').
    if ((i > 1 && at_any(i - 2, 1, {"B", "H", "D"})) ||
        (i > 2 && at_any(i - 3, 1, {"B", "H", "D"})) || (i > 3 && at_any(i - 4, 1, {"B", "H"}))) {
      return i + 2;
    }
    // 'laugh', 'McLaughlin', 'cough', 'rough', 'tough'.
    if (i > 2 && at(i - 1) == 'U' && at_any(i - 3, 1, {"C", "G", "L", "R", "T"})) {
      add("F");
    } else if (i > 0 && at(i - 1) != 'I') {
      add("K");
    }
    return i + 2;
  }
  if (at(i + 1) == 'N') {
    if (i == 1 && is_vowel(0) && !slavo_germanic_) {
      add("KN", "N");
    } else if (!at_any(i + 2, 2, {"EY"}) && at(i + 1) != 'Y' && !slavo_germanic_) {
      add("N", "KN");  // but not 'cagney'
    } else {
      add("KN");
    }
    return i + 2;
  }
  // 'tagliaro'.
  if (at_any(i + 1, 2, {"LI"}) && !slavo_germanic_) {
    add("KL", "L");
    return i + 2;
  }
  // GES, GEP, GEL, GIE, ... at the start.
  if (i == 0 &&
      (at(i + 1) == 'Y' ||
       at_any(i + 1, 2, {"ES", "EP", "EB", "EL", "EY", "IB", "IL", "IN", "IE", "EI", "ER"}))) {
    add("K", "J");
    return i + 2;
  }
  // GER and GY.
  if ((at_any(i + 1, 2, {"ER"}) || at(i + 1) == 'Y') &&
      !at_any(0, 6, {"DANGER", "RANGER", "MANGER"}) && !at_any(i - 1, 1, {"E", "I"}) &&
      !at_any(i - 1, 3, {"RGY", "OGY"})) {
    add("K", "J");
    return i + 2;
  }
  // Soft G, Italian 'biaggi'. The published French IER rule needs a space after the word and
  // never applies here.
  if (at_any(i + 1, 1, {"E", "I", "Y"}) || at_any(i - 1, 4, {"AGGI", "OGGI"})) {
    if (starts_germanic() || at_any(i + 1, 2, {"ET"})) {
      add("K");
    } else {
      add("J", "K");
    }
    return i + 2;
  }
  return encode_simple(i, 'G', "K");
}

Encoder::Pos Encoder::encode_h(Pos i) {
  // Kept only first before a vowel or between two vowels; this also passes over HH.
  if ((i == 0 || is_vowel(i - 1)) && is_vowel(i + 1)) {
    add("H");
    return i + 2;
  }
  return i + 1;
}

Encoder::Pos Encoder::encode_j(Pos i) {
  // Spanish 'jose'. Without the published trailing space even a lone JOSE keeps J first.
  if (at_any(i, 4, {"JOSE"})) {
    add("J", "H");
    return i + 1;
  }
  if (i == 0) {
    add("J", "A");  // 'Yankelovich' against 'Jankelowicz'
  } else if (is_vowel(i - 1) && !slavo_germanic_ && (at(i + 1) == 'A' || at(i + 1) == 'O')) {
    add("J", "H");  // Spanish 'bajador'
  } else if (i == last_) {
    add("J", "");
  } else if (!at_any(i + 1, 1, {"L", "T", "K", "S", "N", "M", "B", "Z"}) &&
             !at_any(i - 1, 1, {"S", "K", "L"})) {
    add("J");
  }
  return at(i + 1) == 'J' ? i + 2 : i + 1;
}

Encoder::Pos Encoder::encode_l(Pos i) {
  if (at(i + 1) != 'L') {
    add("L");
    return i + 1;
  }
  // Spanish 'cabrillo', 'gallegos': the LL is a Y sound, so the alternate gets nothing.
  if ((i == last_ - 2 && at_any(i - 1, 4, {"ILLO", "ILLA", "ALLE"})) ||
      ((at_any(last_ - 1, 2, {"AS", "OS"}) || at_any(last_, 1, {"A", "O"})) &&
       at_any(i - 1, 4, {"ALLE"}))) {
    add("L", "");
    return i + 2;
  }
  add("L");
  return i + 2;
}

Encoder::Pos Encoder::encode_m(Pos i) {
  add("M");
  // 'dumb', 'thumb', 'dumber': the B is silent.
  if ((at_any(i - 1, 3, {"UMB"}) && (i + 1 == last_ || at_any(i + 2, 2, {"ER"}))) ||
      at(i + 1) == 'M') {
    return i + 2;
  }
  return i + 1;
}

Encoder::Pos Encoder::encode_p(Pos i) {
  if (at(i + 1) == 'H') {
    add("F");
    return i + 2;
  }
  add("P");
  // 'campbell', 'raspberry'.
  return at_any(i + 1, 1, {"P", "B"}) ? i + 2 : i + 1;
}

Encoder::Pos Encoder::encode_r(Pos i) {
  // French 'rogier', but not 'hochmeier'.
  if (i == last_ && !slavo_germanic_ && at_any(i - 2, 2, {"IE"}) &&
      !at_any(i - 4, 2, {"ME", "MA"})) {
    add("", "R");
  } else {
    add("R");
  }
  return at(i + 1) == 'R' ? i + 2 : i + 1;
}

Encoder::Pos Encoder::encode_s(Pos i) {
  // 'island', 'isle', 'carlisle', 'carlysle'.
  if (at_any(i - 1, 3, {"ISL", "YSL"})) return i + 1;
  if (i == 0 && at_any(i, 5, {"SUGAR"})) {
    add("X", "S");
    return i + 1;
  }
  if (at_any(i, 2, {"SH"})) {
    if (at_any(i + 1, 4, {"HEIM", "HOEK", "HOLM", "HOLZ"})) {
      add("S");  // Germanic
    } else {
      add("X");
    }
    return i + 2;
  }
  // Italian and Armenian.
  if (at_any(i, 3, {"SIO", "SIA"}) || at_any(i, 4, {"SIAN"})) {
    if (!slavo_germanic_) {
      add("S", "X");
    } else {
      add("S");
    }
    return i + 3;
  }
  // 'smith' meets 'schmidt', 'snider' meets 'schneider'; Slavic SZ.
  if ((i == 0 && at_any(i + 1, 1, {"M", "N", "L", "W"})) || at_any(i + 1, 1, {"Z"})) {
    add("S", "X");
    return at_any(i + 1, 1, {"Z"}) ? i + 2 : i + 1;
  }
  if (at_any(i, 2, {"SC"})) {
    if (at(i + 2) == 'H') {
      // Dutch 'school', 'schooner'; 'schermerhorn', 'schenker'.
      if (at_any(i + 3, 2, {"OO", "ER", "EN", "UY", "ED", "EM"})) {
        if (at_any(i + 3, 2, {"ER", "EN"})) {
          add("X", "SK");
        } else {
          add("SK");
        }
        return i + 3;
      }
      if (i == 0 && !is_vowel(3) && at(3) != 'W') {
        add("X", "S");
      } else {
        add("X");
      }
      return i + 3;
    }
    if (at_any(i + 2, 1, {"I", "E", "Y"})) {
      add("S");
      return i + 3;
    }
    add("SK");
    return i + 3;
  }
  // French 'resnais', 'artois'.
  if (i == last_ && at_any(i - 2, 2, {"AI", "OI"})) {
    add("", "S");
  } else {
    add("S");
  }
  return at_any(i + 1, 1, {"S", "Z"}) ? i + 2 : i + 1;
}

Encoder::Pos Encoder::encode_t(Pos i) {
  if (at_any(i, 4, {"TION"}) || at_any(i, 3, {"TIA", "TCH"})) {
    add("X");
    return i + 3;
  }
  if (at_any(i, 2, {"TH"}) || at_any(i, 3, {"TTH"})) {
    // 'thomas', 'thames', or Germanic.
    if (at_any(i + 2, 2, {"OM", "AM"}) || starts_germanic()) {
      add("T");
    } else {
      add("0", "T");
    }
    return i + 2;
  }
  add("T");
  return at_any(i + 1, 1, {"T", "D"}) ? i + 2 : i + 1;
}

Encoder::Pos Encoder::encode_w(Pos i) {
  if (at_any(i, 2, {"WR"})) {
    add("R");
    return i + 2;
  }
  // 'Wasserman' meets 'Vasserman'; 'Uomo' meets 'Womo'. The position moves on at once, so the
  // WICZ rule is not tried for an initial W.
  if (i == 0 && (is_vowel(i + 1) || at_any(i, 2, {"WH"}))) {
    if (is_vowel(i + 1)) {
      add("A", "F");
    } else {
      add("A");
    }
    return i + 1;
  }
  // 'Arnow' meets 'Arnoff'.
  if ((i == last_ && is_vowel(i - 1)) || at_any(i - 1, 5, {"EWSKI", "EWSKY", "OWSKI", "OWSKY"}) ||
      starts_germanic()) {
    add("", "F");
    return i + 1;
  }
  // Polish 'filipowicz'.
  if (at_any(i, 4, {"WICZ", "WITZ"})) {
    add("TS", "FX");
    return i + 4;
  }
  return i + 1;
}

Encoder::Pos Encoder::encode_x(Pos i) {
  // French 'breaux'.
  if (!(i == last_ && (at_any(i - 3, 3, {"IAU", "EAU"}) || at_any(i - 2, 2, {"AU", "OU"})))) {
    add("KS");
  }
  return at_any(i + 1, 1, {"C", "X"}) ? i + 2 : i + 1;
}

Encoder::Pos Encoder::encode_z(Pos i) {
  // Chinese pinyin 'zhao'.
  if (at(i + 1) == 'H') {
    add("J");
    return i + 2;
  }
  if (at_any(i + 1, 2, {"ZO", "ZI", "ZA"}) || (slavo_germanic_ && i > 0 && at(i - 1) != 'T')) {
    add("S", "TS");
  } else {
    add("S");
  }
  return at(i + 1) == 'Z' ? i + 2 : i + 1;
}

}  // namespace

DoubleMetaphoneCode encode_double_metaphone(std::string_view text) {
  std::string word;
  word.reserve(text.size());
  for (char c : text) {
    if (is_ascii_alpha(c)) word.push_back(ascii_upper(c));
  }
  if (word.empty()) return {};
  return Encoder(word).run();
}

}  // namespace korrimel::core
