/*
 * Writes a family's discussion for quadrova-report as text or JSON. ScharAusgeben reads the term,
 * checks that it contains x and reads the parameter's domain; each failure there goes through
 * Ablehnen. It then computes the family and answers each --bedingung in the order given. An
 * exception from the computation becomes an internal error on stderr with code 1.
 */
#include "cli/family_report.h"

#include "cli/cli_output.h"
#include "family/family_conditions.h"
#include "family/family_discussion.h"
#include "family/family_json.h"
#include "family/family_text.h"
#include "report/analysis_json.h"
#include "analysis/analysis_driver.h"

#include <exception>
#include <string>
#include <vector>

namespace quadrova::cli {

// A parameter of 0 means reading found none, so the term is a single function.
bool IstSchar(std::string_view term) {
    return schar::ScharTermLesen(term).parameter != 0;
}

namespace {

// With JSON the rejection goes as an error object to stdout or the -o file, so a JSON reader still
// gets an object; otherwise the reason and the request line go to stderr. The result is code 1, or
// 2 when the file cannot be written.
int Ablehnen(const Aufruf& aufruf, const std::string& grund) {
    if (aufruf.format == Format::Json)
        return Ausgeben(aufruf, FehlerAlsJson({grund, std::string(kBitteKorrekt)}) + "\n", 1);
    Schreibe(stderr, grund + "\n" + std::string(kBitteKorrekt) + "\n");
    return 1;
}

} // namespace

int ScharAusgeben(const Aufruf& aufruf) {
    const std::string& term = aufruf.terme.front();
    const auto lesung = schar::ScharTermLesen(term);
    if (!lesung.term) return Ablehnen(aufruf, lesung.fehler->meldung());
    if (!lesung.term->Hat(exact::Variable::X))
        return Ablehnen(aufruf, "Der Term enthält kein x: »" + term + "« ist keine Funktionenschar in x");
    const auto bereich = schar::BereichLesen(aufruf.bereich.value_or(""), lesung.parameter);
    if (!bereich.bereich) return Ablehnen(aufruf, bereich.fehler);
    try {
        const schar::Scharergebnis e = schar::ScharUntersuchen(*lesung.term, lesung.parameter, *bereich.bereich);
        std::vector<schar::Bedingungsantwort> antworten;
        std::string text = schar::ScharBericht(e);
        for (const auto& b : aufruf.bedingungen) {
            antworten.push_back(schar::BedingungLoesen(e, b));
            const auto& a = antworten.back();
            // A question that cannot be answered shows its fehler in place of the answer, and the
            // next question is still answered.
            text += "\nBedingung " + b + ":\n  " + (a.fehler.empty() ? a.text : a.fehler) + "\n";
        }
        if (aufruf.format == Format::Json)
            return Ausgeben(aufruf, schar::ScharAlsJson(term, e, antworten, text) + "\n", 0);
        return Ausgeben(aufruf, text, 0);
    } catch (const std::exception& ex) {
        Schreibe(stderr, std::string("Interner Fehler: ") + ex.what() + "\n");
        return 1;
    }
}

} // namespace quadrova::cli
