#include "core/numeric/bracketing.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quadrova::numerik {

namespace {

// The doubles in their order as integers: neighbouring doubles have neighbouring keys (+0 and -0
// share the key 0).
std::int64_t Schluessel(double x) {
    const auto b = std::bit_cast<std::int64_t>(x);
    return b >= 0 ? b : -(b & std::numeric_limits<std::int64_t>::max());
}

double AusSchluessel(std::int64_t k) {
    return k >= 0 ? std::bit_cast<double>(k) : -std::bit_cast<double>(-k);
}

} // namespace

double Mitte(double a, double b) {
    const double m = (a + b) / 2;
    return std::isfinite(m) ? m : a / 2 + b / 2;
}

bool Benachbart(double a, double b) {
    return static_cast<std::uint64_t>(Schluessel(b)) - static_cast<std::uint64_t>(Schluessel(a)) <= 1;
}

Klammer Eingrenzen(const ZertifiziertesPolynom& f, double a, double b, const Auswertung& wa, const Auswertung& wb,
                   const std::function<bool(double, const Auswertung&)>& halt) {
    const int sa = wa.vorzeichen;
    double fa = wa.wert;
    double fb = wb.wert;
    std::int64_t ka = Schluessel(a);
    std::int64_t kb = Schluessel(b);
    // Widths in unsigned arithmetic: from -DBL_MAX to DBL_MAX the keys span almost 2^64.
    const auto breite = [&] { return static_cast<std::uint64_t>(kb) - static_cast<std::uint64_t>(ka); };
    int behalten = 0;       // > 0: a kept that many times in a row, < 0: b
    int ohneHalbierung = 0; // steps since the key width last fell to half
    std::uint64_t breiteMarke = breite();
    // The first step halves the keys (a geometric mean far from 0): the ends are often extrema of f,
    // where Newton and false position crawl.
    double newtonPunkt = a;
    bool erster = true;
    double letzterPunkt = a;
    double letzterSchritt = std::numeric_limits<double>::infinity();
    while (breite() > 1) {
        double m = 0;
        if (erster || ohneHalbierung >= 3 || !Vorzeichenwechsel(fa, fb)) {
            // Halving the keys: the bracket reaches neighbouring doubles after at most 64 of these,
            // also across many binades (a zero near 1e-300 in [-2; 2]). Across 0 the key midpoint
            // lies near 0 anyway; 0 itself is evaluated exactly and cheaply.
            m = a < 0 && b > 0 ? 0.0
                               : AusSchluessel(static_cast<std::int64_t>(static_cast<std::uint64_t>(ka) + breite() / 2));
            // From an end at 0 the key midpoint lies near 1e-154; no zero of f is nearer to 0
            // than about |f(0)| / (|f(0)| + max |f_k|), so the halving starts from there.
            const double r = f.Nullferne();
            const double ende = a == 0 ? b : a;
            if ((a == 0 || b == 0) && r > 0 && r < std::fabs(ende))
                m = std::copysign(AusSchluessel(static_cast<std::int64_t>(
                                      (static_cast<std::uint64_t>(Schluessel(r)) + static_cast<std::uint64_t>(Schluessel(std::fabs(ende)))) / 2)),
                                  ende);
            erster = false;
            ohneHalbierung = 0;
        } else {
            // Newton from the last point where it is inside the bracket, else false position.
            m = newtonPunkt;
            // Newton landing on an end: the zero is within rounding of it, so the next double inside
            // (the strictness rule below) is the best trial point.
            if (!(a <= m && m <= b)) m = a - fa * ((b - a) / (fb - fa));
            if (!std::isfinite(m)) m = Mitte(a, b);
        }
        // Strictly inside, so that every step shrinks the bracket.
        std::int64_t km = Schluessel(m);
        if (km <= ka) km = ka + 1;
        if (km >= kb) km = kb - 1;
        m = AusSchluessel(km);

        const Auswertung w = f.Auswerten(m);
        if (w.vorzeichen == 0) return {m, m};
        newtonPunkt = w.ableitung != 0 ? m - w.wert / w.ableitung : a;
        if (w.vorzeichen == sa) {
            a = m;
            ka = km;
            fa = w.wert;
            if (behalten < 0) fb /= 2; // Illinois: b kept twice, its weight halves
            behalten = behalten < 0 ? behalten - 1 : -1;
        } else {
            b = m;
            kb = km;
            fb = w.wert;
            if (behalten > 0) fa /= 2;
            behalten = behalten > 0 ? behalten + 1 : 1;
        }
        if (halt && halt(m, w)) break;
        // Progress: the bracket halved, or the steps shrink (Newton closing in from one side).
        const double schritt = std::fabs(m - letzterPunkt);
        if (breite() <= breiteMarke / 2 || schritt <= letzterSchritt / 2) {
            breiteMarke = std::min(breiteMarke, breite());
            ohneHalbierung = 0;
        } else {
            ++ohneHalbierung;
        }
        letzterSchritt = schritt;
        letzterPunkt = m;
    }
    return {a, b};
}

double Naechste(const ZertifiziertesPolynom& f, const Klammer& k) {
    if (k.lo == k.hi) return k.lo;
    return f.BetragVergleich(k.lo, k.hi) <= 0 ? k.lo : k.hi;
}

} // namespace quadrova::numerik
