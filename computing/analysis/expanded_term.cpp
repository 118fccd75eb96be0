/*
 * Reads a term in school notation and, when its expansion has degree 3 to 5 and whole coefficients
 * within the 32-bit range, writes it into the working memory the way the classic reader does.
 * Otherwise it records why the term was refused in the result. A term that expands to fractions is
 * refused with its expansion printed by BruchTerm.
 */
#include "analysis/expanded_term.h"

#include "core/school_term.h"
#include "core/term_parser.h"
#include "core/term_printing.h"

#include <gmpxx.h>

#include <climits>
#include <string>

namespace quadrova {

namespace {

// The polynomial in the classic printer's style, with fractions as the school reader reads them
// back: " 1/4x^4 - 2x^2".
std::string BruchTerm(const exact::RationalesPolynom& p) {
    std::string t;
    // Runs from the highest power down and skips zero coefficients; a magnitude of 1 is written
    // only on the constant, so -x^3 + 1/2 becomes " - x^3 + 1/2", then "-x^3 + 1/2".
    for (int k = p.Grad(); k >= 0; --k) {
        const mpq_class c = p.Koeffizient(k);
        if (c == 0) continue;
        t += c < 0 ? " - " : " + ";
        const mpq_class b = abs(c);
        if (b != 1 || k == 0) t += b.get_str();
        if (k >= 1) t += "x";
        if (k >= 2) t += "^" + std::to_string(k);
    }
    if (t.starts_with(" + ")) return t.substr(3);
    if (t.starts_with(" - ")) return "-" + t.substr(3);
    return t;
}

bool ImBereich(const mpq_class& c) {
    return c >= mpq_class(INT32_MIN) && c <= mpq_class(INT32_MAX);
}

} // namespace

bool Ausmultiplizieren(AnalysisState& st, std::string_view term, Analyseergebnis& r) {
    const SchulTermLesung l = SchulTermLesen(term);
    if (!l.polynom) {
        r.ablehnung = l.fehler->meldung();
        r.fehlerStelle = l.fehler->stelle;
        r.fehlerLaenge = l.fehler->laenge;
        return false;
    }
    const exact::RationalesPolynom& p = *l.polynom;
    if (p.Grad() < 3 || p.Grad() > 5) {
        r.ablehnung = kGrundGradEinlesen;
        return false;
    }
    if (!p.IstGanzzahlig()) {
        r.ablehnung = "Ausmultipliziert lautet der Term f(x) = " + BruchTerm(p) +
                      "; die Kurvenuntersuchung verlangt ganzzahlige Koeffizienten.";
        return false;
    }
    for (const mpq_class& c : p.Koeffizienten()) {
        if (!ImBereich(c)) {
            r.ablehnung = kGrundBereich;
            return false;
        }
    }
    st.Poly = {};
    // Poly was cleared, so powers above the degree stay 0. Each coefficient is whole, so its
    // numerator is its value.
    for (int k = 0; k <= p.Grad(); ++k) {
        const auto ku = static_cast<std::size_t>(k);
        st.Poly[ku] = p.Koeffizient(k).get_num().get_si();
        st.Pnom[0][ku] = static_cast<double>(st.Poly[ku]);
    }
    st.PGrad = p.Grad();
    st.Kanonisch = Koeff2Term(st.Poly);
    r.ausmultipliziert = true;
    return true;
}

std::string AusmultipliziertZeile(const Analyseergebnis& r) {
    return "Ausmultipliziert: f(x) = " + Koeff2Term(r.f);
}

} // namespace quadrova
