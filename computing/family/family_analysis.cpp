/*
 * Reads the term, checks that it contains x, reads the domain for the term's parameter letter,
 * then runs the discussion and answers every condition. Each failure returns early with only the
 * refusal and its flags set, so ergebnis stays empty.
 */
#include "family/family_analysis.h"

#include "family/family_discussion.h"

#include <exception>

namespace quadrova::schar {

bool IstSchar(std::string_view term) {
    // A letter of 0 marks a term without a parameter.
    return Parameterbuchstabe(term) != 0;
}

char Parameterbuchstabe(std::string_view term) {
    return ScharTermLesen(term).parameter;
}

Scharanalyse ScharAnalysieren(std::string_view term, std::string_view bereich,
                              const std::vector<std::string>& bedingungen) {
    Scharanalyse a;
    const ScharTermLesung lesung = ScharTermLesen(term);
    // A term that cannot be read passes on its message and the place and length of the fault.
    if (!lesung.term) {
        a.ablehnung = lesung.fehler->meldung();
        a.fehlerStelle = lesung.fehler->stelle;
        a.fehlerLaenge = lesung.fehler->laenge;
        return a;
    }
    if (!lesung.term->Hat(exact::Variable::X)) {
        a.ablehnung = "Der Term enthält kein x: »" + std::string(term) + "« ist keine Funktionenschar in x";
        return a;
    }
    // The parameter letter is passed along, so the domain is read for the letter the term actually
    // uses.
    const BereichLesung b = BereichLesen(bereich, lesung.parameter);
    if (!b.bereich) {
        a.ablehnung = b.fehler;
        a.bereichFalsch = true;
        return a;
    }
    try {
        a.ergebnis = ScharUntersuchen(*lesung.term, lesung.parameter, *b.bereich);
        for (const auto& bedingung : bedingungen) a.antworten.push_back(BedingungLoesen(*a.ergebnis, bedingung));
    } catch (const std::exception& e) {
        // Both the result and the answers are dropped, so a half-finished analysis never appears
        // beside the refusal.
        a.ergebnis.reset();
        a.antworten.clear();
        a.ablehnung = std::string("Interner Fehler: ") + e.what();
        a.intern = true;
    }
    return a;
}

} // namespace quadrova::schar
