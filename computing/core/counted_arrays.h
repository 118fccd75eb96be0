#pragma once
// The fixed-size arrays the computing code shares: the integer coefficient vector and the counted
// arrays (element 0 = count, -1 = every real number; the members from element 1).

#include <array>
#include <cstdint>

namespace quadrova {

// Coefficient vector: element k is the coefficient of x^k. 64 bits, because the derivatives of an
// accepted f (coefficients within 32 bits) reach 60 times that.
using IntVec = std::array<std::int64_t, 7>;

// Counted array with room for six members: element 0 is the count (-1 = every real number),
// elements 1..n the members. The solver's solution array and the rows of Nullstellen.
using SolArray = std::array<double, 7>;

// Counted array of the critical points and the special points.
using PointArray = std::array<double, 31>;

} // namespace quadrova
