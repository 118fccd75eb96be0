#pragma once
// What pupils type into a number field, with the reading each text must get. Every window that
// reads numbers is tested over this one list, and so is the reader itself.

#include <gmpxx.h>

#include <array>
#include <string>

namespace quadrova::testing {

enum class Getippt {
    Zahl,              // a number in every field
    NurMitExponent,    // a number only where exponents are allowed, otherwise no number
    Leer,              // nothing but blanks
    KeineZahl,         // no number in any field
};

struct GetippteZahl {
    const char* text;
    Getippt art;
    const char* wert; // the exact value as a fraction "p/q" (for Zahl and NurMitExponent)

    mpq_class bruch() const {
        mpq_class q(wert, 10);
        q.canonicalize();
        return q;
    }
    bool ganz() const { return bruch().get_den() == 1; }
};

inline constexpr std::array<GetippteZahl, 37> kGetippteZahlen{{
    {"1,5", Getippt::Zahl, "3/2"},
    {"1.5", Getippt::Zahl, "3/2"},
    {"0,5", Getippt::Zahl, "1/2"},
    {",5", Getippt::Zahl, "1/2"},
    {"5,", Getippt::Zahl, "5"},
    {"−2", Getippt::Zahl, "-2"}, // U+2212
    {"-2", Getippt::Zahl, "-2"},
    {"− 3", Getippt::Zahl, "-3"},
    {"+4", Getippt::Zahl, "4"},
    {" 3 ", Getippt::Zahl, "3"},
    {"\u00A02,5\u00A0", Getippt::Zahl, "5/2"},
    {"\t7", Getippt::Zahl, "7"},
    {"−1,25", Getippt::Zahl, "-5/4"},
    {"0", Getippt::Zahl, "0"},
    {"-0", Getippt::Zahl, "0"},
    {"2,0", Getippt::Zahl, "2"},
    {"007", Getippt::Zahl, "7"},
    {"0,333", Getippt::Zahl, "333/1000"},
    {"1e3", Getippt::NurMitExponent, "1000"},
    {"2,5E3", Getippt::NurMitExponent, "2500"},
    {"1e−3", Getippt::NurMitExponent, "1/1000"},
    {"-1,5e-1", Getippt::NurMitExponent, "-3/20"},
    {"", Getippt::Leer, ""},
    {"   ", Getippt::Leer, ""},
    {"x", Getippt::KeineZahl, ""},
    {"abc", Getippt::KeineZahl, ""},
    {"2x", Getippt::KeineZahl, ""},
    {"1,2,3", Getippt::KeineZahl, ""},
    {"1.5.", Getippt::KeineZahl, ""},
    {"1,5.2", Getippt::KeineZahl, ""},
    {"٣", Getippt::KeineZahl, ""}, // an Arabic-Indic three
    {"−", Getippt::KeineZahl, ""},
    {"--1", Getippt::KeineZahl, ""},
    {"1 5", Getippt::KeineZahl, ""},
    {"1/2", Getippt::KeineZahl, ""},
    {"1e", Getippt::KeineZahl, ""},
    {"e5", Getippt::KeineZahl, ""},
}};

} // namespace quadrova::testing
