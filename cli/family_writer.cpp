/*
 * Produces a family's discussion as text or JSON in an Ausgabe instead of writing it, so the
 * caller decides where out and err go and which code to exit with.
 */
#include "cli/family_writer.h"

#include "analysis/analysis_driver.h"
#include "family/family_analysis.h"
#include "family/family_json.h"
#include "family/family_text.h"
#include "report/analysis_json.h"

namespace quadrova::werkzeug {

Ausgabe ScharSchreiben(std::string_view term, const Scharwunsch& w) {
    const schar::Scharanalyse a = schar::ScharAnalysieren(term, w.bereich, w.bedingungen);
    Ausgabe aus;
    // An internal failure puts only its reason on err, with no request line and no JSON object,
    // even when json is set.
    if (a.intern) {
        aus.code = 1;
        aus.err = a.ablehnung + "\n";
        return aus;
    }
    if (!a.ergebnis) {
        aus.code = 1;
        if (w.json)
            aus.out = FehlerAlsJson({a.ablehnung, std::string(kBitteKorrekt)}, a.fehlerStelle, a.fehlerLaenge) + "\n";
        else
            aus.err = a.ablehnung + "\n" + std::string(kBitteKorrekt) + "\n";
        return aus;
    }
    const std::string text = schar::ScharBericht(*a.ergebnis, a.antworten);
    aus.out = w.json ? schar::ScharAlsJson(std::string(term), *a.ergebnis, a.antworten, text) + "\n" : text;
    return aus;
}

} // namespace quadrova::werkzeug
