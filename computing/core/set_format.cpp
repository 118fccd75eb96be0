#include "core/set_format.h"

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/tolerances.h"

#include <cmath>

namespace quadrova {

namespace {

// Five decimals; the small addend makes a magnitude that lies exactly halfway round up. Five
// decimals would print a small non-zero value as 0, a false zero: below 0.001 it keeps five
// significant digits instead.
constexpr Rundung kRunden{.nachkomma = 5, .zuschlag = 0.0000001, .kleinUnter = 0.001, .kleinSignifikant = 5};

} // namespace

double Runden(double x) {
    return Gerundet(x, kRunden);
}

std::string Feld2Menge(std::span<const double> a) {
    if (a.empty()) return "{}";
    const double k = std::floor(a[0]);
    if (k == -1) return "ganz R";
    std::size_t n = 0;
    if (k >= 1) n = k >= static_cast<double>(a.size() - 1) ? a.size() - 1 : static_cast<std::size_t>(k);
    std::string t = "{";
    for (std::size_t i = 1; i <= n; ++i) {
        if (i > 1) t += ", ";
        t += Str(Runden(a[i]));
    }
    return t + "}";
}

std::string Norm(double x, int w) {
    // The value as computed, 0 below the report's zero bound (IstNull), cut or padded to w.
    const Zahlschreibweise zelle{.nullUnter = toleranz::kNull, .breite = w < 0 ? 0 : w};
    return "_" + Zahltext(x, zelle) + "| ";
}

} // namespace quadrova
