#pragma once
// Numbers of the sketch in German school style (decimal comma, typographic minus) and the "nice"
// tick steps 1, 2, 5 · 10^k. Independent of the locale.

#include "core/number_format.h"

#include <string>
#include <vector>

namespace quadrova {

// The sketch's numbers: at most `nachkomma` decimals, trailing zeros dropped; "0" for -0. Non-zero
// values that would round to 0 keep three significant digits ("0,000123"), so a small value never
// reads as 0; "?" for what is no number.
Zahlschreibweise SkizzenZahl(int nachkomma);

// The smallest step of the form 1, 2 or 5 · 10^k that is at least `mindestens` (> 0).
double SchoeneSchrittweite(double mindestens);

// Decimals needed to write multiples of `schritt` exactly (0 for whole steps).
int NachkommaFuer(double schritt);

// Multiples of `schritt` inside [lo; hi].
std::vector<double> Teilstriche(double lo, double hi, double schritt);

} // namespace quadrova
