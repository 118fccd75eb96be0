#pragma once
// One curve analysis from the typed term to its result. The analysis writes no text and knows no
// window: the caller renders the result (report/classic_text.h, report/analysis_json.h, the
// document) and, when the school methods stayed incomplete, asks the approximation question
// itself — the window with a message box, the command line by its flag — and hands the answer to
// Fortsetzen.
//
//   Analyseergebnis r = Analysieren(term, {.extras = true});
//   if (r.frageOffen) Fortsetzen(r, Nachfragen(kNaeherungsfrage));
//   zeigen(KlassischerText(r));
//
// The working memory of the run stays inside the analysis; the result carries it, opaque, for the
// continuation.

#include "analysis/analysis_result.h"

#include <string>
#include <string_view>

namespace quadrova {

struct Analyseoptionen {
    bool extras = false; // tangents and areas ("Tangenten und Flächen")
    bool exakt = false;  // the complete scheme with exact values (Analyseergebnis::schema)
};

// The approximation question: its message (the line feed between its two sentences is a form
// feed, where the message box splits main text and informative text) and its two buttons.
struct Naeherungsfrage {
    std::string_view text, ja, nein;
};
inline constexpr Naeherungsfrage kNaeherungsfrage = {
    "Nicht alle auftretenden Gleichungen können mit schulischen Mitteln gelöst werden.\f"
    "Soll mit Hilfe approximativer Methoden eine vollständige Kurvenuntersuchung erfolgen?",
    "Ja, auch Näherungsverfahren benutzen", "Nein danke"};

// The request that follows the reason of every rejection of the typed term.
inline constexpr std::string_view kBitteKorrekt = "Bitte Funktionsterm korrekt eingeben";

// Analyses the typed term.
Analyseergebnis Analysieren(std::string_view term, const Analyseoptionen& optionen = {});

// The answer to the approximation question: yes runs the approximation path, no leaves the
// report without a description. Does nothing unless r.frageOffen.
void Fortsetzen(Analyseergebnis& r, bool naeherungGewuenscht);

// The approximation path once more on a term that was read (the hidden button "Start2"); does
// nothing for a rejected term.
void Start2(Analyseergebnis& r);

// Adds the complete scheme to a result that was read without it (the exact values asked for after
// the run); does nothing when it is there already or the term was rejected. It depends on the
// coefficients alone, so either road and the approximation answer leave it unchanged.
void SchemaErgaenzen(Analyseergebnis& r);

} // namespace quadrova
