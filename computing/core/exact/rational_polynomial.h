#pragma once
// A polynomial in x with exact rational coefficients: what a term in school notation expands to.
// Sums and products with a monomial are GMP's, other products and powers FLINT's (fmpq_poly); the
// coefficients are held as GMP rationals, lowest power first, always in lowest terms and without
// trailing zeros.

#include <gmpxx.h>

#include <vector>

namespace quadrova::exact {

class RationalesPolynom {
public:
    RationalesPolynom() = default; // the zero polynomial
    explicit RationalesPolynom(std::vector<mpq_class> koeffizienten);
    static RationalesPolynom Konstante(const mpq_class& c);
    static RationalesPolynom X();

    // The degree; -1 for the zero polynomial.
    int Grad() const { return static_cast<int>(k_.size()) - 1; }
    bool IstKonstant() const { return k_.size() <= 1; }
    bool IstNull() const { return k_.empty(); }
    // The coefficient of x^n (0 beyond the degree).
    mpq_class Koeffizient(int n) const;
    // Lowest power first; empty for the zero polynomial.
    const std::vector<mpq_class>& Koeffizienten() const { return k_; }
    // True when every coefficient is a whole number.
    bool IstGanzzahlig() const;

    RationalesPolynom& operator+=(const RationalesPolynom& b);
    RationalesPolynom& operator-=(const RationalesPolynom& b);
    RationalesPolynom& operator*=(const RationalesPolynom& b);
    RationalesPolynom Potenz(unsigned long e) const;
    RationalesPolynom operator-() const;

    friend bool operator==(const RationalesPolynom&, const RationalesPolynom&) = default;

private:
    std::vector<mpq_class> k_;
};

} // namespace quadrova::exact
