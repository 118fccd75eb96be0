#pragma once
// One analysis run as the main window shows it, for the tests of the report: the text the input
// field holds afterwards, the text of the report area, every message box, the rejection and the
// approximation question with the answer given to it. Built from the result exactly as the
// window builds it, so a test of these texts tests the result and its renderer.

#include "analysis/analysis_with_state.h"
#include "analysis/approximation.h"
#include "report/classic_text.h"
#include "report/textbook_text.h"

#include <string>
#include <vector>

namespace quadrova::test {

struct Aufzeichnung {
    struct Frage {
        std::string message, action, cancel;
    };
    std::string eingabe;                  // the field: typed before the run, as shown after it
    std::string ausgabe;                  // the report area
    std::vector<std::string> meldungen;   // plain message boxes
    std::vector<std::string> ablehnungen; // reasons of rejections
    std::vector<Frage> fragen;
    bool antwort = true; // the answer to the approximation question
};

inline void Aufzeichnen(AnalysisState& st, Aufzeichnung& a, Analyseergebnis& r) {
    r = Analysieren(st, a.eingabe, {.extras = st.ExtrasAktiviert});
    if (!r.kanonisch.empty()) a.eingabe = r.kanonisch;
    if (r.frageOffen) {
        const auto& f = kNaeherungsfrage;
        a.fragen.push_back({std::string(f.text), std::string(f.ja), std::string(f.nein)});
        Fortsetzen(st, r, a.antwort);
    }
    a.meldungen = r.meldungen;
    a.ausgabe = !r.eingelesen ? "" : r.lehrbuch ? LehrbuchText(r) : KlassischerText(r);
    if (!r.eingelesen) a.ablehnungen.push_back(r.ablehnung);
}

inline void Aufzeichnen(AnalysisState& st, Aufzeichnung& a) {
    Analyseergebnis r;
    Aufzeichnen(st, a, r);
}

// The hidden button "Start2" after the run whose result is r.
inline void Start2Aufzeichnen(AnalysisState& st, Aufzeichnung& a, Analyseergebnis& r) {
    if (!r.eingelesen) return;
    Start2(st, r);
    a.ausgabe = r.lehrbuch ? LehrbuchText(r) : KlassischerText(r);
}

} // namespace quadrova::test
