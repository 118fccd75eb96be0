// The condition reader: every form of condition, numbers as fractions and with decimal commas,
// typographic variants, and the message for each kind of unreadable line.
#include "exact_check.h"
#include "steckbrief/conditions.h"

#include <gtest/gtest.h>

namespace quadrova::steckbrief {
namespace {

using testing::Q;

// One expected reading. m and c default to 0, so only tangent rows set a slope and an intercept.
struct Form {
    const char* zeile;
    Art art;
    int ableitung;
    const char* x;
    const char* y; // nullptr: no value
    const char* m = "0";
    const char* c = "0";
};

// Forms without a y value (H(2), W(1), tangents, symmetries) must leave y empty, while N(3) gets y
// = 0. A tangent's right side is collected into y = mx + c: "2 - 1/2 x" gives m = -1/2, c = 2, and
// "0,5*x + x - 3" adds 1/2 and 1 into m = 3/2.
TEST(Bedingungsleser, EveryFormOfCondition) {
    const Form formen[] = {
        {"f(2) = 4", Art::Wert, 0, "2", "4"},
        {"f'(-1) = 0", Art::Wert, 1, "-1", "0"},
        {"f''(1)=-6", Art::Wert, 2, "1", "-6"},
        {"f'''(0) = 6", Art::Wert, 3, "0", "6"},
        {"f''''(0) = 24", Art::Wert, 4, "0", "24"},
        {"P(1 | 2)", Art::Punkt, 0, "1", "2"},
        {"P(1|2)", Art::Punkt, 0, "1", "2"},
        {"N(3)", Art::Nullstelle, 0, "3", "0"},
        {"N(3|0)", Art::Nullstelle, 0, "3", "0"},
        {"H(2|4)", Art::Hochpunkt, 0, "2", "4"},
        {"T(-1|-2)", Art::Tiefpunkt, 0, "-1", "-2"},
        {"E(0|1)", Art::Extrempunkt, 0, "0", "1"},
        {"W(1|2)", Art::Wendepunkt, 0, "1", "2"},
        {"S(0|0)", Art::Sattelpunkt, 0, "0", "0"},
        {"H(2)", Art::Hochpunkt, 0, "2", nullptr},
        {"T(2)", Art::Tiefpunkt, 0, "2", nullptr},
        {"E(2)", Art::Extrempunkt, 0, "2", nullptr},
        {"W(1)", Art::Wendepunkt, 0, "1", nullptr},
        {"S(1)", Art::Sattelpunkt, 0, "1", nullptr},
        {"Tangente in 2: y = 3x - 1", Art::Tangente, 0, "2", nullptr, "3", "-1"},
        {"Tangente in -1: t(x) = -x", Art::Tangente, 0, "-1", nullptr, "-1", "0"},
        {"tangente in x = 0: y = 4", Art::Tangente, 0, "0", nullptr, "0", "4"},
        {"Tangente in 1: y = 2 - 1/2 x", Art::Tangente, 0, "1", nullptr, "-1/2", "2"},
        {"Tangente in 1: y = 0,5*x + x - 3", Art::Tangente, 0, "1", nullptr, "3/2", "-3"},
        {"achsensymmetrisch", Art::Achsensymmetrie, 0, "0", nullptr},
        {"Achsensymmetrisch zur y-Achse", Art::Achsensymmetrie, 0, "0", nullptr},
        {"punktsymmetrisch", Art::Punktsymmetrie, 0, "0", nullptr},
        {"punktsymmetrisch zum Ursprung", Art::Punktsymmetrie, 0, "0", nullptr},
    };
    for (const Form& f : formen) {
        SCOPED_TRACE(f.zeile);
        Lesefehler fehler;
        const auto b = BedingungLesen(f.zeile, 1, fehler);
        ASSERT_TRUE(b.has_value()) << fehler.meldung();
        EXPECT_EQ(b->art, f.art);
        EXPECT_EQ(b->ableitung, f.ableitung);
        EXPECT_EQ(b->x, Q(f.x));
        EXPECT_EQ(b->y.has_value(), f.y != nullptr);
        // The values are compared only when both exist, so a missing y is reported once by the
        // check above instead of by dereferencing an empty optional.
        if (f.y && b->y) {
            EXPECT_EQ(*b->y, Q(f.y));
        }
        EXPECT_EQ(b->m, Q(f.m));
        EXPECT_EQ(b->c, Q(f.c));
        // The condition keeps its line as typed, spaces included.
        EXPECT_EQ(b->text, f.zeile);
    }
}

TEST(Bedingungsleser, FractionsDecimalCommasAndTypography) {
    struct Fall {
        const char* zeile;
        const char* x;
        const char* y;
    };
    // Numbers are read as exact fractions. "2,5/0,5" divides two decimals to give 5, and the
    // 29-place decimal is kept exactly rather than rounded to a double. Spaces around and inside
    // the condition are skipped.
    const Fall faelle[] = {
        {"P(2,5 | -3/4)", "5/2", "-3/4"},
        {"P(0.125|1,0)", "1/8", "1"},
        {"P(\u22121,5 | \u22122)", "-3/2", "-2"}, // the minus sign "−"
        {"P(+3|6/4)", "3", "3/2"},
        {"P(2,5/0,5|1/3)", "5", "1/3"},
        {"  P ( 1 | 2 )  ", "1", "2"},
        {"P(0,33333333333333333333333333333|0)", "33333333333333333333333333333/100000000000000000000000000000", "0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        Lesefehler fehler;
        const auto b = BedingungLesen(f.zeile, 1, fehler);
        ASSERT_TRUE(b.has_value()) << fehler.meldung();
        EXPECT_EQ(b->x, Q(f.x));
        EXPECT_EQ(*b->y, Q(f.y));
    }
    // Primes as a word processor writes them.
    for (const char* zeile : {"f\u2032\u2032(0) = 1", "f\u2033(0) = 1", "f\u2019\u2019(0) = 1", "f\u00b4\u00b4(0) = 1"}) {
        // Each spelling counts as two primes: two U+2032 primes, one U+2033 double prime, two
        // right single quotes, or two acute accents.
        Lesefehler fehler;
        const auto b = BedingungLesen(zeile, 1, fehler);
        ASSERT_TRUE(b.has_value()) << zeile;
        EXPECT_EQ(b->ableitung, 2) << zeile;
    }
}

TEST(Bedingungsleser, UnreadableLinesNameLineAndExpectation) {
    // Each message names the line number passed in, quotes the line, and says what was expected
    // after the part read so far, which is shown without spaces, as in »Tangentein1«. The 31-digit
    // number is refused as no number, and six primes are refused because at most five are allowed.
    const std::pair<const char*, const char*> faelle[] = {
        {"Q(1|2)", "Zeile 4 »Q(1|2)«: erwartet am Zeilenanfang eine Bedingung wie f(a) = b, f'(a) = b, "
                   "f''(a) = b, f'''(a) = b, P(a|b), N(a), H(a|b), T(a|b), E(a|b), W(a|b), S(a|b), W(a), "
                   "Tangente in a: y = mx + c, achsensymmetrisch oder punktsymmetrisch."},
        {"H(2|4", "Zeile 4 »H(2|4«: erwartet »)« nach »H(2|4«."},
        {"H(2;4)", "Zeile 4 »H(2;4)«: erwartet »|« oder »)« nach »H(2«."},
        {"P(1)", "Zeile 4 »P(1)«: erwartet »|« und den y-Wert nach »P(1«."},
        {"N(1|2)", "Zeile 4 »N(1|2)«: erwartet den y-Wert 0 einer Nullstelle nach »N(1|2«."},
        {"f(x) = x^3", "Zeile 4 »f(x) = x^3«: erwartet eine Zahl (ganz, Bruch wie 3/4 oder Dezimalzahl wie "
                       "2,5) nach »f(«."},
        {"f(2,) = 1", "Zeile 4 »f(2,) = 1«: erwartet »)« nach »f(2«."},
        {"f(1/0) = 1", "Zeile 4 »f(1/0) = 1«: erwartet einen Bruch mit einem Nenner ungleich 0 nach »f(«."},
        {"f(1) = 2)", "Zeile 4 »f(1) = 2)«: erwartet das Zeilenende nach »f(1)=2«."},
        {"f''''''(0) = 1", "Zeile 4 »f''''''(0) = 1«: erwartet höchstens fünf Ableitungsstriche nach »f''''''«."},
        {"Tangente in 1 y = x", "Zeile 4 »Tangente in 1 y = x«: erwartet »:« nach »Tangentein1«."},
        {"Tangente in 1: x + 1", "Zeile 4 »Tangente in 1: x + 1«: erwartet »y =« oder »t(x) =« nach »Tangentein1:«."},
        {"Tangente in 1: y = 3x+", "Zeile 4 »Tangente in 1: y = 3x+«: erwartet eine Zahl (ganz, Bruch wie 3/4 "
                                  "oder Dezimalzahl wie 2,5) nach »Tangentein1:y=3x+«."},
        {"Tangente in 1: y = x2", "Zeile 4 »Tangente in 1: y = x2«: erwartet »+«, »−« oder das Zeilenende nach "
                                 "»Tangentein1:y=x«."},
        {"achsensymmetrisch zur x-Achse", "Zeile 4 »achsensymmetrisch zur x-Achse«: erwartet das Zeilenende "
                                          "nach »achsensymmetrisch«."},
        {"P(1234567890123456789012345678901|0)", "Zeile 4 »P(1234567890123456789012345678901|0)«: erwartet eine "
                                                  "Zahl (ganz, Bruch wie 3/4 oder Dezimalzahl wie 2,5) nach »P(«."},
    };
    for (const auto& [zeile, meldung] : faelle) {
        Lesefehler fehler;
        EXPECT_FALSE(BedingungLesen(zeile, 4, fehler).has_value()) << zeile;
        EXPECT_EQ(fehler.meldung(), meldung);
    }
}

TEST(Bedingungsleser, EveryLineIsReadAndEveryFaultReported) {
    const Gelesen g = BedingungenLesen("N(0)\n\n  \nH(2|4\r\nW(1)\nX\n");
    ASSERT_EQ(g.bedingungen.size(), 2u);
    EXPECT_EQ(g.bedingungen[0].zeile, 1);
    EXPECT_EQ(g.bedingungen[1].zeile, 5);
    ASSERT_EQ(g.fehler.size(), 2u);
    EXPECT_EQ(g.fehler[0].zeile, 4);
    EXPECT_EQ(g.fehler[0].text, "H(2|4");
    EXPECT_EQ(g.fehler[1].zeile, 6);
    EXPECT_TRUE(BedingungenLesen("").bedingungen.empty());
    EXPECT_TRUE(BedingungenLesen("\n\n").fehler.empty());
}

} // namespace
} // namespace quadrova::steckbrief
