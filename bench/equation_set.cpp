// Writes the measured equation set of the equation-solver benchmark, one equation per line: the
// group, the degree, then the eleven coefficients a_0 ... a_10 as the exact decimal texts of the
// set's doubles, blank-separated. With --zeiten each line also gets this solver's median time per equation in
// nanoseconds (reading the field texts and solving, as the window does), measured in this process.
// bench/compare_numpy.py feeds the same lines to numpy.roots.
#include "core/number_format.h"
#include "tests/equation_solver/reference_roots.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

using namespace quadrova;

double MedianNs(const KoeffTexte& texte) {
    GleichungsLoeser g;
    std::array<double, 15> zeiten{};
    for (double& z : zeiten) {
        // A batch of runs per sample, so the clock's own cost is small against it.
        constexpr int kLaeufe = 20;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kLaeufe; ++i) {
            KoeffTexte t = texte;
            g.GleichungEinlesen(t);
            g.NullstellenBerechnen();
        }
        z = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kLaeufe;
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const bool zeiten = argc > 1 && std::string_view(argv[1]) == "--zeiten";
    for (const auto& gruppe : referenz::Messmenge()) {
        for (const auto& t : gruppe.gleichungen) {
            int grad = 0;
            for (int i = 0; i <= MaxGrad; ++i)
                if (t.a[static_cast<std::size_t>(i)] != 0) grad = i;
            std::string zeile = gruppe.name + " " + std::to_string(grad);
            KoeffTexte texte;
            for (std::size_t i = 0; i < t.a.size(); ++i) {
                texte[i] = referenz::ExakterText(t.a[i]);
                zeile += " " + texte[i];
            }
            if (zeiten) zeile += " " + Zahltext(MedianNs(texte), kMaschinenzahl);
            zeile += '\n';
            std::fwrite(zeile.data(), 1, zeile.size(), stdout);
        }
    }
    return 0;
}
