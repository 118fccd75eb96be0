/*
 * Reduces a polynomial to one representative of its family under shifts, stretches and
 * reflections, so functions can be compared by this key.
 */
#include "task_generator/canonical_form.h"

#include <algorithm>

namespace quadrova::aufgaben {

Koeffizienten Form(const Koeffizienten& f0) {
    Koeffizienten f = Gekuerzt(f0);
    const int n = Grad(f);
    if (n < 1) return f;
    const mpq_class& an = f[static_cast<std::size_t>(n)];
    // For x³ + 6x² the shift is h = −6/(1·3) = −2, which cancels the x² term.
    const mpq_class h = -f[static_cast<std::size_t>(n - 1)] / (an * n);
    Koeffizienten g = Mal(Verschoben(f, h), mpq_class(1) / an);
    g.resize(static_cast<std::size_t>(n) + 1);
    if (n > 2) g[0] = 0;
    // Mirror image: g(−x) times (−1)^n keeps the leading 1.
    Koeffizienten s = g;
    for (int k = 0; k <= n; ++k)
        if ((n - k) % 2 == 1) s[static_cast<std::size_t>(k)] = -s[static_cast<std::size_t>(k)];
    return std::lexicographical_compare(s.begin(), s.end(), g.begin(), g.end()) ? s : g;
}

} // namespace quadrova::aufgaben
