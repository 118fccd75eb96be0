/*
 * Finishes a run on one of two roads. SchulwegAbschliessen determines critical points and signs
 * and assembles the evaluation. It then computes ranges with MaxMinBerechnen, and only after that
 * builds the sketch, which reads those ranges and r.auswertung. NaeherungDurchfuehren records the
 * recognised critical points in a fresh approximation section and hands over to Start2.
 */
#include "analysis/report_completion.h"

#include "analysis/approximation.h"
#include "analysis/critical_points.h"
#include "analysis/curve_description.h"
#include "analysis/extras.h"
#include "analysis/sign_table.h"
#include "analysis/sketch_data.h"
#include "analysis/value_table.h"

namespace quadrova {

Auswertung Auswerten(AnalysisState& st) {
    Auswertung a;
    a.kritisch = KritischeStellenAuslesen(st);
    a.vorzeichen = VorzeichenErmitteln(st);
    a.werte = WerteErmitteln(st);
    a.beschreibung = VerlaufErmitteln(st);
    // Inner point k of the description is critical point k.
    for (std::size_t k = 0; k < a.kritisch.stellen.size() && k < a.beschreibung.punkte.size(); ++k)
        a.kritisch.stellen[k].art = a.beschreibung.punkte[k].art;
    // The extras come last, after every table; when they are off, a.extras stays empty.
    if (st.ExtrasAktiviert) a.extras = ZusaetzeErmitteln(st);
    return a;
}

void SchulwegAbschliessen(AnalysisState& st, Analyseergebnis& r) {
    KritischeStellenBestimmen(st);
    Vorzeichen(st);
    r.auswertung = Auswerten(st);
    MaxMinBerechnen(st);
    st.SkizzeBereit = true;
    r.skizze = SkizzendatenErmitteln(st, r);
}

void NaeherungDurchfuehren(AnalysisState& st, Analyseergebnis& r) {
    KritischeStellenBestimmen(st);
    r.weg = Berichtsweg::Naeherungsweg;
    r.naeherung.emplace();
    r.naeherung->erkannt = KritischeStellenAuslesen(st);
    Start2(st, r);
}

} // namespace quadrova
