#pragma once
// A second, independent decision of the generator's properties for the tests: plain GMP rationals,
// no FLINT, Arb or Calcium. Zeros are counted with Sturm sequences, multiplicities come from Yun's
// square-free decomposition, rational zeros from the rational root theorem. Nothing of the
// generator's own checker is used.

#include <gmpxx.h>

#include <set>
#include <string>
#include <vector>

namespace quadrova::testing {

using Poly = std::vector<mpq_class>; // element k belongs to x^k

// The names of the properties that hold ("ganzzahlige_nullstellen", …), as the JSON writes them.
std::set<std::string> UnabhaengigeEigenschaften(const Poly& f);

// Every real zero of f, f' and f'' lies in [-k; k], and so does every rational coordinate of an
// extreme or inflection point and f(0).
bool InnerhalbDerGrenzen(const Poly& f, int k);

// g = c·f(s·(x − h)) + d for some c ≠ 0, s = ±1, rational h and d, found by matching coefficients.
bool GleicheForm(const Poly& f, const Poly& g);

} // namespace quadrova::testing
