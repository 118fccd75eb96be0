#pragma once
// Exact rational functions in x, a family's parameter t and (for loci) y: the arithmetic of
// ℚ(t)[x] and of the equations of loci. Numerator and denominator are FLINT's multivariate
// polynomials over ℚ (fmpq_mpoly), kept in lowest terms with a monic denominator, so that equal
// values have equal representations. Factoring, gcd and resultants are FLINT's.

#include "core/exact/algebraic.h"

#include <gmpxx.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace quadrova::exact {

enum class Variable { X = 0, T = 1, Y = 2 };

// How a formula is written: the machine syntax of the JSON ("-4*t^3/27", "sqrt(3*t)") or the
// school notation of the text ("−4t³/27", "√(3t)").
enum class Schreibweise { Maschine, Schule };

class Scharterm {
public:
    Scharterm(); // 0
    static Scharterm Zahl(const mpq_class& q);
    static Scharterm Var(Variable v);
    ~Scharterm();
    Scharterm(const Scharterm& other);
    Scharterm& operator=(const Scharterm& other);
    Scharterm(Scharterm&& other) noexcept;
    Scharterm& operator=(Scharterm&& other) noexcept;

    bool IstNull() const;
    bool Hat(Variable v) const; // depends on v
    std::optional<mpq_class> AlsZahl() const;
    bool IstPolynom() const; // the denominator is 1
    // Degree of the numerator in v (-1 for 0); for polynomials in v the degree.
    int Grad(Variable v) const;
    Scharterm Zaehler() const;
    Scharterm Nenner() const;
    // The coefficient of v^k of the numerator, over the denominator; for a term whose
    // denominator is free of v, the coefficient of v^k.
    Scharterm Koeffizient(Variable v, int k) const;
    Scharterm Ableitung(Variable v) const;
    // v replaced by w.
    Scharterm Einsetzen(Variable v, const Scharterm& w) const;
    // v replaced by the number q; empty where the denominator vanishes.
    std::optional<Scharterm> Bei(Variable v, const mpq_class& q) const;
    Scharterm Potenz(unsigned long e) const;

    Scharterm operator-() const;
    friend Scharterm operator+(const Scharterm& a, const Scharterm& b);
    friend Scharterm operator-(const Scharterm& a, const Scharterm& b);
    friend Scharterm operator*(const Scharterm& a, const Scharterm& b);
    friend Scharterm operator/(const Scharterm& a, const Scharterm& b); // b != 0
    friend bool operator==(const Scharterm& a, const Scharterm& b);
    Scharterm& operator+=(const Scharterm& b) { return *this = *this + b; }
    Scharterm& operator-=(const Scharterm& b) { return *this = *this - b; }
    Scharterm& operator*=(const Scharterm& b) { return *this = *this * b; }

    struct Faktor;
    // The numerator as c · Π p_i^e_i with irreducible p_i over ℚ (integer coefficients, primitive,
    // positive leading coefficient) and a rational c.
    std::pair<mpq_class, std::vector<Faktor>> ZaehlerFaktoren() const;
    // Greatest common divisor of two polynomials (monic), and the resultant with respect to v.
    static Scharterm Ggt(const Scharterm& a, const Scharterm& b);
    static Scharterm Resultante(const Scharterm& a, const Scharterm& b, Variable v);
    // A polynomial in v alone: its coefficients, lowest power first, made whole by a positive factor.
    std::vector<mpz_class> GanzeKoeffizienten(Variable v) const;

    // The value written out; the parameter appears as the letter p.
    std::string Text(char p, Schreibweise s) const;
    // A polynomial written term by term with rational coefficients ("-1/2*x^3 + x").
    std::string GliedweiseText(char p, Schreibweise s) const;

    struct Daten;
    const Daten& daten() const { return *d_; }
    Daten& daten() { return *d_; }

private:
    std::unique_ptr<Daten> d_;
};

struct Scharterm::Faktor {
    Scharterm p;
    int exponent = 1;
};

// The polynomial's sign at x, exactly.
int VorzeichenBei(std::span<const mpz_class> koeffizienten, const Algebraisch& x);
std::optional<mpq_class> AlsBruch(const Algebraisch& a);
Algebraisch AusBruch(const mpq_class& q);

} // namespace quadrova::exact
