#include "core/number_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace quadrova {
namespace {

using Z = Zahlschreibweise::Ziffern;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Every option against the text it must give; the default is the classic report's Str.
TEST(Zahltext, EveryOptionOfTheSchreibweise) {
    const Zahlschreibweise klassisch{};
    const Zahlschreibweise deutsch{.komma = true, .unicodeMinus = true};
    const Zahlschreibweise fest2{.ziffern = Z::nachkomma, .stellen = 2};
    const Zahlschreibweise fest2MitNullen{.ziffern = Z::nachkomma, .stellen = 2, .nullenWeg = false};
    const Zahlschreibweise klein3{.ziffern = Z::nachkomma, .stellen = 2, .kleineSignifikant = 3};
    const Zahlschreibweise ohneGanze{.stellen = 3, .ganzeAlsZiffern = false};
    const Zahlschreibweise kuerzeste{.ziffern = Z::kuerzeste, .ganzeAlsZiffern = false};
    const Zahlschreibweise null{.nullUnter = 1e-4};
    const Zahlschreibweise drei{.rundung = {.nachkomma = 3}};
    const Zahlschreibweise fragezeichen{.nichtEndlich = "?"};
    const Zahlschreibweise zelle4{.breite = 4};
    const Zahlschreibweise zelle3{.breite = 3, .fuellung = '.'};
    const Zahlschreibweise zelle0{.breite = 0};
    struct Fall {
        double v;
        const Zahlschreibweise& s;
        const char* text;
    };
    const Fall faelle[] = {
        // digits
        {0.0, klassisch, "0"},
        {-0.0, klassisch, "0"},
        {-6, klassisch, "-6"},
        {123456789012345, klassisch, "123456789012345"}, // whole below 10^15: plain digits
        {1e15, klassisch, "1e+15"},
        {2.0 / 3, klassisch, "0.6666667"},
        {-1.5e-7, klassisch, "-1.5e-07"},
        {1234.5, ohneGanze, "1.23e+03"},
        {100, ohneGanze, "100"},
        {0.1, kuerzeste, "0.1"},
        {1e22, kuerzeste, "1e+22"},
        {2.675, fest2, "2.67"}, // the double nearest 2.675 lies below it: rounded as it is
        {2.5, fest2, "2.5"},
        {2.5, fest2MitNullen, "2.50"},
        {-0.001, fest2, "0"},
        {-0.001, klein3, "-0.001"},
        {0.000123456, klein3, "0.000123"},
        // zero bound and rounding
        {0.00005, null, "0"},
        {-0.0002, null, "-0.0002"},
        {52.55152, drei, "52.552"},
        {-0.0004, drei, "0"},
        {-2.0005, drei, "-2.001"}, // half away from zero on the double's own value
        // typography
        {-1.290781, deutsch, "\u22121,290781"},
        {-1.5e-7, deutsch, "\u22121,5e\u221207"},
        {kInf, fragezeichen, "?"},
        {kNaN, fragezeichen, "?"},
        {-kInf, klassisch, "-inf"},
        // width: pad, cut decimals only, exponent form, '#' when nothing honest fits
        {7, zelle4, "7___"},
        {3.14159, zelle4, "3.14"},
        {-0.5, zelle3, "-0."},
        {123456, zelle4, "1e5_"},
        {-123456, zelle4, "-1e5"},
        {1.6e-7, zelle4, "2e-7"},
        {-1.5e-7, zelle3, "###"},
        {kInf, zelle3, "inf"},
        {-kInf, zelle3, "###"},
        {1, zelle0, ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Zahltext(f.v, f.s), f.text) << f.v;
}

TEST(Zahltext, IntegersAndForeignTextsTakeTheSameSigns) {
    const Zahlschreibweise deutsch{.komma = true, .unicodeMinus = true};
    EXPECT_EQ(Zahltext(std::int64_t{-42}, deutsch), "\u221242");
    EXPECT_EQ(Zahltext(std::numeric_limits<std::int64_t>::min(), Zahlschreibweise{}), "-9223372036854775808");
    EXPECT_EQ(Zeichensetzung("-3/4", deutsch), "\u22123/4");
    EXPECT_EQ(Zeichensetzung("-2.5", Zahlschreibweise{.komma = true}), "-2,5");
}

// The machine form reads back as the very same double.
TEST(Zahltext, MachineDigitsGiveTheDoubleBack) {
    for (const double v : {0.1, 2.0 / 3, -1e-300, 1e300, 123456789.123456789, -0.0}) {
        const std::string t = Zahltext(v, kMaschinenzahl);
        double zurueck = 1;
        std::from_chars(t.data(), t.data() + t.size(), zurueck);
        EXPECT_EQ(zurueck, v) << t;
        EXPECT_EQ(std::signbit(zurueck), std::signbit(v)) << t;
    }
}

// Rounding to n decimals is sign · round(|x| · 10^n + zuschlag) / 10^n; below kleinUnter the value
// keeps kleinSignifikant significant digits; a negative count leaves the value as it is.
TEST(Gerundet, DecimalsAddendAndSmallValues) {
    const Rundung fuenf{.nachkomma = 5, .zuschlag = 1e-7, .kleinUnter = 0.001, .kleinSignifikant = 5};
    EXPECT_EQ(Gerundet(-2.3456789, fuenf), -2.34568);
    EXPECT_EQ(Gerundet(0.000123456, fuenf), 0.00012346);
    EXPECT_EQ(Gerundet(2.5, Rundung{.nachkomma = 0}), 3);
    EXPECT_EQ(Gerundet(-2.5, Rundung{.nachkomma = 0}), -3);
    EXPECT_EQ(Gerundet(0.1 + 0.2, Rundung{}), 0.1 + 0.2);
    EXPECT_FALSE(std::signbit(Gerundet(-0.0, fuenf)));
    EXPECT_TRUE(std::isnan(Gerundet(kNaN, fuenf)));
}

} // namespace
} // namespace quadrova
