/*
 * Serialises the result of a function family into one JSON object through a JsonSchreiber. The
 * object holds the input, then a "schar" object with the parameter, its domain, the cases with
 * their zeros and points, the locus curves, the points shared by all graphs and the answers to the
 * conditions, and finally the plain report text. Every term and condition is written in the
 * machine notation, so the JSON carries no school typography. Each ObjektAnfang and ArrayAnfang is
 * closed by its matching end before Fertig returns the text.
 */
#include "family/family_json.h"

#include "core/json_writer.h"
#include "family/family_text.h"

namespace quadrova::schar {

using exact::Schreibweise;

std::string ScharAlsJson(const std::string& eingabe, const Scharergebnis& e,
                         const std::vector<Bedingungsantwort>& antworten, const std::string& text) {
    const char p = e.parameter;
    // Binds the parameter letter once, so every root term in the cases and in the shared points is
    // written with the same letter in machine notation.
    const auto formel = [p](const Wurzelterm& w) { return w.Text(p, Schreibweise::Maschine); };
    JsonSchreiber w;
    w.ObjektAnfang();
    w.Schluessel("eingabe").Wert(eingabe);
    w.Schluessel("schar").ObjektAnfang();
    w.Schluessel("parameter").Wert(std::string(1, p));
    w.Schluessel("bereich").Wert(BereichText(e.bereich, p, Schreibweise::Maschine));
    w.Schluessel("faelle").ArrayAnfang();
    for (const Fall& f : e.faelle) {
        w.ObjektAnfang();
        w.Schluessel("bedingung").Wert(BedingungText(f.abschnitt, p, Schreibweise::Maschine));
        // Inverts unbehandelt. A case left unexamined still appears with its condition, but marked
        // false.
        w.Schluessel("untersucht").Wert(!f.unbehandelt);
        w.Schluessel("nullstellen").ArrayAnfang();
        for (const Stelle& n : f.nullstellen) {
            w.ObjektAnfang();
            w.Schluessel("x").Wert(formel(n.x));
            w.Schluessel("vielfachheit").Wert(n.vielfachheit);
            w.ObjektEnde();
        }
        w.ArrayEnde();
        w.Schluessel("punkte").ArrayAnfang();
        for (const Punkt& pt : f.punkte) {
            w.ObjektAnfang();
            w.Schluessel("art").Wert(ArtName(pt.art));
            w.Schluessel("x").Wert(formel(pt.x));
            w.Schluessel("y").Wert(formel(pt.y));
            w.ObjektEnde();
        }
        w.ArrayEnde();
        w.ObjektEnde();
    }
    w.ArrayEnde();
    w.Schluessel("ortskurven").ArrayAnfang();
    for (const Ortskurve& o : e.ortskurven) {
        w.ObjektAnfang();
        w.Schluessel("art").Wert(ArtName(o.art));
        w.Schluessel("gleichung").Wert(OrtskurveGleichung(o, p, Schreibweise::Maschine));
        w.Schluessel("bereich").Wert(OrtskurveBereich(o, Schreibweise::Maschine));
        w.ObjektEnde();
    }
    w.ArrayEnde();
    w.Schluessel("gemeinsame_punkte").ArrayAnfang();
    for (const GemeinsamerPunkt& g : e.gemeinsamePunkte) {
        w.ObjektAnfang();
        w.Schluessel("x").Wert(formel(g.x));
        w.Schluessel("y").Wert(formel(g.y));
        w.ObjektEnde();
    }
    w.ArrayEnde();
    w.Schluessel("bedingungen").ArrayAnfang();
    for (const Bedingungsantwort& a : antworten) {
        w.ObjektAnfang();
        w.Schluessel("eingabe").Wert(a.eingabe);
        // A failed condition carries only its error text. fuer_alle and loesungen are written only
        // when fehler is empty, so a consumer sees either the error or the result.
        if (!a.fehler.empty()) {
            w.Schluessel("fehler").Wert(a.fehler);
        } else {
            w.Schluessel("fuer_alle").Wert(a.fuerAlle);
            w.Schluessel("loesungen").ArrayAnfang();
            // The solutions form a bare array of strings: an exact fraction, a closed form or,
            // when neither exists, a decimal approximation without a leading "≈".
            for (const auto& l : a.loesungen) w.Wert(ZahlText(l, Schreibweise::Maschine));
            w.ArrayEnde();
        }
        w.ObjektEnde();
    }
    w.ArrayEnde();
    // Closes "schar" before "text" is written, so the report text is a sibling of "schar" in the
    // outer object.
    w.ObjektEnde();
    w.Schluessel("text").Wert(text);
    w.ObjektEnde();
    return w.Fertig();
}

} // namespace quadrova::schar
