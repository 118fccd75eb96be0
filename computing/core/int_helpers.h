#pragma once
// Integer, array and sign helpers shared by the solver, the report and the interpolation.

#include "core/counted_arrays.h"

#include <cstdint>
#include <span>

namespace quadrova {

// An int index of a fixed-size array (the program counts with int, the containers with size_t).
inline std::size_t idx(int i) {
    return static_cast<std::size_t>(i);
}

// Magnitude without overflow, also for the most negative int64.
std::uint64_t betrag(std::int64_t n);

std::int64_t ggt(std::int64_t a, std::int64_t b); // gcd of |a| and |b|; ggt(0, 0) = 0
std::int64_t FeldGgT(const IntVec& v);

// feld = counted array of the positive divisors of |a|, ascending (also for the most negative
// int64; empty for a = 0). Returns false (and leaves an empty list) when |a| has more divisors than
// feld holds members.
bool PositiveTeiler(std::int64_t a, std::span<double> feld);

// Counted arrays (element 0 = count): the number of members (the floor of element 0, never below 0
// and never beyond the last element); sort ascending and drop near-equal members.
std::size_t Anzahl(std::span<const double> a);
void FeldOrdnen(std::span<double> a);
void KillDoppel(std::span<double> a);

int signum(double x);
bool IstNull(double x);    // |x| < toleranz::kNull = 0.0001
int Grad(const IntVec& v); // -1 for the zero vector

} // namespace quadrova
