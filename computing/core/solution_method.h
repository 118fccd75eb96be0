#pragma once
// How a solution value of an equation was found: the method that produced it and the reduction
// steps (factoring out x, polynomial division) that led from the original equation to the one
// the method solved. Recorded by the solvers, carried by the analysis result.

#include <array>
#include <cstdint>

namespace quadrova {

enum class Verfahren : std::uint8_t {
    AusklammernVonX,         // 0 as a solution of a(0) = 0, or a reduction step
    Teilersuche,             // an integer zero among the divisors of the absolute term
    Polynomdivision,         // a reduction step only: dividing off (x - r)
    LineareGleichung,        // a1 x + a0 = 0
    PQFormel,                // the quadratic equation
    BiquadratischeSubstitution,
    DritteBinomischeFormel,  // a4 x^4 + a0 with opposite signs
    ReineGleichung,          // a3 x^3 + a0 or a5 x^5 + a0
    Bisektion,               // approximation path: bisection on a stretch with a sign change
    Teilungsstelle,          // approximation path: a split point that is a zero itself
    Geradenformel,           // approximation path: the zero of the linear highest derivative
};

// The reduction steps are at most the degree minus one, so four places suffice up to degree 5.
struct Fundweg {
    Verfahren verfahren = Verfahren::LineareGleichung;
    std::array<Verfahren, 4> vorstufen{};
    std::uint8_t vorstufenAnzahl = 0;
};

} // namespace quadrova
