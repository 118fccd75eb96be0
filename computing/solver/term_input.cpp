/*
 * Moves the parsed term into the analysis state. String2Poly copies the coefficients, degree and
 * canonical text from the parser's result, and Einlesen adds the Pnom row and the degree check.
 * Whilekontrolle counts loop steps on the shared st.wzaehler.
 */
#include "solver/term_input.h"

#include "core/term_parser.h"

namespace quadrova {

namespace {

constexpr std::string_view kGrundZuLang = "Der Funktionsterm ist zu lang.";

} // namespace

void Whilekontrolle(AnalysisState& st, bool& ok) {
    if (Schleifenschritt(st.wzaehler)) return;
    // A reason set by an earlier failure is kept. Only a first failure, or one without a reason
    // yet, gets the too-long text.
    if (ok || st.Ablehnungsgrund.empty()) st.Ablehnungsgrund = kGrundZuLang;
    ok = false;
}

void String2Poly(AnalysisState& st, const std::string& eingabe, bool& ok) {
    const Termlesung t = TermLesen(eingabe, st.wzaehler);
    ok = t.ok;
    st.Ablehnungsgrund = t.grund;
    if (!ok) return;
    for (int k = 0; k <= 5; ++k) st.Poly[k] = t.koeffizienten[k];
    // The zero polynomial leaves the degree as it was; Einlesen rejects it.
    if (t.grad >= 0) st.PGrad = t.grad;
    st.Kanonisch = t.kanonisch;
}

void Einlesen(AnalysisState& st, const std::string& eingabe, bool& ok) {
    String2Poly(st, eingabe, ok);
    if (!ok) return;
    for (int j = 0; j <= 5; ++j) st.Pnom[0][j] = static_cast<double>(st.Poly[j]);
    // Pnom row 0 is filled before the check, so a rejected term still leaves its coefficients
    // there. All of x^3 to x^5 being zero means degree 2 or below.
    if (st.Poly[3] == 0 && st.Poly[4] == 0 && st.Poly[5] == 0) {
        st.Ablehnungsgrund = kGrundGradEinlesen;
        ok = false;
    }
}

} // namespace quadrova
