#pragma once
// Small exact polynomial arithmetic for building candidates: coefficient vectors of GMP rationals,
// element k the coefficient of x^k, without trailing zeros (the zero polynomial is empty).

#include <gmpxx.h>

#include <cstdint>
#include <vector>

namespace quadrova::aufgaben {

using Koeffizienten = std::vector<mpq_class>;

Koeffizienten Gekuerzt(Koeffizienten p); // canonical fractions, trailing zeros dropped
int Grad(const Koeffizienten& p);      // -1 for the zero polynomial
Koeffizienten Mal(const Koeffizienten& a, const Koeffizienten& b);
Koeffizienten Mal(const Koeffizienten& a, const mpq_class& c);
Koeffizienten Plus(const Koeffizienten& a, const Koeffizienten& b);
Koeffizienten Ableitung(const Koeffizienten& p);
Koeffizienten Stammfunktion(const Koeffizienten& p); // the one with constant term 0
mpq_class Wert(const Koeffizienten& p, const mpq_class& x);
// p(x + h), by Horner's scheme on polynomials.
Koeffizienten Verschoben(const Koeffizienten& p, const mpq_class& h);

// Factors for the constructions: x - r, (x - r)^m, x^2 - d (zeros ±√d, or none for d < 0),
// (x - h)^2 - d.
Koeffizienten Linear(const mpq_class& r);
Koeffizienten Potenz(const Koeffizienten& p, int m);
Koeffizienten Quadratisch(const mpq_class& h, const mpq_class& d);

// The least common multiple of the denominators.
mpz_class Hauptnenner(const Koeffizienten& p);

} // namespace quadrova::aufgaben
