#pragma once
// Internal to this folder: the representation of a Scharterm and the one polynomial context.

#include "core/exact/parameter_term.h"

#include <flint/fmpq.h>
#include <flint/fmpq_mpoly.h>

namespace quadrova::exact {

namespace detail {
// ℚ[x, t, y] in lexicographic order with x first: a polynomial's terms come sorted by the power of x.
const fmpq_mpoly_ctx_struct* ScharKontext();
} // namespace detail

struct Scharterm::Daten {
    fmpq_mpoly_t z; // numerator
    fmpq_mpoly_t n; // denominator, monic; 1 when z = 0
    Daten();
    ~Daten();
    Daten(const Daten&) = delete;
    Daten& operator=(const Daten&) = delete;
    Daten(Daten&&) = delete;
    Daten& operator=(Daten&&) = delete;
    // Cancels the common factor and makes the denominator monic.
    void Kuerzen();
};

} // namespace quadrova::exact
