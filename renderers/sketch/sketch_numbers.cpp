/*
 * Picks tick steps and sketch number formats. A minimum spacing becomes a 1-2-5 step, that step
 * fixes the decimals to show, and it lists the tick positions inside a range.
 */
#include "sketch/sketch_numbers.h"

#include <cmath>

namespace quadrova {

Zahlschreibweise SkizzenZahl(int nachkomma) {
    return {.ziffern = Zahlschreibweise::Ziffern::nachkomma,
            .stellen = nachkomma,
            .kleineSignifikant = 3,
            .komma = true,
            .unicodeMinus = true,
            .nichtEndlich = "?"};
}

double SchoeneSchrittweite(double mindestens) {
    if (!(mindestens > 0) || !std::isfinite(mindestens)) return 1;
    const double zehner = std::pow(10.0, std::floor(std::log10(mindestens)));
    // The 1 - 1e-12 slack keeps a minimum that is already nice from rounding up a step. For
    // example, 0.3 gives zehner 0.1, then 0.1 and 0.2 fail and 0.5 is returned.
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * zehner >= mindestens * (1 - 1e-12)) return m * zehner;
    return 10 * zehner;
}

int NachkommaFuer(double schritt) {
    if (!(schritt > 0) || !std::isfinite(schritt)) return 0;
    // A step 2 · 10^-3 needs three decimals; 5 · 10^-1 needs one.
    const int k = static_cast<int>(std::floor(std::log10(schritt) + 1e-9));
    return k < 0 ? -k : 0;
}

std::vector<double> Teilstriche(double lo, double hi, double schritt) {
    std::vector<double> t;
    if (!(schritt > 0) || !std::isfinite(lo) || !std::isfinite(hi) || hi < lo) return t;
    // Ticks are counted as whole multiples; the 1e-9 slack keeps ends such as hi = 3·schritt from
    // dropping out through rounding.
    const double erster = std::ceil(lo / schritt - 1e-9);
    const double letzter = std::floor(hi / schritt + 1e-9);
    if (letzter - erster > 10000) return t; // a step far too small for the range: draw none
    for (double k = erster; k <= letzter; ++k) t.push_back(k * schritt);
    return t;
}

} // namespace quadrova
