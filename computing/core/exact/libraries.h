#pragma once
// Internal to this folder: the library headers and the one struct that holds a number.

#include "core/exact/algebraic.h"

#include <flint/flint.h>
#include <flint/fmpq.h>
#include <flint/fmpz.h>
#include <flint/fmpz_factor.h>
#include <flint/fmpz_poly.h>

namespace quadrova::exact::detail {
// Calcium 0.4's inline functions hand flint_malloc's void* straight to typed pointers, which C
// allows and C++ does not; for the span of its headers the result converts itself.
struct ZeigerAusC {
    void* p;
    template <class T>
    operator T*() const { // NOLINT(google-explicit-constructor): stands in for C's implicit conversion
        return static_cast<T*>(p);
    }
};
} // namespace quadrova::exact::detail

#define flint_malloc(n) (::quadrova::exact::detail::ZeigerAusC{(flint_malloc)(n)})
#define flint_realloc(p, n) (::quadrova::exact::detail::ZeigerAusC{(flint_realloc)((p), (n))})
#include <calcium/fexpr.h>
#include <calcium/fexpr_builtin.h>
#include <calcium/qqbar.h>
#include <arb.h>
#undef flint_malloc
#undef flint_realloc

#include <gmpxx.h>

namespace quadrova::exact {

struct Algebraisch::Daten {
    qqbar_t q;
    Daten() { qqbar_init(q); }
    ~Daten() { qqbar_clear(q); }
    Daten(const Daten&) = delete;
    Daten& operator=(const Daten&) = delete;
    Daten(Daten&&) = delete;
    Daten& operator=(Daten&&) = delete;
};

// One library value on the stack: initialised when made, cleared at the end, never copied or
// moved (the libraries' values hold pointers into themselves).
template <typename S, void (*Anlegen)(S*), void (*Freigeben)(S*)>
struct Halter {
    S v[1];
    Halter() { Anlegen(v); }
    ~Halter() { Freigeben(v); }
    Halter(const Halter&) = delete;
    Halter& operator=(const Halter&) = delete;
    Halter(Halter&&) = delete;
    Halter& operator=(Halter&&) = delete;
};

using Qqbar = Halter<qqbar_struct, qqbar_init, qqbar_clear>;
using Arb = Halter<arb_struct, arb_init, arb_clear>;

// fmpz_init and fmpz_clear are static inline in FLINT's header; a class type shared by every file of
// this folder must not name functions of internal linkage.
inline void FmpzAnlegen(fmpz* z) {
    fmpz_init(z);
}
inline void FmpzFreigeben(fmpz* z) {
    fmpz_clear(z);
}

struct Fmpz : Halter<fmpz, FmpzAnlegen, FmpzFreigeben> {
    Fmpz() = default;
    explicit Fmpz(const mpz_class& z) { fmpz_set_mpz(v, z.get_mpz_t()); }
    mpz_class mpz() const {
        mpz_class z;
        fmpz_get_mpz(z.get_mpz_t(), v);
        return z;
    }
};

struct FmpzPoly : Halter<fmpz_poly_struct, fmpz_poly_init, fmpz_poly_clear> {
    FmpzPoly() = default;
    explicit FmpzPoly(std::span<const std::int64_t> k) {
        for (std::size_t i = 0; i < k.size(); ++i) fmpz_poly_set_coeff_si(v, static_cast<slong>(i), k[i]);
    }
};

// n = s^k * rest with the largest such s that the factorisation finds; huge n are only searched
// for small prime factors, which leaves a correct but possibly unsimplified form.
std::pair<mpz_class, mpz_class> PotenzAbspalten(const mpz_class& n, unsigned k);

} // namespace quadrova::exact
