#pragma once
// The shape of a function, the same for all functions that differ only by a shift in x or y, a
// stretch in y or a reflection: f and ±c·f(±(x − h)) + d have one shape. Two functions of a set
// never share a shape, unless the set allows it.
//
// Shifting x by h = −a_{n−1}/(n·a_n) removes the x^{n−1} term, dividing by a_n makes the polynomial
// monic, dropping a_0 removes the y-shift; of the monic polynomial and its mirror image f(−x)
// (monic again after the sign) the lexicographically smaller coefficient list is the shape.
// Parabolas all share one shape under these moves, so for degree 2 the y-shift is kept apart
// (x² − 1 and x² − 4 are different tasks: their zeros differ).

#include "task_generator/polynomial.h"

namespace quadrova::aufgaben {

Koeffizienten Form(const Koeffizienten& f);

} // namespace quadrova::aufgaben
