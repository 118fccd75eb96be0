#pragma once
// An independent exact check of a polynomial against the conditions of a task: the derivatives are
// formed coefficient by coefficient and evaluated by Horner's scheme over the rationals.

#include "steckbrief/conditions.h"

#include <gmpxx.h>

#include <string>
#include <vector>

namespace quadrova::steckbrief::testing {

// "3/4" -> 3/4 (test data are written as exact rationals).
inline mpq_class Q(const std::string& s) {
    mpq_class q(s);
    q.canonicalize();
    return q;
}

inline std::vector<mpq_class> Qs(const std::vector<std::string>& s) {
    std::vector<mpq_class> v;
    for (const auto& t : s) v.push_back(Q(t));
    return v;
}

// f^(k)(x), coefficients lowest power first.
inline mpq_class Wert(std::vector<mpq_class> c, int k, const mpq_class& x) {
    for (int i = 0; i < k && !c.empty(); ++i) {
        std::vector<mpq_class> d;
        for (std::size_t p = 1; p < c.size(); ++p) d.push_back(c[p] * static_cast<long>(p));
        c = d;
    }
    mpq_class s;
    for (auto it = c.rbegin(); it != c.rend(); ++it) s = s * x + *it;
    return s;
}

// Whether f meets every equation the condition stands for.
inline bool Erfuellt(const Bedingung& b, const std::vector<mpq_class>& f) {
    const auto gilt = [&](int k, const mpq_class& y) { return Wert(f, k, b.x) == y; };
    const bool y = !b.y || gilt(0, *b.y);
    switch (b.art) {
    case Art::Wert:
        return gilt(b.ableitung, *b.y);
    case Art::Punkt:
    case Art::Nullstelle:
        return y;
    case Art::Hochpunkt:
    case Art::Tiefpunkt:
    case Art::Extrempunkt:
        return y && gilt(1, 0);
    case Art::Wendepunkt:
        return y && gilt(2, 0);
    case Art::Sattelpunkt:
        return y && gilt(1, 0) && gilt(2, 0);
    case Art::Tangente:
        return gilt(0, b.m * b.x + b.c) && gilt(1, b.m);
    case Art::Achsensymmetrie:
    case Art::Punktsymmetrie:
        for (std::size_t p = b.art == Art::Achsensymmetrie ? 1 : 0; p < f.size(); p += 2) {
            if (f[p] != 0) return false;
        }
        return true;
    }
    return false;
}

} // namespace quadrova::steckbrief::testing
