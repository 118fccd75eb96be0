#pragma once
// Polynomials with integer coefficients, exactly (behind this adapter: FLINT's fmpz_poly). The
// numeric kernel keeps the exact polynomial beside its double image, so that every question of
// sign that rounding cannot settle is answered exactly.

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace quadrova::numerik {

inline constexpr int kMaxGradModular = 10;

// True when the gcd of sum a[k] x^k (k = 0 ... n, n <= 10) and its derivative is constant modulo
// a large prime that does not divide a[n]: then the polynomial is square-free over the rationals.
// False says only that this prime could not prove it (the exact gcd must decide).
bool QuadratfreiModulo(const std::int64_t* a, int n);

class GanzPolynom {
public:
    GanzPolynom();
    ~GanzPolynom();
    GanzPolynom(const GanzPolynom& p);
    GanzPolynom& operator=(const GanzPolynom& p);
    GanzPolynom(GanzPolynom&&) noexcept;
    GanzPolynom& operator=(GanzPolynom&&) noexcept;

    // The primitive integer polynomial with positive leading coefficient that has the same zeros as
    // sum a[k] x^k (a[k] rational): every positive or negative multiple gives the same result.
    static GanzPolynom AusRational(const std::vector<mpq_class>& a);
    // sum a[k] x^k, k = 0 ... n, as it is.
    static GanzPolynom AusGanzzahlen(const std::int64_t* a, int n);

    int Grad() const; // -1 for the zero polynomial
    mpz_class Koeffizient(int k) const;
    std::int64_t KleinerKoeffizient(int k) const; // for coefficients below 2^63 in magnitude
    long Bits(int k) const; // bits of |coefficient k|, 0 for a zero coefficient
    long MaxBits() const;   // the largest of them
    // coefficient k * 2^-skala = hi + lo + r exactly, hi its leading 53 bits, lo the next 53 bits,
    // |r| < 2^-104 |hi| (both truncated towards zero; no underflow for the scalings used here).
    void Doppelwort(int k, long skala, double& hi, double& lo) const;
    GanzPolynom Ableitung() const;

    // True when no zero is multiple (gcd with the derivative is constant). A check modulo a large
    // prime settles almost every polynomial; only the rest needs the exact gcd.
    bool IstQuadratfrei() const;
    // p = c * prod f_i^(m_i) with distinct square-free primitive f_i of positive degree, ascending m_i.
    std::vector<std::pair<GanzPolynom, int>> QuadratfreieZerlegung() const;
    GanzPolynom Produkt(const GanzPolynom& q) const;

    // Exact sign of the value at the double x.
    int VorzeichenBei(double x) const;
    // Sign of |p(a)| - |p(b)|, exactly.
    int BetragVergleich(double a, double b) const;

    struct Daten;

private:
    std::unique_ptr<Daten> d;
};

} // namespace quadrova::numerik
