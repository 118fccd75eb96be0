#pragma once
// The discussion of a family f_t in general form: the cases of the parameter, in each the zeros,
// extreme, inflection and saddle points as formulas in t that hold for every t of the case.

#include "family/family_result.h"

namespace quadrova::schar {

// f: a polynomial in x over ℚ(t) of degree >= 1 in x.
Scharergebnis ScharUntersuchen(const exact::Scharterm& f, char parameter, const Bereich& bereich);

// The loci of the points of the cases (family_loci.cpp), the common points and the symmetry.
void OrtskurvenBestimmen(Scharergebnis& e);
void GemeinsamePunkteBestimmen(Scharergebnis& e);
void SymmetrieBestimmen(Scharergebnis& e);

} // namespace quadrova::schar
