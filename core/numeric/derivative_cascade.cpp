#include "core/numeric/derivative_cascade.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace quadrova::numerik {

std::vector<ZertifiziertesPolynom> Ableitungstabelle(const GanzPolynom& s) {
    std::vector<ZertifiziertesPolynom> tabelle;
    const int d = s.Grad();
    tabelle.reserve(static_cast<std::size_t>(std::max(d, 0)));
    // Coefficients below 2^31: every derivative's stays below 2^31 * 10! < 2^53, so the whole table
    // is exact in machine integers and doubles (the common case, and much cheaper).
    if (d <= kMaxGrad && s.MaxBits() <= 31) {
        std::array<std::int64_t, kMaxGrad + 1> a{};
        for (int k = 0; k <= d; ++k) a[static_cast<std::size_t>(k)] = s.KleinerKoeffizient(k);
        for (int j = 0; j < d; ++j) {
            tabelle.emplace_back(a, d - j);
            for (int k = 0; k < d - j; ++k) a[static_cast<std::size_t>(k)] = (k + 1) * a[static_cast<std::size_t>(k) + 1];
            a[static_cast<std::size_t>(d - j)] = 0;
        }
        return tabelle;
    }
    GanzPolynom p = s;
    for (int j = 0; j < s.Grad(); ++j) {
        tabelle.emplace_back(p);
        p = p.Ableitung();
    }
    return tabelle;
}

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

Kaskade NullstellenKaskade(const GanzPolynom& s) {
    Kaskade k;
    const int d = s.Grad();
    if (d < 1) return k;
    k.tabelle = Ableitungstabelle(s);
    const auto& tabelle = k.tabelle;
    // Gauss-Lucas: the zeros of every derivative lie in the convex hull of the zeros of s.
    k.schranke = Wurzelschranke(s);
    k.zeilen.resize(static_cast<std::size_t>(d));

    std::vector<double> punkte;
    std::vector<Auswertung> werte;
    for (int j = d - 1; j >= 0; --j) {
        const ZertifiziertesPolynom& f = tabelle[static_cast<std::size_t>(j)];
        punkte.assign({-k.schranke, k.schranke});
        if (j + 1 < d) {
            for (const Klammer& z : k.zeilen[static_cast<std::size_t>(j) + 1]) {
                punkte.push_back(z.lo);
                punkte.push_back(z.hi);
            }
        }
        std::sort(punkte.begin(), punkte.end());
        punkte.erase(std::unique(punkte.begin(), punkte.end()), punkte.end());
        werte.clear();
        for (double x : punkte) werte.push_back(f.Auswerten(x));

        auto& zeile = k.zeilen[static_cast<std::size_t>(j)];
        for (std::size_t i = 0; i < punkte.size(); ++i) {
            if (werte[i].vorzeichen == 0) {
                // A zero of s^(j) that is a double. For j >= 1 it may be one without a change of
                // sign; it is a harmless extra split point then.
                zeile.push_back({punkte[i], punkte[i]});
                continue;
            }
            if (i + 1 == punkte.size() || werte[i + 1].vorzeichen != -werte[i].vorzeichen) continue;
            const double a = punkte[i];
            const double b = punkte[i + 1];
            zeile.push_back(Benachbart(a, b) ? Klammer{a, b} : Eingrenzen(f, a, b, werte[i], werte[i + 1]));
        }
    }
    return k;
}

} // namespace quadrova::numerik
