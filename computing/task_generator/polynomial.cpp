/*
 * Exact arithmetic on coefficient vectors of GMP rationals. Every operation that builds a new
 * polynomial ends in Gekuerzt, so results carry no trailing zeros and Grad reads the degree
 * straight from the size. Verschoben and Potenz are built from Mal and Plus, and the constructions
 * multiply factors made by Linear and Quadratisch.
 */
#include "task_generator/polynomial.h"

#include <algorithm>

namespace quadrova::aufgaben {

// Each fraction is canonicalized before the zero test, so afterwards back() is the nonzero leading
// coefficient, or the vector is empty for the zero polynomial.
Koeffizienten Gekuerzt(Koeffizienten p) {
    for (auto& c : p) c.canonicalize();
    while (!p.empty() && p.back() == 0) p.pop_back();
    return p;
}

int Grad(const Koeffizienten& p) {
    return static_cast<int>(p.size()) - 1;
}

Koeffizienten Mal(const Koeffizienten& a, const Koeffizienten& b) {
    if (a.empty() || b.empty()) return {};
    // A zero factor gives the zero polynomial; otherwise the degrees add, so 2 and 3 coefficients
    // give 4 slots.
    Koeffizienten r(a.size() + b.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) r[i + j] += a[i] * b[j];
    return Gekuerzt(std::move(r));
}

Koeffizienten Mal(const Koeffizienten& a, const mpq_class& c) {
    Koeffizienten r = a;
    for (auto& k : r) k *= c;
    return Gekuerzt(std::move(r));
}

Koeffizienten Plus(const Koeffizienten& a, const Koeffizienten& b) {
    Koeffizienten r(std::max(a.size(), b.size()));
    for (std::size_t i = 0; i < a.size(); ++i) r[i] += a[i];
    for (std::size_t i = 0; i < b.size(); ++i) r[i] += b[i];
    return Gekuerzt(std::move(r));
}

Koeffizienten Ableitung(const Koeffizienten& p) {
    Koeffizienten r;
    for (std::size_t k = 1; k < p.size(); ++k) r.push_back(p[k] * static_cast<long>(k));
    return Gekuerzt(std::move(r));
}

Koeffizienten Stammfunktion(const Koeffizienten& p) {
    // The constant 0 goes first, then a_k/(k+1) at place k+1: 2x + 3 gives {0, 3, 1}, i.e. x² +
    // 3x.
    Koeffizienten r{mpq_class(0)};
    for (std::size_t k = 0; k < p.size(); ++k) r.push_back(p[k] / static_cast<long>(k + 1));
    return Gekuerzt(std::move(r));
}

mpq_class Wert(const Koeffizienten& p, const mpq_class& x) {
    mpq_class y = 0;
    // Horner from the leading coefficient: for 2x² + 1 at x = 3, y goes 2, 6, 19.
    for (auto it = p.rbegin(); it != p.rend(); ++it) y = y * x + *it;
    return y;
}

Koeffizienten Verschoben(const Koeffizienten& p, const mpq_class& h) {
    // p(x + h) = (...(a_n (x + h) + a_{n-1})(x + h) + ...) + a_0
    Koeffizienten r;
    const Koeffizienten xh{h, mpq_class(1)};
    // r starts as the zero polynomial and Mal with it gives empty, so the first step yields just
    // a_n.
    for (auto it = p.rbegin(); it != p.rend(); ++it) r = Plus(Mal(r, xh), Koeffizienten{*it});
    return r;
}

Koeffizienten Linear(const mpq_class& r) {
    return {-r, mpq_class(1)};
}

Koeffizienten Potenz(const Koeffizienten& p, int m) {
    Koeffizienten r{mpq_class(1)};
    for (int i = 0; i < m; ++i) r = Mal(r, p);
    return r;
}

Koeffizienten Quadratisch(const mpq_class& h, const mpq_class& d) {
    // Expands (x - h)² - d; h = 1, d = 4 gives {-3, -2, 1}, with zeros -1 and 3.
    return Gekuerzt({h * h - d, -2 * h, mpq_class(1)});
}

mpz_class Hauptnenner(const Koeffizienten& p) {
    // Starts at 1, so the zero polynomial gives 1; {1/2, 1/3} gives 6.
    mpz_class l = 1;
    for (const auto& c : p) mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), c.get_den_mpz_t());
    return l;
}

} // namespace quadrova::aufgaben
