#pragma once
// Exact real algebraic numbers for the rest of the program. This folder is the only place that
// talks to the computer-algebra libraries (FLINT, Arb, Calcium); nothing outside it sees their types,
// so a change of those libraries' headers or names stays in here.

#include <gmpxx.h>

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace quadrova::exact {

struct Term; // core/exact/formula_tree.h
using TermPtr = std::shared_ptr<const Term>;

// A real algebraic number, held exactly (minimal polynomial and an isolating enclosure).
class Algebraisch {
public:
    Algebraisch(); // 0
    explicit Algebraisch(std::int64_t n);
    static Algebraisch Bruch(std::int64_t zaehler, std::int64_t nenner); // nenner != 0
    explicit Algebraisch(const mpq_class& q);
    ~Algebraisch();
    Algebraisch(const Algebraisch& other);
    Algebraisch& operator=(const Algebraisch& other);
    Algebraisch(Algebraisch&& other) noexcept;
    Algebraisch& operator=(Algebraisch&& other) noexcept;

    double Naeherung() const; // the nearest double (to within one unit of the last place)
    int Vorzeichen() const;   // -1, 0, 1
    bool IstRational() const;
    bool IstGanz() const;
    int Grad() const;         // degree of the minimal polynomial

    Algebraisch operator-() const;
    friend Algebraisch operator+(const Algebraisch& a, const Algebraisch& b);
    friend Algebraisch operator-(const Algebraisch& a, const Algebraisch& b);
    friend Algebraisch operator*(const Algebraisch& a, const Algebraisch& b);
    friend Algebraisch operator/(const Algebraisch& a, const Algebraisch& b); // b != 0
    // The real n-th root (n >= 2) of a number >= 0; empty for a negative number.
    std::optional<Algebraisch> Wurzel(unsigned n) const;

    friend bool operator==(const Algebraisch& a, const Algebraisch& b);
    friend std::strong_ordering operator<=>(const Algebraisch& a, const Algebraisch& b);

    struct Daten;
    const Daten& daten() const { return *d_; }
    Daten& daten() { return *d_; }

private:
    std::unique_ptr<Daten> d_;
};

struct Nullstelle {
    Algebraisch x;
    int vielfachheit = 1;
};

// Coefficient vectors as everywhere in the program: element k is the coefficient of x^k.
// The distinct real zeros of the polynomial in ascending order with their multiplicities
// (empty for the zero polynomial and for constants).
std::vector<Nullstelle> ReelleNullstellen(std::span<const std::int64_t> koeffizienten);
// The same for coefficients of any size (a textbook term cleared of its denominators).
std::vector<Nullstelle> ReelleNullstellen(std::span<const mpz_class> koeffizienten);

// The distinct rational zeros (ascending) with their multiplicities: the linear factors over the
// integers, as the school's search among the divisors finds them.
std::vector<std::pair<mpq_class, int>> RationaleNullstellen(std::span<const mpz_class> koeffizienten);

// The polynomial's value at x, exactly.
Algebraisch Auswerten(std::span<const std::int64_t> koeffizienten, const Algebraisch& x);
Algebraisch Auswerten(std::span<const mpz_class> koeffizienten, const Algebraisch& x);
// The polynomial's value at x as the nearest double (to a few units of the last place), from
// enclosures alone: without the exact value's minimal polynomial, which for x of high degree costs
// far more than the decimal.
double NaeherungsWert(std::span<const mpz_class> koeffizienten, const Algebraisch& x);

// A decimal enclosure proven in ball arithmetic: unten/10^stellen <= x <= oben/10^stellen, the
// bounds one unit of the last place apart (two where x lies on such a decimal or too near one to
// tell). It pins the rounded decimal of a number that has no closed form.
struct Einschluss {
    mpz_class unten;
    mpz_class oben;
    int stellen = 0;
};
Einschluss DezimalEinschluss(const Algebraisch& x, int stellen);
// The value of the polynomial at x divided by nenner (> 0), enclosed the same way from x's
// enclosure alone, as NaeherungsWert, without the value's minimal polynomial.
Einschluss WertEinschluss(std::span<const mpz_class> koeffizienten, const mpz_class& nenner, const Algebraisch& x,
                          int stellen);

// A closed form in real radicals, in both notations; only ever one whose value the library has
// confirmed to be exactly x.
struct Formel {
    std::string anzeige;  // "(3 + √5)/2"
    std::string maschine; // "(3 + sqrt(5))/2"
};
// Empty when x has no closed form with real radicals (casus irreducibilis, an irreducible quartic
// whose radicals would need complex numbers, an unsolvable quintic or a solvable one with three or
// five real zeros) or none of the shapes built here.
std::optional<Formel> GeschlosseneForm(const Algebraisch& x);
// The same closed form as a tree (core/exact/formula_tree.h), whose writers give both notations;
// empty where GeschlosseneForm is.
TermPtr GeschlosseneFormBaum(const Algebraisch& x);

// While one Rechnung lives (for example the exact values of one term), numbers of this thread that
// share a minimal polynomial share the work on it; results are the same with or without it.
class Rechnung {
public:
    Rechnung();
    ~Rechnung();
    Rechnung(const Rechnung&) = delete;
    Rechnung& operator=(const Rechnung&) = delete;
    Rechnung(Rechnung&&) = delete;
    Rechnung& operator=(Rechnung&&) = delete;

private:
    std::uint64_t vorige_;
};

// Prime factorisation of n >= 1, primes ascending (empty for n = 1).
std::vector<std::pair<std::uint64_t, int>> Primfaktoren(std::uint64_t n);

} // namespace quadrova::exact
