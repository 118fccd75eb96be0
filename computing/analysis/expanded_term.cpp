#include "analysis/expanded_term.h"

#include "analysis/textbook_discussion.h"
#include "core/school_term.h"
#include "core/term_parser.h"
#include "core/term_printing.h"

#include <gmpxx.h>

#include <algorithm>
#include <climits>
#include <string>

namespace quadrova {

namespace {

bool ImBereich(const mpq_class& c) {
    return c >= mpq_class(INT32_MIN) && c <= mpq_class(INT32_MAX);
}

} // namespace

Lesart Ausmultiplizieren(AnalysisState& st, std::string_view term, Analyseergebnis& r, bool extras) {
    const SchulTermLesung l = SchulTermLesen(term);
    if (!l.polynom) {
        r.ablehnung = l.fehler->meldung();
        r.fehlerStelle = l.fehler->stelle;
        r.fehlerLaenge = l.fehler->laenge;
        return Lesart::Abgelehnt;
    }
    const exact::RationalesPolynom& p = *l.polynom;
    if (p.Grad() < 2) {
        r.ablehnung = std::string(kGrundGradLehrbuch) + std::to_string(std::max(p.Grad(), 0)) + ".";
        return Lesart::Abgelehnt;
    }
    bool klassisch = p.Grad() >= 3 && p.Grad() <= 5 && p.IstGanzzahlig();
    for (const mpq_class& c : p.Koeffizienten()) klassisch = klassisch && ImBereich(c);
    r.ausmultipliziert = true;
    if (!klassisch) {
        LehrbuchDiskutieren(p, l.faktoren, extras, r);
        r.eingelesen = true;
        return Lesart::Lehrbuch;
    }
    st.Poly = {};
    for (int k = 0; k <= p.Grad(); ++k) {
        const auto ku = static_cast<std::size_t>(k);
        st.Poly[ku] = p.Koeffizient(k).get_num().get_si();
        st.Pnom[0][ku] = static_cast<double>(st.Poly[ku]);
    }
    st.PGrad = p.Grad();
    st.Kanonisch = Koeff2Term(st.Poly);
    return Lesart::Klassisch;
}

std::string AusmultipliziertZeile(const Analyseergebnis& r) {
    return "Ausmultipliziert: f(x) = " + Koeff2Term(r.f);
}

} // namespace quadrova
