/*
 * Tests the calculation behind the main window's button, free of any GUI: reading numbers in
 * several regional formats, rounding halves to even on a double's exact value, the singly rounded
 * product and quotient, writing numbers, and berechne's checks, figures and sentence. Most tests
 * are value-parameterised GoogleTest suites. Each case struct carries a name, which fallName makes
 * the test's name and PrintTo prints, so a failure names its case. mal and geteilt are checked
 * against std::fma over random operands and at the edges of the double range. The messages are
 * spelt out here again, so a changed text in meldungen fails.
 */
#include "verbrauchsrechnung.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>

namespace rechnung {
namespace {

// Comma as decimal mark, point as grouping mark; every berechne failure case runs in it.
const Zahlenformat deutsch = deutschesZahlenformat();
// Aggregate order is decimal mark, then grouping mark: a point for decimals, a comma for
// thousands.
const Zahlenformat englisch{".", ","};
// A grouping mark two bytes long in UTF-8, so that a text holding only its first byte must fail as
// a number rather than match half a mark.
const Zahlenformat geschuetztesLeerzeichen{",", "\u00A0"};
// With both marks alike alsZahl drops the grouping mark, so here "1,5" reads as 1.5 and "1,2,3"
// holds a second decimal mark and fails.
const Zahlenformat gleicheZeichen{",", ","};
// Both marks are two-byte UTF-8 characters, so reading and writing are checked with marks longer
// than one byte on both sides.
const Zahlenformat arabisch{"\u066B", "\u066C"};

// The messages letter by letter, blanks counted, as the user reads them.
constexpr std::string_view keineZahl = "      Bitte nur Zahlen Eingeben!";        // six blanks
// Only the count of leading blanks tells this message from keineZahl. A test comparing against
// meldungen itself would pass unchanged however that count moved, so each text is kept here apart.
constexpr std::string_view keineZahlLiter = "       Bitte nur Zahlen Eingeben!";  // seven blanks
constexpr std::string_view eingabefehler = "              * Eingabefehler! * ";   // fourteen, one
constexpr std::string_view fahrstreckeNull = "Die Fahrstrecke ist 0 Kilometer!";
constexpr std::string_view kilometerstandZuGross = "Der Kilometerstand ist zu groß!";
constexpr std::string_view fahrstreckeZuGross = "Die Fahrstrecke ist zu groß!";
constexpr std::string_view ergebnisZuGross = "Das Ergebnis ist zu groß!";

// A million digits: read whole it lies far beyond any double and must fail, read after a decimal
// comma it rounds to 0.1111111111111111.
const std::string megabyteEinsen(1'000'000, '1');
// With a 1 in front this is 1e307, near the top of the double range: read as litres it converts,
// but times 100 in berechne it overflows to infinity.
const std::string nullen307(307, '0');

// GoogleTest takes the returned text as the test's name, so names must be unique within a suite
// and made of letters, digits and underscores only.
template <typename Fall>
std::string fallName(const testing::TestParamInfo<Fall>& info) {
    return info.param.name;
}

// ---------------------------------------------------------------- alsZahl

struct ZahlFall {
    const char* name;
    std::string text;
    Zahlenformat format;
    // Empty where the text must not count as a number at all.
    std::optional<double> erwartet;
};
// GoogleTest prints a parameter this way in its failure messages; printing only the name keeps a
// megabyte of digits out of the output.
void PrintTo(const ZahlFall& fall, std::ostream* os) { *os << fall.name; }

class ZahlLesen : public testing::TestWithParam<ZahlFall> {};

TEST_P(ZahlLesen, liefertDenNaechstenDoubleOderKeineZahl) {
    const ZahlFall& fall = GetParam();
    const std::optional<double> wert = alsZahl(fall.text, fall.format);
    // An ASSERT so the dereference below happens only when both sides hold a value, and a missing
    // number is reported as such rather than as a wrong value.
    ASSERT_EQ(wert.has_value(), fall.erwartet.has_value());
    if (wert) {
        // Exact equality, not a tolerance: alsZahl promises the nearest double. So
        // 9007199254740993, which is 2^53 + 1 and lies halfway between two doubles, must come back
        // as the even 9007199254740992.
        EXPECT_EQ(*wert, *fall.erwartet);
    }
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Gueltig, ZahlLesen,
    testing::Values(
        ZahlFall{"ganzeZahl", "55", deutsch, 55},
        ZahlFall{"leerzeichenDavorUndDanach", "  55  ", deutsch, 55},
        ZahlFall{"plus", "+55", deutsch, 55},
        ZahlFall{"minus", "-5", deutsch, -5},
        ZahlFall{"dezimalkomma", "0,88", deutsch, 0.88},
        ZahlFall{"zehntelNaechsterDouble", "0,1", deutsch, 0.1},
        ZahlFall{"nurGanzerTeil", "5,", deutsch, 5},
        ZahlFall{"nurBruchteil", ",5", deutsch, 0.5},
        ZahlFall{"minusNurBruchteil", "-,5", deutsch, -0.5},
        ZahlFall{"fuehrendeNullen", "00055", deutsch, 55},
        ZahlFall{"punktIstGruppenzeichen", "0.88", deutsch, 88},
        ZahlFall{"tausender", "1.234", deutsch, 1234},
        ZahlFall{"tausenderMitKomma", "8.211,5", deutsch, 8211.5},
        ZahlFall{"mehrereGruppen", "1.234.567,89", deutsch, 1234567.89},
        ZahlFall{"gruppenzeichenDoppelt", "1..2", deutsch, 12},
        ZahlFall{"gruppenzeichenVorKomma", "1.,5", deutsch, 1.5},
        ZahlFall{"gruppenzeichenAmEnde", "1. ", deutsch, 1},
        ZahlFall{"halbwegsZurGeradenMantisse", "9007199254740993", deutsch, 9007199254740992.0},
        ZahlFall{"einsMit307Nullen", "1" + nullen307, deutsch, 1e307}),
    fallName<ZahlFall>);
// clang-format on

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Ungueltig, ZahlLesen,
    testing::Values(
        ZahlFall{"leer", "", deutsch, std::nullopt},
        ZahlFall{"nurLeerzeichen", "   ", deutsch, std::nullopt},
        ZahlFall{"nurKomma", ",", deutsch, std::nullopt},
        ZahlFall{"nurMinus", "-", deutsch, std::nullopt},
        ZahlFall{"nurPlus", "+", deutsch, std::nullopt},
        ZahlFall{"leerzeichenNachVorzeichen", "- 5", deutsch, std::nullopt},
        ZahlFall{"vorzeichenZwischenLeerzeichen", " - 5", deutsch, std::nullopt},
        ZahlFall{"doppeltesMinus", "--5", deutsch, std::nullopt},
        ZahlFall{"plusMinus", "+-5", deutsch, std::nullopt},
        ZahlFall{"nachgestelltesMinus", "5-", deutsch, std::nullopt},
        ZahlFall{"buchstabeNachLeerzeichen", "5 a", deutsch, std::nullopt},
        ZahlFall{"buchstaben", "abc", deutsch, std::nullopt},
        ZahlFall{"leerzeichenInDerZahl", "5 5", deutsch, std::nullopt},
        ZahlFall{"zweiKommas", "1,2,3", deutsch, std::nullopt},
        ZahlFall{"gruppenzeichenNachKomma", "1,2.3", deutsch, std::nullopt},
        ZahlFall{"gruppenzeichenZuerst", ".5", deutsch, std::nullopt},
        ZahlFall{"gruppenzeichenNachVorzeichen", "-.5", deutsch, std::nullopt},
        ZahlFall{"exponentKlein", "1e5", deutsch, std::nullopt},
        ZahlFall{"exponentGross", "1E5", deutsch, std::nullopt},
        ZahlFall{"hexadezimal", "0x10", deutsch, std::nullopt},
        ZahlFall{"euroZeichenDanach", "5\u20AC", deutsch, std::nullopt},
        ZahlFall{"euroZeichenDavor", "\u20AC5", deutsch, std::nullopt},
        ZahlFall{"klammern", "(5)", deutsch, std::nullopt},
        ZahlFall{"vollbreiteZiffern", "\uFF15\uFF15", deutsch, std::nullopt},
        ZahlFall{"arabischIndischeZiffern", "\u0665\u0665", deutsch, std::nullopt},
        ZahlFall{"geschuetztesLeerzeichenDavor", "\u00A0" "55", deutsch, std::nullopt},
        ZahlFall{"geschuetztesLeerzeichenDanach", "55\u00A0", deutsch, std::nullopt},
        ZahlFall{"tabulatorDavor", "\t55", deutsch, std::nullopt},
        ZahlFall{"tabulatorDanach", "55\t", deutsch, std::nullopt},
        ZahlFall{"zeilenumbruch", "55\n", deutsch, std::nullopt},
        ZahlFall{"steuerzeichen", "\x01" "55", deutsch, std::nullopt},
        ZahlFall{"nullzeichen", std::string("5\0", 2), deutsch, std::nullopt},
        ZahlFall{"jenseitsDesDoubles", "1" + std::string(400, '0'), deutsch, std::nullopt},
        ZahlFall{"kleinerAlsJederDouble", "0," + std::string(400, '0') + "1", deutsch,
                 std::nullopt}),
    fallName<ZahlFall>);
// clang-format on

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    AndereFormate, ZahlLesen,
    testing::Values(
        ZahlFall{"englischDezimalpunkt", "0.88", englisch, 0.88},
        ZahlFall{"englischKommaIstGruppenzeichen", "0,88", englisch, 88},
        ZahlFall{"englischTausender", "1,234.5", englisch, 1234.5},
        ZahlFall{"englischGruppenzeichenNachPunkt", "1.2,3", englisch, std::nullopt},
        ZahlFall{"nbspTausender", "1\u00A0" "234,5", geschuetztesLeerzeichen, 1234.5},
        ZahlFall{"nbspNurErstesByte", "1\xC2" "234", geschuetztesLeerzeichen, std::nullopt},
        ZahlFall{"nbspPunktIstFremd", "1.234", geschuetztesLeerzeichen, std::nullopt},
        ZahlFall{"gleicheZeichenKommaIstDezimal", "1,5", gleicheZeichen, 1.5},
        ZahlFall{"gleicheZeichenZweiKommas", "1,2,3", gleicheZeichen, std::nullopt},
        ZahlFall{"arabischeTrennzeichen", "1\u066C" "234\u066B" "5", arabisch, 1234.5}),
    fallName<ZahlFall>);
// clang-format on

// A megabyte must neither take long nor fool the syntax check at its far end.
// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    LangeTexte, ZahlLesen,
    testing::Values(
        ZahlFall{"megabyteZiffernJenseitsDesDoubles", megabyteEinsen, deutsch, std::nullopt},
        ZahlFall{"megabyteZiffernMitBuchstabe", megabyteEinsen + "a", deutsch, std::nullopt},
        ZahlFall{"megabyteNachkommastellen", "0," + megabyteEinsen, deutsch, 0.1111111111111111},
        ZahlFall{"megabyteFuehrendeNullen", std::string(1'000'000, '0') + "5", deutsch, 5},
        ZahlFall{"megabyteGruppenzeichen", "1" + std::string(1'000'000, '.'), deutsch, 1},
        ZahlFall{"megabyteLeerzeichen",
                 std::string(1'000'000, ' ') + "5" + std::string(1'000'000, ' '), deutsch, 5}),
    fallName<ZahlFall>);
// clang-format on

// ---------------------------------------------------------------- runden

struct RundenFall {
    const char* name;
    double wert;
    int dezimalen;
    // Exact double expected; the literal is itself the nearest double to the rounded decimal.
    double erwartet;
};
void PrintTo(const RundenFall& fall, std::ostream* os) { *os << fall.name; }

class Runden : public testing::TestWithParam<RundenFall> {};

TEST_P(Runden, rundetHalbeZurGeradenNachDemExaktenWert) {
    // Worked trace of runden(0.125, 2): kept digits "012", rest "5000…" with nothing but zeros
    // after the 5, so it is exactly halfway; the last kept digit 2 is even, so nothing is added
    // and the result is 0.12.
    EXPECT_EQ(runden(GetParam().wert, GetParam().dezimalen), GetParam().erwartet);
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    GanzeZahlen, Runden,
    testing::Values(RundenFall{"halbeAbZurGeraden", 2.5, 0, 2},
                    RundenFall{"halbeAufZurGeraden", 3.5, 0, 4},
                    RundenFall{"nullKommaFuenf", 0.5, 0, 0},
                    RundenFall{"negativeHalbeAb", -2.5, 0, -2},
                    RundenFall{"negativeHalbeAuf", -3.5, 0, -4},
                    RundenFall{"kilometerHalbeAuf", 8211.5, 0, 8212},
                    RundenFall{"kilometerHalbeAb", 8210.5, 0, 8210},
                    RundenFall{"knappUeberHalb", 2.5000000000000004, 0, 3},
                    RundenFall{"knappUnterHalb", 3.4999999999999996, 0, 3},
                    RundenFall{"schonGanz", 754, 0, 754},
                    RundenFall{"jenseitsInt32", 4294967296.5, 0, 4294967296}),
    fallName<RundenFall>);
// clang-format on

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Dezimalen, Runden,
    testing::Values(RundenFall{"exaktHalbAbZurGeraden", 0.125, 2, 0.12},
                    RundenFall{"exaktHalbAufZurGeraden", 0.375, 2, 0.38},
                    RundenFall{"scheinbarHalbLiegtDarunter", 1.005, 2, 1},
                    RundenFall{"scheinbarHalbZweiKommaSechs", 2.675, 2, 2.67},
                    RundenFall{"kostenDesBeispiels", 6.4190981432360745, 2, 6.42},
                    RundenFall{"verbrauchDesBeispiels", 7.294429708222812, 2, 7.29},
                    RundenFall{"uebertragInsGanze", 99.999, 2, 100},
                    RundenFall{"negativNahNull", -0.001, 2, 0},
                    RundenFall{"riesigBleibt", 1e300, 2, 1e300},
                    RundenFall{"kleinsterDoubleWirdNull", 5e-324, 2, 0},
                    RundenFall{"vieleDezimalen", 0.1, 20, 0.1},
                    RundenFall{"kleinsterDoubleTiefGerundet", 5e-324, 400, 5e-324}),
    fallName<RundenFall>);
// clang-format on

TEST(RundenNichtEndlich, gehtUnveraendertDurch) {
    // Infinities of both signs come back unchanged; runden returns before it writes any digits.
    EXPECT_EQ(runden(std::numeric_limits<double>::infinity(), 2),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(runden(-std::numeric_limits<double>::infinity(), 0),
              -std::numeric_limits<double>::infinity());
    // NaN never compares equal, not even to itself, so isnan stands in for EXPECT_EQ.
    EXPECT_TRUE(std::isnan(runden(std::numeric_limits<double>::quiet_NaN(), 2)));
}

// ---------------------------------------------------------------- mal, geteilt

// Whether `ergebnis` is the exact value rounded to nearest, ties to even, told
// by the exact error (exact minus ergebnis) measured in units of
// `ergebnis`'s last place on the error's side: at most half a unit, and at
// exactly half an even last digit.
bool naechsterDouble(double ergebnis, double zweimalFehler, double einheit) {
    // The low bit of the bit pattern is the mantissa's last bit, so an even value here means the
    // even neighbour.
    const bool gerade = std::bit_cast<std::uint64_t>(ergebnis) % 2 == 0;
    return std::fabs(zweimalFehler) < einheit || (std::fabs(zweimalFehler) == einheit && gerade);
}
// The gap from x to the next double on the error's side. For x = 1 it is 2^-52 upward but 2^-53
// downward, since at a power of two the spacing below halves.
double stelle(double x, double richtung) {
    return std::fabs(std::nextafter(x, richtung > 0 ? INFINITY : -INFINITY) - x);
}

// Against fma, which computes a product's error without rounding: random
// mantissas over a wide range of exponents, and the ties that come from
// short mantissas, where a second rounding goes wrong most often.
TEST(MalUndGeteilt, rundenEinmalZumNaechstenDouble) {
    // A fixed seed, so every run tests the same operands and a failure repeats with the same
    // numbers.
    std::mt19937_64 zufall(20261213);
    // Each operand lies between 2^-353 and 2^300, so products and quotients stay between 2^-706
    // and 2^653: always normal and finite. That is what keeps fma's error terms below exact.
    std::uniform_int_distribution<int> exponent(-300, 300), bits(1, 53);
    // A mantissa of at most `laenge` bits with its lowest bit set, scaled and given a random sign.
    // Short mantissas make exact products that often fall exactly halfway, where a second rounding
    // lands on the wrong side most often.
    const auto zahl = [&] {
        const int laenge = bits(zufall);
        const double m = double(zufall() >> (64 - laenge) | 1);
        return std::ldexp(zufall() % 2 ? -m : m, exponent(zufall) - laenge);
    };
    // Two hundred thousand pairs, each checked both as product and as quotient.
    for (int i = 0; i < 200'000; ++i) {
        const double a = zahl(), b = zahl();
        const double p = mal(a, b);
        // a*b - p computed without rounding; for a product rounded to nearest with no underflow
        // this difference is itself a double, so it is exact.
        const double fehler = std::fma(a, b, -p);
        // The unit is taken on the side the error points to, so a result just above a power of two
        // is judged by the gap below it.
        ASSERT_TRUE(naechsterDouble(p, 2 * fehler, stelle(p, fehler)))
            << a << " * " << b << " = " << p;
        const double q = geteilt(a, b);
        // The quotient's true error is rest / b, and dividing would round again. Both sides of the
        // test are multiplied by |b| instead, and the error's side is the sign of rest * b.
        const double rest = std::fma(-q, b, a);  // exact: a - q*b
        ASSERT_TRUE(naechsterDouble(q, 2 * rest, stelle(q, rest * b) * std::fabs(b)))
            << a << " / " << b << " = " << q;
    }
}

TEST(MalUndGeteilt, ranDenGrenzenDerDoubles) {
    const double min = std::numeric_limits<double>::min();  // smallest normal
    const double kleinster = std::numeric_limits<double>::denorm_min();
    const double max = std::numeric_limits<double>::max();
    const double eps = std::numeric_limits<double>::epsilon();
    // Each result is computed when the array is built; the name is shown through SCOPED_TRACE when
    // a comparison fails.
    const struct {
        const char* name;
        // Worked subnormal ties: half of the smallest subnormal lies halfway between 0 and it, and
        // goes to the even 0. Three halves of it lie between one and two units, and go to the even
        // 2. A factor just above 0.5 breaks the tie upward instead.
        double ergebnis, erwartet;
    } faelle[] = {
        {"einsPlusEpsQuadratHalbAb", mal(1 + eps, 1 + eps), 1 + 2 * eps},
        {"subnormalExakt", mal(min, 0.5), min / 2},
        {"subnormalHalbZurGeradenNull", geteilt(kleinster, 2), 0},
        {"subnormalHalbZurGeradenZwei", geteilt(3 * kleinster, 2), 2 * kleinster},
        {"subnormalKnappUeberHalb", mal(kleinster, 0.5000000000000001), kleinster},
        {"unterlaufZuNull", mal(1e-300, -1e-300), -0.0},
        {"ueberlaufZuUnendlich", mal(max, 2), INFINITY},
        {"negativUeberlauf", geteilt(-max, 0.5), -INFINITY},
        {"groessterBleibt", geteilt(max, 1), max},
        {"drittel", geteilt(1, 3), 1.0 / 3},
        {"nullMalUnendlich", std::isnan(mal(0, INFINITY)) ? 1.0 : 0.0, 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(fall.ergebnis, fall.erwartet);
        // EXPECT_EQ counts -0.0 and 0.0 as equal, so the sign is checked separately; an underflow
        // of a negative product must keep its minus.
        EXPECT_EQ(std::signbit(fall.ergebnis), std::signbit(fall.erwartet));
    }
}

// ---------------------------------------------------------------- alsText

struct TextFall {
    const char* name;
    double zahl;
    Zahlenformat format;
    // The exact text alsText must produce, marks and exponent letter included.
    const char* erwartet;
};
void PrintTo(const TextFall& fall, std::ostream* os) { *os << fall.name; }

class KommazahlSchreiben : public testing::TestWithParam<TextFall> {};

TEST_P(KommazahlSchreiben, schreibtHoechstensFuenfzehnStellen) {
    // Worked trace: 0.1 + 0.2 is 0.30000000000000004; to_chars with 15 significant digits gives
    // "0.3", and the point becomes the comma. The smallest double comes out as
    // "4.94065645841247e-324" and turns into "4,94065645841247E-324".
    EXPECT_EQ(alsText(GetParam().zahl, GetParam().format), GetParam().erwartet);
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Festkomma, KommazahlSchreiben,
    testing::Values(TextFall{"zweiStellen", 7.29, deutsch, "7,29"},
                    TextFall{"eineStelle", 7.3, deutsch, "7,3"},
                    TextFall{"ohneNachkomma", 7.0, deutsch, "7"},
                    TextFall{"kostenDM", 12.84, deutsch, "12,84"},
                    TextFall{"summeMitRundungsfehler", 0.1 + 0.2, deutsch, "0,3"},
                    TextFall{"negativ", -7.29, deutsch, "-7,29"},
                    TextFall{"null", 0.0, deutsch, "0"},
                    TextFall{"negativeNull", -0.0, deutsch, "0"},
                    TextFall{"fuenfzehnStellen", 123456789.123456789, deutsch, "123456789,123457"},
                    TextFall{"keineGruppierung", 1234567.5, deutsch, "1234567,5"},
                    TextFall{"groessteOhneExponent", 999999999999999.0, deutsch, "999999999999999"},
                    TextFall{"kleinsteOhneExponent", 0.0001, deutsch, "0,0001"},
                    TextFall{"englisch", 7.29, englisch, "7.29"},
                    TextFall{"mehrbyteDezimaltrenner", 7.29, arabisch, "7\u066B" "29"}),
    fallName<TextFall>);
// clang-format on

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Exponent, KommazahlSchreiben,
    testing::Values(TextFall{"abEinsE15", 1e15, deutsch, "1E+15"},
                    TextFall{"mantisseMitKomma", 1.5e15, deutsch, "1,5E+15"},
                    TextFall{"aufgerundetAufE15", 999999999999999.9, deutsch, "1E+15"},
                    TextFall{"dreistellig", 1e100, deutsch, "1E+100"},
                    TextFall{"klein", 0.00002, deutsch, "2E-05"},
                    TextFall{"kleinNegativ", -0.00002, deutsch, "-2E-05"},
                    TextFall{"kleinsterDouble", 5e-324, deutsch, "4,94065645841247E-324"},
                    TextFall{"englisch", 1.5e15, englisch, "1.5E+15"}),
    fallName<TextFall>);
// clang-format on

TEST(GanzzahlSchreiben, ziffernUndMinus) {
    const struct {
        const char* name;
        std::int32_t zahl;
        const char* erwartet;
    } faelle[] = {
        {"null", 0, "0"},
        {"positiv", 754, "754"},
        {"negativ", -5, "-5"},
        {"groesste", std::numeric_limits<std::int32_t>::max(), "2147483647"},
        {"kleinste", std::numeric_limits<std::int32_t>::min(), "-2147483648"},
    };
    // The int32 overload takes no format: a minus sign and digits, even at the limits of the
    // range.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(alsText(fall.zahl), fall.erwartet);
    }
}

// ---------------------------------------------------------------- berechne

Eingaben eingaben(std::string_view kmAlt, std::string_view kmNeu, std::string_view liter,
                  std::string_view preis, std::string_view waehrung = "Euro") {
    // The views point into the case's own strings, which outlive the call to berechne.
    return Eingaben{kmAlt, kmNeu, liter, preis, waehrung};
}

void erwarteStaende(const std::optional<Kilometerstaende>& staende,
                    std::optional<std::pair<std::int32_t, std::int32_t>> altNeu) {
    // An ASSERT inside a helper returns only from the helper, so the caller goes on; the early
    // return below keeps an empty optional from being dereferenced.
    ASSERT_EQ(staende.has_value(), altNeu.has_value());
    if (!staende) return;
    EXPECT_EQ(staende->kilometerAlt, altNeu->first);
    EXPECT_EQ(staende->kilometerNeu, altNeu->second);
}

struct FehlerFall {
    const char* name;
    std::string kmAlt, kmNeu, liter, preis;
    std::string_view meldung;
    Feld fokus;
    // Present only where berechne had converted both readings before the failing check; empty for
    // a failed number or range check.
    std::optional<std::pair<std::int32_t, std::int32_t>> staende;
};
void PrintTo(const FehlerFall& fall, std::ostream* os) { *os << fall.name; }

class BerechnenFehler : public testing::TestWithParam<FehlerFall> {};

TEST_P(BerechnenFehler, meldetDenErstenFehlerMitFokus) {
    const FehlerFall& fall = GetParam();
    // Every failure case runs in the German format.
    const Berechnung b =
        berechne(eingaben(fall.kmAlt, fall.kmNeu, fall.liter, fall.preis), deutsch);
    // An ASSERT, so the two lines below never dereference a null error.
    ASSERT_NE(b.fehler(), nullptr);
    EXPECT_EQ(b.fehler()->meldung, fall.meldung);
    EXPECT_EQ(b.fehler()->fokus, fall.fokus);
    // Also checks that the readings come back only once they were converted, as the window keeps
    // them.
    erwarteStaende(b.staende, fall.staende);
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Reihenfolge, BerechnenFehler,
    testing::Values(
        FehlerFall{"allesLeerNeuerStandZuerst", "", "", "", "", keineZahl, Feld::KMneu,
                   std::nullopt},
        FehlerFall{"nurNeuerStandGueltig", "", "8965", "", "", keineZahl, Feld::KMalt,
                   std::nullopt},
        FehlerFall{"preisVorLiter", "8211", "8965", "x", "x", keineZahl, Feld::Preis,
                   std::nullopt},
        FehlerFall{"nurLiterLeerSiebenLeerzeichen", "8211", "8965", "", "0,88",
                   keineZahlLiter, Feld::Liter, std::nullopt},
        FehlerFall{"zahlVorGroesse", "abc", "2147483648", "55", "0,88", keineZahl,
                   Feld::KMalt, std::nullopt},
        FehlerFall{"zahlVorReihenfolge", "10", "5", "55", "x", keineZahl, Feld::Preis,
                   std::nullopt},
        FehlerFall{"neuerStandMegabyteZiffern", "0", megabyteEinsen, "55", "0,88",
                   keineZahl, Feld::KMneu, std::nullopt}),
    fallName<FehlerFall>);
// clang-format on

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kilometerstaende, BerechnenFehler,
    testing::Values(
        FehlerFall{"neuerStandZuGross", "0", "2147483648", "55", "0,88",
                   kilometerstandZuGross, Feld::KMneu, std::nullopt},
        FehlerFall{"neuerStandHalbAufZuGross", "0", "2147483647,5", "55", "0,88",
                   kilometerstandZuGross, Feld::KMneu, std::nullopt},
        FehlerFall{"alterStandZuKlein", "-2147483649", "0", "55", "0,88",
                   kilometerstandZuGross, Feld::KMalt, std::nullopt},
        FehlerFall{"beideZuGrossNeuerZuerst", "-2147483649", "2147483648", "55", "0,88",
                   kilometerstandZuGross, Feld::KMneu, std::nullopt},
        FehlerFall{"neuKleinerAlt", "8965", "8211", "55", "0,88", eingabefehler,
                   Feld::KMalt, std::pair{8965, 8211}},
        FehlerFall{"neuKleinerAltNachRunden", "8211,5", "8210,5", "55", "0,88",
                   eingabefehler, Feld::KMalt, std::pair{8212, 8210}},
        FehlerFall{"gleicheStaende", "8211", "8211", "55", "0,88", fahrstreckeNull,
                   Feld::KMneu, std::pair{8211, 8211}},
        FehlerFall{"gleichNachRunden", "8210,6", "8211,4", "55", "0,88",
                   fahrstreckeNull, Feld::KMneu, std::pair{8211, 8211}},
        FehlerFall{"fahrstreckeZuGross", "-2000000000", "2000000000", "55", "0,88",
                   fahrstreckeZuGross, Feld::KMneu,
                   std::pair{-2000000000, 2000000000}},
        FehlerFall{"fahrstreckeUmEinsZuGross", "-2147483648,5", "0", "55", "0,88",
                   fahrstreckeZuGross, Feld::KMneu,
                   std::pair{std::numeric_limits<std::int32_t>::min(), 0}}),
    fallName<FehlerFall>);
// clang-format on

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Ergebnis, BerechnenFehler,
    testing::Values(
        FehlerFall{"literJenseitsDesDoubles", "0", "1", "1" + std::string(400, '0'), "1",
                   keineZahlLiter, Feld::Liter, std::nullopt},
        FehlerFall{"verbrauchUnendlich", "0", "1", "1" + nullen307, "1",
                   ergebnisZuGross, Feld::Liter, std::pair{0, 1}},
        FehlerFall{"nurKostenUnendlich", "0", "1", "1" + std::string(306, '0'), "10",
                   ergebnisZuGross, Feld::Liter, std::pair{0, 1}}),
    fallName<FehlerFall>);
// clang-format on

struct ErgebnisFall {
    const char* name;
    std::string kmAlt, kmNeu, liter, preis;
    Zahlenformat format;
    std::pair<std::int32_t, std::int32_t> staende;
    std::int32_t fahrKilometer;
    double durchVerbrauch;
    double kosten;
};
void PrintTo(const ErgebnisFall& fall, std::ostream* os) { *os << fall.name; }

class BerechnenErgebnis : public testing::TestWithParam<ErgebnisFall> {};

TEST_P(BerechnenErgebnis, liefertGerundeteWerte) {
    const ErgebnisFall& fall = GetParam();
    const Berechnung b =
        berechne(eingaben(fall.kmAlt, fall.kmNeu, fall.liter, fall.preis), fall.format);
    // The message is streamed only on failure, so an unexpected error shows its own text.
    ASSERT_NE(b.ergebnis(), nullptr) << b.fehler()->meldung;
    const Ergebnis& e = *b.ergebnis();
    erwarteStaende(e.staende, fall.staende);
    // berechne fills both the result's readings and the outer ones; both must agree with the case.
    erwarteStaende(b.staende, fall.staende);
    EXPECT_EQ(e.fahrKilometer, fall.fahrKilometer);
    // Exact comparison after rounding. For the euro case: 55 / 754 * 100 is 7.294429708222812,
    // rounded 7.29. The cost, 7.294429708222812 * 0.88, is 6.4190981432360745, rounded 6.42. An
    // x87 unit with extra precision could tip the half-cent cases the other way; mal and geteilt
    // keep them alike on every machine.
    EXPECT_EQ(e.durchVerbrauch, fall.durchVerbrauch);
    EXPECT_EQ(e.kosten, fall.kosten);
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Beispiele, BerechnenErgebnis,
    testing::Values(
        ErgebnisFall{"euro", "8211", "8965", "55", "0,88", deutsch, {8211, 8965}, 754, 7.29, 6.42},
        ErgebnisFall{"dm", "8211", "8965", "55", "1,76", deutsch, {8211, 8965}, 754, 7.29, 12.84},
        ErgebnisFall{"preisMitGruppenzeichenHundertfach", "8211", "8965", "55", "0.88", deutsch,
                     {8211, 8965}, 754, 7.29, 641.91},
        ErgebnisFall{"englischesFormat", "8,211", "8,965", "55", "0.88", englisch, {8211, 8965},
                     754, 7.29, 6.42},
        ErgebnisFall{"leerzeichenUndPlus", " 8211 ", "+8965", "  55  ", "0,88 ", deutsch,
                     {8211, 8965}, 754, 7.29, 6.42}),
    fallName<ErgebnisFall>);
// clang-format on

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rundung, BerechnenErgebnis,
    testing::Values(
        ErgebnisFall{"alterStandHalbAuf", "8211,5", "8965", "55", "0,88", deutsch, {8212, 8965},
                     753, 7.3, 6.43},
        ErgebnisFall{"alterStandHalbAb", "8210,5", "8965", "55", "0,88", deutsch, {8210, 8965},
                     755, 7.28, 6.41},
        ErgebnisFall{"verbrauchExaktHalbAb", "0", "100", "0,125", "1", deutsch, {0, 100}, 100,
                     0.12, 0.12},
        ErgebnisFall{"verbrauchExaktHalbAuf", "0", "100", "0,375", "1", deutsch, {0, 100}, 100,
                     0.38, 0.38},
        ErgebnisFall{"verbrauchScheinbarHalb", "0", "100", "1,005", "1", deutsch, {0, 100}, 100,
                     1, 1},
        // Rounded first, 33,33 would give 99,99 and 33330.
        ErgebnisFall{"kostenAusUngerundetemVerbrauch", "0", "3", "1", "3", deutsch, {0, 3}, 3,
                     33.33, 100},
        ErgebnisFall{"kostenAusUngerundetemVerbrauchHoherPreis", "0", "3", "1", "1000", deutsch,
                     {0, 3}, 3, 33.33, 33333.33}),
    fallName<ErgebnisFall>);
// clang-format on

// Results that lie exactly halfway between two cents in decimal: the double
// each step gives lies on one side, and that side decides. A machine that
// keeps more bits between the steps (i386's x87 unit) lands on the other one.
// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    HalbeCents, BerechnenErgebnis,
    testing::Values(
        ErgebnisFall{"verbrauch72475", "49638,3", "49774,161", "98,566", "980,60", deutsch,
                     {49638, 49774}, 136, 72.47, 71068.99},
        ErgebnisFall{"verbrauch46675", "70007,19", "70059,446", "24,271", "161,69", deutsch,
                     {70007, 70059}, 52, 46.67, 7546.88},
        ErgebnisFall{"verbrauch102925", "57822,61", "57863,2", "41,17", "93,4", deutsch,
                     {57823, 57863}, 40, 102.92, 9613.19},
        ErgebnisFall{"kosten11896875", "71989", "72036,857", "23,5", "243", deutsch,
                     {71989, 72037}, 48, 48.96, 11896.87},
        ErgebnisFall{"kosten256833625", "54309,5", "54334", "71", "868,17", deutsch,
                     {54310, 54334}, 24, 295.83, 256833.63},
        ErgebnisFall{"kosten183135", "43254", "44053,61", "58", "25,26", deutsch,
                     {43254, 44054}, 800, 7.25, 183.13},
        ErgebnisFall{"kosten268515", "80743,3153", "80.903", "0,468", "918", deutsch,
                     {80743, 80903}, 160, 0.29, 268.51},
        ErgebnisFall{"kosten75875", "38.375,5", "42.664", "8,0", "406,69", deutsch,
                     {38376, 42664}, 4288, 0.19, 75.87}),
    fallName<ErgebnisFall>);
// clang-format on

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Grenzen, BerechnenErgebnis,
    testing::Values(
        ErgebnisFall{"negativeLiter", "0", "100", "-5", "1", deutsch, {0, 100}, 100, -5, -5},
        ErgebnisFall{"nullLiter", "0", "100", "0", "1", deutsch, {0, 100}, 100, 0, 0},
        ErgebnisFall{"negativerPreis", "0", "100", "5", "-2", deutsch, {0, 100}, 100, 5, -10},
        ErgebnisFall{"groessteFahrstrecke", "0", "2147483647", "2147483647", "1", deutsch,
                     {0, 2147483647}, 2147483647, 100, 100},
        ErgebnisFall{"groessteFahrstreckeNegativ", "-2147483648", "-1", "2147483647", "1",
                     deutsch, {std::numeric_limits<std::int32_t>::min(), -1}, 2147483647, 100,
                     100},
        ErgebnisFall{"standKnappUnterGrenze", "2147483547", "2147483647,4", "5", "1", deutsch,
                     {2147483547, 2147483647}, 100, 5, 5}),
    fallName<ErgebnisFall>);
// clang-format on

TEST(BerechnenSatz, vierZeilenMitZahlenUndWaehrung) {
    const struct {
        const char* name;
        Eingaben eingaben;
        Zahlenformat format;
        // The whole sentence: four lines joined by CR LF, two blanks before "Km", a blank before
        // the closing "!".
        const char* satz;
    } faelle[] = {
        {"euro",
         eingaben("8211", "8965", "55", "0,88", "Euro"),
         deutsch,
         " Für die Fahrstrecke von \r\n754  Km wurden durchschnittlich \r\n7,29 Liter verbraucht! "
         "Die Kosten auf 100 \r\nKilometer betragen 6,42 Euro !"},
        {"dm",
         eingaben("8211", "8965", "55", "1,76", "DM"),
         deutsch,
         " Für die Fahrstrecke von \r\n754  Km wurden durchschnittlich \r\n7,29 Liter verbraucht! "
         "Die Kosten auf 100 \r\nKilometer betragen 12,84 DM !"},
        {"englisch",
         eingaben("8211", "8965", "55", "0.88", "Euro"),
         englisch,
         " Für die Fahrstrecke von \r\n754  Km wurden durchschnittlich \r\n7.29 Liter verbraucht! "
         "Die Kosten auf 100 \r\nKilometer betragen 6.42 Euro !"},
        {"negativeNullAlsNull",
         eingaben("0", "100", "-0,001", "1", "Euro"),
         deutsch,
         " Für die Fahrstrecke von \r\n100  Km wurden durchschnittlich \r\n0 Liter verbraucht! "
         "Die Kosten auf 100 \r\nKilometer betragen 0 Euro !"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Berechnung b = berechne(fall.eingaben, fall.format);
        ASSERT_NE(b.ergebnis(), nullptr);
        // Worked trace for the negative-zero case: -0.001 litres over 100 km gives -0.001;
        // rounding to two decimals keeps "000" with a minus and yields -0.0; alsText then turns it
        // into 0, so the sentence reads "0 Liter" and "0 Euro".
        EXPECT_EQ(b.ergebnis()->satz, fall.satz);
    }
}

TEST(Preise, inDenDeutschenKonventionenWieEntworfen) {
    EXPECT_EQ(euro.name, "Euro");
    EXPECT_EQ(dm.name, "DM");
    // The proposed price is written as results are, with the format's decimal mark and no trailing
    // zeros.
    EXPECT_EQ(preisText(euro, deutsch), "0,88");
    EXPECT_EQ(preisText(dm, deutsch), "1,76");
    EXPECT_EQ(preisText(euro, englisch), "0.88");
}

TEST(Preise, lesenSichInJedenKonventionenAlsSieSelbst) {
    // A three-byte grouping mark; preisText never writes one, so only the decimal mark is read
    // back here.
    const Zahlenformat schweiz{".", "\u2019"};
    for (const Zahlenformat& format :
         {deutsch, englisch, schweiz, geschuetztesLeerzeichen, arabisch}) {
        for (const Waehrung& w : waehrungen) {
            // The written price is shown with any failure, so a wrong mark is seen at once.
            SCOPED_TRACE(preisText(w, format));
            // A round trip: alsText writes up to 15 significant digits and no grouping, so "0,88"
            // reads back as the nearest double to 0.88, which is the same double as the literal in
            // the table.
            EXPECT_EQ(alsZahl(preisText(w, format), format), w.preis);
        }
    }
}

}  // namespace
}  // namespace rechnung
