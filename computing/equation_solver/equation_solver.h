#pragma once
// Solution of a polynomial equation a_0 + a_1 x + ... + a_10 x^10 = 0 with the coefficients typed
// as decimal numbers, and its German texts. The typed numbers are taken as the exact rationals they
// are; the equation's distinct real zeros are those of its square-free part, found by the numeric
// kernel (core/numeric): the zeros of derivative n+1 cut the search interval into pieces on which
// derivative n is monotone or falls and rises once, each decided with certified signs; the zeros
// of the equation itself are narrowed down to neighbouring doubles.

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quadrova::numerik {
struct Kaskade;
}

namespace quadrova {

inline constexpr int MaxGrad = 10;
using KoeffTexte = std::array<std::string, MaxGrad + 1>; // text of the field of x^i at index i
using KoeffWerte = std::array<double, MaxGrad + 1>;

std::string strabs(double x); // text of |x|, empty when |x| = 1
std::string xhoch(int k);     // " ", "x ", "x^k " for k = 2..10, empty otherwise
// " (doppelte Lösung)" ... " (zehnfache Lösung)" for m = 2 ... 10, empty otherwise.
std::string VielfachheitText(int m);

// Outcome of reading the eleven fields.
enum class Lesung {
    Ok,        // degree at least 1: the equation can be solved
    KeinGrad,  // no non-zero coefficient of a power >= 1
    ZuGross,   // a coefficient or the search bound is not finite
    KeineZahl, // a field's text is no number (fehlerFeld, fehlerText)
};

class GleichungsLoeser {
public:
    GleichungsLoeser();
    ~GleichungsLoeser();
    GleichungsLoeser(const GleichungsLoeser&) = delete;
    GleichungsLoeser& operator=(const GleichungsLoeser&) = delete;

    // Empties the zero lists of all derivatives.
    void Init();

    // Reads the field texts with the fields' number reader (core/number_reading.h, exponents
    // allowed): an empty (or blank) field is 0, any other text must be one number. The texts stay
    // as typed. Sets grad, the exact coefficients, Pnom row 0 and the search interval.
    Lesung GleichungEinlesen(const KoeffTexte& texte);
    // The same from numbers, each taken as the exact rational it is.
    Lesung Setzen(const KoeffWerte& werte);
    // The message for a failed reading.
    std::string Meldung(Lesung l) const;

    void Ableiten();                  // Pnom rows 1 ... grad: the derivatives in doubles
    double fn(int p, double x) const; // value of Pnom row p at x (Horner, doubles)
    // Exactly: is x a zero of the p-th derivative of the equation?
    bool IstNullstelle(int p, double x) const;
    void NullstellenBerechnen();

    // The equation in ascending powers, e.g. " -6 + 11x - 6x^2 + x^3   =  0 "; nullopt when no
    // coefficient up to grad is non-zero (cannot happen after a successful reading).
    std::optional<std::string> GleichungAusgeben() const;
    // One line per distinct solution of the equation, with its multiplicity from 2 on.
    std::string NullstellenAusgeben() const;

    // The complete texts of the output area after reading and after solving.
    std::string EingabeEcho() const;
    std::string Antwort() const;

    int anzahlLoesungen() const { return static_cast<int>(Nullstellen[0][0]); }
    double loesung(int i) const { return Nullstellen[0][static_cast<std::size_t>(i)]; } // i = 1..count
    int vielfachheit(int i) const { return Vielfachheit[static_cast<std::size_t>(i)]; }

    int grad = 0;
    std::array<std::string, 5> leer;
    // Row 0: count, then the distinct real zeros of the equation ascending, each the double nearest
    // to the exact zero. Row n >= 1: count, then the zeros at which the n-th derivative of the
    // equation's square-free part changes sign (for a square-free equation: of the equation's own
    // derivative), each as a point of the bracket that isolates it; a bracket is narrowed only as
    // far as the search for the zeros of the derivative below needs.
    std::array<std::array<double, MaxGrad + 1>, MaxGrad + 1> Nullstellen{};
    std::array<int, MaxGrad + 1> Vielfachheit{}; // Vielfachheit[i]: multiplicity of zero i of row 0
    std::array<std::array<double, MaxGrad + 3>, MaxGrad + 3> Pnom{};
    std::array<mpq_class, MaxGrad + 1> exakt; // the exact coefficients, a_i at index i
    double xlinks = 0;
    double xrechts = 0;
    int fehlerFeld = -1;    // KeineZahl: the power of the field
    std::string fehlerText; // KeineZahl: its text as typed
    std::int64_t exakteAuswertungen = 0; // evaluations of the last solving that needed exact arithmetic

private:
    Lesung SetzenExakt(const KoeffWerte& werte);

    // The numeric kernel's tables, kept from one equation to the next (they are large).
    std::unique_ptr<numerik::Kaskade> kaskade;
};

} // namespace quadrova
