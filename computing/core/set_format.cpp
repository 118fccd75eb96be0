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

std::optional<std::vector<double>> Mengenglieder(std::span<const double> a) {
    if (a.empty()) return std::vector<double>{};
    const double k = std::floor(a[0]);
    if (k == -1) return std::nullopt;
    std::size_t n = 0;
    if (k >= 1) n = k >= static_cast<double>(a.size() - 1) ? a.size() - 1 : static_cast<std::size_t>(k);
    return std::vector<double>(a.begin() + 1, a.begin() + 1 + static_cast<std::ptrdiff_t>(n));
}

std::string Mengentext(std::span<const double> glieder, const Zahlschreibweise& s, std::string_view trenner) {
    std::string t = "{";
    for (std::size_t i = 0; i < glieder.size(); ++i) {
        if (i > 0) t += trenner;
        t += Zahltext(Runden(glieder[i]), s);
    }
    return t + "}";
}

std::string Feld2Menge(std::span<const double> a) {
    const std::optional<std::vector<double>> glieder = Mengenglieder(a);
    return glieder ? Mengentext(*glieder, Zahlschreibweise{}, ", ") : "ganz R";
}

std::string Norm(double x, int w) {
    // The value as computed, 0 below the report's zero bound (IstNull), cut or padded to w.
    const Zahlschreibweise zelle{.nullUnter = toleranz::kNull, .breite = w < 0 ? 0 : w};
    return "_" + Zahltext(x, zelle) + "| ";
}

} // namespace quadrova
