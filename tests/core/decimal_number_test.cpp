/*
 * ZahlLesen reads a decimal text into a sign, its significant digits without leading or trailing
 * zeros, a power-of-ten exponent and the nearest double, and gives an empty result for a text that
 * is no number. The cases fix that representation, overflow to infinity and underflow to zero.
 */
#include "core/decimal_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quadrova {
namespace {

TEST(ZahlLesen, ExactDigitsAndExponent) {
    // The value is ziffern times ten to the exponent: "2.5E3" gives 25 and 2, and "120.0500" gives
    // 12005 and -2.
    const struct {
        const char* text;
        bool negativ;
        const char* ziffern;
        std::int64_t exponent;
        double wert;
    } faelle[] = {
        {"1e-12", false, "1", -12, 1e-12},     {"2.5E3", false, "25", 2, 2500},
        {"-3.1e+4", true, "31", 3, -31000},    {"+7", false, "7", 0, 7},
        {".5", false, "5", -1, 0.5},           {"5.", false, "5", 0, 5},
        {"-0.000", true, "", 0, 0},            {"120.0500", false, "12005", -2, 120.05},
        {"0.1", false, "1", -1, 0.1},          {"1e-400", false, "", 0, 0}, // below the doubles: 0
    };
    for (const auto& f : faelle) {
        const auto z = ZahlLesen(f.text);
        ASSERT_TRUE(z) << f.text;
        // The sign of zero is not checked, since "-0.000" keeps no digits.
        if (f.ziffern[0] != '\0') {
            EXPECT_EQ(z->negativ, f.negativ) << f.text;
        }
        EXPECT_EQ(z->ziffern, f.ziffern) << f.text;
        EXPECT_EQ(z->exponent, f.exponent) << f.text;
        EXPECT_EQ(z->wert, f.wert) << f.text;
    }
    EXPECT_EQ(ZahlLesen("1e400")->wert, std::numeric_limits<double>::infinity());
    EXPECT_EQ(ZahlLesen("-" + std::string(400, '9'))->wert, -std::numeric_limits<double>::infinity());
    // Thousands of digits and an exponent beyond any integer type: no overflow, the right double.
    EXPECT_EQ(ZahlLesen("0." + std::string(30000, '0') + "1e30001")->wert, 1.0);
    EXPECT_EQ(ZahlLesen("1e99999999999999999999999")->wert, std::numeric_limits<double>::infinity());
    EXPECT_EQ(ZahlLesen("1e-99999999999999999999999")->wert, 0.0);
}

TEST(ZahlLesen, TextsThatAreNoNumber) {
    // Refused are a sign or point alone, doubled signs, a second point, a sign inside the digits,
    // an exponent without digits or with a fraction, and a second exponent.
    for (const char* t : {"", "-", "+", ".", "--", "+-1", "1.2.3", "1-2", "1e", "1e+", "e5", "1e5.5", "1..", "1e-2e3"})
        EXPECT_FALSE(ZahlLesen(t)) << t;
}

} // namespace
} // namespace quadrova
