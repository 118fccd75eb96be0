/*
 * Tests how typed field texts are read, using the shared table kGetippteZahlen, which gives each
 * text's kind and exact value. FeldLesen runs under every combination of its exponent and ganz
 * options. Each result is checked for the right refusal reason, or for its exact rational value
 * and a double that is the nearest one to that value. Further tests cover huge exponents and very
 * long digit strings, the round trip through AlsFeldtext back into FeldLesen, and the wording of a
 * refusal sentence.
 */
#include "core/number_reading.h"

#include "tests/support/typed_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quadrova {
namespace {

using testing::Getippt;
using testing::kGetippteZahlen;

// The reading each rule set must give: the exact value, or the reason of the refusal.
TEST(FeldLesen, EveryTypedTextUnderEveryRuleSet) {
    // The two nested option loops read every table text four times, once under each combination of
    // exponent and ganz.
    for (const bool exponent : {false, true}) {
        for (const bool ganz : {false, true}) {
            for (const auto& g : kGetippteZahlen) {
                SCOPED_TRACE(std::string(g.text) + (exponent ? " mit Exponent" : "") + (ganz ? " ganz" : ""));
                const Feldzahl z = FeldLesen(g.text, {.exponent = exponent, .ganz = ganz});
                // FeldLeer is judged on the raw text alone, so its answer must not depend on the
                // options.
                EXPECT_EQ(FeldLeer(g.text), g.art == Getippt::Leer);
                // A NurMitExponent text counts as a number only when exponent is on. Everything
                // else that is not Zahl, empty texts included, must be refused with KeineZahl.
                const bool zahl = g.art == Getippt::Zahl || (exponent && g.art == Getippt::NurMitExponent);
                if (!zahl) {
                    EXPECT_FALSE(z);
                    EXPECT_EQ(z.grund, Ablehnung::KeineZahl);
                    continue;
                }
                // The whole-number check comes only after the text is known to be a number. A
                // decimal under ganz is therefore refused with KeineGanzeZahl, not KeineZahl.
                if (ganz && !g.ganz()) {
                    // A decimal in a field of whole numbers is refused, never rounded.
                    EXPECT_FALSE(z);
                    EXPECT_EQ(z.grund, Ablehnung::KeineGanzeZahl);
                    continue;
                }
                ASSERT_TRUE(z);
                EXPECT_EQ(AlsBruch(*z.zahl), g.bruch());
                // The double is the nearest one: no neighbour lies closer to the exact value.
                const double w = z.zahl->wert;
                // Distances are compared exactly as rationals. The neighbours are one nextafter
                // step down and up, and EXPECT_LE lets a tie pass.
                const mpq_class abstand = abs(mpq_class(w) - g.bruch());
                for (const double nachbar : {std::nextafter(w, -1e300), std::nextafter(w, 1e300)})
                    EXPECT_LE(abstand, abs(mpq_class(nachbar) - g.bruch()));
                EXPECT_FALSE(z.zahl->negativ && z.zahl->ziffern.empty()) << "zero has no sign";
            }
        }
    }
}

// Each reading must equal std::stod of the same text with the comma swapped for a point.
// 9007199254740993 lies exactly halfway between two doubles, so the tie rule is checked too.
TEST(FeldLesen, TheDoubleIsTheNearestOne) {
    // 0.1 and 2.675 lie between doubles; the reader must take the nearest, as the C library does.
    for (const char* t : {"0,1", "2,675", "-123456,789", "1e-12", "9007199254740993"}) {
        const Feldzahl z = FeldLesen(t, {.exponent = true});
        ASSERT_TRUE(z) << t;
        std::string punkt(t);
        for (char& c : punkt)
            if (c == ',') c = '.';
        EXPECT_EQ(z.zahl->wert, std::stod(punkt)) << t;
    }
}

TEST(FeldLesen, LargeExponentsAndLongTextsStayBounded) {
    // An exponent far beyond the double range still reads as a number and gives infinity, not a
    // refusal.
    const Feldzahl gross = FeldLesen("1e999999999999999999", {.exponent = true});
    ASSERT_TRUE(gross);
    EXPECT_EQ(gross.zahl->wert, std::numeric_limits<double>::infinity());
    // The value 10^-5001 lies below the smallest subnormal double.
    const std::string lang = "0," + std::string(5000, '0') + "1";
    const Feldzahl klein = FeldLesen(lang);
    ASSERT_TRUE(klein);
    // Below the doubles the number reads as 0, its exact value with it (documented in ZahlLesen).
    EXPECT_EQ(klein.zahl->wert, 0.0);
    // 400 nines under ganz keep their exact value 10^400 − 1, far above the largest double, as the
    // check below shows.
    const Feldzahl ganzLang = FeldLesen(std::string(400, '9'), {.ganz = true});
    ASSERT_TRUE(ganzLang);
    EXPECT_EQ(AlsBruch(*ganzLang.zahl) + 1, mpq_class(mpz_class("1" + std::string(400, '0'))));
}

TEST(AlsFeldtext, ReadsBackAsTheSameNumber) {
    for (const bool exponent : {false, true}) {
        for (const auto& g : kGetippteZahlen) {
            const Feldzahl z = FeldLesen(g.text, {.exponent = exponent});
            if (!z) continue;
            const std::string text = AlsFeldtext(*z.zahl, exponent);
            const Feldzahl wieder = FeldLesen(text, {.exponent = exponent});
            ASSERT_TRUE(wieder) << g.text << " -> " << text;
            EXPECT_EQ(AlsBruch(*wieder.zahl), AlsBruch(*z.zahl)) << g.text << " -> " << text;
        }
    }
    // A Dezimalzahl is sign × ziffern × 10^exponent. For example 125 × 10^-5 prints as -0,00125 in
    // plain form and as -125e-5 in exponent form.
    Dezimalzahl z;
    z.negativ = true;
    z.ziffern = "125";
    z.exponent = -5;
    EXPECT_EQ(AlsFeldtext(z, false), "-0,00125");
    EXPECT_EQ(AlsFeldtext(z, true), "-125e-5");
    z.exponent = -1;
    EXPECT_EQ(AlsFeldtext(z, false), "-12,5");
    // A positive exponent appends zeros: 125 × 10^2 gives 12500.
    z.exponent = 2;
    EXPECT_EQ(AlsFeldtext(z, false), "-12500");
}

TEST(Ablehnungssatz, NamesTheFieldAndTheTextAsTyped) {
    // The sentence is the field name, then the reason, then the text exactly as typed inside »«,
    // leading blank included.
    EXPECT_EQ(Ablehnungssatz("Der Wert von x_E", "x", Ablehnung::KeineZahl), "Der Wert von x_E ist keine Zahl: »x«");
    EXPECT_EQ(Ablehnungssatz("Die Anzahl der Stützstellen", " 2,5", Ablehnung::KeineGanzeZahl),
              "Die Anzahl der Stützstellen ist keine ganze Zahl: » 2,5«");
}

} // namespace
} // namespace quadrova
