#pragma once
// Sign-comparing search for the zero of a polynomial between two doubles where its certified signs
// differ: the bracket shrinks until its ends are neighbouring doubles, so the zero is known to the
// last bit a double can hold. Signs are compared, never values multiplied (a product of two tiny
// values underflows to 0, one of two huge values overflows).

#include "core/numeric/certified_evaluation.h"

#include <functional>

namespace quadrova::numerik {

// [lo; hi] holds the zero; lo == hi when the zero is that double itself.
struct Klammer {
    double lo = 0;
    double hi = 0;
};

inline bool gleichesVorzeichen(double u, double v) {
    return (u > 0 && v > 0) || (u < 0 && v < 0);
}
inline bool Vorzeichenwechsel(double u, double v) {
    return (u > 0 && v < 0) || (u < 0 && v > 0);
}

// (a + b) / 2, also for ends so large that their sum overflows.
double Mitte(double a, double b);

// Neighbouring doubles: no double lies strictly between a < b.
bool Benachbart(double a, double b);

// The bracket of neighbouring doubles (or the zero itself) around the one sign change of f in
// [a; b], a < b, given the evaluations at the ends (exact non-zero signs that differ).
// False-position steps (Illinois variant), with a halving of the bracket's doubles whenever they
// stop shrinking fast: at most about 200 evaluations, usually fewer than ten.
// halt, when given, is told every new trial point m with f's value there; when it answers true
// the search stops and the bracket narrowed so far (with m as one of its ends) is returned.
Klammer Eingrenzen(const ZertifiziertesPolynom& f, double a, double b, const Auswertung& wa, const Auswertung& wb,
                   const std::function<bool(double, const Auswertung&)>& halt = {});

// The end of a bracket of neighbouring doubles nearer to the zero inside: the one where |f| is
// smaller (the left one when both are equal).
double Naechste(const ZertifiziertesPolynom& f, const Klammer& k);

} // namespace quadrova::numerik
