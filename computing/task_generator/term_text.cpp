/*
 * Writes a rational coefficient vector as a term, highest power first, leaving out zero
 * coefficients.
 */
#include "task_generator/term_text.h"

namespace quadrova::aufgaben {

std::string Schreibweise(const Koeffizienten& f0) {
    const Koeffizienten f = Gekuerzt(f0);
    if (f.empty()) return "0";
    std::string t;
    for (int k = Grad(f); k >= 0; --k) {
        const mpq_class& c = f[static_cast<std::size_t>(k)];
        if (c == 0) continue;
        const bool negativ = c < 0;
        if (t.empty()) t = negativ ? "-" : "";
        else t += negativ ? " - " : " + ";
        const mpq_class b = abs(c);
        // A magnitude of 1 is dropped before x, so -1 at k = 2 gives "-x^2"; the constant term
        // keeps it.
        if (b != 1 || k == 0) t += b.get_str();
        if (k >= 1) t += "x";
        if (k >= 2) t += std::string("^") + static_cast<char>('0' + k); // degree <= 9 here
    }
    return t;
}

} // namespace quadrova::aufgaben
