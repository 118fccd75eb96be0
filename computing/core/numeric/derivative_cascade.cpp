#include "core/numeric/derivative_cascade.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <functional>
#include <cmath>
#include <limits>

namespace quadrova::numerik {

namespace {

struct Punkt {
    double x = 0;
    Auswertung w;
};

// Certified: |F(x)| > |G| (h - l) with F = f 2^sf and G = g 2^sg (f's and g's scaled values).
// When g is monotone on [l; h] and vanishes in it, |G| at one end bounds |G| between that end and
// the zero c of g, so F cannot reach 0 on the way from that end to c.
bool Ueberwiegt(const Auswertung& f, const Auswertung& g, double breite, long sf, long sg) {
    constexpr double kKlein = 0x1p-900;
    if (!f.begrenzt || !g.begrenzt) return false;
    const double links = std::fabs(f.wert) - f.schranke;
    const double gMax = std::fabs(g.wert) + g.schranke;
    if (links < kKlein || gMax < kKlein) return false;
    // Rounding of the product, the width and the scaling: far below the factor 1 + 2^-40. An
    // underflow of the right side leaves it below 2^-1000, far below the left.
    const double rechts = std::ldexp(gMax * breite, static_cast<int>(sg - sf)) * (1 + 0x1p-40);
    return links > rechts;
}

// Builds row j from the brackets of row j+1: f = s^(j), g = s^(j+1) = f'.
class Zeilenbau {
public:
    Zeilenbau(const ZertifiziertesPolynom& f, Zeile& aus) : f(f), aus(aus) {}

    Punkt Bei(double x) const { return {x, f.Auswerten(x)}; }

    // f is exactly 0 at the double p.
    void Null(const Punkt& p) {
        if (p.w.vorzeichen == 0) aus.Dazu({{p.x, p.x}, p.w, p.w, true});
    }
    // A change of sign between a < b: one zero inside when f is monotone or unimodal on [a; b].
    void Wechsel(const Punkt& a, const Punkt& b, bool monoton) {
        if (Vorzeichenwechsel(a.w.vorzeichen, b.w.vorzeichen)) aus.Dazu({{a.x, b.x}, a.w, b.w, monoton});
    }

    // [a; b] is a bracket of row j+1 (g's values there in o): f falls and then rises, or the reverse,
    // with the extremum at the one sign change c of g inside. The zero at a is already taken, the one
    // at b is not taken here.
    void Buckel(const ZertifiziertesPolynom& g, const Punkt& a, const Punkt& b, const Stelle& o) {
        const int sa = a.w.vorzeichen;
        if (Vorzeichenwechsel(sa, b.w.vorzeichen)) {
            Wechsel(a, b, false);
            return;
        }
        // The search for c, told every trial point m: it stops at a point where f has the other sign
        // (which splits [a; b] into two brackets with one zero each), or when f is proved to keep
        // its sign up to c from an end of the bracket narrowed so far.
        struct Suche {
            const ZertifiziertesPolynom* f;
            const ZertifiziertesPolynom* g;
            int vorzeichen;
            bool monoton;
            Punkt l, h;         // the bracket of c so far, f's values
            Auswertung gl, gh;  // g's values at its ends
            Punkt gesehen;      // a point where f has the other sign
            int gGesehen = 0;   // g's sign there
            bool ohneNull = false;

            bool Beweis() const {
                if (!monoton) return false;
                const double breite = h.x - l.x;
                return Ueberwiegt(l.w, gl, breite, f->Skala(), g->Skala()) ||
                       Ueberwiegt(h.w, gh, breite, f->Skala(), g->Skala());
            }
        } suche{&f, &g, sa, o.monoton, a, b, o.lo, o.hi, {}};
        std::function<bool(double, const Auswertung&)> halt;
        if (sa != 0 && sa == b.w.vorzeichen) {
            // f leaves a away from 0 (its sign and its slope's agree): it stays beyond min(|f(a)|, |f(b)|).
            if (sa == o.lo.vorzeichen) return;
            if (suche.Beweis()) return;
            // The halt is handed one pointer, so that std::function keeps it without allocating.
            halt = [z = &suche](double m, const Auswertung& gm) {
                const Punkt p{m, z->f->Auswerten(m)};
                if (p.w.vorzeichen == -z->vorzeichen) {
                    z->gesehen = p;
                    z->gGesehen = gm.vorzeichen;
                    return true;
                }
                // The proof needs f's sign at both ends; a zero of f at m leaves it to the full search.
                if (p.w.vorzeichen == 0) z->monoton = false;
                if (gm.vorzeichen == z->gl.vorzeichen) {
                    z->l = p;
                    z->gl = gm;
                } else {
                    z->h = p;
                    z->gh = gm;
                }
                z->ohneNull = z->Beweis();
                return z->ohneNull;
            };
        }
        const Klammer k = Benachbart(a.x, b.x) ? Klammer{a.x, b.x} : Eingrenzen(g, a.x, b.x, o.lo, o.hi, halt);
        if (suche.ohneNull) return;
        if (suche.gesehen.w.vorzeichen != 0) {
            // c lies right of m when g has there the sign it has at a.
            const bool cRechts = suche.gGesehen == o.lo.vorzeichen;
            Wechsel(a, suche.gesehen, cRechts);
            Wechsel(suche.gesehen, b, !cRechts);
            return;
        }
        // c is known to neighbouring doubles (or exactly): f is monotone on [a; lo] and [hi; b].
        std::array<Punkt, 4> p{a};
        std::size_t n = 1;
        for (double x : {k.lo, k.hi, b.x}) {
            if (x == p[n - 1].x) continue;
            p[n++] = x == b.x ? b : Bei(x);
        }
        for (std::size_t i = 1; i < n; ++i) {
            Wechsel(p[i - 1], p[i], !(p[i - 1].x == k.lo && p[i].x == k.hi));
            if (i + 1 < n) Null(p[i]);
        }
    }

private:
    const ZertifiziertesPolynom& f;
    Zeile& aus;
};

// The rows from the top (the linear derivative) down to s itself, whose brackets are then narrowed
// to neighbouring doubles.
void Kaskadieren(Kaskade& k) {
    const int d = k.grad;
    const double B = k.schranke;
    for (Zeile& z : k.zeilen) z.anzahl = 0;
    for (int j = d - 1; j >= 0; --j) {
        const ZertifiziertesPolynom& f = k.tabelle[static_cast<std::size_t>(j)];
        Zeile& zeile = k.zeilen[static_cast<std::size_t>(j)];
        Zeilenbau bau(f, zeile);
        Punkt p = bau.Bei(-B);
        if (j + 1 < d) {
            const ZertifiziertesPolynom& g = k.tabelle[static_cast<std::size_t>(j) + 1];
            for (const Stelle& o : k.zeilen[static_cast<std::size_t>(j) + 1]) {
                if (o.k.lo > p.x) {
                    const Punkt q = bau.Bei(o.k.lo);
                    bau.Null(p);
                    bau.Wechsel(p, q, true); // f is monotone between two brackets of g
                    p = q;
                }
                if (o.k.hi > o.k.lo) {
                    const Punkt q = bau.Bei(o.k.hi);
                    bau.Null(p);
                    bau.Buckel(g, p, q, o);
                    p = q;
                }
            }
        }
        const Punkt q = bau.Bei(B);
        bau.Null(p);
        bau.Wechsel(p, q, true);
        bau.Null(q);
    }
    Zeile& null = k.zeilen[0];
    for (int i = 0; i < null.anzahl; ++i) {
        Stelle& s = null.stellen[static_cast<std::size_t>(i)];
        if (s.k.lo < s.k.hi && !Benachbart(s.k.lo, s.k.hi)) s.k = Eingrenzen(k.tabelle[0], s.k.lo, s.k.hi, s.lo, s.hi);
    }
}

} // namespace

double Wurzelschranke(const GanzPolynom& s) {
    // |s_k / s_d| < 2^(bits of max |s_k| - bits of |s_d| + 1), so 1 + max |s_k / s_d| <= 2^(that + 1).
    const int d = s.Grad();
    long bitsMax = 0;
    for (int k = 0; k < d; ++k) bitsMax = std::max(bitsMax, s.Bits(k));
    const long bitsLeit = s.Bits(d);
    const long e = std::max(0L, bitsMax - bitsLeit + 1) + 1;
    if (e > 1023) return std::numeric_limits<double>::max();
    return std::ldexp(1.0, static_cast<int>(e));
}

void NullstellenKaskade(Kaskade& k, const GanzPolynom& s) {
    const int d = s.Grad();
    k.grad = 0;
    if (d < 1 || d > kMaxGrad) return;
    if (s.MaxBits() <= 31) {
        std::array<std::int64_t, kMaxGrad + 1> a{};
        for (int i = 0; i <= d; ++i) a[static_cast<std::size_t>(i)] = s.KleinerKoeffizient(i);
        NullstellenKaskade(k, a, d);
        return;
    }
    k.grad = d;
    GanzPolynom p = s;
    for (int j = 0; j < d; ++j) {
        k.tabelle[static_cast<std::size_t>(j)] = ZertifiziertesPolynom(p);
        p = p.Ableitung();
    }
    // Gauss-Lucas: the zeros of every derivative lie in the convex hull of the zeros of s.
    k.schranke = Wurzelschranke(s);
    Kaskadieren(k);
}

void NullstellenKaskade(Kaskade& k, const std::array<std::int64_t, kMaxGrad + 1>& a, int n) {
    k.grad = 0;
    if (n < 1 || n > kMaxGrad) return;
    k.grad = n;
    // Below 2^31 every derivative's coefficients stay below 2^31 * 10! < 2^53: exact in machine
    // integers and doubles.
    std::array<std::int64_t, kMaxGrad + 1> b = a;
    for (int j = 0; j < n; ++j) {
        k.tabelle[static_cast<std::size_t>(j)].Setzen(b, n - j);
        for (int i = 0; i < n - j; ++i) b[static_cast<std::size_t>(i)] = (i + 1) * b[static_cast<std::size_t>(i) + 1];
        b[static_cast<std::size_t>(n - j)] = 0;
    }
    // The Cauchy bound as in Wurzelschranke, from the bit lengths.
    const auto bits = [&](int i) { return static_cast<long>(std::bit_width(static_cast<std::uint64_t>(std::llabs(a[static_cast<std::size_t>(i)])))); };
    long bitsMax = 0;
    for (int i = 0; i < n; ++i) bitsMax = std::max(bitsMax, bits(i));
    k.schranke = std::ldexp(1.0, static_cast<int>(std::max(0L, bitsMax - bits(n) + 1) + 1));
    Kaskadieren(k);
}

double Schaetzung(const Stelle& s) {
    if (s.k.lo == s.k.hi) return s.k.lo;
    const double x = s.k.lo - s.lo.wert * ((s.k.hi - s.k.lo) / (s.hi.wert - s.lo.wert));
    return std::isfinite(x) && x >= s.k.lo && x <= s.k.hi ? x : Mitte(s.k.lo, s.k.hi);
}

} // namespace quadrova::numerik
