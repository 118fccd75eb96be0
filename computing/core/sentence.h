#pragma once
// A sentence of the program's written reasoning as data: its words, its numbers and its terms, each
// kept as what it is, so that every renderer writes the same sentence in its own notation (the
// classic text with its point and hyphen-minus, the document with its decimal comma and minus sign).
// The words are the classic text's own, blanks included; a renderer may only set them differently.

#include "core/counted_arrays.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quadrova {

struct Satzteil {
    enum class Art : std::uint8_t {
        Wort,      // `wort` as written
        Zahl,      // `zahl` as computed
        Ganzzahl,  // `ganz`
        Potenz,    // x to the power `ganz` (x itself for 1)
        Minus,     // the operator between two terms
        Vorzeichen, // the minus sign of the term that follows after a blank ("y = - x")
        Gleichung, // the polynomial `koeffizienten` followed by "= 0"
        Menge,     // the set of `glieder`, each rounded as the report rounds its sets (Runden)
    };
    Art art = Art::Wort;
    std::string wort;
    double zahl = 0;
    std::int64_t ganz = 0;
    IntVec koeffizienten{};
    std::vector<double> glieder;
};

Satzteil Zahlteil(double v);
Satzteil Ganzteil(std::int64_t v);
Satzteil Potenzteil(int k);
Satzteil Minusteil();
Satzteil Vorzeichenteil();
Satzteil Gleichungsteil(const IntVec& a);
// The set of the members as written (each rounded as the report rounds its sets).
Satzteil Mengenteil(std::vector<double> glieder);
// A counted array (element 0 = count, -1 = every real number) as a set.
Satzteil Mengenteil(std::span<const double> gezaehlt);

struct Satz {
    std::vector<Satzteil> teile;

    Satz& operator<<(std::string_view wort);
    Satz& operator<<(Satzteil teil);
};

// Sentences in order, one line each.
using Saetze = std::vector<Satz>;

// A new last sentence to write into.
inline Satz& Neuer(Saetze& s) {
    return s.emplace_back();
}

// The classic report's text of a sentence: Str's numbers, Koeff2Gl's equations, Feld2Menge's sets.
std::string SatzText(const Satz& s);
std::vector<std::string> SatzTexte(const Saetze& s);

} // namespace quadrova
