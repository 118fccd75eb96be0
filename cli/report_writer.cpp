#include "cli/report_writer.h"

#include "analysis/analysis_driver.h"
#include "cli/family_writer.h"
#include "family/family_analysis.h"
#include "report/analysis_json.h"
#include "report/classic_text.h"
#include "report/textbook_text.h"
#include "scheme/scheme_text.h"

#include <exception>
#include <string>
#include <vector>

namespace quadrova::werkzeug {

Ausgabe BerichtSchreiben(std::string_view term, const Berichtswunsch& w) {
    if (schar::IstSchar(term)) return ScharSchreiben(term, {.json = w.json, .bereich = w.bereich, .bedingungen = w.bedingungen});
    // The JSON output adds the exact values itself, where their internal errors are caught.
    Analyseergebnis ergebnis = Analysieren(term, {.extras = w.extras, .exakt = w.vollstaendig && !w.json});
    // The question the window asks is answered by the wish.
    Fortsetzen(ergebnis, w.naeherung);

    Ausgabe a;
    if (!ergebnis.eingelesen) {
        a.code = 1;
        if (w.json) {
            std::vector<std::string> zeilen = ergebnis.meldungen;
            zeilen.push_back(ergebnis.ablehnung);
            zeilen.emplace_back(kBitteKorrekt);
            a.out = FehlerAlsJson(zeilen, ergebnis.fehlerStelle, ergebnis.fehlerLaenge) + "\n";
            return a;
        }
        for (const std::string& m : ergebnis.meldungen) a.err += m + "\n";
        a.err += ergebnis.ablehnung + "\n" + std::string(kBitteKorrekt) + "\n";
        return a;
    }
    for (const std::string& m : ergebnis.meldungen) a.err += m + "\n";
    if (w.json) {
        // The exact values stand beside the analysis result: they come from the exact library.
        try {
            SchemaErgaenzen(ergebnis);
            a.out = AlsJson(ergebnis) + "\n";
        } catch (const std::exception& e) {
            a.err += std::string("Interner Fehler: ") + e.what() + "\n";
            a.code = 1;
        }
        return a;
    }
    if (ergebnis.lehrbuch) {
        a.out = LehrbuchText(ergebnis) + "\n";
        return a;
    }
    std::string bericht = KlassischerText(ergebnis);
    if (ergebnis.schema) bericht = schema::MitSchema(bericht, *ergebnis.schema);
    a.out = bericht + "\n";
    return a;
}

} // namespace quadrova::werkzeug
